#pragma once

#include <QColor>
#include <QString>
#include <QVector>

// One experiment's point cloud: point i lies at (deviation i, value i); a value without a
// deviation lies at deviation 0.
struct CloudSeries
{
    QString name;
    QColor color;
    QString comments;
    QVector<double> values;
    QVector<double> deviations;

    double deviationAt(int i) const { return i < deviations.size() ? deviations.at(i) : 0.0; }
    // Pairs every value from index window on with the sample standard deviation of the window
    // values before it, and drops the first window values. Fewer values than window: unchanged.
    void toDeviationPairs(int window);
};
