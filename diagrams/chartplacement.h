#pragma once

// Placing a chart into a container's layout, alone or beside a legend panel, as every chart
// builder does.

#include <QWidget>

class LegendWidget;
class QScrollArea;

// Puts `chart` (or the scroll area holding it) into the container's layout: alone, or with a new
// legend panel in a splitter sized 1000 and 200, the new legend handed back through `legend`
// (null without one). layoutIndex -1 appends; another index inserts at that position when the
// layout is a box layout, and appends otherwise. Returns what went into the layout (the chart or
// the splitter); null when the container has no layout. The caller binds the legend to its chart.
QWidget *placeChart(QWidget *container, QWidget *chart, bool withLegend, LegendWidget **legend,
                    int layoutIndex = -1);
// A frameless scroll area without parent that resizes the chart with itself.
QScrollArea *chartScrollArea(QWidget *chart);
// placeChart for the chart in a new chart scroll area. Without a layout to go into, the container
// still owns the scroll area.
QWidget *placeScrollingChart(QWidget *container, QWidget *chart, bool withLegend,
                             LegendWidget **legend, int layoutIndex = -1);

// A new chart of that class, child of the container and expanding both ways, placed into the
// container's layout (in a chart scroll area when scrolling), alone or beside a new legend panel
// whose legend it is bound to.
template<typename Chart>
Chart *buildPlacedChart(QWidget *container, bool withLegend, bool scrolling)
{
    auto *chart = new Chart(container);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    LegendWidget *legend = nullptr;
    if (scrolling)
        placeScrollingChart(container, chart, withLegend, &legend);
    else
        placeChart(container, chart, withLegend, &legend);
    if (legend)
        chart->setLegendWidget(legend);
    return chart;
}
