/*
 * Talks to the camera over a serial port. enumerateDevices fills the base class's device list from
 * the system's ports, and openDevice re-reads that list, opens the preferred port by name and
 * takes its serial number from the matching entry. readData and writeData then move bytes through
 * that same port. Reads poll the port's queue and end when the silence since the last chunk
 * reaches the time-out, when the caller's buffer is full, or on abort.
 */
#include "zovhardwareserial.h"

#include "device/serialportlist.h"
#include "device/serialportwin.h"

#include <QThread>

namespace {

constexpr int SerialBaudRate = 921600;

// Empty port fields show as "N/A" in the device report.
QString orNotAvailable(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("N/A") : text;
}

// An id the port does not report shows as "N/A"; one it does report is printed in lower-case
// hexadecimal without leading zeros, so 0x1A becomes "1a".
QString identifier(bool present, quint16 value)
{
    return present ? QString::number(value, 16) : QStringLiteral("N/A");
}

// Sleeps one millisecond and yields, so readData's polling loop does not spin; each pause counts
// against the silence time-out.
void pause()
{
    QThread::msleep(1);
    QThread::yieldCurrentThread();
}

} // namespace

ZovHardwareSerial::ZovHardwareSerial(QObject *parent)
    : ZovHardware(parent)
    , m_port(new SerialPortWin(this))
{
    setIconName(QStringLiteral("serial-port.svg"));
    m_port->setStopBits(SerialPortWin::OneStop);
    m_port->setParity(SerialPortWin::NoParity);
    m_port->setDataBits(8);
    m_port->setFlowControl(SerialPortWin::HardwareControl);
    m_port->setBaudRate(SerialBaudRate);
    // The write time-out starts from the base class's current time-out; setTimeout keeps the two
    // in step afterwards.
    m_port->setWriteTimeout(timeout());
    // Starts the default clock that clockMs falls back to when no test clock is set.
    m_monotonic.start();
}

ZovHardwareSerial::~ZovHardwareSerial()
{
    m_port->close();
}

void ZovHardwareSerial::close()
{
    m_port->close();
    ZovHardware::close();
}

QString ZovHardwareSerial::typeName() const
{
    return QStringLiteral("Serial");
}

bool ZovHardwareSerial::isPhysical() const
{
    return true;
}

bool ZovHardwareSerial::enumerateDevices()
{
    ZovHardware::enumerateDevices();
    const QVector<SerialPortEntry> ports = SerialPortList::read();
    for (const SerialPortEntry &port : ports) {
        // A port is kept when its description equals the expected one or its manufacturer reads
        // "FTDI"; it is skipped only when both differ.
        if (port.description != expectedDescription() && port.manufacturer != QLatin1String("FTDI"))
            continue;
        HardwareItem item;
        item.name = port.portName;
        // The port name is the key that openDevice compares with the opened port, and detail
        // carries the serial number it copies from there.
        item.key = port.portName;
        item.detail = port.serialNumber;
        item.report = QStringLiteral("Port: %1\n").arg(port.portName)
            + QStringLiteral(" Location: %1\n").arg(port.systemLocation)
            + QStringLiteral(" Description: %1\n").arg(orNotAvailable(port.description))
            + QStringLiteral(" Manufacturer: %1\n").arg(orNotAvailable(port.manufacturer))
            + QStringLiteral(" Serial number: %1\n").arg(orNotAvailable(port.serialNumber))
            + QStringLiteral(" Vendor Identifier: %1\n")
                  .arg(identifier(port.hasVendorIdentifier, port.vendorIdentifier))
            + QStringLiteral(" Product Identifier: %1\n")
                  .arg(identifier(port.hasProductIdentifier, port.productIdentifier));
        devices().append(item);
    }
    return true;
}

bool ZovHardwareSerial::checkStatus()
{
    m_port->clearError();
    // The query's value is ignored: only the error it leaves behind matters, and clearing first
    // keeps an older error from counting.
    m_port->isDataTerminalReady();
    return m_port->error() == SerialPortWin::NoError;
}

bool ZovHardwareSerial::setTimeout(int ms)
{
    // The port gets the value first, then the base keeps it for readData's silence loop.
    m_port->setWriteTimeout(ms);
    return ZovHardware::setTimeout(ms);
}

bool ZovHardwareSerial::openDevice()
{
    // Ports are listed again on every open, so the serial-number lookup below sees current
    // entries.
    if (!enumerateDevices())
        return false;
    if (deviceList().isEmpty())
        return false;
    if (preferredDevice().isEmpty()) {
        setLastError(QStringLiteral("Preffered port not selected"));
        return false;
    }
    m_port->setPortName(preferredDevice());
    if (!m_port->open(QIODevice::ReadWrite)) {
        setLastError(QStringLiteral("Failed to open port %1, error: %2")
                         .arg(m_port->portName(), m_port->errorString()));
        return false;
    }
    // If no entry matches the opened port, the serial number is left as it was.
    for (const HardwareItem &item : deviceList()) {
        if (item.key == m_port->portName()) {
            setSerialNumber(item.detail);
            break;
        }
    }
    return true;
}

void ZovHardwareSerial::setClock(std::function<qint64()> now)
{
    m_clock = std::move(now);
}

qint64 ZovHardwareSerial::clockMs() const
{
    // A clock set for tests takes precedence over the monotonic timer.
    return m_clock ? m_clock() : m_monotonic.elapsed();
}

qint64 ZovHardwareSerial::readData(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    qint64 count = 0;
    qint64 silenceStart = clockMs();
    // The time-out bounds silence, not the whole read, because silenceStart is reset after each
    // chunk. With 100 ms, chunks at 0, 80 and 160 ms all arrive and the read ends near 260 ms.
    while (clockMs() - silenceStart < timeout()) {
        // An abort discards whatever was already copied and reports zero bytes.
        if (isAborted())
            return 0;
        const qint64 queued = m_port->bytesAvailable();
        if (queued <= 0) {
            pause();
            continue;
        }
        // Never asks for more than the room left in the caller's buffer.
        const qint64 wanted = qMin(queued, maxSize - count);
        const qint64 got = m_port->read(data + count, wanted);
        // A failed port read delivers nothing: count only the bytes that really came.
        if (got <= 0)
            return count;
        count += got;
        // A full buffer returns at once, without waiting out the silence.
        if (count >= maxSize)
            return maxSize;
        silenceStart = clockMs();
        pause();
    }
    return count;
}

qint64 ZovHardwareSerial::writeData(const char *data, qint64 len)
{
    ZovHardware::writeData(data, len);
    // A negative port result counts as zero bytes, so the caller never sees a negative count, and
    // the mismatch with len records an error.
    const qint64 written = qMax<qint64>(0, m_port->write(data, len));
    if (written != len)
        setLastError(QStringLiteral("Failed to write all the data to port %1, error: %2")
                         .arg(m_port->portName(), m_port->errorString()));
    return written;
}

qint64 ZovHardwareSerial::bytesAvailable() const
{
    // Counts both the port's queue and whatever QIODevice already holds in its own buffer.
    return m_port->bytesAvailable() + QIODevice::bytesAvailable();
}
