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
    // The body is taken as it comes, so that an oversized one is refused before it is all there.
    connect(reply, &QNetworkReply::metaDataChanged, this, &JsonRpcServiceReply::readAvailable);
    connect(reply, &QNetworkReply::readyRead, this, &JsonRpcServiceReply::readAvailable);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (m_reply && !m_finished && m_read.check(m_reply, received))
            refuseOversized();
    });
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

void JsonRpcServiceReply::readAvailable()
{
    if (!m_reply || m_finished)
        return;
    m_body += m_read.read(m_reply);
    if (m_read.passed())
        refuseOversized();
}

void JsonRpcServiceReply::refuseOversized()
{
    m_reply->disconnect(this);
    m_reply->abort();
    finish(JsonRpcMessage::createError(m_request.id(), JsonRpcMessage::TransportError,
                                       m_read.error()));
}

void JsonRpcServiceReply::networkFinished()
{
    if (!m_reply || m_finished)
        return;
    m_body += m_read.read(m_reply);
    if (m_read.passed()) {
        refuseOversized();
        return;
    }
    const JsonRpcMessage message = JsonRpcMessage::fromJson(m_body);
    const int id = m_request.id();
    if (message.type() == JsonRpcMessage::Response || message.type() == JsonRpcMessage::Error) {
        // A service may answer an error status with a JSON-RPC error body; the body tells more.
        finish(message);
    } else if (m_reply->error() != QNetworkReply::NoError) {
        // Qt's error texts quote the whole address, query included.
        finish(JsonRpcMessage::createError(id, JsonRpcMessage::TransportError,
                                           maskCredentials(m_reply->errorString())));
    } else {
        finish(JsonRpcMessage::createError(id, JsonRpcMessage::ParseError,
                                           QStringLiteral("invalid JSON-RPC reply")));
    }
}

void JsonRpcServiceReply::finish(const JsonRpcMessage &response)
{
    m_body.clear();
    m_response = response;
    m_finished = true;
    m_reply->deleteLater();
    m_reply = nullptr;
    emit finished();
}
