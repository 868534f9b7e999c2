/*
 * Precomputes per-side data for one contour so that many ray ranges can be measured cheaply. The
 * constructor copies the inner and outer points, accumulates running radius sums, tests whether
 * the rays sit at the traced directions, and calls setUpSteps for each side. sectorRays turns a
 * sector's angles into a first and last ray, and range answers from the precomputed step lengths
 * and running sums.
 */
#include "analysis/contourmeasures.h"

#include "analysis/numerichelpers.h"
#include "analysis/polarcontour.h"

#include <algorithm>
#include <cmath>

namespace {

// The first traced ray whose angle is at least a (kContourRays when there is none), for a finite
// a in [0, 2 pi]: a guess from the spacing of the rays, settled by comparing with their angles.
int firstTracedRayFrom(double a)
{
    const RayDirections &directions = rayDirections();
    // The guess truncates a times the rays per radian; with rays every 2 pi / 360, a = pi / 2
    // guesses 90.
    int k = int(std::clamp(a * (kContourRays / (2.0 * kPi)), 0.0, double(kContourRays)));
    // The two loops correct the guess when stored angles differ from k times the spacing by
    // rounding, ending on the first ray at or after a.
    while (k > 0 && directions.angle[std::size_t(k - 1)] >= a)
        --k;
    while (k < kContourRays && directions.angle[std::size_t(k)] < a)
        ++k;
    return k;
}

// The shoelace term of the points (x0, y0) and (x1, y1), modulo 2^64.
inline std::uint64_t shoelaceTerm(int x0, int y0, int x1, int y1)
{
    // Unsigned 64-bit arithmetic lets products and sums wrap instead of overflowing; read back as
    // signed, a total is exact whenever it fits in 64 bits.
    return std::uint64_t(std::int64_t(x0)) * std::uint64_t(std::int64_t(y1))
        - std::uint64_t(std::int64_t(x1)) * std::uint64_t(std::int64_t(y0));
}

} // namespace

ContourMeasures::ContourMeasures(const GlowContour &contour, int rayCount)
    : m_rays(std::clamp(rayCount, 0, kContourRays))
    , m_contour(&contour)
{
    const int n = m_rays;
    const RayDirections &directions = rayDirections();
    // Traced needs all kContourRays rays, each at exactly its table angle; any other contour makes
    // sectorRays fall back to sectorRayRange.
    bool traced = n == kContourRays;
    std::int64_t innerRadius = 0;
    std::int64_t outerRadius = 0;
    m_inner.radius[0] = 0;
    m_outer.radius[0] = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t at = std::size_t(i);
        const ContourRay &ray = contour[at];
        m_inner.x[at] = ray.innerX;
        m_inner.y[at] = ray.innerY;
        m_outer.x[at] = ray.outerX;
        m_outer.y[at] = ray.outerY;
        innerRadius += ray.innerRadius;
        outerRadius += ray.outerRadius;
        m_inner.radius[at + 1] = innerRadius;
        m_outer.radius[at + 1] = outerRadius;
        traced = traced && ray.angle == directions.angle[at];
    }
    m_traced = traced;
    setUpSteps(m_inner);
    setUpSteps(m_outer);
}

void ContourMeasures::setUpSteps(Side &side) const
{
    const int n = m_rays;
    if (n <= 0)
        return;
    closedPolylineSteps(side.x.data(), side.y.data(), n, side.step.data());
    std::uint64_t shoelace = 0;
    side.shoelace[0] = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const std::size_t at = std::size_t(i);
        shoelace += shoelaceTerm(side.x[at], side.y[at], side.x[at + 1], side.y[at + 1]);
        side.shoelace[at + 1] = shoelace;
    }
    const std::size_t lastRay = std::size_t(n - 1);
    // The last entry adds the closing term from the last point back to point 0, so shoelace[n] is
    // the whole closed polygon and wrapped ranges can use it.
    side.shoelace[lastRay + 1] =
        shoelace + shoelaceTerm(side.x[lastRay], side.y[lastRay], side.x[0], side.y[0]);
}

void ContourMeasures::sectorRays(double startAngle, double endAngle, int &first, int &last) const
{
    const double s = normalizeAngle(startAngle);
    const double e = normalizeAngle(endAngle);
    if (!m_traced || !std::isfinite(s) || !std::isfinite(e)) {
        sectorRayRange(*m_contour, m_rays, startAngle, endAngle, first, last);
        return;
    }
    // The rays in [s, e), or for a sector through angle 0 the rays outside it, those in [e, s),
    // whose two ends bound the sector's range.
    const bool through0 = s > e;
    const int from = firstTracedRayFrom(through0 ? e : s);
    const int to = firstTracedRayFrom(through0 ? s : e);
    // Two angles between the same pair of rays give no ray: 10.2 and 10.5 degrees both map to ray
    // 11, so first and last are -1.
    if (from >= to) {
        first = last = -1;
    } else if (through0) {
        // Through 0 the range runs from the last ray before s, round through ray 0, to the first
        // ray at or after e.
        first = to - 1;
        last = from;
    } else {
        first = from;
        last = to - 1;
    }
}

ContourMeasures::Range ContourMeasures::range(int first, int last, bool withCentre, int centreX,
                                              int centreY) const
{
    Range r;
    const int n = m_rays;
    if (n <= 0 || first < 0 || first >= n || last < 0 || last >= n)
        return r;
    // A wrapped range gets end past n; first == last gives end = first + n, so count is n + 1 and
    // the first ray is counted twice.
    const int end = first < last ? last : last + n;
    const int count = end - first + 1;
    const int lastRay = end < n ? end : end - n;
    // The steps between the range's points: first .. end - 1, wrapping round after ray n - 1.
    const int ahead = std::min(end, n);
    double innerLength = 0.0;
    double outerLength = 0.0;
    for (int i = first; i < ahead; ++i) {
        innerLength += m_inner.step[std::size_t(i)];
        outerLength += m_outer.step[std::size_t(i)];
    }
    for (int i = 0; i < end - n; ++i) {
        innerLength += m_inner.step[std::size_t(i)];
        outerLength += m_outer.step[std::size_t(i)];
    }
    const auto sum = [&](const auto &running, int steps) {
        // The sum of the entries first .. first + steps - 1 (modulo n) from the running sums.
        const int stop = first + steps;
        // In that example the 20 shoelace terms give stop 370, so the sum is running[360] -
        // running[350] + running[10], which includes the closing term of ray 359.
        return stop <= n ? running[std::size_t(stop)] - running[std::size_t(first)]
                         : running[std::size_t(n)] - running[std::size_t(first)]
                + running[std::size_t(stop - n)];
    };
    const auto measure = [&](const Side &side, int &area, double &length, double &meanRadius) {
        const std::size_t a = std::size_t(first);
        const std::size_t b = std::size_t(lastRay);
        std::uint64_t shoelace = sum(side.shoelace, count - 1);
        // The polygon is closed either through the centre, as two extra terms, or by the direct
        // chord from the last ray back to the first.
        if (withCentre) {
            shoelace += shoelaceTerm(side.x[b], side.y[b], centreX, centreY);
            shoelace += shoelaceTerm(centreX, centreY, side.x[a], side.y[a]);
        } else {
            shoelace += shoelaceTerm(side.x[b], side.y[b], side.x[a], side.y[a]);
        }
        area = areaOfShoelaceSum(std::int64_t(shoelace));
        // The chord from the last ray to the first is added to the length in both cases.
        length += polylineStepLength(side.x[b], side.y[b], side.x[a], side.y[a]);
        meanRadius = double(sum(side.radius, count)) / count;
    };
    measure(m_inner, r.innerArea, innerLength, r.innerMeanRadius);
    measure(m_outer, r.outerArea, outerLength, r.outerMeanRadius);
    r.innerLength = innerLength;
    r.outerLength = outerLength;
    return r;
}
