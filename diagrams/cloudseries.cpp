/*
 * Turns a cloud's raw values into (deviation, value) points, each deviation taken by sampleStdDev
 * over the window of values before it.
 */
#include "diagrams/cloudseries.h"

#include "analysis/numerichelpers.h"

void CloudSeries::toDeviationPairs(int window)
{
    if (window <= 0 || values.size() < window)
        return;
    const int m = values.size() - window;
    deviations.clear();
    deviations.reserve(m);
    for (int k = 0; k < m; ++k)
        deviations.append(sampleStdDev(values.constData() + k, window));
    values.remove(0, window);
}
