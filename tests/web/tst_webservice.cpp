#include "localservice.h"

#include "core/appconfig.h"
#include "core/checksums.h"
#include "web/remotecontentsource.h"

#include <QtTest>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Posts raw bytes to the service's endpoint and reads the JSON answer.
QJsonObject post(const QUrl &service, const QByteArray &body)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(service.resolved(QUrl(QStringLiteral("/rqx/rpc.php"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = manager.post(request, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(20000);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return answer;
}

} // namespace

class tst_WebService : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<LocalService> m_service;

    // The "errorcode" of user_getInfo for an account, or the JSON-RPC error code.
    int loginOutcome(const QString &login, const QString &password)
    {
        RemoteContentSource source;
        source.setLoginPassword(login, passwordHash(password));
        const JsonRpcMessage reply = source.sendBlockingRequest(QStringLiteral("user_getInfo"), {});
        if (reply.type() != JsonRpcMessage::Response)
            return reply.errorCode();
        return reply.result().toObject().value(QStringLiteral("errorcode")).toInt(-100);
    }

private slots:
    void initTestCase()
    {
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
    }
    void cleanupTestCase() { QVERIFY(m_service->stop()); }
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        m_service->useForProgram();
    }
    void cleanup() { AppConfig::destroyInstance(); }

    void logins_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("outcome");
        QTest::newRow("demo account") << "demo"
                                      << "demo" << 0;
        QTest::newRow("wrong password") << "demo"
                                        << "Demo" << 2;
        QTest::newRow("unknown login") << "nobody"
                                       << "demo" << 1;
        QTest::newRow("login in other case") << "DEMO"
                                             << "demo" << 1;
    }
    void logins()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(int, outcome);
        QCOMPARE(loginOutcome(login, password), outcome);
    }

    void accountReply()
    {
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        QJsonObject result;
        QVERIFY(source.blockingCallObject(QStringLiteral("user_getInfo"),
                                          { { "softversion", "6.1.3.88" } }, result));
        QCOMPARE(result.value("fname").toString(), QStringLiteral("Demo"));
        QVERIFY(result.value("functions")
                    .toObject()
                    .value("scan")
                    .toObject()
                    .value("full_scan")
                    .toBool());
        const QJsonObject versions = result.value("data_res_versions").toObject();
        QVERIFY(versions.value("lvd").isDouble());
        QVERIFY(versions.value("qv").isDouble());
    }

    void malformedRequests_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::newRow("not JSON") << QByteArray("{\"jsonrpc\": ") << -32700;
        QTest::newRow("not UTF-8") << QByteArray("\xff\xfe{}") << -32700;
        QTest::newRow("array") << QByteArray("[1,2]") << -32600;
        QTest::newRow("no version")
            << QByteArray(R"({"id":1,"method":"user_getInfo","params":{}})") << -32600;
        QTest::newRow("unknown method")
            << QByteArray(R"({"jsonrpc":"2.0","id":1,"method":"no_such","params":{}})") << -32601;
        QTest::newRow("positional parameters")
            << QByteArray(R"({"jsonrpc":"2.0","id":1,"method":"user_getInfo","params":[1]})")
            << -32602;
        QTest::newRow("no login data")
            << QByteArray(R"({"jsonrpc":"2.0","id":1,"method":"user_getInfo","params":{}})")
            << -32602;
        QTest::newRow("login data that does not decipher") << QByteArray(
            R"({"jsonrpc":"2.0","id":1,"method":"user_getInfo","params":{"logindata":"AwJhYmNk"}})")
                                                           << -32602;
    }
    void malformedRequests()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        const QJsonObject answer = post(m_service->url(), body);
        QCOMPARE(answer.value("jsonrpc").toString(), QStringLiteral("2.0"));
        QCOMPARE(answer.value("error").toObject().value("code").toInt(), code);
    }

    void wrongKeyIsRefused()
    {
        AppConfig::instance()->setValue(QStringLiteral("web/cipherKey"), "fedcba9876543210");
        QCOMPARE(loginOutcome(QStringLiteral("demo"), QStringLiteral("demo")), -32602);
    }

    // Whoever started the service may stop it as soon as it has announced its address.
    void stopsCleanlyRightAfterItsAddress()
    {
        for (int run = 0; run < 10; ++run) {
            LocalService service;
            QVERIFY(service.isValid());
            QVERIFY2(service.stop(), qPrintable(QStringLiteral("run %1").arg(run)));
        }
    }

    void dataSurviveARestart()
    {
        QTemporaryDir data;
        {
            LocalService first(data.path());
            QVERIFY(first.isValid());
            QVERIFY(first.stop());
        }
        // An independent client changes the stored account between the runs.
        QProcess sqlite;
        sqlite.start(QStringLiteral("python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import sqlite3,sys; db=sqlite3.connect(sys.argv[1]); "
                                      "db.execute(\"UPDATE accounts SET fname='Kept' WHERE "
                                      "login='demo'\"); db.commit()"),
                       data.filePath(QStringLiteral("service.sqlite")) });
        QVERIFY(sqlite.waitForFinished(20000));
        QCOMPARE(sqlite.exitCode(), 0);

        LocalService second(data.path());
        QVERIFY(second.isValid());
        second.useForProgram();
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        QJsonObject result;
        QVERIFY(source.blockingCallObject(QStringLiteral("user_getInfo"), {}, result));
        QCOMPARE(result.value("fname").toString(), QStringLiteral("Kept"));
        QVERIFY(second.stop());
    }
};

QTEST_GUILESS_MAIN(tst_WebService)
#include "tst_webservice.moc"
