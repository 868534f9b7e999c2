#pragma once

// Placing a chart into a container's layout, alone or beside a legend panel, as every chart
// builder does.

class LegendWidget;
class QScrollArea;
class QWidget;

// Puts `chart` (or the scroll area holding it) into the container's layout: alone, or with a new
// legend panel in a splitter sized 1000 and 200, the new legend handed back through `legend`
// (null without one). layoutIndex -1 appends; another index inserts at that position when the
// layout is a box layout, and appends otherwise. Returns what went into the layout (the chart or
// the splitter); null when the container has no layout. The caller binds the legend to its chart.
QWidget *placeChart(QWidget *container, QWidget *chart, bool withLegend, LegendWidget **legend,
                    int layoutIndex = -1);
// A frameless scroll area without parent that resizes the chart with itself.
QScrollArea *chartScrollArea(QWidget *chart);
