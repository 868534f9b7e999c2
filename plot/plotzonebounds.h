#pragma once

// The two ends of a value band, in either order.
class PlotZoneBounds
{
public:
    PlotZoneBounds() = default;
    PlotZoneBounds(double from, double to)
        : from(from)
        , to(to)
    { }

    double from = 0.0;
    double to = 0.0;

    double lower() const { return from < to ? from : to; }
    double upper() const { return from < to ? to : from; }

    // Equal when both ends agree within 1e-12.
    bool operator==(const PlotZoneBounds &other) const;
    bool operator!=(const PlotZoneBounds &other) const { return !(*this == other); }
    // Only proper pairs (to > from) overlap, and touching bands do not.
    bool overlaps(const PlotZoneBounds &other) const;
};
