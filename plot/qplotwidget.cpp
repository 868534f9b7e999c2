/*
 * A frame widget that hosts a plot: X and Y axes plus a list of plot items, painted together into
 * the contents rectangle. Setters record the new setting, mark the layout for recomputation where
 * sizes can change, and call update(). The same painting routine serves the screen, pixmaps, image
 * files and outside painters, and the layout direction is recorded before each use. niceRange and
 * divisionCount are static helpers that round an axis range and count its divisions. In
 * right-to-left layouts, mouse positions are mirrored by plotPosition before the widget's own
 * mouse handling uses them.
 */
#include "qplotwidget.h"
#include "core/imageutils.h"

#include "core/ui/thememanager.h"
#include "plot/loneplotscaledialog.h"
#include "plot/plotmirror.h"
#include "plot/qplotbase.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotwidgetprivate.h"

#include <QDoubleSpinBox>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

QPlotWidget::QPlotWidget(const QString &title, QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<QPlotWidgetPrivate>(title))
{
    // Registered so that these types can travel in signals and variants, such as the hoverPoint
    // signal.
    qRegisterMetaType<PlotValue>();
    qRegisterMetaType<const QPlotBase *>();
    setFrameShape(QFrame::NoFrame);
    // Tracking makes moves arrive without a pressed button, which hovering needs.
    setMouseTracking(true);
}

QPlotWidget::~QPlotWidget() = default;

void QPlotWidget::setXAxis(QPlotAxis *axis)
{
    // A null axis is ignored and the current one stays.
    if (!axis)
        return;
    d->xAxis.reset(axis);
    d->invalidateLayout();
    update();
}

void QPlotWidget::setYAxis(QPlotAxis *axis)
{
    if (!axis)
        return;
    d->yAxis.reset(axis);
    d->invalidateLayout();
    update();
}

QPlotAxis *QPlotWidget::xAxis() const
{
    return d->xAxis.get();
}

QPlotAxis *QPlotWidget::yAxis() const
{
    return d->yAxis.get();
}

void QPlotWidget::addPlot(QPlotBase *item)
{
    if (!item)
        return;
    // The same item is stored once; adding it again does nothing.
    const auto found = std::find_if(d->items.cbegin(), d->items.cend(),
                                    [item](const auto &owned) { return owned.get() == item; });
    if (found != d->items.cend())
        return;
    d->items.emplace_back(item);
    d->updateBounds();
    d->invalidateLayout();
    update();
}

void QPlotWidget::removePlot(QPlotBase *item)
{
    const auto found = std::find_if(d->items.begin(), d->items.end(),
                                    [item](const auto &owned) { return owned.get() == item; });
    if (found != d->items.end()) {
        // Hover is cleared so that it does not keep pointing at the removed item.
        if (m_hoverItem == item) {
            m_hoverItem = nullptr;
            m_hoverValue = PlotValue();
        }
        d->items.erase(found);
        d->updateBounds();
        d->invalidateLayout();
    }
    update();
}

void QPlotWidget::clearPlots()
{
    d->items.clear();
    m_hoverItem = nullptr;
    m_hoverValue = PlotValue();
    d->updateBounds();
    d->invalidateLayout();
    update();
}

void QPlotWidget::setSelectedPlot(int index)
{
    // Any index outside the list, such as -1, deselects every item.
    for (int i = 0; i < int(d->items.size()); ++i)
        d->items[i]->setSelected(i == index);
    update();
}

int QPlotWidget::plotCount() const
{
    return int(d->items.size());
}

QPlotBase *QPlotWidget::plotAt(int index) const
{
    return index >= 0 && index < plotCount() ? d->items[index].get() : nullptr;
}

int QPlotWidget::visiblePlotCount() const
{
    return int(std::count_if(d->items.cbegin(), d->items.cend(),
                             [](const auto &item) { return item->isVisible(); }));
}

void QPlotWidget::setTitle(const QString &title)
{
    d->title = title;
    d->invalidateLayout();
    update();
}

QString QPlotWidget::title() const
{
    return d->title;
}

void QPlotWidget::setTitleVisible(bool visible)
{
    d->titleVisible = visible;
    d->invalidateLayout();
    update();
}

void QPlotWidget::setFontPointSize(int pointSize)
{
    d->fontPointSize = pointSize;
    d->invalidateLayout();
    update();
}

void QPlotWidget::setLegendVisible(bool visible)
{
    d->legendVisible = visible;
    d->invalidateLayout();
    update();
}

bool QPlotWidget::isLegendVisible() const
{
    return d->legendVisible;
}

void QPlotWidget::setBarsOverlaid(bool overlaid)
{
    // Only a repaint is needed; the layout is unchanged.
    d->barsOverlaid = overlaid;
    update();
}

bool QPlotWidget::barsOverlaid() const
{
    return d->barsOverlaid;
}

void QPlotWidget::setMarkedXTick(int index)
{
    // Accepts 0 through tickCount. Histograms treat 0 as no marked tick and grow their bars from
    // the bottom.
    if (index < 0 || index > d->xAxis->tickCount())
        return;
    d->markedXTick = index;
    update();
}

int QPlotWidget::markedXTick() const
{
    return d->markedXTick;
}

void QPlotWidget::setMarkedYTick(int index)
{
    if (index < 0 || index > d->yAxis->tickCount())
        return;
    d->markedYTick = index;
    update();
}

int QPlotWidget::markedYTick() const
{
    return d->markedYTick;
}

void QPlotWidget::invalidateLayout()
{
    d->invalidateLayout();
    update();
}

QRect QPlotWidget::plotRect() const
{
    return d->plotRect;
}

double QPlotWidget::dataMinX() const
{
    return d->dataLowX;
}

double QPlotWidget::dataMaxX() const
{
    return d->dataHighX;
}

double QPlotWidget::dataMinY() const
{
    return d->dataLowY;
}

double QPlotWidget::dataMaxY() const
{
    return d->dataHighY;
}

void QPlotWidget::setHoverEnabled(bool enabled)
{
    m_hoverEnabled = enabled;
}

bool QPlotWidget::isHoverEnabled() const
{
    return m_hoverEnabled;
}

void QPlotWidget::paintTo(QPainter *painter, const QRect &rect, bool dark)
{
    d->mirrored = isRightToLeft();
    d->paint(painter, rect, dark);
}

QPixmap QPlotWidget::toPixmap(int width, int height, double ratio) const
{
    // A negative width or height gives the default size of 900 by 650.
    if (width < 0 || height < 0) {
        width = 900;
        height = 650;
    }
    // The pixmap has the physical size and paints in logical units. For example, 900 by 650 at
    // ratio 2.0 gives 1800 by 1300 pixels.
    QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    d->mirrored = isRightToLeft();
    // Exported pictures always use the light look on a white background.
    d->paint(&painter, QRect(0, 0, width, height), false);
    return pixmap;
}

bool QPlotWidget::saveImage(const QString &fileName, int width, int height, QString *error) const
{
    return writePictureFile(toPixmap(width, height, 1.0), fileName, "PNG", -1, error);
}

// Finds the largest n from 10 down to 2 that divides the length within 1e-12. A length of 12 gives
// 6, a length of 7.5 gives 1, and a zero length gives 1.
void QPlotWidget::divisionCount(double a, double b, int *divisions)
{
    if (!divisions)
        return;
    const double length = std::fabs(b - a);
    if (length <= 1e-12) {
        *divisions = 1;
        return;
    }
    for (int n = 10; n >= 2; --n) {
        if (std::fabs(std::fmod(length, n)) <= 1e-12) {
            *divisions = n;
            return;
        }
    }
    *divisions = 1;
}

void QPlotWidget::niceRange(double *low, bool keepLow, double *high, bool keepHigh, int *divisions,
                            bool limitLow, double lowLimit, bool limitHigh, double highLimit)
{
    if (!low || !high || !divisions)
        return;
    const double lo = *low;
    const double hi = *high;
    const double length = std::fabs(hi - lo);
    // A range of zero length is widened around the value. For 25 the step is 3, so the range
    // becomes 24 to 30 with one division; for 0 it becomes -1 to 1.
    if (length <= 1e-12) {
        const double up = std::ceil(hi / 10);
        const double u = up >= 1 ? up : 1;
        const double v = u * std::ceil(hi / u);
        double newLow = v - u;
        if (limitLow && lowLimit > newLow)
            newLow = lowLimit;
        double newHigh = u + u * std::floor(v / u);
        if (limitHigh && highLimit < newHigh)
            newHigh = highLimit;
        *low = newLow;
        *high = newHigh;
        *divisions = 1;
        return;
    }
    // Keeping both ends only counts the divisions.
    if (keepLow && keepHigh) {
        divisionCount(lo, hi, divisions);
        return;
    }
    // For 3 to 47 the length is 44, the step r is 5 and t is 45. Keeping the low end gives 3 to
    // 48, keeping the high end gives 2 to 47, and keeping neither gives 0 to 50 with 10 divisions.
    // The limits apply only when neither end is kept.
    const double r = std::ceil(length / 10);
    const double t = r * std::ceil(length / r);
    double newLow = lo;
    double newHigh = hi;
    if (keepHigh) {
        newLow = hi - t;
    } else if (keepLow) {
        newHigh = lo + t;
    } else {
        newHigh = r * std::ceil(hi / r);
        if (limitHigh && highLimit < newHigh)
            newHigh = highLimit;
        newLow = r * std::floor(lo / r);
        if (limitLow && lowLimit > newLow)
            newLow = lowLimit;
    }
    divisionCount(newLow, newHigh, divisions);
    *low = newLow;
    *high = newHigh;
}

void QPlotWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Only a left click to the left of the plot area, over the Y labels, opens the scale dialog,
    // and only for a numeric Y axis.
    auto *axis = dynamic_cast<QPlotNumericAxis *>(d->yAxis.get());
    if (!axis || event->button() != Qt::LeftButton
        || plotPosition(event->pos()).x() >= d->plotRect.left())
        return;
    LonePlotScaleDialog dialog(this);
    dialog.manualScaleCheck()->hide();
    dialog.yMinEdit()->setValue(axis->minimum());
    dialog.yMaxEdit()->setValue(axis->maximum());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog returns only when the low end lies below the high end.
    axis->setRange(dialog.yMinEdit()->value(), dialog.yMaxEdit()->value());
    // Also triggers the repaint.
    invalidateLayout();
}

void QPlotWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_hoverEnabled)
        return;
    const QPoint at = plotPosition(event->localPos().toPoint());
    // The first item in list order that reports a hit wins.
    for (const auto &item : d->items) {
        PlotValue value;
        if (!item->hitTest(at.x(), at.y(), &value))
            continue;
        // Staying on the same record emits nothing, so the signal fires once per record entered. A
        // move that hits nothing leaves the last hover in place, and only leaving the widget
        // clears it.
        if (item.get() == m_hoverItem && value.rect == m_hoverValue.rect
            && value.fuzzyEquals(m_hoverValue))
            return;
        m_hoverValue = value;
        m_hoverItem = item.get();
        emit hoverPoint(m_hoverValue, m_hoverItem);
        return;
    }
}

void QPlotWidget::leaveEvent(QEvent *event)
{
    event->accept();
    // The cleared hover is signalled only if something was hovered.
    if (!m_hoverEnabled || !m_hoverItem)
        return;
    m_hoverValue = PlotValue();
    m_hoverItem = nullptr;
    emit hoverPoint(m_hoverValue, m_hoverItem);
}

void QPlotWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // Recorded on every paint, so a change of layout direction takes effect on the next repaint.
    d->mirrored = isRightToLeft();
    d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}

void QPlotWidget::changeEvent(QEvent *event)
{
    // A change of layout direction flips the plot, so it is repainted.
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
    QFrame::changeEvent(event);
}

QPoint QPlotWidget::plotPosition(const QPoint &widgetPosition) const
{
    if (!isRightToLeft())
        return widgetPosition;
    const QRect painted = contentsRect();
    // Only x is mirrored, across the painted contents rectangle; y is left unchanged.
    return QPoint(PlotMirror::column(widgetPosition.x(), painted.left(), painted.right()),
                  widgetPosition.y());
}
