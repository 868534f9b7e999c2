#pragma once

#include <QString>

// One named sector around a finger as the finger panel keeps it: the angles are radians in image
// coordinates, measured from the direction of the ellipse's axis A.
struct SectorSpan
{
    double startAngle = 0.0;
    double endAngle = 0.0;
    QString name;

    bool operator==(const SectorSpan &other) const
    {
        return startAngle == other.startAngle && endAngle == other.endAngle
            && name == other.name;
    }
    bool operator!=(const SectorSpan &other) const { return !(*this == other); }
};
