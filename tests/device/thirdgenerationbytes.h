#pragma once

// The third generation's parameter records and streams, built byte by byte for tests.

#include "core/checksums.h"

#include <QByteArray>
#include <QtEndian>

#include <cstring>

inline QByteArray paramRecord(const QByteArray &name, int type, const QByteArray &value)
{
    QByteArray bytes;
    bytes.append(char(name.size())).append(name).append(char(type)).append(value);
    return bytes;
}

inline QByteArray intRecord(const QByteArray &name, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return paramRecord(name, 1, QByteArray(bytes, 4));
}

inline QByteArray floatRecord(const QByteArray &name, float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, 4);
    char bytes[4];
    qToLittleEndian(bits, bytes);
    return paramRecord(name, 2, QByteArray(bytes, 4));
}

inline QByteArray textRecord(const QByteArray &name, const QByteArray &text, int type = 3)
{
    return paramRecord(name, type, text + '\0');
}

// Records closed by the 0 byte.
inline QByteArray paramStream(const QList<QByteArray> &records)
{
    QByteArray bytes;
    for (const QByteArray &record : records)
        bytes.append(record);
    bytes.append('\0');
    return bytes;
}

// The camera's whole answer: the stream and its XOR checksum.
inline QByteArray paramAnswer(const QList<QByteArray> &records)
{
    const QByteArray stream = paramStream(records);
    return stream + char(xorChecksum(stream.constData(), stream.size()));
}
