#pragma once

// The contour measures of ranges of a contour's rays (polygon areas, lengths and mean radii of the
// inner and the outer points), for the many ranges that the sectors of one contour take. What
// every range shares is set up once: the length of each step between neighbouring rays, and
// running sums of the shoelace terms and the radii. Every measure equals the one that the range
// helpers of polarcontour.h compute (contourRangeArea, contourRangeLength, contourRangeMeanRadius),
// bit for bit.

#include "analysis/glowanalysis.h"
#include "analysis/glowsectors.h"

#include <array>
#include <cstdint>

class ContourMeasures
{
public:
    // The measures of one range of rays.
    struct Range
    {
        int innerArea = 0;
        int outerArea = 0;
        double innerLength = 0.0;
        double outerLength = 0.0;
        double innerMeanRadius = 0.0;
        double outerMeanRadius = 0.0;
    };

    // The contour must outlive the measures; rayCount is limited to 0..kContourRays.
    ContourMeasures(const GlowContour &contour, int rayCount);

    int rayCount() const { return m_rays; }
    // Whether the contour has all its rays at the traced directions (ray k at k * 2 pi / 360).
    bool traced() const { return m_traced; }

    // The rays of the angular sector from startAngle to endAngle, as sectorRayRange gives them.
    void sectorRays(double startAngle, double endAngle, int &first, int &last) const;

    // The measures of the rays first..last (a range that wraps round through ray 0 when first >=
    // last; equal indices give the whole contour and the first ray again); the areas are closed
    // through (centreX, centreY) when withCentre. All 0 for a range outside the contour.
    Range range(int first, int last, bool withCentre, int centreX, int centreY) const;

private:
    struct Side
    {
        std::array<int, kContourRays> x;
        std::array<int, kContourRays> y;
        // step[i]: the distance from point i to point i + 1 (the last one back to point 0).
        std::array<double, kContourRays> step;
        // The sums of the first i shoelace terms (point i with point i + 1), in arithmetic modulo
        // 2^64, and of the first i radii.
        std::array<std::uint64_t, kContourRays + 1> shoelace;
        std::array<std::int64_t, kContourRays + 1> radius;
    };

    void setUpSteps(Side &side) const;

    int m_rays = 0;
    // Whether the rays lie at the traced directions (ray k at k * 2 pi / 360), so that a sector's
    // rays follow from its angles by index arithmetic.
    bool m_traced = false;
    const GlowContour *m_contour = nullptr;
    Side m_inner;
    Side m_outer;
};

// Sets the contour measures of a sector, or of the whole record, from the measures of its range:
// the areas, lengths and mean radii, and the form and entropy coefficients that follow.
template<class Target>
void setContourMeasures(Target &target, const ContourMeasures::Range &range)
{
    target.InnerArea = range.innerArea;
    target.InnerContourLength = range.innerLength;
    target.OuterContourLength = range.outerLength;
    target.OuterContourArea = range.outerArea;
    target.InnerContourRadius = range.innerMeanRadius;
    target.OuterContourRadius = range.outerMeanRadius;
    target.OuterFormCoeff = formCoefficient(target.OuterContourLength, target.OuterContourArea);
    target.CoeffEntropy = entropyCoefficient(target.OuterContourLength, target.InnerContourLength);
}
