/*
 * Tests ZovHardwareBluetoothWin against a library that exports fakeKyte* functions. Through them
 * the test scripts whether connecting and sending succeed, pushes notification bytes, and reads
 * back the last open arguments and the bytes sent. installLibrary copies the built library into
 * the environment folder under the file name the transport loads, loads that same file through
 * QLibrary, and scripts both connect and send to succeed. BluetoothDeviceList::setSource replaces
 * the system device listing, and cleanup clears it again. The tests cover lazy loading and its log
 * message, opening by name prefix or preferred key, buffering of notifications, abort, write and
 * listing, plus key extraction from device paths.
 */
#include "devicetestenv.h"

#include "device/bluetoothdevicelist.h"
#include "device/zovhardwarebluetoothwin.h"

#include <QLibrary>
#include <QtTest/QtTest>

// The Bluetooth transport over a stand-in Kyte library copied into the application folder.
class TestZovHardwareBluetooth : public QObject
{
    Q_OBJECT

private:
    // Per-test environment: path() is the folder the library is copied into, and logMessages()
    // collects what the transport logged.
    std::unique_ptr<DeviceTestEnv> env;
    // Loads the same path the transport loads, so the scripting functions act on the library
    // instance the transport calls into.
    QLibrary fake;

    void installLibrary(const QString &file)
    {
        // QFile::copy will not overwrite an existing file, so this must run before anything has
        // put a library into the folder.
        QVERIFY(QFile::copy(file, env->path() + QStringLiteral("/libKyte.so")));
        fake.setFileName(env->path() + QStringLiteral("/libKyte.so"));
        QVERIFY(fake.load());
        // Each test starts with connecting and sending both scripted to succeed; a test calls
        // script itself to change that.
        script(true, true);
    }
    void script(bool connects, bool sends)
    {
        // The cast must match the signature the library exports for fakeKyteScript: two flags,
        // first for connecting and then for sending.
        reinterpret_cast<void (*)(bool, bool)>(fake.resolve("fakeKyteScript"))(connects, sends);
    }
    void notify(const QByteArray &bytes)
    {
        // Hands the bytes to the library, which passes them to the transport as a notification.
        // They arrive as queued deliveries, so they reach the transport's buffer only while events
        // are processed.
        reinterpret_cast<void (*)(const unsigned char *, int)>(fake.resolve("fakeKyteNotify"))(
            reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    }
    QByteArray lastArguments()
    {
        // The C string is copied into a QByteArray up to its terminator. The tests expect the name
        // prefix and the key joined by '|', with "(null)" for the one not given.
        return reinterpret_cast<const char *(*)()>(fake.resolve("fakeKyteLastArguments"))();
    }
    QByteArray sent()
    {
        // At most 256 sent bytes are read back; n is how many the library copied into the buffer.
        char buffer[256];
        const int n = reinterpret_cast<int (*)(char *, int)>(fake.resolve("fakeKyteSent"))(buffer, sizeof buffer);
        return QByteArray(buffer, n);
    }

private slots:
    void init()
    {
        env = std::make_unique<DeviceTestEnv>();
        QVERIFY(env->isValid());
    }
    void cleanup()
    {
        // Clears the listing source that listsTheSystemsDevices installs, so the next test does
        // not list its scripted entries.
        BluetoothDeviceList::setSource({});
        env.reset();
    }

    // Without the library in the application folder the transport lists and opens nothing; the
    // log names the missing file once, when the transport is first used.
    void worksWithoutTheLibrary()
    {
        // The expected log line names the full path of the file the transport tries to load.
        const QString missing =
            QStringLiteral("Error loading library: ") + env->path() + QStringLiteral("/libKyte.so");
        ZovHardwareBluetoothWin transport;
        QCOMPARE(transport.typeName(), QStringLiteral("Bluetooth"));
        QCOMPARE(transport.iconName(), QStringLiteral("bluetooth.svg"));
        // The default time-out here is 90000 ms, not the base transport's 2000.
        QCOMPARE(transport.timeout(), 90000);
        QVERIFY(!env->logMessages().contains(missing));
        QVERIFY(transport.enumerateDevices());
        QVERIFY(transport.deviceList().isEmpty());
        // The failed open leaves lastError empty: a missing library is only logged, never reported
        // as a link error.
        QVERIFY(!transport.open(QIODevice::ReadWrite));
        QCOMPARE(transport.lastError(), QString());
        // A second listing does not retry the load, which is why the message is counted exactly
        // once.
        QVERIFY(transport.enumerateDevices());
        QCOMPARE(env->logMessages().count(missing), 1);
        QVERIFY(!transport.isLibraryLoaded());
    }

    // The functions are taken from the library when the transport is first used.
    void logsAMissingFunction()
    {
        // FAKE_KYTE_NOSEND names a build of the library without sendKyte; it still loads and
        // opens.
        installLibrary(QStringLiteral(FAKE_KYTE_NOSEND));
        ZovHardwareBluetoothWin transport;
        QVERIFY(!env->logMessages().contains(QStringLiteral("Cant resolve function: sendKyte")));
        // Opening needs no sending; every write then sends nothing and names no error.
        QVERIFY(transport.open(QIODevice::ReadWrite));
        QVERIFY(env->logMessages().contains(QStringLiteral("Cant resolve function: sendKyte")));
        // With sendKyte unresolved, write reports 0 bytes written and leaves lastError empty.
        QCOMPARE(transport.write("abc", 3), qint64(0));
        QCOMPARE(transport.lastError(), QString());
        transport.close();
    }

    // Without a preferred key, the transport asks the library for a unit whose name starts with
    // "LX-" and passes no key. With a key it passes only the key. The serial number is the
    // connected unit's address in lower case without separators, and close clears it.
    void opensByPrefixOrPreferredUnit()
    {
        installLibrary(QStringLiteral(FAKE_KYTE_FULL));
        ZovHardwareBluetoothWin transport;
        QVERIFY(transport.open(QIODevice::ReadWrite));
        QCOMPARE(lastArguments(), QByteArray("LX-|(null)"));
        QCOMPARE(transport.serialNumber(), QStringLiteral("e0d1b2c3d4f5"));
        transport.close();
        QCOMPARE(transport.serialNumber(), QString());

        transport.setPreferredDevice(QStringLiteral("a0b1c2d3e4f5"));
        QVERIFY(transport.open(QIODevice::ReadWrite));
        QCOMPARE(lastArguments(), QByteArray("(null)|a0b1c2d3e4f5"));
        QCOMPARE(transport.serialNumber(), QStringLiteral("a0b1c2d3e4f5"));
        transport.close();

        // Connecting now fails. The error text joins the preferred key with the library's own
        // message.
        script(false, true);
        QVERIFY(!transport.open(QIODevice::ReadWrite));
        QCOMPARE(transport.lastError(),
                 QStringLiteral("Failed to open Kyte device a0b1c2d3e4f5, error: No device with name \"LX-\" found."));
    }

    void buffersNotificationsFromAForeignThread()
    {
        installLibrary(QStringLiteral(FAKE_KYTE_FULL));
        ZovHardwareBluetoothWin transport;
        QVERIFY(transport.open(QIODevice::ReadWrite));
        transport.setTimeout(200);
        // Twelve bytes arrive at once: read(10) takes the first ten and read(2) the remaining two,
        // so what one read leaves stays buffered for the next.
        notify(QByteArray("0123456789ab"));
        char buffer[16] = {};
        // The queued deliveries reach the buffer while the read waits.
        QCOMPARE(transport.read(buffer, 10), qint64(10));
        QCOMPARE(QByteArray(buffer, 10), QByteArray("0123456789"));
        QCOMPARE(transport.read(buffer, 2), qint64(2));
        QCOMPARE(QByteArray(buffer, 2), QByteArray("ab"));

        // Fewer bytes than asked: what came, once the time-out has passed.
        notify(QByteArray("wxyz"));
        QElapsedTimer elapsed;
        elapsed.start();
        // Only four of the ten bytes come, so the read waits out the whole 200 ms time-out before
        // returning those four.
        QCOMPARE(transport.read(buffer, 10), qint64(4));
        QVERIFY(elapsed.elapsed() >= 200);
        transport.close();
    }

    void abortLeavesBufferedBytes()
    {
        installLibrary(QStringLiteral(FAKE_KYTE_FULL));
        ZovHardwareBluetoothWin transport;
        QVERIFY(transport.open(QIODevice::ReadWrite));
        notify(QByteArray("1234"));
        QCoreApplication::processEvents(); // the queued delivery
        // The read lets events through while it waits; nothing else does before it.
        QTimer::singleShot(0, &transport, &ZovHardware::stop);
        char buffer[16] = {};
        // The abort wins over data: the read returns 0 although four bytes are already buffered.
        QCOMPARE(transport.read(buffer, 10), qint64(0));
        // The bytes are still there for the next read, which does not wait for more.
        transport.close();
        QVERIFY(transport.open(QIODevice::ReadWrite));
        transport.setTimeout(0);
        QCOMPARE(transport.read(buffer, 10), qint64(4));
        QCOMPARE(QByteArray(buffer, 4), QByteArray("1234"));
        transport.close();
    }

    void writeEmptiesTheBufferFirst_data()
    {
        QTest::addColumn<bool>("sends");
        QTest::newRow("sent") << true;
        QTest::newRow("send fails") << false;
    }
    // "stale" is buffered before the write. Whether sending succeeds or fails, the read(5) that
    // follows with a zero time-out gets nothing, so the buffer is emptied before anything is sent.
    void writeEmptiesTheBufferFirst()
    {
        QFETCH(bool, sends);
        installLibrary(QStringLiteral(FAKE_KYTE_FULL));
        ZovHardwareBluetoothWin transport;
        QVERIFY(transport.open(QIODevice::ReadWrite));
        transport.setTimeout(0);
        notify(QByteArray("stale"));
        QCoreApplication::processEvents();
        script(true, sends);
        const QByteArray request = QByteArray::fromHex("c20003c1");
        // A successful send reports all four bytes and the library received exactly them. A failed
        // send reports 0 and keeps the library's error text.
        QCOMPARE(transport.write(request), qint64(sends ? 4 : 0));
        if (sends)
            QCOMPARE(sent(), request);
        else
            QCOMPARE(transport.lastError(), QStringLiteral("Failed to send to Kyte device: Write error: 31"));
        char buffer[8];
        QCOMPARE(transport.read(buffer, 5), qint64(0));
        transport.close();
    }

    void listsTheSystemsDevices()
    {
        installLibrary(QStringLiteral(FAKE_KYTE_FULL));
        // Each entry is five strings, beginning with the device path and the name. The second
        // entry carries only a path.
        BluetoothDeviceList::setSource([](QVector<BluetoothDeviceEntry> &list, int &) {
            list.append({ QStringLiteral("/org/bluez/hci0/dev_E0_D1_B2_C3_D4_F5"), QStringLiteral("LX-7"),
                          QStringLiteral("E0:D1:B2:C3:D4:F5"), QStringLiteral("0x1234"), QStringLiteral("LX-7") });
            list.append({ QStringLiteral("/org/bluez/hci0/phone"), QString(), QString(), QString(), QString() });
            return true;
        });
        ZovHardwareBluetoothWin transport;
        QVERIFY(transport.enumerateDevices());
        QCOMPARE(transport.deviceList().size(), 2);
        // Entries are not filtered: both are listed in source order. The key comes from the path,
        // and the report shows that key as the MAC address.
        const HardwareItem camera = transport.deviceList().at(0);
        QCOMPARE(camera.name, QStringLiteral("LX-7"));
        QCOMPARE(camera.key, QStringLiteral("e0d1b2c3d4f5"));
        QCOMPARE(camera.report, QStringLiteral("Bluetooth device: LX-7\n MAC Address: e0d1b2c3d4f5\n"
                                               " Manufacturer: 0x1234\n Description: LX-7\n"));
        // With no address marker in the path, the whole path becomes the key.
        QCOMPARE(transport.deviceList().at(1).key, QStringLiteral("/org/bluez/hci0/phone"));

        // A failing source reports its error code through the int reference.
        BluetoothDeviceList::setSource([](QVector<BluetoothDeviceEntry> &, int &code) {
            code = 7;
            return false;
        });
        QVERIFY(!transport.enumerateDevices());
        // The failed listing also empties the two entries found before, and the code appears in
        // the log.
        QVERIFY(transport.deviceList().isEmpty());
        QVERIFY(env->logMessages().contains(QStringLiteral("SetupDiGetClassDevs error: 7")));
    }

    // keyFromPath looks for "dev_" in either case followed by a full address, drops the
    // underscores and lower-cases it. For example, "dev_E0_D1_B2_C3_D4_F5" gives "e0d1b2c3d4f5".
    // When the marker is missing or the address is short, as in "dev_E0_D1", the path comes back
    // unchanged.
    void keyFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::newRow("bluez path") << "/org/bluez/hci0/dev_E0_D1_B2_C3_D4_F5" << "e0d1b2c3d4f5";
        // The key takes the twelve hex digits after the marker, ending before "#7&1".
        QTest::newRow("upper-case marker") << "\\\\?\\BTHLEDEVICE#DEV_A0B1C2D3E4F5#7&1" << "a0b1c2d3e4f5";
        QTest::newRow("no marker") << "/org/bluez/hci0" << "/org/bluez/hci0";
        QTest::newRow("short address") << "/x/dev_E0_D1" << "/x/dev_E0_D1";
    }
    void keyFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QCOMPARE(BluetoothDeviceList::keyFromPath(path), key);
    }
};

// QTEST_GUILESS_MAIN supplies the QCoreApplication whose event processing delivers the queued
// notifications.
QTEST_GUILESS_MAIN(TestZovHardwareBluetooth)
#include "tst_zovhardwarebluetooth.moc"
