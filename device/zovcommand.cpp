/*
 * Keeps a command's code and its two arguments, masked to bytes, and frames them as code, first,
 * second and the XOR of those three. parse() checks only the length and the trailing XOR byte of a
 * response. The byte readers return unsigned values, so shifts and compares never see
 * sign-extended chars.
 */
#include "device/zovcommand.h"

#include "core/checksums.h"

ZovCommand::ZovCommand(const QString &name, int code, int first, int second, int responseLength)
    : m_name(name)
    , m_code(code)
    , m_first(first & 0xFF)
    , m_second(second & 0xFF)
    , m_responseLength(responseLength)
{ }

void ZovCommand::setArguments(int first, int second)
{
    m_first = first & 0xFF;
    m_second = second & 0xFF;
}

int ZovCommand::buildRequest(char *buffer, int &length) const
{
    length = buildFrame(buffer, m_code, m_first, m_second);
    return length;
}

int ZovCommand::responseLength() const
{
    return m_responseLength;
}

ZovCommand::~ZovCommand() = default;

bool ZovCommand::parse(const char *bytes, int count)
{
    const int length = responseLength();
    if (count < length)
        return false;
    // With no response expected there is no checksum to test, so any count passes.
    if (length <= 0)
        return true;
    // The last received byte is the checksum, so extra bytes beyond responseLength() move which
    // byte is compared.
    return byteAt(bytes, count - 1) == xorChecksum(bytes, count - 1);
}

int ZovCommand::buildFrame(char *buffer, int code, int first, int second)
{
    buffer[0] = char(code);
    buffer[1] = char(first);
    buffer[2] = char(second);
    // The XOR covers bytes 0 to 2 only.
    buffer[3] = char(xorChecksum(buffer, 3));
    return RequestSize;
}

int ZovCommand::byteAt(const char *bytes, int index)
{
    return static_cast<unsigned char>(bytes[index]);
}

int ZovCommand::bigEndian16(const char *bytes, int index)
{
    return byteAt(bytes, index) << 8 | byteAt(bytes, index + 1);
}

int ZovCommand::littleEndian16(const char *bytes, int index)
{
    return byteAt(bytes, index) | byteAt(bytes, index + 1) << 8;
}
