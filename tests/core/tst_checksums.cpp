/*
 * Checks the XOR checksum, the password hash, the platform name and the event-wait helpers against
 * independent references. For the checksum and the hash, each _data function runs one python3
 * process for all its rows and pairs the answers with the rows by index. The event helpers are
 * checked by posting queued calls and zero-delay timers before the wait and confirming that they
 * ran, once on a worker thread that owns the receiving object.
 */
#include "core/checksums.h"

#include <QtTest>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// Computes with python3's own hashlib and byte arithmetic what our functions must agree with,
// for every input in one interpreter (its start takes far longer than the sums).
// mode "md5": the hex MD5 of the bytes; mode "xor": the XOR of the bytes as a decimal number.
// Empty texts when python3 failed.
QStringList pythonChecks(const QString &mode, const QList<QByteArray> &inputs)
{
    // argv[1] selects the mode, and every later argument is one input in hex, so any bytes, zeros
    // included, survive the command line. Each result is printed on its own line in input order.
    static const char script[] = "import functools, hashlib, operator, sys\n"
                                 "for text in sys.argv[2:]:\n"
                                 "    data = bytes.fromhex(text)\n"
                                 "    if sys.argv[1] == 'md5':\n"
                                 "        print(hashlib.md5(data).hexdigest())\n"
                                 "    else:\n"
                                 "        print(functools.reduce(operator.xor, data, 0))\n";
    QStringList arguments { QStringLiteral("-c"), QString::fromLatin1(script), mode };
    for (const QByteArray &bytes : inputs)
        arguments << QString::fromLatin1(bytes.toHex());
    QProcess python;
    python.start(QStringLiteral("python3"), arguments);
    QStringList answers;
    if (python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit
        && python.exitCode() == 0)
        answers = QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Any other count, including a failed or timed-out run, discards every answer, so no row can
    // be paired with another row's result.
    if (answers.size() != inputs.size() + 1) {
        qWarning() << "python3 failed:" << python.errorString() << python.readAllStandardError();
        answers.clear();
    }
    // Pads with empty strings so every row still gets a value, and the comparison in the test then
    // fails rather than indexing past the list.
    while (answers.size() < inputs.size())
        answers << QString();
    // Drops the empty piece left by the final newline.
    return answers.mid(0, inputs.size());
}

} // namespace

class tst_Checksums : public QObject
{
    Q_OBJECT

private slots:
    void xorChecksumAgreesWithPython_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("python");
        QList<QPair<const char *, QByteArray>> rows {
            { "01 02 04", QByteArray::fromHex("010204") },
            { "ff ff", QByteArray::fromHex("ffff") },
            { "none", QByteArray() },
            { "one high byte", QByteArray::fromHex("ff") },
            { "high bit kept", QByteArray::fromHex("8001") },
            { "identity frame", QByteArray::fromHex("45004512345678deadbeef") },
        };
        QByteArray all;
        // All 256 byte values XOR to 0, because each bit is set in exactly 128 of them, an even
        // count.
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        rows.append({ "every byte once", all });
        QByteArray pattern;
        for (int i = 0; i < 1001; ++i)
            pattern.append(char((i * 37 + 11) & 0xff));
        rows.append({ "1001 bytes", pattern });
        QList<QByteArray> inputs;
        for (const auto &row : rows)
            inputs << row.second;
        // One python3 run for all rows; answer i belongs to input i because both lists keep the
        // order of rows.
        const QStringList python = pythonChecks(QStringLiteral("xor"), inputs);
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(rows.at(i).first) << rows.at(i).second << python.at(i);
    }
    void xorChecksumAgreesWithPython()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, python);
        const int ours = xorChecksum(bytes.constData(), bytes.size());
        // The result must be one unsigned byte value. For the row 80 01 that is 0x80 ^ 0x01 = 129,
        // which a sign-extended char would turn negative.
        QVERIFY(ours >= 0 && ours <= 255);
        QCOMPARE(QString::number(ours), python);
    }

    void xorChecksumOfNothing()
    {
        const char bytes[] = { 0x12, 0x34 };
        // A zero or negative length and a null pointer must all give 0, while a length of 1 reads
        // only the first byte, 0x12.
        QCOMPARE(xorChecksum(bytes, 0), 0);
        QCOMPARE(xorChecksum(bytes, -3), 0);
        QCOMPARE(xorChecksum(nullptr, 5), 0);
        QCOMPARE(xorChecksum(bytes, 1), 0x12);
    }

    void passwordHashAgreesWithPython_data()
    {
        // The bytes are written out by hand: the digest is of the UTF-8 encoding, up to the
        // first zero byte.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("python");
        // Each row pairs the QString handed to passwordHash with the UTF-8 bytes python3 hashes,
        // so the test also checks the encoding.
        const QList<QPair<const char *, QPair<QString, QByteArray>>> rows {
            { "empty", { QString(), QByteArray() } },
            { "ascii", { QStringLiteral("secret"), QByteArray("secret") } },
            { "spaces kept", { QStringLiteral(" pass word "), QByteArray(" pass word ") } },
            { "german",
              { QStringLiteral("p\u00e4ssw\u00f6rd"), QByteArray::fromHex("70c3a4737377c3b67264") } },
            { "cyrillic",
              { QStringLiteral("\u041f\u0430\u0440\u043e\u043b\u044c"),
                QByteArray::fromHex("d09fd0b0d180d0bed0bbd18c") } },
            { "chinese", { QStringLiteral("\u5bc6\u7801"), QByteArray::fromHex("e5af86e7a081") } },
            { "outside the BMP",
              { QString::fromUtf16(u"\U0001F511key"), QByteArray::fromHex("f09f94916b6579") } },
            { "cut at zero", { QString::fromLatin1("abc\0def", 7), QByteArray("abc") } },
            { "long", { QString(1000, QLatin1Char('x')), QByteArray(1000, 'x') } },
        };
        QList<QByteArray> inputs;
        for (const auto &row : rows)
            inputs << row.second.second;
        // One python3 run in md5 mode, whose answers line up with the rows by index.
        const QStringList python = pythonChecks(QStringLiteral("md5"), inputs);
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(rows.at(i).first) << rows.at(i).second.first << python.at(i);
    }
    void passwordHashAgreesWithPython()
    {
        QFETCH(QString, password);
        QFETCH(QString, python);
        const QString ours = passwordHash(password);
        // 32 lowercase hex digits, the form hexdigest prints.
        QCOMPARE(ours.size(), 32);
        QCOMPARE(ours, ours.toLower());
        QCOMPARE(ours, python);
    }

    void platformName()
    {
#ifdef Q_OS_WIN
        QCOMPARE(::platformName(), QStringLiteral("win"));
#elif defined(Q_OS_LINUX)
        QCOMPARE(::platformName(), QStringLiteral("linux"));
#endif
    }

    void waitProcessingEventsDeliversEvents()
    {
        bool queuedCallRan = false;
        bool timerFired = false;
        // A queued call and a zero-delay timer are both pending before the wait, and they can only
        // run if the wait processes events.
        QMetaObject::invokeMethod(
            this, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
        QTimer::singleShot(0, this, [&] { timerFired = true; });
        QElapsedTimer clock;
        clock.start();
        waitProcessingEvents(100);
        // The wait lasts the full 100 ms even though both events were handled early.
        QVERIFY(clock.elapsed() >= 100);
        QVERIFY(queuedCallRan);
        QVERIFY(timerFired);
    }

    void waitProcessingEventsEnds()
    {
        // Neither a zero nor a negative time may keep the caller waiting.
        bool queuedCallRan = false;
        QMetaObject::invokeMethod(
            this, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
        // Neither call may block, and between them the call queued before must be delivered.
        waitProcessingEvents(0);
        waitProcessingEvents(-1);
        QVERIFY(queuedCallRan);
    }

    void processEventsBrieflyDeliversQueuedCallsOnItsThread()
    {
        std::atomic<QObject *> receiver { nullptr };
        std::atomic<bool> stop { false };
        std::atomic<bool> ranOnWorker { false };
        // The worker keeps calling processEventsBriefly until told to stop, with a 20 s guard so
        // that a helper which never delivers cannot hang the thread forever.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            QObject object; // lives on the worker thread
            // Published through an atomic so the main thread can post to an object living on the
            // worker, and cleared before the object is destroyed.
            receiver = &object;
            QElapsedTimer guard;
            guard.start();
            while (!stop && guard.elapsed() < 20000)
                processEventsBriefly();
            receiver = nullptr;
        }));
        worker->start();
        QElapsedTimer guard;
        guard.start();
        // Polls until the worker has published its object, or gives up after 20 s and fails on the
        // next check.
        while (!receiver && guard.elapsed() < 20000)
            QThread::msleep(1);
        QVERIFY(receiver);
        QThread *const workerThread = worker.get();
        // A queued call to an object owned by the worker thread goes into that thread's event
        // queue, so it runs only if processEventsBriefly delivers posted events there.
        QMetaObject::invokeMethod(
            receiver.load(),
            [&] {
                ranOnWorker = QThread::currentThread() == workerThread;
                stop = true;
            },
            Qt::QueuedConnection);
        // The call sets stop, so the worker's loop ends and the thread finishes well within 30 s
        // if delivery works.
        QVERIFY(worker->wait(30000));
        QVERIFY(stop);
        QVERIFY(ranOnWorker);
    }
};

QTEST_GUILESS_MAIN(tst_Checksums)
#include "tst_checksums.moc"
