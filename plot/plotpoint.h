#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// One sample of a time series: its value, the second it was taken and an optional label.
struct PlotPoint
{
    // A value at or below this marks a point without a measurement.
    static constexpr double missingValue = -1e6;
    // What a point function returns when it has no value for a point.
    static constexpr double noValue = -2e6;

    static bool isMissing(double v) { return v <= missingValue; }
    bool hasValue() const { return !isMissing(value); }

    double value = 0.0;
    // Whole seconds since the epoch; kept in 64 bits, stored in 32 (see PlotSeries).
    qint64 time = 0;
    QString label;
};
Q_DECLARE_TYPEINFO(PlotPoint, Q_MOVABLE_TYPE);

using PlotPoints = QVector<PlotPoint>;

// The values of the points in order, missing ones included.
QVector<double> pointValues(const PlotPoints &points);
