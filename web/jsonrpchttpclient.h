#pragma once

#include "web/jsonrpcmessage.h"

#include <QObject>
#include <QUrl>

class JsonRpcServiceReply;
class QNetworkAccessManager;

// Sends JSON-RPC 2.0 messages as HTTP POST requests to one endpoint.
class JsonRpcHttpClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeout = 60000;

    // The access manager is not owned; it must outlive the client. Without one the program's
    // shared plain access manager serves, taken when the first message goes out.
    explicit JsonRpcHttpClient(QNetworkAccessManager *manager, QObject *parent = nullptr);

    QUrl endPoint() const { return m_endPoint; }
    void setEndPoint(const QUrl &url) { m_endPoint = url; }

    // Posts the message; the returned reply belongs to the caller (it has no parent).
    JsonRpcServiceReply *sendMessage(const JsonRpcMessage &message);

    // Posts the message and waits for its answer in a nested event loop, so that timers,
    // replies and input keep running meanwhile. The wait ends after msecs without an answer;
    // every upload progress of the request starts the time again, so a long upload that keeps
    // moving does not run out. On time-out the request is dropped and the result is an error
    // with TimeoutError and "request timed out".
    JsonRpcMessage sendMessageBlocking(const JsonRpcMessage &message, int msecs = defaultTimeout);

private:
    QNetworkAccessManager *m_manager;
    QUrl m_endPoint;
};
