#include "web/jsonrpcservicereply.h"

#include "web/replyreader.h"
#include "web/webreplies.h"

#include <QNetworkReply>

JsonRpcServiceReply::JsonRpcServiceReply(const JsonRpcMessage &request, QNetworkReply *reply,
                                         QObject *parent)
    : QObject(parent)
    , m_request(request)
{
    connect(reply, &QNetworkReply::uploadProgress, this, &JsonRpcServiceReply::uploadProgress);
    m_reader = new ReplyReader(reply, BoundedRead(BoundedRead::RpcReply), ReplyReader::Keep, this);
    connect(m_reader, &ReplyReader::finished, this, &JsonRpcServiceReply::networkFinished);
}

JsonRpcServiceReply::~JsonRpcServiceReply() = default;

void JsonRpcServiceReply::discard()
{
    if (!m_reader)
        return;
    m_reader->discard();
    m_reader->deleteLater();
    m_reader = nullptr;
}

void JsonRpcServiceReply::networkFinished()
{
    ReplyReader *reader = m_reader;
    if (!reader || m_finished)
        return;
    m_reader = nullptr;
    reader->deleteLater();
    // A service may answer an error status with a JSON-RPC error at the start of its body; the
    // body tells more than the status.
    const JsonRpcMessage message = JsonRpcMessage::fromJson(reader->body());
    if (message.type() == JsonRpcMessage::Response || message.type() == JsonRpcMessage::Error) {
        m_response = message;
    } else if (reader->outcome() == ReplyReader::Complete) {
        m_response = JsonRpcMessage::createError(m_request.id(), JsonRpcMessage::ParseError,
                                                 QStringLiteral("invalid JSON-RPC reply"));
    } else {
        // The reader's text masks what Qt's texts quote of the address.
        m_response = JsonRpcMessage::createError(m_request.id(), JsonRpcMessage::TransportError,
                                                 reader->errorText());
    }
    m_finished = true;
    emit finished();
}
