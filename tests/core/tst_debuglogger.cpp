#include "core/credentialmask.h"
#include "core/debuglogger.h"
#include "core/debuglogstream.h"
#include "debuglogfixture.h"
#include "tests/web/testhttpserver.h"

#include <QtTest>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QUrl>
#include <QVariantMap>

#include <atomic>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const qint64 RotationLimit = 10485760;

DebugLogger *logger()
{
    return DebugLogger::instance();
}

// The error text Qt gives for a request whose URL carries a password with a space and an '@' (as
// a service setting with a login would give it) to a local server that answers "Not Found".
QString errorTextOfRequestWithUserInfo()
{
    TestHttpServer server(TestHttpServer::Immediate);
    server.answer = TestHttpServer::httpAnswer(QByteArray(), 404, "Not Found");
    QUrl url = server.url(QStringLiteral("/rqx/expget.php?login=anna&pass=0cc175b9&expid=4"));
    url.setUserName(QStringLiteral("anna"));
    url.setPassword(QStringLiteral("Zq7 s@cret"));
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(30000))
        return QString();
    return reply->errorString();
}

} // namespace

class tst_DebugLogger : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<LogFolder>();
        QVERIFY(m_folder->isValid());
    }
    void cleanup() { m_folder.reset(); }

    void lineFormat()
    {
        const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
        logger()->write(QStringLiteral("Device found"));
        const QDateTime after = QDateTime::currentDateTime().addMSecs(1);

        const QString text = readText(m_folder->logFile());
        QCOMPARE(logShape(text), QStringLiteral("{T}Device found\n"));
        const QDateTime stamp =
            QDateTime::fromString(text.left(23), QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"));
        QVERIFY(stamp.isValid());
        QVERIFY(stamp >= before && stamp <= after);
        QCOMPARE(logger()->logFilePath(), m_folder->logFile());
        QCOMPARE(logger()->logFolderPath(), m_folder->logsPath());
    }

    void lineIsUtf8WithoutByteOrderMark()
    {
        logger()->write(QStringLiteral("Gerät ✓"));
        const QByteArray bytes = readBytes(m_folder->logFile());
        QVERIFY(bytes.endsWith(QStringLiteral("|Gerät ✓\n").toUtf8()));
        QVERIFY(bytes.at(0) >= '0' && bytes.at(0) <= '9');
    }

    void repeats_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one message") << QStringList { "a" } << "{T}a\n";
        QTest::newRow("repeated once") << QStringList { "a", "a" } << "{T}a\n{M}";
        QTest::newRow("written three times, then another")
            << QStringList { "a", "a", "a", "b" } << "{T}a\n{M}{M}\n{T}b\n";
        QTest::newRow("three repeats, then another")
            << QStringList { "a", "a", "a", "a", "b" } << "{T}a\n{M}{M}{M}\n{T}b\n";
        QTest::newRow("first again after another")
            << QStringList { "a", "b", "a" } << "{T}a\n{T}b\n{T}a\n";
        QTest::newRow("marks of two messages")
            << QStringList { "a", "a", "b", "b", "b" } << "{T}a\n{M}\n{T}b\n{M}{M}";
        QTest::newRow("an empty first message is a full line") << QStringList { "" } << "{T}\n";
        QTest::newRow("message over several lines")
            << QStringList { "one\ntwo", "one\ntwo" } << "{T}one\ntwo\n{M}";
    }
    void repeats()
    {
        QFETCH(QStringList, messages);
        QFETCH(QString, expected);
        for (const QString &message : messages)
            logger()->write(message);
        const QString text = readText(m_folder->logFile());
        QCOMPARE(logShape(text), expected);
    }

    void longMessagesAreCut_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("secondIsMark");
        QTest::newRow("exactly the limit") << 50000 << true;
        QTest::newRow("one above the limit") << 50001 << false;
        QTest::newRow("60000 characters") << 60000 << false;
    }
    void longMessagesAreCut()
    {
        QFETCH(int, length);
        QFETCH(bool, secondIsMark);
        QString message;
        for (int i = 0; i < length; ++i)
            message += QChar(QLatin1Char('a' + i % 26));
        logger()->write(message);
        logger()->write(message);

        const QString line = QStringLiteral("{T}") + message.left(50000) + QLatin1Char('\n');
        const QString expected = secondIsMark ? line + QStringLiteral("{M}") : line + line;
        QCOMPARE(logShape(readText(m_folder->logFile())), expected);
    }

    void cutCountsUtf16Units()
    {
        // Each of these characters is two UTF-16 code units and four UTF-8 bytes.
        const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
        QCOMPARE(pair.size(), 2);
        logger()->write(pair.repeated(25001));
        const QString text = readText(m_folder->logFile());
        QCOMPARE(logShape(text), QStringLiteral("{T}") + pair.repeated(25000) + "\n");
    }

    void rotation_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotates");
        QTest::newRow("above the limit") << RotationLimit + 1 << true;
        QTest::newRow("at the limit") << RotationLimit << false;
    }
    void rotation()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotates);
        const QByteArray big(int(size), 'x');
        QVERIFY(writeBytes(m_folder->logFile(), big));
        QVERIFY(writeBytes(m_folder->path("debug_old.txt"), "older log\n"));

        logger()->write(QStringLiteral("new"));

        if (rotates) {
            QCOMPARE(readBytes(m_folder->path("debug_old.txt")), big);
            QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}new\n"));
        } else {
            QCOMPARE(readBytes(m_folder->path("debug_old.txt")), QByteArray("older log\n"));
            const QByteArray bytes = readBytes(m_folder->logFile());
            QVERIFY(bytes.startsWith(big));
            QCOMPARE(logShape(QString::fromUtf8(bytes.mid(big.size()))), QString("{T}new\n"));
        }
    }

    void failedRotationKeepsTheLog()
    {
        // A folder in the old log's place cannot be replaced: the big log must stay as it is.
        const QByteArray big(int(RotationLimit + 1), 'x');
        QVERIFY(writeBytes(m_folder->logFile(), big));
        QVERIFY(QDir().mkpath(m_folder->path("debug_old.txt/inside")));

        logger()->write(QStringLiteral("lost"));
        QCOMPARE(readBytes(m_folder->logFile()), big);

        // Once the way is free, the next message moves the log aside.
        QVERIFY(QDir(m_folder->path("debug_old.txt")).removeRecursively());
        logger()->write(QStringLiteral("kept"));
        QCOMPARE(readBytes(m_folder->path("debug_old.txt")), big);
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}kept\n"));
    }

    void rotationStartsWithFullLine()
    {
        logger()->write(QStringLiteral("same"));
        QFile file(m_folder->logFile());
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write(QByteArray(int(RotationLimit), 'x')) == RotationLimit);
        file.close();

        logger()->write(QStringLiteral("same"));
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}same\n"));
    }

    void rotationClosesLineOfMarks()
    {
        // A full line of "x" is 23 + 1 + 1 + 1 bytes, a mark 9: the file passes the limit with
        // the mark, and the next message moves it aside.
        const QByteArray padding(int(RotationLimit - 30), 'p');
        QVERIFY(writeBytes(m_folder->logFile(), padding));
        logger()->write(QStringLiteral("x"));
        logger()->write(QStringLiteral("x"));
        logger()->write(QStringLiteral("y"));

        const QByteArray old = readBytes(m_folder->path("debug_old.txt"));
        QVERIFY(old.startsWith(padding));
        QCOMPARE(logShape(QString::fromUtf8(old.mid(padding.size()))), QString("{T}x\n{M}\n"));
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}y\n"));
    }

    void nothingIsWrittenBeforeTheFolderIsSet()
    {
        DebugLogger::destroyInstance();
        logger()->write(QStringLiteral("too early"));
        logger()->startBuffering();
        logger()->write(QStringLiteral("buffered too early"));
        logger()->flushBuffer();
        logger()->writeImage(QImage(4, 4, QImage::Format_Grayscale8));
        logger()->clear();
        QVERIFY(logger()->logFilePath().isEmpty());
        QVERIFY(logger()->logFolderPath().isEmpty());
        QVERIFY(logger()->lastLogLines(5).isEmpty());

        const QStringList left =
            QDir(m_folder->dataPath())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        // Only the folder the fixture's first logger created, and nothing in it.
        QCOMPARE(left, QStringList { "logs" });
        QVERIFY(QDir(m_folder->logsPath())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
    }

    void lastLogLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two lines, count 2") << QByteArray("first\nsecond\n") << 2 << "second\n";
        QTest::newRow("two lines, count 3")
            << QByteArray("first\nsecond\n") << 3 << "first\nsecond\n";
        QTest::newRow("two lines, count 1") << QByteArray("first\nsecond\n") << 1 << "";
        QTest::newRow("no final line feed") << QByteArray("first\nsecond") << 1 << "second";
        QTest::newRow("count 0") << QByteArray("first\nsecond\n") << 0 << "";
        QTest::newRow("negative count") << QByteArray("first\nsecond\n") << -3 << "";
        QTest::newRow("empty file") << QByteArray() << 4 << "";
        QTest::newRow("UTF-8") << QByteArray("a\n\xC3\xA4\xE2\x9C\x93\n") << 2 << "ä✓\n";
    }
    void lastLogLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QVERIFY(writeBytes(m_folder->logFile(), content));
        QCOMPARE(logger()->lastLogLines(count), expected);
    }

    void lastLogLinesWithoutFile() { QCOMPARE(logger()->lastLogLines(3), QString()); }

    void clearEmptiesTheFileAndForgetsTheLastMessage()
    {
        logger()->write(QStringLiteral("same"));
        logger()->write(QStringLiteral("same"));
        QVERIFY(logger()->clear());
        QVERIFY(QFileInfo::exists(m_folder->logFile()));
        QCOMPARE(QFileInfo(m_folder->logFile()).size(), 0);

        logger()->write(QStringLiteral("same"));
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}same\n"));
    }

    void clearThatCannotEmptyTheFileSaysSo()
    {
        // A folder where the log file belongs cannot be opened for writing.
        QVERIFY(QDir().mkpath(m_folder->logFile()));
        QVERIFY(!logger()->clear());
        QVERIFY(QFileInfo(m_folder->logFile()).isDir());
        QVERIFY(QDir().rmdir(m_folder->logFile()));

        DebugLogger::destroyInstance();
        QVERIFY(!logger()->clear());
    }

    void qtMessages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("level");
        QTest::newRow("debug") << int(QtDebugMsg) << "Debug";
        QTest::newRow("info") << int(QtInfoMsg) << "Info";
        QTest::newRow("warning") << int(QtWarningMsg) << "Warning";
        QTest::newRow("critical") << int(QtCriticalMsg) << "Critical";
    }
    void qtMessages()
    {
        QFETCH(int, type);
        QFETCH(QString, level);
        switch (QtMsgType(type)) {
        case QtDebugMsg:
            qDebug("routed %d", 1);
            break;
        case QtInfoMsg:
            qInfo("routed %d", 1);
            break;
        case QtWarningMsg:
            qWarning("routed %d", 1);
            break;
        case QtCriticalMsg:
            qCritical("routed %d", 1);
            break;
        case QtFatalMsg:
            break;
        }
        const QString text = readText(m_folder->logFile());
        // This build may or may not carry the source location of the call.
        const QRegularExpression line(QLatin1Char('^') + fullStamp() + QStringLiteral("Qt ") + level
                                      + QStringLiteral(": routed 1( \\(.+\\))?\n$"));
        QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
    }

    void qtMessageLine_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("lineNumber");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file, line and function")
            << int(QtWarningMsg) << QByteArray("device.cpp") << 42
            << QByteArray("bool Device::open()")
            << "Qt Warning: port busy (device.cpp:42, bool Device::open())";
        QTest::newRow("file and line") << int(QtWarningMsg) << QByteArray("device.cpp") << 7
                                       << QByteArray() << "Qt Warning: port busy (device.cpp:7)";
        QTest::newRow("function only")
            << int(QtCriticalMsg) << QByteArray() << 0 << QByteArray("void f()")
            << "Qt Critical: port busy (void f())";
        QTest::newRow("no location")
            << int(QtWarningMsg) << QByteArray() << 0 << QByteArray() << "Qt Warning: port busy";
        QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray() << 0 << QByteArray()
                               << "Qt Fatal: port busy";
        QTest::newRow("info") << int(QtInfoMsg) << QByteArray() << 0 << QByteArray()
                              << "Qt Info: port busy";
        QTest::newRow("debug") << int(QtDebugMsg) << QByteArray() << 0 << QByteArray()
                               << "Qt Debug: port busy";
    }
    void qtMessageLine()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, file);
        QFETCH(int, lineNumber);
        QFETCH(QByteArray, function);
        QFETCH(QString, expected);
        const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), lineNumber,
                                         function.isEmpty() ? nullptr : function.constData(),
                                         "default");
        QCOMPARE(debugMessageLine(QtMsgType(type), context, QStringLiteral("port busy")), expected);
    }

    void messageHandlerWritesTheLine()
    {
        const QMessageLogContext context("scan.cpp", 12, "void Scanner::scan()", "default");
        debugMessageHandler(QtWarningMsg, context, QStringLiteral("%1 and %2 stay"));
        QCOMPARE(logShape(readText(m_folder->logFile())),
                 QString("{T}Qt Warning: %1 and %2 stay (scan.cpp:12, void Scanner::scan())\n"));
    }

    void fatalMessageIsWrittenThenEndsTheProgram()
    {
        // The line must reach the file before the process ends, so the handler runs in a child,
        // whose standard error goes into a pipe: whoever started the program learns why too.
        int pipeEnds[2];
        QCOMPARE(pipe(pipeEnds), 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            dup2(pipeEnds[1], STDERR_FILENO);
            const QMessageLogContext context("device.cpp", 9, "void Device::run()", "default");
            debugMessageHandler(QtFatalMsg, context, QStringLiteral("device lost"));
            _exit(0); // reached only when the handler returned
        }
        close(pipeEnds[1]);
        QByteArray printed;
        char buffer[512];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            printed.append(buffer, int(got));
        close(pipeEnds[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGABRT);
        const QString line =
            QStringLiteral("Qt Fatal: device lost (device.cpp:9, void Device::run())");
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}") + line + '\n');
        // AddressSanitizer may add its own report of the abort after the line.
        QVERIFY2(printed.startsWith(line.toUtf8() + '\n'), printed.constData());
    }

    void writeDebugLogWrites()
    {
        writeDebugLog(QStringLiteral("free function"));
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}free function\n"));
    }

    void buffering()
    {
        logger()->startBuffering();
        logger()->write(QStringLiteral("one"));
        logger()->write(QStringLiteral("two"));
        logger()->write(QStringLiteral("three"));
        QCOMPARE(readBytes(m_folder->logFile()), QByteArray());

        logger()->flushBuffer();
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}one\ntwo\nthree\n"));

        // A second flush has nothing new to write.
        logger()->flushBuffer();
        logger()->write(QStringLiteral("after"));
        QCOMPARE(logShape(readText(m_folder->logFile())),
                 QStringLiteral("{T}one\ntwo\nthree\n{T}after\n"));
    }

    void bufferingStartsEmpty()
    {
        logger()->startBuffering();
        logger()->write(QStringLiteral("first search"));
        logger()->flushBuffer();
        logger()->startBuffering();
        logger()->write(QStringLiteral("second search"));
        logger()->flushBuffer();
        QCOMPARE(logShape(readText(m_folder->logFile())),
                 QStringLiteral("{T}first search\n{T}second search\n"));
    }

    void bufferingCollectsEveryWriter()
    {
        const int perThread = 1000; // the entry stays below the 50000-character cut
        logger()->startBuffering();
        std::atomic<bool> go { false };
        auto writer = [&](const QString &name) {
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < perThread; ++i)
                logger()->write(QStringLiteral("%1 message %2").arg(name).arg(i));
        };
        std::thread device(writer, QStringLiteral("device"));
        std::thread gui(writer, QStringLiteral("gui"));
        go = true;
        device.join();
        gui.join();
        QCOMPARE(readBytes(m_folder->logFile()), QByteArray());
        logger()->flushBuffer();

        const QString text = readText(m_folder->logFile());
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        QStringList lines = text.split(QLatin1Char('\n'));
        lines.removeLast();
        QCOMPARE(lines.size(), 2 * perThread);
        // One entry: only its first line carries a time stamp.
        const QRegularExpression stamp(QLatin1Char('^') + fullStamp());
        QVERIFY(stamp.match(lines.first()).hasMatch());
        lines.first().remove(stamp);
        int next[2] = { 0, 0 };
        const QRegularExpression message(QStringLiteral("^(device|gui) message (\\d+)$"));
        for (const QString &line : qAsConst(lines)) {
            const QRegularExpressionMatch match = message.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            int &expected = next[match.captured(1) == QLatin1String("gui") ? 1 : 0];
            QCOMPARE(match.captured(2).toInt(), expected);
            ++expected;
        }
        QCOMPARE(next[0], perThread);
        QCOMPARE(next[1], perThread);
    }

    void bufferingSwitchedWhileOthersWrite()
    {
        // Writers keep writing while a search starts and ends its buffering again and again;
        // every message must arrive exactly once and whole.
        const int perThread = 1500;
        std::atomic<int> running { 2 };
        auto writer = [&](const QString &name) {
            for (int i = 0; i < perThread; ++i)
                logger()->write(QStringLiteral("%1-%2").arg(name).arg(i));
            --running;
        };
        std::thread first(writer, QStringLiteral("a"));
        std::thread second(writer, QStringLiteral("b"));
        int cycles = 0;
        while (running.load() > 0) {
            logger()->startBuffering();
            logger()->write(QStringLiteral("search-%1").arg(cycles));
            std::this_thread::yield();
            logger()->flushBuffer();
            ++cycles;
        }
        first.join();
        second.join();

        const QString text = readText(m_folder->logFile());
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        QStringList lines = text.split(QLatin1Char('\n'));
        lines.removeLast();
        const QRegularExpression stamp(QLatin1Char('^') + fullStamp());
        const QRegularExpression message(QStringLiteral("^(a-\\d+|b-\\d+|search-\\d+)$"));
        QSet<QString> seen;
        for (QString line : qAsConst(lines)) {
            line.remove(stamp);
            QVERIFY2(message.match(line).hasMatch(), qPrintable(line));
            QVERIFY2(!seen.contains(line), qPrintable(line));
            seen.insert(line);
        }
        QCOMPARE(seen.size(), 2 * perThread + cycles);
    }

    void credentialsAreMasked_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("JSON-RPC request")
            << "{\"jsonrpc\":\"2.0\",\"method\":\"exp_list\",\"params\":{\"logindata\":\"QmFzZTY0+/"
               "==\",\"page\":1}}"
            << "{\"jsonrpc\":\"2.0\",\"method\":\"exp_list\",\"params\":{\"logindata\":\"***\","
               "\"page\":1}}";
        QTest::newRow("JSON with spaces and escapes")
            << "{ \"password\" : \"a\\\"b c\", \"login\": \"anna\" }"
            << "{ \"password\" : \"***\", \"login\": \"anna\" }";
        QTest::newRow("JSON carried in a JSON string")
            << "\"body\":\"{\\\"pass\\\":\\\"s3cret\\\",\\\"id\\\":5}\""
            << "\"body\":\"{\\\"pass\\\":\\\"***\\\",\\\"id\\\":5}\"";
        QTest::newRow("JSON number") << "{\"pwd\":1234,\"id\":5}"
                                     << "{\"pwd\":***,\"id\":5}";
        QTest::newRow("URL query") << "GET http://host/rqx/dl.php?login=anna&pass=s3cr%2Bet&id=4"
                                   << "GET http://host/rqx/dl.php?login=anna&pass=***&id=4";
        QTest::newRow("URL query, the fragment goes with the value") << "http://host/a?pass=abc#top"
                                                                     << "http://host/a?pass=***";
        QTest::newRow("URL in quotes") << "QUrl(\"http://h/x?Pass=abc\")"
                                       << "QUrl(\"http://h/x?Pass=***\")";
        QTest::newRow("Qt debug form of a map")
            << "QMap((\"login\", QVariant(QString, \"anna\"))(\"password\", QVariant(QString, \"x "
               "y\")))"
            << "QMap((\"login\", QVariant(QString, \"anna\"))(\"password\", QVariant(QString, "
               "\"***\")))";
        QTest::newRow("name and colon") << "Password: hunter2 accepted"
                                        << "Password: ***";
        QTest::newRow("form field") << "logindata=abc&pwd=xyz"
                                    << "logindata=***&pwd=***";
        QTest::newRow("unclosed quote masks to the end") << "{\"logindata\":\"abcdef"
                                                         << "{\"logindata\":\"***";
        QTest::newRow("two secrets") << "{\"pass\":\"1\",\"password\":\"2\"}"
                                     << "{\"pass\":\"***\",\"password\":\"***\"}";

        // An array, an object or a tuple goes whole, to the bracket that closes it, whatever
        // brackets and quotes its strings hold.
        QTest::newRow("JSON array") << "{\"password\":[\"Pw1Secret\"],\"id\":5}"
                                    << "{\"password\":***,\"id\":5}";
        QTest::newRow("JSON object") << "{\"password\":{\"value\":\"x\"},\"login\":\"anna\"}"
                                     << "{\"password\":***,\"login\":\"anna\"}";
        QTest::newRow("JSON nested, brackets and escaped quotes in strings")
            << "{\"pwd\": [[\"a]\\\"}\", 1], {\"b\": \"x)\"}], \"id\": 5}"
            << "{\"pwd\": ***, \"id\": 5}";
        QTest::newRow("JSON array carried in a JSON string")
            << "\"body\":\"{\\\"pass\\\":[\\\"x]\\\\\\\"y\\\",2],\\\"id\\\":5}\""
            << "\"body\":\"{\\\"pass\\\":***,\\\"id\\\":5}\"";
        QTest::newRow("unclosed array masks to the end") << "{\"password\":[\"Pw1Secret\", \"tw"
                                                         << "{\"password\":***";
        QTest::newRow("single-quoted names and strings") << "{'password': ['a]b', 'c'], 'id': 5}"
                                                         << "{'password': ***, 'id': 5}";
        QTest::newRow("Qt debug form of a string list")
            << "QMap((\"login\", QVariant(QString, \"anna\"))(\"password\", "
               "QVariant(QStringList, (\"Pw1Secret\", \"b\"))))"
            << "QMap((\"login\", QVariant(QString, \"anna\"))(\"password\", "
               "QVariant(QStringList, ***)))";
        QTest::newRow("Qt debug form of a variant list")
            << "(\"pwd\", QVariant(QVariantList, (QVariant(QString, \"Pw2Secret\"), "
               "QVariant(int, 5))))"
            << "(\"pwd\", QVariant(QVariantList, ***))";
        QTest::newRow("Qt debug form of a map in a map")
            << "(\"pass\", QVariant(QVariantMap, QMap((\"value\", QVariant(QString, "
               "\"Pw3Secret\")))))(\"x\", QVariant(int, 1))"
            << "(\"pass\", QVariant(QVariantMap, ***))(\"x\", QVariant(int, 1))";
        QTest::newRow("Qt debug form of a JSON object")
            << "QJsonObject({\"login\":\"anna\",\"password\":[\"Pw1Secret\",\"b\"]})"
            << "QJsonObject({\"login\":\"anna\",\"password\":***})";
        QTest::newRow("tuple after a quoted name and a comma") << "QPair(\"password\",(\"Pw1\"))"
                                                               << "QPair(\"password\",***)";
        QTest::newRow("tuple after a name and a colon") << "password: (\"Pw1Secret\")"
                                                        << "password: ***";
        QTest::newRow("tuple after '=' holding an ampersand") << "?pass=(\"a&b\")&id=4"
                                                              << "?pass=***&id=4";
        QTest::newRow("unclosed bracket after '=' goes to the line end")
            << "pass=[\"Pw1\", \"Pw2\nnext"
            << "pass=***\nnext";

        // A bare value runs to the next '&', double quote or line end: spaces, single quotes,
        // '#' and ';' may all be part of a password.
        QTest::newRow("bare value with a space") << "login pass=sec ret"
                                                 << "login pass=***";
        QTest::newRow("bare value with a space, then a parameter")
            << "?login=anna&pass=sec ret&expid=4"
            << "?login=anna&pass=***&expid=4";
        QTest::newRow("bare value with a single quote") << "QUrl(\"http://h/x?pass=it's me; #2\")"
                                                        << "QUrl(\"http://h/x?pass=***\")";
        QTest::newRow("bare value ends with the line")
            << "pass=sec ret\r\npassword=two words\nlast line"
            << "pass=***\r\npassword=***\nlast line";
        QTest::newRow("bare value before an escaped quote")
            << "\"body\":\"GET /x?pass=a b\\\",\\\"id\\\":5\""
            << "\"body\":\"GET /x?pass=***\\\",\\\"id\\\":5\"";

        // A query carried inside a query parameter: its '=' and '&' are percent-encoded, and
        // the value's own '&' once more.
        QTest::newRow("pass%3D in an encoded query")
            << "GET http://h/go?next=%2Fdl.php%3Fid%3D4%26pass%3Ds3cr%2526et%26x%3D1&lang=ru"
            << "GET http://h/go?next=%2Fdl.php%3Fid%3D4%26pass%3D***%26x%3D1&lang=ru";
        QTest::newRow("password%3d in lower case") << "next=%3fpassword%3dab%20c"
                                                   << "next=%3fpassword%3d***";
        QTest::newRow("logindata%3D") << "q=logindata%3DQmFz%2BZQ%3D%3D%26page%3D1"
                                      << "q=logindata%3D***%26page%3D1";
        QTest::newRow("encoded twice") << "u=%253Fpass%253Dab%252526c%2526id%253D4&v=1"
                                       << "u=%253Fpass%253D***%2526id%253D4&v=1";
        QTest::newRow("encoded name after an encoded space") << "msg=wrong%20pwd%3Dxyz"
                                                             << "msg=wrong%20pwd%3D***";

        // The password of a URL's user info, shown by Qt with spaces and most punctuation
        // decoded; the user name stays.
        QTest::newRow("user info, http") << "GET http://anna:s3cret@service.test/rqx/rpc.php"
                                         << "GET http://anna:***@service.test/rqx/rpc.php";
        QTest::newRow("user info, https with port") << "https://anna:pw@service.test:8443/x?id=1"
                                                    << "https://anna:***@service.test:8443/x?id=1";
        QTest::newRow("user info, ws with port, no path") << "ws://anna:pw@127.0.0.1:8080"
                                                          << "ws://anna:***@127.0.0.1:8080";
        QTest::newRow("user info, ws without port") << "relay ws://anna:pw@relay.test/ closed"
                                                    << "relay ws://anna:***@relay.test/ closed";
        QTest::newRow("user info with spaces and punctuation")
            << "QUrl(\"http://anna:a b:c;d'e%40f@h:80/\")"
            << "QUrl(\"http://anna:***@h:80/\")";
        QTest::newRow("user info with a raw @") << "http://anna:p@ss@h/"
                                                << "http://anna:***@h/";
        QTest::newRow("user info without a user name") << "http://:pw@h"
                                                       << "http://:***@h";
        QTest::newRow("several in one line")
            << "from http://a:1@h1/x to wss://b:2 x@h2:9/y?pass=3&id=4, \"password\":\"5\""
            << "from http://a:***@h1/x to wss://b:***@h2:9/y?pass=***&id=4, \"password\":\"***\"";
        QTest::newRow("secret name as the user name") << "GET http://pass:se&cret@h/"
                                                      << "GET http://pass:***@h/";
        // A value inside a URL's authority ends with it, so that a second pass reads the same
        // authority.
        QTest::newRow("value inside an authority") << "GET http://h: pass=a/b&c@d"
                                                   << "GET http://h:***@d";
        QTest::newRow("value inside a host") << "GET http://a:b@pass=x/y&w@z"
                                             << "GET http://a:***@pass=***/y&w@z";
        // A URL's password as the user typed it, raw: '/', '?' and '#' in it do not end it.
        QTest::newRow("raw user info with a slash") << "GET http://u:pw/x@host/path"
                                                    << "GET http://u:***@host/path";
        QTest::newRow("raw user info with a question mark") << "GET http://u:p?w@host/"
                                                            << "GET http://u:***@host/";
        QTest::newRow("raw user info with a hash") << "proxy https://anna:p#w/q@host:8080 failed"
                                                   << "proxy https://anna:***@host:8080 failed";
        // A raw password holds names with separators and blanks as well: all of it goes.
        QTest::newRow("raw user info with a name and a colon")
            << "GET http://bob:Hunter2/pass:word@example.com/x"
            << "GET http://bob:***@example.com/x";
        QTest::newRow("raw user info with a blank") << "GET http://bob:Hunter2/Zeb ra@example.com/"
                                                    << "GET http://bob:***@example.com/";
        QTest::newRow("raw user info with a query parameter")
            << "GET http://bob:Hunter2?password=x@example.com/ failed"
            << "GET http://bob:***@example.com/ failed";
        QTest::newRow("raw user info with a fragment, a name and a blank")
            << "GET http://bob:Hunter2#pass x@example.com/"
            << "GET http://bob:***@example.com/";
        // Nor do control characters.
        QTest::newRow("raw user info with a tab") << "GET http://bob:Pw1\tWd2@host/x"
                                                  << "GET http://bob:***@host/x";
        QTest::newRow("raw user info with a line feed") << "GET http://bob:Pw1\nWd2@host/x"
                                                        << "GET http://bob:***@host/x";
        QTest::newRow("raw user info with a control byte") << "GET http://bob:Pw1\x01Wd2@host/x"
                                                           << "GET http://bob:***@host/x";
        QTest::newRow("raw user info with an escaped tab, in JSON")
            << "{\"server\": \"http://bob:Pw1\\tWd2@host/x\"}"
            << "{\"server\": \"http://bob:***@host/x\"}";
        // Masking a value must not leave a password that it hid: the value held the last '@'.
        QTest::newRow("raw user info before a named at sign") << "G://a:/@Pass :@"
                                                              << "G://a:***@Pass :***";
        // User info without a scheme.
        QTest::newRow("user info without a scheme") << "relay anna:s3cret@relay.test:8080 closed"
                                                    << "relay anna:***@relay.test:8080 closed";
        QTest::newRow("user info without a scheme, quoted") << "\"server\": \"u:pw@h\""
                                                            << "\"server\": \"u:***@h\"";
        QTest::newRow("address after a URL") << "see http://h:80/x or write to anna:x@h.test"
                                             << "see http://h:80/x or write to anna:***@h.test";
        // A password after a name and a colon may hold '&'; after '=' a quote inside it does
        // not end it.
        QTest::newRow("ampersand after a colon") << "Password: a&b" << "Password: ***";
        QTest::newRow("quote inside a bare value") << "login pass=a\"b" << "login pass=***";
        QTest::newRow("quote inside a bare value, then a parameter")
            << "?pass=a\"b&id=4" << "?pass=***&id=4";
        // More names.
        QTest::newRow("name after a prefix") << "user_password=hunter2&user=anna"
                                             << "user_password=***&user=anna";
        QTest::newRow("JSON name after a prefix") << "{\"db_pass\":\"x\"}"
                                                  << "{\"db_pass\":\"***\"}";
        QTest::newRow("passphrase") << "passphrase=correct horse" << "passphrase=***";
        QTest::newRow("JSON name with an escaped letter")
            << "{\"pass\\u0077ord\":\"hunter2\",\"id\":1}"
            << "{\"pass\\u0077ord\":\"***\",\"id\":1}";
        QTest::newRow("JSON name escaped from its first letter")
            << "{\"\\u0070assword\": \"hunter2\"}" << "{\"\\u0070assword\": \"***\"}";
        // The value on the next line.
        QTest::newRow("value on the next line") << "Password:\nhunter2\nnext"
                                                << "Password:\n***\nnext";
        QTest::newRow("JSON value on the next line")
            << "{\"password\":\r\n    \"hunter2\",\n\"id\": 1}"
            << "{\"password\":\r\n    \"***\",\n\"id\": 1}";
        QTest::newRow("value after a blank line end") << "pass= \n  hunter2" << "pass= \n  ***";
        // The separator on the line after the name.
        QTest::newRow("JSON separator on the next line") << "{\"password\"\n: \"x\"}"
                                                         << "{\"password\"\n: \"***\"}";
        QTest::newRow("separator and value on lines of their own")
            << "{\"pass\"\r\n  :\r\n  \"x y\",\n\"id\": 1}"
            << "{\"pass\"\r\n  :\r\n  \"***\",\n\"id\": 1}";
        QTest::newRow("name, then the separator on the next line") << "password\n= hunter2"
                                                                   << "password\n= ***";

        const QString error = errorTextOfRequestWithUserInfo();
        // Qt shows the password as it is, only its '@' encoded.
        QVERIFY2(error.contains("http://anna:Zq7 s%40cret@127.0.0.1:")
                     && error.contains("&pass=0cc175b9&expid=4"),
                 qPrintable(error));
        QTest::newRow("Qt's error text of a request with user info")
            << error << QString(error).replace("Zq7 s%40cret", "***").replace("0cc175b9", "***");

        // Texts without a secret stay as they are.
        QTest::newRow("word without a value") << "Wrong login or password."
                                              << "";
        QTest::newRow("longer words") << "passport=12 bypass=1 pass_hash=3 password1=4"
                                      << "";
        QTest::newRow("empty value") << "pass=&user=anna"
                                     << "";
        QTest::newRow("calibration pass") << "Calibration pass 2 of 3"
                                          << "";
        QTest::newRow("encoded letter before the name") << "x=a%41pass%3Db%2Cbypass%3D1"
                                                        << "";
        QTest::newRow("percent sign without digits") << "pass%zz 100%pass%"
                                                     << "";
        QTest::newRow("user name only") << "GET http://anna@service.test/"
                                        << "";
        QTest::newRow("host and port") << "http://127.0.0.1:8123/rqx/rpc.php?id=5"
                                       << "";
        QTest::newRow("port and path, then an address")
            << "see http://h:80/x?to=a@h.test or write to anna@h.test" << "";
        QTest::newRow("brackets after a masked value")
            << "{\"pass\":\"x\",\"list\":[\"a\"],\"m\":{\"k\":1}}"
            << "{\"pass\":\"***\",\"list\":[\"a\"],\"m\":{\"k\":1}}";
        QTest::newRow("brackets after a word without a separator")
            << "Wrong password (3 tries left) [retry]"
            << "";
        QTest::newRow("time before an at sign") << "started 12:30 @ home, log:\n@done" << "";
    }
    void credentialsAreMasked()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        const QString masked = expected.isEmpty() ? message : expected;
        QCOMPARE(maskCredentials(message), masked);

        logger()->write(message);
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}") + masked + "\n");
    }

    void maskingLeavesNothingToMaskAgain()
    {
        // The fuzzer's seeds, among them every input that once left a value that a second pass
        // would still have masked.
        const QString folder = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/maskcredentials/");
        const QStringList inputs = QDir(folder).entryList(QDir::Files);
        QVERIFY(inputs.contains(QStringLiteral("name-after-escaped-backslash.txt")));
        for (const QString &name : inputs) {
            const QString masked = maskCredentials(readText(folder + name));
            QCOMPARE(maskCredentials(masked), masked);
        }
        QCOMPARE(
            maskCredentials(readText(folder + "name-after-escaped-backslash.txt")),
            QStringLiteral("pass:\"***\"pass\":***"));
        // The value after "Pass :" held the '@' that the raw password "/" ended at: masking
        // the value alone left the password for a second pass to find.
        QCOMPARE(maskCredentials(readText(folder + "raw-password-before-a-masked-at-sign.txt")),
                 QStringLiteral("G://a:***@Pass :***"));
    }

    void credentialsAreMaskedWhoeverWrites()
    {
        const QString secret = QStringLiteral("Zq7secret");
        QVariantMap params;
        params.insert(QStringLiteral("logindata"), secret);
        params.insert(QStringLiteral("password"), QStringList { secret, secret });
        params.insert(QStringLiteral("pwd"), QVariantList { secret, 5 });
        params.insert(QStringLiteral("pass"),
                      QVariantMap { { QStringLiteral("value"), QVariantList { secret } } });
        DebugLogStream() << "request" << params;
        qWarning() << QUrl(QStringLiteral("http://host/dl.php?id=3&pass=") + secret);
        logger()->startBuffering();
        logger()->write(QStringLiteral("{\"password\":\"%1\"}").arg(secret));
        logger()->flushBuffer();

        const QString text = readText(m_folder->logFile());
        QCOMPARE(text.count(QStringLiteral("***")), 6);
        QVERIFY2(!text.contains(secret), qPrintable(text));
    }

    void repeatsCompareMaskedMessages()
    {
        // Two messages that differ only in their secret are the same message in the log.
        logger()->write(QStringLiteral("login pass=one"));
        logger()->write(QStringLiteral("login pass=two"));
        QCOMPARE(logShape(readText(m_folder->logFile())), QStringLiteral("{T}login pass=***\n{M}"));
    }

private:
    std::unique_ptr<LogFolder> m_folder;
};

QTEST_GUILESS_MAIN(tst_DebugLogger)
#include "tst_debuglogger.moc"
