/*
 * Posts JSON-RPC messages over HTTP. The blocking form waits in a nested event loop until either
 * the reply's finished() or a restartable single-shot timer quits it.
 */
#include "web/jsonrpchttpclient.h"

#include "web/jsonrpcservicereply.h"
#include "web/networkmanager.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

JsonRpcHttpClient::JsonRpcHttpClient(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{ }

JsonRpcServiceReply *JsonRpcHttpClient::sendMessage(const JsonRpcMessage &message)
{
    QNetworkRequest request(m_endPoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "application/json-rpc");
    // The shared access manager is fetched on the first send and kept for later ones.
    if (!m_manager)
        m_manager = NetworkManager::accessManager(false);
    QNetworkReply *reply = m_manager->post(request, message.toJson());
    return new JsonRpcServiceReply(message, reply);
}

JsonRpcMessage JsonRpcHttpClient::sendMessageBlocking(const JsonRpcMessage &message, int msecs)
{
    std::unique_ptr<JsonRpcServiceReply> reply(sendMessage(message));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply.get(), &JsonRpcServiceReply::finished, &loop, &QEventLoop::quit);
    connect(reply.get(), &JsonRpcServiceReply::uploadProgress, &timer,
            [&timer, msecs](qint64 sent, qint64) {
                if (sent > 0)
                    timer.start(msecs);
            });
    timer.start(msecs);
    // The loop is skipped when the reply already finished before it could start.
    if (!reply->isFinished())
        loop.exec();
    if (reply->isFinished())
        return reply->response();
    // Reached only on time-out. The reply is aborted before the unique_ptr deletes it, and the
    // error keeps the request's id.
    reply->discard();
    return JsonRpcMessage::createError(message.id(), JsonRpcMessage::TimeoutError,
                                       QStringLiteral("request timed out"));
}
