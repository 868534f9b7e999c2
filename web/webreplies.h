#pragma once

#include <QJsonValue>

class JsonRpcMessage;

// Reading the web service's replies.

// True with the value when it is a JSON number that is a whole number in int's range.
bool integerValue(const QJsonValue &value, int &result);

// Writes "Err: <message> (<code>)" for a reply that is not a response.
void logRpcError(const JsonRpcMessage &reply);
