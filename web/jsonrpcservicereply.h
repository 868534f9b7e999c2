#pragma once

#include "web/jsonrpcmessage.h"
#include "web/webreplies.h"

#include <QObject>
#include <QPointer>

class QNetworkReply;

// The pending answer to one request sent by JsonRpcHttpClient. finished() comes exactly once;
// response() is then the service's message, or an error message made here when the exchange
// failed (network error, HTTP error without a JSON-RPC body, unreadable body, or a body larger
// than the setting "web/maxReplySize": that one is refused as soon as it announces or delivers
// more, and the exchange is aborted).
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
    void readAvailable();
    void networkFinished();
    // Ends the exchange with a transport error naming the limit.
    void refuseOversized();
    void finish(const JsonRpcMessage &response);

    JsonRpcMessage m_request;
    JsonRpcMessage m_response;
    BoundedRead m_read { BoundedRead::RpcReply };
    QByteArray m_body;
    QPointer<QNetworkReply> m_reply;
    bool m_finished = false;
};
