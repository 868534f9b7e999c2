#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QSharedDataPointer>

class JsonRpcMessageData;

// One JSON-RPC 2.0 message: a request, a notification, a response with "result", or an error
// with "error" {"code", "message", "data"}. A value type, cheap to copy.
class JsonRpcMessage
{
public:
    enum Type { Invalid, Request, Notification, Response, Error };

    // Codes of the errors this side makes up itself.
    enum ErrorCode {
        ParseError = -32700,
        InvalidRequest = -32600,
        MethodNotFound = -32601,
        InvalidParams = -32602,
        InternalError = -32603,
        TimeoutError = -32100,
        // The HTTP exchange failed (no connection, an HTTP error status without a JSON-RPC body).
        TransportError = -32300
    };

    JsonRpcMessage();
    JsonRpcMessage(const JsonRpcMessage &other);
    JsonRpcMessage &operator=(const JsonRpcMessage &other);
    ~JsonRpcMessage();

    // A request with named parameters and the next id of the process-wide counter (1, 2, ...);
    // all requests of the program share that counter.
    static JsonRpcMessage createRequest(const QString &method, const QJsonObject &params);
    static JsonRpcMessage createResponse(int id, const QJsonValue &result);
    static JsonRpcMessage createError(int id, int code, const QString &message,
                                      const QJsonValue &data = QJsonValue());
    // Reads one message; Invalid when the object is no JSON-RPC 2.0 message.
    static JsonRpcMessage fromObject(const QJsonObject &object);
    static JsonRpcMessage fromJson(const QByteArray &json);

    Type type() const;
    int id() const;
    QString method() const;
    QJsonObject params() const;
    QJsonValue result() const;
    int errorCode() const;
    QString errorMessage() const;
    QJsonValue errorData() const;

    QJsonObject toObject() const;
    QByteArray toJson() const;

private:
    QSharedDataPointer<JsonRpcMessageData> d;
};

Q_DECLARE_METATYPE(JsonRpcMessage)
