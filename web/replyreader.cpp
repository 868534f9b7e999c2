#include "web/replyreader.h"

#include "core/credentialmask.h"

#include <QNetworkRequest>

namespace {

// How much of an error's body its text for the log quotes.
constexpr int MessageLength = 200;

// The body's length as the reply announced it, -1 when it announced none. (Qt drops the length
// of a body that it unpacks, which would count other bytes than those read.)
qint64 announcedLength(QNetworkReply *reply)
{
    bool announced = false;
    const qint64 length =
        reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    return announced ? length : -1;
}

} // namespace

ReplyReader::ReplyReader(QNetworkReply *reply, const BoundedRead &bound, Mode mode, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
    , m_bound(bound)
    , m_mode(mode)
{
    reply->setParent(this);
    // Without a bound here, Qt's network thread reads the socket as fast as the server sends and
    // queues every piece for this thread, however far ahead of it.
    reply->setReadBufferSize(readBufferSize);
    // The status and the announced size come with the headers, before any of the body.
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyReader::readAvailable);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyReader::readAvailable);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (!m_reply || hasErrorStatus())
            return;
        if (m_bound.check(m_reply, received)) {
            end(TooLarge, true);
            return;
        }
        emit progress(received, total);
    });
    connect(reply, &QNetworkReply::finished, this, &ReplyReader::replyFinished);
}

ReplyReader::~ReplyReader()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void ReplyReader::discard()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

bool ReplyReader::hasErrorStatus()
{
    if (m_status >= 400)
        return true;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return false;
    m_status = status.toInt();
    m_reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    return m_status >= 400;
}

void ReplyReader::readAvailable()
{
    if (!m_reply)
        return;
    if (hasErrorStatus()) {
        // Nothing of the body yet (the headers alone): its first piece is on its way.
        if (m_reply->bytesAvailable() <= 0)
            return;
        m_body = m_reply->read(errorBodyLimit);
        end(ErrorStatus, true);
        return;
    }
    const QByteArray bytes = m_bound.read(m_reply);
    if (m_bound.passed())
        end(TooLarge, true);
    else
        take(bytes);
}

void ReplyReader::replyFinished()
{
    if (!m_reply)
        return;
    // Also after a time-out that came after the headers: the status is what the server said.
    if (hasErrorStatus()) {
        m_body = m_reply->read(errorBodyLimit);
        end(ErrorStatus, false);
        return;
    }
    // After a successful status the server did answer: what failed is the rest of the body.
    if (m_reply->error() != QNetworkReply::NoError) {
        end(hasSuccessStatus() ? CutShort : NetworkError, false);
        return;
    }
    const QByteArray bytes = m_bound.read(m_reply);
    if (m_bound.passed()) {
        end(TooLarge, false);
        return;
    }
    take(bytes);
    // A server that closes the connection midway may leave Qt ending the reply without an error,
    // with less than it announced.
    const qint64 announced = announcedLength(m_reply);
    if (hasSuccessStatus() && announced >= 0 && m_received < announced) {
        end(CutShort, false);
        return;
    }
    end(Complete, false);
}

void ReplyReader::take(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    m_received += bytes.size();
    if (m_mode == Keep)
        m_body += bytes;
    else
        emit received(bytes);
}

void ReplyReader::end(Outcome outcome, bool abort)
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    m_outcome = outcome;
    // Read before an abort replaces them with its own.
    m_networkError = reply->error();
    m_networkText = maskCredentials(reply->errorString());
    m_announced = announcedLength(reply);
    reply->disconnect(this);
    if (abort)
        reply->abort();
    reply->deleteLater();
    // Part of an answer that did not come whole is of no use.
    if (outcome == TooLarge || outcome == NetworkError || outcome == CutShort)
        m_body.clear();
    // Last: whoever listens may delete the reader.
    emit finished();
}

QString ReplyReader::errorText() const
{
    switch (m_outcome) {
    case Running:
    case Complete:
        return QString();
    case TooLarge:
        return m_bound.error();
    case NetworkError:
        return m_networkText;
    case CutShort: {
        const QString amount = m_announced >= 0
            ? QStringLiteral("%1 of %2 bytes").arg(m_received).arg(m_announced)
            : QStringLiteral("%1 bytes").arg(m_received);
        return m_networkError == QNetworkReply::NoError
            ? QStringLiteral("reply ended after %1").arg(amount)
            : QStringLiteral("%1 after %2").arg(m_networkText, amount);
    }
    case ErrorStatus:
        break;
    }
    QString text = m_reason.isEmpty()
        ? QStringLiteral("server replied: HTTP %1").arg(m_status)
        : QStringLiteral("server replied: %1 (HTTP %2)").arg(m_reason).arg(m_status);
    const QString message = QString::fromUtf8(m_body).simplified();
    if (!message.isEmpty())
        text += QStringLiteral(": ") + message.left(MessageLength);
    return maskCredentials(text);
}
