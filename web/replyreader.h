#pragma once

#include "web/webreplies.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

// Reads one network reply as it arrives, within its bound, and ends it as soon as it cannot give
// what was asked for. Every fetch of the program goes through one: downloads, JSON-RPC replies, the
// news feed, the update check and the pictures of reports.
//
// - Qt holds at most readBufferSize bytes of the body that were not taken yet: a server that sends
//   faster than the program reads waits on the network instead of filling the program's memory.
// - A successful status: the body comes in pieces (received() in Stream mode, body() in Keep
//   mode), and the reply is aborted as soon as it announces or delivers more than its bound
//   (BoundedRead).
// - An error status (400 or above): the body is not the answer asked for, and it may be endless.
//   Of it only the first piece that arrives is read, at most errorBodyLimit bytes, for the
//   service's message (body()); then the reply is aborted and ends at once, its status told.
// - A body that breaks off after a successful status is never complete: neither when the
//   connection fails midway nor when the reply ends quietly short of the length it announced
//   (Qt reports either, by the timing of the server's close).
//
// finished() comes exactly once, unless discard() or the reader's end comes first.
class ReplyReader : public QObject
{
    Q_OBJECT

public:
    // Enough for a few pieces of the network's reading, small beside anything that is kept.
    static constexpr qint64 readBufferSize = 256 * 1024;
    // Enough for a service's error message (a JSON-RPC error, the start of an error page).
    static constexpr qint64 errorBodyLimit = 4096;

    enum Mode {
        // The body is kept whole (body()).
        Keep,
        // Each piece goes out with received() and is not kept.
        Stream
    };
    enum Outcome {
        Running,
        // The whole body came with a successful status.
        Complete,
        // The server answered with an error status (httpStatus()).
        ErrorStatus,
        // The body announced or delivered more than the bound.
        TooLarge,
        // No answer: the connection failed, timed out or was aborted (networkError()).
        NetworkError,
        // A successful status came, but the body broke off before its end: the connection
        // failed, timed out or closed midway (networkError()), or the reply ended short of the
        // length it announced (networkError() is NoError then).
        CutShort
    };

    // Takes the reply over (it goes with the reader, or soon after the reader's end). Made right
    // after the request was sent, before the event loop runs again.
    ReplyReader(QNetworkReply *reply, const BoundedRead &bound, Mode mode,
                QObject *parent = nullptr);
    ~ReplyReader() override;

    // The reply while it runs, else null.
    QNetworkReply *reply() const { return m_reply; }
    bool isFinished() const { return m_outcome != Running; }
    Outcome outcome() const { return m_outcome; }
    // The HTTP status and reason once the headers came (0 and empty without them).
    int httpStatus() const { return m_status; }
    QString reasonPhrase() const { return m_reason; }
    QNetworkReply::NetworkError networkError() const { return m_networkError; }
    // Keep mode: the body of a complete reply; either mode: the part of an error status's body
    // that was read.
    QByteArray body() const { return m_body; }
    // Why the reply failed, for the debug log (it may name the address, with its secrets masked):
    // the bound passed, "server replied: <reason> (HTTP <status>)" with the start of the
    // service's message, or the network's own text (for a body cut short, with how much of it
    // came). Empty for a complete reply.
    QString errorText() const;

    // Stops: a running reply is aborted and finished() does not come.
    void discard();

signals:
    // Stream mode: the next piece of a body with a successful status.
    void received(const QByteArray &bytes);
    // The bytes received and the size announced (-1 when none was), as the reply tells them.
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void readAvailable();
    void replyFinished();
    // Notes an error status once the headers tell it.
    bool hasErrorStatus();
    bool hasSuccessStatus() const { return m_status >= 200 && m_status < 300; }
    void take(const QByteArray &bytes);
    void end(Outcome outcome, bool abort);

    QPointer<QNetworkReply> m_reply;
    BoundedRead m_bound;
    const Mode m_mode;
    Outcome m_outcome = Running;
    int m_status = 0;
    QString m_reason;
    QNetworkReply::NetworkError m_networkError = QNetworkReply::NoError;
    QString m_networkText;
    QByteArray m_body;
    // The bytes of a successful status's body taken so far, and the length it announced.
    qint64 m_received = 0;
    qint64 m_announced = -1;
};
