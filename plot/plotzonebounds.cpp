/*
 * Compares and intersects value bands by their ends as stored, not by lower() and upper().
 */
#include "plotzonebounds.h"

#include <cmath>

bool PlotZoneBounds::operator==(const PlotZoneBounds &other) const
{
    return std::fabs(from - other.from) <= 1e-12 && std::fabs(to - other.to) <= 1e-12;
}

bool PlotZoneBounds::overlaps(const PlotZoneBounds &other) const
{
    // A reversed band, with to below from, never overlaps anything.
    return to > from && other.to > other.from && from < other.to && other.from < to;
}
