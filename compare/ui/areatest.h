#pragma once

#include "plot/plotpoint.h"

#include <QString>
#include <QVector>

// One area of a time series tested against the equally long stretch just before it (its
// background) by Student's t-test and the Mann-Whitney U-test. A plain value.
class AreaTest
{
public:
    AreaTest() = default;
    // Builds both samples of area start..end-1 and runs the tests. Background indices before the
    // series' start repeat its first point. Missing values stay out of both samples.
    AreaTest(const PlotPoints &points, int start, int end);

    QString startName;
    QString endName;
    QVector<double> background;
    QVector<double> sample;
    // Both-tails p-values; 1 when a sample is too small for its test.
    double tTest = 1.0;
    double uTest = 1.0;
};

// The tests of the areas of a series, in area order.
QVector<AreaTest> testAreas(const PlotPoints &points);
