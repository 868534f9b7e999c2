#include "../device/devicetestenv.h"
#include "data/fingerimageset.h"
#include "device/zovemulator.h"
#include "device/zovhardwareemulator.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/deviceparametersmodel.h"
#include "scan/scanner.h"
#include "scan/ellipse.h"

#include <QtTest>

namespace {

DeviceWorker::Options emulatorOptions()
{
    DeviceWorker::Options options;
    options.transports = [] { return QList<ZovHardware *> { new ZovHardwareEmulator }; };
    options.searchInterval = 10;
    return options;
}

// The web service's experiment start as a test scripts it: every call is recorded.
struct FakeService
{
    int code = 0;
    int id = 0;
    int calls = 0;
    int lastCard = -1;
    int lastType = -1;
    QString lastChip;

    Scanner::Services services()
    {
        Scanner::Services s;
        s.startExperiment = [this](int cardId, int &expId, int expType, const QString &,
                                   const QString &chipId) {
            ++calls;
            lastCard = cardId;
            lastType = expType;
            lastChip = chipId;
            expId = code == 0 ? id : -1;
            return code;
        };
        return s;
    }
};

} // namespace

class tst_Scanner : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        m_service = FakeService();
    }
    void cleanup() { m_env.reset(); }

    void startErrors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("error"); // empty: started
        QTest::newRow("started") << 0 << 41 << QString();
        QTest::newRow("no id") << 0 << -1
                               << "Can't create experiment on server, please contact "
                                  "administrator.";
        QTest::newRow("id 0") << 0 << 0
                              << "Can't create experiment on server, please contact "
                                 "administrator.";
        QTest::newRow("login") << 1 << 0 << "Invalid login or password. Please try again.";
        QTest::newRow("password") << 2 << 0 << "Incorrect password, please try again.";
        QTest::newRow("access") << 6 << 0 << "Access denied.";
        QTest::newRow("no network") << -1 << 0 << "Please check internet connection.";
        QTest::newRow("unknown") << 17 << 0
                                 << "The server refused to create the experiment (error 17).";
    }
    void startErrors()
    {
        QFETCH(int, code);
        QFETCH(int, id);
        QFETCH(QString, error);
        DeviceController device(emulatorOptions());
        connectEmulator(device);
        Scanner scanner(&device, m_service.services());
        scanner.setCardId(12);

        // A previous experiment that started: its id must not survive a failed start.
        m_service.id = 40;
        QSignalSpy firstImage(&device, &DeviceController::imageReady);
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        scanner.scan();
        QCOMPARE(scanner.expId(), 40);
        QTRY_COMPARE(firstImage.count(), 1); // answered before the next start
        QTRY_VERIFY(!device.busy());

        m_service.code = code;
        m_service.id = id;
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QVERIFY(scanner.canScan());
        QSignalSpy idChanged(&scanner, &Scanner::expIdChanged);
        QSignalSpy getImage(&device, &DeviceController::imageReady);
        scanner.scan();
        QCOMPARE(m_service.calls, 2);
        QCOMPARE(m_service.lastCard, 12);
        QCOMPARE(m_service.lastType, int(ExperimentTypes::FULL_SCAN));
        QCOMPARE(m_service.lastChip, device.chipId());
        QCOMPARE(idChanged.count(), 1);
        if (error.isEmpty()) {
            QVERIFY(scanner.expStarted());
            QCOMPARE(scanner.expId(), id);
            QVERIFY(!scanner.isError());
            QVERIFY(scanner.scanning());
            QVERIFY(!scanner.canScan());
            QTRY_COMPARE(getImage.count(), 1); // the capture was asked for
        } else {
            QVERIFY(!scanner.expStarted());
            QCOMPARE(scanner.expId(), 0);
            QVERIFY(scanner.isError());
            QCOMPARE(scanner.errorString(), error);
            // The buttons come back so that the user can try again.
            QVERIFY(scanner.canScan());
            QVERIFY(scanner.canReset());
            QVERIFY(!scanner.scanning());
        }
    }

    void offlineAndEnvironmentStartLocally_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("type");
        QTest::newRow("offline full scan") << true << int(ExperimentTypes::FULL_SCAN);
        QTest::newRow("online environment") << false << int(ExperimentTypes::ENVIRONMENT_SCAN);
    }
    void offlineAndEnvironmentStartLocally()
    {
        QFETCH(bool, offline);
        QFETCH(int, type);
        DeviceController device(emulatorOptions());
        connectEmulator(device);
        m_service.code = 6; // would refuse
        Scanner scanner(&device, m_service.services());
        scanner.setOffline(offline);
        scanner.startExperiment(ExperimentTypes::Type(type));
        Ellipse ellipse;
        scanner.fingerImageSet()->setFinger(0, 0, &ellipse,
                                            QImage(4, 4, QImage::Format_Grayscale8));
        QSignalSpy ready(&device, &DeviceController::imageReady);
        scanner.scan();
        QCOMPARE(m_service.calls, 0);
        QVERIFY(scanner.expStarted());
        QVERIFY(!scanner.isError());
        QCOMPARE(scanner.fingerImageSet()->count(), 0); // a new experiment starts empty
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().toInt(), 0);
    }

    void startSetsTheFirstFinger_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("finger");
        QTest::addColumn<int>("signals");
        QTest::newRow("stress, already 8") << int(ExperimentTypes::STRESSTEST_SCAN) << 8 << 8 << 1;
        QTest::newRow("stress from 3") << int(ExperimentTypes::STRESSTEST_SCAN) << 3 << 8 << 1;
        QTest::newRow("one finger, already 0")
            << int(ExperimentTypes::ONEFINGER_SCAN) << 0 << 0 << 1;
        QTest::newRow("full from 5") << int(ExperimentTypes::FULL_SCAN) << 5 << 0 << 1;
        QTest::newRow("environment keeps") << int(ExperimentTypes::ENVIRONMENT_SCAN) << 5 << 5 << 0;
    }
    void startSetsTheFirstFinger()
    {
        QFETCH(int, type);
        QFETCH(int, before);
        DeviceController device(emulatorOptions());
        Scanner scanner(&device, m_service.services());
        scanner.setCurrentFinger(FingerType::Type(before));
        scanner.setCurrentFingerIndex(3);
        QSignalSpy finger(&scanner, &Scanner::currentFingerChanged);
        QSignalSpy prepare(&scanner, &Scanner::prepare);
        scanner.startExperiment(ExperimentTypes::Type(type));
        QTEST(int(scanner.currentFinger()), "finger");
        QTEST(int(finger.count()), "signals");
        QTEST(int(device.currentFinger()), "finger"); // the device knows the finger too
        QCOMPARE(scanner.currentFingerIndex(), -1);
        QCOMPARE(prepare.count(), 1);
        QVERIFY(!scanner.canScan()); // no device connected
    }

    void mirrorsTheDevice()
    {
        DeviceController device(emulatorOptions());
        Scanner scanner(&device, m_service.services());
        QVERIFY(!scanner.connected());
        QVERIFY(!scanner.batteryPresent());
        QCOMPARE(scanner.battery(), 0);
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QVERIFY(!scanner.canScan());
        QSignalSpy canScan(&scanner, &Scanner::canScanChanged);
        connectEmulator(device);
        QTRY_VERIFY(scanner.connected());
        QVERIFY(scanner.canScan());
        QVERIFY(canScan.count() >= 1);
        // A later-generation device: the later timings become active.
        QCOMPARE(scanner.captureTimes().captureDelayTime(), 1000);
        QCOMPARE(scanner.captureTimes().energyWaitTime(), 0);
        QTRY_VERIFY(scanner.batteryPresent());
        QCOMPARE(scanner.battery(), device.parameter("battery").toInt());

        scanner.setAutoClean(!device.autoClean());
        QCOMPARE(scanner.autoClean(), device.autoClean());
    }

    void battery_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("rolesGiven");
        QTest::addColumn<bool>("low");
        QTest::newRow("30") << 30 << true << false;
        QTest::newRow("29") << 29 << true << true;
        QTest::newRow("29, no roles") << 29 << false << true;
        QTest::newRow("100, no roles") << 100 << false << false;
    }
    void battery()
    {
        QFETCH(int, value);
        QFETCH(bool, rolesGiven);
        DeviceController device(emulatorOptions());
        connectEmulator(device);
        Scanner scanner(&device, m_service.services());
        QTRY_VERIFY(scanner.batteryPresent());
        DeviceParametersModel *model = device.parameters();
        // Start from the other side so that the flag has to move.
        {
            QSignalSpy low(&scanner, &Scanner::lowBatteryChanged);
            model->setParameter("battery", value < 30 ? 80 : 10);
            QCOMPARE(scanner.lowBattery(), value >= 30);
        }
        if (rolesGiven) {
            model->setParameter("battery", value);
        } else {
            {
                const QSignalBlocker quiet(model);
                model->setParameter("battery", value);
            }
            for (int row = 0; row < model->rowCount(); ++row)
                emit model->dataChanged(model->index(row), model->index(row));
        }
        QCOMPARE(scanner.battery(), value);
        QTEST(scanner.lowBattery(), "low");
    }

    void otherRolesLeaveTheBatteryAlone()
    {
        DeviceController device(emulatorOptions());
        connectEmulator(device);
        Scanner scanner(&device, m_service.services());
        QTRY_VERIFY(scanner.batteryPresent());
        DeviceParametersModel *model = device.parameters();
        const int before = scanner.battery();
        {
            const QSignalBlocker quiet(model);
            model->setParameter("battery", before == 50 ? 51 : 50);
        }
        for (int row = 0; row < model->rowCount(); ++row)
            emit model->dataChanged(model->index(row), model->index(row),
                                    { DeviceParametersModel::MinRole });
        QCOMPARE(scanner.battery(), before);
    }

    void environmentCountdown()
    {
        DeviceController device(emulatorOptions());
        connectEmulator(device);
        Scanner scanner(&device, m_service.services());
        scanner.captureTimes().setNumSkipTime(10000);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        emit device.ticker(3); // not started yet: nothing
        QVERIFY(!scanner.isWaiting());
        scanner.scan();
        QVERIFY(scanner.expStarted());
        emit device.ticker(3);
        QCOMPARE(scanner.waitSeconds(), 7);
        QVERIFY(scanner.isWaiting());
        emit device.ticker(10);
        QCOMPARE(scanner.waitSeconds(), 0);
        QVERIFY(!scanner.isWaiting());
    }

    void resetKeepsImagesUntilTheNextScan()
    {
        DeviceController device(emulatorOptions());
        connectEmulator(device);
        m_service.id = 5;
        Scanner scanner(&device, m_service.services());
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        scanner.scan();
        QVERIFY(scanner.expStarted());
        Ellipse ellipse;
        scanner.fingerImageSet()->setFinger(0, 0, &ellipse,
                                            QImage(4, 4, QImage::Format_Grayscale8));
        QTRY_VERIFY(!device.busy());
        scanner.reset();
        QVERIFY(!scanner.expStarted());
        QCOMPARE(scanner.currentMode(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(scanner.fingerImageSet()->count(), 1);
        m_service.id = 6;
        scanner.scan();
        QCOMPARE(scanner.expId(), 6);
        QCOMPARE(scanner.fingerImageSet()->count(), 0);
    }

    void timingsAreSavedWithTheScanner()
    {
        {
            DeviceController device(emulatorOptions());
            Scanner scanner(&device, m_service.services());
            scanner.captureTimes().setNumSkipTime(42000);
        }
        QCOMPARE(m_env->storedValue("captimes/numSkipTime").toInt(), 42000);
    }

    void fullScanOnTheEmulator()
    {
        DeviceController device(emulatorOptions());
        connectEmulator(device);
        m_service.id = 77;
        Scanner scanner(&device, m_service.services());
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QSignalSpy ready(&device, &DeviceController::imageReady);
        for (int finger = 0; finger < 10; ++finger) {
            QTRY_VERIFY(!device.busy());
            scanner.setCurrentFinger(FingerType::Type(finger));
            QCOMPARE(int(device.currentFinger()), finger);
            scanner.scan(finger);
            QTRY_COMPARE(ready.count(), finger + 1);
            QCOMPARE(ready.last().first().toInt(), 0);
            QCOMPARE(scanner.image().size(), QSize(370, 285));
            QVERIFY(scanner.imageDateTime().isValid());
            QCOMPARE(scanner.imageDateTimeT(), uint(scanner.imageDateTime().toSecsSinceEpoch()));
        }
        QCOMPARE(m_service.calls, 1); // one experiment for all ten fingers
        QCOMPARE(scanner.expId(), 77);
    }

private:
    static void connectEmulator(DeviceController &device)
    {
        device.setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(device.connected());
        QTRY_VERIFY(device.parameters()->parameterExists("battery"));
    }

    std::unique_ptr<DeviceTestEnv> m_env;
    FakeService m_service;
};

QTEST_MAIN(tst_Scanner)
#include "tst_scanner.moc"
