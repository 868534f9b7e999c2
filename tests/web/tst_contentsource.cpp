/*
 * Checks the JSON-RPC path of RemoteContentSource, and of JsonRpcHttpClient on its own, against a
 * TestHttpServer on the loopback address or, for request ids, the LocalService. Each test points
 * the program's configured server at its target with pointAt. It then calls through the source
 * either asynchronously, reading the JsonRpcMessage from the first argument of the ready signal,
 * or with the blocking calls, and compares what the server read or what came back. init gives each
 * test an empty config file holding the service's cipher key, and cleanup destroys the config
 * singleton, so settings written by one test never reach the next.
 */
#include "localservice.h"
#include "testhttpserver.h"

#include "core/appconfig.h"
#include "core/checksums.h"
#include "core/debuglogger.h"
#include "web/contentsourcemanager.h"
#include "web/jsonrpchttpclient.h"
#include "web/remotecontentsource.h"
#include "web/stringcipher.h"

#include <QtTest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>

namespace {

// Parses a body as JSON and returns its top-level object. A body that is not valid JSON, or whose
// top level is not an object, gives an empty object, so the field checks on it fail instead of
// reading garbage.
QJsonObject requestOf(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

// A response whose whole body is size bytes long: a text result padded to fit.
QByteArray responseOfSize(int size)
{
    // The head is 34 bytes and the tail 2, so the padding is size minus 36: responseOfSize(1024)
    // carries 988 'r' characters in its result, and responseOfSize(5000) carries 4964. Sizes below
    // 36 leave no room for padding; the tests pass 1024 and 5000.
    const QByteArray head = R"({"jsonrpc":"2.0","id":1,"result":")";
    const QByteArray tail = "\"}";
    return head + QByteArray(size - head.size() - tail.size(), 'r') + tail;
}

// The answers of a server that sends more than 1024 bytes; the connection stays open after them,
// so only the bound can end the exchange.
void addOversizedAnswers()
{
    // Three rows: a Content-Length of 1073741824 with only a few bytes behind it, a 5000-byte body
    // with no length that only a close could end, and a correct length with all 5000 bytes sent.
    // Each row goes past a bound of 1024, by its announced length or by the bytes on the wire.
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("announced, a few bytes sent")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n{\"jsonrpc\"");
    QTest::newRow("sent without a length")
        << QByteArray("HTTP/1.1 200 OK\r\n\r\n") + responseOfSize(5000);
    QTest::newRow("announced and sent whole") << TestHttpServer::httpAnswer(responseOfSize(5000));
}

} // namespace

class tst_ContentSource : public QObject
{
    Q_OBJECT

private:
    // Holds config.ini for every test of the case; the folder lives as long as the test object,
    // while init deletes and reloads the file inside it.
    QTemporaryDir m_dir;

    // Stores only the scheme, host and port of url as web/server, then selects the "en" server on
    // the NetworkManager; sourcesFollowTheServerChoice pairs a web/server_ru value with "ru" in
    // the same way.
    void pointAt(const QUrl &url)
    {
        AppConfig::instance()->setValue(QStringLiteral("web/server"),
                                        url.toString(QUrl::RemovePath));
        NetworkManager::instance()->setServer(QStringLiteral("en"));
    }

private slots:
    // Deleting the file before loading it gives each test empty settings. The cipher key is the
    // service's test key, which requestOnTheWire relies on when the service's cipher reads the
    // login data back. The blocking time-out is static and several tests raise it, so it is set
    // back to 0 here.
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->setValue(QStringLiteral("web/cipherKey"), LocalService::testKey());
        RemoteContentSource::setBlockingTimeout(0);
    }
    // Destroying the singleton drops the settings this test wrote before the next init loads the
    // emptied file.
    void cleanup() { AppConfig::destroyInstance(); }

    // The server answers result 0 at once, so blockingCallInt returns 0. The real check is the
    // request body kept in lastBody: a JSON-RPC 2.0 request naming the method, with the caller's
    // other params passed through unchanged.
    void requestOnTheWire()
    {
        TestHttpServer server(TestHttpServer::Immediate);
        server.answer = TestHttpServer::httpAnswer(R"({"jsonrpc":"2.0","id":1,"result":0})");
        pointAt(server.url());
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("anna"), passwordHash(QStringLiteral("pw")));
        QCOMPARE(source.blockingCallInt(QStringLiteral("exp_calcExp"),
                                        { { "expid", 5 }, { "logindata", "caller's" } }),
                 0);
        const QJsonObject request = requestOf(server.lastBody);
        QCOMPARE(request.value("jsonrpc").toString(), QStringLiteral("2.0"));
        QCOMPARE(request.value("method").toString(), QStringLiteral("exp_calcExp"));
        const QJsonObject params = request.value("params").toObject();
        QCOMPARE(params.value("expid").toInt(), 5);
        // The caller's "logindata" is replaced; the service's cipher reads ours.
        QCOMPARE(
            runServiceCipher(QStringLiteral("--decipher"), params.value("logindata").toString()),
            "anna|||" + passwordHash(QStringLiteral("pw")) + "|||lumivex");
    }

    // Needs no server, since loginData is built locally. Even with an empty login and password it
    // deciphers to the two "|||" separators and the fixed last field, so the service still gets
    // three fields.
    void emptyAccountStillHasLoginData()
    {
        RemoteContentSource source;
        source.setLoginPassword(QString(), QString());
        const StringCipher cipher(StringCipher::programKey());
        QCOMPARE(cipher.decipherText(source.loginData()), QStringLiteral("||||||lumivex"));
    }

    // Three requests from two sources go to the local service. Once all three ready signals have
    // come, the sorted ids must be consecutive, so the id counter is shared between sources and
    // not restarted in each. The first source must also have received exactly its own two replies.
    void idsIncreaseAcrossSources()
    {
        LocalService service;
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        service.useForProgram();
        RemoteContentSource first;
        RemoteContentSource second;
        QSignalSpy firstReady(&first, &ContentSource::ready);
        QSignalSpy secondReady(&second, &ContentSource::ready);
        first.sendRequest(QStringLiteral("user_getInfo"), {});
        second.sendRequest(QStringLiteral("user_getInfo"), {});
        first.sendRequest(QStringLiteral("user_getInfo"), {});
        // QTRY_COMPARE_WITH_TIMEOUT keeps the event loop running while it polls, which the replies
        // need in order to arrive; it gives up after 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(firstReady.count() + secondReady.count(), 3, 20000);
        QList<int> ids;
        for (const QSignalSpy *spy : { &firstReady, &secondReady })
            for (const QList<QVariant> &arguments : *spy)
                ids.append(arguments.first().value<JsonRpcMessage>().id());
        std::sort(ids.begin(), ids.end());
        QCOMPARE(firstReady.count(), 2);
        QCOMPARE(ids.at(1), ids.at(0) + 1);
        QCOMPARE(ids.at(2), ids.at(0) + 2);
    }

    // An error status ends the exchange with its first piece of body, also when the body goes on
    // without end: a JSON-RPC error there is the service's answer, anything else an error that
    // names the status.
    void errorsBecomeErrorMessages_data()
    {
        // Each row gives the raw HTTP answer, an optional endless piece sent after it, the
        // expected error code and the start of the message. Replies from the service keep their
        // own code. HTTP error pages become -32300, naming the reason, the status and the start of
        // the body. Bodies that are not JSON-RPC become -32700.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("endless");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QByteArray busy =
            R"({"jsonrpc":"2.0","id":1,"error":{"code":-32000,"message":"busy"}})";
        // Neither a length nor chunks: the body runs until the connection closes.
        const auto withoutEnd = [](const QByteArray &status, const QByteArray &start) {
            // There is no Content-Length and no chunking, so only a close could end the body; with
            // endlessPiece set the server never closes, and the client has to stop reading on its
            // own.
            return "HTTP/1.1 " + status + "\r\nConnection: close\r\n\r\n" + start;
        };
        QTest::newRow("error reply") << TestHttpServer::httpAnswer(
            R"({"jsonrpc":"2.0","id":1,"error":{"code":-32601,"message":"Method not found"}})")
                                     << QByteArray() << -32601 << "Method not found";
        QTest::newRow("error reply with an error status")
            << TestHttpServer::httpAnswer(busy, 500, "Internal Server Error") << QByteArray()
            << -32000 << "busy";
        QTest::newRow("error reply with an error status, body without end")
            << withoutEnd("500 Internal Server Error", busy) << QByteArray(2000, ' ') << -32000
            << "busy";
        QTest::newRow("HTTP error page")
            << TestHttpServer::httpAnswer("<html>gone</html>", 404, "Not Found") << QByteArray()
            << -32300 << "server replied: Not Found (HTTP 404): <html>gone</html>";
        // The expected message ends at "<html>" and is matched with startsWith, since how much of
        // the endless body follows it may vary.
        QTest::newRow("HTTP error page without end")
            << withoutEnd("502 Bad Gateway", "<html>") << QByteArray("<p>down</p>").repeated(200)
            << -32300 << "server replied: Bad Gateway (HTTP 502): <html>";
        QTest::newRow("unreadable body") << TestHttpServer::httpAnswer("{\"jsonrpc\":")
                                         << QByteArray() << -32700 << "invalid JSON-RPC reply";
        QTest::newRow("JSON that is no JSON-RPC")
            << TestHttpServer::httpAnswer(R"({"result":1})") << QByteArray() << -32700
            << "invalid JSON-RPC reply";
    }
    // Runs one asynchronous call and then two blocking calls against the same server, three
    // connections in all. A failed call gives -1 from blockingCallInt, and blockingCallObject
    // returns false and empties the object it was handed, so the stale key does not survive a
    // failure.
    void errorsBecomeErrorMessages()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, endless);
        QFETCH(int, code);
        QFETCH(QString, message);
        TestHttpServer server(TestHttpServer::Immediate);
        server.answer = answer;
        server.endlessPiece = endless;
        pointAt(server.url());
        RemoteContentSource source;
        QSignalSpy ready(&source, &ContentSource::ready);
        source.sendRequest(QStringLiteral("x"), {});
        QVERIFY(ready.wait(20000));
        const JsonRpcMessage reply = ready.first().first().value<JsonRpcMessage>();
        QCOMPARE(reply.type(), JsonRpcMessage::Error);
        QCOMPARE(reply.errorCode(), code);
        QVERIFY2(reply.errorMessage().startsWith(message), qPrintable(reply.errorMessage()));

        QCOMPARE(source.blockingCallInt(QStringLiteral("x"), {}), -1);
        QJsonObject object { { "stale", 1 } };
        QVERIFY(!source.blockingCallObject(QStringLiteral("x"), {}, object));
        QVERIFY(object.isEmpty());
        // The client ended each endless body; the server got out little of it.
        if (!endless.isEmpty()) {
            // closedByClient counts disconnections of endless connections, so 3 means the client
            // closed each of the three; endlessSent under 16 MiB shows the client stopped reading
            // soon after each body began.
            QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient, 3, 20000);
            QVERIFY2(server.endlessSent < 16 * 1048576,
                     qPrintable(QString::number(server.endlessSent)));
        }
    }

    // Uses JsonRpcHttpClient directly with a password in the endpoint's query, so the check is
    // that the transport error text leaves that password out.
    void networkErrorIsMasked()
    {
        // A port that was just free: nobody listens there.
        quint16 port = 0;
        {
            // Listening on port 0 gets a free port from the system. The probe is destroyed at the
            // end of the block, so nothing listens there when the request goes out.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        QNetworkAccessManager manager;
        JsonRpcHttpClient client(&manager);
        client.setEndPoint(
            QUrl(QStringLiteral("http://127.0.0.1:%1/rqx/rpc.php?login=a&pass=s3cret").arg(port)));
        const JsonRpcMessage reply = client.sendMessageBlocking(
            JsonRpcMessage::createRequest(QStringLiteral("x"), {}), 20000);
        QCOMPARE(reply.type(), JsonRpcMessage::Error);
        QCOMPARE(reply.errorCode(), int(JsonRpcMessage::TransportError));
        QVERIFY(!reply.errorMessage().contains(QLatin1String("s3cret")));
    }

    // The Silent server reads the request and never answers, so with a 300 ms blocking time-out
    // the call ends as error -32100, "request timed out", and blockingCallInt maps that error to
    // -1.
    void blockingCallTimesOut()
    {
        TestHttpServer server(TestHttpServer::Silent);
        pointAt(server.url());
        RemoteContentSource::setBlockingTimeout(300);
        RemoteContentSource source;
        const JsonRpcMessage reply = source.sendBlockingRequest(QStringLiteral("x"), {});
        QCOMPARE(reply.type(), JsonRpcMessage::Error);
        QCOMPARE(reply.errorCode(), -32100);
        QCOMPARE(reply.errorMessage(), QStringLiteral("request timed out"));
        QCOMPARE(source.blockingCallInt(QStringLiteral("x"), {}), -1);
    }

    // The SlowReader server takes 96 KiB every 50 ms, and its socket's read buffer is capped at
    // that chunk. The 24 MiB image alone needs 256 reads, about 12.8 seconds, over three times the
    // 4000 ms time-out. The call must still return errorcode 0 after more than 6000 ms, and
    // requests == 1 shows the upload was not sent twice.
    void slowUploadDoesNotTimeOut()
    {
        TestHttpServer server(TestHttpServer::SlowReader);
        server.answer =
            TestHttpServer::httpAnswer(R"({"jsonrpc":"2.0","id":1,"result":{"errorcode":0}})");
        pointAt(server.url());
        const int timeout = 4000;
        RemoteContentSource::setBlockingTimeout(timeout);
        RemoteContentSource source;
        QElapsedTimer elapsed;
        elapsed.start();
        const QJsonObject params { { "image", QString(24 * 1024 * 1024, QLatin1Char('A')) } };
        QCOMPARE(source.blockingCallInt(QStringLiteral("exp_postNewFinger"), params), 0);
        // The upload took longer than the time-out, so only its progress kept the wait alive.
        QVERIFY2(elapsed.elapsed() > timeout * 3 / 2,
                 qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(server.requests, 1);
    }

    void oversizedReplyIsRefused_data() { addOversizedAnswers(); }
    // With web/maxReplySize at 1024 and keepOpen set, no close or length ends the exchange, so the
    // exact error text proves the bound stopped it. A blocking time-out of 30000 ms would end the
    // call with a different message.
    void oversizedReplyIsRefused()
    {
        QFETCH(QByteArray, answer);
        AppConfig::instance()->setValue(QStringLiteral("web/maxReplySize"), 1024);
        TestHttpServer server(TestHttpServer::Immediate);
        server.keepOpen = true;
        server.answer = answer;
        pointAt(server.url());
        RemoteContentSource::setBlockingTimeout(30000);
        RemoteContentSource source;
        const QString error = QStringLiteral("Reply larger than 1024 bytes (web/maxReplySize)");

        QSignalSpy ready(&source, &ContentSource::ready);
        source.sendRequest(QStringLiteral("x"), {});
        QVERIFY(ready.wait(20000));
        const JsonRpcMessage reply = ready.first().first().value<JsonRpcMessage>();
        QCOMPARE(reply.type(), JsonRpcMessage::Error);
        QCOMPARE(reply.errorCode(), int(JsonRpcMessage::TransportError));
        QCOMPARE(reply.errorMessage(), error);

        const JsonRpcMessage blocking = source.sendBlockingRequest(QStringLiteral("x"), {});
        QCOMPARE(blocking.errorCode(), int(JsonRpcMessage::TransportError));
        QCOMPARE(blocking.errorMessage(), error);

        // The next call, whose reply is just at the bound, goes through.
        server.keepOpen = false;
        // A body of exactly 1024 bytes, headers not counted, is accepted, so the bound is
        // inclusive; the result compared is the padded string from responseOfSize.
        server.answer = TestHttpServer::httpAnswer(responseOfSize(1024));
        QJsonValue result;
        QVERIFY(source.blockingCall(QStringLiteral("x"), {}, result));
        QCOMPARE(result, requestOf(responseOfSize(1024)).value("result"));
    }

    // The rows spell out blockingCallInt's mapping. An integer result is returned as it is, and an
    // object with an integer errorcode returns that code. Anything else gives -1: a fraction,
    // null, text, an object without errorcode, or an errorcode given as a string.
    void integerOutcome_data()
    {
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<int>("outcome");
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("integer") << QByteArray("42") << 42;
        QTest::newRow("object with errorcode 0") << QByteArray(R"({"errorcode":0,"retid":7})") << 0;
        QTest::newRow("object with errorcode 3") << QByteArray(R"({"errorcode":3})") << 3;
        QTest::newRow("object without errorcode") << QByteArray(R"({"retid":7})") << -1;
        QTest::newRow("errorcode as text") << QByteArray(R"({"errorcode":"0"})") << -1;
        QTest::newRow("text") << QByteArray(R"("done")") << -1;
        QTest::newRow("fraction") << QByteArray("0.5") << -1;
        QTest::newRow("null") << QByteArray("null") << -1;
    }
    void integerOutcome()
    {
        QFETCH(QByteArray, result);
        QFETCH(int, outcome);
        TestHttpServer server(TestHttpServer::Immediate);
        server.answer =
            TestHttpServer::httpAnswer(R"({"jsonrpc":"2.0","id":1,"result":)" + result + "}");
        pointAt(server.url());
        RemoteContentSource source;
        QCOMPARE(source.blockingCallInt(QStringLiteral("x"), {}), outcome);
    }

    // A result that is not an object still counts as a successful call, so blockingCallObject
    // returns true, yet the object passed in is emptied instead of keeping its stale key.
    void objectOfANumberIsEmpty()
    {
        TestHttpServer server(TestHttpServer::Immediate);
        server.answer = TestHttpServer::httpAnswer(R"({"jsonrpc":"2.0","id":1,"result":5})");
        pointAt(server.url());
        RemoteContentSource source;
        QJsonObject object { { "stale", 1 } };
        QVERIFY(source.blockingCallObject(QStringLiteral("x"), {}, object));
        QVERIFY(object.isEmpty());
    }

    // One source is created while the "en" server points at main. After setServer("ru") it sends
    // its second call to the other server, so a source follows a server change made after it was
    // built; each server sees exactly one request.
    void sourcesFollowTheServerChoice()
    {
        TestHttpServer main(TestHttpServer::Immediate);
        TestHttpServer second(TestHttpServer::Immediate);
        main.answer = second.answer =
            TestHttpServer::httpAnswer(R"({"jsonrpc":"2.0","id":1,"result":0})");
        AppConfig::instance()->setValue(QStringLiteral("web/server_ru"),
                                        second.url().toString(QUrl::RemovePath));
        pointAt(main.url());
        RemoteContentSource source;
        QCOMPARE(source.blockingCallInt(QStringLiteral("x"), {}), 0);
        NetworkManager::instance()->setServer(QStringLiteral("ru"));
        QCOMPARE(source.blockingCallInt(QStringLiteral("x"), {}), 0);
        QCOMPARE(main.requests, 1);
        QCOMPARE(second.requests, 1);
    }

    // The manager is a singleton that outlives each test. createSource parents the new source to
    // owner and gives it the account set at that moment, and a later setLoginPassword leaves the
    // existing source's login as it was. The last line clears the account for later tests.
    void managerHandsItsAccountToNewSources()
    {
        ContentSourceManager *manager = ContentSourceManager::instance();
        manager->setLoginPassword(QStringLiteral("anna"), QStringLiteral("hash"));
        QObject owner;
        ContentSource *source = manager->createSource(&owner);
        QCOMPARE(source->parent(), &owner);
        QVERIFY(source->isInitialized());
        QCOMPARE(source->login(), QStringLiteral("anna"));
        QCOMPARE(source->password(), QStringLiteral("hash"));
        manager->setLoginPassword(QStringLiteral("bert"), QStringLiteral("other"));
        QCOMPARE(source->login(), QStringLiteral("anna"));
        manager->setLoginPassword(QString(), QString());
    }
};

// QTEST_GUILESS_MAIN runs the case under a QCoreApplication, which gives the sockets and timers
// their event loop without a GUI.
QTEST_GUILESS_MAIN(tst_ContentSource)
#include "tst_contentsource.moc"
