/*
 * Forwards reads and writes to the inner device and folds each transferred byte into a running XOR
 * for its direction; xorOf takes the previous checksum as its start, so chunks combine, e.g. 0x01
 * then 0x03 give 0x02.
 */
#include "device/checksumdevice.h"

namespace {

quint8 xorOf(const char *data, qint64 count, quint8 start)
{
    for (qint64 i = 0; i < count; ++i)
        start ^= static_cast<quint8>(data[i]);
    return start;
}

} // namespace

ChecksumDevice::ChecksumDevice(QIODevice *inner, QObject *parent)
    : QIODevice(parent)
    , m_inner(inner)
{ }

bool ChecksumDevice::isSequential() const
{
    return true;
}

bool ChecksumDevice::open(OpenMode mode)
{
    const bool ok = m_inner->isOpen() ? m_inner->openMode() != mode : m_inner->open(mode);
    if (!ok)
        return false;
    // Unbuffered keeps QIODevice from reading ahead of the parser.
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void ChecksumDevice::close()
{
    QIODevice::close();
}

qint64 ChecksumDevice::readData(char *data, qint64 maxSize)
{
    const qint64 count = m_inner->read(data, maxSize);
    // Failed (-1) and empty reads leave the checksum as it was.
    if (count > 0)
        m_readChecksum = xorOf(data, count, m_readChecksum);
    return count;
}

qint64 ChecksumDevice::writeData(const char *data, qint64 len)
{
    const qint64 count = m_inner->write(data, len);
    if (count > 0)
        m_writeChecksum = xorOf(data, count, m_writeChecksum);
    return count;
}
