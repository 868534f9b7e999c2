#pragma once

#include "diagrams/cloudseries.h"

#include <QString>
#include <QVector>

class LinePlotWidget;

// One quantity of the environment cloud ("Area", "Intensity" or "Energy") with one cloud per
// experiment and the axis ranges that hold them all.
struct CloudParameter
{
    // Measurements of a cloud that come before its first point: each point's deviation is taken
    // over this many measurements before it.
    static constexpr int deviationWindow = 20;

    QString name;
    QString unit;
    QVector<CloudSeries> clouds;
    int deviationPrecision = 3;
    int valuePrecision = 0;
    double deviationMinimum = 0.0;
    double deviationMaximum = 10.0;
    double valueMinimum = 0.0;
    double valueMaximum = 10.0;

    // Axis ranges over every point, widened by a tenth and rounded to nice steps; 0..10 on both
    // axes when there is no point.
    void updateBounds();

    // The three parameters for the series of an area plot and an intensity plot, one cloud per
    // experiment present in both. Measurements without a value are left out.
    static QVector<CloudParameter> fromPlots(const LinePlotWidget &areaPlot,
                                             const LinePlotWidget &intensityPlot);
};
