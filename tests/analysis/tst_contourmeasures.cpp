/*
 * Checks that ContourMeasures gives exactly the answers of the standalone helpers sectorRayRange,
 * contourRangeArea, contourRangeLength and contourRangeMeanRadius. Random contours from fixed
 * seeds are probed with grids of start and end angles or ray ranges, including values past both
 * ends. Ray counts run from the full set down to none. Each data row runs the whole grid of
 * probes.
 */
#include "analysis/contourmeasures.h"
#include "analysis/numerichelpers.h"
#include "analysis/polarcontour.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

enum class Angles { Traced, Shifted };

// Rays at the traced directions (or each a third of a degree past them), with points and radii
// drawn at random around (cx, cy): short and long steps, points on both sides of the centre.
GlowContour randomContour(Angles angles, unsigned seed, int spread)
{
    // A fixed seed gives the same contour on every run, so a failure can be repeated.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(-spread, spread);
    std::uniform_int_distribution<int> radius(0, 500);
    GlowContour contour;
    for (int k = 0; k < kContourRays; ++k) {
        ContourRay &ray = contour[std::size_t(k)];
        // Ray k lies at k degrees, given in radians.
        ray.angle = double(k) * 2.0 * kPi / 360.0;
        if (angles == Angles::Shifted)
            ray.angle += kPi / 540.0;
        ray.innerX = coordinate(random);
        ray.innerY = coordinate(random);
        ray.outerX = coordinate(random);
        ray.outerY = coordinate(random);
        ray.innerRadius = radius(random);
        ray.outerRadius = radius(random);
    }
    return contour;
}

// Compares the stored bits: 0.0 and -0.0 differ, and a NaN matches a NaN with the same bits. ==
// would treat both cases the other way.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Angles that put the arithmetic of the ray lookup to the test: every ray's own angle and its
// neighbouring doubles, points between rays, both ends of the turn, angles outside it.
std::vector<double> probeAngles()
{
    std::vector<double> angles;
    const RayDirections &directions = rayDirections();
    // Every seventh ray from 0 to 357 gives 52 rays with four angles each. With the ten fixed
    // angles below, that makes 218 angles and 47524 start and end pairs per data row.
    for (int k = 0; k < kContourRays; k += 7) {
        const double a = directions.angle[std::size_t(k)];
        angles.push_back(a);
        angles.push_back(std::nextafter(a, -1.0));
        angles.push_back(std::nextafter(a, 10.0));
        angles.push_back(a + kPi / 360.0);
    }
    for (const double a : { directions.angle[359], 2.0 * kPi, std::nextafter(2.0 * kPi, 0.0),
                            std::nextafter(2.0 * kPi, 10.0), -0.0, -1e-300, -kPi / 2.0, 7.5 * kPi,
                            -13.0 * kPi, 1e7 })
        angles.push_back(a);
    return angles;
}

} // namespace

class TestContourMeasures : public QObject
{
    Q_OBJECT

private slots:
    void sectorRaysAreTheScannedOnes_data()
    {
        QTest::addColumn<int>("angles");
        QTest::addColumn<int>("rays");
        QTest::newRow("traced rays") << int(Angles::Traced) << kContourRays;
        QTest::newRow("rays off the traced directions") << int(Angles::Shifted) << kContourRays;
        QTest::newRow("fewer rays") << int(Angles::Traced) << 200;
        QTest::newRow("no rays") << int(Angles::Traced) << 0;
    }
    void sectorRaysAreTheScannedOnes()
    {
        QFETCH(int, angles);
        QFETCH(int, rays);
        const GlowContour contour = randomContour(Angles(angles), 1, 50);
        const ContourMeasures measures(contour, rays);
        std::vector<double> probes = probeAngles();
        const auto check = [&](double start, double end) {
            // Both sides start from the same 99, so an output that one function leaves unset must
            // also be left unset by the other.
            int first = 99;
            int last = 99;
            measures.sectorRays(start, end, first, last);
            int expectedFirst = 99;
            int expectedLast = 99;
            sectorRayRange(contour, rays, start, end, expectedFirst, expectedLast);
            return first == expectedFirst && last == expectedLast;
        };
        for (const double start : probes) {
            for (const double end : probes)
                QVERIFY2(
                    check(start, end),
                    qPrintable(
                        QStringLiteral("%1 .. %2").arg(start, 0, 'g', 17).arg(end, 0, 'g', 17)));
        }
        // NaN, infinity and a plain 1.0 are checked in all nine pairings, apart from the main
        // grid.
        const double odd[] = { std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), 1.0 };
        for (const double a : odd) {
            for (const double b : odd)
                QVERIFY(check(a, b));
        }
    }

    void rangesAreTheHelpersMeasures_data()
    {
        QTest::addColumn<int>("rays");
        QTest::addColumn<int>("spread");
        QTest::newRow("360 rays, short steps") << kContourRays << 6;
        // A spread of 1000000 gives long steps, so large coordinate sums are compared as well as
        // small ones.
        QTest::newRow("360 rays, long steps") << kContourRays << 1000000;
        QTest::newRow("7 rays") << 7 << 40;
        QTest::newRow("one ray") << 1 << 40;
        QTest::newRow("no rays") << 0 << 40;
    }
    void rangesAreTheHelpersMeasures()
    {
        QFETCH(int, rays);
        QFETCH(int, spread);
        const GlowContour contour = randomContour(Angles::Traced, 2, spread);
        const ContourMeasures measures(contour, rays);
        // Ends just outside 0..359 (-1 and 360), ends around 0, 180 and 359, plus every 29th ray
        // from 8. That is 27 values, so 27 times 27 times 2 gives 1458 ranges per row.
        std::vector<int> ends = { -1, 0, 1, 2, 5, 6, 7, 178, 179, 180, 357, 358, 359, 360 };
        for (int k = 8; k < 357; k += 29)
            ends.push_back(k);
        // A centre away from the origin, passed alike to ContourMeasures and to the helpers.
        const int cx = 17;
        const int cy = -23;
        for (const int first : ends) {
            for (const int last : ends) {
                for (const bool withCentre : { false, true }) {
                    const ContourMeasures::Range r =
                        measures.range(first, last, withCentre, cx, cy);
                    const QString where =
                        QStringLiteral("%1 .. %2, centre %3").arg(first).arg(last).arg(withCentre);
                    // Areas must match with ==; lengths and mean radii must match in every bit.
                    QVERIFY2(r.innerArea
                                 == contourRangeArea(contour, rays, first, last, cx, cy, true,
                                                     withCentre),
                             qPrintable(where));
                    QVERIFY2(r.outerArea
                                 == contourRangeArea(contour, rays, first, last, cx, cy, false,
                                                     withCentre),
                             qPrintable(where));
                    QVERIFY2(sameBits(r.innerLength,
                                      contourRangeLength(contour, rays, first, last, true)),
                             qPrintable(where));
                    QVERIFY2(sameBits(r.outerLength,
                                      contourRangeLength(contour, rays, first, last, false)),
                             qPrintable(where));
                    QVERIFY2(sameBits(r.innerMeanRadius,
                                      contourRangeMeanRadius(contour, rays, first, last, true)),
                             qPrintable(where));
                    QVERIFY2(sameBits(r.outerMeanRadius,
                                      contourRangeMeanRadius(contour, rays, first, last, false)),
                             qPrintable(where));
                }
            }
        }
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestContourMeasures)
#include "tst_contourmeasures.moc"
