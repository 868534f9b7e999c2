/*
 * Tests how the third-generation camera receives image blocks, retries failed scans, picks its
 * scan command and rereads stale battery data. Each test opens a ZovLumivex3 on a
 * ScriptedTransport through openCamera, which scripts the parameter answer, then clears writes and
 * log so only the scan traffic is checked. grabImages writes the scan command and parses the
 * answer into frames of width times height bytes, 8 here for the 4×2 camera; after a failed
 * attempt it exchanges identity with the camera and tries again, at most five times. The wait
 * times set in init bound how long the camera may take to start and to finish an answer.
 */
#include "device/deviceidentity.h"
#include "device/zovlumivex3.h"
#include "devicetestenv.h"
#include "protocolbytes.h"
#include "scriptedtransport.h"
#include "thirdgenerationbytes.h"

#include <QtTest>
#include <QDir>
#include <QImage>

namespace {

// Keys for the transport's scripted answers and entries expected in its write log.
const QByteArray ReadCommand("\xC1", 1);
const QByteArray ScanCommand("\xC2", 1);

} // namespace

class tst_Lumivex3Images : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        // Short waits keep failing reads fast; the image wait is what the transport's timeout is
        // left at after a scan.
        AppConfig::instance()->setValue(QStringLiteral("device3/firstByteWaitTime"), 40);
        AppConfig::instance()->setValue(QStringLiteral("device3/imageWaitTime"), 80);
        m_transport = std::make_unique<ScriptedTransport>();
        QVERIFY(m_transport->open(QIODevice::ReadWrite));
    }
    void cleanup()
    {
        m_device.reset();
        m_transport.reset();
        m_env.reset();
    }

    void blocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("one coded image") << hex("0101031005 20")
                                         << QList<QByteArray> { hex("1010102020202020") } << true;
        QTest::newRow("raw then coded")
            << hex("02" "00" "0102030405060708" "01" "087F")
            << QList<QByteArray> { hex("0102030405060708"), hex("7F7F7F7F7F7F7F7F") } << true;
        QTest::newRow("coded then raw")
            << hex("02" "01" "0801" "00" "A0A1A2A3A4A5A6A7")
            << QList<QByteArray> { hex("0101010101010101"), hex("A0A1A2A3A4A5A6A7") } << false;
        QTest::newRow("runs of one") << hex("01 01 0101 0102 0103 0104 0105 0106 0107 0108")
                                     << QList<QByteArray> { hex("0102030405060708") } << true;
    }

    void blocks()
    {
        QFETCH(QByteArray, block);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(bool, compressed);
        openCamera("Lumivex Zett", 4, 2);
        m_transport->answer(ScanCommand, block);
        ZovDevice::FrameList received;
        // Starting opposite to the expected value shows grabImages writes the flag.
        bool wasCompressed = !compressed;
        QVERIFY(m_device->grabImages(received, wasCompressed, 0, false));
        QCOMPARE(received, frames);
        QCOMPARE(wasCompressed, compressed);
        QCOMPARE(m_transport->writes(), QList<QByteArray> { ScanCommand });
        // The log counts the frames the camera announced.
        QVERIFY(m_env->logMessages().contains(QStringLiteral("Receive image 0/%1")
                                                  .arg(frames.size())));
        QCOMPARE(m_transport->timeout(), 80); // kept for later reads
    }

    void failedAttempts_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("badPicture"); // empty: none saved
        QTest::newRow("run length 0 before the end")
            << hex("01" "01" "0310" "00") << "Image too small: 3/8" << hex("1010100000000000");
        // An overrun or a fault in the block's structure saves no picture.
        QTest::newRow("runs beyond the frame")
            << hex("01" "01" "0510" "0420") << "To many image bytes 9/8" << QByteArray();
        QTest::newRow("raw image cut short")
            << hex("01" "00" "0102030405") << "Received bytes 5/8" << hex("0102030405000000");
        QTest::newRow("no images") << hex("00") << "Wrong number of images" << QByteArray();
        QTest::newRow("unknown format") << hex("01" "07") << "Wrong image format: 7" << QByteArray();
        QTest::newRow("second image missing")
            << hex("02" "01" "087F") << "Receive image 1/2" << QByteArray();
        QTest::newRow("no count") << QByteArray() << "Start receive image" << QByteArray();
    }

    // Every failed attempt is followed by the identity request and its answer; the fifth ends
    // the scan.
    void failedAttempts()
    {
        QFETCH(QByteArray, block);
        QFETCH(QString, message);
        QFETCH(QByteArray, badPicture);
        openCamera("Lumivex Zett", 4, 2);
        // Each attempt consumes one scan answer and one identity answer, so five of each are
        // scripted.
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_transport->answer(ScanCommand, block);
            m_transport->answer(DeviceIdentity::request(), DeviceIdentity::answer("lumivex3"));
        }
        ZovDevice::FrameList frames;
        bool compressed = false;
        QVERIFY(!m_device->grabImages(frames, compressed, 0, false));

        QList<QByteArray> wire;
        for (int attempt = 0; attempt < 5; ++attempt)
            wire << ScanCommand << DeviceIdentity::request();
        QCOMPARE(m_transport->writes(), wire);
        const QStringList log = m_env->logMessages();
        // The retry counter is logged from 0 to 4 out of 5.
        QCOMPARE(log.filter(QStringLiteral("Try to make scan again")),
                 (QStringList { "Try to make scan again 0/5", "Try to make scan again 1/5",
                                "Try to make scan again 2/5", "Try to make scan again 3/5",
                                "Try to make scan again 4/5" }));
        QVERIFY(log.contains(message));

        const QStringList pictures =
            QDir(m_env->logsPath()).entryList({ QStringLiteral("bad_*.png") }, QDir::Files);
        if (badPicture.isEmpty()) {
            QVERIFY(pictures.isEmpty());
            return;
        }
        QVERIFY(!pictures.isEmpty());
        // The saved file is read back and each pixel's grey value compared, row by row, with the
        // expected partial frame.
        const QImage picture(m_env->logsPath() + pictures.first());
        QCOMPARE(picture.size(), QSize(4, 2));
        QByteArray grey;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                grey.append(char(qGray(picture.pixel(x, y))));
        QCOMPARE(grey, badPicture);
    }

    void laterAttemptSucceeds()
    {
        openCamera("Lumivex Zett", 4, 2);
        // The first block announces no images, which fails; the identity exchange then lets the
        // second scan succeed.
        m_transport->answer(ScanCommand, hex("00"));
        m_transport->answer(DeviceIdentity::request(), DeviceIdentity::answer("lumivex3"));
        m_transport->answer(ScanCommand, hex("0101087F"));
        ZovDevice::FrameList frames;
        bool compressed = false;
        QVERIFY(m_device->grabImages(frames, compressed, 0, false));
        QCOMPARE(frames, QList<QByteArray> { hex("7F7F7F7F7F7F7F7F") });
    }

    void silentCameraEndsAfterTheFirstAttempt()
    {
        openCamera("Lumivex Zett", 4, 2);
        ZovDevice::FrameList frames;
        bool compressed = false;
        // With nothing scripted, the identity exchange also gets no answer, so no second scan is
        // sent.
        QVERIFY(!m_device->grabImages(frames, compressed, 0, false));
        QCOMPARE(m_transport->writes(), (QList<QByteArray> { ScanCommand, DeviceIdentity::request() }));
        QCOMPARE(m_env->logMessages().last(), QStringLiteral("Cant read answer."));
    }

    void countWaitsTheFirstByteTime()
    {
        AppConfig::instance()->setValue(QStringLiteral("device3/firstByteWaitTime"), 150);
        AppConfig::instance()->setValue(QStringLiteral("device3/imageWaitTime"), 400);
        openCamera("Lumivex Zett", 4, 2);
        m_transport->setClock(ScriptedTransport::steppingClock(10));
        // The count comes after 250 ms: later than the first-byte time allows.
        m_transport->answerInPieces(ScanCommand, { QByteArray(), hex("0101087F") }, 250);
        ZovDevice::FrameList frames;
        bool compressed = false;
        // The first byte comes later than the 150 allowed, so receiving fails, yet the timeout is
        // left at the 400 image wait.
        QVERIFY(!m_device->receiveImages(frames, compressed, 0, false));
        QCOMPARE(m_transport->timeout(), 400);

        // Within the image time, the rest of the block may pause between bytes.
        m_transport->answerInPieces(ScanCommand, { hex("0101"), hex("08"), hex("7F") }, 250);
        // Each 250 pause stays below the 400 image wait, so the block arrives whole.
        QVERIFY(m_device->receiveImages(frames, compressed, 0, false));
        QCOMPARE(frames.size(), 1);
    }

    void scanCommand_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("finger");
        QTest::addColumn<QByteArray>("command");
        // Only the Runamark model sends the two-byte command, and only for fingers 0 to 9, its
        // second byte following the finger; out-of-range fingers and other models fall back to the
        // one-byte scan.
        QTest::newRow("Runamark, finger 3") << QByteArray("Lumivex Runamark") << 3 << hex("C303");
        QTest::newRow("Runamark, finger 0") << QByteArray("Lumivex Runamark") << 0 << hex("C300");
        QTest::newRow("Runamark, finger 9") << QByteArray("Lumivex Runamark") << 9 << hex("C309");
        QTest::newRow("Runamark, finger 10") << QByteArray("Lumivex Runamark") << 10 << hex("C2");
        QTest::newRow("Runamark, finger -1") << QByteArray("Lumivex Runamark") << -1 << hex("C2");
        QTest::newRow("Zett, finger 3") << QByteArray("Lumivex Zett") << 3 << hex("C2");
        QTest::newRow("plain, finger 3") << QByteArray("Lumivex") << 3 << hex("C2");
    }

    void scanCommand()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, finger);
        QFETCH(QByteArray, command);
        openCamera(model, 4, 2);
        m_transport->answer(command, hex("0101087F"));
        ZovDevice::FrameList frames;
        bool compressed = false;
        QVERIFY(m_device->grabImages(frames, compressed, finger, false));
        QCOMPARE(m_transport->writes(), QList<QByteArray> { command });
        // The two-byte log text is built with a single digit after 0x0, which holds for every
        // two-byte row.
        QVERIFY(m_env->logMessages().contains(command.size() == 1
                                                  ? QStringLiteral("Sending 0xc2")
                                                  : QStringLiteral("Sending %1")
                                                        .arg(QStringLiteral("[0xc3, 0x0%1]")
                                                                 .arg(finger))));
    }

    void batteryIsReadBeforeAStaleScan_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QList<QByteArray>>("wire");
        // Up to 60000 on the injected clock since opening, the stored battery value counts as
        // fresh; one more and the parameters are read again before the scan.
        QTest::newRow("fresh battery") << qint64(60000) << QList<QByteArray> { ScanCommand };
        QTest::newRow("stale battery")
            << qint64(60001) << QList<QByteArray> { ReadCommand, ScanCommand };
    }

    void batteryIsReadBeforeAStaleScan()
    {
        QFETCH(qint64, elapsed);
        QFETCH(QList<QByteArray>, wire);
        qint64 now = 0;
        m_device = std::make_unique<ZovLumivex3>();
        // The lambda captures now by reference, so moving now forward below ages the values read
        // at open.
        m_device->setClock([&now] { return now; });
        const QByteArray parameters =
            paramAnswer({ intRecord("width", 4), intRecord("height", 2), intRecord("battery", 90) });
        m_transport->answer(ReadCommand, parameters);
        QVERIFY(m_device->open(m_transport.get()));
        m_transport->clearWrites();
        now += elapsed;
        // The second parameter answer is scripted only when a reread is expected.
        if (wire.size() == 2)
            m_transport->answer(ReadCommand, parameters);
        m_transport->answer(ScanCommand, hex("0101087F"));
        ZovDevice::FrameList frames;
        bool compressed = false;
        QVERIFY(m_device->grabImages(frames, compressed, 0, false));
        QCOMPARE(m_transport->writes(), wire);
    }

private:
    void openCamera(const QByteArray &model, int width, int height)
    {
        m_device = std::make_unique<ZovLumivex3>();
        // open reads the parameters with the read command, so its answer must be scripted first;
        // the chip id, size and model all come from this stream.
        m_transport->answer(ReadCommand,
                            paramAnswer({ textRecord("chip_id", "00112233445566778899AABB"),
                                          intRecord("width", width), intRecord("height", height),
                                          textRecord("device_type", model) }));
        QVERIFY(m_device->open(m_transport.get()));
        // Clearing writes and log leaves only each test's own traffic to check.
        m_transport->clearWrites();
        m_env->clearLog();
    }

    std::unique_ptr<DeviceTestEnv> m_env;
    std::unique_ptr<ScriptedTransport> m_transport;
    std::unique_ptr<ZovLumivex3> m_device;
};

QTEST_GUILESS_MAIN(tst_Lumivex3Images)
#include "tst_lumivex3images.moc"
