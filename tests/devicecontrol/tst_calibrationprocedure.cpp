#include "../device/devicetestenv.h"
#include "../web/localservice.h"
#include "core/checksums.h"
#include "core/debuglogger.h"
#include "cylinderdevice.h"
#include "data/datafile.h"
#include "device/zovemulator.h"
#include "device/zovhardwareemulator.h"
#include "devicecontrol/calibrator.h"
#include "devicecontrol/devicecontroller.h"
#include "web/contentsourcemanager.h"
#include "workerrig.h"

#include <QtTest>
#include <QElapsedTimer>
#include <QJsonDocument>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace {

// How the cylinder's glow answers the device's parameters in one row. The area grows with the
// power (by "pulseK" area units per unit, as the tuning values assume), the darkest glow level
// falls as the black level rises.
struct Response
{
    // The power at which the glow has the target area; by default a third-generation camera's
    // start power 300 plus the run's power delta 15.
    int bestPower = 315;
    double lowestArea = 0; // the area never drops below this
    double fixedArea = 0; // when not 0, the area whatever the power
    // Darkest glow level at the run's start black level (the picture's spectrum starts one above).
    int rim = 22;
    bool rimFollowsBlackLevel = true;
    int width = 190; // from the darkest to the brightest level
    double cx = 160;
    bool postProcessing = true; // false: brightness and contrast leave the picture as it is
    // Tuning values stored for the device before the run, beside the short image interval.
    QVariantMap tuning;
};

struct Generation
{
    const char *power;
    const char *blackLevel;
    double pulseK;
    double targetArea;
    int startBlackLevel;
    double blackLevelStep;
};

Generation generation(DeviceType::Type type)
{
    if (type == DeviceType::LUMIVEX)
        return { "voltage", "blacklevel", 200, 13600, 32, 1.0 };
    if (DeviceType(type).isThirdGeneration())
        return { "hi_volt", "gain", 75, 12300, 140, 1.3 };
    return { "pulsewidth", "blacklevel", 500, 12300, 32, 1.0 };
}

CylinderDevice::Scene scene(DeviceType::Type type, const Response &r)
{
    const Generation g = generation(type);
    return [g, r](const CylinderDevice &device) {
        CylinderGlow glow;
        glow.cx = r.cx;
        glow.area = r.fixedArea > 0
            ? r.fixedArea
            : std::max(r.lowestArea,
                       g.targetArea + (device.value(g.power) - r.bestPower) * g.pulseK);
        const double shift = (device.value(g.blackLevel) - g.startBlackLevel) * g.blackLevelStep;
        glow.rim = qBound(1, int(std::lround(r.rim - (r.rimFollowsBlackLevel ? shift : 0))), 255);
        glow.inner = qBound(1, glow.rim + r.width, 255);
        glow.postProcessing = r.postProcessing;
        return glow;
    };
}

// Milliseconds that pass in real time, plus whatever the test adds.
struct SteppedClock
{
    std::shared_ptr<std::atomic<qint64>> offset = std::make_shared<std::atomic<qint64>>(0);
    std::function<qint64()> function() const
    {
        QElapsedTimer timer;
        timer.start();
        auto added = offset;
        return [timer, added] { return timer.elapsed() + added->load(); };
    }
    void advance(qint64 ms) { offset->fetch_add(ms); }
};

} // namespace

Q_DECLARE_METATYPE(Response)

namespace {

// The longest a test waits for the device or the calibration: a calibration of the sanitized
// emulator took more than a minute with eight tests on two cores. Each wait ends once its signal
// or condition comes.
constexpr int kWaitMs = 600000;

const QString ChipId = QStringLiteral("CYL7");
const QString CableText = QStringLiteral(
    "Calibration has failed. Please check the connection of the calibration cable and try again. "
    "If the problem persists - contact your local representative.");
const QString CantCalibrate = QStringLiteral("Can't calibrate device.");
const QString Misplaced = QStringLiteral("Wrong position of titanium cylinder.");

// Returns once the device thread has served every request queued before this call, with the
// pass that acts on them, and the controller and its listeners have taken what it reported.
// The worker runs queued calls at the start of each pass, and the cylinder device never waits on
// its transport, so two calls that wait for the device thread span one whole pass.
void settle(DeviceController &controller)
{
    controller.bytesAvailable();
    controller.bytesAvailable();
    QCoreApplication::processEvents();
}

} // namespace

class tst_CalibrationProcedure : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DeviceTestEnv> m_env;
    std::unique_ptr<QTemporaryDir> m_cache;
    std::unique_ptr<QObject> m_cacheOwner;
    SteppedClock m_clock;

    QString cacheFolder() const { return m_cache->path() + QLatin1Char('/'); }

    std::unique_ptr<DeviceController> connectedController(DeviceType::Type type,
                                                          const Response &response)
    {
        // Short image intervals keep the runs quick; every other tuning value is the default.
        const QString settingsGroup =
            QStringLiteral("calibration_%1_%2/")
                .arg(QString::fromLatin1(DeviceType(type).name()), ChipId);
        AppConfig::instance()->setValue(settingsGroup + "delayTime", 20);
        if (type == DeviceType::LUMIVEX)
            AppConfig::instance()->setValue(settingsGroup + "numImages", 3);
        for (auto it = response.tuning.cbegin(); it != response.tuning.cend(); ++it)
            AppConfig::instance()->setValue(settingsGroup + it.key(), it.value());

        DeviceWorker::Options options;
        // A first-generation camera takes its chip id from its FTDI link.
        const QString link = type == DeviceType::LUMIVEX ? "FTDI" : "Serial";
        options.transports = [link] {
            ScriptedTransport *transport = unitTransport(link, "cylinder");
            transport->setLinkIdentity(QStringLiteral("SER-9"), ChipId);
            return QList<ZovHardware *> { transport };
        };
        const CylinderDevice::Scene glow = scene(type, response);
        options.devices = [type, glow](const QString &) -> ZovDevice * {
            return new CylinderDevice(type, glow);
        };
        options.clock = m_clock.function();
        options.searchInterval = 10;
        auto controller = std::make_unique<DeviceController>(options);
        if (!QTest::qWaitFor(
                [&] { return controller->connected() && controller->parameterExists("delay2"); },
                kWaitMs))
            return nullptr;
        return controller;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        m_cache = std::make_unique<QTemporaryDir>();
        m_cacheOwner = std::make_unique<QObject>();
        ContentSourceManager::instance()->createDownloadSource(
            cacheFolder(), ContentSourceManager::EXP_DOWNLOAD_SOURCE, m_cacheOwner.get());
    }
    void cleanup()
    {
        // The run's debug log tells where a failed run went.
        if (QTest::currentTestFailed())
            fprintf(stderr, "%s\n", qPrintable(m_env->log()));
        m_cacheOwner.reset();
        m_cache.reset();
        m_env.reset();
    }

    // The paths of a run, from the cylinder's glow as the device's parameters shape it to the
    // run's outcome.
    void paths_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Response>("response");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("logged"); // lines of the debug log, in this order
        QTest::addColumn<int>("finalPower");

        const int third = DeviceType::LUMIVEX3;
        Response r;
        QTest::newRow("in bounds at the first check")
            << third << r << true << QString()
            << QStringList { "Set new power:  300  ->  315", "Area in bounds.",
                             "Spectrum min: 23 [21, 25])", "Set new power:  315  ->  300",
                             "Calibration complete" }
            << 300;

        r.bestPower = 355;
        QTest::newRow("power correction") << third << r << true << QString()
                                          << QStringList { "Set new power:  315  ->  355",
                                                           "Wait 20 msec",
                                                           "Start serie: 2",
                                                           "Area in bounds.",
                                                           "Start serie: 4",
                                                           "Set new power:  355  ->  340",
                                                           "Calibration complete" }
                                          << 340;

        r = Response();
        r.rim = 34;
        QTest::newRow("black level correction")
            << third << r << true << QString()
            << QStringList { "Spectrum min: 35 [21, 25])", "Set black level:  140",
                             "Set black level:  149", "Spectrum min: 23 [21, 25])",
                             "Calibration complete" }
            << 300;

        r.rimFollowsBlackLevel = false;
        QTest::newRow("spectrum retries exhausted")
            << third << r << false << CantCalibrate
            << QStringList { "Set black level:  149", "Calibration stopped" } << 315;

        r = Response();
        r.width = 100;
        r.rimFollowsBlackLevel = false;
        r.postProcessing = false;
        QTest::newRow("width retries exhausted")
            << third << r << false << CantCalibrate
            << QStringList { "Spectrum width: 100 [180]", "Calibration stopped" } << 315;

        r = Response();
        r.tuning.insert("maxRetriesCount", 0);
        r.rim = 34;
        QTest::newRow("no spectrum corrections allowed")
            << third << r << false << CantCalibrate
            << QStringList { "Set black level:  140", "Spectrum min: 35 [21, 25])",
                             "Calibration stopped" }
            << 315;

        // In the first check's bounds, above the main series' bounds whatever the power.
        r = Response();
        r.fixedArea = 12700;
        QTest::newRow("main series retries exhausted")
            << third << r << false << CantCalibrate
            << QStringList { "Set new power:  315  ->  309", "Set new power:  285  ->  279",
                             "Calibration stopped" }
            << 279;

        // Below the first check's bounds whatever the power: its corrections are bounded too.
        r = Response();
        r.fixedArea = 10500;
        QTest::newRow("first check retries exhausted")
            << third << r << false << CantCalibrate
            << QStringList { "Set new power:  315  ->  338", "Set new power:  407  ->  430",
                             "Too many power corrections.", "Calibration stopped" }
            << 430;

        r = Response();
        r.cx = 60;
        QTest::newRow("misplaced cylinder")
            << third << r << false << Misplaced << QStringList { "Calibration stopped" } << 315;

        r = Response();
        r.fixedArea = 500;
        QTest::newRow("area too small")
            << third << r << false << CableText
            << QStringList { "Very low mid area.", "Calibration stopped" } << 315;

        r = Response();
        r.bestPower = 100;
        QTest::newRow("power cannot move")
            << third << r << false << CableText
            << QStringList { "Set new power:  315  ->  160", "Cant change power." } << 160;

        r = Response();
        r.bestPower = 34;
        r.width = 240;
        QTest::newRow("second generation: pulse width")
            << int(DeviceType::LUMIVEX2) << r << true << QString()
            << QStringList { "Set new power:  30  ->  34", "Calibration complete" } << 34;

        r = Response();
        r.bestPower = 150;
        QTest::newRow("first generation in bounds")
            << int(DeviceType::LUMIVEX) << r << true << QString()
            << QStringList { "Start serie: 3", "midarea: 13", "Calibration complete" } << 150;

        r.bestPower = 160;
        QTest::newRow("first generation waits after a voltage change")
            << int(DeviceType::LUMIVEX) << r << true << QString()
            << QStringList { "old voltage: 150, new voltage: 159", "Set new params: 150 -> 159",
                             "Start serie: 3", "old voltage: 159, new voltage: 159",
                             "Calibration complete" }
            << 159;

        r.bestPower = 230;
        r.lowestArea = 3000;
        QTest::newRow("first generation voltage out of bounds")
            << int(DeviceType::LUMIVEX) << r << false << CantCalibrate
            << QStringList { "Set new params: 150 -> 202", "Voltage out of bounds.",
                             "Calibration stopped" }
            << 202;
    }
    void paths()
    {
        QFETCH(int, type);
        QFETCH(Response, response);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QFETCH(QStringList, logged);
        QFETCH(int, finalPower);

        auto controller = connectedController(DeviceType::Type(type), response);
        QVERIFY2(controller, qPrintable(m_env->log()));
        Calibrator calibrator(controller.get());
        calibrator.setOffline(true);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy errors(&calibrator, &Calibrator::error);
        QList<int> waits;
        connect(&calibrator, &Calibrator::wait, this, [&waits](int seconds) { waits << seconds; });
        // Every wait after a voltage change passes at once on the device's clock.
        connect(&calibrator, &Calibrator::waitingChanged, this, [&] {
            if (calibrator.waiting())
                m_clock.advance(31000);
        });

        calibrator.start();
        QVERIFY(calibrator.working());
        QVERIFY(complete.wait(kWaitMs));
        QCOMPARE(complete.size(), 1);
        QCOMPARE(complete.at(0).at(0).toBool(), ok);
        QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QCOMPARE(errors.at(0).at(0).toString(), error);
        QVERIFY(!calibrator.working());
        QVERIFY(!calibrator.waiting());

        const QStringList messages = m_env->logMessages();
        int at = 0;
        for (const QString &line : logged) {
            const auto found = std::find_if(messages.begin() + at, messages.end(),
                                            [&line](const QString &m) { return m.contains(line); });
            QVERIFY2(found != messages.end(),
                     qPrintable(QStringLiteral("\"%1\" not logged after line %2:\n%3")
                                    .arg(line)
                                    .arg(at)
                                    .arg(messages.join('\n'))));
            at = int(found - messages.begin()) + 1;
        }
        const Generation g = generation(DeviceType::Type(type));
        QCOMPARE(controller->parameter(g.power).toInt(), finalPower);

        // A first-generation run waits 30 s after each voltage change, counting down.
        const int voltageChanges = messages.filter("Set new params:").size();
        QList<int> countdown;
        for (int i = 0; i < voltageChanges; ++i)
            for (int s = 30; s > 0; --s)
                countdown << s;
        QCOMPARE(waits, countdown);

        const QStringList files = QDir(cacheFolder()).entryList({ "off_*.lvd" }, QDir::Files);
        if (!ok) {
            QVERIFY(files.isEmpty());
            QCOMPARE(Calibrator::multiplier(ChipId), 1.0);
            return;
        }
        QCOMPARE(files, QStringList { "off_0.lvd" });
        DataFile file;
        QVERIFY(file.load(cacheFolder() + files.first()));
        const QJsonObject result =
            QJsonDocument::fromJson(file.offlineDataString().toUtf8()).object();
        QCOMPARE(result.value("chipid").toString(), ChipId);
        QCOMPARE(result.value("devicetype").toString(),
                 QString::fromLatin1(DeviceType(DeviceType::Type(type)).name()));
        // The measured glow of the last series, first generation included.
        const double area = result.value("testobjectarea").toString().toDouble();
        QVERIFY2(std::abs(area - g.targetArea) < 400, qPrintable(QString::number(area)));
        const double calvalue = result.value("calvalue").toString().toDouble();
        QVERIFY2(calvalue > 30 && calvalue < 150, qPrintable(QString::number(calvalue)));
        QCOMPARE(Calibrator::multiplier(ChipId), result.value("multiplier").toString().toDouble());
        QVERIFY(
            !Calibrator::lastCalibrationDate(true, ChipId, true, QDateTime::currentDateTimeUtc()));
    }

    // The emulated camera calibrates: its glow follows the power it is set to.
    void emulatorCalibrates()
    {
        AppConfig::instance()->setValue(
            QStringLiteral("calibration_EMULATOR_%1/delayTime").arg(ZovEmulator::fixedChipId()),
            20);
        DeviceWorker::Options options;
        options.transports = [] { return QList<ZovHardware *> { new ZovHardwareEmulator }; };
        options.searchInterval = 10;
        DeviceController controller(options);
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        // The parameters may come in before the controller has heard that the device is open; a
        // calibration started in between would stop at once.
        QTRY_VERIFY_WITH_TIMEOUT(controller.connected() && controller.parameterExists("hi_volt"),
                                 kWaitMs);
        Calibrator calibrator(&controller);
        calibrator.setOffline(true);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy errors(&calibrator, &Calibrator::error);
        calibrator.start();
        QVERIFY(complete.wait(kWaitMs));
        QVERIFY2(complete.at(0).at(0).toBool(),
                 qPrintable(errors.isEmpty() ? QString() : errors.at(0).at(0).toString()));
        QVERIFY(errors.isEmpty());
        // The power moved from the emulator's own to where its glow meets the target.
        QVERIFY(m_env->logMessages().filter("Area in bounds.").size() >= 2);
        QVERIFY(controller.parameter("hi_volt").toInt() != ZovEmulator::DefaultPower);
        QVERIFY(Calibrator::multiplier(ZovEmulator::fixedChipId()) != 1.0);
    }

    void testObjectPosition_data()
    {
        QTest::addColumn<QList<double>>("ellipse"); // cx, cy, axisA, axisB in a 320 x 240 image
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("centred") << QList<double> { 160, 120, 55, 55 } << 12300 << true;
        QTest::newRow("axes 45 and 55") << QList<double> { 160, 120, 45, 55 } << 12300 << true;
        QTest::newRow("axis 44.9") << QList<double> { 160, 120, 44.9, 50 } << 12300 << false;
        QTest::newRow("axis 75") << QList<double> { 160, 120, 75, 70 } << 12300 << true;
        QTest::newRow("axis 75.1") << QList<double> { 160, 120, 75.1, 70 } << 12300 << false;
        QTest::newRow("axes 46 and 57") << QList<double> { 160, 120, 46, 57 } << 12300 << false;
        QTest::newRow("centre on the left and top border")
            << QList<double> { 80, 60, 55, 55 } << 12300 << true;
        QTest::newRow("centre on the right and bottom border")
            << QList<double> { 240.9, 180.9, 55, 55 } << 12300 << true;
        QTest::newRow("centre left of the middle half")
            << QList<double> { 79.9, 120, 55, 55 } << 12300 << false;
        QTest::newRow("centre below the middle half")
            << QList<double> { 160, 181, 55, 55 } << 12300 << false;
        QTest::newRow("area 100") << QList<double> { 160, 120, 55, 55 } << 100 << true;
        QTest::newRow("area 99") << QList<double> { 160, 120, 55, 55 } << 99 << false;
    }
    void testObjectPosition()
    {
        QFETCH(QList<double>, ellipse);
        QFETCH(int, area);
        QFETCH(bool, inPlace);
        QCOMPARE(Calibrator::testObjectInPlace(QSize(320, 240), ellipse[0], ellipse[1], ellipse[2],
                                               ellipse[3], area),
                 inPlace);
    }

    // Frames that another requester asked for never reach the run, however they look.
    void othersFramesAreIgnored()
    {
        auto controller = connectedController(DeviceType::LUMIVEX3, Response());
        QVERIFY(controller);
        Calibrator calibrator(controller.get());
        calibrator.setOffline(true);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy errors(&calibrator, &Calibrator::error);
        QSignalSpy ready(controller.get(), &DeviceController::imageReady);
        CylinderGlow misplaced;
        misplaced.cx = 30;
        misplaced.area = 500;
        // Queued before the run asks for anything, so it arrives while the run is waiting for
        // its first parameters to be written.
        controller->injectImage(drawGlow(misplaced, QSize(320, 240)), QDateTime::currentDateTime(),
                                false, nullptr, 2);
        calibrator.start();
        QVERIFY(complete.wait(kWaitMs));
        QCOMPARE(ready.first().first().toInt(), 2);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(complete.first().first().toBool(), true);
        DataFile file;
        QVERIFY(file.load(cacheFolder() + "off_0.lvd"));
        const QJsonObject result =
            QJsonDocument::fromJson(file.offlineDataString().toUtf8()).object();
        QVERIFY(result.value("testobjectarea").toString().toDouble() > 12000);
    }

    void startWithoutDevice()
    {
        DeviceWorker::Options options;
        options.transports = [] { return QList<ZovHardware *> {}; };
        DeviceController controller(options);
        Calibrator calibrator(&controller);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy working(&calibrator, &Calibrator::workingChanged);
        calibrator.start();
        QCOMPARE(complete.size(), 1);
        QCOMPARE(complete.first().first().toBool(), false);
        QCOMPARE(working.size(), 0);
        // The device thread may be searching for a device just then, which gathers every log
        // line into one entry until its search ends.
        QTRY_VERIFY_WITH_TIMEOUT(m_env->log().contains("Calibration stopped"), kWaitMs);
    }

    // A stop, asked for while idle or during a series, ends with complete(false) and stops the
    // controller's series.
    void stop_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("idle") << false;
        QTest::newRow("during the first series") << true;
    }
    void stop()
    {
        QFETCH(bool, running);
        auto controller = connectedController(DeviceType::LUMIVEX3, Response());
        QVERIFY(controller);
        Calibrator calibrator(controller.get());
        calibrator.setOffline(true);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy ended(controller.get(), &DeviceController::endSerie);
        if (running) {
            // Stopped as the first image of the first series is counted.
            QMetaObject::Connection first;
            first = connect(controller.get(), &DeviceController::serieCounterChanged, this, [&] {
                disconnect(first);
                calibrator.stop();
            });
            calibrator.start();
            QVERIFY(complete.wait(kWaitMs));
        } else {
            calibrator.stop();
        }
        QCOMPARE(complete.size(), 1);
        QCOMPARE(complete.first().first().toBool(), false);
        QVERIFY(!calibrator.working());
        QTRY_VERIFY(ended.size() >= 1);
        // Nothing of the run goes on: no further series, no result.
        settle(*controller);
        QCOMPARE(complete.size(), 1);
        QVERIFY(!controller->isSerie());
        QVERIFY(QDir(cacheFolder()).entryList(QDir::Files).isEmpty());
    }

    void lostConnectionEndsTheRun()
    {
        auto controller = connectedController(DeviceType::LUMIVEX3, Response());
        QVERIFY(controller);
        Calibrator calibrator(controller.get());
        calibrator.setOffline(true);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        calibrator.start();
        QVERIFY(calibrator.working());
        controller->closeDevice();
        QVERIFY(complete.wait(kWaitMs));
        QCOMPARE(complete.first().first().toBool(), false);
        QVERIFY(!calibrator.working());
        // The device's tuning values were saved.
        QCOMPARE(m_env->storedValue("calibration_LUMIVEX3_CYL7/pulseK").toInt(), 75);
        // The camera comes back; the ended run takes no part.
        QTRY_VERIFY(controller->connected());
        settle(*controller);
        QCOMPARE(complete.size(), 1);
    }

    void reset()
    {
        auto controller = connectedController(DeviceType::LUMIVEX3, Response());
        QVERIFY(controller);
        controller->setImageProcessing(10, 20);
        Calibrator calibrator(controller.get());
        QSignalSpy endReset(&calibrator, &Calibrator::endReset);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        calibrator.reset();
        QVERIFY(calibrator.working());
        QVERIFY(endReset.wait(kWaitMs));
        QVERIFY(!calibrator.working());
        QCOMPARE(complete.size(), 0);
        const QStringList messages = m_env->logMessages();
        const int started = messages.indexOf("Reset device");
        QVERIFY(started >= 0);
        QVERIFY(messages.indexOf(QString::fromUtf8("Devi\xd1\x81"
                                                   "e was reset."))
                > started);

        // What the device holds now, read back from it.
        QSignalSpy received(controller.get(), &DeviceController::paramsReceived);
        controller->readParams();
        QVERIFY(received.wait(kWaitMs));
        QCOMPARE(controller->parameter("hi_volt").toInt(), 240);
        QCOMPARE(controller->parameter("gain").toInt(), 135);
        QCOMPARE(controller->parameter("filter_mode").toInt(), 2);
        int brightness = -1;
        int contrast = -1;
        controller->imageProcessing(brightness, contrast);
        QCOMPARE(brightness, 0);
        QCOMPARE(contrast, 0);
    }

    // Online, the service's tuning values steer the run and the result is uploaded.
    void online()
    {
        QTemporaryDir data;
        QFile params(data.filePath("calibration_params.json"));
        QVERIFY(params.open(QIODevice::WriteOnly));
        params.write(R"({"CYL7": {"numImages": 3, "delayTime": 30}})");
        params.close();
        LocalService service(data.path());
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        service.useForProgram();
        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                           passwordHash(QStringLiteral("demo")));
        auto controller = connectedController(DeviceType::LUMIVEX3, Response());
        QVERIFY(controller);
        Calibrator calibrator(controller.get());
        QStringList order;
        const auto note = [&order](const char *event) {
            return [&order, event] { order << event; };
        };
        connect(&calibrator, &Calibrator::downloadParams, this, note("download"));
        connect(&calibrator, &Calibrator::endDownloadParams, this, note("downloaded"));
        connect(&calibrator, &Calibrator::uploadCalibration, this, note("upload"));
        connect(&calibrator, &Calibrator::endUploadCalibration, this, note("uploaded"));
        QList<double> progress;
        connect(&calibrator, &Calibrator::progressChanged, this,
                [&] { progress << calibrator.progress(); });
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        calibrator.start();
        QVERIFY(complete.wait(kWaitMs));
        QCOMPARE(complete.first().first().toBool(), true);
        QCOMPARE(order, (QStringList { "download", "downloaded", "upload", "uploaded" }));
        QCOMPARE(calibrator.settings().intValue("numImages"), 3);
        QTRY_VERIFY_WITH_TIMEOUT(m_env->log().contains("Start serie: 3"), kWaitMs);
        QVERIFY(progress.contains(100.0));
        QVERIFY(QDir(cacheFolder()).entryList(QDir::Files).isEmpty());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(!Calibrator::lastCalibrationDate(false, ChipId, true, now));
        QVERIFY(Calibrator::multiplier(ChipId) > 1.0);
        QVERIFY(service.stop());
    }

    // A stop while the tuning values are being fetched ends the run there.
    void stopWhileDownloading()
    {
        LocalService service;
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        service.useForProgram();
        ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                           passwordHash(QStringLiteral("demo")));
        auto controller = connectedController(DeviceType::LUMIVEX3, Response());
        QVERIFY(controller);
        Calibrator calibrator(controller.get());
        connect(&calibrator, &Calibrator::downloadParams, &calibrator, &Calibrator::stop);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy sent(controller.get(), &DeviceController::paramsSent);
        calibrator.start();
        QCOMPARE(complete.size(), 1);
        QCOMPARE(complete.first().first().toBool(), false);
        QVERIFY(!calibrator.working());
        settle(*controller);
        QCOMPARE(sent.size(), 0);
        QVERIFY(!m_env->log().contains("Calibration started"));
        QVERIFY(service.stop());
    }

    void downloadFails()
    {
        {
            LocalService service;
            QVERIFY(service.isValid());
            service.useForProgram();
        } // the service is gone: nothing answers at its address
        auto controller = connectedController(DeviceType::LUMIVEX3, Response());
        QVERIFY(controller);
        Calibrator calibrator(controller.get());
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy errors(&calibrator, &Calibrator::error);
        QSignalSpy sent(controller.get(), &DeviceController::paramsSent);
        calibrator.start();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(),
                 QStringLiteral("Error calculating data. Please try again."));
        QVERIFY(!calibrator.working());
        // The controller no longer reaches the calibrator: a lost connection ends nothing.
        QSignalSpy connection(controller.get(), &DeviceController::connectedChanged);
        controller->closeDevice();
        QTRY_VERIFY(connection.size() >= 1);
        QCOMPARE(complete.size(), 0);
        QCOMPARE(sent.size(), 0);
    }
};

QTEST_MAIN(tst_CalibrationProcedure)
#include "tst_calibrationprocedure.moc"
