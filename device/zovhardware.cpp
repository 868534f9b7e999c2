/*
 * Implements the transport base. open and close wrap the subclass's openDevice with the error and
 * abort state, abort sets an atomic flag that waiting reads poll, and writeData drains pending
 * input before a send.
 */
#include "device/zovhardware.h"

#include <QByteArray>

ZovHardware::ZovHardware(QObject *parent)
    : QIODevice(parent)
{ }

ZovHardware::~ZovHardware() = default;

bool ZovHardware::isSequential() const
{
    return true;
}

bool ZovHardware::open(OpenMode mode)
{
    Q_UNUSED(mode)
    if (isOpen())
        return false;
    m_lastError.clear();
    // Cleared before openDevice so that an abort from an earlier session cannot end this session's
    // first read.
    clearAborted();
    if (!openDevice())
        return false;
    // Reached only after openDevice succeeds, so isOpen stays false on failure.
    return QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void ZovHardware::close()
{
    abort();
    m_lastError.clear();
    m_chipId.clear();
    m_serialNumber.clear();
    QIODevice::close();
}

bool ZovHardware::enumerateDevices()
{
    m_deviceList.clear();
    return true;
}

bool ZovHardware::setTimeout(int ms)
{
    m_timeout = ms;
    return true;
}

void ZovHardware::abort()
{
    m_aborted.store(true, std::memory_order_release);
}

void ZovHardware::setPreferredDevice(const QString &key)
{
    if (key == m_preferredDevice)
        return;
    m_preferredDevice = key;
    if (isOpen()) {
        close();
        // The result is not checked: on failure the transport stays closed with the last error
        // that openDevice set.
        open(QIODevice::ReadWrite);
    }
}

void ZovHardware::stop()
{
    abort();
}

qint64 ZovHardware::writeData(const char *data, qint64 len)
{
    Q_UNUSED(data)
    Q_UNUSED(len)
    // What is unread now is dropped, in bounded pieces; bytes that keep arriving meanwhile
    // cannot hold the request back.
    constexpr qint64 Piece = 65536;
    QByteArray scratch;
    // Counts only the bytes available at the start; read() goes through the subclass's readData.
    qint64 remaining = bytesAvailable();
    while (remaining > 0) {
        const qint64 count = qMin(remaining, Piece);
        scratch.resize(int(count));
        const qint64 got = read(scratch.data(), count);
        if (got <= 0)
            break;
        remaining -= got;
    }
    return 0;
}
