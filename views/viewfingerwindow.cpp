/*
 * Shows one finger's analysis results on five stacked pages, switched by an exclusive group of
 * toolbar actions. setFingerParam fills every page at once: it hands the finger to the
 * FingerPanel, builds the sector combo together with m_valueTexts so that combo entry k shows row
 * k of texts, feeds the histogram and the isoline plot, rebuilds the information table through the
 * property catalogue, and fills the device page when the user may see it. The combo decides which
 * sector the panel marks and what the twelve value labels show. Printing, picture saving and CSV
 * export name their output from m_titleFormat.
 */
#include "views/viewfingerwindow.h"
#include "ui_viewfingerwindow.h"

#include "analysis/deviceinfo.h"
#include "analysis/ellipse.h"
#include "analysis/fingertype.h"
#include "core/textutils.h"
#include "data/contour.h"
#include "data/fingerdeviceinfo.h"
#include "data/fingerparam.h"
#include "data/fingerproperty.h"
#include "data/fingerpropertylist.h"
#include "data/fingersector.h"
#include "data/spectrum.h"
#include "plot/isolineplot.h"
#include "reports/baseoutfile.h"
#include "views/fingerpanel.h"
#include "views/imagehistogramwidget.h"
#include "web/userdata.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/guihelpers.h"
#include "widgets/nofocusdelegate.h"
#include "widgets/quickinfowidget.h"
#include "widgets/toolbaricons.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPrinter>
#include <QTextOption>
#include <QTimer>

namespace {

// The function name under which every permission check of this window is asked of UserData.
const QString viewFunction = QStringLiteral("view");

// The information table's cells, which its export writes as they stand.
QString decimals(double value)
{
    return QString::number(value, 'f', 2);
}

// A value the window's labels show: as the interface language writes numbers, like the picture
// and the legend beside them.
QString shownDecimal(double value)
{
    return localeDecimal(value, 2);
}

// The twelve texts of the main page's value rows, in the order of ViewFingerWindow's labels.
// The energy row shows the whole finger's energy but a sector's corrected energy.
QStringList fingerTexts(const FingerParam *p)
{
    // Areas and the inner noise area are whole numbers; every other text has two decimals in the
    // interface language's form.
    return { localeInteger(p->area()),           shownDecimal(p->energy()),
             shownDecimal(p->midIntensity()),           localeInteger(p->innerNoiseArea()),
             shownDecimal(p->innerNoiseAreaPercent()),  shownDecimal(p->outerContourLength()),
             shownDecimal(p->outerContourRadius()),     shownDecimal(p->areaC()),
             shownDecimal(p->innerContourLength()),     shownDecimal(p->innerContourRadius()),
             shownDecimal(p->coeffEntropy()),           shownDecimal(p->outerFormCoeff()) };
}

// Must keep the same twelve positions as fingerTexts, since one set of labels shows either list.
QStringList sectorTexts(const FingerSector *s)
{
    return { localeInteger(s->area()),           shownDecimal(s->energyI()),
             shownDecimal(s->midIntensity()),           localeInteger(s->innerNoiseArea()),
             shownDecimal(s->innerNoiseAreaPercent()),  shownDecimal(s->outerContourLength()),
             shownDecimal(s->outerContourRadius()),     shownDecimal(s->areaC()),
             shownDecimal(s->innerContourLength()),     shownDecimal(s->innerContourRadius()),
             shownDecimal(s->coeffEntropy()),           shownDecimal(s->outerFormCoeff()) };
}

// The sectors a finger shows, without empty slots, so that the combo entries, the value texts,
// the table rows and the panel's sector indexes all count the same sectors.
QVector<FingerSector *> shownSectors(const FingerParam *param, bool statSectors)
{
    QVector<FingerSector *> sectors;
    // Null slots are skipped: with slots A, null, B the combo entries and table rows number A and
    // B as 1 and 2.
    for (FingerSector *sector : statSectors ? param->statSectors() : param->sectors()) {
        if (sector)
            sectors.append(sector);
    }
    return sectors;
}

} // namespace

ViewFingerWindow::ViewFingerWindow(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ViewFingerWindow>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    updateToolBarBorders(ui->toolBar, true);
    ui->toolBar->setIconSize(toolBarIconSize());

    // Exclusive, so checking one page action unchecks the others; each action's triggered slot
    // switches the stacked page.
    auto *views = new QActionGroup(this);
    views->setExclusive(true);
    for (QAction *action : { ui->actionMain, ui->actionSpectrum, ui->actionIsoline,
                             ui->actionInformation, ui->actionDevice })
        views->addAction(action);

    // The export button and the device page action depend on the user's permissions;
    // fillDevicePage, called only with that permission, may show the device action again.
    UserData *account = UserData::instance();
    ui->InfoExportToCSVButton->setVisible(
        account->checkPermission(viewFunction, QStringLiteral("export_to_csv")));
    if (!account->checkPermission(viewFunction, QStringLiteral("show_finger_device_info")))
        ui->actionDevice->setVisible(false);

    auto *palettes = new QActionGroup(this);
    palettes->setExclusive(true);
    for (QAction *action :
         { ui->actionShowOriginalImage, ui->actionShowOldPalette, ui->actionShowNewPalette })
        palettes->addAction(action);
    // The main page's buttons share the palette actions with the toolbar, so their checked state
    // follows the exclusive group.
    ui->ShowOriginalImageButton->setDefaultAction(ui->actionShowOriginalImage);
    ui->ShowOldPaletteButton->setDefaultAction(ui->actionShowOldPalette);
    ui->ShowNewPaletteButton->setDefaultAction(ui->actionShowNewPalette);

    // The panel is made before any finger is known; setFingerParam hands it the finger later.
    m_panel = FingerPanel::create(this, FingerType::FINGER_1R);
    ui->FPanelLayout->insertWidget(0, m_panel);

    m_histogram = new ImageHistogramWidget;
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A bar picked in the histogram updates the intensity and pixel-count labels of the spectrum
    // page.
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
            &ViewFingerWindow::histogramSelected);
    ui->SpectrumLayout->insertWidget(0, m_histogram);

    m_isoline = new IsolinePlot;
    ui->IsolineLayout->addWidget(m_isoline);

    setToolButtonIconSizes(ui->FingerParamsToolbarWidget, largeToolBarIcons());
    centerOnScreen(this);
    // Triggering, not just checking, runs on_actionMain_triggered, so the main page is in front
    // from the start.
    ui->actionMain->trigger();
}

ViewFingerWindow::~ViewFingerWindow() = default;

// Order must match fingerTexts and sectorTexts: label i shows text i of the chosen entry.
QVector<QLabel *> ViewFingerWindow::valueLabels() const
{
    return { ui->MainAreaLabel,           ui->MainEnergyLabel,        ui->MainMidIntensityLabel,
             ui->InnerNoiseLabel,         ui->InnerNoisePercentLabel, ui->OuterContourLengthLabel,
             ui->OuterContourRadiusLabel, ui->NormAreaLabel,          ui->InnerContourLengthLabel,
             ui->InnerContourRadiusLabel, ui->CoeffEntropyLabel,      ui->OuterFormCoeffLabel };
}

void ViewFingerWindow::setFingerParam(FingerParam *param, bool statSectors)
{
    if (!param)
        return;
    // Emptied first, so that while the combo is refilled its signals find fewer rows than entries
    // and blank the labels instead of showing the previous finger's values.
    m_valueTexts.clear();
    m_panel->setFingerParam(param);
    m_panel->setStatSectorsMode(statSectors);

    // The checked states are read back from the panel rather than imposed, so the buttons show
    // what the panel draws.
    const int palette = m_panel->showImagePalette();
    ui->actionShowOriginalImage->setChecked(palette == ImagePaletteOriginal);
    ui->actionShowOldPalette->setChecked(palette == ImagePaletteOld);
    ui->actionShowNewPalette->setChecked(palette == ImagePaletteNew);
    ui->ShowContoursButton->setChecked(m_panel->showContours());
    ui->ShowSectorsButton->setChecked(m_panel->showSectors());

    ui->ViewSectorsComboBox->clear();
    ui->ViewSectorsComboBox->addItem(tr("All sectors"));
    // Row 0 is the whole finger, matching "All sectors"; sector i goes to row i + 1 together with
    // its combo entry.
    m_valueTexts.append(fingerTexts(param));
    const QVector<FingerSector *> sectors = shownSectors(param, statSectors);
    for (int i = 0; i < sectors.size(); ++i) {
        ui->ViewSectorsComboBox->addItem(
            QStringLiteral("%1. %2").arg(localeInteger(i + 1), sectors[i]->name()));
        m_valueTexts.append(sectorTexts(sectors[i]));
    }
    // The combo's own signals came while the texts were incomplete, and the index may not change.
    ui->ViewSectorsComboBox->setCurrentIndex(0);
    on_ViewSectorsComboBox_currentIndexChanged(0);

    const QImage picture = param->picture();
    ui->MainImageSizeLabel->setText(
        QStringLiteral("%1x%2").arg(localeInteger(picture.width()), localeInteger(picture.height())));
    const Ellipse *ellipse = param->ellipse();
    ui->EllipseDimensionsLabel->setText(
        QStringLiteral("%1x%2").arg(shownDecimal(ellipse->axisA()), shownDecimal(ellipse->axisB())));
    // The inner circle's radius is the smaller axis: axes 120 and 90 show 90 with two decimals.
    ui->InnerCircleRadiusLabel->setText(shownDecimal(qMin(ellipse->axisA(), ellipse->axisB())));

    const Spectrum *spectrum = param->spectrum();
    // The panel's colour table is passed so that the bars carry the picture's palette.
    m_histogram->setHistogram(m_panel->colorTable(), spectrum->spectrum());
    ui->SpectrumMaxIntesityLabel->setText(localeInteger(spectrum->maxIntencity()));
    ui->SpectrumMinIntesityLabel->setText(localeInteger(spectrum->minIntencity()));
    ui->SpectrumMeanIntesityLabel->setText(localeInteger(spectrum->midIntencity()));
    ui->SpectrumPeakIntesityLabel->setText(localeInteger(spectrum->peakIntencity()));
    ui->SpectrumWidthLabel->setText(localeInteger(spectrum->width()));
    // -1 lies outside 0..255, so both selection labels read "No" until a bar of the new histogram
    // is picked.
    histogramSelected(-1);

    m_isoline->setContour(param->contour(), picture.width(), ellipse->theta());
    // The same gap-free sector list as the combo, so table row i + 1 and combo entry i + 1 are the
    // same sector.
    fillInfoTable(param, sectors);

    // Without the permission the device page is left unfilled, and its action stays hidden from
    // the constructor.
    if (UserData::instance()->checkPermission(viewFunction,
                                              QStringLiteral("show_finger_device_info")))
        fillDevicePage(param);
}

void ViewFingerWindow::fillDevicePage(const FingerParam *param)
{
    const FingerDeviceInfo *info = param->deviceInfo();
    const DeviceType type = info->device()->device();
    ui->DeviceNameLabel->setText(QString::fromUtf8(type.name()));
    ui->ChipIDLabel->setText(info->chipId());
    // An unknown device type hides the whole page; its name and chip ID are still written into the
    // hidden labels.
    if (type.type() == DeviceType::UNKNOWN) {
        ui->actionDevice->setVisible(false);
        // The page of a hidden action cannot stay in front: nothing would lead back from it.
        if (ui->MainStackWidget->currentWidget() == ui->DeviceTab)
            ui->actionMain->trigger();
        return;
    }
    // Shown again for a known device, because an earlier finger in the same embedded window may
    // have hidden it.
    ui->actionDevice->setVisible(true);

    // Each row pairs its caption and value labels with the stored number, so an unrecorded value
    // hides both.
    const struct
    {
        QLabel *caption;
        QLabel *value;
        int number;
    } rows[] = {
        { ui->BlackLevelLabelC, ui->BlackLevelLabel, info->blackLevel() },
        { ui->GainLabelC, ui->GainLabel, info->gain() },
        { ui->DischargeEnergyLabelC, ui->DischargeEnergyLabel, info->energyLevel() },
        { ui->FrequencyLabelC, ui->FrequencyLabel, info->frequencyCode() },
        { ui->PowerLevelLabelC, ui->PowerLevelLabel, info->pulseWidth() },
        { ui->DelayLabelC, ui->DelayLabel, info->delay() },
        { ui->AdvanceLabelC, ui->AdvanceLabel, info->advance() },
    };
    for (const auto &row : rows) {
        // A negative value is one the image does not record.
        const bool known = row.number >= 0;
        row.caption->setVisible(known);
        row.value->setVisible(known);
        if (!known)
            continue;
        // The frequency is stored as a code in hundreds of hertz.
        const qint64 shown =
            row.value == ui->FrequencyLabel ? qint64(row.number) * 100 : row.number;
        // A frequency code of 25, for example, shows as 2500; qint64 keeps the multiplication from
        // overflowing int. Every other row shows its number as stored.
        row.value->setText(localeInteger(shown));
    }
}

void ViewFingerWindow::selectComboEntry(int index)
{
    QComboBox *combo = ui->ViewSectorsComboBox;
    const int before = combo->currentIndex();
    // QComboBox emits currentIndexChanged only when the index actually changes.
    combo->setCurrentIndex(index);
    // Choosing the entry already shown must still reset the panel's marks.
    if (combo->currentIndex() == before)
        on_ViewSectorsComboBox_currentIndexChanged(before);
}

void ViewFingerWindow::setSelectedSectors(const QVector<int> &sectors)
{
    if (sectors.isEmpty()) {
        selectComboEntry(0);
    } else if (sectors.size() == 1) {
        // Panel sector 3 is combo entry 4, because entry 0 is "All sectors".
        selectComboEntry(sectors.first() + 1);
    } else {
        // The combo goes to entry 0 first, which resets the marks, and only then are all the
        // sectors marked; in the reverse order the reset would wipe them.
        selectComboEntry(0);
        m_panel->setSelectedSectors(sectors);
    }
}

void ViewFingerWindow::setSelectedSector(int index)
{
    // Goes through the combo's own signal only, so picking the entry already shown leaves the
    // panel's marks as they are, unlike setSelectedSectors.
    ui->ViewSectorsComboBox->setCurrentIndex(index + 1);
}

void ViewFingerWindow::setShowFingerName(bool show)
{
    m_panel->setShowFingerName(show);
}

void ViewFingerWindow::setPaletteMode(int mode)
{
    if (mode != m_panel->showImagePalette())
        m_panel->setShowImagePalette(ImagePaletteOptions(mode));
    m_histogram->setColorTable(m_panel->colorTable(), true);
}

void ViewFingerWindow::showFinger(FingerParam *param, const QVector<int> &selectedSectors,
                                  const QString &titlePrefix, bool statSectors, int paletteMode)
{
    // Without a parent the window is top-level; WA_DeleteOnClose, set in the constructor, frees it
    // when it is closed.
    auto *window = new ViewFingerWindow(nullptr);
    window->setWindowTitle(param ? param->name() : QString());
    // Palette first, then finger: setFingerParam reads the panel's palette to check the matching
    // action, and it builds the combo entries that setSelectedSectors then picks from.
    window->setPaletteMode(paletteMode);
    window->setFingerParam(param, statSectors);
    window->setSelectedSectors(selectedSectors);
    // No blank after the prefix: callers end it as they want it read.
    window->m_titleFormat = titlePrefix + QStringLiteral("(%1 ") + tr("finger") + QLatin1Char(')');
    window->show();
    // Centred again 10 ms after show, because the constructor centred the window before its pages
    // were filled.
    QTimer::singleShot(10, window, [window] { centerOnScreen(window); });
}

void ViewFingerWindow::showFingerSector(FingerParam *param, int sector, const QString &titlePrefix,
                                        bool statSectors, int paletteMode)
{
    // A single sector opens the window on that sector's combo entry and values.
    showFinger(param, { sector }, titlePrefix, statSectors, paletteMode);
}

void ViewFingerWindow::on_actionMain_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->MainTab);
}

void ViewFingerWindow::on_actionSpectrum_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->SpectrumTab);
}

void ViewFingerWindow::on_actionIsoline_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->ContoursTab);
}

void ViewFingerWindow::on_actionInformation_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->InformationTab);
}

void ViewFingerWindow::on_actionDevice_triggered()
{
    ui->MainStackWidget->setCurrentWidget(ui->DeviceTab);
}

void ViewFingerWindow::on_actionShowOriginalImage_triggered()
{
    setPaletteMode(ImagePaletteOriginal);
}

void ViewFingerWindow::on_actionShowOldPalette_triggered()
{
    setPaletteMode(ImagePaletteOld);
}

void ViewFingerWindow::on_actionShowNewPalette_triggered()
{
    setPaletteMode(ImagePaletteNew);
}

void ViewFingerWindow::on_ShowSectorsButton_toggled(bool checked)
{
    m_panel->setShowSectors(checked);
}

void ViewFingerWindow::on_ShowContoursButton_toggled(bool checked)
{
    m_panel->setShowContours(checked);
}

void ViewFingerWindow::on_ViewSectorsComboBox_currentIndexChanged(int index)
{
    // -1 is passed on every change; entry k then marks panel sector k - 1, while entry 0 marks
    // nothing more.
    m_panel->addSelectedSector(-1);
    if (index >= 1)
        m_panel->addSelectedSector(index - 1);

    // Index -1 after a clear, or an entry whose row is not built yet, gives an empty list, and
    // value() then blanks every label.
    const QStringList texts =
        index >= 0 && index < m_valueTexts.size() ? m_valueTexts.at(index) : QStringList();
    const QVector<QLabel *> labels = valueLabels();
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(texts.value(i));

    // Refitted to each entry's texts, plus room for three digits.
    ui->ParamsContainerWidget->setFixedWidth(
        ui->BaseParamsWidget->sizeHint().width()
        + fontMetrics().horizontalAdvance(QStringLiteral("000")));
}

void ViewFingerWindow::histogramSelected(int index)
{
    // 0..255 are the histogram's bars; any other index, such as the -1 from setFingerParam, shows
    // "No".
    if (index >= 0 && index <= 255) {
        ui->SpectrumHistogramIntesityLabel->setText(localeInteger(index));
        ui->SpectrumHistogramPixelCountLabel->setText(localeInteger(m_histogram->value(index)));
    } else {
        ui->SpectrumHistogramIntesityLabel->setText(tr("No"));
        ui->SpectrumHistogramPixelCountLabel->setText(tr("No"));
    }
    // Refitted to the new texts, plus room for two digits.
    ui->SpectrumParamsContainerWidget->setFixedWidth(
        ui->SpectrumParamsWidget->sizeHint().width()
        + fontMetrics().horizontalAdvance(QStringLiteral("00")));
}

QString ViewFingerWindow::fileBaseName() const
{
    const QString name = FingerType::fingerName(m_panel->finger());
    // With the format "Report (%1 finger)" and finger name N, the result is "Report (N finger)";
    // replace fills every "%1" in the pattern.
    if (!m_titleFormat.isEmpty())
        return QString(m_titleFormat).replace(QLatin1String("%1"), name);
    // An embedded window has no title: the finger's name alone, so that the proposal is never a
    // bare extension (a hidden file).
    return name.isEmpty() ? tr("finger") : name;
}

QString ViewFingerWindow::printedTitle() const
{
    // Empty when embedded without setTitleFormat, so the printed page then carries no header text.
    return QString(m_titleFormat)
        .replace(QLatin1String("%1"), FingerType::fingerName(m_panel->finger()));
}

void ViewFingerWindow::on_CopyToClipBoardButton_clicked()
{
    // The copy follows the panel's current setting for showing sectors.
    QApplication::clipboard()->setPixmap(m_panel->renderPixmap(m_panel->showSectors()),
                                         QClipboard::Clipboard);
}

void ViewFingerWindow::on_SaveAsPictureButton_clicked()
{
    const QString caption = tr("Save finger picture");
    const QString fileName = getSaveFileNameInLastDir(
        this, caption, fileBaseName() + QLatin1String(".png"), tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    QString reason;
    // On failure the panel's reason is shown together with the file name.
    if (!m_panel->saveImage(fileName, m_panel->showSectors(), &reason))
        warnFileNotWritten(this, caption, fileName, reason);
}

void ViewFingerWindow::on_PrintButton_clicked()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog preview(&printer, this);
    // The preview calls paintRequested each time it needs the pages drawn.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            &ViewFingerWindow::paintRequested);
    preview.exec();
}

void ViewFingerWindow::paintRequested(QPrinter *printer)
{
    if (!printer)
        return;
    // The printable rectangle in device pixels, at the resolution the printer reports.
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    // w and h are one less than the rectangle's width and height; the title's box adds the 1 back.
    const int w = page.right() - page.left();
    const int h = page.bottom() - page.top();
    QPainter painter;
    if (!painter.begin(printer))
        return;
    painter.setFont(fontForPixelSize(this, 16));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, w + 1, h + 1), printedTitle(), QTextOption());
    // Below the title by one and a half lines: a font height of 20 gives y = 30, a rule at 29, and
    // the panel from 30 down to h.
    const int y = (3 * painter.fontMetrics().height()) / 2;
    painter.drawLine(0, y - 1, w, y - 1);
    m_panel->paint(&painter, QRect(QPoint(0, y), QPoint(w, h)), false);
    painter.end();
}

void ViewFingerWindow::fillInfoTable(const FingerParam *param,
                                     const QVector<FingerSector *> &sectors)
{
    QTableWidget *table = ui->InfoTable;
    const QStringList titles = FingerPropertyList::instance()->propertyNames();
    // One delegate serves every column; the table is refilled for every finger.
    if (!m_infoDelegate)
        m_infoDelegate = new NoFocusDelegate(this, false);

    // Column 0 holds the row names and property i goes to column i + 1; addInfoRow fills the
    // columns in the order of properties(), so that list and propertyNames() must agree.
    table->setColumnCount(titles.size() + 1);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Name")));
    table->setItemDelegateForColumn(0, m_infoDelegate);
    for (int i = 0; i < titles.size(); ++i) {
        table->setHorizontalHeaderItem(i + 1, new QTableWidgetItem(titles[i]));
        table->setItemDelegateForColumn(i + 1, m_infoDelegate);
    }
    table->setColumnWidth(0, 230);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // All rows are dropped before refilling, so no row of the previous finger remains.
    table->setRowCount(0);

    // Row 0 is the whole finger; sector rows follow in combo order, numbered with plain digits.
    addInfoRow(tr("Whole image"), param);
    for (int i = 0; i < sectors.size(); ++i)
        addInfoRow(QStringLiteral("%1. %2").arg(i + 1).arg(sectors[i]->name()), sectors[i]);

    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void ViewFingerWindow::addInfoRow(const QString &name, const QObject *object)
{
    QTableWidget *table = ui->InfoTable;
    // Rows are appended one at a time; addInfoCell writes into the last row, so each row's cells
    // must be added right after it.
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    table->setItem(row, 0, new QTableWidgetItem(name));
    int column = 1;
    for (const FingerProperty *property : FingerPropertyList::instance()->properties()) {
        // Each value is read by name through Qt's property system; a name the object lacks yields
        // an invalid QVariant and an empty cell.
        const QByteArray key = property->propertyName().toLatin1();
        addInfoCell(object->property(key.constData()), property, column++);
    }
}

void ViewFingerWindow::addInfoCell(const QVariant &value, const FingerProperty *property,
                                   int column)
{
    QString text;
    // Ints become plain digits and doubles go through decimals, so 3.14159 shows as "3.14"; any
    // other type shows its string form.
    switch (value.userType()) {
    case QMetaType::Int:
        text = QString::number(value.toInt());
        break;
    case QMetaType::Double:
        text = decimals(value.toDouble());
        break;
    default:
        text = value.toString();
        break;
    }
    auto *item = new QTableWidgetItem(text);
    // The export reads the value itself, not the rounded text.
    item->setData(Qt::UserRole, value);

    // Values in the optimal band, and measures without a scale, keep the table's colours.
    const QColor colour = property->color(value.toDouble());
    const QColor optimal(0xB3, 0xD7, 0x9C);
    if (colour.isValid() && colour.alpha() != 0 && colour.rgba() != optimal.rgba()) {
        item->setForeground(QColor(0x55, 0x55, 0x55));
        item->setBackground(colour);
    }
    // Goes into the row that addInfoRow has just appended.
    ui->InfoTable->setItem(ui->InfoTable->rowCount() - 1, column, item);
}

void ViewFingerWindow::on_InfoExportToCSVButton_clicked()
{
    const QTableWidget *table = ui->InfoTable;
    // The file name is proposed as fileBaseName plus .csv; the lambda writes into the output that
    // exportTableFile hands it.
    exportTableFile(this, fileBaseName() + QLatin1String(".csv"), [table](BaseOutFile *output) {
        // First a header row built from the column titles, one cell per column.
        const int columns = table->horizontalHeader()->count();
        for (int column = 0; column < columns; ++column) {
            const QTableWidgetItem *header = table->horizontalHeaderItem(column);
            output->writeString(header ? header->text() : QString());
            output->nextCell(1);
        }
        output->nextRow(1);
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                // Numbers are written from the UserRole value at full precision, so a cell shown
                // as 2.35 is exported as 2.345678. Name cells carry no such value and go out as
                // their text.
                const QVariant value = item ? item->data(Qt::UserRole) : QVariant();
                if (value.userType() == QMetaType::Int)
                    output->writeInt(value.toInt());
                else if (value.userType() == QMetaType::Double)
                    output->writeDouble(value.toDouble());
                else
                    output->writeString(item ? item->text() : QString());
                output->nextCell(1);
            }
            output->nextRow(1);
        }
    });
}

void ViewFingerWindow::on_ShowFingerParamsInfopushButton_clicked()
{
    // An info box already open as this window's child is brought to the front instead of opening a
    // second one.
    if (auto *open = findChild<QuickInfoWidget *>()) {
        open->activateWindow();
        open->raise();
        return;
    }

    const QStringList descriptions = {
        tr("<b>Area</b> - Amount of light quanta generated by the subject in computer units - "
           "pixels."),
        tr("<b>Area (C)</b> - ratio of Area or LUMIVEX-gram glow to the Area of glow of "
           "calibration cylinder (for sector or whole image)."),
        tr("<b>Normalized area </b>- the ratio of LUMIVEX-gram area to the area of the inner "
           "oval."),
        tr("<b>Intensity</b> - Averaged Energy of light emission in computer units."),
        tr("<b>Inner noise</b> - Amount of light in the inner contour of the LUMIVEX-gram "
           "\u2013 characteristic of the organism activity."),
        tr("<b>Energy</b> - Energy of light in 10<sup>-2</sup> Joules."),
        tr("<b>Energy (C)</b> - energy corrected to sectors angular size."),
        tr("<b>EC (Entropy coefficient)</b> - the ratio of LUMIVEX-gram external contour to the "
           "internal contour."),
        tr("<b>FC (Form Coefficient)</b> - is calculated according to the formula: FC = "
           "aL<sup>2</sup>/S, where L is the length of the LUMIVEX-gram external contour and S "
           "is the LUMIVEX-gram area."),
    };
    // All the descriptions go into one paragraph, joined by spaces.
    QString text =
        QStringLiteral("<p>") + descriptions.join(QLatin1Char(' ')) + QStringLiteral("</p>");

    // The norms hold for the named sectors and the whole image, not for statistics sectors.
    if (!m_panel->statSectorsMode()) {
        text += QStringLiteral("<p><b>%1</b></p><table border=\"1\" style=\"border-style:solid\" "
                               "cellspacing=\"-1\" cellpadding=\"3\"><tr><td>%2</td><td>%3</td>"
                               "<td>%4</td></tr>")
                    .arg(tr("Norms of the calculated parameters for sector or whole image."),
                         tr("Value"), tr("Area (C)"), tr("Energy (C)"));
        // Each band row gives the band's name, followed by its Area (C) range and its Energy (C)
        // range.
        const std::pair<QString, const char *> bands[] = {
            { tr("Very low"), "<td>-3 \u00f7 -2</td><td>0 \u00f7 2</td>" },
            { tr("Low"), "<td>-2 \u00f7 -1</td><td>2 \u00f7 4</td>" },
            { tr("Optimal"), "<td>-1 \u00f7 1</td><td>4 \u00f7 6</td>" },
            { tr("Hightened"), "<td>1 \u00f7 2</td><td>6 \u00f7 8</td>" },
            { tr("High"), "<td>2 \u00f7 3</td><td>8 \u00f7 10</td>" },
        };
        for (const auto &band : bands) {
            text += QStringLiteral("<tr><td>") + band.first + QStringLiteral("</td>")
                + QString::fromUtf8(band.second) + QStringLiteral("</tr>");
        }
        text += QStringLiteral("</table>");
    }

    // As a child of this window it is found by findChild the next time; it opens at the info
    // table's top-left corner on screen.
    auto *info = new QuickInfoWidget(this);
    info->setHtml(text, false);
    info->move(ui->InfoTable->mapToGlobal(QPoint(0, 0)));
    info->show();
}
