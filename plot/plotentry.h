#pragma once

#include "plot/plotpointfunctions.h"

#include <QString>
#include <QVariant>

class LinePlotWidget;
class QAction;

// One plot of a MultiPlotWidget: what it shows, where its series are stored and how a computed
// plot gets its values.
struct PlotEntry
{
    // Translated title: the plot's title, its view action's text and its column in exports.
    QString title;
    // Names the stored series in experiment files and the visibility setting.
    QString key;
    QAction *viewAction = nullptr;
    LinePlotWidget *plot = nullptr;
    // A QVariantMap of computation parameters ("startindex").
    QVariant properties;
    // Null for a stored plot.
    PlotPointFunction function = nullptr;

    bool isComputed() const { return function != nullptr; }
};
