/*
 * Formats bytes as a bracketed, comma-separated list of two-digit lower-case hex values; the
 * QByteArray form passes its data and size.
 */
#include "device/hexdump.h"

#include <QByteArray>

QString hexDump(const char *bytes, int count)
{
    static const char Digits[] = "0123456789abcdef";
    QString text;
    // This reserves six characters per byte ("0x", two digits and ", ") plus the two brackets.
    text.reserve(2 + qMax(count, 0) * 6);
    text += QLatin1Char('[');
    for (int i = 0; i < count; ++i) {
        // The cast to unsigned makes a byte such as 0xab index digits 10 and 11, never a negative
        // slot.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (i > 0)
            text += QLatin1String(", ");
        text += QLatin1String("0x");
        text += QLatin1Char(Digits[byte >> 4]);
        text += QLatin1Char(Digits[byte & 0x0f]);
    }
    text += QLatin1Char(']');
    return text;
}

QString hexDump(const QByteArray &bytes)
{
    return hexDump(bytes.constData(), bytes.size());
}
