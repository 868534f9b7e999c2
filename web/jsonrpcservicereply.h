#pragma once

#include "web/jsonrpcmessage.h"

#include <QObject>
#include <QPointer>

class QNetworkReply;
class ReplyReader;

// The pending answer to one request sent by JsonRpcHttpClient, read by a ReplyReader.
// finished() comes exactly once; response() is then the service's message, or an error message
// made here when the exchange failed (network error, HTTP error status without a JSON-RPC
// error at the start of its body, unreadable body, or a body larger than the setting
// "web/maxReplySize": that one is refused as soon as it announces or delivers more, and the
// exchange is aborted). An error status ends the exchange as soon as it and the first piece of
// its body came.
class JsonRpcServiceReply : public QObject
{
    Q_OBJECT

public:
    // Takes the network reply over (it is deleted with this object).
    JsonRpcServiceReply(const JsonRpcMessage &request, QNetworkReply *reply,
                        QObject *parent = nullptr);
    ~JsonRpcServiceReply() override;

    JsonRpcMessage request() const { return m_request; }
    JsonRpcMessage response() const { return m_response; }
    bool isFinished() const { return m_finished; }
    // Stops waiting: the network exchange is aborted and finished() is not emitted.
    void discard();

signals:
    void finished();
    void uploadProgress(qint64 sent, qint64 total);

private:
    void networkFinished();

    JsonRpcMessage m_request;
    JsonRpcMessage m_response;
    QPointer<ReplyReader> m_reader;
    bool m_finished = false;
};
