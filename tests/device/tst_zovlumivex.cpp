/*
 * Tests the two camera generations against a ScriptedTransport that answers each expected request
 * with queued bytes and records every write. openFirst and openSecond script the start each
 * generation needs: image geometry, state, and for the second generation its version, firmware and
 * chip-id queries. Each test then checks the requests written, the messages logged and the values
 * decoded. Data-driven rows cover acknowledgements, geometry checks, cropping and scaling, the
 * order of a scan, ticker polling and parameter writes, including where a failed step stops the
 * rest.
 */
#include "device/deviceparameter.h"
#include "device/zovlumivex.h"
#include "device/zovlumivex2.h"
#include "devicetestenv.h"
#include "protocolbytes.h"
#include "scriptedtransport.h"

#include <QtTest>

namespace {

// Requests the tests expect byte for byte: image size, state pages 0 and 1, and the 0xC2
// sub-commands 2, 3 and 4 used here as switch-on, new scan and send image.
const QByteArray ImageSizeRequest = request(0xCF, 0, 0);
const QByteArray StateRequest = request(0xC1, 0, 0);
const QByteArray State2Request = request(0xC1, 1, 0);
const QByteArray SwitchOnRequest = request(0xC2, 0, 2);
const QByteArray NewScanRequest = request(0xC2, 0, 3);
const QByteArray SendImageRequest = request(0xC2, 0, 4);

// Each size goes out as two bytes, high byte first, then one border byte; geometry(8, 6, 6, 4, 1)
// gives 00 08 00 06 00 06 00 04 01, the bytes exchangeLogsInHex expects in the log.
QByteArray geometry(int inputWidth, int inputHeight, int outputWidth, int outputHeight, int border)
{
    QByteArray payload;
    for (int value : { inputWidth, inputHeight, outputWidth, outputHeight })
        payload.append(char(value >> 8)).append(char(value & 0xFF));
    payload.append(char(border));
    return response(payload);
}

// The state record: flags, discharge time / 50, voltage, impulse length, gain, black level.
QByteArray state(int flags, int voltage, int impulse, int gain, int blackLevel)
{
    QByteArray payload;
    // One byte per field, so only the low 8 bits of each argument are kept; the second field is
    // always 2.
    for (int value : { flags, 2, voltage, impulse, gain, blackLevel })
        payload.append(char(value));
    return response(payload);
}

// Example: (8, 8) gives (56 + 248) & 0xFF = 48. Values wrap at 256, so distant pixels can share a
// value; the tests compare exact positions.
char rawPixel(int x, int y)
{
    return char((x * 7 + y * 31) & 0xFF);
}

// A raw frame whose every pixel tells where it came from.
QByteArray rawFrame(int width, int height)
{
    // Row-major, width times height bytes with no padding; an 8 x 6 frame is 48 bytes.
    QByteArray raw(width * height, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raw[y * width + x] = rawPixel(x, y);
    return raw;
}


} // namespace

class tst_ZovLumivex : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        // A new transport per test, so no queued answer or recorded write carries over.
        m_transport = std::make_unique<ScriptedTransport>(QStringLiteral("FTDI"));
        // Set before open; the tests that leave a request unanswered depend on this time-out to
        // end the wait.
        m_transport->setTimeout(100);
        QVERIFY(m_transport->open(QIODevice::ReadWrite));
    }
    void cleanup()
    {
        // The transport goes before the environment.
        m_transport.reset();
        m_env.reset();
    }

    void parameters()
    {
        ZovLumivex first;
        ZovLumivex2 second;
        QCOMPARE(first.type(), DeviceType::LUMIVEX);
        QCOMPARE(second.type(), DeviceType::LUMIVEX2);
        QStringList firstTexts;
        for (const DeviceParameter *p : first.parameters())
            firstTexts << p->toString() + (p->readOnly() ? " ro" : "");
        // First generation: four parameters in this order, with frequency read-only.
        QCOMPARE(firstTexts,
                 (QStringList { "blacklevel (int): 0 (0, 255)", "gain (int): 0 (0, 255)",
                                "voltage (int): 0 (0, 255)", "frequency (int): 5 (5, 100) ro" }));
        QStringList secondTexts;
        for (const DeviceParameter *p : second.parameters())
            secondTexts << p->toString() + (p->readOnly() ? " ro" : "");
        // In the second generation frequency can be written, and pulsewidth follows it at index 4.
        QCOMPARE(secondTexts.value(3), QStringLiteral("frequency (int): 5 (5, 100)"));
        QCOMPARE(secondTexts.value(4), QStringLiteral("pulsewidth (int): 0 (0, 255)"));
        QCOMPARE(second.findParameter("pulsewidth")->description(),
                 QStringLiteral("Power level [0..100]"));
        QVERIFY(first.calibrationSupported());
        QVERIFY(!first.fanSupported());
        QCOMPARE(first.fanTimeout(), 0);
    }

    void exchangeLogsInHex()
    {
        ZovLumivex device;
        // The 8 x 6 input with border 1 leaves a 6 x 4 picture, which matches the 6 x 4 output.
        QVERIFY(openFirst(device, geometry(8, 6, 6, 4, 1)));
        const QStringList log = m_env->logMessages();
        // The first four log lines are the size request, its inbound acknowledgement, the raw
        // response and the decoded geometry.
        QCOMPARE(log.value(0), QStringLiteral("Sending GetImageSizeCommand [0xcf, 0x00, 0x00, 0xcf]"));
        QCOMPARE(log.value(1), QStringLiteral("Receive inbound command: [0x45, 0xcf, 0x8a]"));
        QCOMPARE(log.value(2), QStringLiteral("Read response: [0x00, 0x08, 0x00, 0x06, 0x00, 0x06, "
                                              "0x00, 0x04, 0x01, 0x0d]"));
        QCOMPARE(log.value(3), QStringLiteral("Input image size = (8, 6); Output image size = (6, 4); "
                                              "Borders: 1"));
        // The device reports the output size, not the input size.
        QCOMPARE(device.imageSize(), QSize(6, 4));
        // The values come from the state record openFirst scripts (gain 0x30, black level 0x40,
        // voltage 0x21, impulse 7), read during the start.
        QCOMPARE(device.findParameter("gain")->value(), QVariant(0x30));
        QCOMPARE(device.findParameter("blacklevel")->value(), QVariant(0x40));
        QCOMPARE(device.findParameter("voltage")->value(), QVariant(0x21));
        QCOMPARE(device.findParameter("frequency")->value(), QVariant(7));
    }

    void acknowledgement_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("noise");
        // Each row is the answer given to the combined gain and black-level request.
        QTest::newRow("clean") << hex("450742") << true << QString();
        // Leading bytes before the acknowledgement are logged as noise but do not fail it.
        QTest::newRow("after noise") << hex("0013450742") << true
                                     << QStringLiteral("Noise bytes: [0x00, 0x13]");
        // Differs from the clean answer only in its last byte, and is rejected.
        QTest::newRow("wrong checksum") << hex("450743") << false << QString();
        QTest::newRow("cut short") << hex("4507") << false << QString();
        QTest::newRow("only noise") << hex("010203") << false << QString();
    }

    void acknowledgement()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QString, noise);
        ZovLumivex device;
        QVERIFY(openFirst(device, geometry(8, 6, 6, 4, 1)));
        m_env->clearLog();
        // Gain 1 and black level 2 go out together in one 0xCE request.
        m_transport->answer(request(0xCE, 1, 2), answer);
        QCOMPARE(device.setParameters({ { "gain", 1 }, { "blacklevel", 2 } }), ok);
        // For rows with no noise this requires that no empty log line appears.
        QCOMPARE(m_env->logMessages().contains(noise), !noise.isEmpty());
    }

    void wrongGeometry_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // Each row is a geometry the device must reject; a zero output width leaves no picture.
        QTest::newRow("zero output width") << ack(0xCF) + geometry(8, 6, 0, 4, 1);
        // Border 3 on a height of 6 leaves 6 - 2 * 3 = 0 rows.
        QTest::newRow("border leaves no picture") << ack(0xCF) + geometry(8, 6, 6, 4, 3);
        QTest::newRow("output larger than any camera's") << ack(0xCF) + geometry(8, 6, 6000, 4, 1);
        QTest::newRow("input larger than any camera's") << ack(0xCF) + geometry(65535, 6, 6, 4, 1);
        // left(9) cuts off the response's last byte.
        QTest::newRow("short response") << ack(0xCF) + geometry(8, 6, 6, 4, 1).left(9);
        // The acknowledgement alone, with no size record behind it.
        QTest::newRow("no response") << ack(0xCF);
    }

    void wrongGeometry()
    {
        QFETCH(QByteArray, answer);
        ZovLumivex device;
        m_transport->answer(ImageSizeRequest, answer);
        QVERIFY(!device.open(m_transport.get()));
        QVERIFY(m_env->logMessages().contains(QStringLiteral("Wrong image size")));
        // The start stops after the size request; no state request follows.
        QCOMPARE(m_transport->writes(), QList<QByteArray> { ImageSizeRequest });
    }

    void cropAndResize_data()
    {
        QTest::addColumn<QByteArray>("geometryAnswer");
        QTest::addColumn<int>("inputWidth");
        QTest::addColumn<int>("inputHeight");
        QTest::addColumn<int>("border");
        QTest::addColumn<QSize>("output");
        // Border 8 crops 512 x 384 to 496 x 368, the output size, so rows are copied unchanged.
        QTest::newRow("rows copied from the border on")
            << geometry(512, 384, 496, 368, 8) << 512 << 384 << 8 << QSize(496, 368);
        QTest::newRow("halved without border")
            << geometry(512, 384, 256, 192, 0) << 512 << 384 << 0 << QSize(256, 192);
        // 4 x 4 to 10 x 7: source x = x * 4 / 10, so output x 0..2 all take source x 0.
        QTest::newRow("enlarged repeats pixels") << geometry(4, 4, 10, 7, 0) << 4 << 4 << 0
                                                 << QSize(10, 7);
        // Cropped to 16 x 12 and scaled to 5 x 4: output (4, 3) reads source (2 + 4 * 16 / 5, 2 +
        // 3 * 12 / 4) = (14, 11).
        QTest::newRow("cropped and scaled") << geometry(20, 16, 5, 4, 2) << 20 << 16 << 2
                                            << QSize(5, 4);
    }

    void cropAndResize()
    {
        QFETCH(QByteArray, geometryAnswer);
        QFETCH(int, inputWidth);
        QFETCH(int, inputHeight);
        QFETCH(int, border);
        QFETCH(QSize, output);
        ZovLumivex device;
        QVERIFY(openFirst(device, geometryAnswer));
        // The raw frame follows the acknowledgement; its size must match the input geometry.
        m_transport->answer(SendImageRequest, ack(0xC2) + rawFrame(inputWidth, inputHeight));

        ZovDevice::FrameList frames;
        // Starts true so the test can check that grabImages sets it false for raw frames.
        bool compressed = true;
        // The last argument true skips the state check and scan start, so only the send-image
        // request is scripted.
        QVERIFY(device.grabImages(frames, compressed, 0, true));
        QVERIFY(!compressed);
        QCOMPARE(frames.size(), 1);
        const QByteArray frame = frames.first();
        QCOMPARE(frame.size(), output.width() * output.height());
        const int cw = inputWidth - 2 * border;
        const int ch = inputHeight - 2 * border;
        for (int y = 0; y < output.height(); ++y) {
            for (int x = 0; x < output.width(); ++x) {
                // Nearest-pixel mapping by integer division: the crop width is spread over the
                // output width, offset by the border.
                const int sx = border + x * cw / output.width();
                const int sy = border + y * ch / output.height();
                QCOMPARE(frame.at(y * output.width() + x), rawPixel(sx, sy));
            }
        }
        if (border == 8) // the straight copy: pixel (x, y) is raw pixel (x + 8, y + 8)
            QCOMPARE(frame.at(0), rawPixel(8, 8));
        if (output == QSize(256, 192))
            QCOMPARE(frame.at(191 * 256 + 255), rawPixel(510, 382));
    }

    void shortRawFrameIsAFailure()
    {
        ZovLumivex device;
        QVERIFY(openFirst(device, geometry(8, 6, 6, 4, 1)));
        // 24 of the 48 bytes an 8 x 6 frame needs.
        m_transport->answer(SendImageRequest, ack(0xC2) + rawFrame(8, 6).left(24));
        ZovDevice::FrameList frames;
        bool compressed = false;
        QVERIFY(!device.grabImages(frames, compressed, 0, true));
        QVERIFY(frames.isEmpty());
        // The log shows bytes received against bytes expected.
        QVERIFY(m_env->logMessages().contains(QStringLiteral("Received bytes 24/48")));
    }

    void scanWireOrder_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("fromBuffer");
        QTest::addColumn<QList<QByteArray>>("wire");
        // State flags 0 means the camera is off, so a switch-on comes between the state check and
        // the new scan.
        QTest::newRow("camera off") << 0x00 << false
                                    << QList<QByteArray> { StateRequest, SwitchOnRequest,
                                                           NewScanRequest, SendImageRequest };
        // Flag 0x04 set: the switch-on is skipped.
        QTest::newRow("camera on") << 0x04 << false
                                   << QList<QByteArray> { StateRequest, NewScanRequest,
                                                          SendImageRequest };
        // Taken from the device's buffer: only the send-image request goes out.
        QTest::newRow("held scan") << 0x00 << true << QList<QByteArray> { SendImageRequest };
    }

    void scanWireOrder()
    {
        QFETCH(int, flags);
        QFETCH(bool, fromBuffer);
        QFETCH(QList<QByteArray>, wire);
        ZovLumivex device;
        // No pause after switching on, so the "camera off" row does not wait.
        device.setSwitchOnWait(0);
        QVERIFY(openFirst(device, geometry(8, 6, 6, 4, 1)));
        m_transport->clearWrites();
        if (!fromBuffer) {
            m_transport->answer(StateRequest, ack(0xC1) + state(flags, 0x21, 7, 0x30, 0x40));
            if (!(flags & 0x04))
                m_transport->answer(SwitchOnRequest, ack(0xC2) + ack(0x10));
            // New scan is acknowledged and followed by two inbound frames, 0x11 and 0x12.
            m_transport->answer(NewScanRequest, ack(0xC2) + ack(0x11) + ack(0x12));
        }
        m_transport->answer(SendImageRequest, ack(0xC2) + rawFrame(8, 6));

        ZovDevice::FrameList frames;
        bool compressed = true;
        QVERIFY(device.grabImages(frames, compressed, 4, fromBuffer));
        QCOMPARE(m_transport->writes(), wire);
        // Every scripted answer was used and no byte was left unread, so the device read exactly
        // what each step sent.
        QCOMPARE(m_transport->pendingAnswers(), 0);
        QVERIFY(m_transport->unread().isEmpty());
        // 6 x 4 output, 24 bytes.
        QCOMPARE(frames.value(0).size(), 24);
    }

    void missingInboundFrameDoesNotFailTheScan()
    {
        ZovLumivex device;
        QVERIFY(openFirst(device, geometry(8, 6, 6, 4, 1)));
        m_transport->answer(StateRequest, ack(0xC1) + state(0x04, 0, 0, 0, 0));
        // Only the first of the two inbound frames arrives; the scan still goes on to the image.
        m_transport->answer(NewScanRequest, ack(0xC2) + ack(0x11)); // the second never comes
        m_transport->answer(SendImageRequest, ack(0xC2) + rawFrame(8, 6));
        ZovDevice::FrameList frames;
        bool compressed = false;
        QVERIFY(device.grabImages(frames, compressed, 0, false));
        QCOMPARE(frames.size(), 1);
    }

    void failedStartEndsTheScan()
    {
        ZovLumivex device;
        QVERIFY(openFirst(device, geometry(8, 6, 6, 4, 1)));
        m_transport->clearWrites();
        m_transport->answer(StateRequest, ack(0xC1) + state(0x04, 0, 0, 0, 0));
        // The acknowledgement is rejected, so no send-image request follows.
        m_transport->answer(NewScanRequest, hex("450243")); // a bad acknowledgement
        ZovDevice::FrameList frames;
        bool compressed = false;
        QVERIFY(!device.grabImages(frames, compressed, 0, false));
        QCOMPARE(m_transport->writes(), (QList<QByteArray> { StateRequest, NewScanRequest }));
    }

    void ticker_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("requests");
        // The first generation polls state at counters 10 and 0 but not at 11; the second
        // generation does not poll at 10.
        QTest::newRow("first generation, 10") << false << 10 << 1;
        QTest::newRow("first generation, 0") << false << 0 << 1;
        QTest::newRow("first generation, 11") << false << 11 << 0;
        QTest::newRow("second generation, 10") << true << 10 << 0;
    }

    void ticker()
    {
        QFETCH(bool, second);
        QFETCH(int, counter);
        QFETCH(int, requests);
        std::unique_ptr<ZovLumivex> device(second ? new ZovLumivex2 : new ZovLumivex);
        // Bound without the start: the ticker's polling is all that is tested.
        m_transport->answer(ImageSizeRequest, QByteArray());
        device->open(m_transport.get());
        m_transport->clearWrites();
        m_transport->answer(StateRequest, ack(0xC1) + state(0x04, 9, 9, 9, 9));
        device->processTicker(counter);
        QCOMPARE(m_transport->writes().size(), requests);
        // The polled state (gain 9) is not stored; gain keeps its default of 0 since the start
        // never read state.
        QCOMPARE(device->findParameter("gain")->value(), QVariant(0)); // decoded, not stored
    }

    void firstGenerationWrites_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QList<QByteArray>>("wire");
        // Gain and black level share one request, so changing one resends the other's current
        // value from the start's state (black level 0x40, gain 0x30).
        QTest::newRow("gain sends the current black level too")
            << QVariantMap { { "gain", 0x10 } } << QList<QByteArray> { request(0xCE, 0x10, 0x40) };
        QTest::newRow("black level") << QVariantMap { { "blacklevel", 0x20 } }
                                     << QList<QByteArray> { request(0xCE, 0x30, 0x20) };
        // Voltage goes first in its own 0xC9 request, then the video request.
        QTest::newRow("voltage, then video")
            << QVariantMap { { "voltage", 0x80 }, { "gain", 1 } }
            << QList<QByteArray> { request(0xC9, 0x80, 0), request(0xCE, 1, 0x40) };
        // Read-only frequency writes nothing, and setParameters still succeeds.
        QTest::newRow("frequency is read-only") << QVariantMap { { "frequency", 50 } }
                                                << QList<QByteArray> {};
    }

    void firstGenerationWrites()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QList<QByteArray>, wire);
        ZovLumivex device;
        QVERIFY(openFirst(device, geometry(8, 6, 6, 4, 1)));
        m_transport->clearWrites();
        // Each expected request is answered with an acknowledgement of its first byte.
        for (const QByteArray &bytes : wire)
            m_transport->answer(bytes, ack(bytes.at(0)));
        QVERIFY(device.setParameters(changes));
        QCOMPARE(m_transport->writes(), wire);
    }

    void failedVoltageWriteStopsThere()
    {
        ZovLumivex device;
        QVERIFY(openFirst(device, geometry(8, 6, 6, 4, 1)));
        m_transport->clearWrites();
        // Nothing is scripted, so the voltage write fails and the gain request is never sent.
        QVERIFY(!device.setParameters({ { "voltage", 3 }, { "gain", 4 } }));
        QCOMPARE(m_transport->writes(), QList<QByteArray> { request(0xC9, 3, 0) });
    }

    void fanIsNotThere()
    {
        ZovLumivex device;
        QVERIFY(openFirst(device, geometry(8, 6, 6, 4, 1)));
        m_transport->clearWrites();
        // The first generation has no fan, so the call succeeds without writing anything.
        QVERIFY(device.setFanOn(true));
        QVERIFY(m_transport->writes().isEmpty());
    }

    void secondGenerationOpens()
    {
        ZovLumivex2 device;
        QSignalSpy chip(&device, &ZovDevice::chipIdChanged);
        QVERIFY(openSecond(device));
        // Start order: size, state page 1, state page 0, then the 0xC0 queries 1, 2 and 3.
        QCOMPARE(m_transport->writes(),
                 (QList<QByteArray> { ImageSizeRequest, State2Request, StateRequest,
                                      request(0xC0, 1, 0), request(0xC0, 2, 0),
                                      request(0xC0, 3, 0) }));
        // The 12 chip-id bytes are shown as upper-case hex.
        QCOMPARE(device.chipId(), QStringLiteral("0A1B2C3D4E5F60718293A4B5"));
        QCOMPARE(chip.count(), 1);
        // 200 is 0xC8, the first byte of the page-1 record openSecond scripts.
        QCOMPARE(device.findParameter("pulsewidth")->value(), QVariant(200));
        QCOMPARE(device.findParameter("frequency")->value(), QVariant(7));
        QVERIFY(m_env->logMessages().contains(QStringLiteral("STM32 Device ID: 0A1B2C3D4E5F60718293A4B5")));
    }

    void secondGenerationStartFailures_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<QString>("message");
        // Each row leaves one 0xC0 query unanswered; the start stops there and logs why.
        QTest::newRow("protocol version") << 1 << "Can't get protocol version number";
        QTest::newRow("firmware") << 2 << "Can't get firmware information";
        QTest::newRow("chip id") << 3 << "Can't get chip id";
    }

    void secondGenerationStartFailures()
    {
        QFETCH(int, failing);
        QFETCH(QString, message);
        ZovLumivex2 device;
        QVERIFY(!openSecond(device, failing));
        QCOMPARE(m_env->logMessages().last(), message);
        // A failed start leaves no chip id.
        QVERIFY(device.chipId().isEmpty());
    }

    // Post-processing values are stored under the chip id the camera reported.
    void secondGenerationLoadsItsChipSettings()
    {
        // The setting is stored before open; the device must read it under the chip id learned
        // during the start.
        AppConfig::instance()->setValue(
            QStringLiteral("device_0A1B2C3D4E5F60718293A4B5/processImageBrightness"), 17);
        ZovLumivex2 device;
        QVERIFY(openSecond(device));
        QCOMPARE(device.processImageBrightness(), 17);
    }

    void secondGenerationWrites_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QList<QByteArray>>("wire");
        // Pulse width shares the 0xCA request with the current frequency, 7 from the start.
        QTest::newRow("pulse width alone")
            << QVariantMap { { "pulsewidth", 150 } } << QList<QByteArray> { request(0xCA, 7, 150) };
        // 300 goes out clamped to 255.
        QTest::newRow("pulse width 200 is within its limits")
            << QVariantMap { { "pulsewidth", 300 } } << QList<QByteArray> { request(0xCA, 7, 255) };
        // Frequency is sent with the current pulse width, 200, and then gain with black level
        // 0x40.
        QTest::newRow("frequency and gain")
            << QVariantMap { { "frequency", 10 }, { "gain", 5 } }
            << QList<QByteArray> { request(0xCA, 10, 200), request(0xCE, 5, 0x40) };
    }

    void secondGenerationWrites()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QList<QByteArray>, wire);
        ZovLumivex2 device;
        QVERIFY(openSecond(device));
        m_transport->clearWrites();
        for (const QByteArray &bytes : wire)
            m_transport->answer(bytes, ack(bytes.at(0)));
        QVERIFY(device.setParameters(changes));
        QCOMPARE(m_transport->writes(), wire);
    }

    void secondGenerationSkipsVideoAfterAFailedPulse()
    {
        ZovLumivex2 device;
        QVERIFY(openSecond(device));
        m_transport->clearWrites();
        // The unanswered 0xCA request fails, so the video request after it is not sent.
        QVERIFY(!device.setParameters({ { "frequency", 10 }, { "gain", 5 } }));
        QCOMPARE(m_transport->writes(), QList<QByteArray> { request(0xCA, 10, 200) });
    }

    void secondGenerationFailedState2ChangesNothing()
    {
        ZovLumivex2 device;
        QVERIFY(openSecond(device));
        QSignalSpy params(&device, &ZovDevice::parametersChanged);
        // The page-1 answer is not wrapped by response(), so reading it fails.
        m_transport->answer(State2Request, ack(0xC1) + hex("01020304"));
        m_transport->answer(StateRequest, ack(0xC1) + state(0, 1, 8, 1, 1));
        // A failed page-1 read leaves the page-0 answer unused and changes no value.
        QVERIFY(!device.readParams());
        QCOMPARE(params.count(), 0);
        QCOMPARE(device.findParameter("pulsewidth")->value(), QVariant(200));
        QCOMPARE(device.findParameter("gain")->value(), QVariant(0x30));
    }

    void secondGenerationScanWithoutSwitchingOn()
    {
        ZovLumivex2 device;
        QVERIFY(openSecond(device));
        m_transport->clearWrites();
        // No state request is scripted: the second generation starts the scan without checking
        // state or switching on.
        m_transport->answer(NewScanRequest, ack(0xC2) + ack(0x11) + ack(0x12));
        m_transport->answer(SendImageRequest, ack(0xC2) + rawFrame(8, 6));
        ZovDevice::FrameList frames;
        bool compressed = true;
        QVERIFY(device.grabImages(frames, compressed, 0, false));
        QCOMPARE(m_transport->writes(),
                 (QList<QByteArray> { NewScanRequest, SendImageRequest }));
    }

private:
    // Scripts the first-generation start: the size answer given, then a state with the camera on.
    bool openFirst(ZovLumivex &device, const QByteArray &geometryAnswer)
    {
        m_transport->answer(ImageSizeRequest, ack(0xCF) + geometryAnswer);
        m_transport->answer(StateRequest, ack(0xC1) + state(0x04, 0x21, 7, 0x30, 0x40));
        const bool ok = device.open(m_transport.get());
        // Success also requires that both scripted answers were used, so a start that skipped a
        // step fails.
        return ok && m_transport->pendingAnswers() == 0;
    }

    // The second generation's start; failing names the step (1..3) that gets no answer.
    bool openSecond(ZovLumivex2 &device, int failing = 0)
    {
        m_transport->answer(ImageSizeRequest, ack(0xCF) + geometry(8, 6, 6, 4, 1));
        // Page 1 of the state record is scripted before page 0, in the order the start asks for
        // them.
        m_transport->answer(State2Request, ack(0xC1) + response(hex("C80A033412")));
        m_transport->answer(StateRequest, ack(0xC1) + state(0x04, 0x21, 7, 0x30, 0x40));
        // Skipping one answer makes that step wait out the transport's time-out and fail.
        if (failing != 1)
            m_transport->answer(request(0xC0, 1, 0), ack(0xC0) + response(hex("02")));
        if (failing != 2)
            m_transport->answer(request(0xC0, 2, 0),
                                ack(0xC0) + response(QByteArray("Lumivex board 2a")));
        if (failing != 3)
            m_transport->answer(request(0xC0, 3, 0),
                                ack(0xC0) + response(hex("0A1B2C3D4E5F60718293A4B5")));
        return device.open(m_transport.get());
    }

    std::unique_ptr<DeviceTestEnv> m_env;
    std::unique_ptr<ScriptedTransport> m_transport;
};

QTEST_GUILESS_MAIN(tst_ZovLumivex)
#include "tst_zovlumivex.moc"
