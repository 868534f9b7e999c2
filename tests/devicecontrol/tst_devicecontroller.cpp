/*
 * Tests DeviceController against an emulator or a scripted probe device, chosen through
 * DeviceWorker::Options. The options give a transport factory, an optional device factory and a
 * short search interval. Each test gets a fresh DeviceTestEnv, whose stored settings and captured
 * log are checked. Most tests set the preferred hardware to Emulator and wait with QTRY until the
 * background search connects. They then drive captures, series, parameter writes or injected
 * frames, and watch the controller's signals with QSignalSpy. Timing-sensitive steps poll with
 * QTRY rather than sleeping.
 */
#include "../device/devicetestenv.h"
#include "analysis/ellipse.h"
#include "device/zovemulator.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/deviceparametersmodel.h"
#include "workerrig.h"

#include <QtTest>
#include <QElapsedTimer>

namespace {

// Each call of the factory yields one new ZovHardwareEmulator. The search interval of 10 keeps
// reconnection fast enough for the QTRY timeouts.
DeviceWorker::Options emulatorOptions()
{
    DeviceWorker::Options options;
    options.transports = [] { return QList<ZovHardware *> { new ZovHardwareEmulator }; };
    options.searchInterval = 10;
    return options;
}

} // namespace

class tst_DeviceController : public QObject
{
    Q_OBJECT

private slots:
    // A fresh environment per test keeps stored settings and log lines from leaking between tests.
    // Each test's controller is local, so it is destroyed before cleanup resets the environment.
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // With no preferred hardware the controller never connects, and every query returns its
    // fallback value.
    void noDevice()
    {
        DeviceController controller(emulatorOptions());
        QVERIFY(!controller.connected());
        QCOMPARE(controller.deviceName(), QStringLiteral("UNKNOWN"));
        QCOMPARE(controller.imageSize(), QSize(-1, -1));
        QCOMPARE(controller.deviceStringState(), QStringLiteral("device{type=UNKNOWN|chipid=%cid%}"));
        QVERIFY(!controller.calibrationSupported());
        // Seeded with 1 so the checks prove that imageProcessing overwrites both out-parameters
        // with 0.
        int brightness = 1;
        int contrast = 1;
        controller.imageProcessing(brightness, contrast);
        QCOMPARE(brightness, 0);
        QCOMPARE(contrast, 0);
        QVERIFY(controller.imageProcessParams().isEmpty());
        QCOMPARE(controller.bytesAvailable(), qint64(0));
    }

    // Setting an empty preference emits nothing. Setting Emulator emits once, persists it under
    // device/hardware and lets the search connect to the emulator.
    void preferenceIsSavedAndSearched()
    {
        DeviceController controller(emulatorOptions());
        QSignalSpy changed(&controller, &DeviceController::prefferedHardwareChanged);
        controller.setPrefferedHardware(QString());
        QCOMPARE(changed.count(), 0);
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_env->storedValue("device/hardware").toString(), QStringLiteral("Emulator"));
        QTRY_VERIFY(controller.connected());
        QCOMPARE(controller.deviceType(), DeviceType::EMULATOR);
        QCOMPARE(controller.chipId(), ZovEmulator::fixedChipId());
        QCOMPARE(controller.imageSize(), QSize(370, 285));
        QVERIFY(controller.fanSupported());
        QVERIFY(controller.isThirdGeneration());
        QTRY_COMPARE(controller.parameters()->count(), 4); // battery, fan, fan time-out, power

        // The battery value varies, so the state is matched by pattern: two battery digits, and
        // the emulator's fixed chip id right after the literal %cid% text.
        const QString state = controller.deviceStringState();
        QVERIFY2(QRegularExpression(QStringLiteral("^device\\{type=EMULATOR\\|chipid=%cid%%1"
                                                   "\\|battery=\\d\\d\\|fan_on=0\\|fan_timeout=0"
                                                   "\\|hi_volt=250\\}$")
                                        .arg(ZovEmulator::fixedChipId()))
                     .match(state)
                     .hasMatch(),
                 qPrintable(state));

        // The autoClean setting reaches storage at once, without waiting for the device.
        controller.setAutoClean(false);
        QCOMPARE(m_env->storedValue("device/autoClean").toBool(), false);
    }

    // A preference already in AppConfig is read by the constructor and searched for without any
    // setter call.
    void preferenceIsReadAtStart()
    {
        AppConfig::instance()->setValue("device/hardware", "Emulator");
        DeviceController controller(emulatorOptions());
        QCOMPARE(controller.prefferedHardware(), QStringLiteral("Emulator"));
        QTRY_VERIFY(controller.connected());
    }

    void singleImageAndSerieArriveWithTheirTags()
    {
        DeviceController controller(emulatorOptions());
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(controller.connected());
        QSignalSpy ready(&controller, &DeviceController::imageReady);
        QSignalSpy ended(&controller, &DeviceController::endSerie);

        // The first argument of getImage is a tag: 7 comes back as the first argument of
        // imageReady.
        controller.getImage(7, 2);
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().toInt(), 7);
        QCOMPARE(controller.image().size(), QSize(370, 285));
        QCOMPARE(controller.image().format(), QImage::Format_Indexed8);
        QVERIFY(controller.imageDateTime().isValid());
        QTRY_VERIFY(!controller.busy());

        // The second argument sets serieMaxCounter to 10 and the third tags each frame with 3. So
        // ready ends at 11: the earlier single frame plus ten serie frames, each from index 1 on
        // tagged 3. The 20000 ms timeout leaves room for the whole serie.
        controller.startSerie(20, 10, 3);
        QCOMPARE(controller.serieMaxCounter(), 10);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
        QCOMPARE(ready.count(), 11);
        for (int i = 1; i < ready.count(); ++i)
            QCOMPARE(ready.at(i).first().toInt(), 3);
        QCOMPARE(controller.serieCounter(), 10);
        // isSerie and busy may clear only after endSerie, hence polling.
        QTRY_VERIFY(!controller.isSerie());
        QTRY_VERIFY(!controller.busy());
    }

    void fanCountdown()
    {
        DeviceController controller(emulatorOptions());
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_COMPARE(controller.parameters()->count(), 4); // battery, fan, fan time-out, power
        QSignalSpy sent(&controller, &DeviceController::paramsSent);
        // A fan_timeout of 2 is written, and paramsSent confirms it before the fan starts, so
        // turnFan counts down from the new value.
        controller.setParameter("fan_timeout", 2);
        controller.writeParameters();
        QTRY_COMPARE(sent.count(), 1);

        // The spy is attached only now so it counts the countdown alone. The 5000 ms limit covers
        // two steps and the fan switching itself off at zero.
        QSignalSpy timer(&controller, &DeviceController::fanTimerChanged);
        controller.turnFan(true);
        QVERIFY(controller.fanOn());
        QCOMPARE(controller.fanTimer(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(controller.fanOn(), false, 5000);
        QCOMPARE(controller.fanTimer(), 0);
        QCOMPARE(timer.count(), 3); // 2, then 1, then 0
    }

    // A write while a serie runs is answered by writeParamsRejected, and no paramsSent follows,
    // even after the serie stops.
    void writeDuringASerieIsRejected()
    {
        DeviceController controller(emulatorOptions());
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(controller.connected());
        QSignalSpy rejected(&controller, &DeviceController::writeParamsRejected);
        QSignalSpy sent(&controller, &DeviceController::paramsSent);
        // A max counter of 0 still leaves the serie running, which is all the test needs until
        // stopSerie.
        controller.startSerie(1000, 0);
        QTRY_VERIFY(controller.isSerie());
        controller.writeParameters();
        QTRY_COMPARE(rejected.count(), 1);
        controller.stopSerie();
        QTRY_VERIFY(!controller.busy());
        QCOMPARE(sent.count(), 0);
    }

    void injectedFramesCarryTheirSize()
    {
        DeviceController controller(emulatorOptions());
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(controller.connected());
        QSignalSpy ready(&controller, &DeviceController::imageReady);
        QSignalSpy size(&controller, &DeviceController::imageSizeChanged);

        // Eight bytes fill a 4x2 frame row by row, so pixel (3,1) is byte 1*4+3 = 7, whose value
        // is 8. The final argument 1 is the tag. The injected size must not alter imageSize or
        // emit imageSizeChanged.
        controller.injectImageData(QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8), 4, 2,
                                   QDateTime::currentDateTime(), false, nullptr, 1);
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(controller.image().size(), QSize(4, 2));
        QCOMPARE(controller.image().pixelIndex(3, 1), 8);
        QCOMPARE(controller.imageSize(), QSize(370, 285)); // the camera's, untouched
        QCOMPARE(size.count(), 0);

        // A frame shorter than its size says is not taken.
        controller.injectImageData(QByteArray(7, '\x01'), 4, 2, QDateTime::currentDateTime(),
                                   false, nullptr, 1);
        // A refused frame shows only in the log; ready stays at 1.
        QTRY_VERIFY(m_env->log().contains("Frame refused: 7 bytes for 4x2"));
        QCOMPARE(ready.count(), 1);

        // A real capture afterwards brings back a frame of the camera's own 370x285 size.
        controller.getImage(0);
        QTRY_COMPARE(ready.count(), 2);
        QCOMPARE(controller.image().size(), QSize(370, 285));
    }

    // Works without a connected device. Tag 5 reaches imageReady, the ellipse becomes the custom
    // ellipse, and the 6x4 picture keeps its size.
    void injectedEllipseIsTakenAndReleased()
    {
        DeviceController controller(emulatorOptions());
        QSignalSpy ready(&controller, &DeviceController::imageReady);
        // QPointer turns null when the Ellipse is deleted, so the test can see that the controller
        // disposes of the ellipse it was handed.
        QPointer<Ellipse> ellipse = new Ellipse;
        ellipse->set(10, 20, 30, 25, 4.5);
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        controller.injectImage(picture, QDateTime::currentDateTime(), true, ellipse, 5);
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().toInt(), 5);
        QVERIFY(controller.isCustomEllipse());
        QCOMPARE(controller.customEllipse()->axisA(), 30.0);
        QCOMPARE(controller.image().size(), QSize(6, 4));
        QTRY_VERIFY(ellipse.isNull());
    }

    // Two noise frames taken with no device must differ, be 370x285, and keep every pixel index at
    // 20 or below.
    void noiseFrames()
    {
        DeviceController controller(emulatorOptions());
        QSignalSpy ready(&controller, &DeviceController::imageReady);
        controller.injectNoiseFrame(1);
        QTRY_COMPARE(ready.count(), 1);
        const QImage first = controller.image();
        controller.injectNoiseFrame(1);
        QTRY_COMPARE(ready.count(), 2);
        const QImage second = controller.image();
        QCOMPARE(first.size(), QSize(370, 285));
        QVERIFY(first != second);
        for (const QImage &image : { first, second }) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QVERIFY(image.pixelIndex(x, y) <= 20);
        }
    }

    void disconnectKeepsTheLastFrame()
    {
        DeviceController controller(emulatorOptions());
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(controller.connected());
        QSignalSpy ready(&controller, &DeviceController::imageReady);
        controller.getImage(0);
        QTRY_COMPARE(ready.count(), 1);
        // The preferred emulator is found again within milliseconds, so the state is taken at the
        // moment the controller reports the disconnection.
        bool disconnected = false;
        QSize sizeThen;
        int typeThen = -1;
        bool framesKept = false;
        // Only the first report with connected false is recorded; the flag ignores the
        // reconnection that follows. At that moment size and type must already be reset, while the
        // image, the filtered image and the finger parameters must remain.
        connect(&controller, &DeviceController::connectedChanged, this, [&] {
            if (controller.connected() || disconnected)
                return;
            disconnected = true;
            sizeThen = controller.imageSize();
            typeThen = int(controller.deviceType());
            framesKept = !controller.image().isNull() && !controller.imageFiltered().isNull()
                && controller.fingerParameters();
        });
        controller.closeDevice();
        QTRY_VERIFY(disconnected);
        QCOMPARE(sizeThen, QSize(-1, -1));
        QCOMPARE(typeThen, int(DeviceType::UNKNOWN));
        QVERIFY(framesKept);
        // Closing does not drop the preference, so the emulator is found again.
        QTRY_VERIFY(controller.connected());
    }

    // A device whose scan fails turns getImage into imageFailed, carrying the request's tag 4,
    // with no imageReady.
    void failedImageReachesTheRequester()
    {
        DeviceWorker::Options options;
        // One scripted serial transport. Every device it yields is a LUMIVEX3 probe with chip id
        // P1 and a failing scan.
        options.transports = [] { return QList<ZovHardware *> { unitTransport("Serial", "probe001") }; };
        options.devices = [](const QString &) {
            auto *device = new ProbeDevice(DeviceType::LUMIVEX3);
            device->startChipId = QStringLiteral("P1");
            device->scanResult = false;
            return static_cast<ZovDevice *>(device);
        };
        options.searchInterval = 10;
        DeviceController controller(options);
        QTRY_VERIFY(controller.connected());
        QSignalSpy failed(&controller, &DeviceController::imageFailed);
        QSignalSpy ready(&controller, &DeviceController::imageReady);
        controller.getImage(4);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toInt(), 4);
        QCOMPARE(ready.count(), 0);
    }

    // The destructor must return quickly even while the worker is stuck in a read with a 600000 ms
    // timeout. It must still leave noiseLevel 0 and the ellipsesettings group in storage.
    void destructorReturnsWhileAReadBlocks()
    {
        DeviceWorker::Options options;
        options.transports = [] {
            auto *transport = unitTransport("Serial", "probe001", 0);
            transport->setTimeout(600000);
            return QList<ZovHardware *> { transport };
        };
        QElapsedTimer clock;
        {
            DeviceController controller(options);
            // The identity answer never comes: the worker is inside that read once it has begun.
            QTRY_VERIFY(!controller.hardwareList().isEmpty());
            const auto *transport =
                static_cast<const ScriptedTransport *>(controller.hardwareList().first());
            QTRY_VERIFY(transport->readCount() > 0);
            // Timing starts once the worker is inside the read, so the measured span covers only
            // the controller's destruction at the closing brace.
            clock.start();
        }
        // A third of StopTimeout is the limit, so merely waiting out the stop timeout would fail.
        QVERIFY2(clock.elapsed() < DeviceController::StopTimeout / 3,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m_env->storedValue("device/noiseLevel").toInt(), 0);
        QVERIFY(m_env->storedGroups().contains("ellipsesettings"));
    }

private:
    std::unique_ptr<DeviceTestEnv> m_env;
};

QTEST_GUILESS_MAIN(tst_DeviceController)
#include "tst_devicecontroller.moc"
