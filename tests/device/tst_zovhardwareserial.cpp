/*
 * Checks ZovHardwareSerial and SerialPortWin on Linux against a pair of pseudo-terminals that
 * socat joins: the transport opens one end and the test holds the other as the camera. init starts
 * socat and opens the camera end before each test, and cleanup closes that end, stops socat and
 * clears the port list that tests replace through SerialPortList::setSource. A test's fake list
 * must be in place before enumerateDevices or open, because those calls read it. Data-driven tests
 * cover which ports are listed, the report text, refused opens, line settings as stty reads them
 * back, error mapping, reads and writes timed by an injected clock, and an identity exchange with
 * a python3 script.
 */
#include "devicetestenv.h"

#include "device/deviceidentity.h"
#include "device/serialportlist.h"
#include "device/serialportwin.h"
#include "device/zovhardwareserial.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest/QtTest>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <thread>
#include <unistd.h>

// Lets SerialPortEntry be a QTest data column; reportsAPort_data needs it for
// addColumn<SerialPortEntry>.
Q_DECLARE_METATYPE(SerialPortEntry)

// The serial transport and its port against a real pseudo-terminal pair: socat joins the
// transport's end ("host") to the camera's end ("camera"), which the test or a python3 script
// plays.
class TestZovHardwareSerial : public QObject
{
    Q_OBJECT

private:
    // Made anew in each init and dropped in cleanup; init fails the test unless it reports itself
    // valid.
    std::unique_ptr<DeviceTestEnv> env;
    // Holds the "host" and "camera" links socat makes; cleanup removes it only after socat has
    // stopped.
    std::unique_ptr<QTemporaryDir> dir;
    // Runs from init to cleanup; shortWriteIsReported pauses it and
    // lostCameraEndFailsTheStatusAndTheWrite ends it early.
    QProcess socat;
    // -1 means closed: cleanup closes only a non-negative descriptor, so tests that close it
    // themselves reset it to avoid a second close.
    int cameraEnd = -1;

    QString hostPath() const { return dir->filePath(QStringLiteral("host")); }
    QString cameraPath() const { return dir->filePath(QStringLiteral("camera")); }

    // Sets portName and systemLocation to the same name; serial number and USB ids stay empty
    // unless the caller fills them.
    static SerialPortEntry port(const QString &name, const QString &description,
                                const QString &manufacturer = QString())
    {
        SerialPortEntry entry;
        entry.portName = name;
        entry.systemLocation = name;
        entry.description = description;
        entry.manufacturer = manufacturer;
        return entry;
    }
    static void listPorts(const QVector<SerialPortEntry> &ports)
    {
        // The lambda holds its own copy of the list, so it outlives the caller's vector; it stays
        // in force until cleanup passes an empty source.
        SerialPortList::setSource([ports] { return ports; });
    }

    // The host end listed as the camera and opened with a short time-out.
    void openHost(ZovHardwareSerial &transport, int timeoutMs)
    {
        // The "Zov Camera" description is what makes this port listed; the serial number is read
        // back by opensThePreferredPort and identityExchange.
        SerialPortEntry camera = port(hostPath(), QStringLiteral("Zov Camera"));
        camera.serialNumber = QStringLiteral("ZC0042");
        listPorts({ camera });
        transport.setPreferredDevice(hostPath());
        transport.setTimeout(timeoutMs);
        QVERIFY2(transport.open(QIODevice::ReadWrite), qPrintable(transport.lastError()));
    }
    void cameraSends(const QByteArray &bytes)
    {
        // The return value must equal the size, so a partial or failed write of the non-blocking
        // end fails the test.
        QCOMPARE(::write(cameraEnd, bytes.constData(), size_t(bytes.size())),
                 ssize_t(bytes.size()));
    }
    QByteArray cameraReceives(int count)
    {
        QByteArray bytes;
        QElapsedTimer elapsed;
        elapsed.start();
        // Stops at count bytes or after 5 s in all; fewer bytes come back on time-out and the
        // caller's compare reports them.
        while (bytes.size() < count && elapsed.elapsed() < 5000) {
            pollfd readable { cameraEnd, POLLIN, 0 };
            // Poll gets only the time left, so the 5 s bound holds overall: after 1200 ms it waits
            // at most 3800 ms. A time-out or interrupted poll just rechecks the loop.
            if (::poll(&readable, 1, int(5000 - elapsed.elapsed())) <= 0)
                continue;
            char buffer[256];
            // The end is non-blocking, so a read with nothing ready returns -1 and adds nothing.
            const ssize_t got = ::read(cameraEnd, buffer, sizeof buffer);
            if (got > 0)
                bytes.append(buffer, int(got));
        }
        return bytes;
    }
    void stopSocat()
    {
        // Returns early once socat is gone, so a test may stop it and cleanup may call this again.
        if (socat.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(socat.processId()), SIGCONT);
        socat.terminate();
        socat.waitForFinished(5000);
    }

private slots:
    void init()
    {
        env = std::make_unique<DeviceTestEnv>();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(env->isValid() && dir->isValid());
        socat.setProgram(QStringLiteral("socat"));
        // rawer puts both ends in raw mode without echo so bytes pass unchanged; link= gives each
        // pseudo-terminal a fixed path in the temporary directory.
        socat.setArguments({ QStringLiteral("pty,rawer,link=") + hostPath(),
                             QStringLiteral("pty,rawer,link=") + cameraPath() });
        socat.start();
        // Fails here with a readable message when socat cannot be started.
        QVERIFY2(socat.waitForStarted(), "socat is needed for the serial tests");
        // socat makes the links some time after it starts, so this polls until both exist.
        QTRY_VERIFY(QFile::exists(hostPath()) && QFile::exists(cameraPath()));
        // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal;
        // O_NONBLOCK keeps cameraSends and cameraReceives from hanging.
        cameraEnd =
            ::open(QFile::encodeName(cameraPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(cameraEnd >= 0);
    }
    void cleanup()
    {
        if (cameraEnd >= 0)
            ::close(cameraEnd);
        cameraEnd = -1;
        stopSocat();
        // An empty source undoes this test's fake port list before the next test.
        SerialPortList::setSource({});
        // Removed only after socat has stopped, so the links are no longer in use.
        dir.reset();
        env.reset();
    }

    void describesItself()
    {
        ZovHardwareSerial transport;
        // Defaults of a fresh transport, with a 2000 ms time-out before any setTimeout.
        QCOMPARE(transport.typeName(), QStringLiteral("Serial"));
        QCOMPARE(transport.iconName(), QStringLiteral("serial-port.svg"));
        QVERIFY(transport.isPhysical());
        QCOMPARE(transport.timeout(), 2000);
    }

    void listsPortsThatLookLikeTheCamera_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<bool>("listed");
        QTest::newRow("camera") << "Zov Camera"
                                << "Someone" << true;
        QTest::newRow("FTDI chip") << "USB Serial"
                                   << "FTDI" << true;
        QTest::newRow("other") << "USB Serial"
                               << "Prolific" << false;
        QTest::newRow("case differs") << "zov camera"
                                      << "ftdi" << false;
        QTest::newRow("nothing known") << ""
                                       << "" << false;
    }
    void listsPortsThatLookLikeTheCamera()
    {
        QFETCH(QString, description);
        QFETCH(QString, manufacturer);
        QFETCH(bool, listed);
        // ttyS0 always matches, so it fixes the head of the expected list and checks that listing
        // order is kept.
        listPorts({ port(QStringLiteral("ttyS0"), QStringLiteral("Zov Camera")),
                    port(QStringLiteral("ttyUSB1"), description, manufacturer) });
        ZovHardwareSerial transport;
        QVERIFY(transport.enumerateDevices());
        QStringList names;
        for (const HardwareItem &item : transport.deviceList()) {
            // Both key and name are the string given to port(), which sets portName and
            // systemLocation alike.
            QCOMPARE(item.key, item.name);
            names << item.name;
        }
        QStringList expected { QStringLiteral("ttyS0") };
        if (listed)
            expected << QStringLiteral("ttyUSB1");
        QCOMPARE(names, expected);
    }

    void reportsAPort_data()
    {
        QTest::addColumn<SerialPortEntry>("entry");
        QTest::addColumn<QString>("report");
        SerialPortEntry usb =
            port(QStringLiteral("ttyUSB0"), QStringLiteral("Zov Camera"), QStringLiteral("FTDI"));
        usb.systemLocation = QStringLiteral("/dev/ttyUSB0");
        usb.serialNumber = QStringLiteral("A5XK3RJT");
        usb.hasVendorIdentifier = true;
        usb.vendorIdentifier = 0x0403;
        usb.hasProductIdentifier = true;
        usb.productIdentifier = 0x6001;
        QTest::newRow("USB") << usb
                             << "Port: ttyUSB0\n Location: /dev/ttyUSB0\n Description: Zov Camera\n"
                                " Manufacturer: FTDI\n Serial number: A5XK3RJT\n"
                                " Vendor Identifier: 403\n Product Identifier: 6001\n";
        // Empty description and no serial number or ids, to show each "N/A" case.
        SerialPortEntry bare = port(QStringLiteral("ttyS3"), QString(), QStringLiteral("FTDI"));
        bare.systemLocation = QStringLiteral("/dev/ttyS3");
        QTest::newRow("no USB ids") << bare
                                    << "Port: ttyS3\n Location: /dev/ttyS3\n Description: N/A\n"
                                       " Manufacturer: FTDI\n Serial number: N/A\n"
                                       " Vendor Identifier: N/A\n Product Identifier: N/A\n";
    }
    void reportsAPort()
    {
        QFETCH(SerialPortEntry, entry);
        QFETCH(QString, report);
        listPorts({ entry });
        ZovHardwareSerial transport;
        QVERIFY(transport.enumerateDevices());
        QCOMPARE(transport.deviceList().size(), 1);
        // detail carries the serial number, empty for the bare entry.
        QCOMPARE(transport.deviceList().at(0).detail, entry.serialNumber);
        QCOMPARE(transport.deviceList().at(0).report, report);
    }

    void refusesToOpen_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("error");
        QTest::newRow("no port listed") << false << ""
                                        << "";
        QTest::newRow("no port listed, one preferred") << false << "ttyUSB0"
                                                       << "";
        QTest::newRow("none preferred") << true << ""
                                        << "Preffered port not selected";
        QTest::newRow("missing port")
            << true << "/nonexistent/ttyUSB9"
            << "Failed to open port /nonexistent/ttyUSB9, error: No such file or directory";
        QTest::newRow("not a terminal")
            << true << "/dev/null"
            << "Failed to open port /dev/null, error: Inappropriate ioctl for device";
    }
    void refusesToOpen()
    {
        QFETCH(bool, listed);
        QFETCH(QString, preferred);
        QFETCH(QString, error);
        if (listed)
            listPorts({ port(QStringLiteral("ttyUSB0"), QStringLiteral("Zov Camera")) });
        else
            listPorts({ port(QStringLiteral("ttyUSB0"), QStringLiteral("Modem")) });
        ZovHardwareSerial transport;
        transport.setPreferredDevice(preferred);
        QVERIFY(!transport.open(QIODevice::ReadWrite));
        // A refused open leaves the transport closed.
        QVERIFY(!transport.isOpen());
        QCOMPARE(transport.lastError(), error);
    }

    // Any name is opened once some port is listed; the serial number comes from the matching entry.
    void opensThePreferredPort_data()
    {
        // When the preferred path is not listed, no serial number is known, so it reads back
        // empty.
        QTest::addColumn<bool>("preferredIsListed");
        QTest::addColumn<QString>("serialNumber");
        QTest::newRow("listed") << true << "ZC0042";
        QTest::newRow("not listed") << false << "";
    }
    void opensThePreferredPort()
    {
        QFETCH(bool, preferredIsListed);
        QFETCH(QString, serialNumber);
        // ttyUSB7 keeps the list non-empty, so the open still goes ahead with the preferred host
        // path.
        SerialPortEntry entry = port(preferredIsListed ? hostPath() : QStringLiteral("ttyUSB7"),
                                     QStringLiteral("Zov Camera"));
        entry.serialNumber = QStringLiteral("ZC0042");
        listPorts({ entry });
        ZovHardwareSerial transport;
        transport.setPreferredDevice(hostPath());
        QVERIFY2(transport.open(QIODevice::ReadWrite), qPrintable(transport.lastError()));
        QCOMPARE(transport.serialNumber(), serialNumber);
        QVERIFY(transport.checkStatus());
        transport.close();
        // close clears the serial number taken at open.
        QCOMPARE(transport.serialNumber(), QString());
    }

    // The line as the system's own stty reads it back from the open port. A pseudo-terminal
    // always shows "-parenb" and "cs8" whatever was set, so parity shows as input checking
    // (inpck) plus the odd and stick bits.
    void appliesTheLineSettings_data()
    {
        // The rows show the codes: parity 0, 1 and 6 give none, 2 even, 3 odd, 4 space, 5 mark;
        // stopBits 2 sets cstopb; flowControl 1 sets crtscts, 2 sets ixon and ixoff, 0 neither.
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("stopBits");
        QTest::addColumn<int>("flowControl");
        QTest::addColumn<int>("baudRate");
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("camera line")
            << 0 << 1 << 1 << 921600 << QStringList { "speed 921600 baud", "-inpck", "-cstopb",
                                                      "crtscts",           "-ixon",  "-ixoff" };
        QTest::newRow("parity 1 is none")
            << 1 << 1 << 0 << 9600 << QStringList { "speed 9600 baud", "-inpck", "-crtscts" };
        QTest::newRow("even") << 2 << 2 << 2 << 115200
                              << QStringList { "inpck",    "-parodd", "-cmspar", "cstopb",
                                               "-crtscts", "ixon",    "ixoff" };
        QTest::newRow("odd") << 3 << 1 << 0 << 115200
                             << QStringList { "inpck", "parodd", "-cmspar" };
        QTest::newRow("space") << 4 << 1 << 0 << 115200
                               << QStringList { "inpck", "-parodd", "cmspar" };
        QTest::newRow("mark") << 5 << 1 << 0 << 115200
                              << QStringList { "inpck", "parodd", "cmspar" };
        QTest::newRow("parity 6 is none") << 6 << 1 << 0 << 115200 << QStringList { "-inpck" };
    }
    void appliesTheLineSettings()
    {
        QFETCH(int, parity);
        QFETCH(int, stopBits);
        QFETCH(int, flowControl);
        QFETCH(int, baudRate);
        QFETCH(QStringList, settings);
        // SerialPortWin is used directly, so no port list is needed.
        SerialPortWin serialPort;
        serialPort.setPortName(hostPath());
        serialPort.setParity(parity);
        serialPort.setStopBits(stopBits);
        serialPort.setFlowControl(flowControl);
        serialPort.setBaudRate(baudRate);
        QVERIFY2(serialPort.open(QIODevice::ReadWrite), qPrintable(serialPort.errorString()));
        QProcess stty;
        // stty -F reads the settings of the port while it is still open; -a prints every flag.
        stty.start(QStringLiteral("stty"),
                   { QStringLiteral("-F"), hostPath(), QStringLiteral("-a") });
        QVERIFY(stty.waitForFinished());
        const QString output = QString::fromLocal8Bit(stty.readAllStandardOutput());
        // Closed before the checks, so an early return from a failed check leaves no port open.
        serialPort.close();
        QVERIFY2(stty.exitCode() == 0, stty.readAllStandardError().constData());
        // Splitting into words makes "inpck" match only the word itself and not the tail of
        // "-inpck".
        const QStringList words = output.split(QRegularExpression(QStringLiteral("[;\\s]+")));
        for (const QString &setting : settings) {
            // Settings with a space, such as "speed 921600 baud", span several words, so they are
            // looked for in the raw text.
            if (setting.contains(QLatin1Char(' ')))
                QVERIFY2(output.contains(setting), qPrintable(output));
            else
                QVERIFY2(words.contains(setting),
                         qPrintable(setting + QStringLiteral(" in ") + output));
        }
    }

    void unsupportedSpeedFailsTheOpen()
    {
        SerialPortWin serialPort;
        serialPort.setPortName(hostPath());
        // A speed the port rejects: the open fails and reports the invalid-argument error as
        // UnsupportedOperationError.
        serialPort.setBaudRate(12345);
        QVERIFY(!serialPort.open(QIODevice::ReadWrite));
        QVERIFY(!serialPort.isOpen());
        QCOMPARE(serialPort.error(), int(SerialPortWin::UnsupportedOperationError));
        QCOMPARE(serialPort.errorString(), QStringLiteral("Invalid argument"));
    }

    void portNamesMapToDeviceFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("bare") << "ttyUSB0"
                              << "/dev/ttyUSB0";
        QTest::newRow("path") << "/tmp/cam/host"
                              << "/tmp/cam/host";
        QTest::newRow("windows-style") << "COM3"
                                       << "/dev/COM3";
    }
    void portNamesMapToDeviceFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(SerialPortWin::deviceFileName(name), file);
    }

    void systemErrorsMapToCodes_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << 0 << "Success";
        QTest::newRow("missing") << ENOENT << 1 << "No such file or directory";
        QTest::newRow("no device") << ENODEV << 1 << "No such device";
        QTest::newRow("denied") << EACCES << 2 << "Permission denied";
        QTest::newRow("busy") << EBUSY << 2 << "Device or resource busy";
        QTest::newRow("i/o") << EIO << 9 << "Input/output error";
        QTest::newRow("invalid") << EINVAL << 10 << "Invalid argument";
        QTest::newRow("time-out") << ETIMEDOUT << 12 << "Connection timed out";
        QTest::newRow("other") << ENOSPC << 11 << "No space left on device";
        QTest::newRow("unknown number") << 0x12345 << 11 << "Unknown error 0x00012345.";
    }
    void systemErrorsMapToCodes()
    {
        QFETCH(int, number);
        QFETCH(int, code);
        QFETCH(QString, text);
        SerialPortWin serialPort;
        serialPort.setError(number);
        QCOMPARE(serialPort.error(), code);
        QCOMPARE(serialPort.errorString(), text);
        // clearError resets the code to 0 and the text to empty.
        serialPort.clearError();
        QCOMPARE(serialPort.error(), 0);
        QCOMPARE(serialPort.errorString(), QString());
        errno = number;
        // -1 makes setError take the number from errno, which must map to the same code as passing
        // it directly.
        serialPort.setError(-1);
        QCOMPARE(serialPort.error(), code);
    }

    // The time-out bounds the silence between two chunks, not the whole read: the first part
    // comes late, so the whole read outlasts the time-out even when each silence is shorter.
    // The read's clock moves 10 ms each time the read looks at it, so time passes only as the
    // read polls; the camera sends a part when its moment comes, and the clock goes on only once
    // the bytes have reached the port, so the silence the read sees is exactly the planned one.
    void readWaitsOutTheSilence_data()
    {
        // With a 1000 ms time-out the first 60 bytes come at 600 ms. A silence of 600 ms brings
        // the rest at 1200 ms, within 1000 ms of the first part, giving 100 bytes; a silence of
        // 1800 ms puts it at 2400 ms, but the read gives up near 1600 ms with 60.
        QTest::addColumn<int>("silenceMs");
        QTest::addColumn<int>("expected");
        QTest::newRow("second part within the time-out") << 600 << 100;
        QTest::newRow("second part after the time-out") << 1800 << 60;
    }
    void readWaitsOutTheSilence()
    {
        QFETCH(int, silenceMs);
        QFETCH(int, expected);
        ZovHardwareSerial transport;
        openHost(transport, 1000);
        QByteArray sent(100, '\0');
        // Each byte follows i * 7 + 1, so a dropped or reordered byte shows in the compare.
        for (int i = 0; i < sent.size(); ++i)
            sent[i] = char(i * 7 + 1);
        const QList<QPair<qint64, QByteArray>> parts { { 600, sent.left(60) },
                                                       { 600 + silenceMs, sent.mid(60) } };
        int partsSent = 0;
        bool arrived = true;
        qint64 now = 0;
        // The transport calls this each time it reads the time; each call moves the clock 10 ms.
        transport.setClock([&] {
            now += 10;
            if (partsSent < parts.size() && now >= parts.at(partsSent).first) {
                const QByteArray &part = parts.at(partsSent++).second;
                // arrived turns false on a short write or bytes that never show up, and once false
                // the && skips any later waits.
                arrived = arrived
                    && ::write(cameraEnd, part.constData(), size_t(part.size()))
                        == ssize_t(part.size())
                    && QTest::qWaitFor([&] { return transport.bytesAvailable() >= part.size(); });
            }
            return now;
        });
        QByteArray buffer(100, '\0');
        const qint64 count = transport.read(buffer.data(), 100);
        QVERIFY(arrived);
        QCOMPARE(count, qint64(expected));
        QCOMPARE(buffer.left(expected), sent.left(expected));
        QCOMPARE(transport.lastError(), QString());
        // The read outlasted its time-out; past the time-out it gave up before the second part.
        QVERIFY(now > 1000);
        // The second part is sent only when the clock reached its moment, which happens only in
        // the 100-byte case.
        QCOMPARE(partsSent, expected == 100 ? 2 : 1);
    }

    void readTakesOnlyWhatWasAskedFor()
    {
        ZovHardwareSerial transport;
        openHost(transport, 1000);
        cameraSends("0123456789abcde");
        QTRY_COMPARE(transport.bytesAvailable(), qint64(15));
        char buffer[10];
        QCOMPARE(transport.read(buffer, 10), qint64(10));
        QCOMPARE(QByteArray(buffer, 10), QByteArray("0123456789"));
        QCOMPARE(transport.bytesAvailable(), qint64(5));
        QCOMPARE(transport.read(buffer, 5), qint64(5));
        QCOMPARE(QByteArray(buffer, 5), QByteArray("abcde"));
    }

    // The read's clock stands still until the stop from the other thread, so the time-out cannot
    // end the read first; after the stop it runs, so a read that ignored the stop would end at its
    // time-out with the 20 bytes.
    void abortEndsAWaitingRead()
    {
        ZovHardwareSerial transport;
        // A 10 s time-out, far longer than the stop needs, so only the stop can end the read in
        // time.
        openHost(transport, 10000);
        // These 20 bytes are copied first, so the read then waits for the other 80.
        cameraSends(QByteArray(20, 'x'));
        QTRY_COMPARE(transport.bytesAvailable(), qint64(20));
        std::mutex mutex;
        std::condition_variable changed;
        bool waiting = false;
        QElapsedTimer realTime;
        realTime.start();
        // -1 until the stop; atomic because the stopper thread writes it while the reading
        // thread's clock reads it.
        std::atomic<qint64> stoppedAt { -1 };
        transport.setClock([&] {
            const qint64 stopped = stoppedAt.load();
            if (stopped >= 0)
                return realTime.elapsed() - stopped;
            // Everything that came has been taken: the read waits for the rest.
            if (transport.bytesAvailable() == 0) {
                const std::lock_guard<std::mutex> lock(mutex);
                waiting = true;
                changed.notify_all();
            }
            return qint64(0);
        });
        bool stoppedWhileWaiting = false;
        // Waits up to 10 s for the read to reach its wait, then stops the transport from this
        // thread.
        std::thread stopper([&] {
            std::unique_lock<std::mutex> lock(mutex);
            stoppedWhileWaiting =
                changed.wait_for(lock, std::chrono::seconds(10), [&] { return waiting; });
            // Unlocked before stop so the reading thread's clock can take the mutex while stop
            // runs.
            lock.unlock();
            transport.stop();
            stoppedAt = realTime.elapsed();
        });
        char buffer[100];
        const qint64 count = transport.read(buffer, 100);
        // Joined before any check, so a check that returns early never leaves the thread running
        // on these locals.
        stopper.join();
        QVERIFY(stoppedWhileWaiting);
        // The 20 bytes already copied are not reported.
        QCOMPARE(count, qint64(0));
    }

    void writeDropsUnreadInputAndSends()
    {
        ZovHardwareSerial transport;
        openHost(transport, 1000);
        cameraSends("stale");
        QTRY_COMPARE(transport.bytesAvailable(), qint64(5));
        // The unread "stale" input is dropped by the write, so nothing is left to read after it.
        QCOMPARE(transport.write(DeviceIdentity::request()), qint64(4));
        QCOMPARE(transport.bytesAvailable(), qint64(0));
        // The camera gets exactly the request bytes, with nothing of the stale input.
        QCOMPARE(cameraReceives(4), DeviceIdentity::request());
        QCOMPARE(transport.lastError(), QString());
    }

    // A camera that stops taking bytes: the write gives up after the time-out with what went out.
    void shortWriteIsReported()
    {
        ZovHardwareSerial transport;
        openHost(transport, 300);
        // Paused socat stops draining the host end, so the 4 MiB block cannot all go out and the
        // write hits its 300 ms time-out.
        QCOMPARE(::kill(pid_t(socat.processId()), SIGSTOP), 0);
        const QByteArray block(4 * 1024 * 1024, 'b');
        const qint64 written = transport.write(block);
        ::kill(pid_t(socat.processId()), SIGCONT);
        // Some bytes may leave before the link fills, so any count below the block size, 0
        // included, is accepted.
        QVERIFY(written >= 0 && written < block.size());
        QCOMPARE(
            transport.lastError(),
            QStringLiteral("Failed to write all the data to port %1, error: Connection timed out")
                .arg(hostPath()));
    }

    void lostCameraEndFailsTheStatusAndTheWrite()
    {
        ZovHardwareSerial transport;
        openHost(transport, 300);
        QVERIFY(transport.checkStatus());
        ::close(cameraEnd);
        cameraEnd = -1;
        stopSocat();
        // Polled because socat's exit takes effect only after some delay.
        QTRY_VERIFY(!transport.checkStatus());
        // The write then sends nothing and reports an input/output error.
        QCOMPARE(transport.write("abcd", 4), qint64(0));
        QCOMPARE(
            transport.lastError(),
            QStringLiteral("Failed to write all the data to port %1, error: Input/output error")
                .arg(hostPath()));
    }

    // A python3 script plays the camera through pyserial and answers the identity request.
    void identityExchange_data()
    {
        QTest::addColumn<QString>("mode");
        // "good" answers correctly, "badsum" flips the low bit of the checksum byte, and "short"
        // cuts the answer to 11 bytes, which the test expects as an empty error detail after the
        // prefix.
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result");
        QTest::newRow("third generation") << "good" << true << "lumivex3";
        QTest::newRow("wrong checksum")
            << "badsum" << false << "Can't get serial number: invalid checksum";
        QTest::newRow("answer too short") << "short" << false << "Can't get serial number: ";
    }
    void identityExchange()
    {
        QFETCH(QString, mode);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        ::close(cameraEnd);
        cameraEnd = -1;
        // The script opens the camera path at 921600 with RTS/CTS, prints ready, exits with a
        // message if the 4-byte request differs, answers with a fixed header, the identity and an
        // XOR of the identity's bytes, then keeps the port open until its standard input closes.
        static const char script[] = R"(
import sys, serial
port = serial.Serial(sys.argv[1], 921600, rtscts=True, timeout=10)
identity = sys.argv[2].encode('latin-1')
mode = sys.argv[3]
print('ready', flush=True)
request = port.read(4)
if request != bytes([0xC0, 0x00, 0x00, 0xC0]):
    sys.exit('unexpected request: ' + request.hex())
checksum = 0
for b in identity:
    checksum ^= b
answer = bytes([0x45, 0x00, 0x45]) + identity + bytes([checksum])
if mode == 'badsum':
    answer = answer[:-1] + bytes([checksum ^ 0x01])
elif mode == 'short':
    answer = answer[:11]
port.write(answer)
port.flush()
sys.stdin.read()
port.close()
)";
        QProcess camera;
        // The script gets the camera path, the identity "lumivex3" and the row's mode as
        // arguments.
        camera.start(QStringLiteral("/usr/bin/python3"),
                     { QStringLiteral("-c"), QString::fromLatin1(script), cameraPath(),
                       QStringLiteral("lumivex3"), mode });
        QVERIFY(camera.waitForStarted());
        // Waiting for "ready" means the script has opened the port before the transport sends the
        // request.
        QVERIFY2(camera.waitForReadyRead(10000), camera.readAllStandardError().constData());
        QCOMPARE(camera.readLine().trimmed(), QByteArray("ready"));

        ZovHardwareSerial transport;
        openHost(transport, 1000);
        QString identity;
        QString error;
        const bool exchanged = DeviceIdentity::exchange(&transport, &identity, &error);
        // Closing standard input ends the script's wait, so it closes the port and exits.
        camera.closeWriteChannel();
        QVERIFY(camera.waitForFinished(10000));
        // A non-zero exit means the script saw an unexpected request; its error output is shown.
        QVERIFY2(camera.exitCode() == 0, camera.readAllStandardError().constData());
        QCOMPARE(exchanged, ok);
        // A successful exchange yields the identity; a failed one yields the error text.
        QCOMPARE(ok ? identity : error, result);
        if (ok) {
            QCOMPARE(DeviceIdentity::deviceClass(identity), DeviceIdentity::ThirdGeneration);
            // The serial number still comes from the listed entry set up in openHost.
            QCOMPARE(transport.serialNumber(), QStringLiteral("ZC0042"));
        }
    }
};

// Runs without a GUI but with an event loop, which QProcess waits and qWaitFor use.
QTEST_GUILESS_MAIN(TestZovHardwareSerial)
#include "tst_zovhardwareserial.moc"
