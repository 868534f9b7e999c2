#pragma once

#include <QStringList>

// A run of up to PlotSeries::blockSize consecutive points of a series, summarised for the analysis
// view (one bar per block).
struct PlotBlock
{
    // Mean of the block's present values; 0 when it has none.
    double mean = 0.0;
    int firstIndex = 0;
    qint64 firstTime = 0;
    // The block's non-empty point labels in point order.
    QStringList labels;
    // The sum and count of the present values, so that appending a point is constant work.
    double valueSum = 0.0;
    int valueCount = 0;
};
Q_DECLARE_TYPEINFO(PlotBlock, Q_MOVABLE_TYPE);
