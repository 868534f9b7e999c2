/*
 * Puts a chart into a container's layout, alone or in a splitter beside a new legend panel,
 * optionally wrapped in a frameless scroll area; placeScrollingChart builds the area first and
 * hands it to placeChart as the chart.
 */
#include "chartplacement.h"

#include "widgets/guihelpers.h"
#include "widgets/keyboardreach.h"
#include "widgets/legendpainting.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QSplitter>

QWidget *placeChart(QWidget *container, QWidget *chart, bool withLegend, LegendWidget **legend,
                    int layoutIndex)
{
    // Cleared first so the caller sees null on every early return.
    if (legend)
        *legend = nullptr;
    QLayout *layout = container ? container->layout() : nullptr;
    if (!layout || !chart)
        return nullptr;
    QWidget *placed = chart;
    if (withLegend) {
        auto *splitter = new QSplitter(container);
        splitter->addWidget(chart);
        splitter->addWidget(createLegendPanel(legend));
        setupSplitter(splitter);
        placed = splitter;
    }
    auto *box = qobject_cast<QBoxLayout *>(layout);
    if (box && layoutIndex >= 0)
        box->insertWidget(layoutIndex, placed);
    else
        layout->addWidget(placed);
    // Sizes are set once the splitter is in the layout, giving the chart about five times the
    // legend's width.
    if (auto *splitter = qobject_cast<QSplitter *>(placed); splitter && withLegend)
        splitter->setSizes({ 1000, 200 });
    return placed;
}

QScrollArea *chartScrollArea(QWidget *chart)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(chart);
    scrollByKeysWhileItScrolls(area);
    return area;
}

QWidget *placeScrollingChart(QWidget *container, QWidget *chart, bool withLegend,
                             LegendWidget **legend, int layoutIndex)
{
    QScrollArea *area = chartScrollArea(chart);
    QWidget *placed = placeChart(container, area, withLegend, legend, layoutIndex);
    // With no layout the area would be left without a parent, so the container takes it.
    if (!placed)
        area->setParent(container);
    return placed;
}
