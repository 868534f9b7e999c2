/*
 * Builds a zone from two ends or from a bounds object, and compares zones by bounds() and style.
 */
#include "plotaxiszone.h"

PlotAxisZone::PlotAxisZone(double from, double to, const PlotZoneStyle &style)
    : from(from)
    , to(to)
    , style(style)
{ }

PlotAxisZone::PlotAxisZone(const PlotZoneBounds &bounds, const PlotZoneStyle &style)
    : from(bounds.from)
    , to(bounds.to)
    , style(style)
{ }

bool PlotAxisZone::operator==(const PlotAxisZone &other) const
{
    return bounds() == other.bounds() && style == other.style;
}
