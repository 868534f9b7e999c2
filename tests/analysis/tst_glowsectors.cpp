#include "analysis/glowcomponents.h"
#include "analysis/glowsectors.h"
#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"
#include "analysis/polarcontour.h"
#include "analysis/sectorlayout.h"

#include "syntheticframes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>

namespace {

QStringList names(const std::vector<SectorResult> &sectors)
{
    QStringList list;
    for (const SectorResult &s : sectors)
        list << QString::fromStdString(s.Name);
    return list;
}

int totalArea(const std::vector<SectorResult> &sectors)
{
    int sum = 0;
    for (const SectorResult &s : sectors)
        sum += s.Area;
    return sum;
}

// A record with a valid, upright ellipse at (cx, cy) and no contour.
std::unique_ptr<GlowAnalysis> uprightRecord(double cx, double cy)
{
    auto record = std::make_unique<GlowAnalysis>();
    record->CX = cx;
    record->CY = cy;
    record->AxisA = 20;
    record->AxisB = 15;
    record->Theta = 3 * kPi / 2;
    return record;
}

// A frame of random levels, about darkShare / 256 of its pixels dark.
std::vector<std::uint8_t> scatteredFrame(int w, int h, unsigned seed, int darkShare)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> level(0, 255);
    std::vector<std::uint8_t> frame(std::size_t(w * h));
    for (std::uint8_t &pixel : frame)
        pixel = std::uint8_t(level(engine) < darkShare ? 0 : level(engine));
    return frame;
}

// An upright record at (cx, cy) whose traced inner radii run up from `radius` by one per ray and
// fall back every `period` rays.
std::unique_ptr<GlowAnalysis> jaggedRecord(double cx, double cy, double maxDistance, int radius,
                                           int period)
{
    auto record = uprightRecord(cx, cy);
    record->MaxDistance = maxDistance;
    record->CountourSize = kContourRays;
    for (int k = 0; k < kContourRays; ++k) {
        ContourRay &ray = record->contour[std::size_t(k)];
        ray.angle = rayDirections().angle[std::size_t(k)];
        ray.innerRadius = radius + k % period;
        ray.outerRadius = ray.innerRadius + 10;
    }
    return record;
}

// The counts of each sector of the list, pixel by pixel: each lit pixel of its triangle's spans
// that no earlier sector took, tested against the inner contour one by one.
struct PlainCounts
{
    int area = 0;
    int intensity = 0;
    int inner = 0;
};
// Adds the lit pixels of the triangle's spans that are not yet taken, and takes them.
void countTrianglePixels(PlainCounts &c, const std::vector<std::uint8_t> &frame, int w, int h,
                         std::vector<std::uint8_t> &taken, const GlowAnalysis &record, int cx,
                         int cy, const std::array<int, 6> &corners)
{
    fillTriangle(corners[0], corners[1], corners[2], corners[3], corners[4], corners[5], w, h,
                 [&](int y, int x, int count) {
                     for (int i = x; i < x + count; ++i) {
                         const std::size_t at = std::size_t(y * w + i);
                         if (frame[at] == 0 || taken[at])
                             continue;
                         taken[at] = 1;
                         ++c.area;
                         c.intensity += frame[at];
                         c.inner += insideContourByAngle(record.contour, record.CountourSize, cx,
                                                         cy, i, y, true);
                     }
                 });
}

std::vector<PlainCounts> plainSectorCounts(const std::vector<std::uint8_t> &frame, int w, int h,
                                           const GlowAnalysis &record, bool statistics)
{
    const int cx = int(record.CX);
    const int cy = int(record.CY);
    const double reach = record.MaxDistance * 1.1;
    std::vector<std::uint8_t> taken(frame.size(), 0);
    std::vector<PlainCounts> counts;
    for (const SectorResult &sector : statistics ? record.stat : record.sectors) {
        const double s = record.Theta + sector.StartAngle;
        const double e = record.Theta + sector.EndAngle;
        const double halfCos = std::abs(std::cos((e - s) / 2));
        const double leg = halfCos > 1e-6 ? reach / halfCos : reach;
        PlainCounts c;
        countTrianglePixels(c, frame, w, h, taken, record, cx, cy,
                            { cx, cy, cx + int(std::cos(s) * leg), cy + int(leg * std::sin(s)),
                              cx + int(leg * std::cos(e)), cy + int(leg * std::sin(e)) });
        counts.push_back(c);
    }
    return counts;
}

} // namespace

class tst_GlowSectors : public QObject
{
    Q_OBJECT

private slots:
    void sectorTable_data()
    {
        QTest::addColumn<int>("finger");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("right thumb") << 0 << 8 << "Right eye"
                                     << "Cerebral zone (cortex)";
        QTest::newRow("right index") << 1 << 9 << "Spine - cervical zone"
                                     << "Transverse colon";
        QTest::newRow("right middle") << 2 << 7 << "Thorax zone, Respiratory system"
                                      << "Cerebral zone (vessels)";
        QTest::newRow("right ring") << 3 << 9 << "Pituitary gland"
                                    << "Epiphysis";
        QTest::newRow("right little") << 4 << 6 << "Duodenum"
                                      << "Coronary vessels";
        QTest::newRow("left thumb") << 5 << 8 << "Right eye"
                                    << "Cerebral zone (cortex)";
        QTest::newRow("left index") << 6 << 9 << "Descending colon"
                                    << "Transverse colon";
        QTest::newRow("left middle") << 7 << 7 << "Cardiovascular system"
                                     << "Cerebral zone (vessels)";
        QTest::newRow("left ring") << 8 << 9 << "Hypothalamus"
                                   << "Epiphysis";
        QTest::newRow("left little") << 9 << 6 << "Left part of heart"
                                     << "Coronary vessels";
        QTest::newRow("index 10") << 10 << 0 << ""
                                  << "";
        QTest::newRow("index -1") << -1 << 0 << ""
                                  << "";
    }
    void sectorTable()
    {
        QFETCH(int, finger);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        SectorLayout layout(3); // replaced, not appended to
        layout.setFinger(finger);
        QCOMPARE(layout.count(), count);
        if (count == 0)
            return;
        QCOMPARE(names(layout.sectors()).first(), first);
        QCOMPARE(names(layout.sectors()).last(), last);
        for (const SectorResult &s : layout.sectors()) {
            QCOMPARE(s.Area, 0);
            QCOMPARE(s.StartContourIndex, -1);
            QCOMPARE(s.EndContourIndex, -1);
        }
    }

    void thumbsShareTheirSectorsAndWomenNamesDiffer()
    {
        QCOMPARE(names(SectorLayout(0).sectors()), names(SectorLayout(5).sectors()));
        const SectorLayout index(1);
        const SectorLayout thumb(0);
        const SectorResult &sacrum = index.sectors()[3];
        QCOMPARE(sacrum.Name, std::string("Sacrum, Prostate"));
        QCOMPARE(sacrum.NameW, std::string("Sacrum"));
        QCOMPARE(sacrum.StartAngle, 190 * 0.017453292519943295);
        QCOMPARE(sacrum.EndAngle, 220 * 0.017453292519943295);
        const SectorResult &eye = thumb.sectors()[0];
        QCOMPARE(eye.NameW, eye.Name);
        // The sector through 0 starts above its end.
        const SectorResult &cortex = thumb.sectors()[7];
        QVERIFY(cortex.StartAngle > cortex.EndAngle);
    }

    void equalSectors()
    {
        SectorLayout layout(2);
        layout.setEqualSectors(16);
        QCOMPARE(layout.count(), 16);
        for (int i = 0; i < 16; ++i) {
            const SectorResult &s = layout.sectors()[std::size_t(i)];
            QCOMPARE(s.Name, std::to_string(i + 1));
            QCOMPARE(s.NameW, s.Name);
            QCOMPARE(s.StartAngle, i * 22.5 * 0.017453292519943295);
            QCOMPARE(s.EndAngle, (i + 1) * 22.5 * 0.017453292519943295);
        }
        layout.setEqualSectors(0);
        QCOMPARE(layout.count(), 16);
        layout.setEqualSectors(-4);
        QCOMPARE(layout.count(), 16);
    }

    // One lit pixel in a chosen direction from the centre of an upright finger lands in the sector
    // that holds that direction, and in the image half of its row.
    void pixelLandsInItsSector_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QString>("sector");
        QTest::addColumn<bool>("top");
        QTest::newRow("above: the top of the finger") << 0 << -30 << "Cerebral zone (cortex)"
                                                      << true;
        QTest::newRow("right on screen: 90 degrees")
                << 30 << 0 << "Left ear, Nose, Maxillary sinus" << true;
        QTest::newRow("below: 180 degrees")
                << 0 << 30 << "Thyroid gland, Throat, Larynx, Trachea" << false;
        QTest::newRow("left on screen: 270 degrees")
                << -30 << 0 << "Right ear, Nose, Maxillary sinus" << true;
        QTest::newRow("up and right: 30 degrees")
                << 15 << -26 << "Cerebral zone (cortex)" << true;
        QTest::newRow("up and right: 60 degrees") << 26 << -15 << "Left eye" << true;
    }
    void pixelLandsInItsSector()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QString, sector);
        QFETCH(bool, top);
        const int w = 101;
        const int h = 101;
        std::vector<std::uint8_t> frame(std::size_t(w * h), 0);
        frame[std::size_t((50 + dy) * w + 50 + dx)] = 77;
        auto record = uprightRecord(50.5, 50.9); // truncated to the pixel (50, 50)
        record->sectors = SectorLayout(0).sectors();
        computeSectors(frame.data(), w, h, *record, false);
        QCOMPARE(totalArea(record->sectors), 1);
        for (const SectorResult &s : record->sectors) {
            if (s.Area == 1) {
                QCOMPARE(QString::fromStdString(s.Name), sector);
                QCOMPARE(s.Intencity, 77);
                QCOMPARE(s.MidIntencity, 77.0);
            }
        }
        QCOMPARE(record->SectorTop.Area, top ? 1 : 0);
        QCOMPARE(record->SectorBottom.Area, top ? 0 : 1);
    }

    // Every lit pixel is counted once: the sectors of a finger cover the frame without double
    // counting, a sector that repeats an earlier one gets nothing, and the halves split the frame
    // at the centre row (the row itself belongs to the upper half).
    void pixelsAreCountedOnce_data()
    {
        QTest::addColumn<int>("finger");
        QTest::addColumn<double>("theta");
        QTest::newRow("thumb upright") << 0 << 3 * kPi / 2;
        QTest::newRow("left middle tilted") << 7 << 4.0;
        QTest::newRow("right index, theta 0") << 1 << 0.0;
    }
    void pixelsAreCountedOnce()
    {
        QFETCH(int, finger);
        QFETCH(double, theta);
        const int w = 120;
        const int h = 90;
        const std::vector<std::uint8_t> frame(std::size_t(w * h), 3);
        auto record = uprightRecord(70, 30);
        record->Theta = theta;
        SectorLayout layout(finger);
        layout.addSector(0, 360.0 / 7, "repeat"); // overlaps sectors added before it
        record->sectors = layout.sectors();
        computeSectors(frame.data(), w, h, *record, false);
        QCOMPARE(totalArea(record->sectors), w * h);
        QCOMPARE(record->sectors.back().Area, 0);
        QCOMPARE(record->SectorTop.Area, 31 * w);
        QCOMPARE(record->SectorBottom.Area, (h - 31) * w);
        QCOMPARE(record->SectorTop.Intencity, 3 * 31 * w);
    }

    // The image halves against a pixel-by-pixel count of their triangles' spans (the upper half
    // first, sharing the taken pixels with the lower one): the centre inside, on the first and
    // the last row and column, and beyond each side of the image, where the triangles no longer
    // reach over whole rows or over any.
    void halvesMatchAPixelByPixelCount_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("centre inside") << QSize(37, 23) << QPointF(18.7, 11.2);
        QTest::newRow("first row and column") << QSize(37, 23) << QPointF(0.5, 0.5);
        QTest::newRow("last row and column") << QSize(37, 23) << QPointF(36.9, 22.9);
        QTest::newRow("one pixel") << QSize(1, 1) << QPointF(0.5, 0.5);
        QTest::newRow("one column") << QSize(1, 40) << QPointF(0.5, 13.5);
        QTest::newRow("just right of the image") << QSize(37, 23) << QPointF(37.5, 11.2);
        QTest::newRow("far right of the image") << QSize(37, 23) << QPointF(111.5, 11.2);
        QTest::newRow("far left of the image") << QSize(37, 23) << QPointF(-74.5, 5.5);
        QTest::newRow("far above the image") << QSize(37, 23) << QPointF(18.5, -69.5);
        QTest::newRow("far below the image") << QSize(37, 23) << QPointF(18.5, 69.5);
        QTest::newRow("just below the image") << QSize(37, 23) << QPointF(18.5, 23.5);
    }
    void halvesMatchAPixelByPixelCount()
    {
        QFETCH(QSize, size);
        QFETCH(QPointF, centre);
        const int w = size.width();
        const int h = size.height();
        const std::vector<std::uint8_t> frame =
            scatteredFrame(w, h, static_cast<unsigned>(w * 1000 + h), 60);
        auto record = jaggedRecord(centre.x(), centre.y(), 10, 4, 7);
        record->sectors = SectorLayout(3).sectors();
        computeSectors(frame.data(), w, h, *record, false);

        const int cx = int(centre.x());
        const int cy = int(centre.y());
        std::vector<std::uint8_t> taken(frame.size(), 0);
        PlainCounts halves[2];
        for (int side = 0; side < 2; ++side) {
            const int apexY = side == 0 ? cy - 2 * h : cy + 2 * h;
            countTrianglePixels(halves[side], frame, w, h, taken, *record, cx, cy,
                                { cx - 2 * w, cy, cx, apexY, cx + 2 * w, cy });
        }
        QCOMPARE(record->SectorTop.Area, halves[0].area);
        QCOMPARE(record->SectorTop.Intencity, halves[0].intensity);
        QCOMPARE(record->SectorTop.InnerNoiseArea, halves[0].inner);
        QCOMPARE(record->SectorBottom.Area, halves[1].area);
        QCOMPARE(record->SectorBottom.Intencity, halves[1].intensity);
        QCOMPARE(record->SectorBottom.InnerNoiseArea, halves[1].inner);
    }

    void invalidEllipseOrEmptyListMeasuresNothing()
    {
        const std::vector<std::uint8_t> frame(100 * 100, 50);
        auto record = uprightRecord(50, 50);
        record->AxisA = -1;
        record->sectors = SectorLayout(2).sectors();
        computeSectors(frame.data(), 100, 100, *record, false);
        QCOMPARE(totalArea(record->sectors), 0);
        QCOMPARE(record->SectorTop.Area, 0);

        auto empty = uprightRecord(50, 50);
        empty->sectors = SectorLayout(10).sectors();
        computeSectors(frame.data(), 100, 100, *empty, false);
        QCOMPARE(empty->SectorTop.Area, 0);
        QCOMPARE(empty->SectorBottom.Area, 0);
    }

    // On a traced ring the contour measures of four quarter sectors are those of a quarter ring.
    void contourMeasuresOfARing()
    {
        const int w = 200;
        const int h = 200;
        std::vector<std::uint8_t> frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, 100, 100, 40, 60);
        auto record = std::make_unique<GlowAnalysis>();
        labelGlowComponents(frame.data(), w, h, 30, *record, 20);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QCOMPARE(record->CountourSize, kContourRays);
        record->AxisA = record->AxisB = 40;
        record->Theta = 3 * kPi / 2;
        SectorLayout layout;
        layout.setEqualSectors(4);
        record->stat = layout.sectors();
        computeSectors(frame.data(), w, h, *record, true);
        const double ringQuarter = kPi * (60 * 60 - 40 * 40) / 4;
        const double discQuarter = kPi * 40 * 40 / 4;
        for (const SectorResult &s : record->stat) {
            QVERIFY2(qAbs(s.Area - ringQuarter) < 0.04 * ringQuarter, qPrintable(QString::number(s.Area)));
            QVERIFY(qAbs(s.InnerArea - discQuarter) < 0.05 * discQuarter);
            QVERIFY(qAbs(s.InnerContourRadius - 40) < 1.5);
            QVERIFY(qAbs(s.OuterContourRadius - 60) < 1.5);
            QVERIFY(qAbs(s.NormArea - double(s.Area) / s.InnerArea) < 1e-12);
            // Closed polygons through a quarter arc: arc and chord, longer for the outer one.
            QVERIFY(s.InnerContourLength > kPi * 40 / 2 + 40 * std::sqrt(2.0));
            QVERIFY(s.OuterContourLength > kPi * 60 / 2 + 60 * std::sqrt(2.0));
            QCOMPARE(s.CoeffEntropy, s.OuterContourLength / s.InnerContourLength);
            QVERIFY(s.InnerNoiseArea < s.Area / 50); // only the edge pixels of the ring
            QVERIFY(s.StartContourIndex >= 0);
        }
        // The first sector starts at the top of the finger (ray 270) and runs clockwise.
        QVERIFY(qAbs(record->stat[0].StartContourIndex - 270) <= 1);
        QVERIFY(qAbs(record->stat[0].EndContourIndex - 0) <= 1
                || qAbs(record->stat[0].EndContourIndex - 359) <= 1);
        QCOMPARE(totalArea(record->stat), record->Area);
    }

    // The halves cover every pixel once: their noise counts are the inner-contour test applied to
    // every lit pixel of a real glow.
    void innerNoiseMatchesTheContourTest()
    {
        const int w = 370;
        const int h = 285;
        std::vector<std::uint8_t> frame = SyntheticFrames::glowFrame(w, h, 6);
        // Glow inside the finger too, so that the test has something to find.
        for (int y = 140; y < 170; ++y)
            for (int x = 160; x < 210; ++x)
                frame[std::size_t(y * w + x)] = std::uint8_t(40 + (x * y) % 150);
        auto record = std::make_unique<GlowAnalysis>();
        labelGlowComponents(frame.data(), w, h, 30, *record, 255);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QCOMPARE(record->CountourSize, kContourRays);
        record->sectors = SectorLayout(3).sectors();
        computeSectors(frame.data(), w, h, *record, false);
        const int cx = int(record->CX);
        const int cy = int(record->CY);
        int expected = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (frame[std::size_t(y * w + x)] != 0
                    && insideContourByAngle(record->contour, kContourRays, cx, cy, x, y, true))
                    ++expected;
        QVERIFY(expected > 500);
        QCOMPARE(record->SectorTop.InnerNoiseArea + record->SectorBottom.InnerNoiseArea, expected);
    }

    // The inner count of an image lit everywhere against a pixel-by-pixel count, for a contour
    // whose inner radii jump from ray to ray, so that every pixel taken for a neighbouring ray
    // pair changes the count: pixels on the axes and diagonals through the centre, and pixels
    // both nearer and farther than 512 pixels from the centre in x or y.
    void innerCountOfEveryDirection_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("shortest"); // the least and the greatest inner radius
        QTest::addColumn<int>("longest");
        QTest::newRow("centre inside") << QSize(300, 260) << QPoint(150, 120) << 20 << 130;
        QTest::newRow("centre on the first row and column")
            << QSize(200, 180) << QPoint(0, 0) << 40 << 250;
        QTest::newRow("centre on the last row and column")
            << QSize(200, 180) << QPoint(199, 179) << 40 << 250;
        // Pair means of 8.5: the pixels at squared distance 73 (8, 3) lie just outside.
        QTest::newRow("radii 8 and 9 in turn") << QSize(40, 40) << QPoint(20, 20) << 9 << 9;
        QTest::newRow("farther than 512 along the rows")
            << QSize(1100, 24) << QPoint(3, 12) << 300 << 800;
        QTest::newRow("farther than 512 along the columns")
            << QSize(24, 1100) << QPoint(20, 2) << 300 << 800;
    }
    void innerCountOfEveryDirection()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, centre);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        const int w = size.width();
        const int h = size.height();
        std::vector<std::uint8_t> frame(std::size_t(w * h));
        for (std::size_t i = 0; i < frame.size(); ++i)
            frame[i] = std::uint8_t(1 + i % 251);
        auto record = uprightRecord(centre.x(), centre.y());
        record->CountourSize = kContourRays;
        std::mt19937 engine(11);
        std::uniform_int_distribution<int> radius(shortest, longest);
        for (int k = 0; k < kContourRays; ++k) {
            ContourRay &ray = record->contour[std::size_t(k)];
            ray.angle = rayDirections().angle[std::size_t(k)];
            // Alternately short and long, so that neighbouring pairs differ.
            ray.innerRadius = k % 2 == 0 ? radius(engine) / 2 + shortest / 2 : radius(engine);
            ray.outerRadius = ray.innerRadius + 10;
        }
        record->sectors = SectorLayout(0).sectors();
        computeSectors(frame.data(), w, h, *record, false);
        int expected = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                expected += insideContourByAngle(record->contour, kContourRays, centre.x(),
                                                 centre.y(), x, y, true);
        QVERIFY(expected > 0 && expected < w * h);
        QCOMPARE(record->SectorTop.InnerNoiseArea + record->SectorBottom.InnerNoiseArea, expected);
    }

    // The statistics sectors' counts against the plain count on images whose rows end anywhere
    // within a block of 16 or a word of 64 pixels, the sectors' pieces starting and ending at
    // every column; dark pixels scattered, and a contour that puts some lit pixels inside.
    void countsOfEveryRowWidth_data()
    {
        QTest::addColumn<int>("width");
        for (int width : { 1, 2, 15, 16, 17, 31, 33, 63, 64, 65, 79, 127, 128, 129, 190, 257 })
            QTest::addRow("width %d", width) << width;
    }
    void countsOfEveryRowWidth()
    {
        QFETCH(int, width);
        const int w = width;
        const int h = 23;
        const std::vector<std::uint8_t> frame = scatteredFrame(w, h, static_cast<unsigned>(w), 80);
        auto record = jaggedRecord(w / 2 + 0.5, h / 2 + 0.5, w + h, 3, 5);
        SectorLayout layout;
        layout.setEqualSectors(16);
        record->stat = layout.sectors();
        computeSectors(frame.data(), w, h, *record, true);
        const std::vector<PlainCounts> plain = plainSectorCounts(frame, w, h, *record, true);
        int area = 0;
        for (std::size_t k = 0; k < plain.size(); ++k) {
            const SectorResult &sector = record->stat[k];
            QCOMPARE(sector.Area, plain[k].area);
            QCOMPARE(sector.Intencity, plain[k].intensity);
            QCOMPARE(sector.InnerNoiseArea, plain[k].inner);
            area += sector.Area;
        }
        QCOMPARE(area, int(std::count_if(frame.begin(), frame.end(), [](int v) { return v; })));
    }

    // Every sector's counts against a plain pixel-by-pixel count: each lit pixel of its triangle's
    // spans that no earlier sector took, tested against the inner contour one by one. Glow frames
    // with the centre inside, near an edge and past a corner, the sectors tilted, one overlapping.
    void countsMatchAPixelByPixelCount_data()
    {
        QTest::addColumn<int>("finger");
        QTest::addColumn<double>("theta");
        QTest::addColumn<QPointF>("centreShift");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<bool>(
            "innerGlow"); // whether glow lies within the contour seen from the centre
        QTest::newRow("upright thumb") << 0 << 3 * kPi / 2 << QPointF(0, 0) << 3u << true;
        QTest::newRow("tilted ring finger") << 3 << 4.1 << QPointF(7.5, -4.2) << 4u << true;
        QTest::newRow("centre near the left edge") << 6 << 0.0 << QPointF(-120, 10) << 5u << true;
        QTest::newRow("centre past a corner") << 9 << 1.0 << QPointF(150, 120) << 6u << false;
        // No finger: sectors with gaps between them, so that a row's pieces do not join.
        QTest::newRow("sectors apart") << -1 << 3 * kPi / 2 << QPointF(0, 0) << 7u << true;
    }
    void countsMatchAPixelByPixelCount()
    {
        QFETCH(int, finger);
        QFETCH(double, theta);
        QFETCH(QPointF, centreShift);
        QFETCH(unsigned, seed);
        QFETCH(bool, innerGlow);
        const int w = 370;
        const int h = 285;
        std::vector<std::uint8_t> frame = SyntheticFrames::glowFrame(w, h, seed);
        auto record = std::make_unique<GlowAnalysis>();
        labelGlowComponents(frame.data(), w, h, 30, *record, 255);
        traceContour(frame.data(), w, h, *record, ContourParams());
        QCOMPARE(record->CountourSize, kContourRays);
        // Then glow inside the finger too, so that the inner test has something to find.
        for (int y = 120; y < 200; ++y)
            for (int x = 140; x < 230; ++x)
                frame[std::size_t(y * w + x)] = std::uint8_t((x * y) % 7 == 0 ? 0 : 30 + x % 200);
        record->CX += centreShift.x();
        record->CY += centreShift.y();
        record->Theta = theta;
        SectorLayout layout(finger);
        if (finger < 0) {
            layout.addSector(20, 50, "apart 1");
            layout.addSector(120, 140, "apart 2");
            layout.addSector(200, 260, "apart 3");
            layout.addSector(300, 301, "apart 4");
        }
        layout.addSector(10, 100, "overlap");
        record->sectors = layout.sectors();
        computeSectors(frame.data(), w, h, *record, false);

        const std::vector<PlainCounts> plain = plainSectorCounts(frame, w, h, *record, false);
        int counted = 0;
        int insideCount = 0;
        for (std::size_t k = 0; k < plain.size(); ++k) {
            const SectorResult &sector = record->sectors[k];
            QCOMPARE(sector.Area, plain[k].area);
            QCOMPARE(sector.Intencity, plain[k].intensity);
            QCOMPARE(sector.InnerNoiseArea, plain[k].inner);
            counted += plain[k].area;
            insideCount += plain[k].inner;
        }
        QVERIFY(counted > 1000);
        QCOMPARE(insideCount > 1000, innerGlow);
        QCOMPARE(record->sectors.back().Name, std::string("overlap"));
    }

    void sectorWithoutContourStillCountsPixels()
    {
        const std::vector<std::uint8_t> frame(60 * 60, 9);
        auto record = uprightRecord(30, 30);
        record->sectors = SectorLayout(4).sectors();
        computeSectors(frame.data(), 60, 60, *record, false);
        QCOMPARE(totalArea(record->sectors), 3600);
        for (const SectorResult &s : record->sectors) {
            QCOMPARE(s.StartContourIndex, -1);
            QCOMPARE(s.InnerArea, 0);
            QCOMPARE(s.OuterContourLength, 0.0);
            QCOMPARE(s.NormArea, 0.0);
        }
    }

    // Triangles that touch or cross every edge of the image only ever hand out spans inside it,
    // and each pixel of a row at most once.
    void triangleSpansStayInside_data()
    {
        QTest::addColumn<QVector<int>>("vertices");
        QTest::addColumn<int>("pixels"); // -1: not checked
        // The right edge runs down the last column while the left one moves by 2.25 pixels a row:
        // rounding both ends would reach one pixel past the row.
        QTest::newRow("edge on the last column") << QVector<int> { 0, 0, 9, 0, 9, 4 } << -1;
        QTest::newRow("upper half plane") << QVector<int> { -20, 5, 4, -15, 30, 5 } << 6 * 10;
        QTest::newRow("lower half plane") << QVector<int> { -20, 5, 4, 25, 30, 5 } << 5 * 10;
        QTest::newRow("huge") << QVector<int> { -100000, -3, 50000, 99999, 7, -88888 } << 100;
        QTest::newRow("outside left") << QVector<int> { -9, 0, -1, 5, -5, 9 } << 0;
        QTest::newRow("outside below") << QVector<int> { 0, 10, 9, 12, 5, 19 } << 0;
        QTest::newRow("flat") << QVector<int> { 0, 3, 5, 3, 9, 3 } << 0;
    }
    void triangleSpansStayInside()
    {
        QFETCH(QVector<int>, vertices);
        QFETCH(int, pixels);
        const int w = 10;
        const int h = 10;
        std::vector<int> hits(std::size_t(w * h), 0);
        fillTriangle(vertices[0], vertices[1], vertices[2], vertices[3], vertices[4], vertices[5],
                     w, h, [&](int y, int x, int count) {
                         QVERIFY(y >= 0 && y < h);
                         QVERIFY(x >= 0 && count >= 1 && x + count <= w);
                         for (int i = x; i < x + count; ++i)
                             ++hits[std::size_t(y * w + i)];
                     });
        int covered = 0;
        for (int v : hits) {
            QVERIFY(v <= 2); // a split triangle hands its middle row out twice
            covered += v > 0;
        }
        if (pixels >= 0)
            QCOMPARE(covered, pixels);
    }

    void randomTrianglesStayInside()
    {
        std::mt19937 engine(5);
        std::uniform_int_distribution<int> coordinate(-40, 80);
        for (int n = 0; n < 3000; ++n) {
            const int w = 1 + n % 37;
            const int h = 1 + n % 23;
            int v[6];
            for (int &c : v)
                c = coordinate(engine);
            fillTriangle(v[0], v[1], v[2], v[3], v[4], v[5], w, h, [&](int y, int x, int count) {
                if (y < 0 || y >= h || x < 0 || count < 1 || x + count > w)
                    QFAIL(qPrintable(QStringLiteral("span %1 %2 %3 outside %4x%5")
                                             .arg(y)
                                             .arg(x)
                                             .arg(count)
                                             .arg(w)
                                             .arg(h)));
            });
        }
    }

    void sectorIniRoundTrip()
    {
        SectorResult written;
        written.StartAngle = 1.2345678901234567;
        written.EndAngle = -0.5;
        written.Name = "Sacrum, Prostate";
        written.NameW = "Sacrum";
        written.Area = 1234;
        written.InnerNoiseArea = 5;
        written.InnerNoiseAreaPercent = 0.4;
        written.InnerArea = 987;
        written.Intencity = 123456;
        written.MidIntencity = 100.04538087520259;
        written.NormArea = 1.25;
        written.CoeffEntropy = 1.5;
        written.OuterFormCoeff = 2.5;
        written.InnerContourLength = 60.1;
        written.OuterContourLength = 90.2;
        written.InnerContourRadius = 40.3;
        written.OuterContourRadius = 60.4;
        written.OuterContourArea = 1500;
        written.Energy = -1.5;
        written.EnergyI = 0.000123456789012;
        written.EnergyAbs = 7.0;
        written.StartContourIndex = 270;
        written.EndContourIndex = 359;
        SectorResult same = written;
        same.NameW = same.Name;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.ini"));
        {
            IniFile ini(path, false);
            ini.writeSection("sectors");
            writeSectorIni(written, ini, "3");
            writeSectorIni(same, ini, "Stat0");
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("[sectors]\nName3=\"Sacrum, Prostate\"\nNameW3=\"Sacrum\"\n"
                                "StartAngle3=1.234567890123457\n"));
        QVERIFY(!text.contains("NameWStat0"));
        IniFile ini(path, true);
        ini.parse();
        SectorResult read;
        readSectorIni(read, ini, "sectors", "3");
        QCOMPARE(read.Name, written.Name);
        QCOMPARE(read.NameW, written.NameW);
        QCOMPARE(read.Area, written.Area);
        QCOMPARE(read.Intencity, written.Intencity);
        QCOMPARE(read.EndContourIndex, written.EndContourIndex);
        QVERIFY(qAbs(read.MidIntencity - written.MidIntencity) < 1e-15 * 100);
        QVERIFY(qAbs(read.EnergyI - written.EnergyI) < 1e-15);
        SectorResult readSame;
        readSectorIni(readSame, ini, "sectors", "Stat0");
        QCOMPARE(readSame.NameW, same.Name);
        SectorResult missing;
        missing.Area = 5;
        readSectorIni(missing, ini, "sectors", "9");
        QCOMPARE(missing.Name, std::string());
        QCOMPARE(missing.Area, 0);
    }
};

QTEST_GUILESS_MAIN(tst_GlowSectors)
#include "tst_glowsectors.moc"
