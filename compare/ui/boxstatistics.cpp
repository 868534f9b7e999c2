/*
 * Computes box-plot figures from a sorted copy of the values: the median, the quartiles as medians
 * of the two halves (an odd list's middle value goes in neither), and the sample standard
 * deviation.
 */
#include "compare/ui/boxstatistics.h"

#include <algorithm>
#include <cmath>

namespace {

// The median of the sorted values in [first, first + count).
double medianOf(const QVector<double> &sorted, int first, int count)
{
    // Count 0 returns the value at first, or 0.0 when first is out of range.
    if (count <= 0)
        return sorted.value(first);
    const int middle = first + count / 2;
    if (count % 2)
        return sorted.at(middle);
    return (sorted.at(middle - 1) + sorted.at(middle)) / 2.0;
}

} // namespace

BoxStatistics boxStatistics(QVector<double> values)
{
    BoxStatistics box;
    const int n = values.size();
    if (n == 0)
        return box;
    std::sort(values.begin(), values.end());
    box.median = medianOf(values, 0, n);
    if (n == 1) {
        box.lowerQuartile = box.upperQuartile = box.median;
        return box;
    }
    box.lowerQuartile = medianOf(values, 0, n / 2);
    // Example: sorted 1..5 gives median 3, lower quartile the median of {1,2} = 1.5, upperFirst 3,
    // and upper quartile the median of {4,5} = 4.5.
    const int upperFirst = n / 2 + n % 2;
    box.upperQuartile = medianOf(values, upperFirst, n - upperFirst);
    double sum = 0.0;
    for (double value : values)
        sum += value;
    const double mean = sum / n;
    double squares = 0.0;
    for (double value : values)
        squares += (value - mean) * (value - mean);
    box.spread = std::sqrt(squares / (n - 1));
    return box;
}
