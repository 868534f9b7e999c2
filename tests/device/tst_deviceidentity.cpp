/*
 * Tests the identity exchange: the request frame, parsing of the camera's answer into an identity
 * string, mapping of identities to device classes and device objects, and copying of serial number
 * and chip id from the transport onto a device. The answers test plays each answer through a
 * ScriptedTransport and checks the single request written, the identity or error text, the class
 * and the log line. Corrupted answers are built by changing one byte of a valid frame, so each row
 * isolates one check. The adoptTransportIdentity rows cover how the transport name and the two
 * chip ids decide between success and its two failure messages.
 */
#include "device/deviceidentity.h"
#include "device/zovemulator.h"
#include "devicetestenv.h"
#include "probedevice.h"
#include "scriptedtransport.h"

#include <QtTest>

Q_DECLARE_METATYPE(DeviceIdentity::DeviceClass)

namespace {

// Shorthand so frames can be written as hex text.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class tst_DeviceIdentity : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    void frames()
    {
        QCOMPARE(DeviceIdentity::request(), hex("C00000C0"));
        // The literal frame must equal what answer() builds, tying the helper to a fixed byte
        // sequence.
        QCOMPARE(DeviceIdentity::answer("emulator"), hex("450045656D756C61746F7219"));
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result"); // the identity, or the failure message
        QTest::addColumn<DeviceIdentity::DeviceClass>("deviceClass");

        QTest::newRow("emulator") << hex("450045656D756C61746F7219") << true << "emulator"
                                  << DeviceIdentity::Emulated;
        QTest::newRow("first generation") << DeviceIdentity::answer("05vidcam") << true
                                          << "05vidcam" << DeviceIdentity::FirstGeneration;
        QTest::newRow("second generation") << DeviceIdentity::answer("tvexbase") << true
                                           << "tvexbase" << DeviceIdentity::SecondGeneration;
        QTest::newRow("third generation") << DeviceIdentity::answer("lumivex3") << true
                                          << "lumivex3" << DeviceIdentity::ThirdGeneration;
        // An identity that matches no known one still parses but yields NoDeviceClass; matching is
        // case sensitive, as the capitals row shows.
        QTest::newRow("unknown identity") << DeviceIdentity::answer("camera99") << true
                                          << "camera99" << DeviceIdentity::NoDeviceClass;
        QTest::newRow("identity in capitals") << DeviceIdentity::answer("05VIDCAM") << true
                                              << "05VIDCAM" << DeviceIdentity::NoDeviceClass;

        // Each of the four corruptions below changes one byte of a valid answer, and all of them
        // report the same invalid-checksum text.
        const QString invalid = QStringLiteral("Can't get serial number: invalid checksum");
        QByteArray wrong = DeviceIdentity::answer("05vidcam");
        wrong[0] = 0x46;
        QTest::newRow("bad sync byte") << wrong << false << invalid << DeviceIdentity::NoDeviceClass;
        wrong = DeviceIdentity::answer("05vidcam");
        wrong[1] = 0x01;
        QTest::newRow("bad code byte") << wrong << false << invalid << DeviceIdentity::NoDeviceClass;
        wrong = DeviceIdentity::answer("05vidcam");
        wrong[2] = 0x44;
        QTest::newRow("bad acknowledgement checksum")
            << wrong << false << invalid << DeviceIdentity::NoDeviceClass;
        wrong = DeviceIdentity::answer("05vidcam");
        // The byte at index 11 is the one that left(11) drops in the next row; flipping its low
        // bit keeps the length, so only the XOR check can catch it.
        wrong[11] = char(wrong.at(11) ^ 0x01);
        QTest::newRow("bad XOR checksum") << wrong << false << invalid
                                          << DeviceIdentity::NoDeviceClass;
        // A short or absent answer fails with an empty reason after the colon.
        QTest::newRow("11 bytes") << DeviceIdentity::answer("05vidcam").left(11) << false
                                  << "Can't get serial number: " << DeviceIdentity::NoDeviceClass;
        QTest::newRow("no answer") << QByteArray() << false << "Can't get serial number: "
                                   << DeviceIdentity::NoDeviceClass;
    }

    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        QFETCH(DeviceIdentity::DeviceClass, deviceClass);

        ScriptedTransport transport;
        transport.setTimeout(50);
        QVERIFY(transport.open(QIODevice::ReadWrite));
        // Stray bytes are already waiting before the request; the ok rows show they don't end up
        // in the parsed identity.
        transport.arrive("left over");
        transport.answer(DeviceIdentity::request(), answer);

        QString identity;
        QString error;
        QCOMPARE(DeviceIdentity::exchange(&transport, &identity, &error), ok);
        // Exactly one request is written in every row, whether or not the answer parses.
        QCOMPARE(transport.writes(), QList<QByteArray> { DeviceIdentity::request() });
        QCOMPARE(ok ? identity : error, result);
        // The class is checked on identity even for failed rows, where it must give NoDeviceClass.
        QCOMPARE(DeviceIdentity::deviceClass(identity), deviceClass);
        if (ok) { // the answer goes to the log as Qt's quoted rendering of a byte array
            QString rendering;
            QDebug(&rendering).nospace() << answer;
            // The answer's rendering must be the first message logged.
            QCOMPARE(m_env->logMessages().value(0), rendering);
            QVERIFY(rendering.startsWith(QStringLiteral("\"E\\x00\"\"E")));
        }
    }

    void writeFailureNamesTheLinkError()
    {
        ScriptedTransport transport;
        QVERIFY(transport.open(QIODevice::ReadWrite));
        // The write fails, so exchange must stop before reading and name the write failure.
        transport.failWrites(1, 3);
        QString identity;
        QString error;
        QVERIFY(!DeviceIdentity::exchange(&transport, &identity, &error));
        QCOMPARE(error, QStringLiteral("Can't get serial number: write failed"));
        QCOMPARE(transport.readCount(), 0);
    }

    void createDevice()
    {
        std::unique_ptr<ZovDevice> emulator(DeviceIdentity::createDevice("emulator"));
        QVERIFY(emulator);
        QCOMPARE(emulator->type(), DeviceType::EMULATOR);
        // The device comes back without a parent, so the unique_ptr alone owns it.
        QVERIFY(emulator->parent() == nullptr);
        // Unknown and empty identities give a null pointer instead of a device.
        QVERIFY(!DeviceIdentity::createDevice("camera99"));
        QVERIFY(!DeviceIdentity::createDevice(""));
    }

    void adoptTransportIdentity_data()
    {
        QTest::addColumn<DeviceType::Type>("type");
        QTest::addColumn<QString>("transportName");
        QTest::addColumn<QString>("deviceChipId");
        QTest::addColumn<QString>("linkChipId");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("needToFixDriver");
        QTest::addColumn<QString>("chipId");

        const QString fixDriver =
            QStringLiteral("Can't get ChipID on serial device. Need to fix driver.");
        // Only the first generation over FTDI takes the link's chip id; over other transports it
        // fails with the driver message and sets the flag passed in.
        QTest::newRow("first generation over FTDI takes the link's chip id")
            << DeviceType::LUMIVEX << "FTDI" << "" << "FT12AB" << "" << false << "FT12AB";
        QTest::newRow("first generation over a serial port")
            << DeviceType::LUMIVEX << "Serial" << "" << "FT12AB" << fixDriver << true << "";
        QTest::newRow("first generation over Bluetooth")
            << DeviceType::LUMIVEX << "Bluetooth" << "" << "" << fixDriver << true << "";
        QTest::newRow("first generation over FTDI without chip id")
            << DeviceType::LUMIVEX << "FTDI" << "" << "" << "ChipId is empty." << false << "";
        // The second generation keeps its own chip id rather than the link's.
        QTest::newRow("second generation keeps its own chip id")
            << DeviceType::LUMIVEX2 << "Serial" << "0A1B2C" << "FT12AB" << "" << false
            << "0A1B2C";
        // With no chip id of its own, the third generation fails even though the link offers one.
        QTest::newRow("third generation without chip id")
            << DeviceType::ZETT << "FTDI" << "" << "FT12AB" << "ChipId is empty." << false << "";
    }

    void adoptTransportIdentity()
    {
        QFETCH(DeviceType::Type, type);
        QFETCH(QString, transportName);
        QFETCH(QString, deviceChipId);
        QFETCH(QString, linkChipId);
        QFETCH(QString, error);
        QFETCH(bool, needToFixDriver);
        QFETCH(QString, chipId);

        ScriptedTransport transport(transportName);
        transport.setLinkIdentity(QStringLiteral("SER-1"), linkChipId);
        QVERIFY(transport.open(QIODevice::ReadWrite));
        ProbeDevice device(type);
        device.setChipId(deviceChipId);

        QString message;
        // The flag starts opposite to the expected value, so the compare shows
        // adoptTransportIdentity writes it both ways.
        bool fix = !needToFixDriver;
        QCOMPARE(DeviceIdentity::adoptTransportIdentity(&device, &transport, &message, &fix),
                 error.isEmpty());
        QCOMPARE(message, error);
        QCOMPARE(fix, needToFixDriver);
        QCOMPARE(device.chipId(), chipId);
        // The link's serial number is adopted only when no error is reported.
        QCOMPARE(device.serialNumber(), error.isEmpty() ? QStringLiteral("SER-1") : QString());
    }

    // The first generation learns its chip id from the link after opening; its post-processing
    // values are the ones stored under that chip id, not under an empty one.
    void firstGenerationLoadsItsChipSettings()
    {
        // Different values under the empty-chip key and the FT12AB key show which key the device
        // reads from.
        AppConfig::instance()->setValue(QStringLiteral("device_/processImageContrast"), 99);
        AppConfig::instance()->setValue(QStringLiteral("device_FT12AB/processImageContrast"), -40);
        ScriptedTransport transport(QStringLiteral("FTDI"));
        transport.setLinkIdentity(QString(), QStringLiteral("FT12AB"));
        QVERIFY(transport.open(QIODevice::ReadWrite));
        ProbeDevice device(DeviceType::LUMIVEX);
        QVERIFY(device.open(&transport));
        // Right after open the chip id is still empty, yet the contrast is 0, not the 99 stored
        // under the empty key.
        QCOMPARE(device.processImageContrast(), 0);
        QString message;
        bool fix = false;
        QVERIFY(DeviceIdentity::adoptTransportIdentity(&device, &transport, &message, &fix));
        // Adopting FT12AB from the link loads the -40 stored under that chip id.
        QCOMPARE(device.processImageContrast(), -40);
    }

    void createsEveryGeneration_data()
    {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<DeviceType::Type>("type");
        QTest::addColumn<QString>("className");
        // Each identity string must produce its own device type and concrete class, checked
        // through the meta-object class name.
        QTest::newRow("first") << "05vidcam" << DeviceType::LUMIVEX << "ZovLumivex";
        QTest::newRow("second") << "tvexbase" << DeviceType::LUMIVEX2 << "ZovLumivex2";
        QTest::newRow("third") << "lumivex3" << DeviceType::LUMIVEX3 << "ZovLumivex3";
        QTest::newRow("emulator") << "emulator" << DeviceType::EMULATOR << "ZovEmulator";
    }

    void createsEveryGeneration()
    {
        QFETCH(QString, identity);
        QFETCH(DeviceType::Type, type);
        QFETCH(QString, className);
        std::unique_ptr<ZovDevice> device(DeviceIdentity::createDevice(identity));
        QVERIFY(device);
        QCOMPARE(device->type(), type);
        QCOMPARE(QString::fromLatin1(device->metaObject()->className()), className);
    }

private:
    std::unique_ptr<DeviceTestEnv> m_env;
};

QTEST_GUILESS_MAIN(tst_DeviceIdentity)
#include "tst_deviceidentity.moc"
