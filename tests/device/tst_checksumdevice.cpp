/*
 * Tests a wrapper device that passes reads and writes through to an inner QIODevice while keeping
 * separate XOR checksums of the bytes written and the bytes read. Each test opens a
 * ScriptedTransport or a QBuffer, wraps it, and checks both what reaches the inner device and what
 * writeChecksum and readChecksum report. The cases pin down how failed, partial and empty
 * transfers affect the sums, and which open modes the wrapper accepts.
 */
#include "device/checksumdevice.h"
#include "devicetestenv.h"
#include "scriptedtransport.h"

#include <QtTest>
#include <QBuffer>

class tst_ChecksumDevice : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    void writeChecksum()
    {
        ScriptedTransport transport;
        QVERIFY(transport.open(QIODevice::ReadWrite));
        ChecksumDevice device(&transport);
        QVERIFY(device.open(QIODevice::ReadWrite));
        QCOMPARE(device.write("abc"), qint64(3));
        // 0x61 ^ 0x62 ^ 0x63 gives 0x60; the read checksum stays 0 because nothing was read, and
        // the bytes reach the transport unchanged.
        QCOMPARE(int(device.writeChecksum()), 0x60);
        QCOMPARE(int(device.readChecksum()), 0);
        QCOMPARE(transport.written(), QByteArray("abc"));
    }

    void readChecksum_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("checksum");
        // 0x12 ^ 0x34 is 0x26, and XOR with 0x26 again gives 0; the last row gives 0x01 ^ 0x02 ^
        // 0x04 ^ 0x08 ^ 0x10 = 0x1f.
        QTest::newRow("adds up to 0") << QByteArray::fromHex("123426") << 0;
        QTest::newRow("one byte") << QByteArray::fromHex("a5") << 0xa5;
        QTest::newRow("several") << QByteArray::fromHex("0102040810") << 0x1f;
    }

    void readChecksum()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, checksum);
        ScriptedTransport transport;
        // The short time-out keeps the empty second read below from stalling the test.
        transport.setTimeout(30);
        QVERIFY(transport.open(QIODevice::ReadWrite));
        transport.arrive(bytes);
        ChecksumDevice device(&transport);
        QVERIFY(device.open(QIODevice::ReadWrite));
        QCOMPARE(device.read(bytes.size()), bytes);
        QCOMPARE(int(device.readChecksum()), checksum);

        // A read that brings nothing (a time-out) leaves the checksum alone.
        QCOMPARE(device.read(4), QByteArray());
        QCOMPARE(int(device.readChecksum()), checksum);
    }

    void failedReadLeavesTheChecksum()
    {
        QBuffer source;
        source.setData("xyz");
        ChecksumDevice opened(&source);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        source.close(); // reading a closed device fails with -1
        char byte = 0;
        QCOMPARE(opened.read(&byte, 1), qint64(-1));
        // The -1 from the inner device adds nothing to the read checksum.
        QCOMPARE(int(opened.readChecksum()), 0);
    }

    void partialWriteCountsOnlyWhatWasTaken()
    {
        ScriptedTransport transport;
        QVERIFY(transport.open(QIODevice::ReadWrite));
        transport.failWrites(1, 2);
        ChecksumDevice device(&transport);
        QVERIFY(device.open(QIODevice::ReadWrite));
        // The transport takes two of the three bytes, so only 0x01 ^ 0x02 = 0x03 enters the write
        // checksum.
        QCOMPARE(device.write("\x01\x02\x04", 3), qint64(2));
        QCOMPARE(int(device.writeChecksum()), 0x03);
    }

    void openingRules()
    {
        ScriptedTransport transport;
        QVERIFY(transport.open(QIODevice::ReadWrite)); // read-write and unbuffered
        ChecksumDevice sameMode(&transport);
        // Asking for Unbuffered explicitly is refused, while a plain ReadWrite open is reported
        // with Unbuffered added and the device sequential.
        QVERIFY(!sameMode.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        QVERIFY(!sameMode.isOpen());
        ChecksumDevice plain(&transport);
        QVERIFY(plain.open(QIODevice::ReadWrite));
        QCOMPARE(plain.openMode(), QIODevice::ReadWrite | QIODevice::Unbuffered);
        QVERIFY(plain.isSequential());
    }

    void opensAClosedInnerDeviceAndLeavesItOpen()
    {
        QBuffer buffer;
        buffer.setData("\x11\x22");
        {
            ChecksumDevice device(&buffer);
            QVERIFY(device.open(QIODevice::ReadOnly));
            QVERIFY(buffer.isOpen());
            // The inner buffer was closed, so the wrapper opens it in the wrapper's own read-only
            // mode.
            QCOMPARE(buffer.openMode() & QIODevice::ReadWrite, QIODevice::ReadOnly);
            device.close();
            QVERIFY(!device.isOpen());
            QVERIFY(buffer.isOpen());
        }
        QVERIFY(buffer.isOpen()); // nor does the destructor close it
    }

    // The protocol reads the byte after the stream directly: a closed wrapper takes nothing.
    void closedWrapperLeavesTheNextByte()
    {
        ScriptedTransport transport;
        transport.setTimeout(30);
        QVERIFY(transport.open(QIODevice::ReadWrite));
        transport.arrive("\x05\x07");
        ChecksumDevice device(&transport);
        QVERIFY(device.open(QIODevice::ReadWrite));
        QDataStream stream(&device);
        quint8 first = 0;
        stream >> first;
        QCOMPARE(int(first), 5);
        // After close, the stream's next read fails and takes no byte, so the read checksum still
        // holds only the 5 and the 0x07 stays for the direct read from the transport.
        device.close();
        quint8 more = 0;
        stream >> more;
        QVERIFY(stream.status() != QDataStream::Ok);
        QCOMPARE(int(device.readChecksum()), 5);
        QCOMPARE(transport.read(1), QByteArray("\x07"));
    }

private:
    std::unique_ptr<DeviceTestEnv> m_env;
};

QTEST_GUILESS_MAIN(tst_ChecksumDevice)
#include "tst_checksumdevice.moc"
