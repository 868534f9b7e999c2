/*
 * Edits page setup values held in a form built by Ui::PageOptionsDialog: margins, page number
 * placement and size, and a picture band for the header and one for the footer. The two bands use
 * the same code, which block() points at the widgets of one band chosen by a kind string. Spin
 * boxes report every change to valueChanged(), which updates the inch label next to each spin box
 * and, for picture sizes, keeps width and height in the picture's aspect. The flags
 * m_headerPictureChanged and m_footerPictureChanged are cleared by the picture setters and raised
 * by user loads, clears or Reset. The caller can use them to tell whether a picture needs saving.
 */
#include "reports/ui/pageoptionsdialog.h"

#include "core/textutils.h"
#include "reports/pagedecoration.h"
#include "widgets/guihelpers.h"

#include "ui_pageoptionsdialog.h"

#include <QPushButton>

// The widgets of one picture band. All pointers belong to the form.
struct PageOptionsDialog::Block
{
    MultiImagePanel *picture;
    QSpinBox *width;
    QSpinBox *height;
    QRadioButton *left;
    QRadioButton *center;
    QRadioButton *right;
};

PageOptionsDialog::PageOptionsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::PageOptionsDialog>())
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentWidget(ui->CommonTab);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerOnScreen(this);

    // valueChanged() finds each spin box's label and partner from its object name, so the names
    // here must keep the "...Spin" and "Width"/"Height" pattern.
    QSpinBox *const spins[] = { ui->LeftMarginSpin,         ui->TopMarginSpin,
                                ui->RightMarginSpin,        ui->BottomMarginSpin,
                                ui->HeaderPictureWidthSpin, ui->HeaderPictureHeightSpin,
                                ui->FooterPictureWidthSpin, ui->FooterPictureHeightSpin };
    for (QSpinBox *spin : spins)
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &PageOptionsDialog::valueChanged);
    // Zero is the size of an empty band (clearPicture sets it); upper bounds come from
    // setPageInfo().
    for (QSpinBox *spin : spins)
        spin->setMinimum(0);

    // The pictures show as they lie on the page: on its paper, whatever the theme.
    for (MultiImagePanel *panel : { ui->HeaderPicture, ui->FooterPicture }) {
        panel->setNoImageText(tr("Empty"));
        panel->setTransformMode(Qt::SmoothTransformation);
        panel->setBgColor(paperColor());
        panel->setTextColor(inkColor());
        panel->setFontSize(font().pointSize());
        panel->setMargins(QMargins(2, 2, 2, 2));
    }
}

PageOptionsDialog::~PageOptionsDialog() = default;

// Any kind other than "Header", including a misspelled one, gives the footer widgets.
PageOptionsDialog::Block PageOptionsDialog::block(const QString &kind) const
{
    if (kind == QLatin1String("Header"))
        return {
            ui->HeaderPicture,           ui->HeaderPictureWidthSpin,    ui->HeaderPictureHeightSpin,
            ui->HeaderPositionLeftRadio, ui->HeaderPositionCenterRadio, ui->HeaderPositionRightRadio
        };
    return {
        ui->FooterPicture,           ui->FooterPictureWidthSpin,    ui->FooterPictureHeightSpin,
        ui->FooterPositionLeftRadio, ui->FooterPositionCenterRadio, ui->FooterPositionRightRadio
    };
}

void PageOptionsDialog::setPageInfo(const QString &name, const QSizeF &sizeMm)
{
    ui->PageFormatLabel->setText(name);
    // Sizes are cut to whole millimetres. For A4 (210x297) the label reads 8.27x11.69 inches, left
    // and right margins max 52, top and bottom max 74, picture width max 210, picture height max
    // 74. QSpinBox clamps values to its current maximum, so call this before the value setters.
    const int width = int(sizeMm.width());
    const int height = int(sizeMm.height());
    ui->PageSizeLabel->setText(tr("%1x%2 mm (%3x%4 inches)")
                                   .arg(localeInteger(width))
                                   .arg(localeInteger(height))
                                   .arg(localeDecimal(width / 25.4, 2))
                                   .arg(localeDecimal(height / 25.4, 2)));
    // Top and bottom margins take from the height, left and right from the width.
    ui->LeftMarginSpin->setMaximum(width / 4);
    ui->RightMarginSpin->setMaximum(width / 4);
    ui->TopMarginSpin->setMaximum(height / 4);
    ui->BottomMarginSpin->setMaximum(height / 4);
    ui->HeaderPictureWidthSpin->setMaximum(width);
    ui->FooterPictureWidthSpin->setMaximum(width);
    ui->HeaderPictureHeightSpin->setMaximum(height / 4);
    ui->FooterPictureHeightSpin->setMaximum(height / 4);
}

QMarginsF PageOptionsDialog::margins() const
{
    return QMarginsF(ui->LeftMarginSpin->value(), ui->TopMarginSpin->value(),
                     ui->RightMarginSpin->value(), ui->BottomMarginSpin->value());
}

void PageOptionsDialog::setMargins(const QMarginsF &marginsMm)
{
    // int() truncates, so 12.9 mm shows as 12.
    ui->LeftMarginSpin->setValue(int(marginsMm.left()));
    ui->TopMarginSpin->setValue(int(marginsMm.top()));
    ui->RightMarginSpin->setValue(int(marginsMm.right()));
    ui->BottomMarginSpin->setValue(int(marginsMm.bottom()));
}

bool PageOptionsDialog::showPageNumbers() const
{
    return ui->ShowPageNumbersCheck->isChecked();
}

void PageOptionsDialog::setShowPageNumbers(bool show)
{
    ui->ShowPageNumbersCheck->setChecked(show);
}

// The vertical part comes from the top/bottom radios and the horizontal part is OR'd in. Example:
// Top and Center give AlignTop|AlignHCenter. A group with no checked radio adds 0.
int PageOptionsDialog::pageNumbersAlignment() const
{
    int alignment = 0;
    if (ui->PageNumbersTopRadio->isChecked())
        alignment = Qt::AlignTop;
    else if (ui->PageNumbersBottomRadio->isChecked())
        alignment = Qt::AlignBottom;
    if (ui->PageNumbersLeftRadio->isChecked())
        alignment |= Qt::AlignLeft;
    else if (ui->PageNumbersCenterRadio->isChecked())
        alignment |= Qt::AlignHCenter;
    else if (ui->PageNumbersRightRadio->isChecked())
        alignment |= Qt::AlignRight;
    return alignment;
}

void PageOptionsDialog::setPageNumbersAlignment(int alignment)
{
    // Each flag checks its own radio and absent flags change nothing. AlignVCenter sets neither
    // Top nor Bottom, so the previous choice stays.
    if (alignment & Qt::AlignTop)
        ui->PageNumbersTopRadio->setChecked(true);
    if (alignment & Qt::AlignBottom)
        ui->PageNumbersBottomRadio->setChecked(true);
    if (alignment & Qt::AlignLeft)
        ui->PageNumbersLeftRadio->setChecked(true);
    if (alignment & Qt::AlignHCenter)
        ui->PageNumbersCenterRadio->setChecked(true);
    if (alignment & Qt::AlignRight)
        ui->PageNumbersRightRadio->setChecked(true);
}

int PageOptionsDialog::pageNumbersFontSize() const
{
    return ui->PageNumbersFontSizeSpinBox->value();
}

void PageOptionsDialog::setPageNumbersFontSize(int points)
{
    ui->PageNumbersFontSizeSpinBox->setValue(points);
}

int PageOptionsDialog::blockAlignment(const QString &kind) const
{
    const Block b = block(kind);
    // Bands are always vertically centred; Right is the fallback when neither Left nor Center is
    // checked.
    if (b.left->isChecked())
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (b.center->isChecked())
        return Qt::AlignCenter;
    return Qt::AlignRight | Qt::AlignVCenter;
}

void PageOptionsDialog::setBlockAlignment(const QString &kind, int alignment)
{
    // An alignment without a horizontal flag keeps the button checked before.
    const Block b = block(kind);
    if (alignment & Qt::AlignLeft)
        b.left->setChecked(true);
    if (alignment & Qt::AlignHCenter)
        b.center->setChecked(true);
    if (alignment & Qt::AlignRight)
        b.right->setChecked(true);
}

QSizeF PageOptionsDialog::blockSize(const QString &kind) const
{
    const Block b = block(kind);
    return QSizeF(b.width->value(), b.height->value());
}

void PageOptionsDialog::setBlockSize(const QString &kind, const QSizeF &sizeMm)
{
    const Block b = block(kind);
    b.width->setValue(int(sizeMm.width()));
    b.height->setValue(int(sizeMm.height()));
}

QPixmap PageOptionsDialog::blockPicture(const QString &kind) const
{
    // The band's picture lives in image slot 0 of its panel.
    return block(kind).picture->pixmap(0);
}

void PageOptionsDialog::showBlockPicture(const QString &kind, const QPixmap &pixmap)
{
    MultiImagePanel *panel = block(kind).picture;
    // A null pixmap empties the panel, which then shows the "Empty" text.
    if (pixmap.isNull())
        panel->clear();
    else
        panel->setImage(0, pixmap, QString(), QString());
}

int PageOptionsDialog::headerAlignment() const
{
    return blockAlignment(QStringLiteral("Header"));
}

void PageOptionsDialog::setHeaderAlignment(int alignment)
{
    setBlockAlignment(QStringLiteral("Header"), alignment);
}

QSizeF PageOptionsDialog::headerSize() const
{
    return blockSize(QStringLiteral("Header"));
}

void PageOptionsDialog::setHeaderSize(const QSizeF &sizeMm)
{
    setBlockSize(QStringLiteral("Header"), sizeMm);
}

QPixmap PageOptionsDialog::headerPicture() const
{
    return blockPicture(QStringLiteral("Header"));
}

void PageOptionsDialog::setHeaderPicture(const QPixmap &pixmap)
{
    showBlockPicture(QStringLiteral("Header"), pixmap);
    // Pictures supplied by the caller are not user changes, so the flag is cleared.
    m_headerPictureChanged = false;
}

int PageOptionsDialog::footerAlignment() const
{
    return blockAlignment(QStringLiteral("Footer"));
}

void PageOptionsDialog::setFooterAlignment(int alignment)
{
    setBlockAlignment(QStringLiteral("Footer"), alignment);
}

QSizeF PageOptionsDialog::footerSize() const
{
    return blockSize(QStringLiteral("Footer"));
}

void PageOptionsDialog::setFooterSize(const QSizeF &sizeMm)
{
    setBlockSize(QStringLiteral("Footer"), sizeMm);
}

QPixmap PageOptionsDialog::footerPicture() const
{
    return blockPicture(QStringLiteral("Footer"));
}

void PageOptionsDialog::setFooterPicture(const QPixmap &pixmap)
{
    showBlockPicture(QStringLiteral("Footer"), pixmap);
    m_footerPictureChanged = false;
}

// Runs for every spin box in the constructor's list; sender() is null when called directly, and
// then nothing happens.
void PageOptionsDialog::valueChanged(int value)
{
    QObject *spin = sender();
    if (!spin)
        return;
    const QString name = spin->objectName();
    // The label name drops the four-letter "Spin" suffix: "LeftMarginSpin" becomes
    // "LeftMarginLabel", and 20 mm reads "0.79 inches".
    if (auto *label = findChild<QLabel *>(name.left(name.size() - 4) + QLatin1String("Label")))
        label->setText(tr("%1 inches").arg(localeDecimal(value / 25.4, 2)));

    // This guard comes after the label update, so the partner spin box's label still follows when
    // the partner is set below. It also stops the partner's own signal from coming back here.
    if (m_updatingSizes)
        return;
    m_updatingSizes = true;
    // Only spin boxes whose "pix" property names a panel are linked; margin spin boxes have none,
    // and neither does an empty panel, so they skip the aspect step.
    const QString panelName = spin->property("pix").toString();
    auto *panel = panelName.isEmpty() ? nullptr : findChild<MultiImagePanel *>(panelName);
    const QPixmap pixmap = panel ? panel->pixmap(0) : QPixmap();
    if (pixmap.width() > 0 && pixmap.height() > 0) {
        QString partnerName = name;
        int partnerValue;
        if (name.contains(QLatin1String("Width"))) {
            partnerName.replace(QLatin1String("Width"), QLatin1String("Height"));
            // Example: a 400x100 picture with width set to 80 gives height 80*100/400 = 20. qint64
            // keeps the product from overflowing int.
            partnerValue = int(qint64(value) * pixmap.height() / pixmap.width());
        } else {
            partnerName.replace(QLatin1String("Height"), QLatin1String("Width"));
            partnerValue = int(qint64(value) * pixmap.width() / pixmap.height());
        }
        if (auto *partner = findChild<QSpinBox *>(partnerName))
            partner->setValue(partnerValue);
    }
    m_updatingSizes = false;
}

bool PageOptionsDialog::loadPicture(const QString &kind)
{
    const QString fileName = getOpenFileNameInLastDir(
        this, tr("Select an image"), QStringLiteral("."), tr("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    if (fileName.isEmpty())
        return false;
    // A file that fails to load gives a null pixmap with width 0, so it is rejected like a cancel.
    QPixmap pixmap(fileName);
    if (pixmap.width() < 1 || pixmap.height() < 1)
        return false;
    // Each step keeps the aspect. A 3000x1500 picture becomes 2000x1000 at the first step and
    // passes the second.
    if (pixmap.width() > maxPictureSide)
        pixmap = pixmap.scaledToWidth(maxPictureSide, Qt::SmoothTransformation);
    if (pixmap.height() > maxPictureSide)
        pixmap = pixmap.scaledToHeight(maxPictureSide, Qt::SmoothTransformation);
    showBlockPicture(kind, pixmap);
    const double ratio = devicePixelRatioF();
    // The size in millimetres comes from the pixmap's metrics, divided by the screen's pixel
    // ratio; the height follows the pixel aspect. Example: 2000x1000 pixels at 100 mm wide gives
    // 50 mm high. Under 1 mm, the sizes stay as they were.
    if (pixmap.widthMM() >= 1 && ratio > 0) {
        const Block b = block(kind);
        const int width = int(pixmap.widthMM() / ratio);
        b.width->setValue(width);
        b.height->setValue(int(qint64(pixmap.height()) * width / pixmap.width()));
    }
    return true;
}

void PageOptionsDialog::clearPicture(const QString &kind)
{
    const Block b = block(kind);
    b.picture->clear();
    // With the panel empty, valueChanged() finds no picture and leaves the partner alone.
    b.width->setValue(0);
    b.height->setValue(0);
}

void PageOptionsDialog::on_HeaderLoadPictureButton_clicked()
{
    // A cancelled or failed load leaves the flag as it was.
    if (loadPicture(QStringLiteral("Header")))
        m_headerPictureChanged = true;
}

void PageOptionsDialog::on_HeaderClearPictureButton_clicked()
{
    clearPicture(QStringLiteral("Header"));
    m_headerPictureChanged = true;
}

void PageOptionsDialog::on_FooterLoadPictureButton_clicked()
{
    if (loadPicture(QStringLiteral("Footer")))
        m_footerPictureChanged = true;
}

void PageOptionsDialog::on_FooterClearPictureButton_clicked()
{
    clearPicture(QStringLiteral("Footer"));
    m_footerPictureChanged = true;
}

void PageOptionsDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // Only Reset is handled here; other buttons are ignored by this slot.
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::ResetRole)
        return;
    setMargins(defaultPageMargins());
    setShowPageNumbers(defaultShowPageNumbers());
    setPageNumbersAlignment(defaultPageNumbersAlignment());
    setPageNumbersFontSize(defaultPageNumbersFontSize());
    setHeaderAlignment(defaultHeaderAlignment());
    setHeaderSize(defaultHeaderSize());
    // setHeaderPicture() clears the changed flag, so it must be raised again after it.
    setHeaderPicture(QPixmap::fromImage(defaultHeaderPicture()));
    m_headerPictureChanged = true;
    setFooterAlignment(defaultFooterAlignment());
    setFooterSize(defaultFooterSize());
    setFooterPicture(QPixmap::fromImage(defaultFooterPicture()));
    // The cleared picture must reach the settings too, or the stored one would stay.
    m_footerPictureChanged = true;
}
