/*
 * Exercises the two glow analysis sequences. analyseLiveFrame runs on synthetic camera frames held
 * in memory, and analyseFingerFile runs on PNG images written to a temporary directory. Each frame
 * is built from SyntheticFrames helpers, usually a noise background with a ring drawn between an
 * inner and an outer radius, and is analysed into a heap-allocated GlowAnalysis record. The checks
 * compare the record's fields with values worked out from the ring's geometry, from
 * computeHistogram and autoThreshold, and from DeviceCalibration. analyseLiveFrame rewrites the
 * frame it is given, so several tests inspect the frame again after the call.
 */
#include "analysis/devicecalibration.h"
#include "analysis/glowsequences.h"
#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"
#include "analysis/sectorlayout.h"

#include "syntheticframes.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Live frame size. The ring's default centre x of 185 is kW / 2, so the fallback centre kW / 2
// lies on it.
constexpr int kW = 370;
// With integer division the fallback centre y is kH / 2 = 142, which is 8 pixels above the ring's
// default centre of 150.
constexpr int kH = 285;

// The camera's noisy background with a finger of radius 45 in a glow band reaching radius 80.
std::vector<std::uint8_t> ringFrame(double cx = 185, double cy = 150, double inner = 45,
                                    double outer = 80, int w = kW, int h = kH)
{
    // The ring is drawn onto this noise, so the frame holds both and the analysis has to separate
    // the glow from the background.
    std::vector<std::uint8_t> frame = SyntheticFrames::backgroundNoise(w, h, 3);
    SyntheticFrames::drawRing(frame, w, h, cx, cy, inner, outer);
    return frame;
}

// Counts the non-zero pixels. After analyseLiveFrame has zeroed everything below the threshold,
// this count equals the record's Area.
int lit(const std::vector<std::uint8_t> &frame)
{
    int count = 0;
    for (std::uint8_t v : frame)
        count += v != 0;
    return count;
}

// Writes the frame to a PNG and returns its path, or an empty string if saving fails.
QString savePng(const QTemporaryDir &dir, const QString &name, const std::vector<std::uint8_t> &frame,
                int w, int h)
{
    // Grayscale8 lines are padded to 4 bytes (370 wide gives 372 bytes per line), so the copy goes
    // one scan line at a time rather than as a single block.
    QImage image(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), frame.data() + std::size_t(y * w), std::size_t(w));
    const QString path = dir.filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

// Baseline live settings for finger 2. The erase radius of 1000 exceeds the 370x285 frame's
// diagonal of about 467, so erasing never removes anything.
LiveAnalysisSettings autoSettings()
{
    LiveAnalysisSettings s;
    s.currentFinger = 2;
    s.eraseRadius = 1000;
    s.energyMultiplier = 1.0;
    return s;
}

} // namespace

// Every slot builds its own frame and record, so no state carries over between tests.
class tst_GlowSequences : public QObject
{
    Q_OBJECT

private slots:
    // The shared per-finger sector lists are those of a layout built for the finger, and any
    // other index has none.
    void fingerSectorsAreTheLayouts()
    {
        // Covers the valid finger indices 0..9 plus two indices on each side, to check that
        // out-of-range fingers get empty lists.
        for (int finger = -2; finger <= 11; ++finger) {
            const std::vector<SectorResult> &shared = SectorLayout::fingerSectors(finger);
            const std::vector<SectorResult> built = SectorLayout(finger).sectors();
            QCOMPARE(shared.size(), built.size());
            // Only fingers 0..9 have sectors. Every other index must give an empty shared list,
            // matching an empty built layout.
            QCOMPARE(shared.empty(), finger < 0 || finger > 9);
            for (std::size_t k = 0; k < built.size(); ++k) {
                QCOMPARE(shared[k].Name, built[k].Name);
                QCOMPARE(shared[k].NameW, built[k].NameW);
                QCOMPARE(shared[k].StartAngle, built[k].StartAngle);
                QCOMPARE(shared[k].EndAngle, built[k].EndAngle);
            }
        }
    }

    // Runs the whole live sequence on the default noisy ring and checks every kind of record field
    // against values derived independently.
    void liveSequenceOnARing()
    {
        std::vector<std::uint8_t> frame = ringFrame();
        auto record = std::make_unique<GlowAnalysis>();
        LiveAnalysisSettings settings = autoSettings();
        // A multiplier of 2 makes the device factor visible in the energy formulas checked below.
        settings.energyMultiplier = 2.0;
        analyseLiveFrame(frame.data(), kW, kH, settings, *record);

        QCOMPARE(record->Finger, 2);
        // Once glow is found, the contour has one point per ray.
        QCOMPARE(record->CountourSize, kContourRays);
        // The fitted ellipse is the finger: round, so pointing up.
        QVERIFY2(qAbs(record->CX - 185) < 1.5 && qAbs(record->CY - 150) < 1.5,
                 qPrintable(QStringLiteral("%1 %2").arg(record->CX).arg(record->CY)));
        // Both axes match the inner radius of 45 because the ellipse fits the dark finger disc,
        // not the outer edge of the glow.
        QVERIFY2(qAbs(record->AxisA - 45) < 2 && qAbs(record->AxisB - 45) < 2,
                 qPrintable(QStringLiteral("%1 %2").arg(record->AxisA).arg(record->AxisB)));
        // For a round fit the angle is exactly 3π/2.
        QCOMPARE(record->Theta, 3 * kPi / 2);
        // The ring's area, the noise below the threshold gone.
        const double ring = kPi * (80 * 80 - 45 * 45);
        // π(6400 − 2025) ≈ 13744 pixels, so a 3 % tolerance allows about 412 pixels for
        // rasterisation.
        QVERIFY(qAbs(record->Area - ring) < 0.03 * ring);
        // Pixels left non-zero in the frame are exactly the counted area, which shows that the
        // noise was zeroed in place.
        QCOMPARE(lit(frame), record->Area);
        // Every glow pixel is in one of the 16 statistics sectors; the named sectors are counted at
        // most once each (the triangles of neighbouring sectors may leave a seam pixel out).
        int named = 0;
        for (const SectorResult &s : record->sectors)
            named += s.Area;
        int statistics = 0;
        for (const SectorResult &s : record->stat)
            statistics += s.Area;
        // Finger 2 has seven named sectors.
        QCOMPARE(int(record->sectors.size()), 7);
        // For an area near 13744, Area / 500 allows at most 27 pixels to be lost along the seams
        // between neighbouring triangles.
        QVERIFY(named <= record->Area && named > record->Area - record->Area / 500);
        QCOMPARE(statistics, record->Area);
        QCOMPARE(record->SectorTop.Area + record->SectorBottom.Area, record->Area);
        // Energies with the device's multiplier and the fixed reference ring.
        QCOMPARE(record->Energy, record->Intensity * 4.0 / 1000000 * 2.0);
        const DeviceCalibration calibration;
        for (const SectorResult &s : record->stat) {
            // Each sector's energy is 3 × area / reference − 3, clamped to ±3. A sector equal to
            // its reference gives 0, twice the reference gives 3, and an empty sector gives −3.
            const double expected = std::clamp(
                    3.0 * s.Area / calibration.referenceRingArea(*record, s) - 3.0, -3.0, 3.0);
            QCOMPARE(s.Energy, expected);
            // EnergyI is 16 times EnergyAbs, compared with a tolerance because the two come from
            // separate floating-point computations.
            QVERIFY(qAbs(s.EnergyI - 16 * s.EnergyAbs) < 1e-9);
            QCOMPARE(s.EnergyAbs, s.Intencity * 4.0 / 1000000 * 2.0);
        }
        // A uniform ring spreads its glow evenly, so the variation stays low.
        QVERIFY(record->VarS < 10);
        // The halves get no energies in the live sequence.
        QCOMPARE(record->SectorTop.Energy, 0.0);
        QCOMPARE(record->SectorBottom.EnergyI, 0.0);
        // The filtered histogram must be that of the frame after processing, not of the input.
        Histogram h;
        computeHistogram(frame.data(), kW, kH, h);
        QVERIFY(h == record->filtered);
    }

    // The named sectors are measured before the ellipse is known: around the centroid with their
    // angles from the image's +x axis.
    void namedSectorsCountFromTheXAxis()
    {
        // A black background with no noise, so only the ring is glow.
        std::vector<std::uint8_t> frame(std::size_t(kW * kH), 0);
        SyntheticFrames::drawRing(frame, kW, kH, 185, 150, 45, 80);
        // A bright patch to the right of the finger (0 degrees from +x) and none elsewhere matters.
        auto record = std::make_unique<GlowAnalysis>();
        analyseLiveFrame(frame.data(), kW, kH, autoSettings(), *record);
        // Right middle finger: 330..30 "Cerebral zone (vessels)" holds +x, 60 degrees of the ring.
        const SectorResult &vessels = record->sectors.back();
        QCOMPARE(vessels.Name, std::string("Cerebral zone (vessels)"));
        // 4375π × 60 / 360 ≈ 2291 pixels, and the 6 % tolerance allows about 137.
        const double share = kPi * (80 * 80 - 45 * 45) * 60 / 360;
        QVERIFY2(qAbs(vessels.Area - share) < 0.06 * share, qPrintable(QString::number(vessels.Area)));
    }

    // The rows trace the validity rule for a given ellipse. The centre must be at least 1 and
    // strictly below width − 1 and height − 1, and an axis must not be negative. So 0.99 and width
    // − 1 fall back, while 1.0 and width − 1.01 stand.
    void ellipseFallback_data()
    {
        QTest::addColumn<bool>("autoEllipse");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<double>("axis");
        QTest::addColumn<bool>("stands");
        QTest::newRow("fixed inside") << false << false << 180.0 << 140.0 << 40.0 << true;
        // Even with the automatic ellipse on, a custom ellipse inside the image is kept as given.
        QTest::newRow("custom inside, auto on") << true << true << 180.0 << 140.0 << 40.0 << true;
        QTest::newRow("centre left of 1") << false << false << 0.99 << 140.0 << 40.0 << false;
        QTest::newRow("centre at 1") << false << true << 1.0 << 1.0 << 40.0 << true;
        QTest::newRow("centre above 1") << false << true << 180.0 << 0.5 << 40.0 << false;
        QTest::newRow("centre at width - 1") << false << false << kW - 1.0 << 140.0 << 40.0 << false;
        QTest::newRow("centre just inside width - 1")
                << false << false << kW - 1.01 << 140.0 << 40.0 << true;
        QTest::newRow("centre at height - 1") << true << true << 180.0 << kH - 1.0 << 40.0 << false;
        QTest::newRow("negative axis") << false << false << 180.0 << 140.0 << -1.0 << false;
    }
    // A standing ellipse is copied into the record unchanged. A rejected one falls back to the
    // image centre (185, 142) with zero axes and the upright angle.
    void ellipseFallback()
    {
        QFETCH(bool, autoEllipse);
        QFETCH(bool, custom);
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(double, axis);
        QFETCH(bool, stands);
        std::vector<std::uint8_t> frame = ringFrame();
        LiveAnalysisSettings settings = autoSettings();
        settings.autoEllipse = autoEllipse;
        // The minor axis is set to 0.8 of the major one, so a swap of the two axes would show up
        // in the comparisons.
        const EllipseValues ellipse { cx, cy, axis, axis * 0.8, 4.5 };
        (custom ? settings.customEllipse : settings.fixedEllipse) = ellipse;
        settings.hasCustomEllipse = custom;
        auto record = std::make_unique<GlowAnalysis>();
        analyseLiveFrame(frame.data(), kW, kH, settings, *record);
        if (stands) {
            QCOMPARE(record->CX, cx);
            QCOMPARE(record->CY, cy);
            QCOMPARE(record->AxisB, axis * 0.8);
            QCOMPARE(record->Theta, 4.5);
        } else {
            QCOMPARE(record->CX, double(kW / 2));
            QCOMPARE(record->CY, double(kH / 2));
            QCOMPARE(record->AxisA, 0.0);
            QCOMPARE(record->AxisB, 0.0);
            QCOMPARE(record->Theta, 3 * kPi / 2);
        }
    }

    // Noise alone, with a different seed, leaves no glow above the threshold. The analysis must
    // still complete with fallback values.
    void noGlowFallsBackAndCompletes()
    {
        std::vector<std::uint8_t> frame = SyntheticFrames::backgroundNoise(kW, kH, 9);
        auto record = std::make_unique<GlowAnalysis>();
        analyseLiveFrame(frame.data(), kW, kH, autoSettings(), *record);
        // With no glow, the area and the contour are empty, the centre falls back to the middle,
        // and energies are zero.
        QCOMPARE(record->Area, 0);
        QCOMPARE(record->CountourSize, 0);
        QCOMPARE(record->CX, double(kW / 2));
        QCOMPARE(record->AxisA, 0.0);
        QCOMPARE(record->Energy, 0.0);
        // VarR takes the value 100 when there is no glow.
        QCOMPARE(record->VarR, 100.0);
        // With zero area, each named sector's clamped energy is 3 × 0 − 3 = −3.
        for (const SectorResult &s : record->sectors)
            QCOMPARE(s.Energy, -3.0);
    }

    // A threshold of −1 means the expected value is autoThreshold of the input histogram.
    void noiseLevel_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("noiseLevel");
        QTest::addColumn<int>("threshold"); // -1: the automatic one
        QTest::newRow("automatic") << false << 80 << -1;
        QTest::newRow("fixed") << true << 80 << 80;
        // Only the low byte of the noise level is used: 0x150 gives 0x50 = 80.
        QTest::newRow("only the low 8 bits") << true << 0x150 << 0x50;
        // A low byte of 255 (0x1ff) switches back to the automatic threshold.
        QTest::newRow("low 8 bits 255 choose automatically") << true << 0x1ff << -1;
    }
    void noiseLevel()
    {
        QFETCH(bool, fixed);
        QFETCH(int, noiseLevel);
        QFETCH(int, threshold);
        std::vector<std::uint8_t> frame = ringFrame();
        Histogram h;
        // The histogram is taken before the analysis changes the frame, so it describes the raw
        // input.
        computeHistogram(frame.data(), kW, kH, h);
        LiveAnalysisSettings settings = autoSettings();
        settings.fixedNoiseLevel = fixed;
        settings.noiseLevel = noiseLevel;
        auto record = std::make_unique<GlowAnalysis>();
        analyseLiveFrame(frame.data(), kW, kH, settings, *record);
        QCOMPARE(int(record->threshold), threshold < 0 ? autoThreshold(h) : threshold);
        // The recorded spectrum is that raw histogram.
        QVERIFY(record->spectrum == h);
        // After thresholding, each remaining pixel is either zero or strictly above the threshold.
        for (std::uint8_t v : frame)
            QVERIFY(v == 0 || v > record->threshold);
    }

    // Rows for each way the stray speck can be removed, or kept when neither cleaning nor erasing
    // is on.
    void cleaningAndErasing_data()
    {
        QTest::addColumn<bool>("autoClean");
        QTest::addColumn<bool>("manualClean");
        QTest::addColumn<int>("eraseRadius");
        QTest::addColumn<bool>("speckKept");
        QTest::newRow("no cleaning keeps glow outside the contour") << false << false << 1000 << true;
        QTest::newRow("automatic cleaning") << true << false << 1000 << false;
        QTest::newRow("manual cleaning") << false << true << 1000 << false;
        // A radius of 100 removes the speck, which lies more than 200 pixels from both the ring
        // centre and the frame centre, while the ring point checked below is only 50 away.
        QTest::newRow("erased outside the circle") << false << false << 100 << false;
    }
    void cleaningAndErasing()
    {
        QFETCH(bool, autoClean);
        QFETCH(bool, manualClean);
        QFETCH(int, eraseRadius);
        QFETCH(bool, speckKept);
        std::vector<std::uint8_t> frame = ringFrame();
        // A speck of stray glow (40 pixels, kept as a component) far from the finger.
        for (int y = 10; y < 15; ++y)
            for (int x = 20; x < 28; ++x)
                frame[std::size_t(y * kW + x)] = 150;
        LiveAnalysisSettings settings = autoSettings();
        settings.autoClean = autoClean;
        settings.manualClean = manualClean;
        settings.eraseRadius = eraseRadius;
        auto record = std::make_unique<GlowAnalysis>();
        analyseLiveFrame(frame.data(), kW, kH, settings, *record);
        // Pixel (24, 12) lies inside the 8 × 5 speck.
        QCOMPARE(frame[std::size_t(12 * kW + 24)] != 0, speckKept);
        // Neither cleaning nor erasing changes the contour found around the finger.
        QCOMPARE(record->CountourSize, kContourRays);
        // The ring itself stays.
        QVERIFY(frame[std::size_t(150 * kW + 185 + 50)] != 0);
        // The filtered histogram is that of the processed frame, cleaned or not.
        Histogram h;
        // The histogram is recomputed from the frame after processing, whether it was cleaned or
        // erased or not.
        computeHistogram(frame.data(), kW, kH, h);
        QVERIFY(h == record->filtered);
    }

    // Each kind of bad input maps to its own return code.
    void fileAnalysisCodes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        // The good, replaced-ellipse, wide-glow and border rows still write a result, which the
        // test treats as a code of 0 or more.
        QTest::newRow("good") << "good" << int(FingerFileGood);
        QTest::newRow("ellipse text off the image") << "offImage" << int(FingerFileEllipseReplaced);
        QTest::newRow("glow band wider than 60") << "wide" << int(FingerFileWideGlow);
        QTest::newRow("glow cut at the border") << "border" << int(FingerFileTouchesBorder);
        QTest::newRow("missing image") << "missing" << int(FingerFileUnreadableImage);
        QTest::newRow("not an image") << "garbage" << int(FingerFileUnreadableImage);
        QTest::newRow("malformed ellipse text") << "badEllipse" << int(FingerFileMalformedEllipse);
        QTest::newRow("ellipse of NaN") << "nanEllipse" << int(FingerFileMalformedEllipse);
        QTest::newRow("ellipse of Infinity") << "infEllipse" << int(FingerFileMalformedEllipse);
        // The text 1e400 does not fit in a double, so it counts as malformed, unlike the finite
        // 1e308 below.
        QTest::newRow("ellipse of 1e400") << "hugeEllipse" << int(FingerFileMalformedEllipse);
        // Finite however large: the analysis measures it without overflowing.
        QTest::newRow("ellipse of 1e308") << "largeEllipse" << int(FingerFileGood);
        QTest::newRow("missing calibration") << "noCalibration"
                                             << int(FingerFileUnreadableCalibration);
        QTest::newRow("result not writable") << "unwritable" << int(FingerFileUnwritableResult);
    }
    void fileAnalysisCodes()
    {
        QFETCH(QString, kind);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const int w = 300;
        const int h = 300;
        std::vector<std::uint8_t> frame(std::size_t(w * h), 0);
        // A band from 40 to 130 is 90 wide, more than the limit of 60.
        if (kind == QLatin1String("wide"))
            SyntheticFrames::drawRing(frame, w, h, 150, 150, 40, 130);
        else if (kind == QLatin1String("border"))
            SyntheticFrames::drawRing(frame, w, h, 80, 150, 45, 90);
        else
            SyntheticFrames::drawRing(frame, w, h, 150, 150, 45, 90);
        // The "missing" and "garbage" kinds reuse this path: the first points elsewhere, the
        // second overwrites the PNG with text.
        QString image = savePng(dir, QStringLiteral("R3.png"), frame, w, h);
        if (kind == QLatin1String("missing"))
            image = dir.filePath(QStringLiteral("none.png"));
        if (kind == QLatin1String("garbage")) {
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        // Result files are written as ini.
        QString result = dir.filePath(QStringLiteral("R3.ini"));
        if (kind == QLatin1String("unwritable"))
            result = dir.filePath(QStringLiteral("no/folder/R3.ini"));
        // An empty string means no calibration, which is allowed. A path to a file that does not
        // exist is an error.
        const QString calibration = kind == QLatin1String("noCalibration")
                ? dir.filePath(QStringLiteral("none.ini"))
                : QString();
        // A null pointer means no ellipse text is given, so the analysis finds its own ellipse.
        const char *ellipse = nullptr;
        if (kind == QLatin1String("offImage"))
            ellipse = "0.5 150 40 40 4.71";
        else if (kind == QLatin1String("badEllipse"))
            ellipse = "150, 150, 40, x, 4.71";
        else if (kind == QLatin1String("nanEllipse"))
            ellipse = "150 150 nan 40 4.71";
        else if (kind == QLatin1String("infEllipse"))
            ellipse = "150 150 40 -inf 4.71";
        else if (kind == QLatin1String("hugeEllipse"))
            ellipse = "150 150 1e400 40 4.71";
        else if (kind == QLatin1String("largeEllipse"))
            ellipse = "150 150 1e308 1e308 4.71";
        auto record = std::make_unique<GlowAnalysis>();
        QCOMPARE(analyseFingerFile(image, 3, result, calibration, ellipse, *record), expected);
        // Negative codes are failures and leave no result file. All other codes write one.
        const bool written = expected >= 0;
        QCOMPARE(QFile::exists(result), written);
        if (kind == QLatin1String("offImage")) {
            // The off-image ellipse (x = 0.5) is replaced by one centred on the 300 × 300 image.
            QCOMPARE(record->CX, 150.0);
            QCOMPARE(record->AxisA, 75.0); // min(w, h) / 4
        }
        if (written) {
            QCOMPARE(record->Finger, 3);
            // Finger 3 has nine named sectors.
            QCOMPARE(int(record->sectors.size()), 9);
            // File analysis leaves the spectrum histogram empty.
            QVERIFY(record->spectrum == Histogram {});
        }
    }

    void ellipseTextIsUsed()
    {
        QTemporaryDir dir;
        std::vector<std::uint8_t> frame(300 * 300, 0);
        SyntheticFrames::drawRing(frame, 300, 300, 150, 150, 45, 90);
        const QString image = savePng(dir, QStringLiteral("L1.png"), frame, 300, 300);
        auto record = std::make_unique<GlowAnalysis>();
        // The leading space, commas and semicolon show that any of these may separate the five
        // numbers.
        QCOMPARE(analyseFingerFile(image, 5, dir.filePath(QStringLiteral("L1.ini")), QString(),
                                   " 151.5,149 44.25;40 4.6", *record),
                 int(FingerFileGood));
        QCOMPARE(record->CX, 151.5);
        QCOMPARE(record->CY, 149.0);
        QCOMPARE(record->AxisA, 44.25);
        QCOMPARE(record->AxisB, 40.0);
        QCOMPARE(record->Theta, 4.6);
    }

    // With a calibration the halves get energies too, and from the second generation on the stress.
    void fileAnalysisWithCalibration()
    {
        // Writes a calibration ini first, then runs the same image with and without it.
        QTemporaryDir dir;
        std::vector<std::uint8_t> frame(300 * 300, 0);
        SyntheticFrames::drawRing(frame, 300, 300, 150, 150, 45, 90);
        const QString image = savePng(dir, QStringLiteral("R2.png"), frame, 300, 300);
        DeviceCalibration calibration;
        calibration.MidIntensity = 65;
        calibration.Device.set(DeviceType::LUMIVEX2);
        calibration.TestObjectArea = 15000;
        const QString calibrationPath = dir.filePath(QStringLiteral("calibration.ini"));
        QVERIFY(calibration.writeIni(calibrationPath));
        auto record = std::make_unique<GlowAnalysis>();
        const QString result = dir.filePath(QStringLiteral("R2.ini"));
        QCOMPARE(analyseFingerFile(image, 2, result, calibrationPath, nullptr, *record),
                 int(FingerFileGood));
        // With this calibration, the energy is 8 per million of intensity.
        QCOMPARE(record->Energy, record->Intensity * 8.0 / 1000000);
        QVERIFY(record->SectorTop.EnergyAbs > 0);
        QVERIFY(record->SectorBottom.EnergyI > 0);
        QVERIFY(record->VarSCal > 0);
        QVERIFY(record->Stress > 0);

        auto uncalibrated = std::make_unique<GlowAnalysis>();
        // Same image and result path with no calibration: the calibrated quantities below stay
        // zero.
        analyseFingerFile(image, 2, result, QString(), nullptr, *uncalibrated);
        QCOMPARE(uncalibrated->Energy, 0.0);
        QCOMPARE(uncalibrated->SectorTop.EnergyAbs, 0.0);
        QCOMPARE(uncalibrated->VarSCal, 0.0);
        QCOMPARE(uncalibrated->Stress, 0.0);

        // The result ini holds the calibrated record.
        auto read = std::make_unique<GlowAnalysis>();
        // Reads the result ini back to check that it round-trips the finger and the area.
        QVERIFY(read->readIni(dir.filePath(QStringLiteral("R2.ini"))));
        QCOMPARE(read->Finger, 2);
        // The area does not depend on calibration, so it matches the uncalibrated run.
        QCOMPARE(read->Area, uncalibrated->Area);
    }
};

QTEST_GUILESS_MAIN(tst_GlowSequences)
#include "tst_glowsequences.moc"
