#include "liveagreement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

using LiveAgreement::Outcome;
using LiveAgreement::Point;
using LiveAgreement::SectorSums;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The tolerances of the checks that compare shapes. Both sides take the same pixels, but trace,
// fit and rasterise them by different methods. Each bound lies well above the largest difference
// those methods make on the benchmark's glow frames (given with it), and below what a wrong step
// causes (a sector turned by one place, a centre a few pixels off, a threshold one level off).

// The polar trace places the finger's edge on 360 rays at the first pixel above the mean glow
// level, and its smoothing pulls rays that stand out beyond their neighbours' mean in, most at
// the finger's tip: a point of either edge lies up to 4 pixels from the other, and the areas
// within the two edges differ by up to 1.7 percent. The outer edge is ragged from degree to
// degree: the rays sample it once a degree where the peer follows every pixel (1.7 percent).
constexpr double kInnerAreaTolerance = 0.04;
constexpr double kOuterAreaTolerance = 0.04;
constexpr double kInnerPointTolerance = 6.0;
// The ellipse: the same direct least-squares fit, to those 360 points against every boundary
// pixel; the pulled-in tip shortens our axis along the finger by up to 2.6 percent and turns the
// direction by up to 0.02 radians; the centres lie within half a pixel. Centre in pixels, axes
// relative, direction in radians.
constexpr double kCentreTolerance = 1.5;
constexpr double kAxisTolerance = 0.05;
constexpr double kThetaTolerance = 0.05;
// A sector's pixels: the triangles' edges are rasterised differently (rounding of our spans
// against OpenCV's polygon filling), and the statistics sectors turn with the two fits' directions
// and centres. A sector's area and intensity may differ by this fraction of the ring's, the sum
// over all sectors (seen: up to 0.23 percent; a sector turned by one place differs by over 1).
constexpr double kSectorTolerance = 0.005;

std::string describe(const char *format, double a, double b)
{
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

double relativeDifference(double a, double b)
{
    const double scale = std::max(std::abs(a), std::abs(b));
    return scale > 0.0 ? std::abs(a - b) / scale : 0.0;
}

// The distance from p to the segment a..b.
double segmentDistance(double px, double py, const Point &a, const Point &b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// The difference of two directions, wrapped into 0..pi.
double angleDifference(double a, double b)
{
    double d = std::fmod(std::abs(a - b), 2.0 * kPi);
    return d > kPi ? 2.0 * kPi - d : d;
}

std::int64_t totalOf(const std::vector<SectorSums> &sectors, std::int64_t SectorSums::*field)
{
    std::int64_t total = 0;
    for (const SectorSums &s : sectors)
        total += s.*field;
    return total;
}

std::string compareSectorList(const char *what, const std::vector<SectorSums> &ours,
                              const std::vector<SectorSums> &peer, double tolerance)
{
    if (ours.size() != peer.size())
        return describe(std::string(what).append(": %.0f sectors against %.0f").c_str(),
                        double(ours.size()), double(peer.size()));
    const double areaScale =
        double(std::max(totalOf(ours, &SectorSums::area), totalOf(peer, &SectorSums::area)));
    const double intensityScale = double(
        std::max(totalOf(ours, &SectorSums::intensity), totalOf(peer, &SectorSums::intensity)));
    for (std::size_t k = 0; k < ours.size(); ++k) {
        const std::string prefix = std::string(what) + " " + std::to_string(k);
        if (std::abs(ours[k].area - peer[k].area) > tolerance * areaScale)
            return describe((prefix + ": area %.0f against %.0f").c_str(), double(ours[k].area),
                            double(peer[k].area));
        if (std::abs(ours[k].intensity - peer[k].intensity) > tolerance * intensityScale)
            return describe((prefix + ": intensity %.0f against %.0f").c_str(),
                            double(ours[k].intensity), double(peer[k].intensity));
    }
    return {};
}

} // namespace

namespace LiveAgreement {

double polygonArea(const std::vector<Point> &polygon)
{
    const std::size_t n = polygon.size();
    std::int64_t twice = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point &a = polygon[i];
        const Point &b = polygon[(i + 1) % n];
        twice += std::int64_t(a.x) * b.y - std::int64_t(b.x) * a.y;
    }
    return std::abs(double(twice)) / 2.0;
}

double farthestFromPolygon(const std::vector<Point> &points, const std::vector<Point> &polygon)
{
    double farthest = 0.0;
    for (const Point &p : points) {
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < polygon.size(); ++i)
            nearest = std::min(
                nearest, segmentDistance(p.x, p.y, polygon[i], polygon[(i + 1) % polygon.size()]));
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

std::string compareThreshold(const Outcome &ours, const Outcome &peer)
{
    if (ours.threshold == peer.threshold)
        return {};
    return describe("threshold %.0f against %.0f", ours.threshold, peer.threshold);
}

std::string compareKeptAreas(const Outcome &ours, const Outcome &peer)
{
    std::vector<int> a = ours.keptAreas;
    std::vector<int> b = peer.keptAreas;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a.size() != b.size())
        return describe("%.0f kept components against %.0f", double(a.size()), double(b.size()));
    const auto differ = std::mismatch(a.begin(), a.end(), b.begin());
    if (differ.first == a.end())
        return {};
    return describe("a kept component of %.0f pixels against one of %.0f", *differ.first,
                    *differ.second);
}

std::string compareTotalIntensity(const Outcome &ours, const Outcome &peer)
{
    if (ours.totalIntensity == peer.totalIntensity)
        return {};
    return describe("total intensity %.0f against %.0f", double(ours.totalIntensity),
                    double(peer.totalIntensity));
}

std::string compareProcessed(const Outcome &ours, const Outcome &peer)
{
    if (ours.processed.size() != peer.processed.size())
        return describe("processed buffer of %.0f bytes against %.0f",
                        double(ours.processed.size()), double(peer.processed.size()));
    const auto differ =
        std::mismatch(ours.processed.begin(), ours.processed.end(), peer.processed.begin());
    if (differ.first == ours.processed.end())
        return {};
    const auto at = differ.first - ours.processed.begin();
    return describe("processed buffer differs first at byte %.0f: %.0f against ", double(at),
                    *differ.first)
        + std::to_string(int(*differ.second));
}

std::string compareHalves(const Outcome &ours, const Outcome &peer)
{
    // Whole rows on both sides, split at the same centre row: nothing to round.
    return compareSectorList("image half", ours.halves, peer.halves, 0.0);
}

std::string compareContour(const Outcome &ours, const Outcome &peer)
{
    if (ours.innerContour.empty() != peer.innerContour.empty())
        return describe("finger's edge found: %.0f against %.0f", !ours.innerContour.empty(),
                        !peer.innerContour.empty());
    if (ours.outerContour.empty() != peer.outerContour.empty())
        return describe("glow's outer edge found: %.0f against %.0f", !ours.outerContour.empty(),
                        !peer.outerContour.empty());
    const double innerA = polygonArea(ours.innerContour);
    const double innerB = polygonArea(peer.innerContour);
    if (relativeDifference(innerA, innerB) > kInnerAreaTolerance)
        return describe("area within the finger's edge %.0f against %.0f", innerA, innerB);
    const double outerA = polygonArea(ours.outerContour);
    const double outerB = polygonArea(peer.outerContour);
    if (relativeDifference(outerA, outerB) > kOuterAreaTolerance)
        return describe("area within the glow's outer edge %.0f against %.0f", outerA, outerB);
    const double off = std::max(farthestFromPolygon(ours.innerContour, peer.innerContour),
                                farthestFromPolygon(peer.innerContour, ours.innerContour));
    if (off > kInnerPointTolerance)
        return describe("a point of one finger's edge lies %.1f pixels from the other (at most "
                        "%.1f)",
                        off, kInnerPointTolerance);
    return {};
}

std::string compareEllipse(const Outcome &ours, const Outcome &peer)
{
    const Ellipse &a = ours.ellipse;
    const Ellipse &b = peer.ellipse;
    const double centre = std::hypot(a.cx - b.cx, a.cy - b.cy);
    if (!(centre <= kCentreTolerance))
        return describe("ellipse centre (%.2f, %.2f) against ", a.cx, a.cy)
            + describe("(%.2f, %.2f)", b.cx, b.cy);
    if (!(relativeDifference(a.axisA, b.axisA) <= kAxisTolerance))
        return describe("ellipse axis along the finger %.2f against %.2f", a.axisA, b.axisA);
    if (!(relativeDifference(a.axisB, b.axisB) <= kAxisTolerance))
        return describe("ellipse axis across the finger %.2f against %.2f", a.axisB, b.axisB);
    if (!(angleDifference(a.theta, b.theta) <= kThetaTolerance))
        return describe("ellipse direction %.4f against %.4f", a.theta, b.theta);
    return {};
}

std::string compareSectors(const Outcome &ours, const Outcome &peer)
{
    std::string named =
        compareSectorList("named sector", ours.namedSectors, peer.namedSectors, kSectorTolerance);
    if (!named.empty())
        return named;
    return compareSectorList("statistics sector", ours.statSectors, peer.statSectors,
                             kSectorTolerance);
}

std::vector<std::string> disagreements(const Outcome &ours, const Outcome &peer, bool finger)
{
    using Check = std::string (*)(const Outcome &, const Outcome &);
    std::vector<Check> checks = { compareThreshold, compareKeptAreas, compareTotalIntensity,
                                  compareProcessed, compareHalves };
    if (finger)
        checks.insert(checks.end(), { compareContour, compareEllipse, compareSectors });
    std::vector<std::string> found;
    for (Check check : checks) {
        std::string problem = check(ours, peer);
        if (!problem.empty())
            found.push_back(std::move(problem));
    }
    return found;
}

} // namespace LiveAgreement
