/*
 * Derived-series functions, each computing one output point from source points. Each returns
 * PlotPoint::noValue when an input it needs is missing or out of range.
 */
#include "plot/plotpointfunctions.h"

#include <algorithm>
#include <cmath>

namespace {

// Window lengths in points, each ending at the point being computed.
constexpr int midAreaWindow = 20;
constexpr int deviationWindow = 20;
constexpr int entropyWindow = 180;

// False for an index outside the series as well as for a missing value.
bool holdsValue(const PlotPoints &points, int i)
{
    return i >= 0 && i < points.size() && points.at(i).hasValue();
}

} // namespace

double computeEnergyPoint(const PlotPoints &a, const PlotPoints &b, const QVariantMap &, int i)
{
    if (!holdsValue(a, i) || !holdsValue(b, i))
        return PlotPoint::noValue;
    // Both values 100 and 50 give 100 x 50 x 4 x 1e-6 = 0.02.
    return a.at(i).value * b.at(i).value * 4.0 * 1e-6;
}

double computeMidAreaPoint(const PlotPoints &a, const PlotPoints &, const QVariantMap &, int i)
{
    if (!holdsValue(a, i))
        return PlotPoint::noValue;
    double total = 0.0;
    int count = 0;
    // Near the start the window is clamped to index 0, so point 5 averages points 0 to 5.
    for (int j = std::max(0, i - (midAreaWindow - 1)); j <= i; ++j) {
        if (a.at(j).hasValue()) {
            total += a.at(j).value;
            ++count;
        }
    }
    // count is at least 1, since a[i] itself is present.
    const double mean = total / count;
    return mean > 1e-6 ? mean : PlotPoint::noValue;
}

double windowDeviation(const PlotPoints &a, int n, int i)
{
    if (n < 2 || i < n || a.size() < n || !holdsValue(a, i))
        return PlotPoint::noValue;
    double total = 0.0;
    int count = 0;
    for (int j = i - n + 1; j <= i; ++j) {
        if (a.at(j).hasValue()) {
            total += a.at(j).value;
            ++count;
        }
    }
    if (count < 2)
        return PlotPoint::noValue;
    const double mean = total / count;
    if (mean <= 1e-6)
        return PlotPoint::noValue;
    double squares = 0.0;
    for (int j = i - n + 1; j <= i; ++j) {
        if (a.at(j).hasValue()) {
            const double d = a.at(j).value - mean;
            squares += d * d;
        }
    }
    // Divides by count - 1, the sample form; count is at least 2 here.
    return std::sqrt(squares / (count - 1));
}

double computeAreaDeviationPoint(const PlotPoints &a, const PlotPoints &, const QVariantMap &,
                                 int i)
{
    return windowDeviation(a, deviationWindow, i);
}

double computeEntropyPoint(const PlotPoints &a, const PlotPoints &, const QVariantMap &context,
                           int i)
{
    const auto start = context.constFind(QStringLiteral("startindex"));
    // With startindex 0 the first value comes at i = 180.
    if (start == context.constEnd() || i <= start->toInt() + entropyWindow - 1)
        return PlotPoint::noValue;
    const double d180 = windowDeviation(a, entropyWindow, i);
    if (PlotPoint::isMissing(d180))
        return PlotPoint::noValue;
    const double d20 = windowDeviation(a, deviationWindow, i);
    if (PlotPoint::isMissing(d20) || std::fabs(d20) <= 1e-12)
        return PlotPoint::noValue;
    // A 180-point deviation of 2 and a 20-point deviation of 4 give (1 - 0.5) x 100 = 50.
    return (1.0 - d180 / d20) * 100.0;
}
