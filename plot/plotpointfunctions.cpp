#include "plot/plotpointfunctions.h"

#include <algorithm>

namespace {

constexpr int midAreaWindow = 20;

bool holdsValue(const PlotPoints &points, int i)
{
    return i >= 0 && i < points.size() && points.at(i).hasValue();
}

} // namespace

double computeEnergyPoint(const PlotPoints &a, const PlotPoints &b, const QVariantMap &, int i)
{
    if (!holdsValue(a, i) || !holdsValue(b, i))
        return PlotPoint::noValue;
    return a.at(i).value * b.at(i).value * 4.0 * 1e-6;
}

double computeMidAreaPoint(const PlotPoints &a, const PlotPoints &, const QVariantMap &, int i)
{
    if (!holdsValue(a, i))
        return PlotPoint::noValue;
    double total = 0.0;
    int count = 0;
    for (int j = std::max(0, i - (midAreaWindow - 1)); j <= i; ++j) {
        if (a.at(j).hasValue()) {
            total += a.at(j).value;
            ++count;
        }
    }
    const double mean = total / count;
    return mean > 1e-6 ? mean : PlotPoint::noValue;
}
