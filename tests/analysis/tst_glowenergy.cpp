/*
 * Unit tests for the glow energy stage. They pin how DeviceCalibration turns intensity sums into
 * energies, reads and writes its ini file and sizes the reference ring for each device type. They
 * also check how computeEnergy, stressLevel, computeStress and computeVarSCal fill a GlowAnalysis.
 * Ring tests draw a synthetic ring and run the analysis chain in analysedRing, from component
 * labelling to computeEnergy, on one record. Other tests fill the record by hand so each formula
 * can be traced with small numbers.
 */
#include "analysis/devicecalibration.h"
#include "analysis/glowcomponents.h"
#include "analysis/glowenergy.h"
#include "analysis/glowsectors.h"
#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"
#include "analysis/polarcontour.h"
#include "analysis/sectorlayout.h"

#include "syntheticframes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Radians per degree, π / 180; sector() multiplies by it so that test rows can give angles in
// degrees.
constexpr double kDegree = 0.017453292519943295;

// Builds a SectorResult with angles given in degrees; a start above the end, as in 315 to 45,
// makes a sector that wraps through 0.
SectorResult sector(double startDegrees, double endDegrees, int area, int intensity)
{
    SectorResult s;
    s.StartAngle = startDegrees * kDegree;
    s.EndAngle = endDegrees * kDegree;
    s.Area = area;
    s.Intencity = intensity;
    return s;
}

// A ring glow around an upright round finger, analysed up to the energy step.
std::unique_ptr<GlowAnalysis> analysedRing(std::vector<std::uint8_t> &frame, int w, int h)
{
    auto record = std::make_unique<GlowAnalysis>();
    record->sectors = SectorLayout(2).sectors();
    labelGlowComponents(frame.data(), w, h, 30, *record, 20);
    traceContour(frame.data(), w, h, *record, ContourParams());
    // Both axes equal the inner radius 40 that the callers draw, so the ellipse is a circle; they
    // are set before computeSectors and computeEnergy run.
    record->AxisA = record->AxisB = 40;
    record->Theta = 3 * kPi / 2;
    computeSectors(frame.data(), w, h, *record, false);
    // The filtered histogram is built before computeEnergy; stressLevel later reads the same
    // filtered array.
    computeHistogram(frame.data(), w, h, record->filtered);
    computeEnergy(frame.data(), w, h, *record);
    return record;
}

} // namespace

// Qt Test case; each private slot is a test, and a slot with a _data twin runs once for each row
// added there.
class tst_GlowEnergy : public QObject
{
    Q_OBJECT

private slots:
    void intensityScaling_data()
    {
        QTest::addColumn<double>("multiplier");
        QTest::addColumn<double>("midIntensity");
        QTest::addColumn<double>("energy"); // of the intensity sum 1000000
        // The rows expect a base energy of 4 per 1000000 of intensity. A positive multiplier
        // scales it (2.5 gives 10) even when a mean is set; otherwise a mean of 65 against 130
        // doubles it, and a mean of 0 or 130 leaves it at 4.
        QTest::newRow("constructor defaults: unscaled") << -1.0 << 0.0 << 4.0;
        QTest::newRow("live sequence without stored multiplier") << 1.0 << 0.0 << 4.0;
        QTest::newRow("multiplier wins over the mean") << 2.5 << 65.0 << 10.0;
        QTest::newRow("mean intensity 65 doubles") << -1.0 << 65.0 << 8.0;
        QTest::newRow("calibration ini default 130") << 0.0 << 130.0 << 4.0;
    }
    void intensityScaling()
    {
        QFETCH(double, multiplier);
        QFETCH(double, midIntensity);
        QFETCH(double, energy);
        DeviceCalibration calibration;
        calibration.setEnergyMultiplier(multiplier);
        calibration.MidIntensity = midIntensity;
        QCOMPARE(calibration.energyFromIntensity(1000000), energy);
        GlowAnalysis record;
        // A quarter of the intensity sum must give a quarter of the energy, so applyToFinger
        // converts linearly.
        record.Intensity = 250000;
        calibration.applyToFinger(record);
        QCOMPARE(record.Energy, energy / 4);
    }

    // A constructed calibration and one read from an empty ini file differ in mean intensity (0 vs
    // 130) and device type. Yet both give 4 for 1000000, because a mean of 0 and a mean of 130
    // both leave the energy unscaled.
    void constructorAndIniDefaultsDiffer()
    {
        const DeviceCalibration made;
        QCOMPARE(made.MidIntensity, 0.0);
        QCOMPARE(made.EnergyMultiplier, -1.0);
        QCOMPARE(made.deviceType(), DeviceType::UNKNOWN);
        QCOMPARE(made.TestObjectArea, 11070.0);

        QTemporaryDir dir;
        const QString empty = dir.filePath(QStringLiteral("empty.ini"));
        QFile file(empty);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        DeviceCalibration read;
        QVERIFY(read.readIni(empty));
        QCOMPARE(read.MidIntensity, 130.0);
        QCOMPARE(read.EnergyMultiplier, -1.0);
        QCOMPARE(read.deviceType(), DeviceType::LUMIVEX);
        QCOMPARE(read.energyFromIntensity(1000000), 4.0);
        QCOMPARE(made.energyFromIntensity(1000000), 4.0);
        read.MidIntensity = 65;
        QVERIFY(read.energyFromIntensity(1000000) != made.energyFromIntensity(1000000));

        // readIni on a missing file returns false but still leaves the ini defaults, 130 and
        // LUMIVEX, in place.
        DeviceCalibration missing;
        QVERIFY(!missing.readIni(dir.filePath(QStringLiteral("none.ini"))));
        QCOMPARE(missing.MidIntensity, 130.0);
        QCOMPARE(missing.deviceType(), DeviceType::LUMIVEX);
    }

    void iniRoundTrip()
    {
        DeviceCalibration written;
        written.MidIntensity = 101.25;
        written.EnergyMultiplier = 1.123456789012345;
        written.Device.set(DeviceType::ZETT);
        written.TestObjectArea = 9000;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("calibration.ini"));
        QVERIFY(written.writeIni(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds one [common] group, with doubles written to 15 decimals and the device
        // type written by name; 15 digits are enough for the multiplier to read back equal.
        QCOMPARE(file.readAll(), QByteArray("[common]\nMidIntensity=101.250000000000000\n"
                                            "EnergyMultiplier=1.123456789012345\n"
                                            "DeviceType=ZETT\nTestObjectArea=9000.000000000000000\n"));
        DeviceCalibration read;
        QVERIFY(read.readIni(path));
        QCOMPARE(read.MidIntensity, 101.25);
        QCOMPARE(read.EnergyMultiplier, 1.123456789012345);
        QCOMPARE(read.deviceType(), DeviceType::ZETT);
        QCOMPARE(read.TestObjectArea, 9000.0);
    }

    // Around a round ellipse the whole reference ring holds the reference area: 13750.98 x pi / 4
    // for the first generations whatever TestObjectArea says, 0.9 x TestObjectArea for the later.
    void referenceRingHoldsTheReferenceArea_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("testObjectArea");
        QTest::addColumn<double>("ringArea");
        QTest::newRow("unknown") << int(DeviceType::UNKNOWN) << 20000.0 << 13750.987083139758 * kPi / 4;
        QTest::newRow("first generation") << int(DeviceType::LUMIVEX) << 5.0 << 13750.987083139758 * kPi / 4;
        QTest::newRow("second generation") << int(DeviceType::LUMIVEX2) << 20000.0 << 18000.0;
        QTest::newRow("third generation") << int(DeviceType::LUMIVEX3) << 11070.0 << 9963.0;
    }
    void referenceRingHoldsTheReferenceArea()
    {
        QFETCH(int, type);
        QFETCH(double, testObjectArea);
        QFETCH(double, ringArea);
        DeviceCalibration calibration;
        calibration.Device.set(DeviceType::Type(type));
        calibration.TestObjectArea = testObjectArea;
        GlowAnalysis record;
        // Equal axes make a circle, so the ring area depends only on device type and
        // TestObjectArea; the unknown and first generation rows set 20000 and 5 to show
        // TestObjectArea is ignored there.
        record.AxisA = record.AxisB = 60;
        const double whole = calibration.referenceRingArea(record, sector(0, 360, 0, 0));
        QVERIFY2(qAbs(whole - ringArea) < 0.01 * ringArea, qPrintable(QString::number(whole)));
        // A quarter of the ring, also through 0.
        const double quarter = calibration.referenceRingArea(record, sector(315, 45, 0, 0));
        QVERIFY(qAbs(quarter - ringArea / 4) < 0.01 * ringArea);
    }

    void sectorScores_data()
    {
        QTest::addColumn<double>("areaPerRing"); // the sector's glow area in reference shares
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("energy");
        // The rows fit a score of 3 × (share − 1) clamped to the size of the limit: half a share
        // gives −1.5, five shares stop at 3, and no glow gives −3.
        QTest::newRow("equal to its share") << 1.0 << 3.0 << 0.0;
        QTest::newRow("half") << 0.5 << 3.0 << -1.5;
        QTest::newRow("twice") << 2.0 << 3.0 << 3.0;
        QTest::newRow("five times, limited") << 5.0 << 3.0 << 3.0;
        QTest::newRow("negative limit counts as its size") << 5.0 << -3.0 << 3.0;
        QTest::newRow("no glow") << 0.0 << 3.0 << -3.0;
    }
    void sectorScores()
    {
        QFETCH(double, areaPerRing);
        QFETCH(double, limit);
        QFETCH(double, energy);
        const DeviceCalibration calibration;
        GlowAnalysis record;
        record.AxisA = 50;
        record.AxisB = 40;
        // A 22.5 degree sector with intensity 160000; its area is filled in once its reference
        // ring is known.
        SectorResult s = sector(0, 22.5, 0, 160000);
        const double ring = calibration.referenceRingArea(record, s);
        QVERIFY(ring > 0);
        // The area is rounded to whole pixels, so the score is checked to within 0.01 rather than
        // exactly.
        s.Area = int(std::lround(areaPerRing * ring));
        calibration.applyToSector(record, s, limit);
        QVERIFY2(qAbs(s.Energy - energy) < 0.01, qPrintable(QString::number(s.Energy)));
        if (s.Area > 0) {
            // 22.5 degrees: the whole circle glows like the sector 16 times over.
            QCOMPARE(s.EnergyAbs, 160000 * 4.0 / 1000000);
            QVERIFY(qAbs(s.EnergyI - 16 * s.EnergyAbs) < 1e-12);
        } else {
            // With no glow area, EnergyAbs stays 0 even though the sector carries intensity.
            QCOMPARE(s.EnergyAbs, 0.0);
        }
    }

    void sectorWithoutRingScoresTheLimit()
    {
        const DeviceCalibration calibration;
        GlowAnalysis record;
        record.AxisA = record.AxisB = 30;
        SectorResult s = sector(40, 40, 10, 100); // no width: no ring, no intensity energies
        calibration.applyToSector(record, s, 3);
        // A sector without a reference ring scores the limit itself and gets no intensity-based
        // EnergyI.
        QCOMPARE(s.Energy, 3.0);
        QCOMPARE(s.EnergyI, 0.0);
    }

    void energyOfARing()
    {
        const int w = 200;
        const int h = 200;
        std::vector<std::uint8_t> frame(std::size_t(w * h), 0);
        // The ring is centred at (100, 100) between radii 40 and 60, which is what the inner-area
        // and outer-radius checks below rely on.
        SyntheticFrames::drawRing(frame, w, h, 100, 100, 40, 60);
        auto record = analysedRing(frame, w, h);
        // There are 16 stat entries, named from 1, so index 3 is "4". Their areas sum to the whole
        // glow area, so no pixel is lost or counted twice.
        QCOMPARE(int(record->stat.size()), 16);
        QCOMPARE(record->stat[3].Name, std::string("4"));
        int statArea = 0;
        for (const SectorResult &s : record->stat)
            statArea += s.Area;
        QCOMPARE(statArea, record->Area);
        QVERIFY2(record->VarS < 5, qPrintable(QString::number(record->VarS))); // an even ring
        QVERIFY(record->VarR < 5);
        QVERIFY(qAbs(record->InnerArea - kPi * 40 * 40) < 0.05 * kPi * 40 * 40);
        QVERIFY(qAbs(record->OuterContourRadius - 60) < 1.5);
        QCOMPARE(record->NormArea, record->Area / record->InnerArea);
        QCOMPARE(record->CoeffEntropy, record->OuterContourLength / record->InnerContourLength);
        // Never below 1, the value of a perfect circle.
        QVERIFY(record->OuterFormCoeff >= 1.0);
        // For a circle L = 2πr and A = πr², so L² / (4πA) = 4π²r² / 4π²r² = 1.
        QCOMPARE(record->OuterFormCoeff,
                 record->OuterContourLength * record->OuterContourLength
                         / (record->OuterContourArea * 4 * kPi));
        // The record's InnerNoiseArea is the sum over the sectors, not over the stat entries.
        int noise = 0;
        for (const SectorResult &s : record->sectors)
            noise += s.InnerNoiseArea;
        QCOMPARE(record->InnerNoiseArea, noise);
    }

    void unevenRingVaries()
    {
        const int w = 200;
        const int h = 200;
        std::vector<std::uint8_t> frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, 100, 100, 40, 60);
        // Dim the right half of the ring: the sector intensities and areas vary.
        for (int y = 0; y < h; ++y)
            for (int x = 130; x < w; ++x)
                frame[std::size_t(y * w + x)] = 0;
        auto record = analysedRing(frame, w, h);
        QVERIFY(record->VarS > 30);
    }

    // VarR: the sample spread of the inner radii in percent of their mean, computed plainly,
    // value by value.
    void radiusVariation_data()
    {
        QTest::addColumn<int>("rays");
        QTest::addColumn<int>("pattern");
        QTest::newRow("one ray") << 1 << 0;
        QTest::newRow("two rays") << 2 << 0;
        QTest::newRow("all rays, uneven") << 360 << 0;
        QTest::newRow("all rays, equal") << 360 << 1;
        QTest::newRow("unfound rays among them") << 200 << 2;
        QTest::newRow("mean 0") << 4 << 3;
    }
    void radiusVariation()
    {
        QFETCH(int, rays);
        QFETCH(int, pattern);
        const std::vector<std::uint8_t> frame(50 * 50, 0);
        auto record = std::make_unique<GlowAnalysis>();
        record->AxisA = -1; // no sectors: only the contour measures
        record->CountourSize = rays;
        std::vector<int> radii;
        for (int k = 0; k < rays; ++k) {
            // Pattern 1 gives equal radii. Pattern 2 marks every seventh ray -1 among radii 30 to
            // 40. Pattern 3 alternates -1 and 1 for a mean of 0. Any other pattern gives radii
            // from 17 to 39.
            const int radius = pattern == 1 ? 25
                : pattern == 2              ? (k % 7 == 0 ? -1 : 30 + k % 11)
                : pattern == 3              ? (k % 2 == 0 ? -1 : 1)
                                            : 17 + (k * 37) % 23;
            record->contour[std::size_t(k)].innerRadius = radius;
            radii.push_back(radius);
        }
        computeEnergy(frame.data(), 50, 50, *record);
        double sum = 0.0;
        for (const int r : radii)
            sum += r;
        // The reference counts the -1 rays in the mean and spread like any other value.
        const double mean = sum / rays;
        double squares = 0.0;
        for (const int r : radii)
            squares += (r - mean) * (r - mean);
        // The sample spread divides by n − 1; with one ray it is 0.
        const double spread = rays > 1 ? std::sqrt(squares / (rays - 1)) : 0.0;
        // A mean within machine epsilon of 0 gives 100, as in pattern 3 where -1 and 1 cancel.
        const double expected = std::abs(mean) < 2.220446e-16 ? 100.0 : spread * 100.0 / mean;
        // Compared with ==, so the result matches only if computeEnergy sums in the same plain
        // order.
        QVERIFY2(record->VarR == expected,
                 qPrintable(QStringLiteral("%1, expected %2").arg(record->VarR).arg(expected)));
    }

    void withoutContourVariationIsHundred()
    {
        const std::vector<std::uint8_t> frame(50 * 50, 0);
        GlowAnalysis record;
        record.AxisA = record.AxisB = 10;
        record.CX = record.CY = 25;
        // Empty frame around a circle of axes 10: with no contour or glow, both variations fall
        // back to 100 and the areas to 0.
        computeEnergy(frame.data(), 50, 50, record);
        QCOMPARE(record.VarR, 100.0);
        QCOMPARE(record.VarS, 100.0); // no glow in any sector
        QCOMPARE(record.InnerArea, 0.0);
        QCOMPARE(record.NormArea, 0.0);
        QCOMPARE(record.InnerNoiseAreaPercent, 0.0);
    }

    void stressLevels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<int>>("levelCounts"); // pairs of level and count
        QTest::addColumn<int>("expected");
        // A third-generation device gives 1 for the same histogram that gives 101 for LUMIVEX; a
        // histogram holding only level 2 also gives 1.
        QTest::newRow("third generation") << int(DeviceType::LUMIVEX3) << QVector<int> { 100, 10 }
                                          << 1;
        QTest::newRow("nearly dark") << int(DeviceType::LUMIVEX) << QVector<int> { 2, 1 } << 1;
        // T = 100 x 10 x 41, its hundredth 410 is first reached after level 100 is added.
        QTest::newRow("one level") << int(DeviceType::LUMIVEX) << QVector<int> { 100, 10 } << 101;
        // T / 100 = (50 x 100 + 200 x 10) x 41 / 100 = 2870: 5000 at level 50 reaches it.
        QTest::newRow("two levels")
                << int(DeviceType::UNKNOWN) << QVector<int> { 50, 100, 200, 10 } << 51;
        QTest::newRow("only level 255 never reached")
                << int(DeviceType::ZETT) << QVector<int> { 255, 3 } << -1;
    }
    void stressLevels()
    {
        QFETCH(int, type);
        QFETCH(QVector<int>, levelCounts);
        QFETCH(int, expected);
        GlowAnalysis record;
        // Pairs fill the filtered histogram: even entries are levels and odd entries are counts.
        for (int i = 0; i + 1 < levelCounts.size(); i += 2)
            record.filtered[std::size_t(levelCounts[i])] = levelCounts[i + 1];
        DeviceCalibration calibration;
        calibration.Device.set(DeviceType::Type(type));
        QCOMPARE(stressLevel(record, calibration), expected);
    }

    // An even band has almost no stress; a quarter of the contour where the band is thinner than
    // 10 pixels adds its run length / 36.
    void stressGrowsWithThinRuns()
    {
        const int w = 200;
        const int h = 200;
        DeviceCalibration calibration;
        calibration.Device.set(DeviceType::LUMIVEX3);
        std::vector<std::uint8_t> even(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(even, w, h, 100, 100, 40, 65);
        auto evenRecord = analysedRing(even, w, h);
        computeStress(even.data(), w, h, *evenRecord, calibration);
        QVERIFY2(evenRecord->Stress < 1.0, qPrintable(QString::number(evenRecord->Stress)));

        // The thin copy clears the lower-right quadrant (y grows downward) beyond radius 45. This
        // leaves a band 5 pixels wide there, below the 10 pixel threshold.
        std::vector<std::uint8_t> thin = even;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x > 100 && y > 100 && std::hypot(x - 100, y - 100) >= 45)
                    thin[std::size_t(y * w + x)] = 0;
        auto thinRecord = analysedRing(thin, w, h);
        computeStress(thin.data(), w, h, *thinRecord, calibration);
        QVERIFY2(thinRecord->Stress > evenRecord->Stress + 2.0,
                 qPrintable(QString::number(thinRecord->Stress)));

        // A record with no contour or sectors has its earlier Stress reset to 0.
        GlowAnalysis empty;
        empty.Stress = 5;
        computeStress(thin.data(), w, h, empty, calibration);
        QCOMPARE(empty.Stress, 0.0);
    }

    void varSCalSpreadsAroundTheRing()
    {
        DeviceCalibration calibration;
        GlowAnalysis record;
        record.AxisA = record.AxisB = 50;
        SectorLayout layout;
        // Four equal 90 degree sectors; on a circle of radius 50 each has the same reference ring,
        // so the first one's ring is taken for all.
        layout.setEqualSectors(4);
        record.stat = layout.sectors();
        const double ring = calibration.referenceRingArea(record, record.stat[0]);
        const int areas[] = { 100, 200, 300, 400 };
        for (int i = 0; i < 4; ++i)
            record.stat[std::size_t(i)].Area = areas[i];
        computeVarSCal(record, calibration);
        double sum = 0;
        for (int a : areas)
            sum += (a - ring) * (a - ring);
        // The expected value is the sample spread of the areas around the ring area, dividing by 4
        // − 1 = 3, checked to a relative 1e-6.
        QVERIFY(qAbs(record.VarSCal - std::sqrt(sum / 3)) < 1e-6 * record.VarSCal);

        // One sector gives 0, while no sectors leave VarSCal untouched, so the 7 set beforehand
        // survives.
        record.stat.resize(1);
        computeVarSCal(record, calibration);
        QCOMPARE(record.VarSCal, 0.0);
        record.stat.clear();
        record.VarSCal = 7;
        computeVarSCal(record, calibration);
        QCOMPARE(record.VarSCal, 7.0);
    }
};

// Runs the tests without a GUI application; the moc include supplies the Q_OBJECT code for this
// class, which is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_GlowEnergy)
#include "tst_glowenergy.moc"
