/*
 * Drives ZovLumivex3 through a ScriptedTransport that answers the read command with prepared
 * parameter streams and records every write, so each test checks what the device parses, exposes,
 * logs and sends. init() builds a fresh DeviceTestEnv and an open transport before each test, and
 * cleanup() drops them afterwards. Tests either open() the device, which reads the parameters and
 * takes the identity records for size, chip id and model, or bind() it without that start and then
 * call readParams() directly. Writes are checked as three pieces: the 0xCE command, the parameter
 * stream, and a one-byte XOR checksum of that stream.
 */
#include "device/deviceparameter.h"
#include "device/zovlumivex3.h"
#include "devicetestenv.h"
#include "protocolbytes.h"
#include "scriptedtransport.h"
#include "thirdgenerationbytes.h"

#include <QtTest>

namespace {

// Makes writeParams callable from the tests, so a chosen list of names can be written directly,
// including read-only or unknown names that setParameters would filter by change.
class WritableLumivex3 : public ZovLumivex3
{
public:
    using ZovLumivex3::writeParams;
};

// The single read command byte; every scripted answer is keyed to it, and readParams() is expected
// to send it alone.
const QByteArray ReadCommand("\xC1", 1);

// The four records open() is expected to take as the camera's identity: chip id, a 320x240 image
// size, and the model text that selects the device type.
QList<QByteArray> identityRecords(const QByteArray &model)
{
    return { textRecord("chip_id", "0A1B2C3D4E5F60718293A4B5"), intRecord("width", 320),
             intRecord("height", 240), textRecord("device_type", model) };
}

// Flattens each parameter into one comparable line: toString(), then " ro" when read-only, then
// the description in brackets, in the order parameters() returns.
QStringList describe(const ZovDevice &device)
{
    QStringList texts;
    for (const DeviceParameter *p : device.parameters())
        texts << p->toString() + (p->readOnly() ? " ro" : "") + " [" + p->description() + "]";
    return texts;
}

} // namespace

class tst_ZovLumivex3 : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh environment per test keeps the stored settings and log lines that tests inspect
        // from leaking between tests.
        m_env = std::make_unique<DeviceTestEnv>();
        m_transport = std::make_unique<ScriptedTransport>();
        // A short timeout makes reads of missing or cut-off answers fail quickly instead of
        // stalling the run.
        m_transport->setTimeout(100);
        QVERIFY(m_transport->open(QIODevice::ReadWrite));
    }
    void cleanup()
    {
        m_transport.reset();
        m_env.reset();
    }

    // A device that was never opened holds no parameters and keeps its default timings: 5 retries,
    // a 500 first-byte wait and a 2500 image wait.
    void construction()
    {
        ZovLumivex3 device;
        QCOMPARE(device.type(), DeviceType::LUMIVEX3);
        QVERIFY(device.parameters().isEmpty());
        QVERIFY(device.processImage());
        QCOMPARE(device.retryCount(), 5);
        QCOMPARE(device.firstByteWaitTime(), 500);
        QCOMPARE(device.imageWaitTime(), 2500);
    }

    void timingSettingsRoundTrip()
    {
        // A value stored under device3/ overrides the default, while the image wait, with nothing
        // stored, stays at 2500.
        AppConfig::instance()->setValue(QStringLiteral("device3/firstByteWaitTime"), 120);
        {
            ZovLumivex3 device;
            QCOMPARE(device.firstByteWaitTime(), 120);
            QCOMPARE(device.imageWaitTime(), 2500);
        }
        // After the scoped device is gone, both timings are found in storage, so the default image
        // wait is stored as well.
        QCOMPARE(m_env->storedValue(QStringLiteral("device3/imageWaitTime")).toInt(), 2500);
        QCOMPARE(m_env->storedValue(QStringLiteral("device3/firstByteWaitTime")).toInt(), 120);
    }

    // Each row pairs the records of one answer with the describe() lines expected after
    // readParams(). Known names get their range and description from the device, while unknown
    // names show an empty description and no range.
    void records_data()
    {
        QTest::addColumn<QList<QByteArray>>("records");
        QTest::addColumn<QStringList>("expected");
        // Type code 1 is read as an integer; gain is a known name, so it gets the range 0 to 255
        // and the description Black level.
        QTest::newRow("integer") << QList<QByteArray> { paramRecord("gain", 1, hex("80000000")) }
                                 << QStringList { "gain (int): 128 (0, 255) [Black level]" };
        QTest::newRow("negative integer")
            << QList<QByteArray> { intRecord("offset", -2) } << QStringList { "offset (int): -2 []" };
        QTest::newRow("real") << QList<QByteArray> { paramRecord("ratio", 2, hex("00002041")) }
                              << QStringList { "ratio (double): 10 []" };
        QTest::newRow("text") << QList<QByteArray> { textRecord("version", "2.4.1") }
                              << QStringList { "version (QString): 2.4.1 (0, 0) ro [Version]" };
        // Type 9 is neither the integer nor the real code, so its payload is kept as text.
        QTest::newRow("any other type is text")
            << QList<QByteArray> { textRecord("note", "hi", 9) }
            << QStringList { "note (QString): hi []" };
        // An empty text record yields no parameter, and parsing carries on with the following
        // record.
        QTest::newRow("empty text is dropped, the next record read")
            << QList<QByteArray> { textRecord("label", ""), intRecord("sync", 4) }
            << QStringList { "sync (int): 4 (0, 255) [Sync]" };
        // Only the bytes before the zero form the name, so fan_on is matched against the known
        // names.
        QTest::newRow("name ends at a zero byte")
            << QList<QByteArray> { intRecord(QByteArray("fan_on\0xx", 9), 1) }
            << QStringList { "fan_on (int): 1 (0, 1) [Fan on]" };
        // Parameters keep the order of the records, each known name carries its own range, and
        // cable alone comes out read-only.
        QTest::newRow("camera order is kept")
            << QList<QByteArray> { intRecord("hi_volt", 300), intRecord("advance", 40),
                                   intRecord("freq", 12), intRecord("cable", 1),
                                   intRecord("left_cut", 7), intRecord("fan_timeout", 9) }
            << QStringList { "hi_volt (int): 300 (0, 500) [Power level]",
                             "advance (int): 40 (20, 5100) [Advance]",
                             "freq (int): 12 (0, 30) [Frequency]", "cable (int): 1 (0, 1) ro [Cable]",
                             "left_cut (int): 7 (0, 512) [Left cut]",
                             "fan_timeout (int): 9 (0, 255) [Fan timeout]" };
        // An empty answer is still a valid read and yields no parameters.
        QTest::newRow("no records") << QList<QByteArray> {} << QStringList {};
    }

    void records()
    {
        QFETCH(QList<QByteArray>, records);
        QFETCH(QStringList, expected);
        ZovLumivex3 device;
        bind(device);
        // One parametersChanged is expected per read, whatever the number of records, including
        // none.
        QSignalSpy params(&device, &ZovDevice::parametersChanged);
        m_transport->answer(ReadCommand, paramAnswer(records));
        QVERIFY(device.readParams());
        QCOMPARE(describe(device), expected);
        QCOMPARE(params.count(), 1);
        QCOMPARE(m_transport->writes(), QList<QByteArray> { ReadCommand });
        // The whole answer, checksum included, must be consumed, so nothing is left over for the
        // next command.
        QVERIFY(m_transport->unread().isEmpty());
        QVERIFY(m_env->logMessages().contains(QStringLiteral("Sending 0xc1")));
    }

    // Marks the text length limit: 9999 characters are kept and 10000 are dropped. The sync record
    // after the dropped text is still parsed, so an overlong text ends no read.
    void longestText_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("kept");
        QTest::newRow("9999 characters") << 9999 << true;
        QTest::newRow("10000 characters") << 10000 << false;
    }

    void longestText()
    {
        QFETCH(int, length);
        QFETCH(bool, kept);
        ZovLumivex3 device;
        bind(device);
        m_transport->answer(ReadCommand,
                            paramAnswer({ textRecord("note", QByteArray(length, 'a')),
                                          intRecord("sync", 1) }));
        QVERIFY(device.readParams());
        QCOMPARE(device.findParameter("note") != nullptr, kept);
        QVERIFY(device.findParameter("sync"));
    }

    // Each row is a faulty answer paired with the last log line expected. Every short stream ends
    // in the checksum read failing, because no byte is left over for the checksum.
    void brokenStreams_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        const QByteArray good = paramAnswer({ intRecord("gain", 128) });
        QTest::newRow("no checksum byte") << good.left(good.size() - 1) << "Cant read checksum.";
        QByteArray wrong = good;
        // XOR with 0x5A always alters the last byte, so the checksum can never match.
        wrong[wrong.size() - 1] = char(wrong.at(wrong.size() - 1) ^ 0x5A);
        QTest::newRow("wrong checksum")
            << wrong << QStringLiteral("Wrong checksum 0x%1, expected 0x%2")
                            .arg(quint8(wrong.at(wrong.size() - 1)), 0, 16)
                            .arg(quint8(good.at(good.size() - 1)), 0, 16);
        // Built by hand without paramAnswer, so no checksum follows, and the record stops inside
        // its number.
        QTest::newRow("number cut off") << QByteArray("\x04gain\x01\x80\x00", 8)
                                        << "Cant read checksum.";
        // The first byte announces a longer name than the four bytes that follow.
        QTest::newRow("name shorter than announced") << QByteArray("\x08gain", 5)
                                                     << "Cant read checksum.";
        QTest::newRow("silence") << QByteArray() << "Cant read checksum.";
    }

    void brokenStreams()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        ZovLumivex3 device;
        bind(device);
        // A good read fills the parameters first, so the checks below show that a failed read
        // clears them.
        m_transport->answer(ReadCommand, paramAnswer({ intRecord("sync", 3) }));
        QVERIFY(device.readParams());
        // The spy starts after the good read, so it counts only the failed one.
        QSignalSpy params(&device, &ZovDevice::parametersChanged);
        m_transport->answer(ReadCommand, answer);
        QVERIFY(!device.readParams());
        QVERIFY(device.parameters().isEmpty());
        QCOMPARE(params.count(), 0);
        QCOMPARE(m_env->logMessages().last(), message);
    }

    // The model text selects the type. "Zett" and "zett" match, but "ZETT" does not, and unknown
    // models stay LUMIVEX3. Only Corvane is expected to lack calibration and to raise the hi_volt
    // maximum from 500 to 10000.
    void models_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<DeviceType::Type>("type");
        QTest::addColumn<bool>("calibration");
        QTest::addColumn<int>("powerMax");
        QTest::newRow("Zett") << QByteArray("Lumivex Zett") << DeviceType::ZETT << true << 500;
        QTest::newRow("zett") << QByteArray("Lumivex zett") << DeviceType::ZETT << true << 500;
        QTest::newRow("Corvane") << QByteArray("Lumivex Corvane") << DeviceType::CORVANE << false
                                 << 10000;
        QTest::newRow("Runamark") << QByteArray("Lumivex Runamark") << DeviceType::RUNA << true
                                  << 500;
        QTest::newRow("ZETT in capitals")
            << QByteArray("Lumivex ZETT") << DeviceType::LUMIVEX3 << true << 500;
        QTest::newRow("anything else") << QByteArray("Lumivex Pro") << DeviceType::LUMIVEX3 << true
                                       << 500;
    }

    void models()
    {
        QFETCH(QByteArray, text);
        QFETCH(DeviceType::Type, type);
        QFETCH(bool, calibration);
        QFETCH(int, powerMax);
        ZovLumivex3 device;
        m_transport->answer(ReadCommand,
                            paramAnswer(identityRecords(text) << intRecord("hi_volt", 300)));
        // open() reads the parameters and applies the identity, so both the type and the hi_volt
        // range follow the model text.
        QVERIFY(device.open(m_transport.get()));
        QCOMPARE(device.type(), type);
        QCOMPARE(device.calibrationSupported(), calibration);
        QCOMPARE(device.findParameter("hi_volt")->max(), QVariant(powerMax));
    }

    void initialisation()
    {
        ZovLumivex3 device;
        QSignalSpy size(&device, &ZovDevice::imageSizeChanged);
        QSignalSpy chip(&device, &ZovDevice::chipIdChanged);
        m_transport->answer(ReadCommand, paramAnswer(identityRecords("Lumivex Zett")
                                                     << intRecord("battery", 80)
                                                     << intRecord("fan_on", 0)));
        QVERIFY(device.open(m_transport.get()));
        QCOMPARE(device.imageSize(), QSize(320, 240));
        QCOMPARE(size.count(), 2); // once per record
        QCOMPARE(device.chipId(), QStringLiteral("0A1B2C3D4E5F60718293A4B5"));
        QCOMPARE(chip.count(), 1);
        // The battery and fan_on records make the device report a battery and a fan, even though
        // fan_on holds 0.
        QVERIFY(device.hasBattery());
        QVERIFY(device.fanSupported());
        // Identity records are exposed as read-only parameters; width and height show no range in
        // their text.
        QCOMPARE(describe(device).mid(0, 4),
                 (QStringList { "chip_id (QString): 0A1B2C3D4E5F60718293A4B5 (0, 0) ro [Chip ID]",
                                "width (int): 320 ro [Width]", "height (int): 240 ro [Height]",
                                "device_type (QString): Lumivex Zett (0, 0) ro [Device type]" }));
    }

    // After initialisation the identity records only describe: they change nothing and cannot
    // be written.
    void laterReadsKeepTheIdentity()
    {
        ZovLumivex3 device;
        m_transport->answer(ReadCommand, paramAnswer(identityRecords("Lumivex Corvane")));
        QVERIFY(device.open(m_transport.get()));
        m_transport->answer(ReadCommand,
                            paramAnswer({ textRecord("chip_id", "FFFF"), intRecord("width", 64),
                                          intRecord("height", 48),
                                          textRecord("device_type", "Lumivex Zett") }));
        QVERIFY(device.readParams());
        // A second read with other identity values changes neither the chip id, the size nor the
        // type.
        QCOMPARE(device.chipId(), QStringLiteral("0A1B2C3D4E5F60718293A4B5"));
        QCOMPARE(device.imageSize(), QSize(320, 240));
        QCOMPARE(device.type(), DeviceType::CORVANE);
        for (const DeviceParameter *parameter : device.parameters())
            QVERIFY2(parameter->readOnly(), qPrintable(parameter->name()));
        m_transport->clearWrites();
        // setParameters still succeeds but writes nothing, because every name is read-only.
        QVERIFY(device.setParameters({ { "width", 10 }, { "chip_id", "1" } }));
        QVERIFY(m_transport->writes().isEmpty());
    }

    // Zero, negative and 2^30 widths are refused; only the height is taken, which leaves the width
    // at -1.
    void implausibleSizeIsNotTaken_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -320;
        QTest::newRow("huge") << (1 << 30);
    }

    void implausibleSizeIsNotTaken()
    {
        QFETCH(int, width);
        ZovLumivex3 device;
        m_transport->answer(ReadCommand,
                            paramAnswer({ intRecord("width", width), intRecord("height", 240) }));
        QVERIFY(device.open(m_transport.get()));
        QCOMPARE(device.imageSize(), QSize(-1, 240));
        ZovDevice::FrameList frames;
        bool compressed = false;
        m_transport->clearWrites();
        // Without a full frame size, grabImages fails before any command goes out.
        QVERIFY(!device.grabImages(frames, compressed, 0, false));
        QVERIFY(m_transport->writes().isEmpty()); // no scan without a frame size
    }

    void writeParameters()
    {
        ZovLumivex3 device;
        bind(device);
        m_transport->answer(ReadCommand, paramAnswer({ intRecord("gain", 128),
                                                       intRecord("battery", 50),
                                                       floatRecord("ratio", 2.5f),
                                                       textRecord("label", "east") }));
        QVERIFY(device.readParams());
        m_transport->clearWrites();
        m_env->clearLog();
        // gain 300 is clamped to its maximum of 255, battery is left out as read-only, and ratio
        // is written as a real record.
        QVERIFY(device.setParameters({ { "gain", 300 }, { "battery", 10 }, { "ratio", 0.5 },
                                       { "label", QStringLiteral("west") } }));
        // In the order of the changed names, which is the map's key order.
        const QByteArray stream = paramStream({ intRecord("gain", 255),
                                                textRecord("label", "west"),
                                                floatRecord("ratio", 0.5f) });
        // The checksum covers only the stream bytes, not the command byte before them.
        QCOMPARE(m_transport->writes(),
                 (QList<QByteArray> { "\xCE", stream,
                                      QByteArray(1, char(xorChecksum(stream.constData(),
                                                                     stream.size()))) }));
        const QStringList log = m_env->logMessages();
        QCOMPARE(log.value(0), QStringLiteral("Start writing parameters..."));
        QVERIFY(log.contains(QStringLiteral("gain (int): 255 (0, 255)")));
        QVERIFY(log.contains(QStringLiteral("Sending 0xce")));
    }

    void writeSkipsReadOnlyNames()
    {
        WritableLumivex3 device;
        bind(device);
        m_transport->answer(ReadCommand,
                            paramAnswer({ intRecord("gain", 7), intRecord("battery", 50) }));
        QVERIFY(device.readParams());
        m_transport->clearWrites();
        QVERIFY(device.writeParams({ "gain", "battery", "missing" }));
        // Only gain's record goes out: battery is read-only and "missing" names no parameter, and
        // neither of them makes the write fail.
        const QByteArray stream = hex("04" "6761696E" "01" "07000000" "00");
        QCOMPARE(m_transport->writes(),
                 (QList<QByteArray> { "\xCE", stream,
                                      QByteArray(1, char(xorChecksum(stream.constData(),
                                                                     stream.size()))) }));
    }

    // Even with nothing to write, the frame is sent in full: the command, a one-byte zero stream
    // and a checksum that is 0, since the XOR of a single zero byte is 0.
    void writeOfNothingStillSendsTheFrame()
    {
        WritableLumivex3 device;
        bind(device);
        QVERIFY(device.writeParams({ "battery" }));
        QCOMPARE(m_transport->writes(),
                 (QList<QByteArray> { "\xCE", QByteArray(1, '\0'), QByteArray(1, '\0') }));
        QVERIFY(m_env->logMessages().contains(QStringLiteral("Writing checksum 0x0")));
    }

    void failedWriteStops()
    {
        ZovLumivex3 device;
        bind(device);
        m_transport->answer(ReadCommand, paramAnswer({ intRecord("gain", 128) }));
        QVERIFY(device.readParams());
        m_transport->clearWrites();
        // The first write fails, so setParameters returns false and no later piece of the frame is
        // recorded.
        m_transport->failWrites(1);
        QVERIFY(!device.setParameters({ { "gain", 1 } }));
        QVERIFY(m_transport->writes().isEmpty());
    }

    void fan()
    {
        ZovLumivex3 device;
        bind(device);
        m_transport->answer(ReadCommand, paramAnswer({ intRecord("gain", 1) }));
        QVERIFY(device.readParams());
        m_transport->clearWrites();
        QVERIFY(device.setFanOn(true)); // no fan: nothing to do
        // Without fan records, the timeout reads as 0.
        QCOMPARE(device.fanTimeout(), 0);
        QVERIFY(m_transport->writes().isEmpty());

        m_transport->answer(ReadCommand, paramAnswer({ intRecord("fan_on", 1),
                                                       intRecord("fan_timeout", 40) }));
        QVERIFY(device.readParams());
        m_transport->clearWrites();
        QVERIFY(device.setFanOn(true)); // already on
        QVERIFY(m_transport->writes().isEmpty());
        QCOMPARE(device.fanTimeout(), 40);
        QVERIFY(device.setFanOn(false));
        // value(1) is the stream between the command and the checksum, and it holds only fan_on
        // set to 0.
        QCOMPARE(m_transport->writes().value(1), paramStream({ intRecord("fan_on", 0) }));
    }

    // The battery is read again only when more than 60000 ms of the injected clock have passed, so
    // exactly 60000 still sends nothing.
    void batteryCheck_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<bool>("reads");
        QTest::newRow("59999 ms") << qint64(59999) << false;
        QTest::newRow("60000 ms") << qint64(60000) << false;
        QTest::newRow("60001 ms") << qint64(60001) << true;
    }

    void batteryCheck()
    {
        QFETCH(qint64, elapsed);
        QFETCH(bool, reads);
        qint64 now = 5000;
        ZovLumivex3 device;
        // The lambda captures now by reference, so advancing now below moves the device's clock as
        // well.
        device.setClock([&now] { return now; });
        bind(device);
        m_transport->answer(ReadCommand, paramAnswer({ intRecord("battery", 70) }));
        QVERIFY(device.readParams());
        m_transport->clearWrites();
        now += elapsed;
        m_transport->answer(ReadCommand, paramAnswer({ intRecord("battery", 69) }));
        device.pollBattery();
        QCOMPARE(m_transport->writes().size(), reads ? 1 : 0);
        QCOMPARE(device.findParameter("battery")->value(), QVariant(reads ? 69 : 70));
    }

private:
    // Binds the transport without a start: open() fails on the silent camera.
    void bind(ZovLumivex3 &device)
    {
        // An empty answer makes open() fail but leaves the transport attached, so later
        // readParams() calls still go through it.
        m_transport->answer(ReadCommand, QByteArray());
        device.open(m_transport.get());
        // The failed start's writes and log lines are cleared, so each test sees only its own
        // traffic.
        m_transport->clearWrites();
        m_env->clearLog();
    }

    // Both are created in init() and reset in cleanup(), so every test starts with a fresh pair.
    std::unique_ptr<DeviceTestEnv> m_env;
    std::unique_ptr<ScriptedTransport> m_transport;
};

// Runs the tests with a core application and no GUI, since nothing here shows a window.
QTEST_GUILESS_MAIN(tst_ZovLumivex3)
#include "tst_zovlumivex3.moc"
