/*
 * Tests the comparisons in LiveAgreement between two Outcome records: each named check,
 * disagreements() gathering them, and the polygon helpers. fingerOutcome() builds one fixed finger
 * result, and a fresh copy of it serves as both sides of each comparison. Data-driven tests apply
 * one Change, a function on Outcome, to our side or the peer's. They then require that only the
 * matching check reports. Tolerance rows show that small shifts pass, and the no-finger test shows
 * that shape checks drop out while the exact ones remain.
 */
#include "bench/liveagreement.h"

#include <QtTest>

#include <cmath>
#include <functional>

using LiveAgreement::Outcome;
using LiveAgreement::Point;

namespace {

using Check = std::string (*)(const Outcome &, const Outcome &);

struct NamedCheck
{
    const char *name;
    Check check;
};

// The names here must equal the strings in oneFieldDiffers's data column. That test requires the
// named check to report and every other entry to stay silent, so a new check must be listed here
// and must ignore the other rows' changes.
const NamedCheck kChecks[] = {
    { "threshold", LiveAgreement::compareThreshold },
    { "kept areas", LiveAgreement::compareKeptAreas },
    { "total intensity", LiveAgreement::compareTotalIntensity },
    { "processed buffer", LiveAgreement::compareProcessed },
    { "halves", LiveAgreement::compareHalves },
    { "contour", LiveAgreement::compareContour },
    { "ellipse", LiveAgreement::compareEllipse },
    { "sectors", LiveAgreement::compareSectors },
};

// n points on the ellipse with semi-axes a (along x) and b around (cx, cy), rounded to pixels.
std::vector<Point> ellipsePoints(double cx, double cy, double a, double b, int n)
{
    std::vector<Point> points;
    for (int k = 0; k < n; ++k) {
        // t advances by 2π/n; with n = 360 there is one point per degree, starting at (cx + a,
        // cy).
        const double t = 2.0 * M_PI * k / n;
        points.push_back(
            { int(std::lround(cx + a * std::cos(t))), int(std::lround(cy + b * std::sin(t))) });
    }
    return points;
}

// A finger's results as both sides give them: a ring around a finger of semi-axes 60 and 80,
// named and statistics sectors that share 20000 lit pixels.
Outcome fingerOutcome()
{
    Outcome o;
    o.threshold = 21;
    // The first kept component, 20000 pixels, equals the lit area that every sector set below adds
    // up to.
    o.keptAreas = { 20000, 45, 31 };
    o.totalIntensity = 2750000;
    // This gives 3072 bytes, and every seventh one is set to 22 + i % 200. For example, i = 7
    // gives 29, while byte 100 (not a multiple of 7) stays 0, so flipping its low bit makes it 1.
    o.processed.assign(64 * 48, 0);
    for (std::size_t i = 0; i < o.processed.size(); i += 7)
        o.processed[i] = std::uint8_t(22 + i % 200);
    // The inner contour has semi-axes 60 across and 80 down; the outer contour has 95 and 115
    // around the same centre (200, 150).
    o.innerContour = ellipsePoints(200, 150, 60, 80, 360);
    o.outerContour = ellipsePoints(200, 150, 95, 115, 360);
    o.ellipse = { 200.0, 150.0, 80.0, 60.0, 3.0 * M_PI / 2.0 };
    // The named sectors' areas 5000 + 3000 + 12000, the halves 10100 + 9900 and the sixteen
    // statistics sectors 16 × 1250 each make 20000. Their intensities each add to 2,750,000, which
    // equals totalIntensity.
    o.namedSectors = { { 5000, 690000 }, { 3000, 410000 }, { 12000, 1650000 } };
    o.halves = { { 10100, 1390000 }, { 9900, 1360000 } };
    for (int k = 0; k < 16; ++k)
        o.statSectors.push_back({ 1250, 171875 });
    return o;
}

// Moves every point away from (cx, cy) by the factor.
void scale(std::vector<Point> &points, double cx, double cy, double factor)
{
    // The distance from the centre scales and the result is rounded. For example, (260, 150) at
    // factor 1.03 becomes 200 + 60 × 1.03 = 261.8, so (262, 150).
    for (Point &p : points)
        p = { int(std::lround(cx + (p.x - cx) * factor)),
              int(std::lround(cy + (p.y - cy) * factor)) };
}

using Change = std::function<void(Outcome &)>;

} // namespace

// Registers Change so that QTest data columns can hold it and QFETCH can read it back.
Q_DECLARE_METATYPE(Change)

class tst_LiveAgreement : public QObject
{
    Q_OBJECT

private slots:
    void sameResultsAgree()
    {
        for (bool finger : { true, false })
            QVERIFY(LiveAgreement::disagreements(fingerOutcome(), fingerOutcome(), finger).empty());
        // The kept components may come in any order.
        Outcome peer = fingerOutcome();
        // A reversed list must still agree, so the kept areas are compared as a set rather than
        // position by position.
        std::reverse(peer.keptAreas.begin(), peer.keptAreas.end());
        QVERIFY(LiveAgreement::disagreements(fingerOutcome(), peer, true).empty());
    }

    // Each check on its own catches a change of its field, on either side, and no other check
    // does.
    void oneFieldDiffers_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("check");
        QTest::newRow("threshold one level up")
            << Change([](Outcome &o) { ++o.threshold; }) << "threshold";
        QTest::newRow("a kept component one pixel larger")
            << Change([](Outcome &o) { ++o.keptAreas[1]; }) << "kept areas";
        QTest::newRow("a kept component missing")
            << Change([](Outcome &o) { o.keptAreas.pop_back(); }) << "kept areas";
        QTest::newRow("total intensity one more")
            << Change([](Outcome &o) { ++o.totalIntensity; }) << "total intensity";
        QTest::newRow("one processed byte")
            << Change([](Outcome &o) { o.processed[100] ^= 1; }) << "processed buffer";
        QTest::newRow("processed buffer one byte short")
            << Change([](Outcome &o) { o.processed.pop_back(); }) << "processed buffer";
        QTest::newRow("upper half one pixel more")
            << Change([](Outcome &o) { ++o.halves[0].area; }) << "halves";
        QTest::newRow("lower half one level more")
            << Change([](Outcome &o) { ++o.halves[1].intensity; }) << "halves";
        QTest::newRow("finger's edge 3 % wider")
            << Change([](Outcome &o) { scale(o.innerContour, 200, 150, 1.03); }) << "contour";
        QTest::newRow("glow's outer edge 3 % wider")
            << Change([](Outcome &o) { scale(o.outerContour, 200, 150, 1.03); }) << "contour";
        QTest::newRow("one point of the finger's edge 8 pixels out")
            << Change([](Outcome &o) { o.innerContour[90].y += 8; }) << "contour";
        QTest::newRow("no finger's edge")
            << Change([](Outcome &o) { o.innerContour.clear(); }) << "contour";
        QTest::newRow("ellipse centre 2 pixels off")
            << Change([](Outcome &o) { o.ellipse.cx += 2.0; }) << "ellipse";
        QTest::newRow("ellipse 6 % longer")
            << Change([](Outcome &o) { o.ellipse.axisA *= 1.06; }) << "ellipse";
        QTest::newRow("ellipse 6 % wider")
            << Change([](Outcome &o) { o.ellipse.axisB *= 1.06; }) << "ellipse";
        QTest::newRow("ellipse turned by 0.06")
            << Change([](Outcome &o) { o.ellipse.theta += 0.06; }) << "ellipse";
        // The row replaces the ellipse with zero axes centred at (320, 240) instead of (200, 150),
        // and the ellipse check must report it.
        QTest::newRow("fallback ellipse") << Change([](Outcome &o) {
            o.ellipse = { 320.0, 240.0, 0.0, 0.0, 3.0 * M_PI / 2.0 };
        }) << "ellipse";
        // 0.5 % of the 20000 pixels of all sectors is 100.
        QTest::newRow("named sector 101 pixels more")
            << Change([](Outcome &o) { o.namedSectors[1].area += 101; }) << "sectors";
        // 16500 is 0.6 % of the total ring intensity of 2,750,000, just past a limit that the
        // 11000 (0.4 %) tolerance row stays within.
        QTest::newRow("statistics sector's intensity 0.6 % of the ring less")
            << Change([](Outcome &o) { o.statSectors[7].intensity -= 16500; }) << "sectors";
        QTest::newRow("a statistics sector missing")
            << Change([](Outcome &o) { o.statSectors.pop_back(); }) << "sectors";
    }
    void oneFieldDiffers()
    {
        QFETCH(Change, change);
        QFETCH(QString, check);
        for (bool peerSide : { false, true }) {
            Outcome ours = fingerOutcome();
            Outcome peer = fingerOutcome();
            // Applying the change to each side in turn shows that every check reports a difference
            // in either direction.
            change(peerSide ? peer : ours);
            for (const NamedCheck &c : kChecks) {
                const std::string problem = c.check(ours, peer);
                // The check named in the row must return text and every other check must return an
                // empty string; the inequality fails in both wrong cases.
                QVERIFY2(problem.empty() != (check == QLatin1String(c.name)),
                         qPrintable(QStringLiteral("%1 check, %2 side changed: \"%3\"")
                                        .arg(QLatin1String(c.name),
                                             peerSide ? QStringLiteral("the peer's")
                                                      : QStringLiteral("our"),
                                             QString::fromStdString(problem))));
            }
            // disagreements() must add exactly one entry for the single failing check, with no
            // extra problems from elsewhere.
            QCOMPARE(LiveAgreement::disagreements(ours, peer, true).size(), std::size_t(1));
        }
    }

    // Differences that the two methods make on a real glow stay within the stated tolerances.
    void differencesWithinTolerance_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("finger's edge 1 % wider")
            << Change([](Outcome &o) { scale(o.innerContour, 200, 150, 1.01); });
        QTest::newRow("one point of the finger's edge 5 pixels out")
            << Change([](Outcome &o) { o.innerContour[90].y += 5; });
        QTest::newRow("ellipse centre a pixel off, 4 % longer, turned by 0.04")
            << Change([](Outcome &o) {
                   o.ellipse.cx += 1.0;
                   o.ellipse.axisA *= 1.04;
                   o.ellipse.theta -= 0.04;
               });
        // 99 pixels stays under the 100-pixel limit that the "101 pixels" row exceeds, and 11000
        // is 0.4 % of 2,750,000.
        QTest::newRow("sectors 99 pixels and 0.4 % of the intensity off") << Change([](Outcome &o) {
            o.namedSectors[0].area -= 99;
            o.statSectors[3].intensity += 11000;
        });
    }
    void differencesWithinTolerance()
    {
        QFETCH(Change, change);
        Outcome peer = fingerOutcome();
        change(peer);
        const std::vector<std::string> problems =
            LiveAgreement::disagreements(fingerOutcome(), peer, true);
        QVERIFY2(problems.empty(), problems.empty() ? "" : problems.front().c_str());
    }

    // Without a finger only the exact checks are made: the shapes of noise are not compared.
    void withoutFingerOnlyExactChecks()
    {
        Outcome peer = fingerOutcome();
        peer.innerContour.clear();
        // The peer differs by three shape results: no inner contour, the fallback ellipse and one
        // empty statistics sector. With a finger each counts once, so three problems; without a
        // finger none counts.
        peer.ellipse = { 320.0, 240.0, 0.0, 0.0, 3.0 * M_PI / 2.0 };
        peer.statSectors[0].area = 0;
        QVERIFY(LiveAgreement::disagreements(fingerOutcome(), peer, false).empty());
        QCOMPARE(LiveAgreement::disagreements(fingerOutcome(), peer, true).size(), std::size_t(3));
        // The halves are an exact check, so this one-pixel change reports even without a finger.
        ++peer.halves[0].area;
        QCOMPARE(LiveAgreement::disagreements(fingerOutcome(), peer, false).size(), std::size_t(1));
    }

    void polygonMeasures()
    {
        const std::vector<Point> square = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
        // The same 10 × 10 square gives 100 in both directions of travel, so the area is taken
        // without sign.
        QCOMPARE(LiveAgreement::polygonArea(square), 100.0);
        std::vector<Point> clockwise(square.rbegin(), square.rend());
        QCOMPARE(LiveAgreement::polygonArea(clockwise), 100.0);
        // This gives 5 rather than 3. (13, 10) lies 3 from the corner (10, 10), but the inside
        // point (5, 5) lies 5 from every edge, so distance is measured to the outline rather than
        // to the filled area.
        QCOMPARE(LiveAgreement::farthestFromPolygon({ { 5, 5 }, { 13, 10 } }, square), 5.0);
        // (14, 13) is nearest the corner (10, 10): √(4² + 3²) = 5.
        QCOMPARE(LiveAgreement::farthestFromPolygon({ { 14, 13 } }, square), 5.0);
        // No points gives 0, while an empty polygon on the next line gives infinity.
        QCOMPARE(LiveAgreement::farthestFromPolygon({}, square), 0.0);
        QVERIFY(std::isinf(LiveAgreement::farthestFromPolygon({ { 1, 1 } }, {})));
    }
};

QTEST_APPLESS_MAIN(tst_LiveAgreement)
#include "tst_liveagreement.moc"
