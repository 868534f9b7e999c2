/*
 * Checks the behaviour the ZovHardware base class gives every transport. BareTransport keeps the
 * base's own listing, and ScriptedTransport lets each test script open results, answers to
 * requests, arriving bytes, broken links and the clock the read waits by. init builds a fresh
 * DeviceTestEnv before every test and cleanup destroys it afterwards, so no environment state
 * carries from one test to the next. The tests cover the open mode, refused second opens, how long
 * error text lives, what close forgets, reopening on a new preferred key, dropping stale input
 * before a request, reads that wait for pieces, and abort from the same or another thread.
 */
#include "devicetestenv.h"
#include "scriptedtransport.h"

#include <QtTest>
#include <QElapsedTimer>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// A transport that replaces only what every transport must: it keeps the base's listing.
class BareTransport : public ZovHardware
{
public:
    QString typeName() const override { return QStringLiteral("Bare"); }
    bool isPhysical() const override { return true; }
    bool checkStatus() override { return true; }

protected:
    // Opening always succeeds, so the base's open path is never stopped by the link itself.
    bool openDevice() override { return true; }
    // Reports no bytes; neither test that uses this class reads from it.
    qint64 readData(char *, qint64) override { return 0; }
};

} // namespace

// QtTest runs each private slot as a test and calls init before and cleanup after every one of
// them.
class tst_ZovHardware : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // A freshly constructed transport is sequential, waits 2000 ms by default, expects units
    // described as "Zov Camera", is closed, is not aborted and has no preferred key.
    void initialState()
    {
        BareTransport transport;
        QVERIFY(transport.isSequential());
        QCOMPARE(transport.timeout(), 2000);
        QCOMPARE(transport.expectedDescription(), QStringLiteral("Zov Camera"));
        QVERIFY(!transport.isAborted());
        QVERIFY(!transport.isOpen());
        QVERIFY(transport.preferredDevice().isEmpty());
    }

    // enumerateDevices is not overridden here, so this is the base's listing: it reports success
    // and adds nothing.
    void baseListingIsEmptyAndSucceeds()
    {
        BareTransport transport;
        QVERIFY(transport.enumerateDevices());
        QVERIFY(transport.deviceList().isEmpty());
    }

    // open ignores the mode it is asked for. ReadOnly is requested and ReadWrite with Unbuffered
    // results. Unbuffered keeps QIODevice from holding bytes of its own, so read and
    // bytesAvailable reach the transport directly.
    void openIsReadWriteUnbuffered()
    {
        ScriptedTransport transport;
        QVERIFY(transport.open(QIODevice::ReadOnly));
        QCOMPARE(transport.openMode(), QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    // A second open fails without disturbing the first link, and openCount stays at 1.
    void doubleOpenIsRefusedAndStaysOpen()
    {
        ScriptedTransport transport;
        QVERIFY(transport.open(QIODevice::ReadWrite));
        QVERIFY(!transport.open(QIODevice::ReadWrite));
        QVERIFY(transport.isOpen());
        QCOMPARE(transport.openCount(), 1);
    }

    // The text set with a failed open stays readable through lastError until the next open
    // attempt.
    void failedOpenKeepsTheLinkError()
    {
        ScriptedTransport transport;
        transport.setOpenResult(false, QStringLiteral("Port busy"));
        QVERIFY(!transport.open(QIODevice::ReadWrite));
        QVERIFY(!transport.isOpen());
        QCOMPARE(transport.lastError(), QStringLiteral("Port busy"));

        // The next attempt starts without the old text.
        transport.setOpenResult(true);
        QVERIFY(transport.open(QIODevice::ReadWrite));
        QVERIFY(transport.lastError().isEmpty());
    }

    // close drops what belongs to the live link (serial number, chip id, error text) but keeps the
    // listed units and the preferred key.
    void closeForgetsTheUnitButNotTheChoice()
    {
        ScriptedTransport transport;
        transport.setUnits({ { "Camera", "A1", "detail", "report" } });
        transport.setLinkIdentity(QStringLiteral("SN-7"), QStringLiteral("C0FFEE"));
        QVERIFY(transport.enumerateDevices());
        transport.setPreferredDevice(QStringLiteral("A1"));
        QVERIFY(transport.open(QIODevice::ReadWrite));
        QCOMPARE(transport.serialNumber(), QStringLiteral("SN-7"));
        QCOMPARE(transport.chipId(), QStringLiteral("C0FFEE"));
        // After the link breaks, a read returns 0 bytes and lastError carries the text given to
        // breakLink.
        transport.breakLink(QStringLiteral("cable pulled"));
        char byte;
        QCOMPARE(transport.read(&byte, 1), qint64(0));
        QCOMPARE(transport.lastError(), QStringLiteral("cable pulled"));

        transport.close();
        QVERIFY(!transport.isOpen());
        QVERIFY(transport.serialNumber().isEmpty());
        QVERIFY(transport.chipId().isEmpty());
        QVERIFY(transport.lastError().isEmpty());
        QCOMPARE(transport.deviceList().size(), 1);
        QCOMPARE(transport.preferredDevice(), QStringLiteral("A1"));
    }

    // Changing the preferred key acts on an open transport at once, while on a closed one it is
    // only stored.
    void preferredUnit()
    {
        ScriptedTransport transport;
        transport.setPreferredDevice(QStringLiteral("A1"));
        QCOMPARE(transport.openCount(), 0); // a closed transport only stores the key
        QVERIFY(transport.open(QIODevice::ReadWrite));
        QCOMPARE(transport.openCount(), 1);

        // The same key again is a no-op: openCount stays at 1.
        transport.setPreferredDevice(QStringLiteral("A1"));
        QCOMPARE(transport.openCount(), 1);
        QVERIFY(transport.isOpen());

        // A different key reopens the link, raising openCount to 2, and the transport ends open on
        // the new key.
        transport.setPreferredDevice(QStringLiteral("B2"));
        QCOMPARE(transport.openCount(), 2);
        QVERIFY(transport.isOpen());
        QCOMPARE(transport.preferredDevice(), QStringLiteral("B2"));
    }

    // Bytes waiting when a request is written are thrown away first, so the read that follows sees
    // only the answer to that request.
    void staleInputIsDroppedBeforeARequest()
    {
        ScriptedTransport transport;
        transport.setTimeout(200);
        QVERIFY(transport.open(QIODevice::ReadWrite));
        transport.answer(QByteArrayLiteral("\xC1"), QByteArrayLiteral("\x45\x07\x42"));
        // Three bytes plus "stale" make the 8 bytes counted just below; none of them reach the
        // read, and unread() is empty afterwards.
        transport.arrive(QByteArrayLiteral("\x45\x00\x45stale"));
        QCOMPARE(transport.bytesAvailable(), qint64(8));

        QCOMPARE(transport.write(QByteArrayLiteral("\xC1")), qint64(1));
        QCOMPARE(transport.read(3), QByteArrayLiteral("\x45\x07\x42"));
        QVERIFY(transport.unread().isEmpty());
    }

    void readWaitsForPieces_data()
    {
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("pieces within the time-out") << 1000 << QByteArrayLiteral("abcdef");
        QTest::newRow("second piece too late") << 20 << QByteArrayLiteral("abc");
    }

    // With a 1000 ms time-out, read(6) gathers both three-byte pieces. With 20 ms it returns only
    // "abc": a short read gives back what came in time instead of failing.
    void readWaitsForPieces()
    {
        QFETCH(int, timeout);
        QFETCH(QByteArray, expected);
        ScriptedTransport transport;
        transport.setClock(ScriptedTransport::steppingClock(10));
        transport.setTimeout(timeout);
        QVERIFY(transport.open(QIODevice::ReadWrite));
        transport.answerInPieces(QByteArray(), { "abc", "def" }, 150);
        transport.write("?");
        QCOMPARE(transport.read(6), expected);
    }

    // The 60000 ms time-out makes the outcome unmistakable. Finishing in under 30000 ms shows the
    // read ended on the abort rather than on time.
    void abortFromTheSameThreadEndsAWaitingRead()
    {
        ScriptedTransport transport;
        transport.setTimeout(60000);
        QVERIFY(transport.open(QIODevice::ReadWrite));
        // The read lets events through while it waits; nothing else does before it.
        QTimer::singleShot(0, &transport, &ZovHardware::stop);
        QElapsedTimer clock;
        clock.start();
        char buffer[12];
        QCOMPARE(transport.read(buffer, sizeof buffer), qint64(0));
        QVERIFY2(clock.elapsed() < 30000, "the read did not notice the abort");
        QVERIFY(transport.isAborted());
    }

    // The clock callback serves as a signal. The first time the read consults it, reading becomes
    // true and the other thread is woken to call abort from outside the reading thread.
    void abortFromAnotherThreadEndsAWaitingRead()
    {
        ScriptedTransport transport;
        transport.setTimeout(60000);
        QVERIFY(transport.open(QIODevice::ReadWrite));
        // The read looks at its clock as it waits: the other thread aborts once it has.
        std::mutex mutex;
        std::condition_variable changed;
        bool reading = false;
        QElapsedTimer realTime;
        realTime.start();
        transport.setClock([&] {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                reading = true;
            }
            changed.notify_all();
            return realTime.elapsed();
        });
        std::thread other([&] {
            std::unique_lock<std::mutex> lock(mutex);
            // wait_for gives up after 30 seconds, so the thread still aborts and can be joined
            // even if the read never consults its clock.
            changed.wait_for(lock, std::chrono::seconds(30), [&] { return reading; });
            // Unlocked before abort so the reading thread's clock calls, which take the same
            // mutex, are not held up meanwhile.
            lock.unlock();
            transport.abort();
        });
        char buffer[12];
        const qint64 got = transport.read(buffer, sizeof buffer);
        // Joined before any check, because a failing QCOMPARE returns from the function, and
        // destroying a joinable std::thread calls std::terminate.
        other.join();
        QCOMPARE(got, qint64(0));
        // The transport's own record of how long the read waited must stay well under the 60000 ms
        // time-out.
        QVERIFY(transport.lastReadWait() < 30000);
    }

    // An abort set while closed does not survive the next open.
    void openClearsAnEarlierAbort()
    {
        ScriptedTransport transport;
        transport.abort();
        QVERIFY(transport.open(QIODevice::ReadWrite));
        QVERIFY(!transport.isAborted());
        transport.close();
        QVERIFY(transport.isAborted()); // close aborts a read in progress
    }

private:
    // Recreated by init for every test and destroyed by cleanup.
    std::unique_ptr<DeviceTestEnv> m_env;
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the timers and event processing the reads
// depend on work without a GUI.
QTEST_GUILESS_MAIN(tst_ZovHardware)
#include "tst_zovhardware.moc"
