#pragma once

// Picture files whose headers state a size and hold (almost) no pixels: enough for a reader to
// learn the size, far too little for a picture. Shared by the tests of the size checks.

#include <QByteArray>
#include <QtEndian>

namespace statedpictures {

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type) + data;
    QByteArray length(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), length.data());
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return length + body + crc;
}

// An 8-bit grey PNG of the stated size whose data are a few zero bytes.
inline QByteArray png(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 0; // grey
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", qCompress(QByteArray(16, '\0')).mid(4)) + pngChunk("IEND", {});
}

// The PNG with another size in its header and the pixels it had: the image data then do not
// match the header.
inline QByteArray restated(QByteArray png, quint32 width, quint32 height)
{
    const int header = png.indexOf("IHDR");
    if (header < 0)
        return png;
    qToBigEndian<quint32>(width, png.data() + header + 4);
    qToBigEndian<quint32>(height, png.data() + header + 8);
    qToBigEndian<quint32>(crc32(png.mid(header, 4 + 13)), png.data() + header + 4 + 13);
    return png;
}

// An 8-bit BMP of the stated size: headers and palette, no pixels at all.
inline QByteArray bmp(qint32 width, qint32 height)
{
    const int headers = 14 + 40 + 256 * 4;
    QByteArray bytes(headers, '\0');
    char *b = bytes.data();
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(headers), b + 2);
    qToLittleEndian<quint32>(quint32(headers), b + 10);
    qToLittleEndian<quint32>(40, b + 14); // size of the information header
    qToLittleEndian<qint32>(width, b + 18);
    qToLittleEndian<qint32>(height, b + 22);
    qToLittleEndian<quint16>(1, b + 26); // planes
    qToLittleEndian<quint16>(8, b + 28); // bits a pixel
    qToLittleEndian<quint32>(256, b + 46); // colours
    return bytes;
}

} // namespace statedpictures
