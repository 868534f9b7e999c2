#include "analysis/glowanalysis.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

GlowAnalysis::GlowAnalysis()
{
    // The two image halves have fixed angles; their contour ranges are found when measured.
    SectorTop.StartAngle = kPi;
    SectorTop.EndAngle = 2.0 * kPi;
    SectorBottom.StartAngle = 0.0;
    SectorBottom.EndAngle = kPi;
}
