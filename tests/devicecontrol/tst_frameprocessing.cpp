/*
 * Tests DeviceController's analysis of single frames by injecting a drawn image. The tests cover
 * which ellipse a frame gets (fitted, custom, fallback or fixed), a fixed noise threshold, the
 * stored energy multiplier, the order of the record and imageReady signals, and how many debug
 * pictures get logged. disc draws a bright ring off the image centre; noDevice gives a controller
 * with no transports, so only injected frames reach analysis. The series test instead connects a
 * probe device that replays the disc's raw bytes. Each test gets its own DeviceTestEnv, whose log
 * is searched for "Image: " lines.
 */
#include "../device/devicetestenv.h"
#include "analysis/ellipse.h"
#include "data/fingerparam.h"
#include "device/zovemulator.h"
#include "devicecontrol/calibrator.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ellipsepossettings.h"
#include "workerrig.h"

#include <QtTest>
#include <QPainter>

#include <cmath>

namespace {

DeviceWorker::Options noDevice()
{
    // The transport factory lists nothing, so the controller never finds a device; the search
    // still runs, once a second.
    DeviceWorker::Options options;
    options.transports = [] { return QList<ZovHardware *> {}; };
    options.searchInterval = 1000;
    return options;
}

// A glow ring (outer radius 65, inner 15) around (120, 95), away from the image centre, on a plain
// background.
QImage disc(int brightness, int background = 0)
{
    // Grayscale 260 × 200, so the image centre (130, 100) differs from the ring's centre (120,
    // 95); the fallback rows in ellipse_data expect that image centre.
    QImage image(260, 200, QImage::Format_Grayscale8);
    image.fill(background);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    QRadialGradient glow(QPointF(120, 95), 65);
    glow.setColorAt(0, QColor(brightness, brightness, brightness));
    // Brightness is flat out to 0.8 of the radius (52 px), then falls to one step above the
    // background at the rim, so the whole ring stays brighter than the background.
    glow.setColorAt(0.8, QColor(brightness, brightness, brightness));
    glow.setColorAt(1, QColor(background + 1, background + 1, background + 1));
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(120, 95), 65, 65);
    painter.setBrush(QColor(background, background, background));
    // Painting a background-coloured disc of radius 15 over the centre cuts the hole that makes
    // the glow a ring.
    painter.drawEllipse(QPointF(120, 95), 15, 15);
    return image;
}

// π·(4225 − 225) = π·4000 ≈ 12566 pixels; fixedThreshold accepts an area within 5% of this.
const double ringArea = M_PI * (65 * 65 - 15 * 15);

} // namespace

class tst_FrameProcessing : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DeviceTestEnv> m_env;

    // Injects the frame and waits for its analysis.
    static FingerParam *analyse(DeviceController &controller, const QImage &frame,
                                Ellipse *custom = nullptr, int tag = 0)
    {
        // The spy is created before the frame is injected so that an early imageReady is not
        // missed. Returns null when no result arrives within 10 s, otherwise the controller's
        // current record. The fourth argument of injectImage states whether a custom ellipse is
        // passed.
        QSignalSpy ready(&controller, &DeviceController::imageReady);
        controller.injectImage(frame, QDateTime::currentDateTime(), custom != nullptr, custom, tag);
        if (!ready.wait(10000))
            return nullptr;
        return controller.fingerParameters();
    }

private slots:
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    void ellipse_data()
    {
        // In mode 1 the list becomes a custom ellipse for the frame; in mode 2 it is written into
        // the controller's settings with automatic mode off.
        QTest::addColumn<int>("mode"); // 0 fitted, 1 custom, 2 fixed settings
        QTest::addColumn<QList<double>>("given");
        QTest::addColumn<QList<double>>("expected"); // empty: a fit around the disc
        // The fallback rows expect the image centre (130, 100), zero axes and this angle of 3π/2.
        const double up = 3 * M_PI / 2;
        QTest::newRow("fitted to the glow") << 0 << QList<double>{} << QList<double>{};
        QTest::newRow("custom ellipse taken") << 1 << QList<double>{ 90, 70, 20, 25, 1 }
                                              << QList<double>{ 90, 70, 20, 25, 1 };
        QTest::newRow("custom centre off the image: centre fallback")
            << 1 << QList<double>{ -5, 70, 20, 25, 1 } << QList<double>{ 130, 100, 0, 0, up };
        // x = 259 is the last column of the 260-wide image, yet it is rejected like x = −5.
        QTest::newRow("custom centre on the last column: fallback")
            << 1 << QList<double>{ 259, 70, 20, 25, 1 } << QList<double>{ 130, 100, 0, 0, up };
        QTest::newRow("negative axis: fallback")
            << 1 << QList<double>{ 90, 70, -1, 25, 1 } << QList<double>{ 130, 100, 0, 0, up };
        QTest::newRow("fixed ellipse of the settings") << 2 << QList<double>{ 95, 72, 30, 31, 2 }
                                                       << QList<double>{ 95, 72, 30, 31, 2 };
    }
    void ellipse()
    {
        QFETCH(int, mode);
        QFETCH(QList<double>, given);
        QFETCH(QList<double>, expected);
        DeviceController controller(noDevice());
        Ellipse *custom = nullptr;
        if (mode == 1) {
            custom = new Ellipse;
            custom->set(given[0], given[1], given[2], given[3], given[4]);
        } else if (mode == 2) {
            // Automatic mode must be off for the settings' own ellipse to be used instead of a
            // fitted one.
            controller.ellipsePosSettings()->setIsAuto(false);
            controller.ellipsePosSettings()->ellipse()->set(given[0], given[1], given[2], given[3],
                                                            given[4]);
        }
        FingerParam *finger = analyse(controller, disc(200), custom);
        QVERIFY(finger);
        const Ellipse *e = finger->ellipse();
        // A fit is checked only by ranges: the centre within 2 px of the ring's centre (120, 95),
        // and each axis between 10 and 70 around the ring of outer radius 65. The message prints
        // the values for diagnosis.
        if (expected.isEmpty()) {
            QVERIFY2(std::abs(e->cx() - 120) < 2 && std::abs(e->cy() - 95) < 2,
                     qPrintable(QStringLiteral("%1 %2").arg(e->cx()).arg(e->cy())));
            QVERIFY2(e->axisA() > 10 && e->axisB() > 10 && e->axisA() < 70 && e->axisB() < 70,
                     qPrintable(QStringLiteral("%1 %2 auto %3 len %4").arg(e->axisA()).arg(e->axisB()).arg(controller.ellipsePosSettings()->isAuto()).arg(finger->outerContourLength())));
            return;
        }
        const QList<double> actual{ e->cx(), e->cy(), e->axisA(), e->axisB(), e->theta() };
        // Given values must come back unchanged, up to 1e-6, in the order cx, cy, axisA, axisB,
        // theta.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(std::abs(actual[i] - expected[i]) < 1e-6,
                     qPrintable(QStringLiteral("value %1: %2").arg(i).arg(actual[i])));
    }

    // A fixed noise level replaces the automatic threshold: every pixel at or below it is dark.
    void fixedThreshold_data()
    {
        // With a background of 50 and a ring of 200, a level of 60 keeps the ring and a level of
        // 210 darkens everything.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("glow");
        QTest::newRow("below the disc") << 60 << true;
        QTest::newRow("above the disc") << 210 << false;
    }
    void fixedThreshold()
    {
        QFETCH(int, level);
        QFETCH(bool, glow);
        DeviceController controller(noDevice());
        // The fixed level is switched on before it is set; both must be in place before the frame
        // is injected.
        controller.setFixedNoiseLevel(true);
        controller.setNoiseLevel(level);
        FingerParam *finger = analyse(controller, disc(200, 50));
        QVERIFY(finger);
        if (glow)
            QVERIFY2(std::abs(finger->area() - ringArea) < ringArea * 0.05,
                     qPrintable(QString::number(finger->area())));
        else
            QCOMPARE(finger->area(), 0);
        // The processed picture no longer holds the background at or below the level.
        QCOMPARE(controller.imageFiltered().pixelIndex(5, 5), 0);
        // The background pixel at (5, 5) is 0 in the filtered picture but keeps its value of 50 in
        // the raw picture, so the threshold changes only the processed copy.
        QCOMPARE(controller.image().pixelIndex(5, 5), 50);
    }

    void energyUsesStoredMultiplier()
    {
        DeviceController controller(noDevice());
        // The first analysis runs with no stored calibration, giving the plain energy to compare
        // against.
        const double plain = analyse(controller, disc(200))->energy();
        QVERIFY(plain > 0);
        // Stores a multiplier of 2.0 for this controller's chip; the next frame's energy must be
        // exactly twice the plain one, within a relative tolerance of 1e-9.
        Calibrator::saveCalibration(controller.chipId(), 0, 0, 2.0);
        const double calibrated = analyse(controller, disc(200))->energy();
        QVERIFY2(std::abs(calibrated - 2 * plain) < 1e-9 * plain,
                 qPrintable(QStringLiteral("%1 %2").arg(plain).arg(calibrated)));
    }

    void imageReadyCarriesTheTagAfterTheRecord()
    {
        DeviceController controller(noDevice());
        QStringList order;
        connect(&controller, &DeviceController::fingerParametersChanged, this,
                [&order] { order << QStringLiteral("finger"); });
        connect(&controller, &DeviceController::imageReady, this,
                [&order](int tag) { order << QStringLiteral("ready %1").arg(tag); });
        // Tag 2 passes through injectImage to imageReady, which fires only after
        // fingerParametersChanged.
        QVERIFY(analyse(controller, disc(200), nullptr, 2));
        QCOMPARE(order, (QStringList{ "finger", "ready 2" }));
        // Both pictures of a single frame go to the debug folder.
        QCOMPARE(m_env->log().count(QStringLiteral("Image: ")), 2);
    }

    // A series with frames less than a second apart would flood the debug folder: its frames
    // keep no pictures there; slower series keep both pictures of every frame.
    void debugPicturesOfASeries_data()
    {
        // 999 ms is the last interval that keeps no pictures; 1000 ms keeps two pictures for each
        // of the two frames, 4 in all.
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("pictures");
        QTest::newRow("999 ms") << 999 << 0;
        QTest::newRow("1000 ms") << 1000 << 4;
    }
    void debugPicturesOfASeries()
    {
        QFETCH(int, interval);
        QFETCH(int, pictures);
        DeviceWorker::Options options;
        // The device factory builds a ProbeDevice of type LUMIVEX3 with chip id P1, which plays
        // back one disc frame.
        options.transports = [] { return QList<ZovHardware *> { unitTransport("Serial", "probe") }; };
        options.devices = [](const QString &) -> ZovDevice * {
            auto *device = new ProbeDevice(DeviceType::LUMIVEX3);
            device->startChipId = QStringLiteral("P1");
            const QImage frame = disc(200);
            device->startImageSize = frame.size();
            QByteArray bytes;
            for (int y = 0; y < frame.height(); ++y)
                bytes.append(reinterpret_cast<const char *>(frame.constScanLine(y)), frame.width());
            device->frames = { bytes };
            return device;
        };
        // A short search interval lets the probe device connect quickly.
        options.searchInterval = 10;
        DeviceController controller(options);
        QTRY_VERIFY(controller.connected());
        QSignalSpy ready(&controller, &DeviceController::imageReady);
        QSignalSpy ended(&controller, &DeviceController::endSerie);
        // Clearing the log after connecting leaves only the series' pictures to count.
        m_env->clearLog();
        // Starts a series of two frames at the row's interval, matching the two imageReady signals
        // awaited below.
        controller.startSerie(interval, 2);
        QVERIFY(ended.wait(10000));
        // imageReady can still be arriving after endSerie, so the count is retried rather than
        // read once.
        QTRY_COMPARE(ready.size(), 2);
        QCOMPARE(m_env->log().count(QStringLiteral("Image: ")), pictures);
    }
};

QTEST_MAIN(tst_FrameProcessing)
#include "tst_frameprocessing.moc"
