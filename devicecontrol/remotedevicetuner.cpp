/*
 * Keeps a WebSocket open to a relay while the local device is connected, and serves the relay's
 * requests over it. The controller's connectedChanged drives processConnection, which starts the
 * reconnect timer or closes the socket. Each timeout calls connectToHost once, which stops the
 * timer and opens the socket with a query naming the device, the login and the image-processing
 * parameters. closed restarts the timer while the device stays connected. Incoming JSON text
 * becomes raw reads, raw writes or parameter changes in onTextMessageReceived, and reads and
 * writes are answered through sendAnswer; every step is also emitted as a time-stamped line
 * through textEvent.
 */
#include "devicecontrol/remotedevicetuner.h"

#include "core/debuglogger.h"
#include "devicecontrol/devicecontroller.h"
#include "web/networkmanager.h"
#include "web/userdata.h"

#include <QDateTime>
#include <QLocale>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>

namespace {

// The debug log keeps only the start of a long message.
constexpr int LoggedMessageLength = 2000;

} // namespace

RemoteDeviceTuner::RemoteDeviceTuner(QObject *parent, DeviceController *controller)
    : QObject(parent)
    , m_controller(controller ? controller : DeviceController::instance())
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::Version13, this))
    , m_reconnectTimer(new QTimer(this))
{
    // The same interval is the delay before the first attempt after the device connects, because
    // processConnection starts the timer instead of connecting at once.
    m_reconnectTimer->setInterval(reconnectInterval);
    // A message larger than this is refused by the socket before it is all held.
    m_socket->setMaxAllowedIncomingMessageSize(maxMessageSize);
    connect(m_controller, &DeviceController::connectedChanged, this,
            &RemoteDeviceTuner::processConnection);
    connect(m_reconnectTimer, &QTimer::timeout, this, &RemoteDeviceTuner::connectToHost);
    connect(m_socket, &QWebSocket::connected, this, &RemoteDeviceTuner::onConnected);
    connect(m_socket, &QWebSocket::textMessageReceived, this,
            &RemoteDeviceTuner::onTextMessageReceived);
    connect(m_socket, &QWebSocket::disconnected, this, &RemoteDeviceTuner::closed);
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &RemoteDeviceTuner::connectError);
    // The first state check waits for the event loop, so its textEvent reaches slots connected
    // after construction.
    QTimer::singleShot(10, this, &RemoteDeviceTuner::processConnection);
}

RemoteDeviceTuner::~RemoteDeviceTuner()
{
    // Going away is no lost connection: nothing is retried or reported.
    m_socket->disconnect(this);
    m_socket->close();
}

void RemoteDeviceTuner::logEvent(const QString &text)
{
    // The date and the time to the second, in the interface language's forms.
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    emit textEvent(locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                   + locale.toString(now.time(), QLocale::LongFormat) + QLatin1Char(' ') + text);
}

void RemoteDeviceTuner::processConnection()
{
    if (m_controller->connected()) {
        logEvent(tr("Device connected"));
        // The timer, not this slot, opens the socket, so a connection is tried reconnectInterval
        // (1000 ms) after the device appears.
        m_reconnectTimer->start();
    } else {
        logEvent(tr("Device disconnected"));
        // A normal close code ends the relay session; the closed slot then keeps the timer
        // stopped, since the device is no longer connected.
        m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
        m_reconnectTimer->stop();
    }
}

void RemoteDeviceTuner::connectToHost()
{
    // Stopping first makes each timeout a single attempt; closed starts the timer again when this
    // attempt's connection ends.
    m_reconnectTimer->stop();
    QUrl url = NetworkManager::instance()->webSocketUrl();
    // Every value is percent-encoded by the query: none can add items or change the address.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("device"), m_controller->chipId());
    query.addQueryItem(QStringLiteral("login"), UserData::instance()->login());
    const QVariantMap params = m_controller->imageProcessParams();
    // Each image-processing parameter becomes its own query item, keyed by its map key, with its
    // value as text.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.addQueryItem(it.key(), it.value().toString());
    url.setQuery(query);
    logEvent(tr("Connecting to host"));
    m_socket->open(url);
}

void RemoteDeviceTuner::onConnected()
{
    logEvent(tr("Remote connection established"));
}

void RemoteDeviceTuner::closed()
{
    logEvent(tr("Remote connection closed"));
    // Retries go on only while the device is connected; otherwise they stay stopped until
    // processConnection starts them again.
    if (m_controller->connected())
        m_reconnectTimer->start();
    else
        m_reconnectTimer->stop();
}

void RemoteDeviceTuner::connectError(QAbstractSocket::SocketError e)
{
    // The log text comes from the socket's errorString; the enum code itself is not used.
    Q_UNUSED(e)
    logEvent(tr("Connection error: %1").arg(m_socket->errorString()));
}

void RemoteDeviceTuner::sendAnswer(int resourceId, const QJsonValue &value)
{
    // Every answer repeats the relay's resourceId and carries the controller's bytesAvailable
    // count, converted to double as JSON numbers are.
    const QJsonObject answer { { QStringLiteral("command"), QStringLiteral("answer") },
                               { QStringLiteral("resourceId"), resourceId },
                               { QStringLiteral("value"), value },
                               { QStringLiteral("bytes"),
                                 double(m_controller->bytesAvailable()) } };
    const QString text = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    // Only the first LoggedMessageLength (2000) characters go to the debug log; the whole text is
    // sent.
    writeDebugLog(QStringLiteral("sending: ") + text.left(LoggedMessageLength));
    m_socket->sendTextMessage(text);
}

void RemoteDeviceTuner::onTextMessageReceived(const QString &message)
{
    writeDebugLog(QStringLiteral("received: ") + message.left(LoggedMessageLength));
    // The socket's own limit, set in the constructor, already refuses larger messages; this check
    // keeps the same bound when the slot is called directly.
    if (message.size() > maxMessageSize)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(message.toLatin1());
    // Anything that is not a JSON object, including arrays and text that fails to parse, is
    // dropped without an answer.
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    const QString command = object.value(QStringLiteral("command")).toString();
    // A missing or non-numeric resourceId reads as 0 and is echoed back as 0.
    const int resourceId = object.value(QStringLiteral("resourceId")).toInt();
    // Unknown commands and unknown actions are ignored without an answer.
    if (command == QLatin1String("send")) {
        const QString action = object.value(QStringLiteral("action")).toString();
        if (action == QLatin1String("r")) {
            // Example: a request of 100000 is cut to 65536 and one of -5 to 0, so the relay may
            // get fewer bytes than it asked for; the length of the base64 answer shows how many
            // came.
            const int requested = object.value(QStringLiteral("value")).toInt();
            logEvent(tr("Read bytes... %1").arg(requested));
            // One read never asks for more than maxReadSize bytes, whatever was requested.
            const QByteArray bytes =
                m_controller->readBytesDirectly(qBound(0, requested, maxReadSize));
            sendAnswer(resourceId, QString::fromLatin1(bytes.toBase64()));
        } else if (action == QLatin1String("w")) {
            const QByteArray bytes =
                QByteArray::fromBase64(object.value(QStringLiteral("value")).toString().toLatin1());
            // An empty or undecodable value writes nothing and answers 0; otherwise the answer is
            // the count the controller reports.
            const qint32 written =
                bytes.isEmpty() ? 0 : qint32(m_controller->writeBytesDirectly(bytes));
            sendAnswer(resourceId, written);
            logEvent(tr("Write bytes... %1").arg(written));
        }
    } else if (command == QLatin1String("setparams")) {
        // A params value that is not an object converts to an empty map; this command sends no
        // answer.
        m_controller->setImageProcessParams(
            object.value(QStringLiteral("params")).toObject().toVariantMap());
        logEvent(tr("Set image process parameters..."));
    }
}
