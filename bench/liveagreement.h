#pragma once

// The results of the live analysis of one frame as plain values, filled alike from our sequence and
// from the OpenCV peer the benchmark times it against, and the checks that the two agree before
// either is timed. Free of OpenCV and of the analysis library, so that a test can feed it two
// results that differ in one field.

#include <cstdint>
#include <string>
#include <vector>

namespace LiveAgreement {

struct Point
{
    int x = 0;
    int y = 0;
};

// In the analysis record's conventions: semi-axis A along theta (radians), B across it.
struct Ellipse
{
    double cx = 0.0;
    double cy = 0.0;
    double axisA = 0.0;
    double axisB = 0.0;
    double theta = 0.0;
};

// The lit pixels of a sector and the sum of their levels.
struct SectorSums
{
    std::int64_t area = 0;
    std::int64_t intensity = 0;
};

struct Outcome
{
    int threshold = -1;
    std::vector<int> keptAreas; // the pixels of each kept component, in any order
    std::int64_t totalIntensity = 0; // of the kept components
    std::vector<std::uint8_t> processed; // the buffer the sequence leaves
    std::vector<Point> innerContour; // the finger's edge, in order around it
    std::vector<Point> outerContour; // the outer edge of the finger's glow, in order around it
    Ellipse ellipse; // as the sequence leaves it (a failed fit replaced by the fallback)
    std::vector<SectorSums> namedSectors; // in the finger's list order
    std::vector<SectorSums> halves; // the image above the centre row and below it
    std::vector<SectorSums> statSectors; // the equal sectors around the ellipse
};

// Each check returns what disagrees, in words; empty when the two agree.
std::string compareThreshold(const Outcome &ours, const Outcome &peer);
std::string compareKeptAreas(const Outcome &ours, const Outcome &peer);
std::string compareTotalIntensity(const Outcome &ours, const Outcome &peer);
std::string compareProcessed(const Outcome &ours, const Outcome &peer);
std::string compareHalves(const Outcome &ours, const Outcome &peer);
std::string compareContour(const Outcome &ours, const Outcome &peer);
std::string compareEllipse(const Outcome &ours, const Outcome &peer);
std::string compareSectors(const Outcome &ours, const Outcome &peer);

// Every check that applies. Without a finger in the frame (noise) the two sides do not measure the
// same shape: the polar trace walks from the centroid across scattered specks, the peer outlines
// its largest speck. Then only the exact checks, which do not depend on the finger, are made.
std::vector<std::string> disagreements(const Outcome &ours, const Outcome &peer, bool finger);

// The area of the closed polygon through the points (shoelace formula, not signed).
double polygonArea(const std::vector<Point> &polygon);
// The largest distance from one of the points to the closed polygon; 0 without points, infinite
// without a polygon.
double farthestFromPolygon(const std::vector<Point> &points, const std::vector<Point> &polygon);

} // namespace LiveAgreement
