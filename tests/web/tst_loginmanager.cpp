#include "fakepasswordstore.h"
#include "localservice.h"
#include "testhttpserver.h"

#include "core/appconfig.h"
#include "core/fileutils.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/loginmanager.h"
#include "web/userdata.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <memory>

class tst_LoginManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<LocalService> m_service;
    std::shared_ptr<FakePasswordStore> m_store;

    QString cacheDir() const { return m_dir.path() + QStringLiteral("/cache/"); }

    // Logs in and returns the text of endlogin().
    QString logIn(LoginManager &manager, const QString &login, const QString &password,
                  bool remember)
    {
        QSignalSpy ended(&manager, &LoginManager::endlogin);
        manager.doLogin(login, password, remember);
        if (ended.isEmpty() && !ended.wait(30000))
            return QStringLiteral("<no endlogin>");
        return ended.count() == 1 ? ended.first().first().toString()
                                  : QStringLiteral("<%1 endlogin>").arg(ended.count());
    }

    // Answers every request with the given result.
    static QByteArray resultAnswer(const QByteArray &result)
    {
        return TestHttpServer::httpAnswer(R"({"jsonrpc":"2.0","id":1,"result":)" + result + "}");
    }

    void pointAt(const QUrl &url)
    {
        AppConfig::instance()->setValue(QStringLiteral("web/server"),
                                        url.toString(QUrl::RemovePath));
        NetworkManager::instance()->setServer(QStringLiteral("en"));
    }

private slots:
    void initTestCase()
    {
        QDir().mkpath(cacheDir());
        ContentSourceManager *manager = ContentSourceManager::instance();
        manager->createDownloadSource(cacheDir(), ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        manager->createDownloadSource(cacheDir(), ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
    }
    void cleanupTestCase() { QVERIFY(m_service->stop()); }
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        m_service->useForProgram();
        m_store = std::make_shared<FakePasswordStore>();
        LoginManager::setPasswordStore(m_store);
    }
    void cleanup()
    {
        LoginManager::setPasswordStore(nullptr);
        AppConfig::destroyInstance();
    }

    void loginAgainstTheService()
    {
        LoginManager manager;
        manager.setLanguage(QStringLiteral("de"));
        QSignalSpy begun(&manager, &LoginManager::beginlogin);
        QCOMPARE(logIn(manager, QStringLiteral(" demo "), QStringLiteral(" demo "), false),
                 QString());
        QCOMPARE(begun.count(), 1);
        UserData *user = UserData::instance();
        QVERIFY(user->loaded());
        QCOMPARE(user->fname(), QStringLiteral("Demo"));
        QCOMPARE(user->login(), QStringLiteral("demo"));
        // The service's own map replaced the defaults: its help and account pages are its own,
        // answered as web pages in the login's language.
        const QString account = user->getFunctionOptionString("urls", "account");
        QVERIFY(account.startsWith(m_service->url().toString()));
        QNetworkAccessManager network;
        for (const QString &address :
             { user->getFunctionOptionString("urls", "help"), account,
               account + QStringLiteral("forgotpassword.html") }) {
            std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(address))));
            QSignalSpy finished(reply.get(), &QNetworkReply::finished);
            QVERIFY2(reply->isFinished() || finished.wait(30000), qPrintable(address));
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            QVERIFY(reply->header(QNetworkRequest::ContentTypeHeader)
                            .toString()
                            .startsWith(QStringLiteral("text/html")));
            QVERIFY2(reply->readAll().contains("<html lang=\"de\">"), qPrintable(address));
        }
        QCOMPARE(ContentSourceManager::instance()->login(), QStringLiteral("demo"));
        QCOMPARE(ContentSourceManager::instance()->password(), user->password());
        // The manager keeps what was typed.
        QCOMPARE(manager.login(), QStringLiteral(" demo "));

        QCOMPARE(logIn(manager, QStringLiteral("demo"), QStringLiteral("demo"), false), QString());
        manager.readConfig();
        QCOMPARE(manager.logins(), QStringList { "demo" });
        QCOMPARE(AppConfig::instance()->value("logins/list").toStringList(),
                 QStringList { "demo" });

        QCOMPARE(logIn(manager, QStringLiteral("demo"), QStringLiteral("wrong"), false),
                 QStringLiteral("Incorrect password, please try again."));
        // A failed login leaves the defaults, with the new login and hash.
        QVERIFY(!user->loaded());
        QVERIFY(user->checkPermission("scan", "full_scan"));
        ContentSourceManager::instance()->setLoginPassword(QString(), QString());
    }

    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("success") << resultAnswer(R"({"errorcode":0})") << "";
        QTest::newRow("no connection")
            << resultAnswer(R"({"errorcode":-1})") << "Please check internet connection.";
        QTest::newRow("unknown login")
            << resultAnswer(R"({"errorcode":1})") << "Invalid login or password. Please try again.";
        QTest::newRow("wrong password")
            << resultAnswer(R"({"errorcode":2})") << "Incorrect password, please try again.";
        QTest::newRow("old version")
            << resultAnswer(R"({"errorcode":6})")
            << "You are using old version of Lumivex software. Please update your Lumivex.";
        QTest::newRow("other code")
            << resultAnswer(R"({"errorcode":42})")
            << "The server could not log you in (error 42). Please try again later.";
        QTest::newRow("missing code")
            << resultAnswer(R"({"fname":"x"})")
            << "The server sent a reply that could not be read. Please try again later.";
        QTest::newRow("code as text")
            << resultAnswer(R"({"errorcode":"0"})")
            << "The server sent a reply that could not be read. Please try again later.";
        QTest::newRow("result not an object")
            << resultAnswer("0")
            << "The server sent a reply that could not be read. Please try again later.";
        QTest::newRow("error reply")
            << TestHttpServer::httpAnswer(
                   R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"x"}})")
            << "Error connect to server. Please check internet connection.";
        QTest::newRow("HTTP error") << TestHttpServer::httpAnswer("down", 503, "Unavailable")
                                    << "Error connect to server. Please check internet connection.";
    }
    void outcomes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, error);
        TestHttpServer server(TestHttpServer::Immediate);
        server.answer = answer;
        pointAt(server.url());
        LoginManager manager;
        QCOMPARE(logIn(manager, QStringLiteral("anna"), QStringLiteral("pw"), true), error);
        QCOMPARE(UserData::instance()->loaded(), error.isEmpty());
        // Only a successful login is remembered.
        QCOMPARE(m_store->passwords.contains("anna"), error.isEmpty());
        QCOMPARE(AppConfig::instance()->value("logins/list").toStringList().contains("anna"),
                 error.isEmpty());
    }

    void rememberAndForget()
    {
        LoginManager manager;
        QCOMPARE(logIn(manager, QStringLiteral(" demo"), QStringLiteral(" demo "), true),
                 QString());
        QCOMPARE(m_store->passwords, (QHash<QString, QString> { { "demo", "demo" } }));
        // Nothing secret in the settings file.
        const QString ini = QString::fromUtf8(readFileBytes(m_dir.filePath("config.ini")));
        QVERIFY2(!ini.contains("ps="), qPrintable(ini));
        QCOMPARE(AppConfig::instance()->stringValue("defl/lg"), QStringLiteral("demo"));

        LoginManager next;
        next.readConfig();
        QVERIFY(next.remember());
        QCOMPARE(next.login(), QStringLiteral("demo"));
        QCOMPARE(next.password(), QStringLiteral("demo"));

        // Remember off deletes the password; the login list stays.
        QCOMPARE(logIn(next, QStringLiteral("demo"), QStringLiteral("demo"), false), QString());
        QVERIFY(m_store->passwords.isEmpty());
        LoginManager third;
        third.readConfig();
        QVERIFY(!third.remember());
        QCOMPARE(third.login(), QString());
        QCOMPARE(third.password(), QString());
        QCOMPARE(third.logins(), QStringList { "demo" });
    }

    void logoutForgets()
    {
        LoginManager manager;
        QCOMPARE(logIn(manager, QStringLiteral("demo"), QStringLiteral("demo"), true), QString());
        QVERIFY(m_store->passwords.contains("demo"));
        manager.logout();
        QVERIFY(m_store->passwords.isEmpty());
        QVERIFY(!AppConfig::instance()->boolValue("defl/rm", true));
        QVERIFY(!UserData::instance()->loaded());
        QCOMPARE(UserData::instance()->login(), QStringLiteral("demo"));
    }

    void keyringThatDoesNotAnswer()
    {
        m_store->available = false;
        LoginManager manager;
        QSignalSpy notices(&manager, &LoginManager::notice);
        QCOMPARE(logIn(manager, QStringLiteral("demo"), QStringLiteral("demo"), true), QString());
        QCOMPARE(notices.count(), 1);
        LoginManager next;
        next.readConfig();
        QVERIFY(next.remember());
        QCOMPARE(next.login(), QStringLiteral("demo"));
        QCOMPARE(next.password(), QString());
    }

    void dataVersions_data()
    {
        QTest::addColumn<QVariant>("storedLvd");
        QTest::addColumn<QByteArray>("versions");
        QTest::addColumn<bool>("experimentsCleared");
        QTest::addColumn<bool>("reportsCleared");
        QTest::addColumn<int>("lvdAfter");
        QTest::newRow("lower") << QVariant(5) << QByteArray(R"({"lvd":4})") << false << false << 4;
        QTest::newRow("equal") << QVariant(5) << QByteArray(R"({"lvd":5})") << false << false << 5;
        QTest::newRow("higher") << QVariant(5) << QByteArray(R"({"lvd":6})") << true << false << 6;
        QTest::newRow("new name") << QVariant() << QByteArray(R"({"lvd":1})") << true << false << 1;
        QTest::newRow("new name at 0")
            << QVariant() << QByteArray(R"({"lvd":0})") << false << false << 0;
        QTest::newRow("both higher")
            << QVariant(1) << QByteArray(R"({"lvd":2,"qv":3})") << true << true << 2;
        QTest::newRow("other names only stored")
            << QVariant(1) << QByteArray(R"({"abc":9})") << false << false << 1;
    }
    void dataVersions()
    {
        QFETCH(QVariant, storedLvd);
        QFETCH(QByteArray, versions);
        QFETCH(bool, experimentsCleared);
        QFETCH(bool, reportsCleared);
        QFETCH(int, lvdAfter);
        if (storedLvd.isValid())
            AppConfig::instance()->setValue("data_res_versions/lvd", storedLvd);
        for (const char *name : { "1.lvd", "off_2.lvd", "3.json" })
            QVERIFY(writeFileBytes(cacheDir() + name, "x"));
        TestHttpServer server(TestHttpServer::Immediate);
        server.answer = resultAnswer(R"({"errorcode":0,"data_res_versions":)" + versions
                                     + R"(,"functions":{}})");
        pointAt(server.url());
        LoginManager manager;
        QCOMPARE(logIn(manager, QStringLiteral("anna"), QStringLiteral("pw"), false), QString());
        QCOMPARE(QFile::exists(cacheDir() + "1.lvd"), !experimentsCleared);
        QCOMPARE(QFile::exists(cacheDir() + "3.json"), !reportsCleared);
        QVERIFY(QFile::exists(cacheDir() + "off_2.lvd"));
        QCOMPARE(AppConfig::instance()->intValue("data_res_versions/lvd", 0), lvdAfter);
        if (versions.contains("abc"))
            QCOMPARE(AppConfig::instance()->intValue("data_res_versions/abc"), 9);
    }

    void serverNamesNeverBecomeOtherKeys()
    {
        TestHttpServer server(TestHttpServer::Immediate);
        server.answer = resultAnswer(
            R"({"errorcode":0,"data_res_versions":{"../defl/rm":1,"a/b":2,"x y":3,"ok_1":4}})");
        pointAt(server.url());
        AppConfig::instance()->setValue("defl/rm", false);
        LoginManager manager;
        QCOMPARE(logIn(manager, QStringLiteral("anna"), QStringLiteral("pw"), true), QString());
        AppConfig *config = AppConfig::instance();
        config->beginGroup("data_res_versions");
        const QStringList keys = config->childKeys();
        config->endGroup();
        QCOMPARE(keys, QStringList { "ok_1" });
        QVERIFY(!config->contains("a/b") && !config->contains("data_res_versions/a/b"));
    }
};

QTEST_GUILESS_MAIN(tst_LoginManager)
#include "tst_loginmanager.moc"
