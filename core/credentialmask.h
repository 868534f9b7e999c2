#pragma once

#include <QString>

// The text with the values of "logindata", passwords and "pass=" parameters, plain or
// percent-encoded ("pass%3D..."), and the passwords of user info ("user:password@host", in a URL
// or on its own) replaced by "***". Whatever leaves the program's hands towards a log or a person
// goes through it: log messages, network error texts (which carry the request's URL) and download
// errors. Masking a masked text changes nothing.
//
// Secret names: logindata, passphrase, password, passwd, pass and pwd, as whole words or after a
// prefix and an underscore (user_password), with letters that may be JSON escapes
// ("pass\u0077ord"). Where a secret ends: a quoted value at its closing quote (at the end of the
// text when it is not closed); an array, object or tuple ("[...]", "{...}", "(...)", and Qt's
// debug forms such as "QMap(...)" or a QVariantList's "(QVariant(...), ...)") at the bracket
// that closes it, with the brackets and quoted strings inside it (at the end of the text when it
// is not closed); another bare value after a quoted name (JSON, Qt's debug form of a map) at a
// space or a delimiter; a bare value after an unquoted name at the end of the line, at an
// escaped double quote or one that closes what the value stands in, and after '=' also at the
// next '&' ("Password: a&b" is one password, since passwords and the URLs Qt shows may hold
// spaces and punctuation), but never before the closing bracket of a bracket that opens it (the
// end of its line when that is not closed). A separator may stand on the line after its name,
// and a separator at the end of its line takes the value on the next line. A URL's password ends
// at the last '@' before its host, also when it was typed raw with '/', '?', '#', blanks,
// control characters or named values in it ("http://bob:pw/pass:word@host",
// "http://bob:pw?password=x@host", "http://bob:Pw1<tab>Wd2@host"); user info without a URL
// around it is a word "user:password@host". A value that starts inside a URL's authority (between
// "://" and the next '/', '?', '#', '"', '\', '<', '>' or control character) ends with it at the
// latest. The text is read again until nothing more is found, so masking a masked text changes
// nothing.
QString maskCredentials(const QString &text);
