#include "analysis/numerichelpers.h"

#include <QtTest>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <vector>

namespace {
constexpr double kEps = 2.220446049250313e-16;

// The area of the points (trunc(a cos t), trunc(b sin t)) for t from start while below end, and
// the centre, by the shoelace sum in integers (the edges from the last point to the centre and on
// to the first add nothing).
int shoelaceEllipseArea(double a, double b, double start, double end, double step)
{
    std::int64_t sum = 0;
    std::int64_t px = 0;
    std::int64_t py = 0;
    for (double t = start; t < end; t += step) {
        const std::int64_t x = int(a * std::cos(t));
        const std::int64_t y = int(b * std::sin(t));
        sum += px * y - x * py;
        px = x;
        py = y;
    }
    return int(std::min<std::int64_t>(std::abs(sum / 2), 2147483647));
}

} // namespace

class tst_NumericHelpers : public QObject
{
    Q_OBJECT

private slots:
    void polygonArea_data()
    {
        QTest::addColumn<std::vector<int>>("xs");
        QTest::addColumn<std::vector<int>>("ys");
        QTest::addColumn<int>("area");
        QTest::newRow("unit square")
            << std::vector<int> { 0, 1, 1, 0 } << std::vector<int> { 0, 0, 1, 1 } << 1;
        QTest::newRow("triangle, sum 3, truncated")
            << std::vector<int> { 0, 3, 0 } << std::vector<int> { 0, 0, 1 } << 1;
        QTest::newRow("clockwise square")
            << std::vector<int> { 0, 0, 10, 10 } << std::vector<int> { 0, 10, 10, 0 } << 100;
        QTest::newRow("one point") << std::vector<int> { 5 } << std::vector<int> { 7 } << 0;
        QTest::newRow("no point") << std::vector<int> {} << std::vector<int> {} << 0;
    }
    void polygonArea()
    {
        QFETCH(std::vector<int>, xs);
        QFETCH(std::vector<int>, ys);
        QFETCH(int, area);
        QCOMPARE(::polygonArea(xs.data(), ys.data(), int(xs.size())), area);
    }

    void closedPolylineLength()
    {
        const int xs[] = { 0, 3, 3, 0 };
        const int ys[] = { 0, 0, 4, 4 };
        QCOMPARE(::closedPolylineLength(xs, ys, 4), 14.0);
        QCOMPARE(::closedPolylineLength(xs, ys, 2), 6.0); // there and back
        QCOMPARE(::closedPolylineLength(xs, ys, 1), 0.0);

        // Steps of every length up to beyond the short ones that are looked up, either way, and
        // steps as long as ints allow: each adds the square root of its squared length.
        std::vector<int> px { 0 };
        std::vector<int> py { 0 };
        for (int dx = -18; dx <= 18; ++dx) {
            for (int dy = -18; dy <= 18; dy += 3) {
                px.push_back(px.back() + dx);
                py.push_back(py.back() + dy);
            }
        }
        px.push_back(2147483647);
        py.push_back(-2147483647 - 1);
        px.push_back(-2147483647 - 1);
        py.push_back(5);
        double expected = 0.0;
        const std::size_t n = px.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const double dx = double(px[j]) - px[i];
            const double dy = double(py[j]) - py[i];
            expected += std::sqrt(dx * dx + dy * dy);
        }
        QVERIFY(::closedPolylineLength(px.data(), py.data(), int(n)) == expected);
    }

    void angles()
    {
        QCOMPARE(wrapAngleDifference(3 * kPi / 2, kPi / 2), kPi);
        QCOMPARE(wrapAngleDifference(0, 2 * kPi), 2 * kPi);
        QCOMPARE(wrapAngleDifference(1, 1), 0.0);
        QVERIFY(qFuzzyCompare(wrapAngleDifference(0, -kPi / 2), 3 * kPi / 2));
        QVERIFY(angleInRange(5, 1, 0.5));
        QVERIFY(!angleInRange(5, 1, 1));
        QVERIFY(angleInRange(5, 1, 5));
        QVERIFY(!angleInRange(5, 1, 3));
        QVERIFY(angleInRange(1, 2, 1));
        QVERIFY(!angleInRange(1, 2, 2));
        // Far-off angles land in range without taking forever.
        const double far = normalizeAngle(1e15);
        QVERIFY(far >= 0 && far <= 2 * kPi);
    }

    void percentages_data()
    {
        QTest::addColumn<double>("got");
        QTest::addColumn<double>("expected");
        QTest::newRow("asymmetry 3,1") << asymmetryPercent(3, 1, false) << 100.0;
        QTest::newRow("asymmetry 1,3") << asymmetryPercent(1, 3, false) << -100.0;
        QTest::newRow("asymmetry 0,0") << asymmetryPercent(0, 0, false) << 100.0;
        QTest::newRow("asymmetry 0,0 absolute") << asymmetryPercent(0, 0, true) << 100.0;
        QTest::newRow("asymmetry 3,2") << asymmetryPercent(3, 2, false) << 40.0;
        QTest::newRow("asymmetry 2,3") << asymmetryPercent(2, 3, false) << -40.0;
        QTest::newRow("asymmetry 2,3 absolute") << asymmetryPercent(2, 3, true) << 40.0;
        QTest::newRow("asymmetry 9,1 absolute capped") << asymmetryPercent(9, 1, true) << 100.0;
        QTest::newRow("share 0,0") << percentShare(0, 0) << 100.0;
        QTest::newRow("share 1,3") << percentShare(1, 3) << 25.0;
        QTest::newRow("of reference 0") << percentOfReference(0, 5) << 100.0;
        QTest::newRow("of reference 4") << percentOfReference(4, 1) << 25.0;
        QTest::newRow("rms 3,4") << rmsOfTwo(3, 4) << 5.0 / std::sqrt(2.0);
    }
    void percentages()
    {
        QFETCH(double, got);
        QFETCH(double, expected);
        QCOMPARE(got, expected);
    }

    void relativeDifference()
    {
        QVERIFY(relativeDifferenceExceeds(60, 40, 0.01));
        QVERIFY(!relativeDifferenceExceeds(40.3, 40, 0.01));
        QVERIFY(!relativeDifferenceExceeds(5, 0, 0.01));
        QVERIFY(!relativeDifferenceExceeds(5, 0.000001, 0.01));
    }

    void meansAndSpreads()
    {
        const int ints[] = { 1, 2, 3, 6 };
        QCOMPARE(meanOfInts(ints, 4), 3.0);
        QCOMPARE(meanOfInts(ints, 0), 0.0);
        const double values[] = { 2, 4, 4, 4, 5, 5, 7, 9 };
        QCOMPARE(meanOfDoubles(values, 8), 5.0);
        QVERIFY(qFuzzyCompare(sampleStdDev(values, 8), std::sqrt(32.0 / 7.0)));
        QCOMPARE(sampleStdDev(values, 0), 0.0);
        QVERIFY(std::isnan(sampleStdDev(values, 1)));
        double sd = -1;
        double mean = -1;
        meanAndSampleStdDev(values, 1, sd, mean);
        QCOMPARE(sd, 0.0);
        QCOMPARE(mean, 2.0);
        meanAndSampleStdDev(values, 0, sd, mean);
        QCOMPARE(sd, 0.0);
        QCOMPARE(mean, 0.0);
        meanAndSampleStdDev(values, 8, sd, mean);
        QCOMPARE(mean, 5.0);
        QVERIFY(qFuzzyCompare(sd, std::sqrt(32.0 / 7.0)));
        QCOMPARE(stdDevAround(values, 1, 3), 0.0);
        QCOMPARE(stdDevAround(values, 0, 3), 0.0);
        const double pair[] = { 1, 3 };
        QCOMPARE(stdDevAround(pair, 2, 0), std::sqrt(10.0));
        const double sorted[] = { 1, 2, 3, 10 };
        QCOMPARE(medianOfSorted(sorted, 0, 4), 2.5);
        QCOMPARE(medianOfSorted(sorted, 0, 3), 2.0);
        QCOMPARE(medianOfSorted(sorted, 1, 4), 3.0);
        QVERIFY(std::isnan(medianOfSorted(sorted, 2, 2)));
        QCOMPARE(indexNearestMean(sorted, 4), 2); // mean 4: 3 is nearest
        QCOMPARE(indexNearestMean(sorted, 0), 0);
    }

    // Arcs asked for again, among more arcs than are remembered between calls, give the area of
    // their own points: the points (trunc(a cos t), trunc(b sin t)) and the centre, by the
    // shoelace formula.
    void ellipseSectorAreaOfManyArcs()
    {
        for (int round = 0; round < 2; ++round) {
            for (int k = 1; k <= 100; ++k) {
                const int i = round == 0 ? k : 101 - k;
                const double start = i * 0.05;
                const double end = start + 0.2 + (i % 7) * 0.1;
                const double a = 40 + i;
                const double b = 30 + (i % 13);
                QCOMPARE(::ellipseSectorArea(a, b, start, end, kPi / 360),
                         shoelaceEllipseArea(a, b, start, end, kPi / 360));
            }
        }
    }

    // Large axes and long arcs, where sums of whole-pixel products reach far beyond what a double
    // holds exactly, give the same area as the integer shoelace sum.
    void ellipseSectorAreaOfLargeAxesAndLongArcs_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("step");
        // Short arcs, so that the areas stay within the int range.
        QTest::newRow("axes just below 2^20") << 1048575.9 << 1048575.5 << 0.3 << 0.3035 << 0.0005;
        QTest::newRow("axes of 2^20") << 1048576.0 << 1000000.0 << 0.3 << 0.3035 << 0.0005;
        QTest::newRow("negative axis") << -1048575.0 << 700000.0 << 0.3 << 0.3035 << 0.0005;
        QTest::newRow("4095 points") << 1e6 << 1e6 << 0.2 << 0.2 + 4094.5e-6 << 1e-6;
        QTest::newRow("4096 points") << 1e6 << 1e6 << 0.2 << 0.2 + 4095.5e-6 << 1e-6;
        QTest::newRow("4097 points") << 1e6 << 1e6 << 0.2 << 0.2 + 4096.5e-6 << 1e-6;
        // Points far out on a sliver of an arc: products of their coordinates beyond 2^53, an
        // area within the int range.
        QTest::newRow("sliver at 2^28")
            << 268435456.5 << 268435455.5 << 0.785 << 0.785 + 2.5e-8 << 1e-8;
        QTest::newRow("sliver at 2^30") << 1.07e9 << 1.07e9 << 0.4 << 0.4 + 3.5e-9 << 1e-9;
    }
    void ellipseSectorAreaOfLargeAxesAndLongArcs()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, step);
        const int area = ::ellipseSectorArea(a, b, start, end, step);
        QCOMPARE(area, shoelaceEllipseArea(a, b, start, end, step));
        QVERIFY(area < 2147483647);
    }

    // Axes beyond every int (as a user's fixed ellipse may give): the whole-pixel points are held
    // at the int range, and the area, far beyond it, is held at the largest int.
    void ellipseSectorAreaOfHugeAxes_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::newRow("1e308, a quarter") << 1e308 << 1e308 << 0.0 << kPi / 2;
        QTest::newRow("1e308, almost all round") << 1e308 << 1e308 << 0.1 << 0.05;
        QTest::newRow("-1e308 and 1e308") << -1e308 << 1e308 << 1.0 << 2.5;
        QTest::newRow("infinite") << HUGE_VAL << HUGE_VAL << 0.0 << kPi;
        QTest::newRow("2^31 and 3e9") << 2147483648.0 << 3e9 << 0.3 << 3.3;
    }
    void ellipseSectorAreaOfHugeAxes()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, start);
        QFETCH(double, end);
        QCOMPARE(::ellipseSectorArea(a, b, start, end, kPi / 360), 2147483647);
    }

    void ellipseSectorArea()
    {
        // A quarter of a 100 x 100 circle from whole-pixel points is a little below pi r^2 / 4.
        const int quarter = ::ellipseSectorArea(100, 100, 0, kPi / 2, kPi / 360);
        QVERIFY2(quarter > 7700 && quarter <= 7854, qPrintable(QString::number(quarter)));
        // An arc given through 0 is measured the short way round, as the same arc from 0.
        QCOMPARE(::ellipseSectorArea(50, 20, -kPi / 4, kPi / 4, kPi / 360),
                 ::ellipseSectorArea(50, 20, 7 * kPi / 4, kPi / 4, kPi / 360));
        QCOMPARE(::ellipseSectorArea(50, 20, 1, 1, kPi / 360), 0);
        // The points (10, 0) and (7, 7) at 0 and pi / 4 (pi / 2 itself is not reached) and the
        // centre: shoelace sum 70, area 35.
        QCOMPARE(::ellipseSectorArea(10, 10, 0, kPi / 2, kPi / 4), 35);
        QCOMPARE(::ellipseSectorArea(10, 10, 2 * kPi, kPi / 2 + 2 * kPi, kPi / 4), 35);
        QCOMPARE(::ellipseSectorArea(50, 20, 0, 1, 0), 0);
        // Points (x, 0) and (trunc(x / sqrt 2), 1): area x / 2, with x = a truncated, or held at
        // the largest int where a lies beyond it.
        QCOMPARE(::ellipseSectorArea(2.0e9, 2, 0, kPi / 2, kPi / 4), 1000000000);
        QCOMPARE(::ellipseSectorArea(2.2e9, 2, 0, kPi / 2, kPi / 4), 1073741823);
        QCOMPARE(::ellipseSectorArea(-2.2e9, 2, 0, kPi / 2, kPi / 4), 1073741824);
        // The full ellipse.
        const int full = ::ellipseSectorArea(60, 30, 0, 2 * kPi, kPi / 360);
        QVERIFY2(full < ellipseArea(60, 30) && full > 0.95 * ellipseArea(60, 30),
                 qPrintable(QString::number(full)));
    }

    void pointInAxisEllipse()
    {
        QVERIFY(::pointInAxisEllipse(13, 10, 10, 10, 3, 2));
        QVERIFY(!::pointInAxisEllipse(10, 13, 10, 10, 3, 2));
    }

    void distanceToEllipse_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("closestX");
        QTest::addColumn<double>("closestY");
        QTest::newRow("centre") << 0.0 << 0.0 << 2.0 << 1.0 << 1.0 << 0.0 << 1.0;
        QTest::newRow("beyond the major vertex") << 5.0 << 0.0 << 2.0 << 1.0 << 3.0 << 2.0 << 0.0;
        QTest::newRow("left of the major vertex")
            << -5.0 << 0.0 << 2.0 << 1.0 << 3.0 << -2.0 << 0.0;
        QTest::newRow("above the minor vertex") << 0.0 << 3.0 << 2.0 << 1.0 << 2.0 << 0.0 << 1.0;
        QTest::newRow("below the minor vertex") << 0.0 << -3.0 << 2.0 << 1.0 << 2.0 << 0.0 << -1.0;
        QTest::newRow("tall ellipse, on its minor axis")
            << 4.0 << 0.0 << 1.0 << 2.0 << 3.0 << 1.0 << 0.0;
        // Inside, on the major axis closer to the centre than a - b^2 / a: the closest point lies
        // off the axis, at x0 = a^2 u / (a^2 - b^2).
        QTest::newRow("inside on the major axis")
            << 1.0 << 0.0 << 2.0 << 1.0 << std::sqrt(6.0) / 3 << 4.0 / 3 << std::sqrt(5.0) / 3;
        QTest::newRow("tall ellipse, inside on its major axis")
            << 0.0 << -1.0 << 1.0 << 2.0 << std::sqrt(6.0) / 3 << std::sqrt(5.0) / 3 << -4.0 / 3;
    }
    void distanceToEllipse()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, distance);
        QFETCH(double, closestX);
        QFETCH(double, closestY);
        int iterations = 7;
        double cx = 99;
        double cy = 99;
        QCOMPARE(::distanceToEllipse(x, y, a, b, kEps, 1000, iterations, cx, cy), distance);
        QCOMPARE(iterations, 0);
        QCOMPARE(cx, closestX);
        QCOMPARE(cy, closestY);
    }

    void distanceToEllipseNewton()
    {
        // A point off the axes: the closest point lies on the ellipse, and the distance is the
        // smallest over a fine sampling of the ellipse.
        const double a = 100;
        const double b = 275;
        const struct
        {
            double x, y;
        } points[] = { { 150, 200 }, { -40, 300 }, { 30, -100 }, { -120, -10 } };
        for (const auto &p : points) {
            int iterations = 0;
            double cx = 0;
            double cy = 0;
            const double d = ::distanceToEllipse(p.x, p.y, a, b, kEps, 1000, iterations, cx, cy);
            QVERIFY(iterations >= 0);
            QVERIFY(std::abs(cx * cx / (a * a) + cy * cy / (b * b) - 1) < 1e-6);
            double best = std::numeric_limits<double>::max();
            for (int i = 0; i < 200000; ++i) {
                const double t = i * 2 * kPi / 200000;
                best = std::min(best, std::hypot(p.x - a * std::cos(t), p.y - b * std::sin(t)));
            }
            QVERIFY2(std::abs(d - best) < 1e-3, qPrintable(QString("%1 vs %2").arg(d).arg(best)));
            QVERIFY(std::abs(std::hypot(p.x - cx, p.y - cy) - d) < 1e-9);
        }
        int iterations = 0;
        double cx = 0;
        double cy = 0;
        QCOMPARE(::distanceToEllipse(150, 200, a, b, kEps, 0, iterations, cx, cy),
                 distanceToEllipseFailed());
        QCOMPARE(iterations, -1);
        QCOMPARE(distanceToEllipseFailed(), -std::numeric_limits<double>::max());
        // A negative step limit makes no step: the distance to the closest point passed in.
        cx = 200;
        cy = 138;
        QCOMPARE(::distanceToEllipse(200, 150, b, a, kEps, -1, iterations, cx, cy), 12.0);
        QCOMPARE(iterations, 0);
    }

    void distanceToCircleLeavesOutValues()
    {
        int iterations = 42;
        double cx = 7;
        double cy = 8;
        QCOMPARE(::distanceToEllipse(3, 4, 2, 2, kEps, 1000, iterations, cx, cy), 3.0);
        QCOMPARE(iterations, 42);
        QCOMPARE(cx, 7.0);
        QCOMPARE(cy, 8.0);
    }

    void randomGaussian()
    {
        // Standard normal: mean 0, deviation 1, and the tails of a normal distribution. The loop
        // also shows that drawing never hangs whatever the C library's rand() range is.
        const int n = 200000;
        double sum = 0;
        double squares = 0;
        int beyondTwo = 0;
        for (int i = 0; i < n; ++i) {
            const double g = ::randomGaussian();
            QVERIFY(std::isfinite(g));
            sum += g;
            squares += g * g;
            if (std::abs(g) > 2)
                ++beyondTwo;
        }
        const double mean = sum / n;
        const double variance = squares / n - mean * mean;
        QVERIFY2(std::abs(mean) < 0.02, qPrintable(QString::number(mean)));
        QVERIFY2(std::abs(variance - 1) < 0.03, qPrintable(QString::number(variance)));
        // P(|g| > 2) = 4.55 %.
        QVERIFY2(std::abs(beyondTwo / double(n) - 0.0455) < 0.004,
                 qPrintable(QString::number(beyondTwo)));
    }

    void movingAverage_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("window");
        QTest::addColumn<std::vector<double>>("expected");
        QTest::newRow("window 3 wraps round")
            << std::vector<double> { 3, 0, 0, 0, 6 } << 3 << std::vector<double> { 3, 1, 0, 2, 3 };
        // An even window takes one more value after i than before it.
        QTest::newRow("window 2") << std::vector<double> { 2, 4, 6, 8 } << 2
                                  << std::vector<double> { 3, 5, 7, 5 };
        QTest::newRow("window 1 keeps the values")
            << std::vector<double> { 1, 5, 2 } << 1 << std::vector<double> { 1, 5, 2 };
    }
    void movingAverage()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(int, window);
        QFETCH(std::vector<double>, expected);
        ::movingAverage(values.data(), int(values.size()), window);
        QCOMPARE(values, expected);
    }

    void movingAverageWindow60()
    {
        // A window of 60 averages i - 29 .. i + 30: a single 60 among zeros reaches exactly the 60
        // positions 30 before it .. 29 after it.
        std::vector<double> values(100, 0.0);
        values[50] = 60;
        ::movingAverage(values.data(), 100, 60);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(values[std::size_t(i)], (i >= 20 && i <= 79) ? 1.0 : 0.0);
    }

    void openFileUtf16()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Ärger ✓ 指.ini"));
        std::FILE *file = ::openFileUtf16(path.toStdU16String(), u"w");
        QVERIFY(file);
        std::fputs("[common]\n", file);
        std::fclose(file);
        QFile check(path);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("[common]\n"));

        QVERIFY(!::openFileUtf16(dir.filePath("missing.ini").toStdU16String(), u"r"));
        QVERIFY(!::openFileUtf16(std::u16string(), u"r"));
        std::u16string broken = path.toStdU16String();
        broken += char16_t(0xD800); // a lone surrogate names no file
        QVERIFY(!::openFileUtf16(broken, u"w"));
    }

    void comparisonsAndRounding()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(equalDoubles(1.5, 1.5));
        QVERIFY(!equalDoubles(nan, nan));
        QVERIFY(notEqualDoubles(nan, 1));
        QVERIFY(greaterThan(2, 1) && !greaterThan(1, 1));
        QVERIFY(greaterOrEqual(1, 1) && lessOrEqual(1, 1));
        QVERIFY(lessThan(1, 2) && !lessThan(2, 2));
        QCOMPARE(maxOfInts(3, -4), 3);
        QCOMPARE(minOfInts(3, -4), -4);
        QCOMPARE(maxOfDoubles(0.5, 0.25), 0.5);
        QCOMPARE(minOfDoubles(0.5, 0.25), 0.25);
        QCOMPARE(floorToInt(-1.5), -2);
        QCOMPARE(roundHalfUp(-1.5), -1);
        QCOMPARE(roundHalfUp(2.5), 3);
        QCOMPARE(absoluteDifference(2, 5), 3.0);
        QCOMPARE(truncToInt(-2.7), -2);
        QCOMPARE(truncToInt(1e300), std::numeric_limits<int>::max());
        QCOMPARE(truncToInt(-1e300), std::numeric_limits<int>::min());
        QCOMPARE(truncToInt(nan), 0);
    }

    void sampleBilinear()
    {
        const std::uint8_t image[] = { 0, 100, 200, 40 }; // 2 x 2
        QCOMPARE(::sampleBilinear(image, 2, 2, 0, 0), 0);
        QCOMPARE(::sampleBilinear(image, 2, 2, 0.5, 0), 50);
        QCOMPARE(::sampleBilinear(image, 2, 2, 0.5, 0.5), 85);
        // Outside pixels count as 0 instead of reading past the buffer.
        QCOMPARE(::sampleBilinear(image, 2, 2, 1.5, 1), 20);
        QCOMPARE(::sampleBilinear(image, 2, 2, -5, 9), 0);
    }

    void drawLine600()
    {
        std::vector<std::uint8_t> canvas(600 * 4, 0);
        QCOMPARE(::drawLine600(canvas, 0, 0, 3, 3, 7), 3 * 600);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(canvas[std::size_t(i) * 601]), 7);
        QCOMPARE(std::count(canvas.begin(), canvas.end(), 7), 4);
        // A line leaving the canvas sets only its points on the canvas.
        ::drawLine600(canvas, 598, 1, 605, 1, 9);
        QCOMPARE(std::count(canvas.begin(), canvas.end(), 9), 2);
        ::drawLine600(canvas, 10, 2, 10, 40, 5);
        QCOMPARE(std::count(canvas.begin(), canvas.end(), 5), 2);
    }

    void indexOfOrAppend()
    {
        std::vector<int> list;
        QCOMPARE(::indexOfOrAppend(list, 5), 0);
        QCOMPARE(::indexOfOrAppend(list, 8), 1);
        QCOMPARE(::indexOfOrAppend(list, 5), 0);
        QCOMPARE(list.size(), std::size_t(2));
        list.clear();
        for (int i = 0; i < 255; ++i)
            QCOMPARE(::indexOfOrAppend(list, i * 3), i);
        QCOMPARE(::indexOfOrAppend(list, -1), 0);
        QCOMPARE(list.size(), std::size_t(255));
        QCOMPARE(::indexOfOrAppend(list, 254 * 3), 254);
    }
};

QTEST_GUILESS_MAIN(tst_NumericHelpers)
#include "tst_numerichelpers.moc"
