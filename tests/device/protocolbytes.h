#pragma once

// Byte helpers for protocol tests: frames spelled in hexadecimal, acknowledgements and
// responses with their XOR checksums.

#include "core/checksums.h"

#include <QByteArray>

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// An acknowledgement (or inbound frame) with the given code: 45, code, 45 XOR code.
inline QByteArray ack(int code = 0)
{
    QByteArray frame;
    frame.append(char(0x45)).append(char(code)).append(char(0x45 ^ code));
    return frame;
}

// A response: the payload followed by the XOR of its bytes.
inline QByteArray response(const QByteArray &payload)
{
    return payload + char(xorChecksum(payload.constData(), payload.size()));
}

inline QByteArray request(int code, int first, int second)
{
    QByteArray frame;
    frame.append(char(code)).append(char(first)).append(char(second));
    frame.append(char(code ^ first ^ second));
    return frame;
}
