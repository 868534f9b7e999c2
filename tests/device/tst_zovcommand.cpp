/*
 * Checks the device commands of the probe protocol without any hardware. Each command must build
 * the exact request bytes and report the expected reply length and a non-empty name. Parsing is
 * checked against replies built with response(), which appends the checksum byte to a payload, so
 * a reply's length is its payload plus one. Further cases cover damaged, short or refused replies,
 * what each command keeps or resets after them, and the text that describe() makes from the
 * decoded fields.
 */
#include "device/getcoilvoltagecommand.h"
#include "device/getdevicestate2command.h"
#include "device/getdevicestatecommand.h"
#include "device/getenvironmentcommand.h"
#include "device/getfirmwarecommand.h"
#include "device/getimagesizecommand.h"
#include "device/getprotocolversioncommand.h"
#include "device/getserialnumber2command.h"
#include "device/setdischargeenergycommand.h"
#include "device/setpulseparameterscommand.h"
#include "device/setvideocameraparameterscommand.h"
#include "device/startcommand.h"
#include "protocolbytes.h"

#include <QtTest>

#include <memory>

using CommandPtr = std::shared_ptr<ZovCommand>;
// QTest data columns take only types known to the meta-type system, so the shared pointer is
// declared here; every copy of a data row then points at one command, which is deleted with the
// last copy.
Q_DECLARE_METATYPE(CommandPtr)

namespace {

// Returns the request built by the command, or an empty array when buildRequest's return value
// differs from the length it wrote, so that any such mismatch fails the byte comparison in
// requests().
QByteArray requestOf(const ZovCommand &command)
{
    // Zero-filled so that bytes the command does not write cannot carry leftover stack contents
    // into the result.
    char buffer[ZovCommand::RequestSize] = {};
    // Starts at -1 so that a command which never sets the length cannot match a return value of 0
    // by chance.
    int length = -1;
    const int result = command.buildRequest(buffer, length);
    return result == length ? QByteArray(buffer, length) : QByteArray();
}

} // namespace

class tst_ZovCommand : public QObject
{
    Q_OBJECT

private slots:
    // Every request is four bytes whose last byte is the XOR of the first three, e.g. C9 ^ 80 ^ 00
    // = 49 for the discharge energy row; a response length of 0 marks a command that expects no
    // reply.
    void requests_data()
    {
        QTest::addColumn<CommandPtr>("command");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("responseLength");
        QTest::addColumn<QString>("name");

        // The shared pointer takes ownership of the raw command, and the name is read through the
        // same pointer while the row is filled.
        const auto row = [](const char *tag, ZovCommand *command, const char *bytes, int length) {
            QTest::newRow(tag) << CommandPtr(command) << hex(bytes) << length << command->name();
        };
        row("image size", new GetImageSizeCommand, "CF0000CF", 10);
        row("state", new GetDeviceStateCommand, "C10000C1", 7);
        row("state 2", new GetDeviceState2Command, "C10100C0", 6);
        row("protocol version", new GetProtocolVersionCommand, "C00100C1", 2);
        row("firmware", new GetFirmwareCommand, "C00200C2", 17);
        row("chip id", new GetSerialNumber2Command, "C00300C3", 13);
        row("environment", new GetEnvironmentCommand, "C30000C3", 7);
        row("coil voltage", new GetCoilVoltageCommand, "C50000C5", 3);
        row("start, switch on", new StartCommand(StartCommand::SwitchOn, DeviceType::LUMIVEX),
            "C20002C0", 0);
        row("start, new scan", new StartCommand(StartCommand::NewScan, DeviceType::LUMIVEX),
            "C20003C1", 0);
        row("start, send image", new StartCommand(StartCommand::SendImage, DeviceType::LUMIVEX2),
            "C20004C6", 0);
        // Mode 0 depends on the generation: the first one sends 01 as the third byte and the
        // second one 00, so C2 ^ 00 ^ 01 = C3.
        row("start, mode 0, first generation",
            new StartCommand(StartCommand::Unused, DeviceType::LUMIVEX), "C20001C3", 0);
        row("start, mode 0, second generation",
            new StartCommand(StartCommand::Unused, DeviceType::LUMIVEX2), "C20000C2", 0);
        // An undefined mode number builds the same bytes as mode 0 on the second generation.
        row("start, unknown mode", new StartCommand(7, DeviceType::LUMIVEX), "C20000C2", 0);
        // The energy byte goes into the second place, followed by a zero byte.
        row("discharge energy", new SetDischargeEnergyCommand(0x80), "C9800049", 0);
        // Both arguments take one byte each: 12 = 0x0C and 200 = 0xC8, and CA ^ 0C ^ C8 = 0E.
        row("pulse parameters", new SetPulseParametersCommand(12, 200), "CA0CC80E", 0);
        row("video camera, gain 0x10, black level 0x20",
            new SetVideoCameraParametersCommand(0x10, 0x20), "CE1020FE", 0);
        // 0x110 is cut to 0x10 and -1 to 0xFF; the checksum follows the cut bytes: CE ^ 10 ^ FF =
        // 21.
        row("arguments keep their low 8 bits", new SetVideoCameraParametersCommand(0x110, -1),
            "CE10FF21", 0);
    }

    void requests()
    {
        QFETCH(CommandPtr, command);
        QFETCH(QByteArray, bytes);
        QFETCH(int, responseLength);
        QFETCH(QString, name);
        QCOMPARE(requestOf(*command), bytes);
        QCOMPARE(command->responseLength(), responseLength);
        QCOMPARE(name.isEmpty(), false);
        // A command without a reply must accept a null, empty buffer as a complete answer.
        if (responseLength == 0)
            QVERIFY(command->parse(nullptr, 0));
    }

    // The nine payload bytes hold four big-endian 16-bit sizes and one border byte: 0x0200 = 512,
    // 0x0180 = 384, 0x0172 = 370, 0x011D = 285, 0x08 = 8.
    void imageSize()
    {
        GetImageSizeCommand command;
        const QByteArray answer = hex("020001800172011D08E4");
        // The last byte of the literal answer must equal the checksum response() computes for the
        // first nine bytes.
        QCOMPARE(answer, response(answer.left(9)));
        QVERIFY(command.parse(answer.constData(), answer.size()));
        QCOMPARE(command.inputWidth(), 512);
        QCOMPARE(command.inputHeight(), 384);
        QCOMPARE(command.outputWidth(), 370);
        QCOMPARE(command.outputHeight(), 285);
        QCOMPARE(command.border(), 8);
        QCOMPARE(command.describe(), QStringLiteral("Input image size = (512, 384); Output image "
                                                    "size = (370, 285); Borders: 8"));
    }

    // inputWidth -1 is the value expected after a reset; 512 means the width of the refused frame
    // was still read.
    void frameCheck_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("inputWidth");
        const QByteArray good = response(hex("020001800172011D08"));
        QTest::newRow("good") << good << true << 512;
        // Flipping the lowest bit of the checksum byte is enough for a refusal.
        QTest::newRow("wrong checksum") << good.left(9) + char(good.at(9) ^ 1) << false << -1;
        // Nine bytes whose last one happens to be the XOR of the others: still one short.
        QTest::newRow("one byte short") << response(hex("0200018001720108")) << false << -1;
        // The checksum holds, so the fields are read, but the input height of 0 makes parse() fail
        // while the width stays at 512.
        QTest::newRow("a zero dimension") << response(hex("020000000172011D08")) << false << 512;
        QTest::newRow("nothing") << QByteArray() << false << -1;
    }

    // Nothing of an earlier answer survives a refused frame.
    void frameCheck()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(int, inputWidth);
        GetImageSizeCommand command;
        // Loads an earlier answer with all sizes 1 and border 0xFF, so that a reset to width -1
        // and border 0 can be told apart from old values.
        QVERIFY(command.parse(response(hex("0001000100010001FF")).constData(), 10));
        QCOMPARE(command.parse(bytes.constData(), bytes.size()), ok);
        QCOMPARE(command.inputWidth(), inputWidth);
        // Only the resetting cases check the border; the zero-dimension case keeps the border it
        // read.
        if (inputWidth < 0)
            QCOMPARE(command.border(), 0);
    }

    void deviceState()
    {
        GetDeviceStateCommand command;
        // Flags: discharge, camera on, ACC, energy level 3 (bits 6-7 = 2).
        const QByteArray answer = response(hex("95" "04" "21" "07" "30" "40"));
        QVERIFY(command.parse(answer.constData(), answer.size()));
        QVERIFY(command.cameraOn());
        QCOMPARE(command.dischargeTime(), 200);
        QCOMPARE(command.voltageCode(), 0x21);
        QCOMPARE(command.impulseLengthCode(), 7);
        QCOMPARE(command.gain(), 0x30);
        QCOMPARE(command.blackLevel(), 0x40);
        QCOMPARE(command.describe(),
                 QStringLiteral("State decoding: ACC=1  Discharge=1  VoltageCode=33  EnergyLevel=3  "
                                "Discharge Time = 200 msec\nImpulse length code = 7  Black level=64"
                                "  Gain=48  Reset after discharge=0  Reset no connection=0  Camera "
                                "is on=1  Test mode: 0"));

        // A damaged frame leaves the values of the last good one.
        QByteArray damaged = response(hex("000000000000"));
        // Byte 6 is the checksum after the six payload bytes; overwriting it makes the frame fail
        // its check.
        damaged[6] = 0x55;
        QVERIFY(!command.parse(damaged.constData(), damaged.size()));
        // Unlike the image size command, the state command keeps its former fields after a refused
        // frame.
        QCOMPARE(command.gain(), 0x30);
    }

    void decoding_data()
    {
        QTest::addColumn<CommandPtr>("command");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("text");
        // 0xC8 = 200, 0x0A = 10, 3, and the last two bytes are read little-endian: 0x1234 = 4660.
        QTest::newRow("state 2, little-endian command")
            << CommandPtr(new GetDeviceState2Command) << hex("C8" "0A" "03" "3412")
            << "State2 decoding: PulseWidth=200  TimeAfterCapture=10  VLow=3  ICommand=4660";
        QTest::newRow("protocol version") << CommandPtr(new GetProtocolVersionCommand) << hex("07")
                                          << "Protocol version: 7";
        // After a leading zero byte the fields run 0x0102 = 258, 3, 0x0405 = 1029, 0x0607 = 1543,
        // 8, and a seven-byte name whose embedded NUL is kept in the text.
        QTest::newRow("firmware, numbered")
            << CommandPtr(new GetFirmwareCommand)
            << hex("00" "0102" "03" "0405" "0607" "08") + QByteArray("Zov\0cam", 7)
            << QStringLiteral("Firmware: version 258  build 3  platform 1029  options 1543  camera 8"
                              "  name ") + QString::fromLatin1("Zov\0cam", 7);
        // When the first byte is text, every number reads as 0 and all sixteen bytes are the name.
        QTest::newRow("firmware, name only")
            << CommandPtr(new GetFirmwareCommand) << QByteArray("Lumivex board 2a")
            << "Firmware: version 0  build 0  platform 0  options 0  camera 0  name Lumivex board 2a";
        // The twelve id bytes are printed as upper-case hex digits in the order received.
        QTest::newRow("chip id") << CommandPtr(new GetSerialNumber2Command)
                                 << hex("0A1B2C3D4E5F60718293A4B5")
                                 << "STM32 Device ID: 0A1B2C3D4E5F60718293A4B5";
        // Three big-endian 16-bit values: 0x0019 = 25, 0x0037 = 55, 0x03F5 = 1013.
        QTest::newRow("environment") << CommandPtr(new GetEnvironmentCommand)
                                     << hex("0019" "0037" "03F5")
                                     << "Environment decoding: Temperature=25  Humidity=55  "
                                        "Pressure=1013";
        // Little-endian: 0x3039 = 12345.
        QTest::newRow("coil voltage") << CommandPtr(new GetCoilVoltageCommand) << hex("3930")
                                      << "Coil voltage: 12345";
        // Commands without a reply describe the arguments they were built with, and no parse is
        // needed for that.
        QTest::newRow("discharge energy, no response")
            << CommandPtr(new SetDischargeEnergyCommand(9)) << QByteArray() << "Voltage code: 9";
        QTest::newRow("pulse parameters, no response")
            << CommandPtr(new SetPulseParametersCommand(5, 60)) << QByteArray()
            << "Frequency code: 5 Pulse width: 60";
        // The constructor takes gain first, but the text shows the black level first.
        QTest::newRow("video camera, black level first")
            << CommandPtr(new SetVideoCameraParametersCommand(1, 2)) << QByteArray()
            << "Black level: 2 Gain: 1";
    }

    void decoding()
    {
        QFETCH(CommandPtr, command);
        QFETCH(QByteArray, payload);
        QFETCH(QString, text);
        // Commands with no reply skip parsing, so their text comes from the constructor arguments
        // alone.
        if (command->responseLength() > 0) {
            const QByteArray bytes = response(payload);
            // Guards the data rows: a payload of the wrong size would otherwise fail for a reason
            // unrelated to decoding.
            QCOMPARE(bytes.size(), command->responseLength());
            QVERIFY(command->parse(bytes.constData(), bytes.size()));
        }
        QCOMPARE(command->describe(), text);
    }

    // Checks that a refused reply clears the fields of an earlier good one and that the firmware
    // name-only layout leaves the numbers at zero.
    void resetBeforeDecoding()
    {
        GetSerialNumber2Command chip;
        const QByteArray good = response(hex("0A1B2C3D4E5F60718293A4B5"));
        QVERIFY(chip.parse(good.constData(), good.size()));
        // One byte short is refused, and the chip id read before is cleared rather than kept.
        QVERIFY(!chip.parse(good.constData(), good.size() - 1));
        QVERIFY(chip.chipId().isEmpty());

        GetFirmwareCommand firmware;
        const QByteArray named = response(QByteArray("Lumivex board 2a"));
        QVERIFY(firmware.parse(named.constData(), named.size()));
        // All sixteen bytes become the name; no terminator shortens it.
        QCOMPARE(firmware.firmwareName().size(), 16);
        QCOMPARE(firmware.version(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ZovCommand)
#include "tst_zovcommand.moc"
