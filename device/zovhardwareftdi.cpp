/*
 * Drives a USB serial link through an FtdiDriver. It lists the attached units whose description
 * matches the expected text, and opens the preferred one by serial number, or else the first
 * listed one. It then sets the baud rate, RTS/CTS flow control and time-outs, and derives the chip
 * id from two EEPROM words through a bit permutation and mask. Any failure after the handle is
 * obtained closes the unit again. Reads, writes and bytesAvailable go straight to the driver;
 * writes first drain the unread input.
 */
#include "zovhardwareftdi.h"

#include "device/libftdidriver.h"

#include <array>

namespace {

// Set on every open, before the time-outs.
constexpr quint32 FtdiBaudRate = 921600;
// EEPROM word addresses read by readChipId: the low and high halves of the raw chip value.
constexpr quint32 ChipIdLowWord = 67;
constexpr quint32 ChipIdHighWord = 68;
// The chip id mix. Chip ids known to the web service and kept in the settings depend on these
// values: never change them.
constexpr std::array<int, 8> ChipIdBitPermutation { 5, 2, 7, 0, 3, 6, 1, 4 };
// XORed over the permuted value as the last step of chipIdFromWords.
constexpr quint32 ChipIdMask = 0x5A3C96E1u;

quint8 permuteBits(quint8 byte)
{
    // Bit i of the input moves to bit ChipIdBitPermutation[i]: for example, 0x01 becomes 0x20 and
    // 0x80 becomes 0x10.
    quint8 result = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (byte & (1u << bit))
            result |= quint8(1u << ChipIdBitPermutation[size_t(bit)]);
    return result;
}

QString latin1Text(const char *bytes, int size)
{
    // The text ends at the first zero byte, or after size bytes when there is none.
    return QString::fromLatin1(bytes, int(qstrnlen(bytes, uint(size))));
}

} // namespace

// Uses LibFtdiDriver; the second constructor accepts any FtdiDriver.
ZovHardwareFTDI::ZovHardwareFTDI(QObject *parent)
    : ZovHardwareFTDI(std::make_unique<LibFtdiDriver>(), parent)
{ }

ZovHardwareFTDI::ZovHardwareFTDI(std::unique_ptr<FtdiDriver> driver, QObject *parent)
    : ZovHardware(parent)
    , m_driver(std::move(driver))
{
    setIconName(QStringLiteral("chip.svg"));
}

ZovHardwareFTDI::~ZovHardwareFTDI()
{
    releaseHandle();
}

void ZovHardwareFTDI::releaseHandle()
{
    // The handle is nulled afterwards, so close followed by the destructor releases it only once.
    if (m_handle)
        m_driver->close(m_handle);
    m_handle = nullptr;
}

void ZovHardwareFTDI::close()
{
    releaseHandle();
    ZovHardware::close();
}

QString ZovHardwareFTDI::typeName() const
{
    return QStringLiteral("FTDI");
}

bool ZovHardwareFTDI::isPhysical() const
{
    return true;
}

bool ZovHardwareFTDI::enumerateDevices()
{
    ZovHardware::enumerateDevices();
    quint32 count = 0;
    // The base has already emptied the list, so a failed count query leaves it empty and returns
    // false.
    if (m_driver->createDeviceInfoList(&count) != FtdiDriver::Ok)
        return false;
    for (quint32 index = 0; index < count; ++index) {
        quint32 flags = 0;
        quint32 type = 0;
        quint32 id = 0;
        quint32 locationId = 0;
        char serial[FtdiDriver::SerialNumberSize] = {};
        char description[FtdiDriver::DescriptionSize] = {};
        FtdiDriver::Handle handle = nullptr;
        if (m_driver->getDeviceInfoDetail(index, &flags, &type, &id, &locationId, serial,
                                          description, &handle)
            != FtdiDriver::Ok)
            continue;
        const QString name = latin1Text(description, sizeof description);
        // Only units whose description equals expectedDescription() are listed.
        if (name != expectedDescription())
            continue;
        const QString serialNumber = latin1Text(serial, sizeof serial);
        const auto hex = [](quint32 value) { return QStringLiteral("0x%1").arg(value, 0, 16); };
        HardwareItem item;
        item.name = name;
        // The serial number serves as both key and detail, and openDevice opens the unit by it.
        item.key = serialNumber;
        item.detail = serialNumber;
        item.report = QStringLiteral("Device: %1\n").arg(index)
            + QStringLiteral(" Flags: %1\n").arg(hex(flags))
            + QStringLiteral(" Type: %1\n").arg(hex(type))
            + QStringLiteral(" ID: %1\n").arg(hex(id))
            + QStringLiteral(" LocId: %1\n").arg(hex(locationId))
            + QStringLiteral(" SerialNumber: %1\n").arg(serialNumber)
            + QStringLiteral(" Description: %1\n").arg(name)
            + QStringLiteral(" ftHandle: 0x%1\n").arg(quintptr(handle), 8, 16, QLatin1Char('0'));
        devices().append(item);
    }
    return true;
}

bool ZovHardwareFTDI::checkStatus()
{
    quint32 receive = 0;
    quint32 transmit = 0;
    quint32 events = 0;
    // The queue and event counts are discarded: only the success of the status query matters.
    return m_driver->getStatus(m_handle, &receive, &transmit, &events) == FtdiDriver::Ok;
}

bool ZovHardwareFTDI::setTimeout(int ms)
{
    // The value is stored even without a handle, so a time-out set before opening is applied by
    // openDevice through setTimeout(timeout()).
    ZovHardware::setTimeout(ms);
    if (!m_handle)
        return false;
    // Negative values become 0, and the same value serves as the read and the write time-out.
    const quint32 value = quint32(qMax(0, ms));
    return m_driver->setTimeouts(m_handle, value, value) == FtdiDriver::Ok;
}

bool ZovHardwareFTDI::openDevice()
{
    if (!preferredDevice().isEmpty()) {
        setSerialNumber(preferredDevice());
    } else {
        setSerialNumber(QString());
        if (!enumerateDevices())
            return false;
        if (deviceList().isEmpty()) {
            setLastError(QStringLiteral("FTDI Device not found."));
            return false;
        }
        // The detail of the first listed camera is its serial number.
        setSerialNumber(deviceList().constFirst().detail);
    }
    const QByteArray serial = serialNumber().toLatin1();
    FtdiDriver::Handle handle = nullptr;
    const FtdiDriver::Status opened =
        m_driver->openEx(serial.constData(), FtdiDriver::OpenBySerialNumber, &handle);
    if (opened != FtdiDriver::Ok) {
        // A driver that hands out a handle along with a failure still gets it back.
        if (handle)
            m_driver->close(handle);
        setLastError(QStringLiteral("FTDI Device open error: %1").arg(opened));
        return false;
    }
    // Stored before the unit is configured, so that each close() below releases it.
    m_handle = handle;
    // The texts follow close(), which empties the last error.
    if (m_driver->setBaudRate(m_handle, FtdiBaudRate) != FtdiDriver::Ok) {
        close();
        setLastError(QStringLiteral("FTDI Set baud rate error"));
        return false;
    }
    if (m_driver->setFlowControl(m_handle, FtdiDriver::FlowRtsCts, 0, 0) != FtdiDriver::Ok) {
        close();
        setLastError(QStringLiteral("FTDI Set flow control error"));
        return false;
    }
    if (!setTimeout(timeout())) {
        close();
        setLastError(QStringLiteral("FTDI Set timeouts error"));
        return false;
    }
    // The error text is saved because close() empties the last error.
    if (!readChipId()) {
        // The open fails, so nobody would close the unit later: release it now.
        const QString error = lastError();
        close();
        setLastError(error);
        return false;
    }
    return true;
}

QString ZovHardwareFTDI::chipIdFromWords(quint16 low, quint16 high)
{
    // For example, low 0x0001 and high 0x0000 give value 1. Byte 0 becomes 0x20 and moves to the
    // top byte, so mixed is 0x20000000, and the XOR with ChipIdMask yields "7A3C96E1". The byte
    // order is reversed: the lowest byte ends up highest.
    const quint32 value = quint32(high) << 16 | low;
    quint32 mixed = 0;
    for (int byte = 0; byte < 4; ++byte) {
        const quint8 permuted = permuteBits(quint8(value >> (8 * byte)));
        mixed |= quint32(permuted) << (8 * (3 - byte));
    }
    mixed ^= ChipIdMask;
    return QStringLiteral("%1").arg(mixed, 8, 16, QLatin1Char('0')).toUpper();
}

bool ZovHardwareFTDI::readChipId()
{
    // Cleared first so that a failed read leaves no chip id behind.
    setChipId(QString());
    quint16 low = 0;
    quint16 high = 0;
    FtdiDriver::Status status = m_driver->readEE(m_handle, ChipIdLowWord, &low);
    // The high word is read only when the low word succeeded.
    if (status == FtdiDriver::Ok)
        status = m_driver->readEE(m_handle, ChipIdHighWord, &high);
    if (status != FtdiDriver::Ok) {
        setLastError(QStringLiteral("FTDI Error: %1").arg(status));
        return false;
    }
    setChipId(chipIdFromWords(low, high));
    return true;
}

qint64 ZovHardwareFTDI::readData(char *data, qint64 maxSize)
{
    // Clamped to the driver's 32-bit count: negative requests read nothing.
    const quint32 count = quint32(qBound<qint64>(0, maxSize, 0x7fffffff));
    quint32 countRead = 0;
    const FtdiDriver::Status status = m_driver->read(m_handle, data, count, &countRead);
    if (status != FtdiDriver::Ok) {
        setLastError(QStringLiteral("Failed to read the data, error: %1").arg(status));
        return 0;
    }
    // Never reports more than was asked for, whatever countRead says; a time-out with no data
    // yields 0.
    return qMin(countRead, count);
}

qint64 ZovHardwareFTDI::writeData(const char *data, qint64 len)
{
    // Because bytesAvailable below includes the driver's queue, this drain reads stale bytes off
    // the unit before the new block is sent.
    ZovHardware::writeData(data, len);
    const quint32 count = quint32(qBound<qint64>(0, len, 0x7fffffff));
    quint32 countWritten = 0;
    const FtdiDriver::Status status = m_driver->write(m_handle, data, count, &countWritten);
    if (status != FtdiDriver::Ok) {
        setLastError(QStringLiteral("Failed to write the data, error: %1").arg(status));
        return 0;
    }
    return qMin(countWritten, count);
}

qint64 ZovHardwareFTDI::bytesAvailable() const
{
    quint32 queued = 0;
    if (m_driver->getQueueStatus(m_handle, &queued) != FtdiDriver::Ok)
        queued = 0;
    // Adds QIODevice's own buffer to the driver's receive queue; a failed queue query counts only
    // that buffer.
    return qint64(queued) + QIODevice::bytesAvailable();
}
