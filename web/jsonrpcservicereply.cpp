#include "web/jsonrpcservicereply.h"

#include "core/credentialmask.h"

#include <QNetworkReply>

JsonRpcServiceReply::JsonRpcServiceReply(const JsonRpcMessage &request, QNetworkReply *reply,
                                         QObject *parent)
    : QObject(parent)
    , m_request(request)
    , m_reply(reply)
{
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, &JsonRpcServiceReply::networkFinished);
    connect(reply, &QNetworkReply::uploadProgress, this, &JsonRpcServiceReply::uploadProgress);
}

JsonRpcServiceReply::~JsonRpcServiceReply()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void JsonRpcServiceReply::discard()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

void JsonRpcServiceReply::networkFinished()
{
    if (!m_reply || m_finished)
        return;
    const QByteArray body = m_reply->readAll();
    const JsonRpcMessage message = JsonRpcMessage::fromJson(body);
    const int id = m_request.id();
    if (message.type() == JsonRpcMessage::Response || message.type() == JsonRpcMessage::Error) {
        // A service may answer an error status with a JSON-RPC error body; the body tells more.
        m_response = message;
    } else if (m_reply->error() != QNetworkReply::NoError) {
        // Qt's error texts quote the whole address, query included.
        m_response = JsonRpcMessage::createError(id, JsonRpcMessage::TransportError,
                                                 maskCredentials(m_reply->errorString()));
    } else {
        m_response = JsonRpcMessage::createError(id, JsonRpcMessage::ParseError,
                                                 QStringLiteral("invalid JSON-RPC reply"));
    }
    m_finished = true;
    m_reply->deleteLater();
    m_reply = nullptr;
    emit finished();
}
