#include "tests/core/debuglogfixture.h"

#include "web/updater.h"
#include "core/appconfig.h"

#include <QtTest>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// A tiny HTTP server on 127.0.0.1 that answers every GET with one body, or holds the
// connection open without answering.
class LoopbackServer : public QTcpServer
{
public:
    explicit LoopbackServer(QByteArray body, bool answer = true)
        : m_body(std::move(body))
        , m_answer(answer)
    {
        connect(this, &QTcpServer::newConnection, this, &LoopbackServer::serve);
        listen(QHostAddress::LocalHost, 0);
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
    QStringList paths;
    // Connections that have ended; a server that does not answer leaves that to the client.
    int disconnects = 0;

private:
    void serve()
    {
        while (QTcpSocket *socket = nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                request->append(socket->readAll());
                if (!request->contains("\r\n\r\n"))
                    return;
                paths.append(QString::fromLatin1(request->split(' ').value(1)));
                if (!m_answer)
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                              + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n"
                              + m_body);
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++disconnects; });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QByteArray m_body;
    bool m_answer;
};

} // namespace

class tst_Updater : public QObject
{
    Q_OBJECT

private:
    // The log lines written since the test began, without their time stamps.
    QStringList logMessages() const { return ::logMessages(m_log->logFile()); }

    // Checks for updates at the server and waits until the answer has been handled.
    void runCheck(Updater &updater, const QString &url,
                  const QString &version = QStringLiteral("6.1.3.88"))
    {
        updater.check(url, version);
        QTRY_VERIFY_WITH_TIMEOUT(logMessages().size() >= 2, 10000);
    }

    std::unique_ptr<LogFolder> m_log;
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_log = std::make_unique<LogFolder>();
        QVERIFY(m_log->isValid());
        // The program's folder holds a space, which must not split the updater's path.
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                + QStringLiteral("/lumivex updater XXXXXX"));
        QVERIFY(m_dir->isValid());
        setAppDirPathOverride(m_dir->path());
    }

    void cleanup()
    {
        m_log.reset();
        m_dir.reset();
    }

    void parseVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("version");
        QTest::newRow("full") << "6.1.3.88" << true << "6.1.3.88";
        QTest::newRow("major only") << "7" << true << "7.0.0.0";
        QTest::newRow("padded") << "  6.2 " << true << "6.2.0.0";
        QTest::newRow("beyond the fourth part") << "1.2.3.4.5" << true << "1.2.3.4";
        QTest::newRow("letters in a part") << "7.x.1" << false << "7.0.0.0";
        QTest::newRow("empty part") << "7..1" << false << "7.0.0.0";
        QTest::newRow("empty") << "" << false << "0.0.0.0";
    }

    void parseVersion()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, version);
        VersionNumber number;
        QCOMPARE(number.toString(), QStringLiteral("1.0.0.0"));
        QCOMPARE(number.parse(text), ok);
        QCOMPARE(number.toString(), version);
    }

    void versionOrder()
    {
        VersionNumber a, b;
        a.parse(QStringLiteral("6.1.3.88"));
        b.parse(QStringLiteral("6.1.3.88"));
        QVERIFY(!(a > b) && !(a < b) && a == b);
        b.parse(QStringLiteral("6.1.3.89"));
        QVERIFY(b > a);
        b.parse(QStringLiteral("6.2"));
        QVERIFY(b > a);
        b.parse(QStringLiteral("5.9.9.999"));
        QVERIFY(a > b);
    }

    void reply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QStringList>("logged");

        const QString none;
        QTest::newRow("first newer line wins")
            << QByteArray("1\n6.1.3.87=http://u/a\n6.2.0.0=http://u/b\n7.0.0.0=http://u/c\n")
            << "6.2.0.0" << QStringList { "New version: 6.2.0.0" };
        QTest::newRow("running version only")
            << QByteArray("1\n6.1.3.88=http://u/a\n") << none << QStringList { "No new versions." };
        QTest::newRow("older only")
            << QByteArray("1\n6.1.3.87=http://u/a") << none << QStringList { "No new versions." };
        QTest::newRow("major alone")
            << QByteArray("1\n7=http://u/a") << "7.0.0.0" << QStringList { "New version: 7.0.0.0" };
        QTest::newRow("unreadable lines skipped")
            << QByteArray("1\nseven=http://u/a\n9.0.0.0\n6.1.4.0=http://u/b") << "6.1.4.0"
            << QStringList { "New version: 6.1.4.0" };
        QTest::newRow("windows line ends")
            << QByteArray("1\r\n6.1.3.88=http://u/a\r\n6.1.3.89=http://u/b\r\n") << "6.1.3.89"
            << QStringList { "New version: 6.1.3.89" };
        QTest::newRow("blank and padded lines")
            << QByteArray("\n  1  \n\n   6.2.0.0=http://u/a  \n\n") << "6.2.0.0"
            << QStringList { "New version: 6.2.0.0" };
        QTest::newRow("text ends at a zero byte")
            << QByteArray("1\n6.1.3.88=a\n") + QByteArray(1, '\0') + "7.0.0.0=b" << none
            << QStringList { "No new versions." };
        QTest::newRow("no updates") << QByteArray("0\n") << none
                                    << QStringList { "No updates on server.", "No new versions." };
        QTest::newRow("error with text") << QByteArray("-1\n  Server is busy  \n") << none
                                         << QStringList { "Server is busy", "No new versions." };
        QTest::newRow("error without text")
            << QByteArray("-1") << none
            << QStringList { "Can't read next line", "No new versions." };
        QTest::newRow("unknown code")
            << QByteArray("2\n7.0.0.0=http://u/a") << none << QStringList { "No new versions." };
        QTest::newRow("garbage") << QByteArray("<html>busy</html>\n1") << none
                                 << QStringList { "Wrong retcode: <html>busy</html>",
                                                  "No new versions." };
        QTest::newRow("empty") << QByteArray() << none << QStringList { "No new versions." };
    }

    void reply()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, announced);
        QFETCH(QStringList, logged);

        LoopbackServer server(body);
        QVERIFY(server.isListening());
        Updater updater;
        QSignalSpy available(&updater, &Updater::updateAvailable);
        updater.check(server.url(QStringLiteral("/update/%1")), QStringLiteral("6.1.3.88"));
        QCOMPARE(updater.updateUrl(), server.url(QStringLiteral("/update/linux")));

        const QStringList expected = QStringList { QStringLiteral("Start checking for updates: ")
                                                   + server.url(QStringLiteral("/update/linux")) }
            + logged;
        QTRY_COMPARE_WITH_TIMEOUT(logMessages(), expected, 10000);
        QCOMPARE(server.paths, QStringList { QStringLiteral("/update/linux") });
        QCOMPARE(available.count(), announced.isEmpty() ? 0 : 1);
        if (!announced.isEmpty())
            QCOMPARE(available.first().first().toString(), announced);
    }

    void networkErrorIsOnlyLogged()
    {
        LoopbackServer closed(QByteArray("1\n7.0.0.0=x"));
        const QString url = closed.url(QStringLiteral("/update/%1"));
        closed.close();
        Updater updater;
        QSignalSpy available(&updater, &Updater::updateAvailable);
        updater.check(url, QStringLiteral("6.1.3.88"));
        QTRY_COMPARE_WITH_TIMEOUT(logMessages().size(), 2, 10000);
        QVERIFY2(logMessages().at(1).startsWith(QLatin1String("Error downloding update data: ")),
                 qPrintable(logMessages().at(1)));
        QCOMPARE(available.count(), 0);
    }

    void answerPastTheBoundIsRefused()
    {
        AppConfig::instance()->load(m_dir->filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->setValue(QStringLiteral("web/maxReplySize"), 1024);
        LoopbackServer large("1\n7.0.0.0=http://u/a\n" + QByteArray(2000, ' '));
        Updater updater;
        QSignalSpy available(&updater, &Updater::updateAvailable);
        runCheck(updater, large.url(QStringLiteral("/%1")));
        QCOMPARE(logMessages().at(1),
                 QStringLiteral("Error downloding update data: Reply larger than 1024 bytes "
                                "(web/maxReplySize)"));
        QCOMPARE(available.count(), 0);

        // The bound holds per answer: the next check reads its answer as usual.
        LoopbackServer small("1\n7.0.0.0=http://u/a\n" + QByteArray(900, ' '));
        updater.check(small.url(QStringLiteral("/%1")), QStringLiteral("6.1.3.88"));
        QVERIFY(available.wait(10000));
        QCOMPARE(available.first().first().toString(), QStringLiteral("7.0.0.0"));
        AppConfig::destroyInstance();
    }

    // The update list is a few lines: a reply above 64 KiB offers no version, whatever the
    // setting of the service's replies allows; one at the bound is read.
    void updateListAboveTheBoundIsRefused_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("offered");
        QTest::newRow("at the bound") << int(Updater::maxReplySize) << true;
        QTest::newRow("one byte more") << int(Updater::maxReplySize) + 1 << false;
        QTest::newRow("one mebibyte") << 1048576 << false;
    }

    void updateListAboveTheBoundIsRefused()
    {
        QFETCH(int, size);
        QFETCH(bool, offered);
        QCOMPARE(Updater::maxReplySize, qint64(65536));
        AppConfig::instance()->load(m_dir->filePath(QStringLiteral("config.ini")));
        const QByteArray head("1\n7.0.0.0=http://u/a\n");
        LoopbackServer server(head + QByteArray(size - head.size(), ' '));
        Updater updater;
        QSignalSpy available(&updater, &Updater::updateAvailable);
        runCheck(updater, server.url(QStringLiteral("/%1")));
        if (offered) {
            QTRY_COMPARE_WITH_TIMEOUT(available.count(), 1, 30000);
            QCOMPARE(available.first().first().toString(), QStringLiteral("7.0.0.0"));
        } else {
            QCOMPARE(logMessages().at(1),
                     QStringLiteral("Error downloding update data: Reply larger than 65536 bytes"));
            QCOMPARE(available.count(), 0);
        }
        AppConfig::destroyInstance();
    }

    // The address comes from the account's options: only the web is asked, never a file or a
    // program's own scheme, and an account without one asks nothing.
    void onlyWebAddressesAreAsked_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reason");
        const QString notWeb = QStringLiteral("not an http(s) address");
        QTest::newRow("no address") << QStringLiteral("%1") << notWeb;
        QTest::newRow("file") << QStringLiteral("file:///etc/%1") << notWeb;
        QTest::newRow("data") << QStringLiteral("data:text/plain,1%0A7.0.0.0=x") << notWeb;
        QTest::newRow("no host") << QStringLiteral("http:///update/%1") << notWeb;
        // It would reach the updater's command line, which every user can read.
        QTest::newRow("user name and password")
            << QStringLiteral("http://user:secret@127.0.0.1:9/update/%1")
            << QStringLiteral("the address holds a user name or password");
    }

    void onlyWebAddressesAreAsked()
    {
        QFETCH(QString, url);
        QFETCH(QString, reason);
        Updater updater;
        QSignalSpy available(&updater, &Updater::updateAvailable);
        updater.check(url, QStringLiteral("6.1.3.88"));
        QCOMPARE(logMessages().value(1), QStringLiteral("No update check: ") + reason);
        QCoreApplication::processEvents();
        QCOMPARE(available.count(), 0);
        QVERIFY(!updater.updaterArguments().join(QLatin1Char(' ')).contains(
            QLatin1String("secret")));
    }

    void latestCheckIsTheOneAnswered()
    {
        LoopbackServer silent(QByteArray("1\n8.0.0.0=x"), false);
        LoopbackServer answering(QByteArray("1\n7.0.0.0=x"));
        Updater updater;
        QSignalSpy available(&updater, &Updater::updateAvailable);
        updater.check(silent.url(QStringLiteral("/a/%1")), QStringLiteral("6.1.3.88"));
        QTRY_COMPARE_WITH_TIMEOUT(silent.paths.size(), 1, 10000);
        updater.check(answering.url(QStringLiteral("/b/%1")), QStringLiteral("6.1.3.88"));
        QTRY_COMPARE_WITH_TIMEOUT(available.count(), 1, 10000);
        QCOMPARE(available.first().first().toString(), QStringLiteral("7.0.0.0"));
        // The earlier check was dropped: its connection is closed, so no late answer can come.
        QTRY_COMPARE_WITH_TIMEOUT(silent.disconnects, 1, 10000);
        QCoreApplication::processEvents();
        QCOMPARE(available.count(), 1);
        QVERIFY(!logMessages().join(QLatin1Char('\n')).contains(QLatin1String("Error downloding")));
    }

    // Before the successful start: once an event loop was told to end outside the application's
    // own loop, Qt ends every later local loop at once.
    void missingUpdaterKeepsTheProgramRunning()
    {
        LoopbackServer server(QByteArray("1\n7.0.0.0=x"));
        Updater updater;
        QSignalSpy failed(&updater, &Updater::updateStartFailed);
        runCheck(updater, server.url(QStringLiteral("/update/%1")));

        // The program quits by ending its event loops at once (and a quit queued meanwhile would
        // come before a call queued afterwards): the loop must still run after the failed start.
        QEventLoop loop;
        bool running = false;
        QTimer::singleShot(0, &updater, [&] {
            QVERIFY(!updater.startUpdate());
            QMetaObject::invokeMethod(
                &loop,
                [&] {
                    running = loop.isRunning();
                    loop.exit(42);
                },
                Qt::QueuedConnection);
        });
        QCOMPARE(loop.exec(), 42);
        QVERIFY(running); // nobody ended the event loop
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().contains(Updater::updaterFileName()));
        QCOMPARE(logMessages().last(), QStringLiteral("Result: 0"));
    }

    void updaterStartsWithSeparateArguments()
    {
        const QString updaterPath = appDirPath() + Updater::updaterFileName();
        QVERIFY(QFile::copy(QStringLiteral(FAKE_UPDATER_PATH), updaterPath));
        const QString record = m_dir->filePath(QStringLiteral("arguments.bin"));
        qputenv("FAKE_UPDATER_RECORD", record.toLocal8Bit());

        LoopbackServer server(QByteArray("1\n7.0.0.0=x"));
        Updater updater;
        updater.setServerHostSource([] { return QStringLiteral("web.example.org"); });
        runCheck(updater, server.url(QStringLiteral("/get update/%1")));

        QEventLoop loop;
        QTimer::singleShot(0, &updater, [&] { QVERIFY(updater.startUpdate()); });
        QTimer::singleShot(10000, &loop, [&] { loop.exit(99); });
        QCOMPARE(loop.exec(), 0); // the update ends the event loop

        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QList<QByteArray> arguments = readBytes(record).split('\0');
        QCOMPARE(arguments.takeLast(), QByteArray());
        const QStringList expected {
            QStringLiteral("-cU"),
            QStringLiteral("-u") + server.url(QStringLiteral("/get update/linux")),
            QStringLiteral("-sweb.example.org"),
            QStringLiteral("-v6.1.3.88"),
            QStringLiteral("-a"),
            QStringLiteral("-w") + QString::number(QCoreApplication::applicationPid()),
            QStringLiteral("-r") + QCoreApplication::applicationFilePath(),
        };
        QStringList received;
        for (const QByteArray &argument : arguments)
            received.append(QString::fromUtf8(argument));
        QCOMPARE(received, expected);

        const QStringList messages = logMessages();
        QVERIFY(messages.contains(QStringLiteral("Run updater and exit.")));
        QVERIFY(
            messages.contains(updaterPath + QLatin1Char(' ') + expected.join(QLatin1Char(' '))));
        QCOMPARE(messages.last(), QStringLiteral("Result: 1"));
        qunsetenv("FAKE_UPDATER_RECORD");
    }
};

QTEST_MAIN(tst_Updater)
#include "tst_updater.moc"
