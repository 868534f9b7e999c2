/*
 * Sends JSON-RPC calls to the web service through one JsonRpcHttpClient and adds this source's
 * login data to every request. An asynchronous call returns through finished(): the reply is
 * parented to the source, and its response is emitted as ready(). Blocking calls wait on a timeout
 * that lives in a file-level variable shared by every instance. blockingCall(),
 * blockingCallObject() and blockingCallInt() all build on sendBlockingRequest(). The client's
 * endpoint follows NetworkManager whenever its addresses change.
 */
#include "web/remotecontentsource.h"

#include "core/debuglogger.h"
#include "web/jsonrpchttpclient.h"
#include "web/jsonrpcservicereply.h"
#include "web/networkmanager.h"
#include "web/webreplies.h"

namespace {

// A single value for the whole process, so setBlockingTimeout() changes it for every source at
// once.
int g_blockingTimeout = JsonRpcHttpClient::defaultTimeout;

} // namespace

RemoteContentSource::RemoteContentSource(QObject *parent)
    : ContentSource(parent)
    // The access manager is made when the first call goes out, not with the login window.
    , m_client(new JsonRpcHttpClient(nullptr, this))
{
    // The endpoint is read now and again on each urlsChanged(). Because this source is the
    // connection's context object, the connection ends when the source is destroyed.
    NetworkManager *network = NetworkManager::instance();
    m_client->setEndPoint(network->rpcUrl());
    connect(network, &NetworkManager::urlsChanged, this,
            [this, network] { m_client->setEndPoint(network->rpcUrl()); });
    // The source is marked ready at once, without contacting the service.
    setInitialized(true);
}

int RemoteContentSource::blockingTimeout()
{
    return g_blockingTimeout;
}

void RemoteContentSource::setBlockingTimeout(int msecs)
{
    // Both 0 and -5 restore the client's default timeout.
    g_blockingTimeout = msecs > 0 ? msecs : JsonRpcHttpClient::defaultTimeout;
}

JsonRpcMessage RemoteContentSource::makeRequest(const QString &method,
                                                const QJsonObject &params) const
{
    QJsonObject named = params;
    // insert() overwrites any "logindata" member the caller already put in the parameters.
    named.insert(QStringLiteral("logindata"), loginData());
    return JsonRpcMessage::createRequest(method, named);
}

void RemoteContentSource::sendRequest(const QString &method, const QJsonObject &params)
{
    JsonRpcServiceReply *reply = m_client->sendMessage(makeRequest(method, params));
    // With the source as parent, a reply that never finishes is still deleted along with the
    // source.
    reply->setParent(this);
    connect(reply, &JsonRpcServiceReply::finished, this, &RemoteContentSource::finished);
}

JsonRpcMessage RemoteContentSource::sendBlockingRequest(const QString &method,
                                                        const QJsonObject &params)
{
    return m_client->sendMessageBlocking(makeRequest(method, params), g_blockingTimeout);
}

void RemoteContentSource::finished()
{
    auto *reply = qobject_cast<JsonRpcServiceReply *>(sender());
    // sender() is null when finished() is called directly rather than through the reply's signal.
    if (!reply) {
        DebugLogger::instance()->write(QStringLiteral("Invalid reply in finished."));
        return;
    }
    // The reply is deleted only later, from the event loop, so reading its response on the next
    // line is still valid.
    reply->deleteLater();
    emit ready(reply->response());
}

bool RemoteContentSource::blockingCall(const QString &method, const QJsonObject &params,
                                       QJsonValue &result)
{
    const JsonRpcMessage reply = sendBlockingRequest(method, params);
    if (reply.type() == JsonRpcMessage::Response) {
        result = reply.result();
        return true;
    }
    logRpcError(reply);
    return false;
}

bool RemoteContentSource::blockingCallObject(const QString &method, const QJsonObject &params,
                                             QJsonObject &result)
{
    QJsonValue value;
    const bool ok = blockingCall(method, params, value);
    // The result is overwritten even when the call fails. A failed call, or a result that is not
    // an object, gives an empty object.
    result = value.toObject();
    return ok;
}

int RemoteContentSource::blockingCallInt(const QString &method, const QJsonObject &params)
{
    return intOutcome(sendBlockingRequest(method, params));
}

int RemoteContentSource::intOutcome(const JsonRpcMessage &reply)
{
    if (reply.type() != JsonRpcMessage::Response) {
        logRpcError(reply);
        return -1;
    }
    const QJsonValue value = reply.result();
    // Stays -1 unless one of the two readings below produces an integer.
    int outcome = -1;
    if (integerValue(value, outcome))
        return outcome;
    // A result such as {"errorcode": 3} gives 3; an object without an integer "errorcode" gives
    // -1.
    if (value.isObject()
        && integerValue(value.toObject().value(QStringLiteral("errorcode")), outcome))
        return outcome;
    return -1;
}
