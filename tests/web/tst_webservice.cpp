/*
 * End-to-end tests of the program's web client against a LocalService started once for the whole
 * run. initTestCase starts the service and adds a second account to its store through python. init
 * loads a fresh config and points the program at the service again with useForProgram. Calls go
 * either through RemoteContentSource, the program's own client, or as raw bytes through post and
 * getStatus, which can carry JSON that Qt never writes. The checks cover JSON-RPC error codes,
 * range and form checks on parameters, refusal of another account's ids, and what survives a stop
 * and restart. cleanupTestCase stops the shared service.
 */
#include "glowpicture.h"
#include "localservice.h"

#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/imageutils.h"
#include "web/remotecontentsource.h"
#include "web/stringcipher.h"

#include <QtTest>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// The second account's credentials, added to the service's store in initTestCase. It is used to
// try the demo account's ids.
const char OtherLogin[] = "other";
const char OtherPassword[] = "other secret";

// Posts raw bytes to the service's endpoint and reads the JSON answer.
QJsonObject post(const QUrl &service, const QByteArray &body)
{
    // Each call uses its own manager and waits at most 20 s. Without an answer, readAll gives no
    // bytes and the result is an empty object, so the checks fail instead of hanging.
    QNetworkAccessManager manager;
    // Resolving an absolute path replaces the path of the service URL and keeps its scheme, host
    // and port.
    QNetworkRequest request(service.resolved(QUrl(QStringLiteral("/rqx/rpc.php"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = manager.post(request, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(20000);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return answer;
}

// The HTTP status of a GET on the service.
int getStatus(const QUrl &service, const QString &pathAndQuery)
{
    QNetworkAccessManager manager;
    // When no HTTP reply arrives, the status attribute is invalid and toInt gives 0.
    QNetworkReply *reply = manager.get(QNetworkRequest(service.resolved(QUrl(pathAndQuery))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(20000);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    return status;
}

// A request with the demo account's login data (under the test key) and parameters given as
// JSON text, so that they can hold what Qt's own JSON never writes (NaN, 1e400, lone halves of
// surrogate pairs).
QByteArray demoRequest(const QString &method, const QString &params)
{
    // The test key is hex text and is read into a 64-bit number. Login data joins the login, the
    // password hash and a third field with "|||".
    const StringCipher cipher(LocalService::testKey().toULongLong(nullptr, 16));
    const QString loginData = cipher.encipherText(
        QStringLiteral("demo|||%1|||lumivex").arg(passwordHash(QStringLiteral("demo"))));
    // params are spliced in as raw text, so they are JSON members without braces, such as
    // "expid":NaN,"comments":"c". The multi-argument arg fills %1 to %3 in one pass, so a "%"
    // inside the login data or params is not read as a placeholder.
    return QStringLiteral(
               R"({"jsonrpc":"2.0","id":7,"method":"%1","params":{"logindata":"%2",%3}})")
        .arg(method, loginData, params)
        .toUtf8();
}

// A call as an account, through the program's own client.
JsonRpcMessage callAs(const QString &login, const QString &password, const QString &method,
                      const QJsonObject &params)
{
    // A new source per call, so one account's login never carries over to the next call.
    RemoteContentSource source;
    source.setLoginPassword(login, passwordHash(password));
    return source.sendBlockingRequest(method, params);
}

// The "errorcode" of a reply in the form the method gives it: the bare result of the methods
// the program reads as a number, the member of the result object of the others. -100 when the
// reply is no response of that form.
int replyErrorCode(const JsonRpcMessage &reply, bool bare)
{
    // For example, a bare result of 3 gives 3, and {"errorcode":6} with bare false gives 6. An
    // error reply, a non-number bare result or a missing member gives -100.
    if (reply.type() != JsonRpcMessage::Response)
        return -100;
    const QJsonValue result = reply.result();
    if (bare)
        return result.isDouble() ? result.toInt() : -100;
    return result.toObject().value(QStringLiteral("errorcode")).toInt(-100);
}

// The parameters with the texts "$card" and "$exp" replaced by those ids.
QJsonObject withIds(const QJsonObject &params, int cardId, int expId)
{
    // Only values equal to the exact texts are replaced. For example, {"expid":"$exp","num":0}
    // with expId 12 becomes {"expid":12,"num":0}.
    QJsonObject result;
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it.value() == QJsonValue(QStringLiteral("$card")))
            result.insert(it.key(), cardId);
        else if (it.value() == QJsonValue(QStringLiteral("$exp")))
            result.insert(it.key(), expId);
        else
            result.insert(it.key(), it.value());
    }
    return result;
}

// A drawn picture encoded as base64 PNG, used as the "exppic" of posted fingers.
QString fingerPicture()
{
    return imageToBase64(drawnGlowPicture(), "PNG");
}

} // namespace

class tst_WebService : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Shared by every test: created in initTestCase and stopped in cleanupTestCase.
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
        // On failure, the service's own error text is printed.
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
        // A second account beside the demo one, in the service's own store.
        QProcess python;
        // The script folder goes first on sys.path, so the service's own store module is imported.
        // The values travel as argv, so none of them needs quoting inside the code string.
        python.start(QStringLiteral("python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import sys; sys.path.insert(0, sys.argv[1]); "
                                      "from localservice import store; "
                                      "store.Store(sys.argv[2]).add_account(sys.argv[3], "
                                      "sys.argv[4], fname='Other')"),
                       QFileInfo(LocalService::scriptPath()).path(), m_service->folder(),
                       QString::fromLatin1(OtherLogin), QString::fromLatin1(OtherPassword) });
        // Waits up to 60 s, then a non-zero exit code fails the whole case.
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(python.exitCode(), 0);
    }
    void cleanupTestCase() { QVERIFY(m_service->stop()); }
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        // Each test gets a newly loaded AppConfig, so the program is pointed at the service again
        // every time rather than once in initTestCase.
        m_service->useForProgram();
    }
    void cleanup() { AppConfig::destroyInstance(); }

    // Outcome 0 means logged in, 2 a wrong password and 1 an unknown login. Logins are compared
    // case by case, so "DEMO" counts as unknown.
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
        // The demo account offers every view the full-scan results window reads.
        const QJsonObject view = result.value("functions").toObject().value("view").toObject();
        // QVERIFY2 names the option that fails.
        for (const char *option :
             { "fingers", "efield", "efield_sectors", "chakras", "chakras_description", "analysis",
               "export_to_csv", "organs_balance", "organs_energy", "yin_yang", "vertebras",
               "teeth", "doshas", "lifestyle", "enneagram", "biorthytms", "products", "products2",
               "report", "diagram" })
            QVERIFY2(view.value(QLatin1String(option)).toBool(), option);
        for (const char *option : { "analysis_name", "analysis_header", "vertebras_name" })
            QVERIFY2(!view.value(QLatin1String(option)).toString().isEmpty(), option);
        // Both resource versions must be numbers, not texts.
        const QJsonObject versions = result.value("data_res_versions").toObject();
        QVERIFY(versions.value("lvd").isDouble());
        QVERIFY(versions.value("qv").isDouble());
    }

    // The standard JSON-RPC 2.0 codes: -32700 for a parse error, -32600 for an invalid request,
    // -32601 for an unknown method and -32602 for invalid params. Missing login data, or login
    // data that cannot be deciphered, count as invalid params.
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
        // An answer that echoed it would not be JSON.
        QTest::newRow("id not finite")
            << QByteArray(R"({"jsonrpc":"2.0","id":NaN,"method":"user_getInfo","params":{}})")
            << -32600;
    }
    // Even error answers carry "jsonrpc": "2.0".
    void malformedRequests()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        const QJsonObject answer = post(m_service->url(), body);
        QCOMPARE(answer.value("jsonrpc").toString(), QStringLiteral("2.0"));
        QCOMPARE(answer.value("error").toObject().value("code").toInt(), code);
    }

    // Numbers the program sends as C++ ints, and texts: what no int or text can hold is an
    // invalid parameter, named in the message, and nothing of the service's insides is told.
    void parameterValues_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("params");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString comments = QStringLiteral("exp_updateExpComments");
        const QString expIdError = QStringLiteral("expid must be a 32-bit integer");
        // NaN, the infinities and 1e400 can only be written as raw text, which is why these rows
        // go through demoRequest rather than QJsonObject.
        QTest::newRow("NaN") << comments << R"("expid":NaN,"comments":"c")" << -32602
                             << expIdError;
        QTest::newRow("Infinity") << comments << R"("expid":Infinity,"comments":"c")" << -32602
                                  << expIdError;
        QTest::newRow("-Infinity") << comments << R"("expid":-Infinity,"comments":"c")"
                                   << -32602 << expIdError;
        QTest::newRow("1e400") << comments << R"("expid":1e400,"comments":"c")" << -32602
                               << expIdError;
        QTest::newRow("10^30") << comments
                               << R"("expid":1000000000000000000000000000000,"comments":"c")"
                               << -32602 << expIdError;
        QTest::newRow("1e30") << comments << R"("expid":1e30,"comments":"c")" << -32602
                              << expIdError;
        // The limits are exact: 2147483647 passes, while one more or one below -2147483648 is
        // refused.
        QTest::newRow("2^31") << comments << R"("expid":2147483648,"comments":"c")" << -32602
                              << expIdError;
        QTest::newRow("-2^31 - 1") << comments << R"("expid":-2147483649,"comments":"c")"
                                   << -32602 << expIdError;
        QTest::newRow("fraction") << comments << R"("expid":1.5,"comments":"c")" << -32602
                                  << expIdError;
        QTest::newRow("text") << comments << R"("expid":"1","comments":"c")" << -32602
                              << expIdError;
        // An id in range passes the check and reaches the lookup. It finds no experiment, and the
        // bare result is 3.
        QTest::newRow("largest 32-bit id: no such experiment")
            << comments << R"("expid":2147483647,"comments":"c")" << 0 << QString();
        QTest::newRow("card id 1e400")
            << "exp_startExperiment" << R"("cardid":1e400,"exptype":1,"comments":"","chipid":"")"
            << -32602 << "cardid must be a 32-bit integer";
        QTest::newRow("finger NaN") << "exp_removeFinger" << R"("expid":1,"num":NaN)" << -32602
                                    << "num must be a 32-bit integer";
        QTest::newRow("upload created 10^30")
            << "exp_uploadExperiment"
            << R"("cardid":1,"fieldsarray":{},"exptype":1,"comments":"","chipid":"",)"
               R"("created":1000000000000000000000000000000,"explength":1,"expdata":"x")"
            << -32602 << "created must be a 32-bit integer";
        // A lone high surrogate cannot become valid text, so the value is refused as a text
        // parameter.
        QTest::newRow("lone surrogate in a text")
            << comments << R"("expid":1,"comments":"a\ud800b")" << -32602
            << "comments must be text";
    }
    void parameterValues()
    {
        QFETCH(QString, method);
        QFETCH(QString, params);
        QFETCH(int, code);
        QFETCH(QString, message);
        // demoRequest always sends id 7, so the answer must echo it.
        const QJsonObject answer = post(m_service->url(), demoRequest(method, params));
        QCOMPARE(answer.value("id").toInt(), 7);
        if (code == 0) {
            QVERIFY(!answer.contains("error"));
            QCOMPARE(answer.value("result").toInt(-1), 3);
            return;
        }
        // The whole error object is compared, so any member besides code and message fails the
        // row.
        QCOMPARE(answer.value("error").toObject(),
                 (QJsonObject{ { "code", code }, { "message", message } }));
    }

    // Every method and download that names a card or an experiment, called by another account
    // with the demo account's ids: refused as if they did not exist, while the owner's same
    // call succeeds.
    void idsOfAnotherAccount_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<bool>("bare");
        // Shared by the rows that name only an experiment.
        const QJsonObject expOnly{ { "expid", "$exp" } };
        // This row needs no placeholder: another account searching the demo card's name must get
        // errorcode 3.
        QTest::newRow("cards_findCard")
            << "cards_findCard" << QJsonObject{ { "fname", "Demo User" } } << false;
        QTest::newRow("exp_startExperiment")
            << "exp_startExperiment"
            << QJsonObject{ { "cardid", "$card" }, { "exptype", 8 }, { "comments", "" },
                            { "chipid", "0A" } }
            << false;
        QTest::newRow("exp_postNewFinger")
            << "exp_postNewFinger"
            << QJsonObject{ { "expid", "$exp" }, { "expfinger", 1 }, { "exptype", 8 },
                            { "expcx", 4 }, { "expcy", 4 }, { "exppic", fingerPicture() },
                            { "chipid", "0A" }, { "adddata", "" } }
            << false;
        // These methods and the uploads return the errorcode as the bare result.
        QTest::newRow("exp_updateExpComments")
            << "exp_updateExpComments"
            << QJsonObject{ { "expid", "$exp" }, { "comments", "changed" } } << true;
        QTest::newRow("exp_calcExp") << "exp_calcExp" << expOnly << true;
        QTest::newRow("exp_removeFinger")
            << "exp_removeFinger" << QJsonObject{ { "expid", "$exp" }, { "num", 0 } } << true;
        QTest::newRow("exp_recalcFingers")
            << "exp_recalcFingers"
            << QJsonObject{ { "expid", "$exp" }, { "fingernum", 0 },
                            { "ellipse", "Ellipse|1|2|3|4|5" } }
            << true;
        QTest::newRow("exp_uploadExperiment")
            << "exp_uploadExperiment"
            << QJsonObject{ { "cardid", "$card" }, { "fieldsarray", QJsonObject() },
                            { "exptype", 1 },       { "comments", "" },
                            { "chipid", "0A" },     { "created", 1600000000 },
                            { "explength", 1 },     { "expdata", "x" } }
            << true;
        // The downloads: an HTTP status in place of an errorcode.
        QTest::newRow("experiment file") << "/rqx/expget.php" << expOnly << true;
        QTest::newRow("report data") << "/rqx/expreport.php" << expOnly << true;
    }
    // Each row builds its own experiment, with one finger on the demo card, so no row depends on
    // what another row changed.
    void idsOfAnotherAccount()
    {
        QFETCH(QString, method);
        QFETCH(QJsonObject, params);
        QFETCH(bool, bare);
        const QString demo = QStringLiteral("demo");

        // The demo account's card, and a fresh one-finger series on it with one picture.
        QJsonObject result;
        RemoteContentSource source;
        source.setLoginPassword(demo, passwordHash(demo));
        QVERIFY(source.blockingCallObject(QStringLiteral("cards_findCard"),
                                          { { "fname", "Demo User" } }, result));
        const int cardId = result.value("retid").toInt();
        QVERIFY(cardId > 0);
        QVERIFY(source.blockingCallObject(
            QStringLiteral("exp_startExperiment"),
            { { "cardid", cardId }, { "exptype", 8 }, { "comments", "" }, { "chipid", "0A" } },
            result));
        const int expId = result.value("retid").toInt();
        QVERIFY(expId > 0);
        QVERIFY(source.blockingCallObject(QStringLiteral("exp_postNewFinger"),
                                          { { "expid", expId },
                                            { "expfinger", 0 },
                                            { "exptype", 8 },
                                            { "expcx", 4 },
                                            { "expcy", 4 },
                                            { "exppic", fingerPicture() },
                                            { "chipid", "0A" },
                                            { "adddata", "" } },
                                          result));
        QCOMPARE(result.value("errorcode").toInt(-1), 0);

        const QString other = QString::fromLatin1(OtherLogin);
        const QString otherPassword = QString::fromLatin1(OtherPassword);
        // Downloads: a file is written where the demo account's data for this experiment would
        // lie. The owner must get 200 and the other account 404, as if the file did not exist.
        if (method.startsWith(QLatin1Char('/'))) {
            // expget.php serves the ".lvd" file, and expreport.php serves the ".json" file.
            const QString suffix = method.endsWith("expget.php") ? "lvd" : "json";
            QDir().mkpath(m_service->folder() + "/files/demo");
            QFile file(m_service->folder()
                       + QStringLiteral("/files/demo/%1.%2").arg(expId).arg(suffix));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("data");
            file.close();
            // The three-argument arg fills %1 to %3, then .arg(expId) fills the last remaining %4.
            // For expId 12 this gives "/rqx/expget.php?login=other&pass=<hash>&expid=12".
            const QString query = QStringLiteral("%1?login=%2&pass=%3&expid=%4");
            QCOMPARE(getStatus(m_service->url(),
                               query.arg(method, other, passwordHash(otherPassword)).arg(expId)),
                     404);
            QCOMPARE(getStatus(m_service->url(),
                               query.arg(method, demo, passwordHash(demo)).arg(expId)),
                     200);
            return;
        }
        const QJsonObject call = withIds(params, cardId, expId);
        // The other account's call goes first, so the row's data are still as the setup left them
        // when it is refused with 3. The owner's same call must then succeed with 0.
        QCOMPARE(replyErrorCode(callAs(other, otherPassword, method, call), bare), 3);
        QCOMPARE(replyErrorCode(callAs(demo, demo, method, call), bare), 0);
    }

    // A card's way through the service: added with a label, found in each form, edited,
    // relabelled and deleted; another account reaches neither the card nor the label.
    void cardsAndLabels()
    {
        const QString demo = QStringLiteral("demo");
        const QString other = QString::fromLatin1(OtherLogin);
        const QString otherPassword = QString::fromLatin1(OtherPassword);
        // Only the result is returned. For the bare methods this is the number itself, compared
        // below with QJsonValue(0).
        auto call = [&](const QString &method, const QJsonObject &params) {
            return callAs(demo, demo, method, params).result();
        };

        // -65536 is 0xffff0000 as a signed 32-bit value. The label comes back as 0xff0000, with
        // the top byte dropped.
        QCOMPARE(call("labels_addLabel",
                      { { "isexp", false },
                        { "fieldsarray",
                          QJsonObject{ { "name", "Zz team" }, { "color", -65536 } } } }),
                 QJsonValue(0));
        QJsonObject labels = call("labels_getLabels", { { "isexp", false } }).toObject();
        QCOMPARE(labels.value("errorcode").toInt(-1), 0);
        // The check expects the new label at the end of the list.
        const QJsonObject label = labels.value("labellist").toArray().last().toObject();
        QCOMPARE(label.value("name").toString(), QStringLiteral("Zz team"));
        QCOMPARE(label.value("color").toInt(), 0xff0000);
        QCOMPARE(labels.value("total").toInt(), labels.value("labellist").toArray().size());
        const int labelId = label.value("id").toInt();
        // The experiment set is another set.
        const QJsonArray expLabels =
            call("labels_getLabels", { { "isexp", true } }).toObject().value("labellist").toArray();
        // The id of the new label must not appear among the experiment labels.
        for (const QJsonValue &entry : expLabels)
            QVERIFY(entry.toObject().value("id").toInt() != labelId);

        // id -1 is sent for a card that does not exist yet.
        const QJsonObject newCard{ { "id", -1 },           { "name", "Quentin Zorn" },
                                   { "sex", 0 },           { "birthday", "1970-03-04" },
                                   { "comments", "new" }, { "label", labelId } };
        QCOMPARE(call("cards_addCard", { { "fieldsarray", newCard } }), QJsonValue(0));
        const QJsonObject found = call("cards_findCard", { { "fname", "Quentin Zorn" },
                                                           { "orderfield", "name|1" },
                                                           { "pagesize", 2 } })
                                      .toObject();
        QCOMPARE(found.value("errorcode").toInt(-1), 0);
        // Sorted by name downwards, "Quentin Zorn" comes first of the demo cards.
        QCOMPARE(found.value("pagenum").toInt(-1), 0);
        const int cardId = found.value("retid").toInt();
        QVERIFY(cardId > 0);
        // Both special fname forms must lead to the same card as the plain name search.
        const QJsonObject byLetter =
            call("cards_findCard", { { "fname", "###q***" }, { "pagesize", 10 } }).toObject();
        QCOMPARE(byLetter.value("retid").toInt(), cardId);
        const QJsonObject byId =
            call("cards_findCard",
                 { { "fname", QStringLiteral("###%1+++").arg(cardId) }, { "pagesize", 1 } })
                .toObject();
        QCOMPARE(byId.value("retid").toInt(), cardId);
        // With one card per page, the card is not on page 0.
        QVERIFY(byId.value("pagenum").toInt() > 0);

        // The text filter "zorn" differs in case from the name, and the label filter is the label
        // id as text.
        QJsonObject page = call("cards_getCards", { { "frompos", 0 },
                                                    { "limit", 10 },
                                                    { "qfilter", "zorn" },
                                                    { "qlabelfilter", QString::number(labelId) },
                                                    { "orderfield", "" },
                                                    { "adddata", "" } })
                               .toObject();
        QCOMPARE(page.value("total").toInt(), 1);
        QJsonObject listed = page.value("cardslist").toArray().at(0).toObject();
        QCOMPARE(listed.value("birthday").toString(), QStringLiteral("1970-03-04"));
        QCOMPARE(listed.value("label").toInt(), labelId);
        QVERIFY(page.value("alphabet").toString().contains(QLatin1Char('Q')));

        // Only id, label and birthday are sent. Label 0 and an empty birthday clear those fields,
        // while the name stays as it was.
        QCOMPARE(call("cards_editCard",
                      { { "fieldsarray", QJsonObject{ { "id", cardId }, { "label", 0 },
                                                      { "birthday", "" } } } }),
                 QJsonValue(0));
        listed = call("cards_getCard", { { "id", cardId } })
                     .toObject().value("cardslist").toArray().at(0).toObject();
        QCOMPARE(listed.value("label").toInt(), 0);
        QCOMPARE(listed.value("birthday").toString(), QString());
        QCOMPARE(listed.value("name").toString(), QStringLiteral("Quentin Zorn"));

        // Another account: the card and the label are not its own.
        const QJsonObject renamed{ { "id", cardId }, { "name", "Taken" } };
        // Each card and label call of the other account gets errorcode 6, even adding a card that
        // names the demo label. Edit, delete and label calls give a bare result, and getCard gives
        // a result object.
        QCOMPARE(replyErrorCode(callAs(other, otherPassword, "cards_editCard",
                                       { { "fieldsarray", renamed } }), true), 6);
        QCOMPARE(replyErrorCode(callAs(other, otherPassword, "cards_deleteCard",
                                       { { "id", cardId } }), true), 6);
        QCOMPARE(replyErrorCode(callAs(other, otherPassword, "cards_getCard",
                                       { { "id", cardId } }), false), 6);
        QCOMPARE(replyErrorCode(callAs(other, otherPassword, "labels_deleteLabel",
                                       { { "isexp", false }, { "id", labelId } }), true), 6);
        QCOMPARE(replyErrorCode(callAs(other, otherPassword, "cards_addCard",
                                       { { "fieldsarray", newCard } }), true), 6);

        QCOMPARE(call("labels_editLabel",
                      { { "isexp", false },
                        { "fieldsarray", QJsonObject{ { "id", labelId }, { "name", "Zz" },
                                                      { "color", 0x00ff00 } } } }),
                 QJsonValue(0));
        // After deletion the owner also gets 6 for the card. The label is removed last, once no
        // card uses it.
        QCOMPARE(call("cards_deleteCard", { { "id", cardId } }), QJsonValue(0));
        QCOMPARE(call("cards_getCard", { { "id", cardId } }).toObject().value("errorcode"),
                 QJsonValue(6));
        QCOMPARE(call("labels_deleteLabel", { { "isexp", false }, { "id", labelId } }),
                 QJsonValue(0));
    }

    // Values that must not reach the database as they are.
    void cardParametersAreChecked_data()
    {
        // Each row is raw params text for demoRequest. The answer must be -32602, and the demo
        // cards must stay untouched.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("params");
        QTest::newRow("sort column outside the list")
            << "cards_getCards"
            << "\"frompos\":0,\"limit\":5,\"qfilter\":\"\",\"qlabelfilter\":\"-1\","
               "\"orderfield\":\"fname;DROP TABLE cards|0\",\"adddata\":\"\"";
        QTest::newRow("label filter that is no list of numbers")
            << "cards_getCards"
            << "\"frompos\":0,\"limit\":5,\"qfilter\":\"\",\"qlabelfilter\":\"1) OR (1=1\","
               "\"orderfield\":\"\",\"adddata\":\"\"";
        QTest::newRow("negative start")
            << "cards_getCards"
            << "\"frompos\":-5,\"limit\":5,\"qfilter\":\"\",\"qlabelfilter\":\"-1\","
               "\"orderfield\":\"\",\"adddata\":\"\"";
        QTest::newRow("birthday in another form")
            << "cards_addCard" << "\"fieldsarray\":{\"name\":\"X\",\"birthday\":\"04.03.1970\"}";
        QTest::newRow("card without a name")
            << "cards_addCard" << "\"fieldsarray\":{\"name\":\" \"}";
        QTest::newRow("label set that is no flag")
            << "labels_getLabels" << "\"isexp\":\"yes\"";
    }
    void cardParametersAreChecked()
    {
        QFETCH(QString, method);
        QFETCH(QString, params);
        const QJsonObject answer = post(m_service->url(), demoRequest(method, params));
        // If a bad value had reached the database, the demo card would no longer be found.
        QCOMPARE(answer.value("error").toObject().value("code").toInt(), -32602);
        // The cards are all still there.
        const QJsonObject found = callAs("demo", "demo", "cards_findCard",
                                         { { "fname", "Demo User" } }).result().toObject();
        QCOMPARE(found.value("errorcode").toInt(-1), 0);
    }

    void filterTextIsMatchedLiterally()
    {
        // "%" is taken as literal text, and no card name holds it, so the total is 0.
        const QJsonObject page = callAs("demo", "demo", "cards_getCards",
                                        { { "frompos", 0 }, { "limit", 50 }, { "qfilter", "%" },
                                          { "qlabelfilter", "-1" }, { "orderfield", "" },
                                          { "adddata", "" } })
                                     .result().toObject();
        QCOMPARE(page.value("errorcode").toInt(-1), 0);
        QCOMPARE(page.value("total").toInt(-1), 0);
    }

    void wrongKeyIsRefused()
    {
        // The program's key differs from the service's, so the login data do not decipher, and the
        // answer is the JSON-RPC error -32602.
        AppConfig::instance()->setValue(QStringLiteral("web/cipherKey"), "fedcba9876543210");
        QCOMPARE(loginOutcome(QStringLiteral("demo"), QStringLiteral("demo")), -32602);
    }

    // Whoever started the service may stop it as soon as it has announced its address.
    void stopsCleanlyRightAfterItsAddress()
    {
        // Ten fresh services, each stopped at once. Every stop must report success, and the run
        // number is printed on failure.
        for (int run = 0; run < 10; ++run) {
            LocalService service;
            QVERIFY(service.isValid());
            QVERIFY2(service.stop(), qPrintable(QStringLiteral("run %1").arg(run)));
        }
    }

    void dataSurviveARestart()
    {
        // The data folder outlives both services.
        QTemporaryDir data;
        {
            LocalService first(data.path());
            QVERIFY(first.isValid());
            QVERIFY(first.stop());
        }
        // An independent client changes the stored account between the runs.
        QProcess sqlite;
        // Another process changes the stored account directly in service.sqlite. The second
        // service must read the stored file, not values kept from the first run.
        sqlite.start(QStringLiteral("python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import sqlite3,sys; db=sqlite3.connect(sys.argv[1]); "
                                      "db.execute(\"UPDATE accounts SET fname='Kept' WHERE "
                                      "login='demo'\"); db.commit()"),
                       data.filePath(QStringLiteral("service.sqlite")) });
        // Waits up to 20 s, then requires exit code 0.
        QVERIFY(sqlite.waitForFinished(20000));
        QCOMPARE(sqlite.exitCode(), 0);

        LocalService second(data.path());
        QVERIFY(second.isValid());
        // Points the program at the second service for this test. The next init points it back at
        // the shared one.
        second.useForProgram();
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("demo"), passwordHash(QStringLiteral("demo")));
        QJsonObject result;
        QVERIFY(source.blockingCallObject(QStringLiteral("user_getInfo"), {}, result));
        QCOMPARE(result.value("fname").toString(), QStringLiteral("Kept"));
        QVERIFY(second.stop());
    }
};

// Creates a QCoreApplication without a GUI and runs every test slot in order.
QTEST_GUILESS_MAIN(tst_WebService)
#include "tst_webservice.moc"
