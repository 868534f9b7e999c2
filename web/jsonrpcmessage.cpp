/*
 * Builds, reads and serializes JSON-RPC 2.0 messages kept in implicitly shared data: copies share
 * one JsonRpcMessageData until one writes through d. The factory functions set the type directly,
 * while fromObject derives it from the object's keys. Each accessor reads straight from the stored
 * object, so a missing or wrongly typed field gives an empty or zero value instead of failing.
 */
#include "web/jsonrpcmessage.h"

#include <QJsonDocument>
#include <QSharedData>

#include <atomic>
#include <cmath>

class JsonRpcMessageData : public QSharedData
{
public:
    JsonRpcMessage::Type type = JsonRpcMessage::Invalid;
    QJsonObject object;
};

namespace {

// Atomic, so requests created on different threads still get distinct ids.
std::atomic<int> g_nextId { 1 };

const QString JsonRpc = QStringLiteral("jsonrpc");
const QString Id = QStringLiteral("id");
const QString Method = QStringLiteral("method");
const QString Params = QStringLiteral("params");
const QString Result = QStringLiteral("result");
const QString ErrorKey = QStringLiteral("error");
const QString Code = QStringLiteral("code");
const QString Message = QStringLiteral("message");
const QString Data = QStringLiteral("data");

// The order of checks settles mixed objects. One with both "method" and "result" is a request or
// notification, and one with both "result" and "error" is a response. A "jsonrpc" that is not
// exactly the string "2.0", for example the number 2.0, makes it Invalid.
JsonRpcMessage::Type typeOf(const QJsonObject &object)
{
    if (object.value(JsonRpc).toString() != QLatin1String("2.0"))
        return JsonRpcMessage::Invalid;
    if (object.contains(Method))
        return object.contains(Id) ? JsonRpcMessage::Request : JsonRpcMessage::Notification;
    if (object.contains(Result))
        return JsonRpcMessage::Response;
    if (object.value(ErrorKey).isObject())
        return JsonRpcMessage::Error;
    return JsonRpcMessage::Invalid;
}

} // namespace

JsonRpcMessage::JsonRpcMessage()
    : d(new JsonRpcMessageData)
{ }

JsonRpcMessage::JsonRpcMessage(const JsonRpcMessage &other) = default;
JsonRpcMessage &JsonRpcMessage::operator=(const JsonRpcMessage &other) = default;
JsonRpcMessage::~JsonRpcMessage() = default;

JsonRpcMessage JsonRpcMessage::createRequest(const QString &method, const QJsonObject &params)
{
    JsonRpcMessage message;
    message.d->type = Request;
    // fetch_add returns the old value, so the first request gets id 1 and leaves the counter at 2.
    message.d->object = QJsonObject { { JsonRpc, QStringLiteral("2.0") },
                                      { Method, method },
                                      { Params, params },
                                      { Id, g_nextId.fetch_add(1) } };
    return message;
}

JsonRpcMessage JsonRpcMessage::createResponse(int id, const QJsonValue &result)
{
    JsonRpcMessage message;
    message.d->type = Response;
    message.d->object =
        QJsonObject { { JsonRpc, QStringLiteral("2.0") }, { Id, id }, { Result, result } };
    return message;
}

JsonRpcMessage JsonRpcMessage::createError(int id, int code, const QString &text,
                                           const QJsonValue &data)
{
    QJsonObject error { { Code, code }, { Message, text } };
    // An absent or null data value leaves the "data" key out entirely.
    if (!data.isUndefined() && !data.isNull())
        error.insert(Data, data);
    JsonRpcMessage message;
    message.d->type = Error;
    message.d->object =
        QJsonObject { { JsonRpc, QStringLiteral("2.0") }, { Id, id }, { ErrorKey, error } };
    return message;
}

JsonRpcMessage JsonRpcMessage::fromObject(const QJsonObject &object)
{
    JsonRpcMessage message;
    message.d->type = typeOf(object);
    message.d->object = object;
    return message;
}

JsonRpcMessage JsonRpcMessage::fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Malformed JSON, or a top-level array or scalar, gives a default message: type Invalid and an
    // empty object.
    if (!document.isObject())
        return JsonRpcMessage();
    return fromObject(document.object());
}

JsonRpcMessage::Type JsonRpcMessage::type() const
{
    return d->type;
}

int JsonRpcMessage::id() const
{
    // The id is read as a double, so 7.0 is accepted, and a string or missing id gives 0. A finite
    // value below 2147483647 in magnitude is truncated toward zero, so 3.9 becomes 3. Larger or
    // non-finite values also give 0.
    const double id = d->object.value(Id).toDouble(0);
    return std::isfinite(id) && std::abs(id) < 2147483647.0 ? int(id) : 0;
}

QString JsonRpcMessage::method() const
{
    return d->object.value(Method).toString();
}

QJsonObject JsonRpcMessage::params() const
{
    return d->object.value(Params).toObject();
}

QJsonValue JsonRpcMessage::result() const
{
    return d->object.value(Result);
}

int JsonRpcMessage::errorCode() const
{
    // Gives 0 when there is no error object or its code is absent or not an integer.
    return d->object.value(ErrorKey).toObject().value(Code).toInt(0);
}

QString JsonRpcMessage::errorMessage() const
{
    return d->object.value(ErrorKey).toObject().value(Message).toString();
}

QJsonValue JsonRpcMessage::errorData() const
{
    return d->object.value(ErrorKey).toObject().value(Data);
}

QJsonObject JsonRpcMessage::toObject() const
{
    return d->object;
}

QByteArray JsonRpcMessage::toJson() const
{
    // Compact form without newlines, which sendMessage posts as the HTTP body.
    return QJsonDocument(d->object).toJson(QJsonDocument::Compact);
}
