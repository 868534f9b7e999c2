/*
 * Implements the ball chart widget on top of BallChartPrivate, which holds the series, the scale
 * settings and the row icons and does the drawing. The value setters store into the private part
 * and call update, so the next paint shows the change. addExperiment turns an experiment's loaded
 * lifestyle values into a series with the next chart colour. A bound legend, filled by
 * updateLegend, sets the selected series through currentLegendRowChanged. toPixmap and saveImage
 * render off screen, with the legend joined when asked for.
 */
#include "ballchart.h"
#include "core/imageutils.h"

#include "core/ui/thememanager.h"
#include "data/datafile.h"
#include "diagrams/ballchartprivate.h"
#include "diagrams/chartpicture.h"
#include "diagrams/chartplacement.h"
#include "params/lifestyleparams.h"
#include "widgets/chartpalette.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <QPainter>

#include <algorithm>

BallChart::BallChart(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<BallChartPrivate>())
{ }

BallChart::~BallChart() = default;

void BallChart::addItem(const RadarSeries &item)
{
    d->items.append(item);
    // The added item becomes selected and the widget repaints.
    d->selected = d->items.size() - 1;
    update();
}

void BallChart::clear()
{
    // Nothing is repainted here; a bound legend is emptied too.
    d->selected = -1;
    d->items.clear();
    if (m_legend)
        m_legend->clear();
}

bool BallChart::isEmpty() const
{
    return d->items.isEmpty();
}

bool BallChart::addExperiment(const DataFile *dataFile, const QString &name)
{
    const LifestyleParams *params = dataFile ? dataFile->lifestyleParams() : nullptr;
    if (!params || !params->loaded())
        return false;
    RadarSeries item;
    // One value per parameter, in index order.
    for (int i = 0; i < params->count(); ++i)
        item.values.append(params->value(i));
    item.name = name;
    // The colour index is the count before adding, so the first series takes palette colour 0.
    item.color = chartPaletteColor(unsigned(d->items.size()));
    item.comments = dataFile->comments();
    addItem(item);
    return true;
}

QSize BallChart::setRowIcon(int row, const QPixmap &pixmap, bool dark)
{
    // Dark-theme icons are stored under the row plus darkIconKey, so both themes' icons for a row
    // are kept side by side.
    d->rowIcons.insert(row + (dark ? BallChartPrivate::darkIconKey : 0), pixmap);
    // The icon box only grows to the largest width and height seen so far, and the returned size
    // is that box, not this pixmap's size.
    d->iconWidth = std::max(d->iconWidth, pixmap.width());
    d->iconHeight = std::max(d->iconHeight, pixmap.height());
    update();
    return QSize(d->iconWidth, d->iconHeight);
}

QString BallChart::unit() const
{
    return d->unit;
}

void BallChart::setUnit(const QString &unit)
{
    d->unit = unit;
    update();
}

int BallChart::rowCount() const
{
    return d->rowCount;
}

void BallChart::setRowCount(int count)
{
    d->rowCount = count;
    update();
}

int BallChart::selectedIndex() const
{
    return d->selected;
}

double BallChart::minimum() const
{
    return d->minimum;
}

void BallChart::setMinimum(double value)
{
    d->minimum = value;
    update();
}

double BallChart::maximum() const
{
    return d->maximum;
}

void BallChart::setMaximum(double value)
{
    d->maximum = value;
    update();
}

double BallChart::step() const
{
    return d->step;
}

void BallChart::setStep(double value)
{
    d->step = value;
    update();
}

int BallChart::decimals() const
{
    return d->decimals;
}

void BallChart::setDecimals(int value)
{
    d->decimals = value;
    update();
}

void BallChart::setLegendWidget(LegendWidget *legend)
{
    m_legend = legend;
    // The legend's current row is then taken as the selected series index.
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this,
                &BallChart::currentLegendRowChanged);
}

LegendWidget *BallChart::legendWidget() const
{
    return m_legend;
}

void BallChart::updateLegend()
{
    if (!m_legend)
        return;
    // The legend is rebuilt in series order, so row i names series i; row 0 is then made current.
    m_legend->clear();
    for (const RadarSeries &item : qAsConst(d->items))
        m_legend->addItem(item.color, item.name, item.comments);
    m_legend->setCurrentRow(0);
}

void BallChart::currentLegendRowChanged(int currentrow)
{
    // The row is stored as is, with no range check.
    d->selected = currentrow;
    update();
}

QPixmap BallChart::toPixmap(int width, int height, double scale, bool wrappedLegend,
                            bool withLegend) const
{
    // Without the legend, the chart comes back as drawn; with it, joinLegendPicture adds the bound
    // legend at the same scale, wrapped when asked for.
    const QPixmap chart = d->toPixmap(width, height, scale);
    if (!withLegend)
        return chart;
    return joinLegendPicture(chart, m_legend, scale, wrappedLegend);
}

bool BallChart::saveImage(const QString &fileName, int width, int height, bool wrappedLegend,
                          bool withLegend, QString *error) const
{
    // Saved at scale 1 as PNG.
    return writePictureFile(toPixmap(width, height, 1.0, wrappedLegend, withLegend), fileName,
                            "PNG", -1, error);
}

void BallChart::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // The styled background goes first, then the private part paints into the contents rect with
    // the theme's dark flag.
    drawStyledBackground(this, &painter);
    d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}

BallChart *createBallChart(QWidget *container, bool withLegend)
{
    return buildPlacedChart<BallChart>(container, withLegend, false);
}
