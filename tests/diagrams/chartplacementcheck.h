#pragma once

// What every chart builder test checks first: where the builder put its chart.

#include "widgets/legendwidget.h"

#include <QSplitter>
#include <QString>
#include <QWidget>

// The chart expands both ways. Without a legend the placed widget is the chart itself and no legend is attached; with one it is
// a splitter holding the chart first and the attached legend's panel second. Returns what is wrong,
// empty when the placement is right; `splitter` receives the splitter (null without a legend).
inline QString chartPlacementFault(QWidget *placed, QWidget *chart, LegendWidget *legend,
                                   bool withLegend, QSplitter **splitter)
{
    *splitter = nullptr;
    if (chart->sizePolicy().horizontalPolicy() != QSizePolicy::Expanding
        || chart->sizePolicy().verticalPolicy() != QSizePolicy::Expanding)
        return QStringLiteral("the chart does not expand both ways");
    if (!withLegend) {
        if (placed != chart)
            return QStringLiteral("the chart alone is not the placed widget");
        return legend ? QStringLiteral("a legend is attached although none was asked for")
                      : QString();
    }
    auto *pair = qobject_cast<QSplitter *>(placed);
    if (!pair)
        return QStringLiteral("the chart and its legend do not share a splitter");
    if (pair->count() != 2 || pair->widget(0) != chart)
        return QStringLiteral("the chart is not the splitter's first widget");
    if (!legend || !pair->widget(1)->isAncestorOf(legend))
        return QStringLiteral("the splitter's second widget does not hold the attached legend");
    *splitter = pair;
    return QString();
}
