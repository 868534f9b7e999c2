#pragma once

#include <QString>

// The text with the values of "logindata", passwords and "pass=" parameters replaced by "***".
// Whatever leaves the program's hands towards a log or a person goes through it: log messages,
// network error texts (which carry the request's query) and download errors. Masking a masked
// text changes nothing.
QString maskCredentials(const QString &text);
