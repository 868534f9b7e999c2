/*
 * Tests kyte's camera link through a scripted Backend installed with setBackend before each test.
 * connectKyte picks a device by name prefix or MAC, opens it and a service, walks the
 * characteristics and descriptors, enables notifications and registers a value handler. The tests
 * then read FakeBackend's record fields to see what was opened, written and registered, and
 * compare getLastErrorKyte's text. Received and collect stand for the caller's callback, which
 * FakeBackend::notify drives as the system's event thread would. Further tests cover sending,
 * closing twice, callbacks racing a close, and the length cap on error text.
 */
#include "kyte.h"
#include "kytebackend.h"

#include <QtTest/QtTest>

#include <atomic>
#include <thread>

using namespace kyte;

namespace {

const char *const serviceText = "{331a36f5-2459-45ea-9d95-6142f0c4b307}";
const char *const notifyText = "{a73e9a10-628f-4494-a099-12efaf72258f}";
const char *const writeText = "{a9da6040-0823-4995-94ec-9ce41ca28833}";

// parseUuid's result is ignored here, so a text it refuses yields the zero-initialised Uuid.
Uuid uuid(const char *text)
{
    Uuid u{};
    parseUuid(text, u);
    return u;
}

// Passing notifiable = false gives a characteristic that is only readable, which
// registersTheFirstNotifiableCharacteristic uses to show it is not registered.
Characteristic notifyCharacteristic(int id, bool notifiable = true)
{
    Characteristic c;
    c.uuid = uuid(notifyText);
    c.readable = true;
    c.notifiable = notifiable;
    c.id = id;
    return c;
}

Characteristic writeCharacteristic(int id)
{
    Characteristic c;
    c.uuid = uuid(writeText);
    c.writable = true;
    c.id = id;
    return c;
}

// A scripted Bluetooth stack: the test lists what the system offers and reads back what was done.
struct FakeBackend : Backend
{
    // script
    bool present = true;
    std::vector<Device> deviceList;
    // For example, {5} makes device 0 fail with code 5, which connectKyte reports as "CreateFile
    // error: 5".
    std::vector<unsigned> openErrors; // per device index, 0 = opens
    ListStatus serviceStatus;
    // The second field set to false, as in skipsShortUuidsAndOtherServices, makes a matching
    // service be passed over.
    std::vector<Service> serviceList{Service{uuid(serviceText), true}};
    bool serviceMissing = false;
    unsigned serviceOpenError = 0;
    ListStatus characteristicStatus;
    std::vector<Characteristic> characteristicList{notifyCharacteristic(1), writeCharacteristic(2)};
    // Characteristic id 1 carries one descriptor, whose handle 12 is what enableNotifications
    // records.
    std::map<int, std::vector<Descriptor>> descriptorLists{{1, {Descriptor{12, 0}}}};
    // Ids without an entry get a default-constructed ListStatus through operator[], which the
    // passing tests treat as success.
    std::map<int, ListStatus> descriptorStatus;
    long descriptorWriteResult = 0;
    long registerResult = 0;
    bool writeFails = false;

    // record
    int openedDevice = -1;
    bool deviceOpen = false;
    bool serviceOpen = false;
    std::vector<std::pair<int, uint16_t>> descriptorWrites;
    std::vector<int> registered;
    // Guarded by handlerLock because notify and the test's event thread call into it from other
    // threads while unregisterValueChanged clears it.
    ValueHandler handler;
    std::mutex handlerLock;
    QByteArray written;
    int writtenTo = -1;

    bool devices(std::vector<Device> &list) override
    {
        list = deviceList;
        return present;
    }
    bool openDevice(int index, unsigned &error) override
    {
        // Indices past the end of openErrors open without error.
        error = index < int(openErrors.size()) ? openErrors[index] : 0;
        if (error)
            return false;
        openedDevice = index;
        deviceOpen = true;
        return true;
    }
    void closeDevice() override { deviceOpen = false; }
    ListStatus services(std::vector<Service> &list) override
    {
        list = serviceList;
        return serviceStatus;
    }
    bool openService(const Service &, bool &noService, unsigned &error) override
    {
        noService = serviceMissing;
        error = serviceOpenError;
        // The service counts as open only when it exists and no error code is set, so both failure
        // rows leave serviceOpen false.
        serviceOpen = !serviceMissing && serviceOpenError == 0;
        return serviceOpen;
    }
    void closeService() override { serviceOpen = false; }
    ListStatus characteristics(std::vector<Characteristic> &list) override
    {
        list = characteristicList;
        return characteristicStatus;
    }
    ListStatus descriptors(const Characteristic &c, std::vector<Descriptor> &list) override
    {
        // operator[] inserts an empty list for unknown ids, so such characteristics have no
        // descriptors to write.
        list = descriptorLists[c.id];
        return descriptorStatus[c.id];
    }
    long enableNotifications(const Characteristic &c, const Descriptor &d) override
    {
        descriptorWrites.emplace_back(c.id, d.handle);
        return descriptorWriteResult;
    }
    long registerValueChanged(const Characteristic &c, ValueHandler h) override
    {
        registered.push_back(c.id);
        // The handler is kept only on success, so after a failed registration notify has nothing
        // to call.
        if (registerResult == 0) {
            std::lock_guard<std::mutex> lock(handlerLock);
            handler = std::move(h);
        }
        return registerResult;
    }
    void unregisterValueChanged() override
    {
        std::lock_guard<std::mutex> lock(handlerLock);
        handler = nullptr;
    }
    bool write(const Characteristic &c, const uint8_t *data, int size, int &error) override
    {
        if (writeFails) {
            // This code appears in the expected message "Write error: 31".
            error = 31;
            return false;
        }
        writtenTo = c.id;
        written = QByteArray(reinterpret_cast<const char *>(data), size);
        return true;
    }
    // What the system's event thread does when the camera notifies a value.
    void notify(const QByteArray &bytes)
    {
        std::lock_guard<std::mutex> lock(handlerLock);
        // After unregisterValueChanged the handler is empty, and the bytes are dropped.
        if (handler)
            handler(reinterpret_cast<const uint8_t *>(bytes.constData()), bytes.size());
    }
};

struct Received
{
    std::atomic<int> calls{0};
    QByteArray last;
    void *user = nullptr;
};

void collect(const unsigned char *data, int size, void *user)
{
    // user is the Received pointer given to connectKyte; storing it lets sendsAndReceives check
    // that it came back unchanged.
    auto *r = static_cast<Received *>(user);
    r->last = QByteArray(reinterpret_cast<const char *>(data), size);
    r->user = user;
    ++r->calls;
}

} // namespace

class TestKyte : public QObject
{
    Q_OBJECT

private:
    FakeBackend *fake = nullptr;
    Received received;

    // setBackend takes the unique_ptr, so fake is a non-owning pointer that the test uses until
    // the next install or cleanupTestCase.
    FakeBackend &install()
    {
        auto backend = std::make_unique<FakeBackend>();
        fake = backend.get();
        setBackend(std::move(backend));
        return *fake;
    }
    bool connect(const char *prefix, const char *mac)
    {
        return connectKyte(prefix, mac, serviceText, notifyText, writeText, collect, &received);
    }

private slots:
    void init()
    {
        // A new backend each test resets every script and record field, and the callback counters
        // are cleared to match.
        install();
        received.calls = 0;
        received.last.clear();
    }
    void cleanupTestCase() { setBackend(nullptr); }

    void parsesUuidTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("lower case") << QByteArray(serviceText) << true;
        QTest::newRow("upper case") << QByteArray("{331A36F5-2459-45EA-9D95-6142F0C4B307}") << true;
        QTest::newRow("no braces") << QByteArray("331a36f5-2459-45ea-9d95-6142f0c4b307") << false;
        QTest::newRow("short group") << QByteArray("{331a36f-52459-45ea-9d95-6142f0c4b307}") << false;
        QTest::newRow("not hex") << QByteArray("{331a36g5-2459-45ea-9d95-6142f0c4b307}") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void parsesUuidTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        Uuid u{};
        QCOMPARE(parseUuid(text.constData(), u), valid);
        if (valid) {
            // The first and last bytes follow the text's first and last hex pairs, so the bytes
            // are stored in the order written.
            QCOMPARE(int(u[0]), 0x33);
            QCOMPARE(int(u[15]), 0x07);
        }
    }

    void selectsTheDevice_data()
    {
        QTest::addColumn<QStringList>("macs");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("prefix"); // "-" = null
        QTest::addColumn<QByteArray>("mac");    // "-" = null
        QTest::addColumn<int>("opened");        // -1 = none
        QTest::addColumn<QString>("error");

        const QStringList macs{"A0B1C2D3E4F5", "E0D1B2C3D4F5", "112233445566"};
        // The MAC text is matched without regard to case, so the lower-case text finds device 1.
        QTest::newRow("MAC in other case") << macs << QStringList{"Phone", "Cam", "LX-9"} << QByteArray("-")
                                           << QByteArray("e0d1b2c3d4f5") << 1 << QString();
        // The prefix is matched at the start of the name without regard to case. "My LX-1" fails,
        // "lx-cam" matches first, and the later "LX-9" is not chosen.
        QTest::newRow("name prefix any case") << macs << QStringList{"My LX-1", "lx-cam", "LX-9"} << QByteArray("LX-")
                                              << QByteArray("-") << 1 << QString();
        // "xLX-" contains the prefix but not at its start, so nothing matches and the error names
        // the prefix.
        QTest::newRow("prefix only further on") << macs << QStringList{"My LX-1", "xLX-", "cam"} << QByteArray("LX-")
                                                << QByteArray("-") << -1
                                                << QString("No device with name \"LX-\" found.");
        // With both texts given, device 0 wins through its MAC even though device 2's name also
        // matches, so the earliest device matching either is opened.
        QTest::newRow("either match suffices") << macs << QStringList{"Phone", "Cam", "LX-9"} << QByteArray("LX-")
                                               << QByteArray("A0B1C2D3E4F5") << 0 << QString();
        // When both texts are given and neither matches, the reported text names the prefix, not
        // the MAC.
        QTest::newRow("both given, none match") << macs << QStringList{"a", "b", "c"} << QByteArray("LX-")
                                                << QByteArray("000000000000") << -1
                                                << QString("No device with name \"LX-\" found.");
        QTest::newRow("unknown MAC") << macs << QStringList{"a", "b", "c"} << QByteArray("-")
                                     << QByteArray("000000000000") << -1
                                     << QString("No device with MAC \"000000000000\" found.");
        // Devices without an address must not match an empty MAC text.
        QTest::newRow("empty MAC") << QStringList{"", ""} << QStringList{"a", "b"} << QByteArray("-")
                                   << QByteArray("") << -1 << QString("No device with MAC \"\" found.");
        // An empty prefix with no MAC matches nothing, and the expected text is the MAC form with
        // empty quotes.
        QTest::newRow("empty prefix") << macs << QStringList{"a", "b", "c"} << QByteArray("") << QByteArray("-")
                                      << -1 << QString("No device with MAC \"\" found.");
    }
    void selectsTheDevice()
    {
        QFETCH(QStringList, macs);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArray, mac);
        QFETCH(int, opened);
        QFETCH(QString, error);
        for (int i = 0; i < macs.size(); ++i)
            fake->deviceList.push_back(Device{macs[i].toStdString(), names[i].toStdString(), 0});
        // The "-" marker becomes a null pointer, so these rows also test null prefix and MAC
        // arguments.
        const bool ok = connect(prefix == "-" ? nullptr : prefix.constData(), mac == "-" ? nullptr : mac.constData());
        QCOMPARE(ok, opened >= 0);
        QCOMPARE(fake->openedDevice, opened);
        QCOMPARE(QString::fromLatin1(getLastErrorKyte()), error);
        // The connected device's MAC must be reported exactly as the backend listed it, not as the
        // caller typed it.
        if (ok)
            QCOMPARE(QString::fromLatin1(getConnectedDeviceMAC()), macs[opened]);
    }

    void reportsSystemFailures_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("error");
        QTest::newRow("no devices") << 0 << "No devices present";
        QTest::newRow("name unreadable") << 1 << "Error reading device name: 13";
        QTest::newRow("device cannot open") << 2 << "CreateFile error: 5";
        QTest::newRow("no service interface") << 3 << "No service device present";
        QTest::newRow("service cannot open") << 4 << "CreateFile error: 32";
        QTest::newRow("services unreadable") << 5 << "BluetoothGATTGetServices error 0x80070490\n";
        QTest::newRow("characteristics size") << 6 << "BluetoothGATTGetCharacteristics error sz 0x80070057";
        QTest::newRow("characteristics read") << 7 << "BluetoothGATTGetCharacteristics error 0x80070057";
        QTest::newRow("descriptor size") << 8 << "BluetoothGATTGetDescriptors - Buffer Size 0x80070057";
        QTest::newRow("descriptor read") << 9 << "BluetoothGATTGetDescriptors - Actual Data 0x80070057";
        QTest::newRow("descriptor count") << 10 << "buffer size and buffer size actual size mismatch";
        QTest::newRow("descriptor write") << 11 << "BluetoothGATTSetDescriptorValue - Actual Data 0x80070005";
        QTest::newRow("registration") << 12 << "BluetoothGATTRegisterEvent error: -2147024891";
        QTest::newRow("no write characteristic") << 13 << "No suitable characteristics found.";
    }
    void reportsSystemFailures()
    {
        QFETCH(int, failure);
        QFETCH(QString, error);
        // Only failure 1 gives the device the third field 13, which surfaces as "Error reading
        // device name: 13".
        fake->deviceList.push_back(Device{"E0D1B2C3D4F5", "LX-1", failure == 1 ? 13 : 0});
        const long denied = long(0x80070005);
        const long bad = long(0x80070057);
        // Each case plants one fault at a different step of the connection; the number matches the
        // row order in the data function.
        switch (failure) {
        case 0: fake->present = false; fake->deviceList.clear(); break;
        case 2: fake->openErrors = {5}; break;
        case 3: fake->serviceMissing = true; break;
        case 4: fake->serviceOpenError = 32; break;
        // The stage in ListStatus picks the wording. SizeQuery gives the "sz" or "Buffer Size"
        // form and Read the "Actual Data" form, each with the code in hex.
        case 5: fake->serviceStatus = {ListStatus::SizeQuery, long(0x80070490)}; break;
        case 6: fake->characteristicStatus = {ListStatus::SizeQuery, bad}; break;
        case 7: fake->characteristicStatus = {ListStatus::Read, bad}; break;
        case 8: fake->descriptorStatus[1] = {ListStatus::SizeQuery, bad}; break;
        case 9: fake->descriptorStatus[1] = {ListStatus::Read, bad}; break;
        // CountMismatch has no code, and its message carries none.
        case 10: fake->descriptorStatus[1] = {ListStatus::CountMismatch, 0}; break;
        case 11: fake->descriptorWriteResult = denied; break;
        case 12: fake->registerResult = denied; break;
        // Only the notify characteristic remains, so no write target exists and the connection
        // fails.
        case 13: fake->characteristicList = {notifyCharacteristic(1)}; break;
        }
        QVERIFY(!connect("LX-", nullptr));
        QCOMPARE(QString::fromLatin1(getLastErrorKyte()), error);
        // A failed connection leaves nothing open and no callback behind.
        QVERIFY(!fake->deviceOpen);
        QVERIFY(!fake->serviceOpen);
        // The handler was never kept or has been cleared, so a late notification must reach no
        // callback.
        fake->notify("\x01\x02");
        QCOMPARE(received.calls.load(), 0);
    }

    void writesOnlyLowDescriptorHandles()
    {
        fake->deviceList.push_back(Device{"E0D1B2C3D4F5", "LX-1", 0});
        // Handles 12 and 254 are written but 255 is not, so a descriptor at 255 is skipped.
        fake->descriptorLists[1] = {Descriptor{12, 0}, Descriptor{254, 1}, Descriptor{255, 2}};
        QVERIFY(connect("LX-", nullptr));
        const std::vector<std::pair<int, uint16_t>> expected{{1, 12}, {1, 254}};
        QCOMPARE(fake->descriptorWrites, expected);
    }

    void registersTheFirstNotifiableCharacteristic()
    {
        fake->deviceList.push_back(Device{"E0D1B2C3D4F5", "LX-1", 0});
        // Characteristic 1 is readable but not notifiable, and 3 is notifiable; both get
        // descriptor writes, but only 3 is registered.
        fake->characteristicList = {notifyCharacteristic(1, false), notifyCharacteristic(3), writeCharacteristic(2)};
        fake->descriptorLists[3] = {Descriptor{20, 0}};
        QVERIFY(connect("LX-", nullptr));
        // The readable one gets its descriptor written but is not registered; the notifiable one is.
        const std::vector<std::pair<int, uint16_t>> writes{{1, 12}, {3, 20}};
        QCOMPARE(fake->descriptorWrites, writes);
        QCOMPARE(fake->registered, std::vector<int>{3});
        QCOMPARE(QString::fromLatin1(getLastErrorKyte()), QString());
    }

    void skipsShortUuidsAndOtherServices()
    {
        fake->deviceList.push_back(Device{"E0D1B2C3D4F5", "LX-1", 0});
        // One service has the right UUID but its second field false, and the other has a different
        // UUID. Neither is used, so the connection ends at the characteristic stage.
        Service shortService{uuid(serviceText), false};
        Service other{uuid(notifyText), true};
        fake->serviceList = {shortService, other};
        QVERIFY(!connect("LX-", nullptr));
        QCOMPARE(QString::fromLatin1(getLastErrorKyte()), QString("No suitable characteristics found."));
    }

    void refusesMalformedUuids()
    {
        fake->deviceList.push_back(Device{"E0D1B2C3D4F5", "LX-1", 0});
        // The malformed service text is refused before any device is opened, and the error quotes
        // it.
        QVERIFY(!connectKyte("LX-", nullptr, "{bad}", notifyText, writeText, collect, &received));
        QCOMPARE(QString::fromLatin1(getLastErrorKyte()), QString("Malformed UUID \"{bad}\"."));
        QVERIFY(!fake->deviceOpen);
    }

    void sendsAndReceives()
    {
        // Sending before any connection fails but leaves the error text empty.
        QVERIFY(!sendKyte(reinterpret_cast<const unsigned char *>("x"), 1));
        QCOMPARE(QString::fromLatin1(getLastErrorKyte()), QString());

        fake->deviceList.push_back(Device{"E0D1B2C3D4F5", "LX-1", 0});
        QVERIFY(connect("LX-", nullptr));
        const unsigned char frame[] = {0xC2, 0x00, 0x03, 0xC1};
        QVERIFY(sendKyte(frame, 4));
        // The frame goes to characteristic 2, the writable one, byte for byte.
        QCOMPARE(fake->writtenTo, 2);
        QCOMPARE(fake->written, QByteArray::fromHex("c20003c1"));

        fake->notify(QByteArray::fromHex("0a0b0c"));
        QCOMPARE(received.calls.load(), 1);
        QCOMPARE(received.last, QByteArray::fromHex("0a0b0c"));
        QCOMPARE(received.user, static_cast<void *>(&received));
        // An empty notification is not passed on, so the call count stays at 1.
        fake->notify(QByteArray());
        QCOMPARE(received.calls.load(), 1);

        fake->writeFails = true;
        // A failed write reports the backend's code in the error text.
        QVERIFY(!sendKyte(frame, 4));
        QCOMPARE(QString::fromLatin1(getLastErrorKyte()), QString("Write error: 31"));
    }

    void closesTwiceHarmlessly()
    {
        fake->deviceList.push_back(Device{"E0D1B2C3D4F5", "LX-1", 0});
        QVERIFY(connect("LX-", nullptr));
        closeKyte();
        QVERIFY(!fake->deviceOpen);
        QVERIFY(!fake->serviceOpen);
        // Closing again must neither fail nor set an error, and sending afterwards must fail.
        closeKyte();
        QCOMPARE(QString::fromLatin1(getLastErrorKyte()), QString());
        QVERIFY(!sendKyte(reinterpret_cast<const unsigned char *>("x"), 1));
    }

    void noCallbackAfterClose()
    {
        fake->deviceList.push_back(Device{"E0D1B2C3D4F5", "LX-1", 0});
        QVERIFY(connect("LX-", nullptr));
        // The handler is copied while locked so that the event thread can keep calling it after
        // closeKyte clears the backend's own handler.
        FakeBackend::ValueHandler handler;
        {
            std::lock_guard<std::mutex> lock(fake->handlerLock);
            handler = fake->handler;
        }
        // The system's event thread keeps delivering, even through a handler it copied earlier.
        std::atomic<bool> stop{false};
        std::atomic<int> deliveries { 0 };
        std::thread events([&] {
            const uint8_t byte = 1;
            while (!stop) {
                handler(&byte, 1);
                ++deliveries;
            }
        });
        // Waiting for 100 callbacks ensures the thread is delivering steadily before the close.
        while (received.calls.load() < 100)
            std::this_thread::yield();
        closeKyte();
        const int atClose = received.calls.load();
        // A hundred deliveries that began after the close.
        const int deliveredAtClose = deliveries.load();
        // At least 101 deliveries must start after the close. The count held at close may include
        // one call still under way, and the rest must all reach no callback.
        while (deliveries.load() < deliveredAtClose + 101)
            std::this_thread::yield();
        stop = true;
        events.join();
        // The callback count must not move after closeKyte returns, even with deliveries through
        // the copied handler.
        QCOMPARE(received.calls.load(), atClose);
    }

    void cutsLongErrorTexts()
    {
        // A 3000-character prefix makes the "No device with name" message longer than the error
        // buffer, and the text must be cut to 1023 characters.
        const QByteArray prefix(3000, 'x');
        QVERIFY(!connect(prefix.constData(), nullptr));
        const QByteArray text(getLastErrorKyte());
        QCOMPARE(text.size(), 1023);
        QVERIFY(text.startsWith("No device with name \"xxx"));
    }
};

QTEST_GUILESS_MAIN(TestKyte)
#include "tst_kyte.moc"
