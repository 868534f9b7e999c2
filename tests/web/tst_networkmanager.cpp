#include "testhttpserver.h"

#include "core/appconfig.h"
#include "web/networkmanager.h"

#include <QtTest>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace {

const char endingApplication[] = "--ending-application";
// How Linux names an access manager's thread (its name cut to 15 bytes).
const QByteArray accessManagerThread = QByteArrayLiteral("QNetworkAccessM");

QByteArrayList threadNames()
{
    QByteArrayList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names.append(comm.readAll().trimmed());
    }
    return names;
}

// Run in a process of its own: an application whose shared access manager served a request,
// then ends; prints the threads left once it has ended, and fails while an access manager's
// thread is among them.
int runEndingApplication(int argc, char **argv)
{
    {
        QCoreApplication app(argc, argv);
        QTemporaryDir dir;
        AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
        TestHttpServer server(TestHttpServer::Immediate);
        server.answer = TestHttpServer::httpAnswer("{}");
        std::unique_ptr<QNetworkReply> reply(NetworkManager::get(QNetworkRequest(server.url())));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!finished.wait(60000) || reply->error() != QNetworkReply::NoError
            || !threadNames().contains(accessManagerThread))
            return 2;
        reply.reset();
        AppConfig::destroyInstance();
    }
    // A thread that was told to end may take a moment to leave the list.
    const bool ended =
        QTest::qWaitFor([] { return !threadNames().contains(accessManagerThread); }, 60000);
    const QByteArrayList left = threadNames();
    fprintf(stdout, "%s\n", left.join(',').constData());
    return ended && !left.contains(accessManagerThread) ? 0 : 1;
}

} // namespace

class tst_NetworkManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        qunsetenv("LUMIVEX_SERVICE");
        QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    }
    void cleanup() { AppConfig::destroyInstance(); }

    void serverByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("host");
        const QString main = NetworkManager::defaultServer();
        const QString second = NetworkManager::defaultSecondServer();
        QTest::newRow("ru") << "ru" << second;
        QTest::newRow("RU") << "RU" << main;
        QTest::newRow("ru with region") << "ru_RU" << main;
        QTest::newRow("empty") << "" << main;
        QTest::newRow("en") << "en" << main;
        QTest::newRow("de") << "de" << main;
    }
    void serverByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, host);
        NetworkManager *network = NetworkManager::instance();
        network->setServer(language);
        QCOMPARE(network->host(), host);
        QCOMPARE(network->rpcUrl(), QUrl("http://" + host + "/rqx/rpc.php"));
        QCOMPARE(network->expGetUrl(),
                 "http://" + host + "/rqx/expget.php?login=%1&pass=%2&expid=%3");
        QCOMPARE(network->expReportUrl(),
                 "http://" + host + "/rqx/expreport.php?login=%1&pass=%2&expid=%3&type=qv");
        QCOMPARE(network->accountsUrl(), "http://" + host + "/accounts/ajax.php");
        QCOMPARE(network->webSocketUrl(), QUrl("ws://" + host + ":8080/"));
    }

    void everyCallEmitsAndTheFeedStays()
    {
        NetworkManager *network = NetworkManager::instance();
        network->setServer(QStringLiteral("en"));
        const QUrl feed = network->feedUrl();
        QCOMPARE(feed.path(), QStringLiteral("/gb/get_news_rss.html"));
        QSignalSpy changed(network, &NetworkManager::urlsChanged);
        network->setServer(QStringLiteral("ru"));
        network->setServer(QStringLiteral("ru"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(network->feedUrl(), feed);
    }

    void configuredAddresses_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("rpc");
        QTest::addColumn<QString>("relay");
        QTest::newRow("host and port") << "127.0.0.1:8123"
                                       << "http://127.0.0.1:8123/rqx/rpc.php"
                                       << "ws://127.0.0.1:8080/";
        QTest::newRow("https with port") << "https://service.test:8443"
                                         << "https://service.test:8443/rqx/rpc.php"
                                         << "ws://service.test:8080/";
        QTest::newRow("http scheme") << "http://service.test"
                                     << "http://service.test/rqx/rpc.php"
                                     << "ws://service.test:8080/";
        QTest::newRow("other schemes fall back to http") << "ftp://service.test:21"
                                                         << "http://service.test:21/rqx/rpc.php"
                                                         << "ws://service.test:8080/";
    }
    void configuredAddresses()
    {
        QFETCH(QString, setting);
        QFETCH(QString, rpc);
        QFETCH(QString, relay);
        AppConfig::instance()->setValue(QStringLiteral("web/server"), setting);
        NetworkManager *network = NetworkManager::instance();
        network->setServer(QStringLiteral("en"));
        QCOMPARE(network->rpcUrl().toString(), rpc);
        QCOMPARE(network->webSocketUrl().toString(), relay);
        QVERIFY(network->expGetUrl().endsWith(QLatin1String("?login=%1&pass=%2&expid=%3")));
        // The Russian server keeps its own setting.
        network->setServer(QStringLiteral("ru"));
        QCOMPARE(network->host(), NetworkManager::defaultSecondServer());
    }

    void relayPortAndFeedAreSettings()
    {
        AppConfig::instance()->setValue(QStringLiteral("web/relayPort"), 9001);
        AppConfig::instance()->setValue(QStringLiteral("web/feedUrl"), "http://feed.test/x.rss");
        NetworkManager *network = NetworkManager::instance();
        network->setServer(QStringLiteral("ru"));
        QCOMPARE(network->webSocketUrl().port(), 9001);
        QCOMPARE(network->feedUrl(), QUrl("http://feed.test/x.rss"));
    }

    void environmentOverridesBothServers()
    {
        qputenv("LUMIVEX_SERVICE", "http://127.0.0.1:4711");
        NetworkManager *network = NetworkManager::instance();
        for (const QString &language : { QStringLiteral("en"), QStringLiteral("ru") }) {
            network->setServer(language);
            QCOMPARE(network->rpcUrl(), QUrl("http://127.0.0.1:4711/rqx/rpc.php"));
            // The relay and the news feed live on the same service.
            QCOMPARE(network->webSocketUrl(), QUrl("ws://127.0.0.1:4711/"));
            QCOMPARE(network->feedUrl(), QUrl("http://127.0.0.1:4711/news/rss"));
        }
        // Settings of their own still win.
        AppConfig::instance()->setValue(QStringLiteral("web/relayPort"), 9001);
        AppConfig::instance()->setValue(QStringLiteral("web/feedUrl"), "http://feed.test/x.rss");
        network->setServer(QStringLiteral("en"));
        QCOMPARE(network->webSocketUrl(), QUrl("ws://127.0.0.1:9001/"));
        QCOMPARE(network->feedUrl(), QUrl("http://feed.test/x.rss"));
        qunsetenv("LUMIVEX_SERVICE");
    }

    void serverWithUserInfoIsRefused_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("host");
        const QString main = NetworkManager::defaultServer();
        const QString second = NetworkManager::defaultSecondServer();
        const QString refused = QStringLiteral("Service address from %1 refused: it carries a user "
                                               "name or password. %2 is used instead.");
        const QString mainSetting =
            refused.arg("the setting web/server", "The default server " + main);
        QTest::newRow("web/server, host with login and password")
            << ""
            << "en"
            << "anna:Zq7secret@127.0.0.1:8123" << QStringList { mainSetting } << main;
        QTest::newRow("web/server, https with login and password")
            << ""
            << "en"
            << "https://anna:Zq7secret@service.test:8443" << QStringList { mainSetting } << main;
        QTest::newRow("web/server, login without password")
            << ""
            << "de"
            << "http://anna@service.test" << QStringList { mainSetting } << main;
        QTest::newRow("web/server, password without login")
            << ""
            << "en"
            << "http://:Zq7secret@service.test" << QStringList { mainSetting } << main;
        QTest::newRow("web/server_ru")
            << ""
            << "ru"
            << "http://anna:Zq7secret@service.test"
            << QStringList { refused.arg("the setting web/server_ru",
                                         "The default server " + second) }
            << second;
        QTest::newRow("environment falls back to the setting")
            << "http://anna:Zq7secret@127.0.0.1:4711"
            << "en"
            << "127.0.0.1:8123"
            << QStringList { refused.arg("LUMIVEX_SERVICE", "The setting web/server") }
            << "127.0.0.1:8123";
        QTest::newRow("environment and setting both refused")
            << "anna:Zq7secret@127.0.0.1:4711"
            << "ru"
            << "anna:Zq7secret@127.0.0.1:8123"
            << QStringList { refused.arg("LUMIVEX_SERVICE", "The setting web/server_ru"),
                             refused.arg("the setting web/server_ru",
                                         "The default server " + second) }
            << second;
    }
    void serverWithUserInfoIsRefused()
    {
        QFETCH(QString, environment);
        QFETCH(QString, language);
        QFETCH(QString, setting);
        QFETCH(QStringList, warnings);
        QFETCH(QString, host);
        if (!environment.isEmpty())
            qputenv("LUMIVEX_SERVICE", environment.toLocal8Bit());
        AppConfig::instance()->setValue(
            language == QLatin1String("ru") ? "web/server_ru" : "web/server", setting);
        for (const QString &warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        NetworkManager *network = NetworkManager::instance();
        network->setServer(language);
        qunsetenv("LUMIVEX_SERVICE");

        QCOMPARE(network->host(), host);
        QCOMPARE(network->rpcUrl(), QUrl("http://" + host + "/rqx/rpc.php"));
        QCOMPARE(network->accountsUrl(), "http://" + host + "/accounts/ajax.php");
        QCOMPARE(network->expGetUrl(),
                 "http://" + host + "/rqx/expget.php?login=%1&pass=%2&expid=%3");
        QCOMPARE(network->expReportUrl(),
                 "http://" + host + "/rqx/expreport.php?login=%1&pass=%2&expid=%3&type=qv");
        QCOMPARE(network->webSocketUrl().userInfo(), QString());
    }

    void accessManagers()
    {
        QNetworkAccessManager *plain = NetworkManager::accessManager(false);
        QNetworkAccessManager *cached = NetworkManager::accessManager(true);
        QVERIFY(plain && cached && plain != cached);
        QCOMPARE(cached->cache(), nullptr);
        NetworkManager::setCacheDirectory(m_dir.filePath(QStringLiteral("webcache")));
        QVERIFY(cached->cache());
        QCOMPARE(plain->cache(), nullptr);
        NetworkManager::clearCache();
    }

    // An access manager's thread serves its connections' timers; left running past the
    // application, it crashed the process at its end.
    void accessManagersEndWithTheApplication()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(endingApplication) });
        QVERIFY2(child.waitForFinished(120000), qPrintable(child.errorString()));
        const QByteArray output = child.readAllStandardOutput().trimmed();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(QStringLiteral("exit code %1, threads left: %2; %3")
                                .arg(child.exitCode())
                                .arg(QString::fromUtf8(output),
                                     QString::fromUtf8(child.readAllStandardError()))));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], endingApplication) == 0)
        return runEndingApplication(argc, argv);
    QCoreApplication app(argc, argv);
    tst_NetworkManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_networkmanager.moc"
