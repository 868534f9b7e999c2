#pragma once

#include "web/jsonrpcmessage.h"

#include <QObject>
#include <QPointer>

class QNetworkReply;

// The pending answer to one request sent by JsonRpcHttpClient. finished() comes exactly once;
// response() is then the service's message, or an error message made here when the exchange
// failed (network error, HTTP error without a JSON-RPC body, unreadable body).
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
    QPointer<QNetworkReply> m_reply;
    bool m_finished = false;
};
