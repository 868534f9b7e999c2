#include "analysis/glowcomponents.h"
#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"
#include "analysis/polarcontour.h"

#include "syntheticframes.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace {

using Frame = std::vector<std::uint8_t>;
double degrees(double d)
{
    return d * kPi / 180.0;
}

std::unique_ptr<GlowAnalysis> recordCentredOn(double cx, double cy)
{
    auto record = std::make_unique<GlowAnalysis>();
    record->CX = cx;
    record->CY = cy;
    return record;
}

// A contour whose ray k has its angle, inner radius 10 and outer radius 20 around (100, 100).
GlowContour circleContour()
{
    GlowContour contour;
    for (int k = 0; k < kContourRays; ++k) {
        ContourRay &ray = contour[std::size_t(k)];
        ray.angle = k * 2.0 * kPi / 360.0;
        ray.innerRadius = 10;
        ray.outerRadius = 20;
        ray.innerX = 100 + int(std::cos(ray.angle) * 10);
        ray.innerY = 100 + int(std::sin(ray.angle) * 10);
        ray.outerX = 100 + int(std::cos(ray.angle) * 20);
        ray.outerY = 100 + int(std::sin(ray.angle) * 20);
    }
    return contour;
}

void setPixels(Frame &frame, int width, int x0, int y0, int x1, int y1, std::uint8_t value)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            frame[std::size_t(y) * std::size_t(width) + std::size_t(x)] = value;
}

// The smoothing of the inner radii done the plain way, ray by ray with the whole window summed
// afresh: each ray whose radius lies above (or, without onlyInward, away from) the mean of its
// window by more than the tolerance takes the truncated mean, and its inner point is placed at the
// untruncated mean along the ray. The window sees the radii already changed in the pass.
void smoothRayByRay(GlowContour &contour, int cx, int cy, const ContourParams &params)
{
    for (int pass = 0; pass < params.smoothPasses; ++pass) {
        for (int w = 0; w < kContourRays; ++w) {
            long long sum = 0;
            for (int j = w - params.halfWindow; j <= w + params.halfWindow; ++j)
                sum += contour[std::size_t((j + kContourRays) % kContourRays)].innerRadius;
            const double g = double(sum) / (2 * params.halfWindow + 1);
            ContourRay &ray = contour[std::size_t(w)];
            const bool direction = !params.onlyInward || g < ray.innerRadius;
            const bool exceeds = g > 0.000001
                && std::abs((ray.innerRadius - g) / g) > params.tolerancePercent / 100.0;
            if (direction && exceeds) {
                ray.innerRadius = int(g);
                ray.innerX = cx + int(std::cos(ray.angle) * g);
                ray.innerY = cy + int(std::sin(ray.angle) * g);
            }
        }
    }
}

// The end point of ray k from (cx, cy): at the reach w + h along the ray, clipped to the image.
void clippedRayEnd(int w, int h, int cx, int cy, int k, int &ex, int &ey)
{
    const double a = k * 2.0 * kPi / 360.0;
    const double reach = double(w) + double(h);
    ex = cx + truncToInt(std::cos(a) * reach);
    ey = cy + truncToInt(std::sin(a) * reach);
    clipLineToImage(cx, cy, ex, ey, w, h);
}

// The walk from (x0, y0) toward (x1, y1), one pixel per step along the longer axis, stopping two
// steps before the end: visit(x, y) for each point until it returns true.
template<class Visit>
void plainWalk(int x0, int y0, int x1, int y1, Visit visit)
{
    const int adx = std::abs(x1 - x0);
    const int ady = std::abs(y1 - y0);
    const int sx = x1 < x0 ? -1 : 1;
    const int sy = y1 < y0 ? -1 : 1;
    const int major = std::max(adx, ady);
    const int minor = std::min(adx, ady);
    int error = major / 2;
    int x = x0;
    int y = y0;
    for (int i = 0; i + 2 <= major; ++i) {
        if (visit(x, y))
            return;
        if (adx >= ady)
            x += sx;
        else
            y += sy;
        error -= minor;
        if (error < 0) {
            if (adx >= ady)
                y += sy;
            else
                x += sx;
            error += major;
        }
    }
}

int plainPixel(const Frame &frame, int w, int h, int x, int y)
{
    return x >= 0 && x < w && y >= 0 && y < h ? frame[std::size_t(y * w + x)] : 0;
}

int plainDistance(int x0, int y0, int x1, int y1)
{
    const double dx = double(x1) - x0;
    const double dy = double(y1) - y0;
    return int(std::sqrt(dx * dx + dy * dy));
}

// The inner point of one ray found the plain way: the walk from the centre toward the clipped
// end, pixel by pixel (the end and the pixel before it left out), takes the first pixel inside
// the image that is brighter than the mean level; -1 when there is none.
int innerRadiusByPlainWalk(const Frame &frame, int w, int h, int cx, int cy, int k, int meanLevel,
                           int &innerX, int &innerY)
{
    int ex = 0;
    int ey = 0;
    clippedRayEnd(w, h, cx, cy, k, ex, ey);
    int radius = -1;
    plainWalk(cx, cy, ex, ey, [&](int x, int y) {
        if (plainPixel(frame, w, h, x, y) <= meanLevel)
            return false;
        innerX = x;
        innerY = y;
        radius = plainDistance(cx, cy, x, y);
        return true;
    });
    return radius;
}

// The outer radius of ray k found the plain way: the walk from the ray's inner point toward the
// clipped end, with the truncated distance s from the inner point taken at every pixel; a non-zero
// pixel becomes the outer point, within minOuterDistance it is accepted, beyond it a dim one only
// resets the zero run and a bright one more than gapLimit beyond the last accepted one ends the
// walk; more than zeroRunLimit zero pixels in a row beyond minOuterDistance end it too.
int outerRadiusByPlainWalk(const Frame &frame, int w, int h, int cx, int cy, int k,
                           const ContourRay &ray, const ContourParams &params)
{
    int ex = 0;
    int ey = 0;
    clippedRayEnd(w, h, cx, cy, k, ex, ey);
    int outerX = ray.innerX;
    int outerY = ray.innerY;
    int zeros = 0;
    int lastAccepted = 0;
    plainWalk(ray.innerX, ray.innerY, ex, ey, [&](int x, int y) {
        const int p = plainPixel(frame, w, h, x, y);
        const int s = plainDistance(ray.innerX, ray.innerY, x, y);
        const bool far = s > params.minOuterDistance;
        if (p == 0)
            return ++zeros > params.zeroRunLimit && far;
        outerX = x;
        outerY = y;
        if (far && p > params.level && s - lastAccepted > params.gapLimit)
            return true;
        zeros = 0;
        if (!far || p > params.level)
            lastAccepted = s;
        return false;
    });
    return plainDistance(cx, cy, outerX, outerY) + 1;
}

} // namespace

class tst_PolarContour : public QObject
{
    Q_OBJECT

private slots:
    void ringGivesItsRadiiOnEveryRay()
    {
        const int w = 370;
        const int h = 285;
        Frame frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, 185, 142, 50, 100);
        auto record = recordCentredOn(185, 142);
        traceContour(frame.data(), w, h, *record, ContourParams());

        QCOMPARE(record->CountourSize, 360);
        for (int k = 0; k < 360; ++k) {
            const ContourRay &ray = record->contour[std::size_t(k)];
            QCOMPARE(ray.angle, k * 2.0 * kPi / 360.0);
            QVERIFY2(std::abs(ray.innerRadius - 50) <= 2,
                     qPrintable(QString("ray %1 inner %2").arg(k).arg(ray.innerRadius)));
            QVERIFY2(std::abs(ray.outerRadius - 100) <= 2,
                     qPrintable(QString("ray %1 outer %2").arg(k).arg(ray.outerRadius)));
            // The points lie on the ray at their radius.
            QVERIFY(std::hypot(ray.innerX - 185, ray.innerY - 142) - ray.innerRadius < 2);
            QVERIFY(std::abs(std::hypot(ray.outerX - 185, ray.outerY - 142) - ray.outerRadius) < 2);
        }
        QVERIFY(record->MaxDistance >= 99 && record->MaxDistance <= 102);
        // The trace takes the histogram of the buffer it sees.
        QCOMPARE(record->filtered[0], int(std::count(frame.begin(), frame.end(), 0)));
    }

    void ellipseBoundKeepsTheInnerPointOut()
    {
        const int w = 370;
        const int h = 285;
        Frame frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, 185, 142, 50, 100, 230, 200, 40);
        auto record = recordCentredOn(185, 142);
        record->AxisA = 70;
        record->AxisB = 70;
        record->Theta = 3 * kPi / 2;
        ContourParams params;
        params.useEllipse = true;
        traceContour(frame.data(), w, h, *record, params);
        QCOMPARE(record->CountourSize, 360);
        // The ellipse less its margin of 4 pixels bounds the inner contour: radius 66 (65 where
        // the bound, computed in floating point, truncates just below).
        for (const ContourRay &ray : record->contour)
            QVERIFY2(ray.innerRadius >= 65 && ray.innerRadius <= 68,
                     qPrintable(QString::number(ray.innerRadius)));
    }

    void elongatedEllipseBoundsTheInnerPointOnEveryRay_data()
    {
        QTest::addColumn<double>("axisA");
        QTest::addColumn<double>("axisB");
        QTest::addColumn<double>("theta");
        QTest::newRow("elongated") << 90.0 << 50.0 << kPi / 6;
        QTest::newRow("elongated, upright") << 90.0 << 50.0 << kPi / 2;
        // A circle's bound is a whole number on every ray, up to the last bit of its cosines.
        QTest::newRow("circle") << 74.0 << 74.0 << kPi / 6;
        QTest::newRow("circle, tilted") << 74.0 << 74.0 << 2.1;
        QTest::newRow("circle, tilted many turns") << 74.0 << 74.0 << 5000.3;
        QTest::newRow("elongated, tilted many turns") << 90.0 << 50.0 << -2e6;
        // Here a - Theta keeps only a few bits of the ray's angle.
        QTest::newRow("elongated, tilted by a huge angle") << 90.0 << 50.0 << 1e15;
        QTest::newRow("circle, tilted by a huge angle") << 74.0 << 74.0 << -3e13;
    }
    void elongatedEllipseBoundsTheInnerPointOnEveryRay()
    {
        // Glow everywhere: on each ray the inner point is the first pixel of the walk at least the
        // bound away, so its radius is the bound or one more (a step is at most 1.42 pixels).
        QFETCH(double, axisA);
        QFETCH(double, axisB);
        QFETCH(double, theta);
        const int w = 400;
        const int h = 400;
        const int c = 200;
        Frame frame(std::size_t(w * h), 200);
        setPixels(frame, w, 0, 0, 1, 1, 20); // keeps the mean level below the glow's
        auto record = recordCentredOn(c, c);
        record->AxisA = axisA;
        record->AxisB = axisB;
        record->Theta = theta;
        ContourParams params;
        params.useEllipse = true;
        params.smooth = false;
        traceContour(frame.data(), w, h, *record, params);
        QCOMPARE(record->CountourSize, 360);
        for (int k = 0; k < 360; ++k) {
            const double phi = k * 2.0 * kPi / 360.0 - theta;
            const double u = (axisA - 4) * std::cos(phi);
            const double v = (axisB - 4) * std::sin(phi);
            const int bound = int(std::sqrt(u * u + v * v));
            const int r = record->contour[std::size_t(k)].innerRadius;
            QVERIFY2(r == bound || r == bound + 1,
                     qPrintable(QString("ray %1: %2, bound %3").arg(k).arg(r).arg(bound)));
            // Exactly: the first point of the walk at least the bound away.
            int ex = 0;
            int ey = 0;
            clippedRayEnd(w, h, c, c, k, ex, ey);
            int expected = -1;
            plainWalk(c, c, ex, ey, [&](int x, int y) {
                expected = plainDistance(c, c, x, y);
                return expected >= bound;
            });
            QCOMPARE(r, expected);
        }
    }

    void innerPointRules()
    {
        // A ring from radius 60, and on the four axis rays, whose walks run along a row or a
        // column, one feature each: ray 0 passes through a slit and finds nothing, ray 90 meets a
        // pixel at distance 10 (too close to count), ray 180 one at distance 11 (counts), ray 270
        // one at the mean level (not above it, so passed over).
        const int w = 400;
        const int h = 400;
        const int c = 200;
        Frame frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, c, c, 60, 100);
        setPixels(frame, w, c + 55, c, c + 105, c, 0);
        setPixels(frame, w, c, c + 10, c, c + 10, 250);
        setPixels(frame, w, c - 11, c, c - 11, c, 250);
        Histogram histogram;
        computeHistogram(frame.data(), w, h, histogram);
        const int mean = histogramMeanLevel(histogram);
        setPixels(frame, w, c, c - 30, c, c - 30, std::uint8_t(mean));
        computeHistogram(frame.data(), w, h, histogram);
        QCOMPARE(histogramMeanLevel(histogram), mean);

        auto record = recordCentredOn(c, c);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QCOMPARE(record->CountourSize, 360);
        const GlowContour &rays = record->contour;
        // The slit's ray lies between two valid rays: it takes the mean of their radii.
        QCOMPARE(rays[0].innerRadius, (rays[359].innerRadius + rays[1].innerRadius) / 2);
        QVERIFY(rays[0].innerRadius >= 60 && rays[0].innerRadius <= 61);
        QCOMPARE(rays[0].innerX, c + rays[0].innerRadius);
        QCOMPARE(rays[0].innerY, c);
        QVERIFY2(rays[90].innerRadius >= 60 && rays[90].innerRadius <= 61,
                 qPrintable(QString::number(rays[90].innerRadius)));
        QCOMPARE(rays[180].innerRadius, 11);
        QCOMPARE(rays[180].innerX, c - 11);
        QVERIFY2(rays[270].innerRadius >= 60 && rays[270].innerRadius <= 61,
                 qPrintable(QString::number(rays[270].innerRadius)));
    }

    void innerPointsFromAnyCentre_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::newRow("inside") << 61 << 40;
        QTest::newRow("on the first row and column") << 0 << 0;
        QTest::newRow("on the last row and column") << 120 << 90;
        QTest::newRow("left of the image") << -30 << 45;
        QTest::newRow("above and right of it") << 150 << -20;
        QTest::newRow("below and left of it") << -15 << 110;
    }
    void innerPointsFromAnyCentre()
    {
        // Scattered bright pixels, so that every ray stops somewhere of its own; rays that leave
        // the image through each edge and rays that enter it from outside are all compared with
        // the plain walk.
        QFETCH(int, cx);
        QFETCH(int, cy);
        const int w = 121;
        const int h = 91;
        Frame frame(std::size_t(w * h), 0);
        std::mt19937 rng(11);
        for (auto &p : frame)
            p = rng() % 97 == 0 ? std::uint8_t(200) : std::uint8_t(rng() % 3);
        // Half the pixels of the image's edges bright: rays that meet one there stop on the
        // first or the last pixel of their walk inside the image.
        for (int x = 0; x < w; ++x)
            for (int y : { 0, h - 1 })
                frame[std::size_t(y * w + x)] = rng() % 2 ? 200 : 0;
        for (int y = 0; y < h; ++y)
            for (int x : { 0, w - 1 })
                frame[std::size_t(y * w + x)] = rng() % 2 ? 200 : 0;
        if (cx >= 0 && cx < w && cy >= 0 && cy < h)
            frame[std::size_t(cy * w + cx)] = 0; // a bright centre would end every ray at once
        Histogram histogram;
        computeHistogram(frame.data(), w, h, histogram);
        const int mean = histogramMeanLevel(histogram);

        auto record = recordCentredOn(cx, cy);
        ContourParams params;
        params.smooth = false;
        traceContour(frame.data(), w, h, *record, params);
        QCOMPARE(record->CountourSize, 360);
        int compared = 0;
        for (int k = 0; k < kContourRays; ++k) {
            int x = 0;
            int y = 0;
            const int radius = innerRadiusByPlainWalk(frame, w, h, cx, cy, k, mean, x, y);
            if (radius <= 10)
                continue; // such rays are filled in from their neighbours
            const ContourRay &ray = record->contour[std::size_t(k)];
            QVERIFY2(ray.innerRadius == radius && ray.innerX == x && ray.innerY == y,
                     qPrintable(QString("ray %1: %2 (%3, %4), expected %5 (%6, %7)")
                                        .arg(k)
                                        .arg(ray.innerRadius)
                                        .arg(ray.innerX)
                                        .arg(ray.innerY)
                                        .arg(radius)
                                        .arg(x)
                                        .arg(y)));
            ++compared;
        }
        QVERIFY2(compared >= 20, qPrintable(QString::number(compared)));
    }

    void oneValidRayGivesNoContour()
    {
        // A single bright pixel far out on ray 0, which no other ray meets. Ray 90 meets a pixel
        // at distance 10, too close to count; ray 180 runs to the left edge and would meet a
        // pixel one step before its end point, but the walk stops two steps before it.
        const int w = 800;
        const int h = 800;
        const int c = 400;
        Frame frame(std::size_t(w * h), 0);
        setPixels(frame, w, c + 300, c, c + 300, c, 250);
        setPixels(frame, w, c, c + 10, c, c + 10, 250);
        setPixels(frame, w, 1, c, 1, c, 250);
        setPixels(frame, w, 0, 0, 1, 1, 20);
        auto record = recordCentredOn(c, c);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QCOMPARE(record->contour[0].innerRadius, 300);
        QCOMPARE(record->contour[90].innerRadius, 10);
        QCOMPARE(record->contour[180].innerRadius, -1);
        QCOMPARE(record->CountourSize, 0);
        QCOMPARE(record->MaxDistance, 0);
    }

    void singleSpotHasNoContour()
    {
        const int w = 370;
        const int h = 285;
        Frame frame(std::size_t(w * h), 0);
        setPixels(frame, w, 183, 140, 187, 144, 120);
        setPixels(frame, w, 184, 141, 186, 143, 240);
        GlowAnalysis record;
        labelGlowComponents(frame.data(), w, h, 1, record, 10);
        traceContour(frame.data(), w, h, record, ContourParams());
        QCOMPARE(record.CountourSize, 0);
        QCOMPARE(record.MaxDistance, 0);
    }

    void twoValidRaysAreInterpolatedBothWaysRound()
    {
        // Bright dots on the rays of 10 and 100 degrees, far enough out that no other ray meets
        // them; dim pixels elsewhere keep the mean level below the dots.
        const int w = 1000;
        const int h = 1000;
        const int c = 500;
        Frame frame(std::size_t(w * h), 0);
        const int x10 = c + int(300 * std::cos(degrees(10)));
        const int y10 = c + int(300 * std::sin(degrees(10)));
        const int x100 = c + int(200 * std::cos(degrees(100)));
        const int y100 = c + int(200 * std::sin(degrees(100)));
        setPixels(frame, w, x10 - 1, y10 - 1, x10 + 1, y10 + 1, 250);
        setPixels(frame, w, x100 - 1, y100 - 1, x100 + 1, y100 + 1, 250);
        setPixels(frame, w, 900, 20, 909, 29, 20);
        auto record = recordCentredOn(c, c);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QCOMPARE(record->CountourSize, 360);

        const int u = record->contour[10].innerRadius;
        const int v = record->contour[100].innerRadius;
        QVERIFY2(std::abs(u - 300) <= 3, qPrintable(QString::number(u)));
        QVERIFY2(std::abs(v - 200) <= 3, qPrintable(QString::number(v)));
        for (int m = 11; m < 100; ++m) {
            const int expected = u + (v - u) * (m - 10) / 90;
            const ContourRay &ray = record->contour[std::size_t(m)];
            QCOMPARE(ray.innerRadius, expected);
            QCOMPARE(ray.innerX, c + int(std::cos(ray.angle) * expected));
            QCOMPARE(ray.innerY, c + int(std::sin(ray.angle) * expected));
        }
        for (int m = 101; m < 370; ++m) {
            const int expected = v + (u - v) * (m - 100) / 270;
            QCOMPARE(record->contour[std::size_t(m % 360)].innerRadius, expected);
        }
        QCOMPARE(record->contour[55].innerRadius, u + (v - u) / 2);
        QCOMPARE(record->contour[280].innerRadius, v + (u - v) * 180 / 270);
    }

    void spikeIsPulledToTheWindowMean()
    {
        // A ring of inner radius 300 with a notch on ray 0 that pushes its inner point out to 330.
        const int w = 800;
        const int h = 800;
        const int c = 400;
        Frame frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, c, c, 300, 340, 230, 230, 40);
        setPixels(frame, w, 0, 0, 9, 9, 20); // keeps the mean level below the ring's
        setPixels(frame, w, c + 290, c - 1, c + 329, c + 1, 0);

        ContourParams raw;
        raw.smooth = false;
        auto unsmoothed = recordCentredOn(c, c);
        traceContour(frame.data(), w, h, *unsmoothed, raw);
        QVERIFY(std::abs(unsmoothed->contour[0].innerRadius - 330) <= 1);
        QVERIFY(std::abs(unsmoothed->contour[1].innerRadius - 300) <= 1);

        auto smoothed = recordCentredOn(c, c);
        traceContour(frame.data(), w, h, *smoothed, ContourParams());
        const ContourRay &spike = smoothed->contour[0];
        QVERIFY2(std::abs(spike.innerRadius - 300) <= 2,
                 qPrintable(QString::number(spike.innerRadius)));
        // The point follows the (untruncated) mean radius along the ray.
        QVERIFY(std::abs(spike.innerX - (c + spike.innerRadius)) <= 1);
        QCOMPARE(spike.innerY, c);
        for (int k = 1; k < 360; ++k)
            QVERIFY(std::abs(smoothed->contour[std::size_t(k)].innerRadius - 300) <= 1);
    }

    void plainSmoothingOfASpikeAndADip()
    {
        // On radii of 40: a spike of 60 is pulled to the truncated window mean, 40; a dip
        // of 20 stays, and its neighbours, whose window means drop, are pulled in to 37 (36 on
        // the side the pass reaches last).
        GlowContour spike = circleContour();
        for (ContourRay &ray : spike)
            ray.innerRadius = 40;
        GlowContour dip = spike;
        spike[0].innerRadius = 60;
        dip[0].innerRadius = 20;
        smoothRayByRay(spike, 100, 100, ContourParams());
        smoothRayByRay(dip, 100, 100, ContourParams());
        for (const ContourRay &ray : spike)
            QCOMPARE(ray.innerRadius, 40);
        QCOMPARE(dip[0].innerRadius, 20);
        QCOMPARE(dip[1].innerRadius, 37);
        QCOMPARE(dip[359].innerRadius, 36);
    }

    void smoothingMatchesThePlainWayOnEveryRay_data()
    {
        QTest::addColumn<int>("halfWindow");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<bool>("onlyInward");
        QTest::newRow("the analysis' settings") << 15 << 2 << 1 << true;
        QTest::newRow("both ways") << 15 << 2 << 1 << false;
        QTest::newRow("narrow window, three passes, 5 percent") << 5 << 3 << 5 << true;
    }
    void smoothingMatchesThePlainWayOnEveryRay()
    {
        // A glow whose inner edge jumps in and out every few degrees, so that many rays are
        // replaced: the smoothed trace equals the unsmoothed one smoothed the plain way.
        QFETCH(int, halfWindow);
        QFETCH(int, passes);
        QFETCH(int, tolerance);
        QFETCH(bool, onlyInward);
        const int w = 600;
        const int h = 600;
        const int c = 300;
        std::mt19937 engine(17);
        std::uniform_int_distribution<int> jump(-20, 20);
        std::vector<int> edge(120);
        for (int &e : edge)
            e = 90 + jump(engine);
        Frame frame(std::size_t(w * h), 0);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const double d = std::hypot(x - c, y - c);
                double a = std::atan2(y - c, x - c);
                if (a < 0)
                    a += 2 * kPi;
                const int sector = std::min(int(a * 120 / (2 * kPi)), 119);
                if (d >= edge[std::size_t(sector)] && d < 200)
                    frame[std::size_t(y * w + x)] = 200;
            }
        }
        setPixels(frame, w, 0, 0, 3, 3, 20); // keeps the mean level below the glow's

        ContourParams params;
        params.halfWindow = halfWindow;
        params.smoothPasses = passes;
        params.tolerancePercent = tolerance;
        params.onlyInward = onlyInward;
        ContourParams raw = params;
        raw.smooth = false;
        auto unsmoothed = recordCentredOn(c, c);
        traceContour(frame.data(), w, h, *unsmoothed, raw);
        QCOMPARE(unsmoothed->CountourSize, 360);
        GlowContour expected = unsmoothed->contour;
        smoothRayByRay(expected, c, c, params);

        auto smoothed = recordCentredOn(c, c);
        traceContour(frame.data(), w, h, *smoothed, params);
        int replaced = 0;
        for (int k = 0; k < 360; ++k) {
            const ContourRay &got = smoothed->contour[std::size_t(k)];
            const ContourRay &want = expected[std::size_t(k)];
            QVERIFY2(got.innerRadius == want.innerRadius && got.innerX == want.innerX
                         && got.innerY == want.innerY,
                     qPrintable(QString("ray %1: %2 (%3, %4), expected %5 (%6, %7)")
                                    .arg(k)
                                    .arg(got.innerRadius)
                                    .arg(got.innerX)
                                    .arg(got.innerY)
                                    .arg(want.innerRadius)
                                    .arg(want.innerX)
                                    .arg(want.innerY)));
            replaced += got.innerRadius != unsmoothed->contour[std::size_t(k)].innerRadius;
        }
        QVERIFY2(replaced > 30, qPrintable(QString::number(replaced)));
    }

    void dipKeepsItsRadiusAndPullsItsNeighboursIn()
    {
        // The same ring with a bright dot at radius 150 on ray 0: the dip lies below the window
        // mean and stays; its neighbours, whose window means drop, are pulled inward.
        const int w = 800;
        const int h = 800;
        const int c = 400;
        Frame frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, c, c, 300, 340);
        setPixels(frame, w, c + 150, c - 1, c + 152, c + 1, 250);
        auto record = recordCentredOn(c, c);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QVERIFY(std::abs(record->contour[0].innerRadius - 150) <= 1);
        for (int k : { 1, 2, 359, 358 }) {
            const int r = record->contour[std::size_t(k)].innerRadius;
            QVERIFY2(r >= 278 && r <= 295, qPrintable(QString("ray %1: %2").arg(k).arg(r)));
        }
        for (int k = 60; k <= 300; ++k)
            QVERIFY(std::abs(record->contour[std::size_t(k)].innerRadius - 300) <= 1);
    }

    void innerPointsBeyondTheNearestBrightPixel_data()
    {
        // The nearest bright pixel to the centre is put on one ray's walk at about `distance`;
        // all other bright pixels lie more than 12 pixels further out, so that a search that
        // missed it would start every walk beyond it.
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("ray");
        QTest::addColumn<int>("distance");
        QTest::newRow("right of the centre on its row") << 61 << 40 << 0 << 23;
        QTest::newRow("left of the centre on its row") << 61 << 40 << 180 << 23;
        QTest::newRow("below the centre in its column") << 61 << 40 << 90 << 23;
        QTest::newRow("above the centre in its column") << 61 << 40 << 270 << 23;
        QTest::newRow("down and right") << 50 << 45 << 37 << 30;
        QTest::newRow("up and left") << 70 << 50 << 213 << 30;
        QTest::newRow("up and right, far") << 40 << 60 << 310 << 45;
        QTest::newRow("near the left edge") << 5 << 45 << 20 << 21;
        QTest::newRow("near the right edge") << 116 << 45 << 160 << 21;
        // From outside, the nearest bright pixel is the ray's first point in the image.
        QTest::newRow("below the image") << 60 << 110 << 265 << 0;
        QTest::newRow("above and left of the image") << -8 << -9 << 48 << 0;
        QTest::newRow("right of the image") << 135 << 30 << 175 << 0;
        QTest::newRow("left of the image") << -15 << 50 << 355 << 0;
    }
    void innerPointsBeyondTheNearestBrightPixel()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, ray);
        QFETCH(int, distance);
        const int w = 121;
        const int h = 91;
        Frame frame(std::size_t(w * h), 0);
        std::mt19937 rng(5);
        for (auto &p : frame)
            p = rng() % 40 == 0 ? std::uint8_t(200) : std::uint8_t(rng() % 3);
        // The planted pixel: the first point of the ray's walk in the image at least `distance`
        // away.
        int ex = 0;
        int ey = 0;
        clippedRayEnd(w, h, cx, cy, ray, ex, ey);
        int px = -1;
        int py = -1;
        plainWalk(cx, cy, ex, ey, [&](int x, int y) {
            if (x < 0 || x >= w || y < 0 || y >= h || plainDistance(cx, cy, x, y) < distance)
                return false;
            px = x;
            py = y;
            return true;
        });
        QVERIFY(px >= 0 && px < w && py >= 0 && py < h);
        QVERIFY(plainDistance(cx, cy, px, py) > 10);
        const int clear = plainDistance(cx, cy, px, py) + 12;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::uint8_t &p = frame[std::size_t(y * w + x)];
                if (p == 200 && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= clear * clear)
                    p = 1;
            }
        }
        frame[std::size_t(py * w + px)] = 200;
        Histogram histogram;
        computeHistogram(frame.data(), w, h, histogram);
        const int mean = histogramMeanLevel(histogram);
        QVERIFY(mean < 200);

        auto record = recordCentredOn(cx, cy);
        ContourParams params;
        params.smooth = false;
        traceContour(frame.data(), w, h, *record, params);
        QCOMPARE(record->CountourSize, 360);
        const ContourRay &plantedRay = record->contour[std::size_t(ray)];
        QCOMPARE(plantedRay.innerX, px);
        QCOMPARE(plantedRay.innerY, py);
        for (int k = 0; k < kContourRays; ++k) {
            int x = 0;
            int y = 0;
            const int radius = innerRadiusByPlainWalk(frame, w, h, cx, cy, k, mean, x, y);
            if (radius <= 10)
                continue;
            const ContourRay &r = record->contour[std::size_t(k)];
            QVERIFY2(r.innerRadius == radius && r.innerX == x && r.innerY == y,
                     qPrintable(QString("ray %1: %2, expected %3")
                                        .arg(k)
                                        .arg(r.innerRadius)
                                        .arg(radius)));
        }
    }

    void outerPointsFromAnyInnerPoint_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("gapLimit");
        QTest::addColumn<int>("zeroRunLimit");
        QTest::addColumn<int>("minOuterDistance");
        QTest::addColumn<bool>("entering"); // some walks enter the image from outside
        QTest::addColumn<bool>("allBright"); // every pixel beyond the finger above the level
        QTest::newRow("inside") << 61 << 40 << 3 << 3 << 25 << false << false;
        QTest::newRow("inside, no gap allowed") << 61 << 40 << 0 << 3 << 25 << false << false;
        QTest::newRow("inside, gap limits 1 and 2") << 50 << 50 << 1 << 2 << 6 << false << false;
        QTest::newRow("inside, gap limit 2") << 70 << 30 << 2 << 1 << 10 << false << false;
        QTest::newRow("inside, wide gaps") << 61 << 40 << 7 << 5 << 4 << false << false;
        // A single zero pixel ends the walk, so no pixel may be stepped over.
        QTest::newRow("inside, no zero run allowed") << 61 << 40 << 3 << 0 << 4 << false << false;
        QTest::newRow("inside, gap limit 3, zero runs of 1")
            << 61 << 40 << 3 << 1 << 2 << false << false;
        QTest::newRow("inside, negative limits") << 61 << 40 << -1 << -1 << -1 << false << false;
        QTest::newRow("on the last row and column") << 120 << 90 << 3 << 3 << 25 << false << false;
        QTest::newRow("below and left of it") << -30 << 131 << 3 << 3 << 25 << true << false;
        QTest::newRow("below and left of it, short limits")
            << -30 << 131 << 1 << 0 << 0 << true << false;
        QTest::newRow("left of the image") << -40 << 45 << 3 << 1 << 12 << true << false;
        // The zero run goes on from the points outside into the image.
        QTest::newRow("left of the image, zero runs from outside")
            << -40 << 45 << 3 << 3 << 0 << true << false;
        QTest::newRow("left of the image, zero runs of 2 from outside")
            << -40 << 45 << 3 << 2 << 0 << true << false;
        // Every walk runs through bright pixels to the last step it may take.
        QTest::newRow("bright to the border") << 61 << 40 << 3 << 3 << 25 << false << true;
        QTest::newRow("bright to the border, from outside")
            << -40 << 45 << 3 << 3 << 25 << true << true;
    }
    void outerPointsFromAnyInnerPoint()
    {
        // Glow with dim stretches and zero runs of every length; the outer radius of every ray,
        // after the first trace and after a second one with an ellipse bound, is compared with
        // the plain walk from the ray's inner point, including inner points outside the image.
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, gapLimit);
        QFETCH(int, zeroRunLimit);
        QFETCH(int, minOuterDistance);
        QFETCH(bool, entering);
        QFETCH(bool, allBright);
        const int w = 121;
        const int h = 91;
        Frame frame(std::size_t(w * h), 0);
        std::mt19937 rng(23);
        for (auto &p : frame) {
            const unsigned kind = rng() % 10;
            if (kind < 4)
                p = 0;
            else if (kind < 6)
                p = std::uint8_t(1 + rng() % 30); // dim glow
            else
                p = std::uint8_t(31 + rng() % 200);
            if (allBright)
                p = std::uint8_t(31 + rng() % 200);
        }
        // A dark finger round the centre, so that the inner radii lie above 10.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < 14 * 14)
                    frame[std::size_t(y * w + x)] = 0;
        int enteringWalks = 0;
        for (bool useEllipse : { false, true }) {
            auto record = recordCentredOn(cx, cy);
            record->AxisA = 0.2 * w;
            record->AxisB = 0.15 * h;
            record->Theta = 2.1;
            ContourParams params;
            params.gapLimit = gapLimit;
            params.zeroRunLimit = zeroRunLimit;
            params.minOuterDistance = minOuterDistance;
            params.useEllipse = useEllipse;
            traceContour(frame.data(), w, h, *record, params);
            QCOMPARE(record->CountourSize, 360);
            int maxDistance = 0;
            for (int k = 0; k < kContourRays; ++k) {
                const ContourRay &ray = record->contour[std::size_t(k)];
                if (ray.innerX < 0 || ray.innerX >= w || ray.innerY < 0 || ray.innerY >= h) {
                    int ex = 0;
                    int ey = 0;
                    clippedRayEnd(w, h, cx, cy, k, ex, ey);
                    bool entersImage = false;
                    plainWalk(ray.innerX, ray.innerY, ex, ey, [&](int x, int y) {
                        entersImage = x >= 0 && x < w && y >= 0 && y < h;
                        return entersImage;
                    });
                    enteringWalks += entersImage ? 1 : 0;
                }
                const int radius = outerRadiusByPlainWalk(frame, w, h, cx, cy, k, ray, params);
                QVERIFY2(ray.outerRadius == radius,
                         qPrintable(QString("ellipse %1, ray %2: %3, expected %4")
                                            .arg(useEllipse)
                                            .arg(k)
                                            .arg(ray.outerRadius)
                                            .arg(radius)));
                maxDistance = std::max(maxDistance, radius);
            }
            QCOMPARE(record->MaxDistance, maxDistance);
        }
        if (entering)
            QVERIFY2(enteringWalks > 0, "no walk enters the image from outside");
    }

    void outerPass_data()
    {
        QTest::addColumn<int>("gapFrom");
        QTest::addColumn<int>("gapTo");
        QTest::addColumn<int>("gapLevel");
        QTest::addColumn<int>("beyondTo");
        QTest::addColumn<int>("beyondLevel");
        QTest::addColumn<int>("outer");
        // Glow 60..100; then a stretch 100..gapTo of gapLevel; then a ring gapTo..beyondTo.
        QTest::newRow("a faint ring beyond more than 3 zero pixels is left out")
            << 100 << 110 << 0 << 130 << 100 << 100;
        QTest::newRow("a bright pixel after a long dim stretch ends the glow")
            << 100 << 110 << 20 << 120 << 200 << 111;
        QTest::newRow("dim glow is followed to its end") << 100 << 110 << 20 << 110 << 0 << 110;
    }
    void outerPass()
    {
        QFETCH(int, gapFrom);
        QFETCH(int, gapTo);
        QFETCH(int, gapLevel);
        QFETCH(int, beyondTo);
        QFETCH(int, beyondLevel);
        QFETCH(int, outer);
        const int w = 400;
        const int h = 400;
        Frame frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, 200, 200, 60, gapFrom);
        SyntheticFrames::drawRing(frame, w, h, 200, 200, gapFrom, gapTo, gapLevel, gapLevel);
        SyntheticFrames::drawRing(frame, w, h, 200, 200, gapTo, beyondTo, beyondLevel, beyondLevel);
        auto record = recordCentredOn(200, 200);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QCOMPARE(record->CountourSize, 360);
        for (int k = 0; k < 360; ++k) {
            const int r = record->contour[std::size_t(k)].outerRadius;
            QVERIFY2(std::abs(r - outer) <= 2, qPrintable(QString("ray %1: %2").arg(k).arg(r)));
        }
    }

    void outerPassAlongOneRay_data()
    {
        // Stretches along ray 0 from its inner point (offset 0, radius 50): from, to, level.
        QTest::addColumn<QVector<QVector<int>>>("stretches");
        QTest::addColumn<int>("outerRadius");
        using Stretches = QVector<QVector<int>>;
        QTest::newRow("glow ends after more than three zero pixels")
            << Stretches { { 0, 40, 230 } } << 91;
        QTest::newRow("zero pixels within 25 of the inner point do not end it")
            << Stretches { { 0, 10, 230 }, { 21, 40, 230 } } << 91;
        QTest::newRow("within 25 of the inner point a bright pixel after a gap is taken")
            << Stretches { { 0, 5, 230 }, { 6, 19, 20 }, { 25, 40, 230 } } << 91;
        QTest::newRow("three zero pixels do not end it")
            << Stretches { { 0, 30, 230 }, { 34, 40, 20 } } << 91;
        QTest::newRow("four zero pixels end it")
            << Stretches { { 0, 30, 230 }, { 35, 40, 20 } } << 81;
        QTest::newRow("zero pixels up to 25 then more: ends beyond 25")
            << Stretches { { 0, 20, 230 } } << 71;
        QTest::newRow("dim glow after zero pixels up to 25 is followed")
            << Stretches { { 0, 20, 230 }, { 26, 40, 20 } } << 91;
        QTest::newRow("a bright pixel after a stretch at level 30 is the outer point")
            << Stretches { { 0, 30, 230 }, { 31, 37, 30 }, { 38, 40, 230 } } << 89;
        QTest::newRow("level 31 is bright glow")
            << Stretches { { 0, 30, 230 }, { 31, 40, 31 } } << 91;
        QTest::newRow("a bright pixel three beyond the last one is followed")
            << Stretches { { 0, 30, 230 }, { 31, 32, 20 }, { 33, 40, 230 } } << 91;
        QTest::newRow("a bright pixel four beyond the last one is the outer point")
            << Stretches { { 0, 30, 230 }, { 31, 33, 20 }, { 34, 40, 230 } } << 85;
        QTest::newRow("a bright pixel after zero pixels up to 25 is the outer point")
            << Stretches { { 0, 20, 230 }, { 26, 40, 230 } } << 77;
        // The walk stops two steps before the end point on the border (x = 400).
        QTest::newRow("glow to the border") << Stretches { { 0, 149, 230 } } << 199;
    }
    void outerPassAlongOneRay()
    {
        // Ray 0 runs along a row, so every pixel of the walk and its distance are known exactly.
        QFETCH(QVector<QVector<int>>, stretches);
        QFETCH(int, outerRadius);
        const int w = 400;
        const int h = 400;
        const int c = 200;
        Frame frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, c, c, 50, 91);
        setPixels(frame, w, c + 50, c, w - 1, c, 0);
        for (const QVector<int> &s : stretches)
            setPixels(frame, w, c + 50 + s[0], c, c + 50 + s[1], c, std::uint8_t(s[2]));
        auto record = recordCentredOn(c, c);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QCOMPARE(record->CountourSize, 360);
        const ContourRay &ray = record->contour[0];
        QCOMPARE(ray.innerRadius, 50);
        QCOMPARE(ray.outerRadius, outerRadius);
        QCOMPARE(ray.outerX, c + outerRadius);
        QCOMPARE(ray.outerY, c);
        QVERIFY(record->MaxDistance >= outerRadius);
    }

    void cleanOutsideGlow()
    {
        const int w = 370;
        const int h = 285;
        Frame frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, 185, 142, 40, 80);
        // Stray glow outside the ring, and a faint patch inside the finger.
        setPixels(frame, w, 5, 5, 20, 20, 150);
        setPixels(frame, w, 300, 250, 340, 270, 90);
        setPixels(frame, w, 180, 140, 184, 144, 50);
        auto record = recordCentredOn(185, 142);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QCOMPARE(record->CountourSize, 360);
        const Frame before = frame;
        ::cleanOutsideGlow(frame.data(), w, h, *record);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::size_t i = std::size_t(y * w + x);
                const double d = std::hypot(x - 185, y - 142);
                if (d > 84)
                    QVERIFY2(frame[i] == 0, qPrintable(QString("%1,%2").arg(x).arg(y)));
                else if (d < 76)
                    QCOMPARE(frame[i], before[i]);
            }
        }
        QCOMPARE(frame[std::size_t(142 * w + 182)], std::uint8_t(50)); // inside the finger: kept
    }

    void cleanOutsideGlowLeavesAGlowAtTheBorder()
    {
        const int w = 370;
        const int h = 285;
        Frame frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, 185, 142, 60, 150); // cut at top and bottom
        setPixels(frame, w, 5, 5, 20, 20, 150);
        auto record = recordCentredOn(185, 142);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QCOMPARE(record->CountourSize, 360);
        const Frame before = frame;
        ::cleanOutsideGlow(frame.data(), w, h, *record);
        QVERIFY(frame == before);

        GlowAnalysis empty;
        ::cleanOutsideGlow(frame.data(), w, h, empty);
        QVERIFY(frame == before);
    }

    void cleanOutsideGlowBorderRule_data()
    {
        // A circle of outer radius 8 around (cx, cy) on a 40 x 30 frame: its outer points reach
        // from cx - 8 to cx + 8 and from cy - 8 to cy + 8.
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<bool>("cleaned");
        QTest::newRow("inside") << 20 << 15 << true;
        QTest::newRow("right end on the column before the last") << 30 << 15 << true;
        QTest::newRow("right end on the last column") << 31 << 15 << false;
        QTest::newRow("left end on the first column") << 8 << 15 << true;
        QTest::newRow("left end before the first column") << 7 << 15 << false;
        QTest::newRow("bottom end on the row before the last") << 20 << 20 << true;
        QTest::newRow("bottom end on the last row") << 20 << 21 << false;
        QTest::newRow("top end on the first row") << 20 << 8 << true;
        QTest::newRow("top end above the first row") << 20 << 7 << false;
    }
    void cleanOutsideGlowBorderRule()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(bool, cleaned);
        const int w = 40;
        const int h = 30;
        const int r = 8;
        auto record = recordCentredOn(cx + 0.75, cy + 0.75); // the centre is truncated
        record->CountourSize = 360;
        for (int k = 0; k < 360; ++k) {
            ContourRay &ray = record->contour[std::size_t(k)];
            ray.angle = k * 2.0 * kPi / 360.0;
            ray.outerRadius = r;
            ray.outerX = cx + int(std::cos(ray.angle) * r);
            ray.outerY = cy + int(std::sin(ray.angle) * r);
        }
        Frame frame(std::size_t(w * h), 100);
        const Frame before = frame;
        ::cleanOutsideGlow(frame.data(), w, h, *record);
        if (!cleaned) {
            QVERIFY(frame == before);
            return;
        }
        // Within the circle the pixels stay; the rows above minY and from maxY on and the columns
        // left of minX and from maxX on are cleared, and so is what lies beyond the radius.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                const bool inBox = x >= cx - r && x < cx + r && y >= cy - r && y < cy + r;
                const bool kept = inBox && d2 <= r * r;
                QVERIFY2(frame[std::size_t(y * w + x)] == (kept ? 100 : 0),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        }
    }

    void insideOuterContour()
    {
        GlowContour contour = circleContour();
        contour[89].outerRadius = 90;
        contour[90].outerRadius = 110; // further out straight down
        QVERIFY(::insideOuterContour(contour, 360, 19, 0));
        QVERIFY(!::insideOuterContour(contour, 360, 21, 0));
        QVERIFY(::insideOuterContour(contour, 360, 0, 109));
        QVERIFY(!::insideOuterContour(contour, 360, 0, -21));
        // At 89.4 degrees the radius is interpolated between rays 89 and 90: about 98.
        QVERIFY(::insideOuterContour(contour, 360, 1, 95));
        QVERIFY(!::insideOuterContour(contour, 360, 1, 100));
        QVERIFY(!::insideOuterContour(contour, 0, 1, 1));
    }

    void clipLineToImage_data()
    {
        QTest::addColumn<int>("sx");
        QTest::addColumn<int>("sy");
        QTest::addColumn<int>("ex");
        QTest::addColumn<int>("ey");
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::newRow("inside") << 10 << 10 << 40 << 45 << 40 << 45;
        QTest::newRow("on the edge is inside") << 10 << 10 << 50 << 50 << 50 << 50;
        QTest::newRow("right") << 10 << 10 << 110 << 60 << 50 << 30;
        QTest::newRow("bottom") << 10 << 10 << 30 << 110 << 18 << 50;
        QTest::newRow("bottom, truncated") << 25 << 25 << 125 << 225 << 37 << 50;
        QTest::newRow("bottom then right") << 25 << 25 << 225 << 75 << 50 << 31;
        QTest::newRow("top then left") << 25 << 25 << -75 << -25 << 0 << 13;
        QTest::newRow("straight down") << 20 << 10 << 20 << 90 << 20 << 50;
        QTest::newRow("straight left") << 20 << 10 << -90 << 10 << 0 << 10;
    }
    void clipLineToImage()
    {
        QFETCH(int, sx);
        QFETCH(int, sy);
        QFETCH(int, ex);
        QFETCH(int, ey);
        QFETCH(int, cx);
        QFETCH(int, cy);
        ::clipLineToImage(sx, sy, ex, ey, 50, 50);
        QCOMPARE(ex, cx);
        QCOMPARE(ey, cy);
    }

    void clipOutcode()
    {
        QCOMPARE(::clipOutcode(5, 5, 10, 10), 0);
        QCOMPARE(::clipOutcode(10, 10, 10, 10), 0);
        QCOMPARE(::clipOutcode(-1, 5, 10, 10), 1);
        QCOMPARE(::clipOutcode(11, 5, 10, 10), 2);
        QCOMPARE(::clipOutcode(5, -1, 10, 10), 4);
        QCOMPARE(::clipOutcode(5, 11, 10, 10), 8);
        QCOMPARE(::clipOutcode(-1, 11, 10, 10), 9);
    }

    void rangeHelpers()
    {
        GlowContour contour = circleContour();
        for (int k = 0; k < 360; ++k)
            contour[std::size_t(k)].innerRadius = k;
        std::vector<int> xs;
        std::vector<int> ys;
        QCOMPARE(contourPoints(xs, ys, contour, 360, 10, 12, true), 3);
        QCOMPARE(xs,
                 (std::vector<int> { contour[10].innerX, contour[11].innerX, contour[12].innerX }));
        QCOMPARE(contourPoints(xs, ys, contour, 360, 358, 1, false), 4);
        QCOMPARE(ys,
                 (std::vector<int> { contour[358].outerY, contour[359].outerY, contour[0].outerY,
                                     contour[1].outerY }));
        // Equal indices: the whole contour with the first ray again at the end.
        QCOMPARE(contourPoints(xs, ys, contour, 360, 5, 5, true), 361);
        QCOMPARE(xs.front(), xs.back());
        QCOMPARE(contourPoints(xs, ys, contour, 360, -1, 5, true), 0);
        QCOMPARE(contourPoints(xs, ys, contour, 360, 5, 360, true), 0);
        QCOMPARE(contourPoints(xs, ys, contour, 0, 0, 0, true), 0);

        std::vector<int> radii;
        QCOMPARE(contourRadii(radii, contour, 360, 359, 1, true), 3);
        QCOMPARE(radii, (std::vector<int> { 359, 0, 1 }));
        QCOMPARE(contourRangeMeanRadius(contour, 360, 358, 2, true), (358 + 359 + 0 + 1 + 2) / 5.0);
        QCOMPARE(contourRangeMeanRadius(contour, 360, 0, 359, false), 20.0);

        // The whole outer circle of radius 20: close to its area and perimeter.
        const int area = contourRangeArea(contour, 360, 0, 359, 100, 100, false, false);
        // (Its points are truncated toward the centre, so it is a little smaller.)
        QVERIFY2(std::abs(area - kPi * 400) < 0.1 * kPi * 400, qPrintable(QString::number(area)));
        // Rays 0..3 with the outer points of a square of side 10: the closed length is 40.
        GlowContour square = contour;
        const int corners[4][2] = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
        for (int k = 0; k < 4; ++k) {
            square[std::size_t(k)].outerX = corners[k][0];
            square[std::size_t(k)].outerY = corners[k][1];
        }
        QCOMPARE(contourRangeLength(square, 360, 0, 3, false), 40.0);
        QCOMPARE(contourRangeArea(square, 360, 0, 3, 0, 0, false, false), 100);
        QCOMPARE(contourRangeLength(square, 360, 0, 1, false), 20.0); // there and back
        QCOMPARE(contourRangeLength(square, 360, 0, 0, false) > 0, true);
        // A quarter with the centre appended is a quarter disc.
        const int quarter = contourRangeArea(contour, 360, 0, 90, 100, 100, false, true);
        QVERIFY2(std::abs(quarter - kPi * 100) < 0.1 * kPi * 100,
                 qPrintable(QString::number(quarter)));
        QCOMPARE(contourRangeArea(contour, 360, 0, 90, 100, 100, false, false) < quarter, true);
    }

    void sectorRayRange_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("plain") << 10.5 << 20.5 << 11 << 20;
        QTest::newRow("start on a ray is included, end excluded") << 10.0 << 20.0 << 10 << 19;
        QTest::newRow("through 0") << 350.5 << 10.5 << 350 << 11;
        QTest::newRow("through 0, given negative") << -9.5 << 10.5 << 350 << 11;
        QTest::newRow("no ray inside") << 10.2 << 10.7 << -1 << -1;
        QTest::newRow("through 0 with no ray outside") << 0.5 << 0.2 << -1 << -1;
        QTest::newRow("beyond a full turn") << 370.5 << 380.5 << 11 << 20;
    }
    void sectorRayRange()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, first);
        QFETCH(int, last);
        const GlowContour contour = circleContour();
        int f = 99;
        int l = 99;
        ::sectorRayRange(contour, 360, degrees(start), degrees(end), f, l);
        QCOMPARE(f, first);
        QCOMPARE(l, last);
    }

    void findRayByAngleAndInsideContour()
    {
        const GlowContour contour = circleContour();
        QCOMPARE(findRayByAngle(contour, 360, degrees(10.5)), 10);
        QCOMPARE(findRayByAngle(contour, 360, 0.0), 0);
        QCOMPARE(findRayByAngle(contour, 360, degrees(359.5)), -1);
        QCOMPARE(findRayByAngle(contour, 360, -0.1), -1);
        QCOMPARE(findRayByAngle(contour, 1, 0.0), -1);

        QVERIFY(insideContourByAngle(contour, 360, 100, 100, 109, 100, true));
        QVERIFY(!insideContourByAngle(contour, 360, 100, 100, 111, 100, true));
        QVERIFY(insideContourByAngle(contour, 360, 100, 100, 111, 100, false));
        QVERIFY(insideContourByAngle(contour, 360, 100, 100, 100, 81, false));
        // Directions between the last ray and ray 0 take those two rays.
        GlowContour wide = contour;
        wide[359].outerRadius = 100;
        wide[0].outerRadius = 100;
        QVERIFY(insideContourByAngle(wide, 360, 100, 100, 180, 99, false));
        QVERIFY(!insideContourByAngle(wide, 360, 100, 100, 201, 99, false));
        QVERIFY(!insideContourByAngle(contour, 0, 100, 100, 100, 100, false));
    }

    void walkToLevel()
    {
        const int w = 30;
        const int h = 10;
        Frame frame(std::size_t(w * h), 10);
        frame[std::size_t(5 * w + 7)] = 200;
        int x = 0;
        int y = 5;
        ::walkToLevel(x, y, 20, 5, 150, frame.data(), w, h);
        QCOMPARE(x, 7);
        QCOMPARE(y, 5);
        // None at the level: one step before the target.
        x = 10;
        y = 5;
        ::walkToLevel(x, y, 20, 5, 250, frame.data(), w, h);
        QCOMPARE(x, 19);
        QCOMPARE(y, 5);
        // The target two steps ahead is never tested.
        x = 18;
        y = 5;
        frame[std::size_t(5 * w + 19)] = 255;
        ::walkToLevel(x, y, 20, 5, 250, frame.data(), w, h);
        QCOMPARE(x, 19);
        // Walking outside the image reads nothing there.
        x = 25;
        y = 5;
        ::walkToLevel(x, y, 200, -300, 1, frame.data(), w, h);
        QCOMPARE(x, 25);
        x = 2000;
        y = -7000;
        ::walkToLevel(x, y, 2100, -7000, 1, frame.data(), w, h);
        QCOMPARE(x, 2099);
    }

    void glowWidthPerRay()
    {
        const int w = 370;
        const int h = 285;
        Frame frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, 185, 142, 50, 70, 230, 230);
        SyntheticFrames::drawRing(frame, w, h, 185, 142, 70, 100, 60, 60);
        auto record = recordCentredOn(185, 142);
        QVERIFY(::glowWidthPerRay(frame.data(), w, h, *record, 200).empty());
        traceContour(frame.data(), w, h, *record, ContourParams());
        const std::vector<double> widths = ::glowWidthPerRay(frame.data(), w, h, *record, 200);
        QCOMPARE(widths.size(), std::size_t(360));
        for (double width : widths)
            QVERIFY2(std::abs(width - 20) <= 3, qPrintable(QString::number(width)));
    }

    // A centre far outside the image (a bad custom ellipse, also with absurd axes): no ray can
    // reach the glow, so the trace finds no contour and walks nothing, and cleaning with that
    // record leaves the frame alone. The frame lies between guard rows of bright pixels: a read
    // outside it would see glow there, a write would change them.
    void wildCentreStaysInsideTheBuffer_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::newRow("far left") << -5000.0 << 20.0;
        QTest::newRow("beyond the reach") << -113.0 << 20.0; // width + height is the reach
        QTest::newRow("far below") << 30.0 << 4000.0;
        QTest::newRow("beyond int") << 1e12 << 20.0;
        QTest::newRow("huge negative") << -1e300 << -1e300;
    }
    void wildCentreStaysInsideTheBuffer()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        const int w = 64;
        const int h = 48;
        const std::size_t guard = std::size_t(4 * w);
        const Frame noise = SyntheticFrames::uniformNoise(w, h, 9);
        Frame memory(guard + noise.size() + guard, 255);
        std::copy(noise.cbegin(), noise.cend(), memory.begin() + std::ptrdiff_t(guard));
        std::uint8_t *frame = memory.data() + guard;
        Histogram histogram;
        computeHistogram(noise.data(), w, h, histogram);

        ContourParams withEllipse;
        withEllipse.useEllipse = true;
        for (const ContourParams &params : { withEllipse, ContourParams() }) {
            auto record = recordCentredOn(cx, cy);
            record->AxisA = 1e9;
            record->AxisB = -3;
            record->MaxDistance = 77;
            traceContour(frame, w, h, *record, params);
            QCOMPARE(record->CountourSize, 0);
            QCOMPARE(record->MaxDistance, 0);
            QVERIFY(record->filtered == histogram);
            for (const ContourRay &ray : record->contour) {
                QCOMPARE(ray.innerRadius, -1);
                // Each ray's end is its far end clipped to the image.
                QVERIFY(ray.outerX >= 0 && ray.outerX <= w);
                QVERIFY(ray.outerY >= 0 && ray.outerY <= h);
            }
            ::cleanOutsideGlow(frame, w, h, *record);
        }
        QVERIFY(std::equal(noise.cbegin(), noise.cend(), frame));
        QVERIFY(std::all_of(memory.cbegin(), memory.cbegin() + std::ptrdiff_t(guard),
                            [](std::uint8_t p) { return p == 255; }));
        QVERIFY(std::all_of(memory.cend() - std::ptrdiff_t(guard), memory.cend(),
                            [](std::uint8_t p) { return p == 255; }));
    }
};

QTEST_GUILESS_MAIN(tst_PolarContour)
#include "tst_polarcontour.moc"
