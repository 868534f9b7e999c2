/*
 * Connects the bar chart's data in BarChartWidgetPrivate to the widget, its legend and the picture
 * export. The setters change the bars or the options and ask for a repaint; all painting, on
 * screen or into a pixmap, is done by the private part's paint. The selected bar is shared with
 * the legend, whose current row sets it. addBar does not touch the legend, so updateLegend must be
 * called before new bars show there.
 */
#include "barchartwidget.h"
#include "core/imageutils.h"

#include "diagrams/barchartwidgetprivate.h"
#include "widgets/chartpalette.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <QPainter>

BarChartWidget::BarChartWidget(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<BarChartWidgetPrivate>())
{
    setFrameShape(QFrame::NoFrame);
    // Starts with no bars and nothing selected; no legend is attached yet.
    clear();
}

BarChartWidget::~BarChartWidget() = default;

void BarChartWidget::clear()
{
    d->bars.clear();
    d->selected = -1;
    if (legend)
        legend->clear();
}

void BarChartWidget::addBar(const QString &name, double value, const QString &description)
{
    BarChartBar bar;
    bar.colour = chartPaletteColor(unsigned(d->bars.size()));
    bar.name = name;
    bar.value = value;
    bar.description = description;
    d->bars << bar;
    // The legend is not refreshed here; updateLegend rebuilds its rows.
    d->selected = d->bars.size() - 1;
    update();
}

void BarChartWidget::setBarValue(double value, int index)
{
    // On an empty chart the index stays -1, and the range check below returns.
    if (index == -1)
        index = d->bars.size() - 1;
    if (index < 0 || index >= d->bars.size())
        return;
    d->bars[index].value = value;
    update();
}

QString BarChartWidget::title() const
{
    return d->title;
}

QVector<double> BarChartWidget::barValues() const
{
    QVector<double> values;
    values.reserve(d->bars.size());
    for (const BarChartBar &bar : qAsConst(d->bars))
        values.append(bar.value);
    return values;
}

void BarChartWidget::setTitle(const QString &title)
{
    d->title = title;
    update();
}

void BarChartWidget::setPrecision(int decimals)
{
    d->precision = decimals;
    update();
}

void BarChartWidget::setNiceRange(bool on)
{
    d->niceRange = on;
    update();
}

void BarChartWidget::setIncludeZero(bool on)
{
    d->includeZero = on;
    update();
}

void BarChartWidget::setLegendWidget(LegendWidget *newLegend)
{
    // Drops every connection from the old legend to this chart before attaching the new one.
    if (legend)
        disconnect(legend, nullptr, this, nullptr);
    legend = newLegend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this,
                &BarChartWidget::currentLegendRowChanged);
}

void BarChartWidget::updateLegend()
{
    if (!legend)
        return;
    legend->clear();
    for (const BarChartBar &bar : qAsConst(d->bars))
        legend->addItem(bar.colour, bar.name, bar.description);
    // The current row is -1 when no bar has been added.
    legend->setCurrentRow(d->selected);
}

void BarChartWidget::currentLegendRowChanged(int currentRow)
{
    // Not range checked: an index that matches no bar leaves every bar unselected in paint.
    d->selected = currentRow;
    update();
}

QPixmap BarChartWidget::toPixmap(int width, int height) const
{
    // A negative width or height replaces both sizes.
    if (width < 0 || height < 0) {
        width = 500;
        height = 500;
    }
    QPixmap pixmap(width, height);
    // Opaque white whatever the widget's palette; the texts use the legend's text colour.
    pixmap.fill(QColor::fromRgba(0xFFFFFFFF));
    QPainter painter(&pixmap);
    d->paint(&painter, QRect(0, 0, width, height), QColor::fromRgba(legendTextColor));
    return pixmap;
}

bool BarChartWidget::saveImage(const QString &fileName, int width, int height, QString *error) const
{
    return writePictureFile(toPixmap(width, height), fileName, "PNG", -1, error);
}

void BarChartWidget::paintEvent(QPaintEvent *event)
{
    // Draws the frame first; the chart then fills the contents rectangle inside it, in the
    // palette's text colour.
    QFrame::paintEvent(event);
    QPainter painter(this);
    d->paint(&painter, contentsRect(), palette().color(QPalette::WindowText));
}
