#pragma once

#include <QString>

// The text with the values of "logindata", passwords and "pass=" parameters, plain or
// percent-encoded ("pass%3D..."), and the passwords of URLs ("user:password@host") replaced by
// "***". Whatever leaves the program's hands towards a log or a person goes through it: log
// messages, network error texts (which carry the request's URL) and download errors. Masking a
// masked text changes nothing.
//
// Where a secret ends: a quoted value at its closing quote (at the end of the text when it is not
// closed); a bare value after a quoted name (JSON, Qt's debug form of a map) at a space or a
// delimiter; a bare value after an unquoted name ("pass=...", "Password: ...") at the next '&', a
// double quote or the end of the line, since passwords and the URLs Qt shows may hold spaces; a
// URL's password at the last '@' before its host. A value that starts inside a URL's authority
// (between "://" and the next '/', '?', '#', '"', '\', '<', '>' or control character) ends with
// it at the latest, so that a second pass reads the same authority.
QString maskCredentials(const QString &text);
