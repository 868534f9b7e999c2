#include "web/stringcipher.h"

#include "core/appconfig.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>

#include <zlib.h>

namespace {

const char Version = 3;
const int CheckSize = 2;
const int HashSize = 20;
// The default of the setting "web/cipherKey"; the real service's key is set there.
const char DefaultKeyText[] = "4c756d6976657821";

quint16 checksumOf(const QByteArray &bytes)
{
    return qChecksum(bytes.constData(), uint(bytes.size()));
}

// Reads a payload in qCompress's form: the plain size as 4 bytes big-endian, then one zlib stream.
// qUncompress cannot be used: when a stream inflates past the size it states, it keeps doubling
// its buffer, so a 64 KiB stream that states 16 bytes takes 64 MiB. Here the stated size is
// checked against the limit first, and the stream inflates into a buffer of the stated size plus
// one byte, which it can never outgrow; the one byte more shows a stream that runs past its size.
// A stream that ends short of its size, runs past it, is cut off, is followed by further bytes
// or is damaged is refused.
QByteArray boundedUncompress(const QByteArray &payload)
{
    if (payload.size() < 4)
        return QByteArray();
    const quint32 stated = qFromBigEndian<quint32>(payload.constData());
    if (stated > quint32(StringCipher::maxPlainSize))
        return QByteArray();
    QByteArray plain(int(stated) + 1, Qt::Uninitialized);

    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(payload.constData() + 4));
    stream.avail_in = uInt(payload.size() - 4);
    stream.next_out = reinterpret_cast<Bytef *>(plain.data());
    stream.avail_out = uInt(plain.size());
    const int result = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    const uInt unread = stream.avail_in;
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced != stated || unread != 0)
        return QByteArray();
    plain.truncate(int(stated));
    return plain;
}

} // namespace

StringCipher::StringCipher(quint64 key)
{
    for (int i = 0; i < 8; ++i)
        m_keyBytes[i] = char((key >> (8 * i)) & 0xff);
}

QString StringCipher::defaultKeyText()
{
    return QString::fromLatin1(DefaultKeyText);
}

quint64 StringCipher::programKey()
{
    const QString text =
        AppConfig::instance()->stringValue(QStringLiteral("web/cipherKey"), defaultKeyText());
    bool ok = false;
    const quint64 key = text.trimmed().toULongLong(&ok, 16);
    return ok ? key : defaultKeyText().toULongLong(nullptr, 16);
}

QByteArray StringCipher::encipher(const QByteArray &plain) const
{
    char flags = Checksum;
    QByteArray payload = plain;
    const QByteArray compressed = qCompress(plain, 9);
    if (compressed.size() < plain.size()) {
        payload = compressed;
        flags |= Compressed;
    }
    const quint16 check = checksumOf(payload);

    QByteArray body;
    body.reserve(1 + CheckSize + payload.size());
    body.append(char(QRandomGenerator::system()->bounded(256)));
    body.append(char(check >> 8));
    body.append(char(check & 0xff));
    body.append(payload);

    char prev = 0;
    for (int i = 0; i < body.size(); ++i) {
        body[i] = char(body.at(i) ^ m_keyBytes[i % 8] ^ prev);
        prev = body.at(i);
    }
    QByteArray result;
    result.reserve(2 + body.size());
    result.append(Version);
    result.append(flags);
    result.append(body);
    return result;
}

QByteArray StringCipher::decipher(const QByteArray &cipher) const
{
    if (cipher.isEmpty() || cipher.at(0) != Version) {
        qWarning("Invalid version or not a cyphertext.");
        return QByteArray();
    }
    if (cipher.size() < 3)
        return QByteArray();
    const char flags = cipher.at(1);
    QByteArray plain = cipher.mid(2);
    char prev = 0;
    for (int i = 0; i < plain.size(); ++i) {
        const char enciphered = plain.at(i);
        plain[i] = char(enciphered ^ prev ^ m_keyBytes[i % 8]);
        prev = enciphered;
    }
    plain.remove(0, 1);

    QByteArray payload;
    if (flags & Checksum) {
        if (plain.size() < CheckSize)
            return QByteArray();
        const quint16 stored = quint16((quint8(plain.at(0)) << 8) | quint8(plain.at(1)));
        payload = plain.mid(CheckSize);
        if (checksumOf(payload) != stored)
            return QByteArray();
    } else if (flags & Hash) {
        if (plain.size() < HashSize)
            return QByteArray();
        payload = plain.mid(HashSize);
        if (QCryptographicHash::hash(payload, QCryptographicHash::Sha1) != plain.left(HashSize))
            return QByteArray();
    } else {
        payload = plain;
    }
    if (flags & Compressed)
        payload = boundedUncompress(payload);
    return payload;
}

QString StringCipher::encipherText(const QString &text) const
{
    return QString::fromLatin1(encipher(text.toUtf8()).toBase64());
}

QString StringCipher::decipherText(const QString &text) const
{
    return QString::fromUtf8(decipher(QByteArray::fromBase64(text.toLatin1())));
}
