/*
 * AuraWidget is the on-screen energy-field chart: it forwards data, display options and painting
 * to its AuraWidgetPrivate, and itself handles input, the lens and the legend. Experiments come in
 * through addExperiment, updateLegend mirrors the entries into the legend, and a change of legend
 * row sets the private part's current index. Pointer moves run the hover hit test and report the
 * hovered finger and sector through currentSelectionChanged. Left clicks report the selected
 * sector through clickedOnSector, and right clicks show the lens or toggle the picture. One paint
 * routine serves the screen, the lens and toPixmap/saveImage.
 */
#include "aurawidget.h"
#include "core/imageutils.h"

#include "core/ui/thememanager.h"
#include "diagrams/auradetailswidget.h"
#include "diagrams/aurawidgetprivate.h"
#include "diagrams/chartplacement.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"
#include "widgets/lenswidget.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStyleOption>

AuraWidget::AuraWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<AuraWidgetPrivate>())
    , m_lens(std::make_unique<LensWidget>())
{
    m_lens->setZoom(lensZoom);
    m_lens->setSourceWidget(this);
    // Mouse tracking delivers moves without a pressed button, which the hover selection needs;
    // clear() then starts the chart with no entries.
    setAttribute(Qt::WA_MouseTracking);
    clear();
}

// The lens window goes first, then the drawing half, as the members are declared after it.
AuraWidget::~AuraWidget()
{
    m_lens.reset();
    d.reset();
}

void AuraWidget::clear()
{
    d->clear();
    if (m_legend)
        m_legend->clear();
}

bool AuraWidget::addExperiment(const DataFile *data, const QString &name, bool after)
{
    return d->addExperiment(data, name, after);
}

void AuraWidget::recalculateLast(const FingerParams *fingers, double energy)
{
    d->recalculateLast(fingers, energy);
}

int AuraWidget::count() const
{
    return d->count();
}

int AuraWidget::currentIndex() const
{
    return d->currentIndex();
}

const AuraView &AuraWidget::auraView(int entry, int view) const
{
    return d->auraView(entry, view);
}

QRect AuraWidget::viewRect(int view) const
{
    // An index outside 0..2 yields an empty rectangle and never reaches the private part.
    return view >= 0 && view < AuraEntry::viewCount ? d->viewRect(view) : QRect();
}

ImagePaletteOptions AuraWidget::paletteMode() const
{
    return ImagePaletteOptions(d->paletteMode());
}

void AuraWidget::setPaletteMode(ImagePaletteOptions mode)
{
    d->setPaletteMode(mode);
    update();
}

bool AuraWidget::paletteSupported() const
{
    return d->paletteSupported();
}

bool AuraWidget::showImage() const
{
    return d->showImage();
}

void AuraWidget::setShowImage(bool show)
{
    d->setShowImage(show);
    update();
}

void AuraWidget::setShowValues(bool show)
{
    d->setShowValues(show);
    update();
}

void AuraWidget::setLensEnabled(bool enabled)
{
    // This flag and the hover flag below are read only by later mouse events, so neither setter
    // repaints.
    m_lensEnabled = enabled;
}

void AuraWidget::setHoverSelection(bool enabled)
{
    m_hoverSelection = enabled;
}

void AuraWidget::setEntryVisible(int entry, bool visible)
{
    d->setEntryVisible(entry, visible);
    update();
}

void AuraWidget::hideAllEntries()
{
    d->hideAllEntries();
    update();
}

void AuraWidget::showAllEntries()
{
    d->showAllEntries();
    update();
}

QPixmap AuraWidget::viewPixmap(int entry, int view, bool selected, bool withImage, bool withContour,
                               double scale, ImagePaletteOptions paletteMode,
                               const QColor &paper) const
{
    return d->viewPixmap(entry, view, selected, withImage, withContour, scale, paletteMode, paper);
}

void AuraWidget::setLegendWidget(LegendWidget *legend)
{
    m_legend = legend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this,
                &AuraWidget::currentLegendRowChanged);
}

LegendWidget *AuraWidget::legendWidget() const
{
    return m_legend;
}

void AuraWidget::updateLegend()
{
    if (m_legend) {
        m_legend->clear();
        // Rows follow the order of the entries, so a legend row number is also the entry index
        // that currentLegendRowChanged passes on.
        for (const AuraEntry &entry : d->entries())
            m_legend->addItem(entry.colour, entry.name, entry.comments);
        m_legend->setCurrentRow(0);
    }
    update();
}

void AuraWidget::currentLegendRowChanged(int currentrow)
{
    d->setCurrentIndex(currentrow);
    update();
}

void AuraWidget::clearHover()
{
    if (d->clearHover())
        update();
    // Emitted even when nothing was hovered, so listeners see finger 0 with sector -1 as the
    // cleared state.
    emit currentSelectionChanged(0, -1);
}

QPixmap AuraWidget::toPixmap(int width, int height, bool withCaptions, double scale,
                             bool withLegend, bool withComments,
                             ImagePaletteOptions paletteMode) const
{
    const QPixmap chart = d->toPixmap(width, height, withCaptions, scale, paletteMode);
    // The legend is joined only when it is asked for and one is set; otherwise the bare chart is
    // returned.
    if (!withLegend || !m_legend)
        return chart;
    return joinLegendPicture(chart, m_legend, scale, withComments);
}

bool AuraWidget::saveImage(const QString &fileName, int width, int height, bool withCaptions,
                           bool withComments, ImagePaletteOptions paletteMode, QString *error) const
{
    // Writes at scale 1.0 with the legend requested, as PNG with quality -1.
    return writePictureFile(
        toPixmap(width, height, withCaptions, 1.0, true, withComments, paletteMode), fileName,
        "PNG", -1, error);
}

void AuraWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        int finger = 0;
        int sector = -1;
        if (d->selectedSector(finger, sector))
            emit clickedOnSector(finger, sector);
    } else if (event->button() == Qt::RightButton) {
        if (m_lensEnabled) {
            showLens(event->pos());
        } else if (d->count() > 1) {
            d->setShowImage(!d->showImage());
            update();
        }
    }
}

void AuraWidget::showLens(const QPoint &centre)
{
    const qreal ratio = devicePixelRatioF();
    const QRect contents = contentsRect();
    // The lens picture has lensZoom times the contents' size in device pixels. With its ratio set
    // to lensZoom·ratio, the painter still sees the contents' logical size, so paint draws the
    // usual chart, only magnified. Example: 400×300 contents, zoom 2 and ratio 1.5 give 1200×900
    // pixels painted in a 400×300 space.
    QPixmap picture(qRound(qRound(contents.width() * double(lensZoom)) * ratio),
                    qRound(qRound(contents.height() * double(lensZoom)) * ratio));
    picture.setDevicePixelRatio(lensZoom * ratio);
    picture.fill(palette().color(QPalette::Window));
    // Clearing the hover first keeps any sector highlight out of the magnified copy.
    clearHover();
    {
        QPainter painter(&picture);
        d->paint(&painter, QRect(0, 0, contents.width() + 1, contents.height() + 1),
                 ThemeManager::instance()->isDark(), true, d->paletteMode());
    }
    // Back at the plain ratio, the pixmap is shown at lensZoom times the chart's logical size
    // inside the lens.
    picture.setDevicePixelRatio(ratio);
    m_lens->resize(lensSize, lensSize);
    m_lens->setPixmap(picture);
    m_lens->show();
    m_lens->setCenter(centre.x(), centre.y());
    m_lensActive = true;
}

void AuraWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && m_lensActive) {
        m_lensActive = false;
        m_lens->hide();
        // Dropping the pixmap frees the magnified copy until the next right click shows the lens.
        m_lens->setPixmap(QPixmap());
    }
    event->accept();
}

void AuraWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->localPos().toPoint();
    if (m_lensActive) {
        m_lens->setCenter(position.x(), position.y());
    } else if (m_hoverSelection) {
        int finger = 0;
        int sector = -1;
        // Repaints and signals only when hoverAt reports a change, not on every move.
        if (d->hoverAt(position, finger, sector)) {
            update();
            emit currentSelectionChanged(finger, sector);
        }
    }
    event->accept();
}

void AuraWidget::leaveEvent(QEvent *event)
{
    clearHover();
    update();
    event->accept();
}

void AuraWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Palette mode 0 shows the camera's original grey glow on black, so the background is black;
    // the palettes use the styled widget background.
    if (d->paletteMode() == 0) {
        painter.fillRect(contentsRect(), Qt::black);
    } else {
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark(), true, d->paletteMode());
}

AuraWidget *createAuraWidget(QWidget *container, bool withLegend, bool withDetails,
                             AuraDetailsWidget **details)
{
    // *details stays null unless a details panel is built below.
    if (details)
        *details = nullptr;
    auto *holder = new QWidget(container);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto *chart = new AuraWidget(container);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    LegendWidget *legend = nullptr;
    // placeChart sets legend only when it creates one, and only then does the returned widget get
    // the expanding policy.
    QWidget *placed = placeChart(holder, chart, withLegend, &legend);
    if (legend) {
        placed->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        chart->setLegendWidget(legend);
    }
    if (withDetails) {
        auto *panel = new AuraDetailsWidget(container);
        layout->addWidget(panel);
        if (details)
            *details = panel;
    }

    // The holder joins the container's layout only when the container has one; otherwise it stays
    // a parented but unplaced child.
    if (QLayout *outer = container ? container->layout() : nullptr)
        outer->addWidget(holder);
    return chart;
}
