/*
 * Carries the camera's byte stream over a WebSocket relay as compact JSON text messages. A
 * one-second timer asks the relay for its camera list while no camera is open, and each "list"
 * reply replaces the device list under m_listLock. Reads, writes and parameter calls go through
 * request: it stamps an increasing id, sends, and pumps events until onTextMessageReceived stores
 * a matching answer or the answer time-out passes. A lost link stops listing and retries the
 * connection every second, and a missing relay address is retried the same way.
 */
#include "zovhardwareweb.h"

#include "core/checksums.h"
#include "core/debuglogger.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QTimer>
#include <QWebSocket>

#include <cmath>
#include <cstring>

namespace {

// A read-ahead larger than this is not asked for at once; the rest comes with later reads.
constexpr int maxReadAhead = 16 * 1024 * 1024;

// One source is shared by every instance; setUrlSource sets it and connectToHost reads it at each
// attempt.
ZovHardwareWeb::UrlSource &urlSource()
{
    static ZovHardwareWeb::UrlSource source;
    return source;
}

bool isWholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    return std::isfinite(d) && std::floor(d) == d && std::fabs(d) <= 2147483647.0;
}

} // namespace

ZovHardwareWeb::ZovHardwareWeb(QObject *parent)
    : ZovHardware(parent)
    , m_listTimer(new QTimer(this))
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::Version13))
{
    setIconName(QStringLiteral("web.svg"));
    m_listTimer->setInterval(1000);
    connect(m_listTimer, &QTimer::timeout, this, &ZovHardwareWeb::sendListCommand);
    connect(m_socket, &QWebSocket::connected, this, &ZovHardwareWeb::onConnected);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &ZovHardwareWeb::onTextMessageReceived);
    connect(m_socket, &QWebSocket::disconnected, this, &ZovHardwareWeb::onDisconnected);
    // Errors are only logged; reconnection hangs on the disconnected signal.
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &ZovHardwareWeb::connectError);
}

ZovHardwareWeb::~ZovHardwareWeb()
{
    // No reconnection and no message handling while the socket goes.
    m_socket->disconnect(this);
    delete m_socket;
}

void ZovHardwareWeb::setUrlSource(UrlSource source)
{
    urlSource() = std::move(source);
}

void ZovHardwareWeb::connectToHost()
{
    // The source is asked anew on every attempt, so a changed address takes effect at the next
    // reconnection.
    m_requestUrl = urlSource() ? urlSource()() : QUrl();
    // Empty while nobody has said where the relay lives: try again in a second, as after a lost
    // link.
    if (m_requestUrl.isEmpty()) {
        QTimer::singleShot(1000, this, &ZovHardwareWeb::connectToHost);
        return;
    }
    m_socket->open(m_requestUrl);
}

void ZovHardwareWeb::onConnected()
{
    writeDebugLog(QStringLiteral("Connected to: \"%1\"").arg(m_requestUrl.toDisplayString()));
    // Listing starts only once the link is up, and it runs every 1000 ms until a camera is opened
    // or the link drops.
    m_listTimer->start();
    // Read-ahead counts from a previous link no longer apply.
    m_remotePending = 0;
}

void ZovHardwareWeb::onDisconnected()
{
    m_remotePending = 0;
    writeDebugLog(QStringLiteral("Disconnected"));
    m_listTimer->stop();
    // Reconnects one second later, so a dropped or refused link keeps being retried at that pace.
    QTimer::singleShot(1000, this, &ZovHardwareWeb::connectToHost);
}

void ZovHardwareWeb::connectError(QAbstractSocket::SocketError e)
{
    Q_UNUSED(e)
    writeDebugLog(QStringLiteral("Connection error: \"%1\"").arg(m_socket->errorString()));
}

void ZovHardwareWeb::sendListCommand()
{
    writeDebugLog(QStringLiteral("Send list message"));
    const QJsonObject message{ { QStringLiteral("command"), QStringLiteral("list") } };
    m_socket->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void ZovHardwareWeb::onTextMessageReceived(const QString &message)
{
    // Long messages are cut to 2000 characters in the log.
    writeDebugLog(QStringLiteral("received: ") + message.left(2000));
    const QJsonDocument document = QJsonDocument::fromJson(message.toLatin1());
    // Anything that is not a JSON object, malformed text included, is dropped without a word.
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    const QString command = object.value(QStringLiteral("command")).toString();
    if (command == QLatin1String("list")) {
        // The lock keeps deviceListCopy and enumerateDevices on other threads from seeing a
        // half-built list.
        QMutexLocker locker(&m_listLock);
        devices().clear();
        const QJsonObject cameras = object.value(QStringLiteral("value")).toObject();
        for (auto it = cameras.begin(); it != cameras.end(); ++it) {
            HardwareItem item;
            item.name = it.key();
            item.key = it.key();
            // The camera's value, whatever its JSON type, becomes its detail string.
            item.detail = it.value().toVariant().toString();
            item.report = QStringLiteral("Web device");
            devices().append(item);
        }
        return;
    }
    if (command != QLatin1String("answer") && command != QLatin1String("getparams"))
        return;

    if (object.contains(QStringLiteral("id"))) {
        // An answer with an id counts only while a request waits and the id equals the latest one;
        // toInt(-1) makes a non-numeric id miss, since ids start at 1.
        if (!m_waiting || object.value(QStringLiteral("id")).toInt(-1) != m_requestId)
            return;
    } else if (m_staleAnswers > 0) {
        // An answer without an id is first charged to requests that timed out: after one timed-out
        // request, the next id-less answer is dropped and the count returns to zero.
        --m_staleAnswers;
        return;
    }
    if (!m_waiting)
        return;
    const QJsonValue value = object.value(QStringLiteral("value"));
    // A null value is no answer yet; an absent one is an empty answer.
    if (value.isNull())
        return;
    m_answer = value;
    const QJsonValue bytes = object.value(QStringLiteral("bytes"));
    // A "bytes" field that is missing, fractional or out of range means no read-ahead, and a
    // negative one becomes 0.
    m_remotePending = isWholeNumber(bytes) ? qMax(0, bytes.toInt()) : 0;
}

void ZovHardwareWeb::waitForAnswer()
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!isAborted()) {
        // Stops on an answer, on the answer time-out (10000 ms unless changed) or on abort; events
        // are pumped so the socket's signals can deliver the answer on this thread.
        if (elapsed.elapsed() > m_answerTimeout || m_answer)
            break;
        processEventsBriefly();
    }
}

std::optional<QJsonValue> ZovHardwareWeb::request(QJsonObject message)
{
    // Ids grow from 1 with each request, so an echo of an older id fails the check in
    // onTextMessageReceived.
    message.insert(QStringLiteral("id"), ++m_requestId);
    const QString text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    writeDebugLog(QStringLiteral("sending: ") + text);
    // Cleared before sending, so an answer left from an earlier request cannot satisfy this one.
    m_answer.reset();
    m_waiting = true;
    m_socket->sendTextMessage(text);
    waitForAnswer();
    m_waiting = false;
    // A late answer to this request may still arrive without an id; counting it lets the handler
    // drop that answer rather than give it to the next request.
    if (!m_answer)
        ++m_staleAnswers;
    // Hands the answer out and leaves m_answer empty for the next request.
    return std::exchange(m_answer, std::nullopt);
}

bool ZovHardwareWeb::sendStreamRequest(bool read, const QJsonValue &value, QJsonValue &answer)
{
    const QJsonObject message{ { QStringLiteral("command"), QStringLiteral("send") },
                               { QStringLiteral("device"), chipId() },
                               { QStringLiteral("action"), read ? QStringLiteral("r") : QStringLiteral("w") },
                               { QStringLiteral("value"), value } };
    // False only when no answer came in time; the answer's content is not checked here.
    const std::optional<QJsonValue> result = request(message);
    if (!result)
        return false;
    answer = *result;
    return true;
}

void ZovHardwareWeb::sendSetParams(const QVariantMap &params)
{
    // The answer is awaited but not examined.
    request(QJsonObject{ { QStringLiteral("command"), QStringLiteral("setparams") },
                         { QStringLiteral("device"), chipId() },
                         { QStringLiteral("params"), QJsonObject::fromVariantMap(params) } });
}

bool ZovHardwareWeb::requestRemoteParams()
{
    const std::optional<QJsonValue> result = request(QJsonObject{
        { QStringLiteral("command"), QStringLiteral("getparams") }, { QStringLiteral("device"), chipId() } });
    // A missing or non-object answer clears the stored settings; the return value says only
    // whether an answer came.
    m_remoteParams = result && result->isObject() ? result->toObject().toVariantMap() : QVariantMap();
    return result.has_value();
}

QByteArray ZovHardwareWeb::fetch(qint64 count)
{
    QJsonValue answer;
    // The count travels as a JSON number, and only a string answer is taken as data, decoded from
    // base64.
    if (!sendStreamRequest(true, QJsonValue(double(count)), answer) || !answer.isString())
        return QByteArray();
    return QByteArray::fromBase64(answer.toString().toLocal8Bit());
}

qint64 ZovHardwareWeb::readData(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    // Bytes fetched ahead, or beyond what an earlier read asked for, are served first.
    if (!m_readBuffer.isEmpty()) {
        const int count = int(qMin<qint64>(maxSize, m_readBuffer.size()));
        std::memcpy(data, m_readBuffer.constData(), size_t(count));
        m_readBuffer.remove(0, count);
        return count;
    }
    // The request is capped at the int range the answer buffer can hold.
    const QByteArray answer = fetch(qMin<qint64>(maxSize, INT32_MAX));
    // Never more than was asked for; a surplus waits for the next read.
    const int count = int(qMin<qint64>(maxSize, answer.size()));
    std::memcpy(data, answer.constData(), size_t(count));
    m_readBuffer = answer.mid(count);
    // The remote side already holds more: take it now, saving an exchange per read.
    if (count > 0 && m_remotePending > 0)
        m_readBuffer.append(fetch(qMin(m_remotePending, maxReadAhead)));
    return count;
}

qint64 ZovHardwareWeb::writeData(const char *data, qint64 len)
{
    if (len <= 0)
        return 0;
    QJsonValue answer;
    // Bytes beyond INT32_MAX are not sent in this call; the returned count tells the caller how
    // much went.
    const QByteArray block = QByteArray::fromRawData(data, int(qMin<qint64>(len, INT32_MAX))).toBase64();
    if (!sendStreamRequest(false, QString::fromLatin1(block), answer))
        return 0;
    // The count written is the whole number the remote side reports; any other answer means zero
    // bytes.
    return isWholeNumber(answer) ? answer.toInt() : 0;
}

qint64 ZovHardwareWeb::bytesAvailable() const
{
    // Includes bytes the remote side announced but that have not been fetched yet.
    return m_remotePending + m_readBuffer.size() + ZovHardware::bytesAvailable();
}

QString ZovHardwareWeb::typeName() const
{
    return QStringLiteral("Web");
}

bool ZovHardwareWeb::isPhysical() const
{
    return false;
}

bool ZovHardwareWeb::enumerateDevices()
{
    // The list is what the relay last sent; waiting for the lock lets an update in progress finish.
    QMutexLocker locker(&m_listLock);
    return true;
}

QVector<HardwareItem> ZovHardwareWeb::deviceListCopy() const
{
    QMutexLocker locker(&m_listLock);
    return deviceList();
}

bool ZovHardwareWeb::checkStatus()
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool ZovHardwareWeb::openDevice()
{
    // Listing pauses while a camera is open, and close restarts it.
    m_listTimer->stop();
    m_readBuffer.clear();
    // The open succeeds only when the remote side answers the settings request.
    return requestRemoteParams();
}

void ZovHardwareWeb::close()
{
    ZovHardware::close();
    // Drops read-ahead bytes so that a later open does not see them.
    m_readBuffer.clear();
    m_listTimer->start();
    m_remoteParams.clear();
}
