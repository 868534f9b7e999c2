/*
 * Turns an access code into a stored PBKDF2-HMAC-SHA256 string and checks entries against such
 * strings. make derives the digest from the UTF-8 code with the given salt and iteration count and
 * joins scheme, count, salt and digest with '$'. matches splits a stored string back into those
 * fields, refuses any malformed or out-of-range field, derives again from the trimmed entry and
 * compares every byte.
 */
#include "web/accessdigest.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

namespace {
const QLatin1String Scheme("pbkdf2-sha256");
// 32 bytes, so a stored digest is exactly 64 hex characters.
constexpr int DigestLength = 32;

QByteArray derive(const QString &code, int iterations, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt,
                                              iterations, DigestLength);
}

bool isHex(const QString &text)
{
    // Each byte takes two hex characters, so an odd length is refused, and so is an empty field.
    if (text.isEmpty() || text.size() % 2 != 0)
        return false;
    for (QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
              || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}
} // namespace

QString AccessDigest::make(const QString &code, int iterations, const QByteArray &salt)
{
    return QStringLiteral("%1$%2$%3$%4")
        .arg(Scheme)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()),
             QString::fromLatin1(derive(code, iterations, salt).toHex()));
}

bool AccessDigest::matches(const QString &entry, const QString &stored)
{
    const QStringList parts = stored.trimmed().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != Scheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // Checked before deriving anything, so a huge count or a short digest never gets to derive().
    if (!ok || iterations < 1 || iterations > maxIterations || !isHex(parts.at(2))
        || !isHex(parts.at(3)) || parts.at(3).size() != 2 * DigestLength)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts.at(3).toLatin1());
    const QByteArray actual = derive(entry.trimmed(), iterations, salt);
    // Every byte is looked at, whatever the first difference, so the time tells nothing.
    unsigned char difference = 0;
    for (int i = 0; i < DigestLength; ++i)
        difference |= static_cast<unsigned char>(actual.at(i) ^ expected.at(i));
    return difference == 0;
}
