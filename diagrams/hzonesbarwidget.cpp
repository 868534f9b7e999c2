/*
 * Forwards the zone bar's public calls to its private half, which holds the zones, rows and
 * options and does all layout, painting and hit tests; the widget owns that half and keeps the
 * legend pointer. Adding a row asks for a geometry update, since each row adds a band to the
 * preferred height, and a repaint; apart from setTitle, the option setters only store a value for
 * the next paint. Painting on screen records each bar's rectangle, which the mouse handlers
 * search: a press reports the row at that height and hovering puts the row's name in the tooltip.
 * The legend's current row comes in through a slot and becomes the highlighted row.
 */
#include "hzonesbarwidget.h"

#include "core/ui/thememanager.h"
#include "diagrams/hzonesbarwidgetprivate.h"
#include "diagrams/hzonesbarzone.h"
#include "widgets/legendwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

HZonesBarWidget::HZonesBarWidget(QWidget *parent)
    : QWidget(parent)
    , d(new HZonesBarWidgetPrivate)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // No legend is attached yet, so this only empties the rows and sets no highlighted row.
    clear();
    // Move events then arrive with no button held, so hovering a bar can set its tooltip.
    setMouseTracking(true);
}

HZonesBarWidget::~HZonesBarWidget()
{
    // Each zone was created with this widget as its parent in addZone, so it is not deleted here.
    delete d;
}

void HZonesBarWidget::clear()
{
    d->rows.clear();
    d->currentRow = -1;
    if (m_legend)
        m_legend->clear();
    updateGeometry();
    update();
}

void HZonesBarWidget::addZone(const AnalysisZone *zone, double step)
{
    if (!zone)
        return;
    // The bar keeps its own copy, so later changes to the caller's zone do not reach it; the
    // copy's marks and the rows' places wait for recalculate.
    auto *copy = new HZonesBarZone(this);
    copy->copyFrom(*zone);
    copy->setStep(step);
    d->zones.append(copy);
}

void HZonesBarWidget::addRow(const QString &name, double value, const QString &description,
                             const QColor &color)
{
    HZonesBarRow row;
    row.name = name;
    row.value = value;
    row.description = description;
    // The colour is chosen before the append: newValueColor takes the current row count as the new
    // row's index, and a count of 0 as the first row.
    row.color = d->newValueColor(value, color);
    d->rows.append(row);
    updateGeometry();
    update();
}

void HZonesBarWidget::addRangeRow(const QString &name, double value, double value2,
                                  const QString &description, const QColor &color,
                                  const QColor &color2)
{
    HZonesBarRow row;
    row.name = name;
    row.value = value;
    row.value2 = value2;
    row.description = description;
    row.isRange = true;
    // Both colours see the same row count, so from the second row on both bars of a range row take
    // the same chart colour.
    row.color2 = d->newValueColor(value2, color2);
    row.color = d->newValueColor(value, color);
    d->rows.append(row);
    updateGeometry();
    update();
}

void HZonesBarWidget::setLastRowTexts(const QString &suffix, const QString &suffix2)
{
    if (d->rows.isEmpty())
        return;
    d->rows.last().suffix = suffix;
    d->rows.last().suffix2 = suffix2;
    updateGeometry();
    update();
}

void HZonesBarWidget::recalculate()
{
    d->recalculate();
}

HZonesBarZone *HZonesBarWidget::zoneForValue(double value) const
{
    return d->zoneForValue(value);
}

const QVector<HZonesBarZone *> &HZonesBarWidget::zones() const
{
    return d->zones;
}

const HZonesBarRow *HZonesBarWidget::row(int index) const
{
    // The pointer points into the row vector, so adding or clearing rows can leave it dangling.
    return index >= 0 && index < d->rows.size() ? &d->rows.at(index) : nullptr;
}

int HZonesBarWidget::rowCount() const
{
    return d->rows.size();
}

int HZonesBarWidget::currentLegendRow() const
{
    return d->currentRow;
}

bool HZonesBarWidget::allRowsAtScaleBounds() const
{
    return d->allRowsAtScaleBounds();
}

QString HZonesBarWidget::title() const
{
    return d->title;
}

void HZonesBarWidget::setTitle(const QString &title)
{
    d->title = title;
    update();
}

bool HZonesBarWidget::absoluteValues() const
{
    return d->absoluteValues;
}

void HZonesBarWidget::setAbsoluteValues(bool on)
{
    d->absoluteValues = on;
}

bool HZonesBarWidget::absoluteScale() const
{
    return d->absoluteScale;
}

void HZonesBarWidget::setAbsoluteScale(bool on)
{
    d->absoluteScale = on;
}

int HZonesBarWidget::precision() const
{
    return d->precision;
}

void HZonesBarWidget::setPrecision(int decimals)
{
    d->precision = decimals;
}

bool HZonesBarWidget::showSingleRowTitle() const
{
    return d->showSingleRowTitle;
}

void HZonesBarWidget::setShowSingleRowTitle(bool on)
{
    d->showSingleRowTitle = on;
}

bool HZonesBarWidget::showZoneStrip() const
{
    return d->showZoneStrip;
}

void HZonesBarWidget::setShowZoneStrip(bool on)
{
    d->showZoneStrip = on;
}

bool HZonesBarWidget::highlightValue() const
{
    return d->highlightValue;
}

void HZonesBarWidget::setHighlightValue(bool on)
{
    d->highlightValue = on;
}

bool HZonesBarWidget::centeredLabels() const
{
    return d->centeredLabels;
}

void HZonesBarWidget::setCenteredLabels(bool on)
{
    d->centeredLabels = on;
}

void HZonesBarWidget::setLegendWidget(LegendWidget *legend)
{
    m_legend = legend;
    // m_legend is a QPointer, so it becomes null if the legend is destroyed, which clear and
    // updateLegend check.
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this,
                &HZonesBarWidget::currentLegendRowChanged);
}

LegendWidget *HZonesBarWidget::legendWidget() const
{
    return m_legend;
}

void HZonesBarWidget::updateLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    // Legend rows follow the bar rows in order, so a legend index is also a bar row index, which
    // currentLegendRowChanged relies on.
    for (const HZonesBarRow &row : qAsConst(d->rows))
        m_legend->addItem(row.color, row.name, row.description);
    m_legend->setCurrentRow(0);
}

QPixmap HZonesBarWidget::toPixmap(int width, int height, double scale) const
{
    // The height argument only chooses between the given width and 700; the picture always takes
    // the preferred height, e.g. 2 rows with the strip give 4 × 30 + 20 = 140.
    const int h = d->preferredHeight();
    const int w = width < 0 || height < 0 ? 700 : width;
    // The pixmap has w × scale device pixels across but a pixel ratio of scale, so painting stays
    // in logical units: width 700 at scale 2 gives 1400 device pixels.
    QPixmap picture(qRound(w * scale), qRound(h * scale));
    picture.fill(Qt::white);
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    painter.setLayoutDirection(layoutDirection());
    // Pictures carry no highlight and leave the bars' on-screen rectangles to the hit tests.
    d->paint(&painter, QRect(0, 0, w, h), false, -1, false);
    return picture;
}

QSize HZonesBarWidget::sizeHint() const
{
    // Width -1 leaves the width to the layout; the height grows by one band per row.
    return QSize(-1, d->preferredHeight());
}

QSize HZonesBarWidget::minimumSizeHint() const
{
    return sizeHint();
}

void HZonesBarWidget::currentLegendRowChanged(int currentRow)
{
    d->currentRow = currentRow;
    update();
}

void HZonesBarWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Only y counts, so a press anywhere across the width at a recorded bar's height reports that
    // row.
    emit clicked(d->rowAtHeight(qRound(event->localPos().y())));
}

void HZonesBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point(qRound(event->localPos().x()), qRound(event->localPos().y()));
    const int index = d->rowAtPoint(point);
    // An empty string clears the tooltip once the pointer leaves every bar.
    setToolTip(index >= 0 ? d->rows.at(index).name : QString());
}

void HZonesBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    QStyleOption option;
    option.initFrom(this);
    // The style's widget background goes down first, under the bar.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark(), d->currentRow, true);
}
