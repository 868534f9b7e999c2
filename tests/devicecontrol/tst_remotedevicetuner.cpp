/*
 * Tests RemoteDeviceTuner and TuneDeviceDialog against a WebSocket server in the test, which
 * stands in for the relay and speaks as the remote operator. The tests check that no connection is
 * made without a device, the percent-encoded query of the relay URL, the operator's write, read
 * and setparams commands served against an emulator that echoes writes back, reconnecting after
 * the relay closes or after an oversized message, the event list's size cap, and a full path in
 * which a second controller opens the camera through the local service's relay. The emulator's
 * flags are static and reset in init, because the test never holds the instance the factory
 * creates.
 */
#include "../device/devicetestenv.h"
#include "../web/localservice.h"
#include "device/zovemulator.h"
#include "device/zovhardwareemulator.h"
#include "device/zovhardwareweb.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/remotedevicetuner.h"
#include "devicecontrol/ui/tunedevicedialog.h"
#include "web/networkmanager.h"
#include "web/userdata.h"

#include <QtTest>

#include <cstring>
#include <QListWidget>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

DeviceWorker::Options transports(std::function<QList<ZovHardware *>()> make)
{
    DeviceWorker::Options options;
    options.transports = std::move(make);
    // A 10 ms search interval makes the controller try its transports almost at once.
    options.searchInterval = 10;
    return options;
}

// The emulator with a loop-back once echoing is on: what is written waits to be read, as a
// camera's answer would (the emulator itself never has bytes waiting).
class EchoEmulator : public ZovHardwareEmulator
{
public:
    // Static, since the emulator is built inside the transport factory out of the test's reach;
    // atomics let the test flip the flag while the controller uses the instance.
    static std::atomic<bool> echoing;
    // The most bytes one read has asked for while echoing.
    static std::atomic<qint64> largestRead;

    qint64 bytesAvailable() const override
    {
        // Reports the echo buffer on top of whatever the emulator itself reports, so written bytes
        // appear as bytes waiting to be read.
        return m_echo.size() + ZovHardwareEmulator::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (!echoing.load())
            return ZovHardwareEmulator::readData(data, maxSize);
        // Records the largest maxSize asked for, so a test can check the cap the tuner puts on one
        // read.
        largestRead = qMax(largestRead.load(), maxSize);
        // Never returns more than is buffered; e.g. with 10 bytes buffered, a read of 5 returns
        // "01234" and leaves "56789".
        const int count = int(qMin<qint64>(maxSize, m_echo.size()));
        std::memcpy(data, m_echo.constData(), size_t(count));
        m_echo.remove(0, count);
        return count;
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        // Writes are kept for echo only while echoing is on, and are still passed on to the
        // emulator either way.
        if (echoing.load())
            m_echo.append(data, int(len));
        return ZovHardwareEmulator::writeData(data, len);
    }

private:
    QByteArray m_echo;
};

std::atomic<bool> EchoEmulator::echoing { false };
std::atomic<qint64> EchoEmulator::largestRead { 0 };

DeviceWorker::Options emulatorOptions()
{
    return transports([] { return QList<ZovHardware *> { new EchoEmulator }; });
}

// The relay as the camera's side meets it: takes the tuner's connections and lets the test speak
// for the remote operator.
class RelayDouble : public QObject
{
public:
    // Port 0 lets the system choose a free port; tests read it back with serverPort.
    QWebSocketServer server { QStringLiteral("relay"), QWebSocketServer::NonSecureMode };
    // QPointer turns null if the socket is deleted, so tests can poll it until a connection
    // arrives.
    QPointer<QWebSocket> client;
    QList<QUrl> requestUrls;
    QList<QJsonObject> received;

    RelayDouble()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QWebSocketServer::newConnection, this, [this] {
            // Each new connection replaces client, while requestUrls keeps every URL, so its size
            // counts the connection attempts.
            client = server.nextPendingConnection();
            client->setParent(this);
            requestUrls.append(client->requestUrl());
            connect(client, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
                // Every text the tuner sends is stored as a JSON object; a text that is not a JSON
                // object is stored as an empty one.
                received.append(QJsonDocument::fromJson(text.toUtf8()).object());
            });
        });
    }
    void send(const QJsonObject &message)
    {
        client->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson()));
    }
    // The next answer of the tuner; an empty object when none came.
    QJsonObject nextAnswer(int before)
    {
        // `before` is the number of answers already taken; waits up to 20 s for one more and
        // returns it, or an empty object.
        if (!QTest::qWaitFor([&] { return received.size() > before; }, 20000))
            return QJsonObject();
        return received.at(before);
    }
};

QStringList eventTexts(const QListWidget *list)
{
    QStringList texts;
    // section(' ', 5) drops the time stamp's first five space-separated fields and keeps the event
    // text after them.
    for (int row = 0; row < list->count(); ++row) {
        // "Mon Dec 14 09:04:45 2026 Device connected": the text after the time stamp.
        texts.append(list->item(row)->text().section(QLatin1Char(' '), 5));
    }
    return texts;
}

} // namespace

class tst_RemoteDeviceTuner : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DeviceTestEnv> m_env;

    void pointAtRelay(quint16 port)
    {
        // Both values are written before setServer is called, so the network manager is set up
        // with the test's relay port.
        AppConfig::instance()->setValue(QStringLiteral("web/server"), "http://127.0.0.1");
        AppConfig::instance()->setValue(QStringLiteral("web/relayPort"), port);
        NetworkManager::instance()->setServer(QStringLiteral("en"));
    }

private slots:
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        // The login holds &, =, a space and #, so a test can check that the URL query encodes each
        // one.
        UserData::instance()->setLogin(QStringLiteral("demo&x=1 #y"));
        // The static flags would otherwise carry over from an earlier test.
        EchoEmulator::echoing = false;
        EchoEmulator::largestRead = 0;
    }
    void cleanup()
    {
        // The network manager is destroyed before the environment it was set up in.
        NetworkManager::destroyInstance();
        m_env.reset();
    }

    void noDeviceNoConnection()
    {
        RelayDouble relay;
        pointAtRelay(relay.server.serverPort());
        DeviceController controller(transports([] { return QList<ZovHardware *>(); }));
        auto *dialog = new TuneDeviceDialog(nullptr, &controller);
        // The dialog is on the heap and watched by a QPointer, because closing it is expected to
        // delete it.
        QPointer<TuneDeviceDialog> guard(dialog);
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("EventsList"));
        QTRY_COMPARE(eventTexts(list), QStringList { "Device disconnected" });
        // No attempt is pending: the reconnect timer is stopped and nobody called the relay.
        const QList<QTimer *> timers = dialog->findChildren<QTimer *>();
        for (const QTimer *timer : timers)
            QVERIFY(!timer->isActive());
        QVERIFY(relay.requestUrls.isEmpty());
        QVERIFY(!relay.server.hasPendingConnections());
        dialog->close();
        QTRY_VERIFY(guard.isNull()); // deleted when closed
    }

    void connectsAndServesTheOperator()
    {
        RelayDouble relay;
        pointAtRelay(relay.server.serverPort());
        DeviceController controller(emulatorOptions());
        // The emulator is preferred, so the controller connects to the echo emulator.
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        TuneDeviceDialog dialog(nullptr, &controller);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tune device"));
        QVERIFY(dialog.isModal());
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("EventsList"));
        QTRY_VERIFY(eventTexts(list).contains(QStringLiteral("Device connected")));
        QElapsedTimer sinceConnected;
        sinceConnected.start();
        // Connecting to the relay can take up to 20 s; the elapsed check that follows allows 100
        // ms of slack on a one-second wait.
        QTRY_VERIFY_WITH_TIMEOUT(relay.client, 20000);
        // A second passes between the device and the relay.
        QVERIFY(sinceConnected.elapsed() >= 900);
        QTRY_VERIFY2(eventTexts(list).join('|').endsWith(
                         "Device connected|Connecting to host|Remote connection established"),
                     qPrintable(eventTexts(list).join('|')));

        // The chip, the login and the settings, each value percent-encoded.
        const QUrlQuery query(relay.requestUrls.first());
        QCOMPARE(query.queryItemValue("device"), ZovEmulator::fixedChipId());
        QCOMPARE(query.queryItemValue("login", QUrl::FullyDecoded), QStringLiteral("demo&x=1 #y"));
        const QVariantMap settings = controller.imageProcessParams();
        QVERIFY(!settings.isEmpty());
        QStringList keys;
        for (const auto &item : query.queryItems())
            keys.append(item.first);
        QCOMPARE(keys, QStringList({ "device", "login" }) + settings.keys());

        // A write, then reads of what the camera answered.
        EchoEmulator::echoing = true;
        const QByteArray command = QByteArray("0123456789");
        // Writes the ten bytes "0123456789", base64-encoded; the answer's value is the count
        // written, 10, and the "device" field has no effect.
        relay.send({ { "command", "send" },
                     { "action", "w" },
                     { "value", QString::fromLatin1(command.toBase64()) },
                     { "resourceId", 11 },
                     { "device", "ignored" } });
        QJsonObject answer = relay.nextAnswer(0);
        QCOMPARE(answer.value("command").toString(), QStringLiteral("answer"));
        QCOMPARE(answer.value("resourceId").toInt(), 11);
        QCOMPARE(answer.value("value").toInt(), command.size());

        // With echo on, the ten bytes written now wait to be read.
        QCOMPARE(controller.bytesAvailable(), qint64(10));
        // Reading 5 returns "01234"; the answer's "bytes" reports the 5 still waiting.
        relay.send(
            { { "command", "send" }, { "action", "r" }, { "value", 5 }, { "resourceId", 12 } });
        answer = relay.nextAnswer(1);
        QCOMPARE(answer.value("resourceId").toInt(), 12);
        const QByteArray firstBytes =
            QByteArray::fromBase64(answer.value("value").toString().toLatin1());
        QCOMPARE(firstBytes, QByteArray("01234"));
        const int waiting = answer.value("bytes").toInt();
        QCOMPARE(waiting, 5);
        // A read far beyond what one read may ask asks the camera for no more than that, and
        // answers with what there is.
        relay.send({ { "command", "send" },
                     { "action", "r" },
                     { "value", 2147483647 },
                     { "resourceId", 13 } });
        // A read of 2147483647 asks the emulator for no more than maxReadSize, and returns the
        // remaining "56789" with 0 left waiting.
        answer = relay.nextAnswer(2);
        QCOMPARE(QByteArray::fromBase64(answer.value("value").toString().toLatin1()),
                 QByteArray("56789"));
        QCOMPARE(answer.value("bytes").toInt(), 0);
        QCOMPARE(EchoEmulator::largestRead.load(), qint64(RemoteDeviceTuner::maxReadSize));
        EchoEmulator::echoing = false;

        // Nothing to write: the count 0; no resource id: 0.
        relay.send({ { "command", "send" }, { "action", "w" }, { "value", "" } });
        // An empty value writes nothing, and an absent resourceId comes back as 0.
        answer = relay.nextAnswer(3);
        QCOMPARE(answer.value("value"), QJsonValue(0));
        QCOMPARE(answer.value("resourceId"), QJsonValue(0));

        // Settings change without an answer; neither do other actions, commands or text.
        const int eventsBefore = list->count();
        QVariantMap changed = settings;
        changed.insert(QStringLiteral("processImageBrightness"), 7);
        relay.send(
            { { "command", "setparams" }, { "params", QJsonObject::fromVariantMap(changed) } });
        relay.send(
            { { "command", "send" }, { "action", "x" }, { "value", 1 }, { "resourceId", 14 } });
        relay.send({ { "action", "r" }, { "value", 1 }, { "resourceId", 15 } });
        relay.client->sendTextMessage(QStringLiteral("[1, 2]"));
        relay.client->sendTextMessage(QStringLiteral("no JSON"));
        relay.send(
            { { "command", "send" }, { "action", "r" }, { "value", 0 }, { "resourceId", 16 } });
        answer = relay.nextAnswer(4);
        QCOMPARE(answer.value("resourceId").toInt(), 16);
        QCOMPARE(relay.received.size(), 5);
        // setparams reaches the controller only after a while, hence the retried comparison.
        QTRY_COMPARE(controller.imageProcessParams().value("processImageBrightness").toInt(), 7);
        // Only the setparams and the zero-length read add events; the ignored messages add none.
        QCOMPARE(eventTexts(list).mid(eventsBefore),
                 (QStringList { "Set image process parameters...", "Read bytes... 0" }));
    }

    void lostRelayIsRetriedAndOversizedMessagesRefused()
    {
        RelayDouble relay;
        pointAtRelay(relay.server.serverPort());
        DeviceController controller(emulatorOptions());
        controller.setPrefferedHardware(QStringLiteral("Emulator"));
        TuneDeviceDialog dialog(nullptr, &controller);
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("EventsList"));
        QTRY_VERIFY_WITH_TIMEOUT(relay.client, 20000);
        // The relay side closes the connection; the tuner logs the loss and connects again, making
        // a second request URL.
        relay.client->close();
        QTRY_VERIFY(eventTexts(list).contains(QStringLiteral("Remote connection closed")));
        QTRY_COMPARE_WITH_TIMEOUT(relay.requestUrls.size(), 2, 20000);
        QTRY_VERIFY(relay.client && relay.client->state() == QAbstractSocket::ConnectedState);

        // More than 1 MiB in one message: the tuner drops the connection, writes nothing and
        // connects again.
        const QByteArray large(RemoteDeviceTuner::maxMessageSize, 'A');
        // A value of maxMessageSize characters plus its JSON wrapping goes over the limit, so the
        // tuner drops the connection before acting on it.
        relay.send({ { "command", "send" },
                     { "action", "w" },
                     { "value", QString::fromLatin1(large) },
                     { "resourceId", 1 } });
        // A third request URL shows the tuner reconnected after refusing the message.
        QTRY_COMPARE_WITH_TIMEOUT(relay.requestUrls.size(), 3, 20000);
        // No answer ever came on any connection, and no write event was logged.
        QVERIFY(relay.received.isEmpty());
        QVERIFY(!eventTexts(list).join('|').contains(QLatin1String("Write bytes")));
    }

    void keepsTheNewestEvents()
    {
        DeviceController controller(transports([] { return QList<ZovHardware *>(); }));
        TuneDeviceDialog dialog(nullptr, &controller);
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("EventsList"));
        // The only event at first is "Device disconnected".
        QTRY_COMPARE(list->count(), 1); // "Device disconnected"
        // Adding 101 events makes 102; the list keeps 101, so the oldest goes and "event 2"
        // becomes row 0. Texts passed straight to textEvent are shown without a time stamp.
        for (int i = 2; i <= 102; ++i)
            dialog.textEvent(QStringLiteral("event %1").arg(i));
        QCOMPARE(list->count(), 101);
        QCOMPARE(list->item(0)->text(), QStringLiteral("event 2"));
        QCOMPARE(list->item(100)->text(), QStringLiteral("event 102"));
    }

    // The relay transport, as the operator's program uses it, opens the camera of this computer
    // through the local service's relay.
    void remoteSideOpensTheCameraThroughTheServiceRelay()
    {
        // The local service provides the relay here, in place of RelayDouble.
        LocalService service;
        QVERIFY2(service.isValid(), qPrintable(service.errors()));
        pointAtRelay(quint16(service.url().port()));
        DeviceController camera(emulatorOptions());
        camera.setPrefferedHardware(QStringLiteral("Emulator"));
        // The tuner is used without the dialog; its textEvent signal is watched for the connection
        // message.
        RemoteDeviceTuner tuner(nullptr, &camera);
        QSignalSpy events(&tuner, &RemoteDeviceTuner::textEvent);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QList<QVariant> &event : events) {
                    if (event.first().toString().endsWith(
                            QLatin1String("Remote connection established")))
                        return true;
                }
                return false;
            }(),
            20000);

        const QUrl relayUrl = NetworkManager::instance()->webSocketUrl();
        // ZovHardwareWeb gets its relay URL from this static source; it is cleared at the end so
        // later tests do not inherit it.
        ZovHardwareWeb::setUrlSource([relayUrl] { return relayUrl; });
        DeviceController remote(
            transports([] { return QList<ZovHardware *> { new ZovHardwareWeb }; }));
        remote.setPrefferedHardware(QStringLiteral("Web"));
        // The second controller plays the remote operator, using only the web transport.
        remote.connectRelay();
        // On failure, the last 3000 characters of the log are shown.
        QTRY_VERIFY2_WITH_TIMEOUT(remote.connected(), qPrintable(m_env->log().right(3000)), 30000);
        // The remote side reads the emulator's chip id, so its commands went through the relay to
        // the camera and came back.
        QCOMPARE(remote.chipId(), ZovEmulator::fixedChipId());
        QVERIFY(service.stop());
        ZovHardwareWeb::setUrlSource({});
    }
};

QTEST_MAIN(tst_RemoteDeviceTuner)
#include "tst_remotedevicetuner.moc"
