#pragma once

// The polar contour of the glow: 360 rays from the centre, each with the inner point where the glow
// starts and the outer point where it ends, and the geometric helpers that work on a traced
// contour. Every pixel read is checked against the image: pixels outside it count as 0.

#include "analysis/glowanalysis.h"
#include "analysis/histogram.h"

#include <cstdint>
#include <vector>

// The settings of one trace; the defaults are those of every trace the analysis runs (the second
// trace of a frame sets useEllipse).
struct ContourParams
{
    std::uint8_t level = 30; // outer pass: a pixel above this level is bright
    int gapLimit =
        3; // outer pass: largest distance step between bright pixels beyond minOuterDistance
    int zeroRunLimit =
        3; // outer pass: zero pixels in a row that end the walk beyond minOuterDistance
    int minOuterDistance = 25; // outer pass: within this distance of the inner point nothing ends
    bool smooth = true; // smoothing of the inner radii
    int smoothPasses = 2;
    int halfWindow = 15; // the smoothing window is the ray and halfWindow rays on each side
    int tolerancePercent = 1; // a radius is replaced when it is further than this from the mean
    bool onlyInward = true; // only radii above the window mean are replaced
    bool useEllipse =
        false; // the inner point may not lie inside the ellipse shrunk by ellipseMargin
    int ellipseMargin = 4;
};

// Angle, cosine and sine of the traced rays, ray k at k * 2 pi / 360: computed once.
struct RayDirections
{
    std::array<double, kContourRays> angle;
    std::array<double, kContourRays> cosine;
    std::array<double, kContourRays> sine;
};
const RayDirections &rayDirections();

// Traces the contour around (trunc(CX), trunc(CY)) of the record: fills contour, CountourSize (360,
// or 0 when fewer than 2 rays find the glow), MaxDistance and the filtered histogram.
void traceContour(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                  const ContourParams &params);
// The same trace when the histogram of the buffer is already known (as after a trace of the same
// buffer): it is taken as `filtered` instead of being counted again.
void traceContour(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                  const ContourParams &params, const Histogram &levels);

// Cohen-Sutherland code of (x, y) against 0..width x 0..height: 1 left, 2 right, 4 top, 8 bottom.
int clipOutcode(int x, int y, int width, int height);
// Moves the end point onto the rectangle 0..width x 0..height along the line from the start point,
// in integer arithmetic.
void clipLineToImage(int startX, int startY, int &endX, int &endY, int width, int height);

// Range helpers over the rays first..last of a contour with rayCount rays; when first >= last the
// range wraps round through ray 0 (equal indices give the whole contour and the first ray again).
// inner chooses the inner points or radii, else the outer ones. A range outside the contour is
// empty.
int contourPoints(std::vector<int> &xs, std::vector<int> &ys, const GlowContour &contour,
                  int rayCount, int first, int last, bool inner);
int contourRadii(std::vector<int> &radii, const GlowContour &contour, int rayCount, int first,
                 int last, bool inner);
// Area of the polygon through the range's points, closed through (centreX, centreY) when
// withCentre.
int contourRangeArea(const GlowContour &contour, int rayCount, int first, int last, int centreX,
                     int centreY, bool inner, bool withCentre);
// Length of the closed polygon through the range's points.
double contourRangeLength(const GlowContour &contour, int rayCount, int first, int last,
                          bool inner);
double contourRangeMeanRadius(const GlowContour &contour, int rayCount, int first, int last,
                              bool inner);

// The rays of the angular sector from startAngle to endAngle (absolute radians); both -1 when none.
// A sector through angle 0 gives a range that wraps round and includes the two rays bounding it.
void sectorRayRange(const GlowContour &contour, int rayCount, double startAngle, double endAngle,
                    int &first, int &last);
// The ray i with angle[i] <= angle <= angle[i + 1] (binary search); -1 when none.
int findRayByAngle(const GlowContour &contour, int rayCount, double angle);
// Whether pixel (x, y) is not farther from the centre than the inner (or outer) contour in its
// direction.
bool insideContourByAngle(const GlowContour &contour, int rayCount, int centreX, int centreY, int x,
                          int y, bool inner);

// Moves (x, y) toward (targetX, targetY) until a pixel of at least level; without one, (x, y) ends
// one step before the target.
void walkToLevel(int &x, int &y, int targetX, int targetY, std::uint8_t level,
                 const std::uint8_t *buffer, int width, int height);
// Per ray, the width of the glow band above level measured from the inner contour; empty without a
// contour.
std::vector<double> glowWidthPerRay(const std::uint8_t *buffer, int width, int height,
                                    const GlowAnalysis &record, std::uint8_t level);
