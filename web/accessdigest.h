#pragma once

#include <QByteArray>
#include <QString>

// Access codes of the service tools are kept only as a salted digest, never in the clear:
// "pbkdf2-sha256$iterations$salt$digest" with the salt and the 32-byte digest in hexadecimal.
namespace AccessDigest {

// The most iterations a stored digest may ask for; more is refused before any work is done.
constexpr int maxIterations = 1000000;

// The stored form of a code.
QString make(const QString &code, int iterations, const QByteArray &salt);

// Whether the entry, trimmed, is the code of the stored digest (compared in constant time). A
// malformed digest matches nothing.
bool matches(const QString &entry, const QString &stored);

} // namespace AccessDigest
