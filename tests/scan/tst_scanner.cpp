/*
 * Tests the Scanner against an emulated device, with either a scripted experiment start or a local
 * web-service fixture behind it. Tests that give the Scanner an empty Scanner::Services use the
 * fixture, which is started once for the whole case, and some of them query its database
 * afterwards. Tests given m_service's services record every start call instead. Each test builds
 * its own DeviceController from the emulator options. Most connect the emulator before checking
 * how the scanner's state, timings, fingers and experiment ids follow the device, the device
 * ticker and the service's answers.
 */
#include "scannertestenv.h"

#include "analysis/ellipse.h"
#include "data/fingerimageset.h"
#include "data/fingerparam.h"
#include "scan/scanner.h"

#include <QtTest>

using scantest::emulatorOptions;

namespace {

// The web service's experiment start as a test scripts it: every call is recorded.
struct FakeService
{
    // Scripted answer code: 0 makes the call succeed with expId set to id, while any other value
    // sets expId to -1 and is returned as is. For example, code 6 yields expId -1 and a return of
    // 6.
    int code = 0;
    int id = 0;
    int calls = 0;
    // The last* fields stay -1 until the first call, so a test can tell a call happened even when
    // the card or type is 0.
    int lastCard = -1;
    int lastType = -1;
    QString lastChip;

    // The lambda captures this, so the FakeService must outlive every Scanner built from these
    // services. m_service is a member and is reassigned in place by init, so its address stays the
    // same.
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
    // Each test gets a new DeviceTestEnv and a FakeService with code 0 and no recorded calls, so
    // nothing scripted in one test carries into the next.
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        m_service = FakeService();
    }
    void cleanup() { m_env.reset(); }

    // The fixture is started once for the case. If it fails to start, the case aborts with the
    // fixture's own error text.
    void initTestCase() { QVERIFY2(m_web.start(), qPrintable(m_web.service().errors())); }
    void cleanupTestCase() { m_web.stop(); }

    // The service's answers to an experiment start, and what the user sees of each.
    void startErrors_data()
    {
        // Each row name begins with the error code the service answers, and the row checks the
        // message the scanner shows for it. Code -1 is the dead-server row.
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("answer"); // the service's scripted answer, if any
        QTest::addColumn<int>("card"); // 0: the demo card
        QTest::addColumn<bool>("deadServer");
        QTest::addColumn<QString>("error"); // empty: started
        const QString demo = QStringLiteral("demo");
        QTest::newRow("0: started") << demo << demo << QByteArray() << 0 << false << QString();
        // A success code with a zero retid still counts as a failed start.
        QTest::newRow("0 without an id")
            << demo << demo << QByteArray(R"({"errorcode": 0, "retid": 0})") << 0 << false
            << "Can't create experiment on server, please contact administrator.";
        QTest::newRow("1: unknown login") << "nobody" << demo << QByteArray() << 0 << false
                                          << "Invalid login or password. Please try again.";
        QTest::newRow("2: wrong password") << demo << "wrong" << QByteArray() << 0 << false
                                           << "Incorrect password, please try again.";
        QTest::newRow("6: access denied")
            << demo << demo << QByteArray(R"({"errorcode": 6})") << 0 << false << "Access denied.";
        QTest::newRow("-1: no service")
            << demo << demo << QByteArray() << 0 << true << "Please check internet connection.";
        // Card 424242 replaces the demo card, so the service refuses with code 3. That code has no
        // dedicated message and is reported by number.
        QTest::newRow("3: unknown card")
            << demo << demo << QByteArray() << 424242 << false
            << "The server refused to create the experiment (error 3).";
    }
    void startErrors()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QByteArray, answer);
        QFETCH(int, card);
        QFETCH(bool, deadServer);
        QFETCH(QString, error);
        DeviceController device(emulatorOptions());
        QVERIFY(scantest::connectEmulator(device));
        m_web.use();
        const int demoCard = m_web.demoCard();
        QVERIFY(demoCard > 0);

        // The account's sources are made with the scanner: log in as the row says first.
        const bool goodLogin = login == QLatin1String("demo") && password == QLatin1String("demo");
        if (!goodLogin)
            m_web.use(login, password);
        // Empty services make the scanner talk to the fixture.
        Scanner scanner(&device, Scanner::Services());
        scanner.setOffline(true); // the first experiment's finger stays local
        scanner.setCardId(demoCard);

        int firstId = 0;
        if (goodLogin) {
            // A previous experiment that started: its id must not survive a failed start.
            scanner.setOffline(false);
            scanner.startExperiment(ExperimentTypes::FULL_SCAN);
            scanner.scan();
            firstId = scanner.expId();
            QVERIFY(firstId > 0);
            // Waiting for both the scanner and the device to go idle keeps the first capture from
            // overlapping the start under test.
            QTRY_VERIFY(!scanner.scanning()); // answered before the next start
            QTRY_VERIFY(!device.busy());
        }
        scanner.setOffline(false);
        // The scripted answer replaces only the reply to exp_startExperiment. Rows with an empty
        // answer get the service's own reply.
        if (!answer.isEmpty())
            m_web.setAnswers({ { QStringLiteral("exp_startExperiment"),
                                 QJsonDocument::fromJson(answer).object() } });
        if (deadServer)
            scantest::ServiceFixture::useDeadServer();
        if (card)
            scanner.setCardId(card);

        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QVERIFY(scanner.canScan());
        QSignalSpy idChanged(&scanner, &Scanner::expIdChanged);
        QSignalSpy ready(&device, &DeviceController::imageReady);
        scanner.scan();
        // Every row expects exactly one expIdChanged, whether the start succeeds or fails.
        QCOMPARE(idChanged.count(), 1);
        if (error.isEmpty()) {
            QVERIFY(scanner.expStarted());
            // The new experiment's id must exceed the first one, so a new row was created rather
            // than the old id reused.
            QVERIFY(scanner.expId() > firstId);
            const QJsonArray rows = m_web.query(
                QStringLiteral("SELECT cardid, exptype, chipid FROM experiments WHERE id = ?"),
                { QString::number(scanner.expId()) });
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.at(0)[QStringLiteral("cardid")].toInt(), demoCard);
            QCOMPARE(rows.at(0)[QStringLiteral("exptype")].toInt(),
                     int(ExperimentTypes::FULL_SCAN));
            QCOMPARE(rows.at(0)[QStringLiteral("chipid")].toString(), device.chipId());
            QVERIFY(!scanner.isError());
            // Straight after scan() returns, the capture is still running, so scanning is on and
            // the scan button is off.
            QVERIFY(scanner.scanning());
            QVERIFY(!scanner.canScan());
            QTRY_COMPARE(ready.count(), 1); // the capture was asked for
            QTRY_VERIFY(!scanner.scanning());
        } else {
            // After a failure the id goes back to 0 even when the first experiment had one, and no
            // experiment counts as started.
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
        // A refusing service makes the checks meaningful: calls staying 0 shows that neither an
        // offline full scan nor an online environment scan asks the service.
        m_service.code = 6; // would refuse
        Scanner scanner(&device, m_service.services());
        scanner.setOffline(offline);
        scanner.startExperiment(ExperimentTypes::Type(type));
        // A finger is seeded before scan(), so a count of 0 afterwards shows the start cleared the
        // set.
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
        // Stress scans start at finger 8, while one-finger and full scans start at 0. An
        // environment scan keeps whatever finger was set. currentFingerChanged is expected once
        // even when the finger already equals the target, and not at all for the environment scan.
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
        // The index is set to 3 so that the reset to -1 on start can be seen.
        scanner.setCurrentFingerIndex(3);
        QSignalSpy finger(&scanner, &Scanner::currentFingerChanged);
        QSignalSpy prepare(&scanner, &Scanner::prepare);
        scanner.startExperiment(ExperimentTypes::Type(type));
        QTEST(int(scanner.currentFinger()), "finger");
        QTEST(int(finger.count()), "signals");
        QTEST(int(device.currentFinger()), "finger"); // the device knows the finger too
        QCOMPARE(scanner.currentFingerIndex(), -1);
        QCOMPARE(prepare.count(), 1);
        // This test never connects the emulator, so scanning stays disabled after the start.
        QVERIFY(!scanner.canScan()); // no device connected
    }

    void mirrorsTheDevice()
    {
        DeviceController device(emulatorOptions());
        Scanner scanner(&device, m_service.services());
        // Before any connection, every mirrored value reads false or 0.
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

        // The flag is set to the opposite of the device's, and the scanner then reads the same
        // value as the device.
        scanner.setAutoClean(!device.autoClean());
        QCOMPARE(scanner.autoClean(), device.autoClean());
    }

    void battery_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("rolesGiven");
        QTest::addColumn<bool>("low");
        // 30 is the first value that is not low and 29 is low. rolesGiven picks between the
        // model's own change signal and a dataChanged with no roles, which must count as a change
        // to every role.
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
            // The battery starts on the opposite side of 30, at 80 or 10, so the flag has to flip.
            // For value 29 it starts at 80, which is not low.
            model->setParameter("battery", value < 30 ? 80 : 10);
            QCOMPARE(scanner.lowBattery(), value >= 30);
        }
        if (rolesGiven) {
            model->setParameter("battery", value);
        } else {
            {
                // The blocker swallows the model's own signal for this change. The loop below then
                // reports every row with an empty roles list.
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
            // 50 or 51 is picked so the new value always differs from the one read before.
            model->setParameter("battery", before == 50 ? 51 : 50);
        }
        // Only MinRole is reported as changed, so the scanner must ignore the new battery value.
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
        // A 10000 ms skip time gives the environment countdown 10 seconds.
        scanner.captureTimes().setNumSkipTime(10000);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        emit device.ticker(3); // not started yet: nothing
        QVERIFY(!scanner.isWaiting());
        scanner.scan();
        QVERIFY(scanner.expStarted());
        emit device.ticker(3);
        // After 3 ticked seconds, 10 − 3 = 7 seconds remain.
        QCOMPARE(scanner.waitSeconds(), 7);
        QVERIFY(scanner.isWaiting());
        // A tick of 10 reaches the end, so the wait drops to 0 and waiting stops.
        emit device.ticker(10);
        QCOMPARE(scanner.waitSeconds(), 0);
        QVERIFY(!scanner.isWaiting());
    }

    void resetKeepsImagesUntilTheNextScan()
    {
        DeviceController device(emulatorOptions());
        QVERIFY(scantest::connectEmulator(device));
        m_web.use();
        Scanner scanner(&device, Scanner::Services());
        scanner.setCardId(m_web.demoCard());
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        scanner.scan();
        QVERIFY(scanner.expStarted());
        const int firstId = scanner.expId();
        QTRY_VERIFY(!scanner.scanning());
        QTRY_VERIFY(!device.busy());
        QCOMPARE(scanner.fingerImageSet()->count(), 1);
        // Reset ends the experiment but keeps the mode and the captured image.
        scanner.reset();
        QVERIFY(!scanner.expStarted());
        QCOMPARE(scanner.currentMode(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(scanner.fingerImageSet()->count(), 1);
        // The next scan starts a new experiment with a higher id and empties the image set at
        // once, before the new capture arrives.
        scanner.scan();
        QVERIFY(scanner.expId() > firstId);
        QCOMPARE(scanner.fingerImageSet()->count(), 0);
        QTRY_VERIFY(!scanner.scanning());
    }

    // After each finger the scanner waits for the device's energy to come back.
    void energyWaitBetweenFingers()
    {
        DeviceController device(emulatorOptions());
        QVERIFY(scantest::connectEmulator(device));
        Scanner scanner(&device, Scanner::Services());
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        // 5000 ms makes the wait between fingers last 5 seconds.
        scanner.captureTimes().setEnergyWaitTime(5000); // after the device's own defaults
        QSignalSpy stored(&scanner, &Scanner::endUploadFinger);
        scanner.scan();
        QTRY_COMPARE(stored.count(), 1);
        QVERIFY(scanner.isWaiting());
        QVERIFY(!scanner.canScan());
        // After the first finger is stored, the scanner has already moved to FINGER_2R but stays
        // blocked while it waits.
        QCOMPARE(scanner.currentFinger(), FingerType::FINGER_2R);
        emit device.ticker(3);
        // A 3-second tick leaves 5 − 3 = 2 seconds. The tick of 5 then ends the wait and scanning
        // is enabled again.
        QCOMPARE(scanner.waitSeconds(), 2);
        QVERIFY(scanner.isWaiting());
        QVERIFY(!scanner.canScan());
        emit device.ticker(5);
        QVERIFY(!scanner.isWaiting());
        QVERIFY(scanner.canScan());
    }

    void timingsAreSavedWithTheScanner()
    {
        {
            DeviceController device(emulatorOptions());
            Scanner scanner(&device, m_service.services());
            scanner.captureTimes().setNumSkipTime(42000);
        }
        // The value is read from the test environment's storage after the scanner has gone out of
        // scope.
        QCOMPARE(m_env->storedValue("captimes/numSkipTime").toInt(), 42000);
    }

    // Emulator and local service: a whole full scan, stored, uploaded, checked and calculated.
    void fullScanEndToEnd()
    {
        DeviceController device(emulatorOptions());
        QVERIFY(scantest::connectEmulator(device));
        m_web.use();
        Scanner scanner(&device, Scanner::Services());
        scanner.setCardId(m_web.demoCard());
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QSignalSpy uploaded(&scanner, &Scanner::endUploadFinger);
        QSignalSpy received(&scanner, &Scanner::imageReceived);
        QSignalSpy panels(&scanner, &Scanner::panelStateChanged);
        QList<int> areas;
        // The area is read inside the imageReceived handler, so each capture's analysis must
        // already be in place when the signal fires.
        connect(&scanner, &Scanner::imageReceived, this,
                [&] { areas.append(scanner.fingerParameters()->area()); });
        // For each of the ten fingers, the test waits until scanning is allowed, checks that the
        // scanner and device both point at that finger, scans, and waits for its upload. The
        // uploaded signal carries the finger number and false.
        for (int finger = 0; finger < 10; ++finger) {
            QTRY_VERIFY(scanner.canScan());
            // The scanner walks the fingers itself.
            QCOMPARE(int(scanner.currentFinger()), finger);
            QCOMPARE(int(device.currentFinger()), finger);
            scanner.scan();
            QTRY_COMPARE(uploaded.count(), finger + 1);
            QCOMPARE(uploaded.last().at(0).toInt(), finger);
            QCOMPARE(uploaded.last().at(1).toBool(), false);
            QCOMPARE(received.last().at(0).toInt(), finger);
        }
        // The finger does not advance past the tenth capture.
        QCOMPARE(int(scanner.currentFinger()), 9); // stays at the left little finger
        QCOMPARE(scanner.fingerImageSet()->indexes(),
                 (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
        // Every emulated capture measures 370×285, matching the width stored for each row below.
        QCOMPARE(scanner.fingerImage(3).size(), QSize(370, 285));
        // Every capture came with its analysis.
        QCOMPARE(areas.size(), 10);
        for (int area : qAsConst(areas))
            QVERIFY(area > 0);
        QVERIFY(scanner.canAnalyze());
        // After the tenth finger the check re-reports all ten panels.
        QVERIFY(panels.count() >= 20);

        const QString expId = QString::number(scanner.expId());
        // The service holds one finger row per capture, numbered 0 to 9, each with device data
        // attached.
        const QJsonArray fingers = m_web.query(
            QStringLiteral(
                "SELECT num, width, height, adddata FROM fingers WHERE expid = ? ORDER BY num"),
            { expId });
        QCOMPARE(fingers.size(), 10);
        for (int i = 0; i < 10; ++i) {
            const QJsonObject row = fingers.at(i).toObject();
            QCOMPARE(row[QStringLiteral("num")].toInt(), i);
            QCOMPARE(row[QStringLiteral("width")].toInt(), 370);
            QVERIFY(row[QStringLiteral("adddata")].toString().startsWith(
                QStringLiteral("device{type=")));
        }

        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        // endCalculate has fired by the time calculate() returns. It reports false, ends the
        // experiment and marks it calculated on the service.
        scanner.calculate();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QVERIFY(!scanner.expStarted());
        QCOMPARE(
            m_web
                .query(QStringLiteral("SELECT calculated FROM experiments WHERE id = ?"), { expId })
                .at(0)[QStringLiteral("calculated")]
                .toInt(),
            1);
    }

private:
    // Selects the emulator, then waits for the connection and for a battery parameter, so callers
    // can rely on battery values existing.
    static void connectEmulator(DeviceController &device)
    {
        device.setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(device.connected());
        QTRY_VERIFY(device.parameters()->parameterExists("battery"));
    }

    // Owned per test and reset in cleanup. It also serves the values that
    // timingsAreSavedWithTheScanner reads back.
    std::unique_ptr<DeviceTestEnv> m_env;
    FakeService m_service;
    // Shared across all tests: started in initTestCase and stopped in cleanupTestCase.
    scantest::ServiceFixture m_web;
};

QTEST_MAIN(tst_Scanner)
#include "tst_scanner.moc"
