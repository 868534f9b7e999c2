/*
 * Shows the latest camera frame in a finger panel with its sectors, contours, ellipse and finger
 * name turned off, under a caption on a painted blue ground. The constructor builds the panel and
 * calls clear, so the panel starts on its no-image text. setImage passes each new frame and its
 * histogram straight to the panel. Showing the widget sizes and centres it over its parent through
 * placeInParent, and hiding it clears the panel again.
 */
#include "grabimagepreviewwidget.h"

#include "core/imageutils.h"
#include "views/fingerpanel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The device frame, whose proportions the preview keeps.
const QSize cameraFrame(370, 285);
constexpr int parentMargin = 40;
// Applied after the aspect fit, so even a very wide parent gets a preview no wider than this.
constexpr int maxWidth = 500;

} // namespace

GrabImagePreviewWidget::GrabImagePreviewWidget(QWidget *parent)
    : QWidget(parent)
    // Blue, dark enough for the white caption on it.
    , m_background(legibleColor(QColor(0x00, 0x96, 0xD6), Qt::white))
{
    // Only the size until the first showing in a parent, when placeInParent replaces it.
    resize(400, 300);
    auto *layout = new QVBoxLayout;
    auto *caption = new QLabel(this);
    caption->setProperty("class", QStringLiteral("text-bright"));
    caption->setText(tr("Image preview"));
    layout->addWidget(caption);

    // The finger type only selects a panel; every finger-specific decoration is switched off
    // below.
    m_panel = FingerPanel::create(this, FingerType::FINGER_1R);
    // A null file name: the panel then writes its no-image text instead of a finger outline.
    m_panel->setNoImageText(QString());
    m_panel->setNoImageFile(QString());
    m_panel->setShowSectors(false);
    m_panel->setShowContours(false);
    m_panel->setShowEllipse(false);
    m_panel->setShowFingerName(false);
    // Runs before the panel joins the layout, so the panel already shows "No image" with no state
    // when the widget first appears.
    clear();
    layout->addWidget(m_panel);
    setLayout(layout);
}

GrabImagePreviewWidget::~GrabImagePreviewWidget() = default;

void GrabImagePreviewWidget::setImage(const QImage &image, const Histogram &histogram)
{
    m_panel->setImage(image, histogram, true, true);
}

void GrabImagePreviewWidget::clear()
{
    m_panel->clearImage(tr("No image"));
    m_panel->setPanelState(Scanner::NO_STATE);
}

void GrabImagePreviewWidget::placeInParent()
{
    const QWidget *host = parentWidget();
    if (!host)
        return;
    // The margin is taken once from each dimension; centring then leaves half of it on each side.
    const int width = host->width() - parentMargin;
    const int height = host->height() - parentMargin;
    // A parent with no room left keeps the previous size and position untouched.
    if (width < 1 || height < 1)
        return;
    // Example: an 800x600 parent leaves 760x560, where the height limits the fit to 727x560; the
    // width cap then gives 500 by 560*500/727 = 385.
    QSize size = cameraFrame.scaled(width, height, Qt::KeepAspectRatio);
    if (size.width() > maxWidth)
        size = QSize(maxWidth, size.height() * maxWidth / size.width());
    resize(size);
    // The parent's rect starts at (0, 0), so the difference of the two centres is the top-left
    // corner that centres the preview.
    move(host->rect().center() - QRect(QPoint(0, 0), size).center());
}

void GrabImagePreviewWidget::setVisible(bool visible)
{
    // Placement is redone on every showing, so a parent resized while the preview was hidden is
    // picked up.
    QWidget::setVisible(visible);
    if (visible)
        placeInParent();
    else
        clear();
}

void GrabImagePreviewWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // The whole area is filled on each paint; the caption and panel draw over it as children.
    painter.fillRect(rect(), m_background);
}
