/*
 * Tests ZovHardwareFTDI over FakeFtdiDriver, a driver whose answers come from a FakeState it
 * shares with the test through a shared_ptr. The transport owns the driver, so the test keeps its
 * own reference to the state. With it the test scripts units, statuses, EEPROM words and incoming
 * bytes, and inspects the recorded calls, settings, written bytes and handles still open after the
 * transport is gone. init builds a new state and transport for every test, and cleanup destroys
 * the transport and checks that every handle was closed. The tests cover listing by description,
 * unit reports, opening the first camera or a preferred serial, release on each failing setup
 * step, chip-id mixing, read, write, time-outs and status. The last test runs LibFtdiDriver on a
 * machine without a camera.
 */
#include "device/ftdidriver.h"
#include "device/libftdidriver.h"
#include "device/zovhardwareftdi.h"

#include <QtTest/QtTest>

#include <map>
#include <memory>
#include <set>

namespace {

// What getDeviceInfoDetail hands back for one unit; the numeric defaults serve every unit a test
// does not adjust.
struct FakeUnit
{
    QByteArray serialNumber;
    QByteArray description;
    quint32 flags = 0;
    quint32 type = 5;
    quint32 id = 0x04036001;
    quint32 locationId = 0x21;
};

// What the fake driver has seen and holds; it outlives the transport, which owns the driver.
struct FakeState
{
    QVector<FakeUnit> units;
    // Words 67 and 68 are the two chip-id words, the ones the failure rows "ee67" and "ee68"
    // break. readEE reads through operator[], so any other offset reads as 0 and is added to the
    // map.
    std::map<quint32, quint16> eeprom { { 67, 0x1234 }, { 68, 0xABCD } };
    // Bytes the driver reports as queued. getQueueStatus counts only these, so arriving bytes stay
    // invisible to bytesAvailable until a read moves them over.
    QByteArray receiveQueue;
    QByteArray arriving; // what a read gets besides the queue
    // Each status field is returned by the driver call it is named for; a test sets one to make
    // that call fail.
    FtdiDriver::Status listStatus = FtdiDriver::Ok;
    FtdiDriver::Status baudStatus = FtdiDriver::Ok;
    FtdiDriver::Status flowStatus = FtdiDriver::Ok;
    FtdiDriver::Status timeoutStatus = FtdiDriver::Ok;
    // Offsets whose readEE fails with EepromReadFailed.
    std::set<quint32> failingEepromWords;
    FtdiDriver::Status readStatus = FtdiDriver::Ok;
    FtdiDriver::Status writeStatus = FtdiDriver::Ok;
    // What getStatus reports for a valid handle.
    FtdiDriver::Status status = FtdiDriver::Ok;
    // Only listing, openEx and close are recorded, which is what lets tests check that listing or
    // opening was skipped.
    QStringList calls;
    // Handles opened and not yet closed. Every call that takes a handle, except close, refuses one
    // not in this set.
    std::set<FtdiDriver::Handle> openHandles;
    quint32 baudRate = 0;
    quint16 flowControl = 0;
    quint32 readTimeout = 0;
    quint32 writeTimeout = 0;
    QByteArray written;
    // Each successful openEx hands out this number as a handle and then increments it. Starting at
    // 0x100 keeps the handles non-null and distinct.
    int nextHandle = 0x100;
};

class FakeFtdiDriver : public FtdiDriver
{
public:
    explicit FakeFtdiDriver(std::shared_ptr<FakeState> state)
        : s(std::move(state))
    { }

    // The count is set even when listStatus reports a failure.
    Status createDeviceInfoList(quint32 *count) override
    {
        s->calls << QStringLiteral("list");
        *count = quint32(s->units.size());
        return s->listStatus;
    }
    Status getDeviceInfoDetail(quint32 index, quint32 *flags, quint32 *type, quint32 *id,
                               quint32 *locationId, char *serialNumber, char *description,
                               Handle *handle) override
    {
        const FakeUnit &unit = s->units.at(int(index));
        *flags = unit.flags;
        *type = unit.type;
        *id = unit.id;
        *locationId = unit.locationId;
        // Like the vendor's driver, a text that fills its buffer gets no terminator.
        memcpy(serialNumber, unit.serialNumber.constData(),
               size_t(qMin(unit.serialNumber.size(), SerialNumberSize)));
        // Shorter texts are copied without a terminator too, so the bytes after them are whatever
        // the caller's buffer already held.
        memcpy(description, unit.description.constData(),
               size_t(qMin(unit.description.size(), DescriptionSize)));
        *handle = reinterpret_cast<Handle>(quintptr(0xbeef));
        return Ok;
    }
    // Records the argument and flags, for example "open CAM1 1", then matches the argument against
    // unit serial numbers only.
    Status openEx(const char *argument, quint32 flags, Handle *handle) override
    {
        s->calls << QStringLiteral("open %1 %2").arg(QLatin1String(argument)).arg(flags);
        for (const FakeUnit &unit : qAsConst(s->units)) {
            if (unit.serialNumber == argument) {
                *handle = reinterpret_cast<Handle>(quintptr(s->nextHandle++));
                s->openHandles.insert(*handle);
                return Ok;
            }
        }
        // The transport reports this status as "FTDI Device open error: 2".
        return DeviceNotFound;
    }
    Status setBaudRate(Handle handle, quint32 baudRate) override
    {
        if (!valid(handle))
            return InvalidHandle;
        // The value is recorded before the scripted status is returned, so a failing step still
        // shows what was asked.
        s->baudRate = baudRate;
        return s->baudStatus;
    }
    Status setFlowControl(Handle handle, quint16 flowControl, uchar, uchar) override
    {
        if (!valid(handle))
            return InvalidHandle;
        s->flowControl = flowControl;
        return s->flowStatus;
    }
    Status setTimeouts(Handle handle, quint32 readMs, quint32 writeMs) override
    {
        if (!valid(handle))
            return InvalidHandle;
        s->readTimeout = readMs;
        s->writeTimeout = writeMs;
        return s->timeoutStatus;
    }
    Status readEE(Handle handle, quint32 wordOffset, quint16 *value) override
    {
        if (!valid(handle))
            return InvalidHandle;
        if (s->failingEepromWords.count(wordOffset))
            return EepromReadFailed;
        *value = s->eeprom[wordOffset];
        return Ok;
    }
    // Arriving bytes join the queue only when read is called. A read returns at most count bytes,
    // removes them from the queue and never waits.
    Status read(Handle handle, void *buffer, quint32 count, quint32 *countRead) override
    {
        *countRead = 0;
        if (!valid(handle))
            return InvalidHandle;
        if (s->readStatus != Ok)
            return s->readStatus;
        s->receiveQueue += s->arriving;
        s->arriving.clear();
        const int n = int(qMin<qint64>(count, s->receiveQueue.size()));
        memcpy(buffer, s->receiveQueue.constData(), size_t(n));
        s->receiveQueue.remove(0, n);
        *countRead = quint32(n);
        return Ok;
    }
    // countWritten stays 0 on any failure, and the bytes are recorded only on success.
    Status write(Handle handle, const void *buffer, quint32 count, quint32 *countWritten) override
    {
        *countWritten = 0;
        if (!valid(handle))
            return InvalidHandle;
        if (s->writeStatus != Ok)
            return s->writeStatus;
        s->written.append(static_cast<const char *>(buffer), int(count));
        *countWritten = count;
        return Ok;
    }
    Status getQueueStatus(Handle handle, quint32 *count) override
    {
        *count = 0;
        if (!valid(handle))
            return InvalidHandle;
        *count = quint32(s->receiveQueue.size());
        return Ok;
    }
    // The status words are left untouched; only the returned status matters to checkStatus.
    Status getStatus(Handle handle, quint32 *, quint32 *, quint32 *) override
    {
        return valid(handle) ? s->status : InvalidHandle;
    }
    // Recorded even for an unknown handle. erase returns how many entries it removed, so a second
    // close of the same handle fails.
    Status close(Handle handle) override
    {
        s->calls << QStringLiteral("close");
        return s->openHandles.erase(handle) ? Ok : InvalidHandle;
    }

private:
    // True only for handles openEx handed out and close has not yet released.
    bool valid(Handle handle) const { return s->openHandles.count(handle) > 0; }
    std::shared_ptr<FakeState> s;
};

// A unit with the description the transport lists and the given serial number; everything else
// keeps FakeUnit's defaults.
FakeUnit camera(const QByteArray &serialNumber)
{
    FakeUnit unit;
    unit.serialNumber = serialNumber;
    unit.description = "Zov Camera";
    return unit;
}

} // namespace

// The FTDI transport over a stand-in for the chip driver.
class TestZovHardwareFTDI : public QObject
{
    Q_OBJECT

private:
    // Kept beside the transport so the state can still be inspected after the transport and its
    // driver are destroyed.
    std::shared_ptr<FakeState> state;
    std::unique_ptr<ZovHardwareFTDI> transport;

private slots:
    void init()
    {
        state = std::make_shared<FakeState>();
        // The driver holds a copy of the shared_ptr, so resetting the transport never frees the
        // state the test reads.
        transport = std::make_unique<ZovHardwareFTDI>(std::make_unique<FakeFtdiDriver>(state));
    }
    void cleanup()
    {
        // Destroying the transport first lets its destructor close any handle still open before
        // the check below.
        transport.reset();
        // No unit is left open by a transport, whatever the test did.
        QVERIFY(state->openHandles.empty());
    }

    void describesItself()
    {
        QCOMPARE(transport->typeName(), QStringLiteral("FTDI"));
        QCOMPARE(transport->iconName(), QStringLiteral("chip.svg"));
        QVERIFY(transport->isPhysical());
    }

    // Only the exact description counts: lower case and a suffix are both skipped. Keys are the
    // serials "S<index>", so in "camera among others" only S1, the second unit, is listed.
    void listsOnlyCameras_data()
    {
        QTest::addColumn<QByteArrayList>("descriptions");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("none") << QByteArrayList {} << QStringList {};
        QTest::newRow("camera among others")
            << QByteArrayList { "FT232R USB UART", "Zov Camera", "zov camera", "Zov Camera 2" }
            << QStringList { QStringLiteral("S1") };
        QTest::newRow("two cameras in driver order")
            << QByteArrayList { "Zov Camera", "Zov Camera" }
            << QStringList { QStringLiteral("S0"), QStringLiteral("S1") };
        // A description that fills the whole buffer has no NUL: it must not run on.
        QTest::newRow("description without terminator")
            << QByteArrayList { QByteArray(80, 'Z') } << QStringList {};
    }
    void listsOnlyCameras()
    {
        QFETCH(QByteArrayList, descriptions);
        QFETCH(QStringList, listed);
        // Unit i gets serial "S" followed by i, so keys reveal which driver positions were listed.
        for (int i = 0; i < descriptions.size(); ++i) {
            FakeUnit unit = camera("S" + QByteArray::number(i));
            unit.description = descriptions.at(i);
            state->units.append(unit);
        }
        QVERIFY(transport->enumerateDevices());
        QStringList keys;
        for (const HardwareItem &item : transport->deviceList()) {
            QCOMPARE(item.name, QStringLiteral("Zov Camera"));
            // Both the detail and the key hold the serial number.
            QCOMPARE(item.detail, item.key);
            keys << item.key;
        }
        QCOMPARE(keys, listed);
    }

    // Ten non-camera units come first, so the camera is at driver index 10. The report numbers it
    // "Device: 10" by that index, not by its place in the list.
    void reportsAUnit()
    {
        FakeUnit other = camera("X");
        other.description = "Other";
        FakeUnit unit = camera("FT12AB34");
        unit.flags = 0;
        unit.type = 0x5;
        unit.id = 0x04036001;
        unit.locationId = 0x213;
        state->units = {
            other, other, other, other, other, other, other, other, other, other, unit
        };
        QVERIFY(transport->enumerateDevices());
        QCOMPARE(transport->deviceList().size(), 1);
        // Numbers print in hex without padding except the handle, which is padded to eight digits.
        QCOMPARE(transport->deviceList().at(0).report,
                 QStringLiteral("Device: 10\n"
                                " Flags: 0x0\n"
                                " Type: 0x5\n"
                                " ID: 0x4036001\n"
                                " LocId: 0x213\n"
                                " SerialNumber: FT12AB34\n"
                                " Description: Zov Camera\n"
                                " ftHandle: 0x0000beef\n"));
    }

    // When listing fails, open gives up before calling openEx and leaves lastError empty.
    void failedListingIsReported()
    {
        state->units = { camera("A") };
        state->listStatus = FtdiDriver::IoError;
        QVERIFY(!transport->enumerateDevices());
        QVERIFY(!transport->open(QIODevice::ReadWrite));
        QCOMPARE(transport->lastError(), QString());
        QVERIFY(!state->calls.join(QLatin1Char(',')).contains(QLatin1String("open")));
    }

    // Without a preference, open lists first and takes the first unit with the camera description,
    // skipping OTHER at index 0.
    void opensTheFirstCameraWithoutPreference()
    {
        FakeUnit other = camera("OTHER");
        other.description = "FT232R USB UART";
        state->units = { other, camera("CAM1"), camera("CAM2") };
        QVERIFY(transport->open(QIODevice::ReadWrite));
        QVERIFY(transport->isOpen());
        QVERIFY(transport->openMode() & QIODevice::Unbuffered);
        QCOMPARE(transport->serialNumber(), QStringLiteral("CAM1"));
        QCOMPARE(state->calls,
                 (QStringList { QStringLiteral("list"), QStringLiteral("open CAM1 1") }));
        // Opening applies 921600 baud, flow control 0x0100, and the default 2000 ms to both read
        // and write time-outs.
        QCOMPARE(state->baudRate, 921600u);
        QCOMPARE(state->flowControl, quint16(0x0100));
        QCOMPARE(state->readTimeout, 2000u);
        QCOMPARE(state->writeTimeout, 2000u);
        // The chip id is built from EEPROM words 67 and 68, whose defaults are 0x1234 and 0xABCD.
        QCOMPARE(transport->chipId(), ZovHardwareFTDI::chipIdFromWords(0x1234, 0xABCD));
        QVERIFY(transport->checkStatus());

        transport->close();
        QVERIFY(state->openHandles.empty());
        QCOMPARE(transport->chipId(), QString());
        // With the unit closed, checkStatus reports failure.
        QVERIFY(!transport->checkStatus());
    }

    void refusesWhenNoCameraIsAttached()
    {
        FakeUnit other = camera("OTHER");
        other.description = "FT232R USB UART";
        state->units = { other };
        QVERIFY(!transport->open(QIODevice::ReadWrite));
        QCOMPARE(transport->lastError(), QStringLiteral("FTDI Device not found."));
        // Listing found no camera, so openEx was never called.
        QCOMPARE(state->calls, QStringList { QStringLiteral("list") });
    }

    void opensThePreferredUnitWithoutListing()
    {
        state->units = { camera("CAM1"), camera("CAM2") };
        transport->setPreferredDevice(QStringLiteral("CAM2"));
        QVERIFY(transport->open(QIODevice::ReadWrite));
        // A preferred serial is opened directly: no listing call is made.
        QCOMPARE(state->calls, QStringList { QStringLiteral("open CAM2 1") });
        QCOMPARE(transport->serialNumber(), QStringLiteral("CAM2"));
    }

    void reportsAnUnknownPreferredUnit()
    {
        state->units = { camera("CAM1") };
        transport->setPreferredDevice(QStringLiteral("GONE"));
        QVERIFY(!transport->open(QIODevice::ReadWrite));
        // openEx fails with DeviceNotFound for an unknown serial, and the transport stays closed.
        QCOMPARE(transport->lastError(), QStringLiteral("FTDI Device open error: 2"));
        QVERIFY(!transport->isOpen());
    }

    // Every failure after the unit was opened releases it again and leaves its own text.
    void releasesTheUnitOnEveryFailure_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("error");
        QTest::newRow("baud rate") << "baud"
                                   << "FTDI Set baud rate error";
        QTest::newRow("flow control") << "flow"
                                      << "FTDI Set flow control error";
        QTest::newRow("time-outs") << "timeouts"
                                   << "FTDI Set timeouts error";
        QTest::newRow("low chip-id word") << "ee67"
                                          << "FTDI Error: 11";
        QTest::newRow("high chip-id word") << "ee68"
                                           << "FTDI Error: 11";
    }
    // The row name selects one setup step to fail. For the EEPROM rows, mid(2) turns "ee67" or
    // "ee68" into the word offset.
    void releasesTheUnitOnEveryFailure()
    {
        QFETCH(QString, failing);
        QFETCH(QString, error);
        state->units = { camera("CAM1") };
        if (failing == QLatin1String("baud"))
            state->baudStatus = FtdiDriver::InvalidBaudRate;
        else if (failing == QLatin1String("flow"))
            state->flowStatus = FtdiDriver::IoError;
        else if (failing == QLatin1String("timeouts"))
            state->timeoutStatus = FtdiDriver::IoError;
        else
            state->failingEepromWords.insert(failing.mid(2).toUInt());
        QVERIFY(!transport->open(QIODevice::ReadWrite));
        // Each of the three setting steps has its own message, while either EEPROM failure gives
        // the numeric status 11.
        QCOMPARE(transport->lastError(), error);
        QVERIFY(!transport->isOpen());
        QVERIFY(state->openHandles.empty());
        QCOMPARE(transport->chipId(), QString());
        // The transport can open again once the chip behaves.
        const QVector<FakeUnit> units = state->units;
        *state = FakeState();
        state->units = units;
        QVERIFY(transport->open(QIODevice::ReadWrite));
    }

    void chipIdMixesTheEepromWords_data()
    {
        QTest::addColumn<quint16>("low");
        QTest::addColumn<quint16>("high");
        QTest::addColumn<QString>("chipId");
        // Blank words give the mixing constant, never eight zeros.
        QTest::newRow("blank") << quint16(0) << quint16(0) << "5A3C96E1";
        // Bit 0 of the lowest byte moves to bit 5, and the lowest byte becomes the highest.
        QTest::newRow("lowest bit") << quint16(0x0001) << quint16(0) << "7A3C96E1";
        QTest::newRow("second byte") << quint16(0x0100) << quint16(0) << "5A1C96E1";
        // Bit 7 of the highest byte moves to bit 4 of the lowest.
        QTest::newRow("highest bit") << quint16(0) << quint16(0x8000) << "5A3C96F1";
        // All ones gives the bitwise complement of the blank result: 5A3C96E1 becomes A5C3691E.
        QTest::newRow("all ones") << quint16(0xFFFF) << quint16(0xFFFF) << "A5C3691E";
        // A leading zero digit stays.
        QTest::newRow("leading zeros") << quint16(0x00F0) << quint16(0) << "003C96E1";
    }
    void chipIdMixesTheEepromWords()
    {
        QFETCH(quint16, low);
        QFETCH(quint16, high);
        QFETCH(QString, chipId);
        state->units = { camera("CAM1") };
        // Replaces the whole map, so words 67 and 68 are the only ones present.
        state->eeprom = { { 67, low }, { 68, high } };
        QVERIFY(transport->open(QIODevice::ReadWrite));
        // The comparison is between strings, so letter case and leading zeros must match exactly.
        QCOMPARE(transport->chipId(), chipId);
    }

    void readReturnsWhatArrived()
    {
        state->units = { camera("CAM1") };
        QVERIFY(transport->open(QIODevice::ReadWrite));
        state->arriving = "abcde";
        char buffer[12] = {};
        // read(12) returns the five bytes that came at once and does not wait to fill the buffer.
        QCOMPARE(transport->read(buffer, 12), qint64(5));
        QCOMPARE(QByteArray(buffer, 5), QByteArray("abcde"));
        // Nothing left is a plain 0-byte read with no error text.
        QCOMPARE(transport->read(buffer, 12), qint64(0));
        QCOMPARE(transport->lastError(), QString());

        state->readStatus = FtdiDriver::IoError;
        QCOMPARE(transport->read(buffer, 12), qint64(0));
        // A driver failure shows as its numeric status: IoError prints as 4.
        QCOMPARE(transport->lastError(), QStringLiteral("Failed to read the data, error: 4"));
        // A failed read leaves the unit open.
        QVERIFY(transport->isOpen());
    }

    void writeDropsUnreadInputFirst_data()
    {
        QTest::addColumn<uint>("writeStatus");
        QTest::addColumn<qint64>("result");
        QTest::addColumn<QString>("error");
        QTest::newRow("sent") << uint(FtdiDriver::Ok) << qint64(4) << QString();
        QTest::newRow("failed") << uint(FtdiDriver::IoError) << qint64(0)
                                << QStringLiteral("Failed to write the data, error: 4");
    }
    // Twelve bytes are queued before the write. Afterwards the driver's queue is empty whether or
    // not the write succeeded, and only a successful write reaches the driver.
    void writeDropsUnreadInputFirst()
    {
        QFETCH(uint, writeStatus);
        QFETCH(qint64, result);
        QFETCH(QString, error);
        state->units = { camera("CAM1") };
        QVERIFY(transport->open(QIODevice::ReadWrite));
        state->receiveQueue = "stale answer";
        QCOMPARE(transport->bytesAvailable(), qint64(12));
        state->writeStatus = writeStatus;
        QCOMPARE(transport->write("\xC0\x00\x00\xC0", 4), result);
        QCOMPARE(transport->lastError(), error);
        QCOMPARE(state->receiveQueue, QByteArray());
        QCOMPARE(transport->bytesAvailable(), qint64(0));
        QCOMPARE(state->written, result ? QByteArray("\xC0\x00\x00\xC0", 4) : QByteArray());
    }

    void timeoutWhileClosedAppliesAtTheNextOpen()
    {
        state->units = { camera("CAM1") };
        // While closed, setTimeout reports failure but keeps the value, which open then applies to
        // both read and write time-outs.
        QVERIFY(!transport->setTimeout(500));
        QCOMPARE(transport->timeout(), 500);
        QVERIFY(transport->open(QIODevice::ReadWrite));
        QCOMPARE(state->readTimeout, 500u);
        // On an open unit the new time-out is applied at once and setTimeout reports success.
        QVERIFY(transport->setTimeout(700));
        QCOMPARE(state->writeTimeout, 700u);
    }

    void lostUnitFailsTheStatus()
    {
        state->units = { camera("CAM1") };
        QVERIFY(transport->open(QIODevice::ReadWrite));
        // checkStatus asks the driver's getStatus, so a lost unit fails it while the transport
        // still counts as open.
        state->status = FtdiDriver::IoError;
        QVERIFY(!transport->checkStatus());
    }

    void destroyingAnOpenTransportReleasesTheUnit()
    {
        state->units = { camera("CAM1") };
        QVERIFY(transport->open(QIODevice::ReadWrite));
        QCOMPARE(state->openHandles.size(), size_t(1));
        // Destroying an open transport closes its handle without an explicit close.
        transport.reset();
        QVERIFY(state->openHandles.empty());
    }

    // The libftdi1 driver on this machine, where no camera is attached: handles it did not hand
    // out are refused, never followed.
    void libFtdiDriverRefusesUnknownHandles()
    {
        LibFtdiDriver driver;
        quint32 count = 0;
        const FtdiDriver::Status listed = driver.createDeviceInfoList(&count);
        // Whether listing works depends on the machine, so either status is accepted.
        QVERIFY(listed == FtdiDriver::Ok || listed == FtdiDriver::IoError);
        FtdiDriver::Handle handle = nullptr;
        // A serial no unit has fails to open and leaves handle null.
        QVERIFY(driver.openEx("NO-SUCH-UNIT", FtdiDriver::OpenBySerialNumber, &handle)
                != FtdiDriver::Ok);
        QCOMPARE(handle, nullptr);
        int bogus = 0;
        char buffer[4];
        // done starts at 7 so the check below shows read resets it to 0 even on a refused handle.
        quint32 done = 7;
        quint16 word = 0;
        // The address of a local int was never handed out as a handle, so every call refuses it
        // instead of using it.
        QCOMPARE(driver.read(&bogus, buffer, 4, &done), uint(FtdiDriver::InvalidHandle));
        QCOMPARE(done, 0u);
        QCOMPARE(driver.write(nullptr, buffer, 4, &done), uint(FtdiDriver::InvalidHandle));
        QCOMPARE(driver.readEE(&bogus, 67, &word), uint(FtdiDriver::InvalidHandle));
        QCOMPARE(driver.setBaudRate(&bogus, 921600), uint(FtdiDriver::InvalidHandle));
        QCOMPARE(driver.close(&bogus), uint(FtdiDriver::InvalidHandle));

        // A transport built without a driver argument finds no camera on this machine: open fails,
        // the status check fails, and bytesAvailable is 0.
        ZovHardwareFTDI transport;
        QVERIFY(!transport.open(QIODevice::ReadWrite));
        QVERIFY(!transport.checkStatus());
        QCOMPARE(transport.bytesAvailable(), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestZovHardwareFTDI)
#include "tst_zovhardwareftdi.moc"
