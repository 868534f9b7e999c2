#pragma once

#include <QVector>

// The box of a box plot: the median, the quartiles as medians of the lower and upper halves, and
// the sample standard deviation, which sets the whiskers one spread beyond the quartiles.
struct BoxStatistics
{
    double median = 0.0;
    double lowerQuartile = 0.0;
    double upperQuartile = 0.0;
    // 0 for a single value.
    double spread = 0.0;
};

// Undefined for an empty list (callers skip those).
BoxStatistics boxStatistics(QVector<double> values);
