#pragma once

#include <QByteArray>
#include <QString>

// A small symmetric cipher for short texts: the login data of every web-service request and the
// message format the web service deciphers with the same key.
//
// Enciphered form: version byte 3, a flags byte (1: payload compressed, 2: 16-bit check value,
// 4: SHA-1 hash), then the body (one random byte, the check value big-endian, the payload)
// chained with XOR under the eight key bytes. The random byte makes every result differ.
// It keeps a text from being read in passing; it is no protection against a determined reader.
class StringCipher
{
public:
    // The largest payload a compressed one may inflate to. A larger stated size is refused before
    // anything is allocated, and inflating never writes past the stated size.
    static constexpr int maxPlainSize = 1 << 20;

    explicit StringCipher(quint64 key);

    // The key the program shares with the web service: the setting "web/cipherKey" (16
    // hexadecimal digits), or its default value while it is not set or not valid.
    static quint64 programKey();
    static QString defaultKeyText();

    QByteArray encipher(const QByteArray &plain) const;
    // Empty when the input is not a valid enciphered string.
    QByteArray decipher(const QByteArray &cipher) const;

    // Base64 of encipher() of the text's UTF-8 bytes.
    QString encipherText(const QString &text) const;
    // The text of a Base64 string made by encipherText(); empty on any failure.
    QString decipherText(const QString &text) const;

private:
    enum Flag { Compressed = 0x01, Checksum = 0x02, Hash = 0x04 };

    char m_keyBytes[8];
};
