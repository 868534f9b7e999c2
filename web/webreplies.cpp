/*
 * Reads network replies within a size limit and checks JSON numbers. BoundedRead fixes its limit
 * at construction; check() compares the announced Content-Length, the received count and the bytes
 * taken against it, and read() takes at most one byte past the limit so that check() can see it
 * was crossed.
 */
#include "web/webreplies.h"

#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "web/jsonrpcmessage.h"

#include <QNetworkReply>

#include <cmath>

namespace {

// The setting that replaces the default limit of this kind; error() names it too.
QString settingOf(BoundedRead::Kind kind)
{
    return kind == BoundedRead::RpcReply ? QStringLiteral("web/maxReplySize")
                                         : QStringLiteral("web/maxDownloadSize");
}

} // namespace

bool integerValue(const QJsonValue &value, int &result)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // JSON numbers are doubles: 3.0 passes, while 3.5, NaN, infinity and 2147483648 are refused,
    // so the cast below cannot overflow.
    if (!std::isfinite(number) || number != std::floor(number) || number < -2147483648.0
        || number > 2147483647.0)
        return false;
    result = int(number);
    return true;
}

void logRpcError(const JsonRpcMessage &reply)
{
    DebugLogger::instance()->write(
        QStringLiteral("Err: %1 (%2)").arg(reply.errorMessage()).arg(reply.errorCode()));
}

BoundedRead::BoundedRead(Kind kind)
    : m_kind(kind)
{
    const qint64 defaultLimit = kind == RpcReply ? defaultMaxReplySize : defaultMaxDownloadSize;
    const qint64 limit = AppConfig::instance()->int64Value(settingOf(kind), defaultLimit);
    // A value of 0 or less falls back to the default.
    m_limit = limit > 0 ? limit : defaultLimit;
}

BoundedRead::BoundedRead(Kind kind, qint64 ceiling)
    : BoundedRead(kind)
{
    // Only a ceiling below the limit replaces it, and error() then leaves out the setting's name.
    if (ceiling < m_limit) {
        m_limit = ceiling;
        m_fromSetting = false;
    }
}

bool BoundedRead::check(QNetworkReply *reply, qint64 received)
{
    bool announced = false;
    const qint64 length =
        reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    // m_passed only ever turns on; no later call clears it.
    if ((announced && length > m_limit) || received > m_limit || m_taken > m_limit)
        m_passed = true;
    return m_passed;
}

QByteArray BoundedRead::read(QNetworkReply *reply)
{
    if (check(reply))
        return QByteArray();
    // With a limit of 100 and 100 bytes taken, one more byte is read, so the second check refuses
    // the reply.
    const QByteArray bytes = reply->read(qMin(reply->bytesAvailable(), m_limit - m_taken + 1));
    m_taken += bytes.size();
    return check(reply) ? QByteArray() : bytes;
}

QString BoundedRead::error() const
{
    if (!m_fromSetting) {
        return QStringLiteral("%1 larger than %2 bytes")
            .arg(m_kind == RpcReply ? QStringLiteral("Reply") : QStringLiteral("Download"))
            .arg(m_limit);
    }
    return QStringLiteral("%1 larger than %2 bytes (%3)")
        .arg(m_kind == RpcReply ? QStringLiteral("Reply") : QStringLiteral("Download"))
        .arg(m_limit)
        .arg(settingOf(m_kind));
}
