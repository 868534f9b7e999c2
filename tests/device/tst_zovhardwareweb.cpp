/*
 * Tests the web transport against an in-process WebSocket server that plays the relay on a free
 * local port. init points the transport's URL source at that server. Each test first connects with
 * connectTransport and usually opens camera "cam1" with openTransport. It then sets the relay's
 * onRequest to answer the read, write and parameter requests that follow, and checks the
 * transport's results, log and requests. Messages on the one socket arrive in order, so
 * relayHasSeenAllSent and the list messages serve as barriers. "list" requests are only counted,
 * so the periodic polling never disturbs the recorded requests.
 */
#include "devicetestenv.h"

#include "device/zovhardwareweb.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest/QtTest>

// The relay's side, played on 127.0.0.1: it records every request and answers as each test says.
class RelayDouble : public QObject
{
    Q_OBJECT

public:
    // Answers one request; the default answers nothing.
    std::function<void(const QJsonObject &request)> onRequest;
    // Every request other than "list", in arrival order; openTransport clears it so tests count
    // only their own.
    QList<QJsonObject> requests;
    // Counts accepted sockets; the reconnect test waits for it to reach 2.
    int connections = 0;

    RelayDouble()
        : server(QStringLiteral("relay"), QWebSocketServer::NonSecureMode)
    {
        // Port 0 lets the system choose a free port, which url() reads back.
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QWebSocketServer::newConnection, this, [this] {
            // Only the newest socket is kept, so after a reconnect send and answer go to the new
            // one.
            client = server.nextPendingConnection();
            // Parented to the double, so the socket is destroyed with it in cleanup.
            client->setParent(this);
            ++connections;
            connect(client, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
                const QJsonObject request = QJsonDocument::fromJson(text.toUtf8()).object();
                // Polling lists are counted instead of stored, so that they never shift the
                // indexes tests use in requests.
                if (request.value(QStringLiteral("command")).toString() == QLatin1String("list"))
                    ++listRequests;
                else
                    requests.append(request);
                // The handler runs after the request was recorded, so inside it requests.size()
                // already includes the current one (readsWithReadAhead relies on that).
                if (onRequest)
                    onRequest(request);
            });
        });
    }
    // Built from the port actually bound, since listen was given port 0.
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(server.serverPort())); }
    // Needs a connected client, as do sendText, answer and dropClient.
    void send(const QJsonObject &message)
    {
        client->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
    void sendText(const QString &text) { client->sendTextMessage(text); }
    // An answer to a request, echoing its id unless told otherwise.
    void answer(const QJsonObject &request, const QJsonValue &value, int bytes = 0, bool echoId = true)
    {
        QJsonObject message{ { QStringLiteral("command"), QStringLiteral("answer") },
                             { QStringLiteral("bytes"), bytes } };
        // An undefined value leaves the key out entirely, while QJsonValue::Null sends "value":
        // null; nullAndAbsentValues tells the two apart.
        if (!value.isUndefined())
            message.insert(QStringLiteral("value"), value);
        // With echoId false the message carries no "id" key at all, which covers a camera side
        // that does not use ids.
        if (echoId)
            message.insert(QStringLiteral("id"), request.value(QStringLiteral("id")));
        send(message);
    }
    // Closing from the server side is how reconnectsAfterASecond makes the transport see a
    // disconnect.
    void dropClient() { client->close(); }

    QWebSocketServer server;
    // Null until the first connection arrives.
    QWebSocket *client = nullptr;
    // Number of "list" requests seen, including those sent while connecting.
    int listRequests = 0;
};

class TestZovHardwareWeb : public QObject
{
    Q_OBJECT

private:
    // Created first and reset last, so it outlives the transport and the relay; the tests read its
    // log.
    std::unique_ptr<DeviceTestEnv> env;
    std::unique_ptr<RelayDouble> relay;
    // Reset before the relay in cleanup, so it is destroyed while its server still exists.
    std::unique_ptr<ZovHardwareWeb> transport;

    // Waits for both sides, since the transport may report itself connected before the server has
    // taken the socket, or the reverse.
    void connectTransport()
    {
        transport->connectToHost();
        QTRY_VERIFY(transport->checkStatus());
        QTRY_COMPARE(relay->connections, 1);
    }
    // Opens on camera "cam1", the relay answering "getparams" with settings.
    void openTransport()
    {
        // The getparams answer reuses the "getparams" command and echoes the id, not the "answer"
        // form; its value becomes remoteParams.
        relay->onRequest = [this](const QJsonObject &request) {
            if (request.value(QStringLiteral("command")).toString() == QLatin1String("getparams"))
                relay->send({ { QStringLiteral("command"), QStringLiteral("getparams") },
                              { QStringLiteral("id"), request.value(QStringLiteral("id")) },
                              { QStringLiteral("value"), QJsonObject{ { QStringLiteral("processImage"), true } } } });
        };
        // Chip id and preferred device are both "cam1"; readsWithReadAhead checks that read
        // requests name that device.
        transport->setChipId(QStringLiteral("cam1"));
        transport->setPreferredDevice(QStringLiteral("cam1"));
        QVERIFY(transport->open(QIODevice::ReadWrite));
        // Drops the getparams request, so each test sees only what it sends itself.
        relay->requests.clear();
    }

    // Sends a request after whatever the transport has sent so far and returns once the relay
    // has it: messages arrive in order, so the relay has seen everything sent before.
    void relayHasSeenAllSent()
    {
        // The marker is found by size, not content, so it must be the only request sent before
        // this wait returns.
        const int before = relay->requests.size();
        const int answerTimeout = transport->answerTimeout();
        // With a zero answer time-out, sendSetParams does not block waiting for a reply the relay
        // never sends.
        transport->setAnswerTimeout(0); // the relay does not answer it
        transport->sendSetParams({ { QStringLiteral("marker"), true } });
        transport->setAnswerTimeout(answerTimeout);
        // Because the marker is the last message sent, its arrival proves that every earlier
        // message has arrived.
        QTRY_COMPARE(relay->requests.size(), before + 1);
        QCOMPARE(relay->requests.last().value(QStringLiteral("command")).toString(),
                 QStringLiteral("setparams"));
    }

    // For the tests that wait out an answer that never comes.
    static constexpr int ShortAnswerTimeout = 300;

private slots:
    void init()
    {
        // A fresh environment per test keeps the log and settings of one test out of the next.
        env = std::make_unique<DeviceTestEnv>();
        relay = std::make_unique<RelayDouble>();
        const QUrl url = relay->url();
        // The lambda captures the URL by value, so it never reads the relay after that is
        // destroyed.
        ZovHardwareWeb::setUrlSource([url] { return url; });
        transport = std::make_unique<ZovHardwareWeb>();
        // The relay answers at once, but a loaded machine may take its time to pass it on.
        transport->setAnswerTimeout(10000);
    }
    // Order matters: the transport goes before the relay it talks to, the static URL source is
    // cleared before the next test, and the environment goes last.
    void cleanup()
    {
        // Destroyed first while the relay still exists.
        transport.reset();
        relay.reset();
        // An empty source stops later tests from reaching a server that no longer exists.
        ZovHardwareWeb::setUrlSource({});
        env.reset();
    }

    void listsTheRelaysCameras()
    {
        connectTransport();
        // The transport asks for the list on its own once connected; the test sends the list only
        // after that.
        QTRY_VERIFY(relay->listRequests > 0);
        // QJsonObject keeps its keys sorted, so on the wire "a1" comes before "b2" whatever order
        // they are written in here.
        relay->send({ { QStringLiteral("command"), QStringLiteral("list") },
                      { QStringLiteral("value"),
                        QJsonObject{ { QStringLiteral("b2"), QStringLiteral("Camera B") },
                                     { QStringLiteral("a1"), QStringLiteral("Camera A") } } } });
        QTRY_COMPARE(transport->deviceListCopy().size(), 2);
        QVERIFY(transport->enumerateDevices());
        // For the entry "a1": "Camera A", name and key are both the JSON key, detail is its text,
        // and report is a fixed "Web device".
        const HardwareItem first = transport->deviceList().at(0);
        QCOMPARE(first.name, QStringLiteral("a1"));
        QCOMPARE(first.key, QStringLiteral("a1"));
        QCOMPARE(first.detail, QStringLiteral("Camera A"));
        QCOMPARE(first.report, QStringLiteral("Web device"));
        // A value that is not an object empties the list instead of keeping the old one.
        relay->send({ { QStringLiteral("command"), QStringLiteral("list") }, { QStringLiteral("value"), 5 } });
        QTRY_VERIFY(transport->deviceListCopy().isEmpty());
        QCOMPARE(transport->typeName(), QStringLiteral("Web"));
        QVERIFY(!transport->isPhysical());
    }

    void opensWithTheRemoteSettings()
    {
        connectTransport();
        openTransport();
        QCOMPARE(transport->remoteParams().value(QStringLiteral("processImage")), QVariant(true));
        // The count after opening; polling must not raise it while the transport stays open.
        const int listsWhileOpen = relay->listRequests;
        // The list is asked for every second while closed. A timer of the transport's that still
        // ran would fire before a longer one started now, and what it sent would reach the relay
        // before what is sent after that.
        QTimer later;
        later.setSingleShot(true);
        // A precise timer, so it cannot fire before the 1100 ms are over.
        later.setTimerType(Qt::PreciseTimer);
        QSignalSpy fired(&later, &QTimer::timeout);
        later.start(1100);
        // The 30 s bound only guards against a hang; the timer fires after 1.1 s.
        QVERIFY(fired.wait(30000));
        // Any list request sent during that second has reached the relay once the marker has.
        relayHasSeenAllSent();
        QCOMPARE(relay->listRequests, listsWhileOpen);
        transport->close();
        // Closing clears the remote settings that open fetched.
        QVERIFY(transport->remoteParams().isEmpty());
        // After close, the polling for the list starts again.
        QTRY_VERIFY(relay->listRequests > listsWhileOpen);
    }

    void openFailsWithoutAnAnswer()
    {
        // A short answer time-out, because getparams goes unanswered (no onRequest is set).
        transport->setAnswerTimeout(ShortAnswerTimeout);
        connectTransport();
        // open returns false once the getparams wait runs out.
        QVERIFY(!transport->open(QIODevice::ReadWrite));
        // A missing answer leaves lastError empty, unlike an error message.
        QCOMPARE(transport->lastError(), QString());
        QCOMPARE(relay->requests.last().value(QStringLiteral("command")).toString(), QStringLiteral("getparams"));
    }

    void emptyReadsAndWritesSendNothing()
    {
        connectTransport();
        openTransport();
        char buffer[4];
        // Zero-length reads and writes return 0 at once.
        QCOMPARE(transport->read(buffer, 0), qint64(0));
        QCOMPARE(transport->write(buffer, 0), qint64(0));
        relayHasSeenAllSent();
        // The marker from relayHasSeenAllSent is the only request, so neither zero-length call
        // sent anything.
        QCOMPARE(relay->requests.size(), 1); // only the marker
    }

    void readsWithReadAhead()
    {
        connectTransport();
        openTransport();
        // The first read gets "abc" with bytes 5, which makes the transport ask for 5 more; the
        // second request gets "defgh" with bytes 0, so no third request follows.
        relay->onRequest = [this](const QJsonObject &request) {
            QCOMPARE(request.value(QStringLiteral("device")).toString(), QStringLiteral("cam1"));
            QCOMPARE(request.value(QStringLiteral("action")).toString(), QStringLiteral("r"));
            if (relay->requests.size() == 1)
                relay->answer(request, QString::fromLatin1(QByteArray("abc").toBase64()), 5);
            else
                relay->answer(request, QString::fromLatin1(QByteArray("defgh").toBase64()), 0);
        };
        char buffer[8] = {};
        // read(8) returns only the 3 bytes of the first answer; the read-ahead does not add to
        // this call.
        QCOMPARE(transport->read(buffer, 8), qint64(3));
        QCOMPARE(QByteArray(buffer, 3), QByteArray("abc"));
        QCOMPARE(relay->requests.size(), 2); // the read and its read-ahead of 5
        QCOMPARE(relay->requests.at(1).value(QStringLiteral("value")).toInt(), 5);
        // The 5 read-ahead bytes wait in the transport's buffer.
        QCOMPARE(transport->bytesAvailable(), qint64(5));
        QCOMPARE(transport->read(buffer, 5), qint64(5));
        QCOMPARE(QByteArray(buffer, 5), QByteArray("defgh"));
        // Served from the buffer: still only the read and its read-ahead went out.
        QCOMPARE(relay->requests.size(), 2);
    }

    void neverCopiesMoreThanAsked()
    {
        connectTransport();
        openTransport();
        relay->onRequest = [this](const QJsonObject &request) {
            // Each read is answered with 5 bytes, more than the first read asks for.
            relay->answer(request, QString::fromLatin1(QByteArray("12345").toBase64()));
        };
        char buffer[2] = {};
        // Only 2 of the 5 bytes are copied; "345" stays buffered.
        QCOMPARE(transport->read(buffer, 2), qint64(2));
        QCOMPARE(QByteArray(buffer, 2), QByteArray("12"));
        char rest[8] = {};
        QCOMPARE(transport->read(rest, 8), qint64(3));
        QCOMPARE(QByteArray(rest, 3), QByteArray("345"));
        // The second read came from the buffer and sent no request.
        QCOMPARE(relay->requests.size(), 1);
    }

    void writeAnswers_data()
    {
        // The value the relay answers a write with, and what write() must return for it.
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<qint64>("result");
        QTest::newRow("count written") << QJsonValue(4) << qint64(4);
        // A negative count is returned as it is, not turned into 0.
        QTest::newRow("negative count passed on") << QJsonValue(-1) << qint64(-1);
        // A count sent as a string is not taken as a number, so the write reports 0.
        QTest::newRow("not a number") << QJsonValue(QStringLiteral("4")) << qint64(0);
        // No answer at all runs into the short time-out and gives 0.
        QTest::newRow("no answer") << QJsonValue(QJsonValue::Undefined) << qint64(0);
    }
    void writeAnswers()
    {
        QFETCH(QJsonValue, answer);
        QFETCH(qint64, result);
        // Short, so the "no answer" row does not wait 10 s.
        transport->setAnswerTimeout(ShortAnswerTimeout);
        connectTransport();
        openTransport();
        relay->onRequest = [this, answer](const QJsonObject &request) {
            QCOMPARE(request.value(QStringLiteral("action")).toString(), QStringLiteral("w"));
            // The payload goes as base64 text: "wgADwQ==" is the base64 form of the four bytes
            // written below.
            QCOMPARE(request.value(QStringLiteral("value")).toString(), QStringLiteral("wgADwQ=="));
            if (!answer.isUndefined())
                relay->answer(request, answer);
        };
        QCOMPARE(transport->write(QByteArray::fromHex("c20003c1")), result);
    }

    void nullAndAbsentValues()
    {
        connectTransport();
        openTransport();
        // A null value keeps the request waiting for the real answer; an absent one ends it empty.
        relay->onRequest = [this](const QJsonObject &request) {
            // A null answer first, then the real one with the same id; the read must take the
            // second.
            relay->answer(request, QJsonValue::Null);
            relay->answer(request, QString::fromLatin1(QByteArray("xy").toBase64()));
        };
        char buffer[4] = {};
        QCOMPARE(transport->read(buffer, 2), qint64(2));
        // An answer with no "value" key ends the read at once, empty.
        relay->onRequest = [this](const QJsonObject &request) { relay->answer(request, QJsonValue::Undefined); };
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(transport->read(buffer, 2), qint64(0));
        // Proves the read ended on the empty answer and did not wait for the 10 s time-out.
        QVERIFY(elapsed.elapsed() < transport->answerTimeout());
    }

    void lateAnswersAreNeverTakenForTheNext_data()
    {
        QTest::addColumn<bool>("echoId");
        QTest::newRow("camera side echoes the id") << true;
        QTest::newRow("camera side without ids") << false;
    }
    void lateAnswersAreNeverTakenForTheNext()
    {
        QFETCH(bool, echoId);
        transport->setAnswerTimeout(ShortAnswerTimeout);
        connectTransport();
        openTransport();
        QList<QJsonObject> pending;
        // Holds the request back without answering it; pending is read by reference from the next
        // handler.
        relay->onRequest = [&](const QJsonObject &request) { pending.append(request); };
        char buffer[4] = {};
        // The unanswered read ends after ShortAnswerTimeout with 0 bytes.
        QCOMPARE(transport->read(buffer, 2), qint64(0)); // runs into the time-out
        QCOMPARE(pending.size(), 1);

        // The first answer comes late, after the second request went out, and before that one's.
        relay->onRequest = [&, echoId](const QJsonObject &request) {
            // The stale answer to the timed-out read goes out just before the current one, with or
            // without ids by row; the read must skip "LA" and return "ok".
            relay->answer(pending.first(), QString::fromLatin1(QByteArray("LA").toBase64()), 0, echoId);
            relay->answer(request, QString::fromLatin1(QByteArray("ok").toBase64()), 0, echoId);
        };
        QCOMPARE(transport->read(buffer, 2), qint64(2));
        QCOMPARE(QByteArray(buffer, 2), QByteArray("ok"));
    }

    void anAnswerWithoutRequestIsDropped()
    {
        connectTransport();
        openTransport();
        // Only the id of this object would be used, and echoId false drops even that, so the stray
        // answer has no id and no request waiting.
        relay->answer(QJsonObject{ { QStringLiteral("id"), 9999 } }, QString::fromLatin1(QByteArray("zz").toBase64()),
                      0, false);
        // Messages arrive in order: once this list is in, the stray answer has been seen too.
        relay->send({ { QStringLiteral("command"), QStringLiteral("list") },
                      { QStringLiteral("value"), QJsonObject{ { QStringLiteral("marker"), QStringLiteral("M") } } } });
        // One entry means the marker list, and so the stray answer before it, has been handled.
        QTRY_COMPARE(transport->deviceListCopy().size(), 1);
        relay->onRequest = [this](const QJsonObject &request) {
            relay->answer(request, QString::fromLatin1(QByteArray("ok").toBase64()), 0, false);
        };
        char buffer[4] = {};
        // The next read gets its own "ok", not the stray "zz" that came earlier.
        QCOMPARE(transport->read(buffer, 2), qint64(2));
        QCOMPARE(QByteArray(buffer, 2), QByteArray("ok"));
    }

    void ignoresOtherMessages()
    {
        connectTransport();
        openTransport();
        relay->onRequest = [this](const QJsonObject &request) {
            // Text that is not JSON, a JSON array, and an unknown command go ahead of the real
            // answer; all three must be skipped.
            relay->sendText(QStringLiteral("not json"));
            relay->sendText(QStringLiteral("[1,2]"));
            relay->send({ { QStringLiteral("command"), QStringLiteral("other") }, { QStringLiteral("value"), 1 } });
            relay->answer(request, 3);
        };
        // The write still gets its answer of 3 after the other messages.
        QCOMPARE(transport->write("abc", 3), qint64(3));
        // Text that is not JSON is logged as it was received.
        QVERIFY(env->logMessages().contains(QStringLiteral("received: not json")));
    }

    void reconnectsAfterASecond()
    {
        connectTransport();
        // Not before the second is over: a timer started before the drop with less than a second
        // fires before the one the drop starts.
        QTimer notBefore;
        notBefore.setSingleShot(true);
        // A precise timer, so it cannot fire before the 900 ms are over.
        notBefore.setTimerType(Qt::PreciseTimer);
        QSignalSpy passed(&notBefore, &QTimer::timeout);
        bool early = false;
        connect(&relay->server, &QWebSocketServer::newConnection, this,
                [&] { early = passed.isEmpty(); });
        notBefore.start(900);
        relay->dropClient();
        // The transport notices the drop and reports itself disconnected.
        QTRY_VERIFY(!transport->checkStatus());
        QVERIFY(env->logMessages().contains(QStringLiteral("Disconnected")));
        // The reconnect waits a second, so this wait gets more time than the default.
        QTRY_COMPARE_WITH_TIMEOUT(relay->connections, 2, 5000);
        // A connection before the 900 ms would mean the transport reconnected too soon.
        QVERIFY(!early);
        QTRY_VERIFY(transport->checkStatus());
    }

    void timeoutSettingLeavesTheAnswerWait()
    {
        transport->setAnswerTimeout(10000);
        // setTimeout is a separate setting and must leave the answer wait at 10000.
        transport->setTimeout(50);
        QCOMPARE(transport->answerTimeout(), 10000);
        QCOMPARE(transport->iconName(), QStringLiteral("web.svg"));
    }
};

// Without a GUI, QCoreApplication provides the event loop that the sockets and QTRY macros use.
QTEST_GUILESS_MAIN(TestZovHardwareWeb)
#include "tst_zovhardwareweb.moc"
