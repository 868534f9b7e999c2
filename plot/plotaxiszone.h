/*
 * Declares a value band with two ends and a style. The constructors store from and to as given.
 * lower and upper are read through PlotZoneBounds, and a default zone has both ends at 0.
 */
#pragma once

#include "plot/plotzonebounds.h"
#include "plot/plotzonestyle.h"

// A coloured value band behind a numeric plot axis.
class PlotAxisZone
{
public:
    PlotAxisZone() = default;
    PlotAxisZone(double from, double to, const PlotZoneStyle &style);
    PlotAxisZone(const PlotZoneBounds &bounds, const PlotZoneStyle &style);

    double from = 0.0;
    double to = 0.0;
    PlotZoneStyle style;

    PlotZoneBounds bounds() const { return PlotZoneBounds(from, to); }
    double lower() const { return bounds().lower(); }
    double upper() const { return bounds().upper(); }

    bool operator==(const PlotAxisZone &other) const;
    bool operator!=(const PlotAxisZone &other) const { return !(*this == other); }
};
