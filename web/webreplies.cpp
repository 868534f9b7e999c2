#include "web/webreplies.h"

#include "core/debuglogger.h"
#include "web/jsonrpcmessage.h"

#include <cmath>

bool integerValue(const QJsonValue &value, int &result)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || number < -2147483648.0
        || number > 2147483647.0)
        return false;
    result = int(number);
    return true;
}

void logRpcError(const JsonRpcMessage &reply)
{
    DebugLogger::instance()->write(
        QStringLiteral("Err: %1 (%2)").arg(reply.errorMessage()).arg(reply.errorCode()));
}
