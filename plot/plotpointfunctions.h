#pragma once

#include "plot/plotpoint.h"

#include <QVariantMap>

// Computes point i of a derived series from two source series A and B and the caller's context
// (the multi-plot stack passes the property map of the plot). PlotPoint::noValue stands for no
// value; a missing input gives no value.
using PlotPointFunction = double (*)(const PlotPoints &a, const PlotPoints &b,
                                     const QVariantMap &context, int i);

// Area times intensity, scaled to the energy unit: a[i] x b[i] x 4 x 1e-6.
double computeEnergyPoint(const PlotPoints &a, const PlotPoints &b, const QVariantMap &context,
                          int i);
// The mean of the present values among the last 20 points of a ending at i (fewer at the start);
// no value when a[i] is missing or the mean is not above 1e-6.
double computeMidAreaPoint(const PlotPoints &a, const PlotPoints &b, const QVariantMap &context,
                           int i);

// The sample standard deviation of the present values among the n points of a ending at i; no
// value when i < n, a has fewer than n points, a[i] is missing, fewer than two values are present
// or their mean is not above 1e-6.
double windowDeviation(const PlotPoints &a, int n, int i);
// windowDeviation over 20 points.
double computeAreaDeviationPoint(const PlotPoints &a, const PlotPoints &b,
                                 const QVariantMap &context, int i);
// (1 - deviation over 180 points / deviation over 20 points) x 100, counted from
// context["startindex"]: no value without that key or up to 179 points after it, and none when the
// 20-point deviation is 0.
double computeEntropyPoint(const PlotPoints &a, const PlotPoints &b, const QVariantMap &context,
                           int i);
