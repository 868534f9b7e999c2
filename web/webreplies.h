#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

class JsonRpcMessage;
class QNetworkReply;

// Reading the web service's replies.

// True with the value when it is a JSON number that is a whole number in int's range.
bool integerValue(const QJsonValue &value, int &result);

// Writes "Err: <message> (<code>)" for a reply that is not a response.
void logRpcError(const JsonRpcMessage &reply);

// How much of a network reply is read before it is refused. JSON-RPC replies are held in memory
// and parsed whole; the largest the service sends are pages of card or experiment lists and the
// parameter values of a value series, a few megabytes at most, so 32 MiB leaves a wide margin.
// Downloads are written to a file in the cache; the largest are experiment data files (finger
// pictures as Base64 text, or a long measurement series), tens of megabytes at most, and 256 MiB
// stays below the cache's own limit of 300 MiB. The settings "web/maxReplySize" and
// "web/maxDownloadSize" (bytes) replace them; a value of 0 or less keeps the default.
constexpr qint64 defaultMaxReplySize = qint64(32) << 20;
constexpr qint64 defaultMaxDownloadSize = qint64(256) << 20;

// The reading of one network reply, which stops one byte past its limit. The reply is refused as
// soon as it announces (Content-Length) or delivers more than the limit.
class BoundedRead
{
public:
    enum Kind { RpcReply, Download };

    // Takes the limit of the kind from the settings now.
    explicit BoundedRead(Kind kind);
    // The same, but never more than `ceiling` bytes: for replies that are small by their nature.
    BoundedRead(Kind kind, qint64 ceiling);

    // True once the reply announced or delivered more than the limit.
    bool passed() const { return m_passed; }
    // Notes the size the reply announces and the bytes it says it received (downloadProgress);
    // passed() after it.
    bool check(QNetworkReply *reply, qint64 received = 0);
    // What the reply holds now, but never so much that the bytes taken go more than one past the
    // limit; empty once the limit is passed.
    QByteArray read(QNetworkReply *reply);
    // Names the limit and its setting, such as "Reply larger than 1024 bytes (web/maxReplySize)".
    QString error() const;

private:
    Kind m_kind;
    qint64 m_limit;
    // Whether the limit is the setting's (else the caller's ceiling).
    bool m_fromSetting = true;
    qint64 m_taken = 0;
    bool m_passed = false;
};
