/*
 * Implements the FTDI driver calls on libftdi and libusb. Listing uses a temporary context to walk
 * every FTDI unit on the bus and keeps a snapshot that the detail calls index. Opening searches
 * the bus again by serial number and keeps the context that found the device. Each open unit is a
 * heap Unit whose address is the handle, and every call checks it against the open list. libftdi
 * has no receive count, so the queue-status call reads the chip into the unit's queue, and read
 * drains that queue before asking the chip again.
 */
#include "libftdidriver.h"

#include <QElapsedTimer>

#include <ftdi.h>
#include <libusb.h>

#include <climits>
#include <cstring>

// Everything one open handle needs; the handle passed to callers is this object's address.
struct LibFtdiDriver::Unit
{
    ftdi_context *context = nullptr;
    // The serial the unit was opened by; the listing and detail calls compare against it to mark
    // open units.
    QByteArray serialNumber;
    // Bytes fetched from the chip that no read has taken yet.
    QByteArray queued;
    // The limit for a whole read, in ms; read stops asking the chip once it has passed.
    int readTimeout = 0;
};

namespace {

// The chip family as the vendor's driver numbers it, from the USB device release number.
quint32 chipType(quint16 release)
{
    switch (release) {
    case 0x200:
        return 1;
    case 0x400:
        return 0;
    case 0x500:
        return 4;
    case 0x600:
        return 5;
    case 0x700:
        return 6;
    case 0x800:
        return 7;
    case 0x900:
        return 8;
    case 0x1000:
        return 9;
    default:
        return 3;
    }
}

bool isHighSpeed(quint32 type)
{
    // createDeviceInfoList sets flag bit 1 for these three types.
    return type == 6 || type == 7 || type == 8;
}

// Calls visit(device, serial, description) for every FTDI unit libusb sees through the
// context, until visit returns true. A device may be opened only with the context that found
// it. False when the bus cannot be searched.
template<typename Visit>
bool forEachUnit(ftdi_context *context, Visit visit)
{
    ftdi_device_list *list = nullptr;
    // With vendor and product 0, libftdi searches its own list of FTDI vendor and product ids.
    if (ftdi_usb_find_all(context, &list, 0, 0) < 0)
        return false;
    for (ftdi_device_list *item = list; item; item = item->next) {
        char serial[128] = {};
        char description[128] = {};
        // A unit we may not open keeps empty texts, as the vendor's driver lists it.
        ftdi_usb_get_strings(context, item->dev, nullptr, 0, description, sizeof description,
                             serial, sizeof serial);
        // A true from visit stops the walk early, as openEx does once it reaches the wanted
        // serial.
        if (visit(item->dev, QByteArray(serial), QByteArray(description)))
            break;
    }
    // An opened device keeps a reference of its own.
    ftdi_list_free(&list);
    return true;
}

// Fills the whole target with zeros, then copies at most size - 1 bytes, so the text is always
// terminated. For example, a 70-byte text into a size of 64 keeps 63 bytes. size must be at least
// 1.
void copyText(char *target, int size, const QByteArray &text)
{
    std::memset(target, 0, size_t(size));
    std::memcpy(target, text.constData(), size_t(qMin(text.size(), size - 1)));
}

} // namespace

LibFtdiDriver::LibFtdiDriver() = default;

LibFtdiDriver::~LibFtdiDriver()
{
    // Units the caller never closed are closed and freed here.
    for (Unit *open : qAsConst(m_open)) {
        ftdi_usb_close(open->context);
        ftdi_free(open->context);
        delete open;
    }
}

LibFtdiDriver::Unit *LibFtdiDriver::unit(Handle handle) const
{
    Unit *candidate = static_cast<Unit *>(handle);
    return handle && m_open.contains(candidate) ? candidate : nullptr;
}

FtdiDriver::Status LibFtdiDriver::createDeviceInfoList(quint32 *count)
{
    // The old snapshot is dropped even when the search fails, so the detail calls then report
    // DeviceNotFound for every index.
    m_listed.clear();
    *count = 0;
    // This context serves only the search and is freed before returning; the listed devices are
    // not opened through it.
    ftdi_context *context = ftdi_new();
    if (!context)
        return InsufficientResources;
    const auto list = [this](libusb_device *device, const QByteArray &serial,
                             const QByteArray &description) {
        Listed listed;
        libusb_device_descriptor descriptor {};
        // When the descriptor cannot be read, id and type stay 0.
        if (libusb_get_device_descriptor(device, &descriptor) == 0) {
            // For example, vendor 0x1234 and product 0x5678 give 0x12345678.
            listed.id = quint32(descriptor.idVendor) << 16 | descriptor.idProduct;
            listed.type = chipType(descriptor.bcdDevice);
        }
        listed.locationId =
            quint32(libusb_get_bus_number(device)) << 8 | libusb_get_device_address(device);
        listed.serialNumber = serial;
        listed.description = description;
        listed.flags = isHighSpeed(listed.type) ? 2 : 0;
        // A unit is marked open only when its serial is non-empty and matches, so units without a
        // serial are never marked open.
        for (const Unit *open : qAsConst(m_open))
            if (!serial.isEmpty() && open->serialNumber == serial)
                listed.flags |= 1;
        m_listed.append(listed);
        // Returning false keeps the walk going over every unit.
        return false;
    };
    const bool searched = forEachUnit(context, list);
    ftdi_free(context);
    *count = quint32(m_listed.size());
    // count is set on failure too; it is then 0, because a failed search visits nothing.
    return searched ? Ok : IoError;
}

FtdiDriver::Status LibFtdiDriver::getDeviceInfoDetail(quint32 index, quint32 *flags, quint32 *type,
                                                      quint32 *id, quint32 *locationId,
                                                      char *serialNumber, char *description,
                                                      Handle *handle)
{
    // The index counts into the last listing, so calling before any listing reports
    // DeviceNotFound.
    if (index >= quint32(m_listed.size()))
        return DeviceNotFound;
    const Listed &listed = m_listed.at(int(index));
    *flags = listed.flags;
    *type = listed.type;
    *id = listed.id;
    *locationId = listed.locationId;
    // The caller's buffers must hold SerialNumberSize and DescriptionSize bytes.
    copyText(serialNumber, SerialNumberSize, listed.serialNumber);
    copyText(description, DescriptionSize, listed.description);
    *handle = nullptr;
    // If several open units share the serial, the last one in m_open is returned.
    for (Unit *open : qAsConst(m_open))
        if (!listed.serialNumber.isEmpty() && open->serialNumber == listed.serialNumber)
            *handle = open;
    return Ok;
}

FtdiDriver::Status LibFtdiDriver::openEx(const char *argument, quint32 flags, Handle *handle)
{
    *handle = nullptr;
    // Only opening by serial number is supported. Any other flag, or a null serial, is refused
    // before the bus is touched.
    if (flags != OpenBySerialNumber || !argument)
        return InvalidParameter;
    const QByteArray wanted(argument);
    ftdi_context *context = ftdi_new();
    if (!context)
        return InsufficientResources;
    Status status = DeviceNotFound;
    // Only a unit whose serial equals the wanted text exactly is tried. The walk stops there
    // whether or not the open worked.
    const auto open = [&](libusb_device *device, const QByteArray &serial, const QByteArray &) {
        if (serial != wanted)
            return false;
        status = ftdi_usb_open_dev(context, device) < 0 ? DeviceNotOpened : Ok;
        return true;
    };
    const bool searched = forEachUnit(context, open);
    // On any failure the new context is freed and nothing is kept. A failed search gives IoError,
    // a missing unit DeviceNotFound, and a failed open DeviceNotOpened.
    if (!searched || status != Ok) {
        ftdi_free(context);
        return searched ? status : IoError;
    }
    Unit *opened = new Unit;
    opened->context = context;
    opened->serialNumber = wanted;
    // Starts from libftdi's own read time-out until setTimeouts changes it.
    opened->readTimeout = context->usb_read_timeout;
    m_open.append(opened);
    *handle = opened;
    return Ok;
}

FtdiDriver::Status LibFtdiDriver::setBaudRate(Handle handle, quint32 baudRate)
{
    Unit *open = unit(handle);
    if (!open)
        return InvalidHandle;
    return ftdi_set_baudrate(open->context, int(baudRate)) == 0 ? Ok : InvalidBaudRate;
}

// The xon and xoff characters are not used; flowControl goes to libftdi as it is.
FtdiDriver::Status LibFtdiDriver::setFlowControl(Handle handle, quint16 flowControl, uchar, uchar)
{
    Unit *open = unit(handle);
    if (!open)
        return InvalidHandle;
    return ftdi_setflowctrl(open->context, flowControl) == 0 ? Ok : IoError;
}

FtdiDriver::Status LibFtdiDriver::setTimeouts(Handle handle, quint32 readMs, quint32 writeMs)
{
    Unit *open = unit(handle);
    if (!open)
        return InvalidHandle;
    // Clamped to INT_MAX so the int field cannot turn negative. A read time-out of 0 still gives 1
    // ms per transfer, and read then stops after its first transfer.
    open->readTimeout = int(qMin<quint32>(readMs, INT_MAX));
    // One USB transfer never waits longer than the whole read may.
    open->context->usb_read_timeout = qMax(1, open->readTimeout);
    open->context->usb_write_timeout = int(qMin<quint32>(writeMs, INT_MAX));
    return Ok;
}

FtdiDriver::Status LibFtdiDriver::readEE(Handle handle, quint32 wordOffset, quint16 *value)
{
    Unit *open = unit(handle);
    if (!open)
        return InvalidHandle;
    unsigned short word = 0;
    // The offset counts 16-bit words; on failure *value is left untouched.
    if (ftdi_read_eeprom_location(open->context, int(wordOffset), &word) != 0)
        return EepromReadFailed;
    *value = word;
    return Ok;
}

FtdiDriver::Status LibFtdiDriver::read(Handle handle, void *buffer, quint32 count,
                                       quint32 *countRead)
{
    *countRead = 0;
    Unit *open = unit(handle);
    if (!open)
        return InvalidHandle;
    char *target = static_cast<char *>(buffer);
    // Bytes that getQueueStatus fetched earlier come out first, which keeps them in order ahead of
    // newer bytes.
    const int fromQueue = int(qMin<qint64>(count, open->queued.size()));
    std::memcpy(target, open->queued.constData(), size_t(fromQueue));
    open->queued.remove(0, fromQueue);
    quint32 done = quint32(fromQueue);
    // Each libftdi read returns after the chip's latency period with what it had; repeat until the
    // count is complete or the read time-out has passed.
    QElapsedTimer elapsed;
    elapsed.start();
    while (done < count) {
        // Each transfer asks for at most 65536 bytes.
        const int asked = int(qMin<quint32>(count - done, 65536));
        const int got =
            ftdi_read_data(open->context, reinterpret_cast<unsigned char *>(target + done), asked);
        // On an error, countRead still counts the bytes already copied.
        if (got < 0) {
            *countRead = done;
            return IoError;
        }
        done += quint32(got);
        // This is checked after each transfer, so whenever the queue did not cover the count, at
        // least one chip read happens. The total wait can run past the limit by one transfer.
        if (elapsed.elapsed() >= open->readTimeout)
            break;
    }
    *countRead = done;
    // A short read after the time-out still returns Ok; callers must compare countRead with count.
    return Ok;
}

FtdiDriver::Status LibFtdiDriver::write(Handle handle, const void *buffer, quint32 count,
                                        quint32 *countWritten)
{
    *countWritten = 0;
    Unit *open = unit(handle);
    if (!open)
        return InvalidHandle;
    const unsigned char *source = static_cast<const unsigned char *>(buffer);
    // Sends in pieces of at most 65536 bytes. A piece that sends nothing ends the loop with Ok and
    // a short countWritten.
    while (*countWritten < count) {
        const int piece = int(qMin<quint32>(count - *countWritten, 65536));
        const int sent = ftdi_write_data(open->context, source + *countWritten, piece);
        // countWritten keeps the bytes sent before the error.
        if (sent < 0)
            return IoError;
        if (sent == 0)
            break;
        *countWritten += quint32(sent);
    }
    return Ok;
}

FtdiDriver::Status LibFtdiDriver::getQueueStatus(Handle handle, quint32 *count)
{
    *count = 0;
    Unit *open = unit(handle);
    if (!open)
        return InvalidHandle;
    // libftdi keeps no count of received bytes: fetch what the chip holds now.
    unsigned char chunk[4096];
    // At most 4096 bytes per call, so the reported count can be less than the chip holds.
    const int got = ftdi_read_data(open->context, chunk, sizeof chunk);
    if (got < 0)
        return IoError;
    // The queue grows only here and shrinks only in read.
    open->queued.append(reinterpret_cast<const char *>(chunk), got);
    *count = quint32(open->queued.size());
    return Ok;
}

FtdiDriver::Status LibFtdiDriver::getStatus(Handle handle, quint32 *receiveCount,
                                            quint32 *transmitCount, quint32 *eventStatus)
{
    *receiveCount = 0;
    *transmitCount = 0;
    *eventStatus = 0;
    Unit *open = unit(handle);
    if (!open)
        return InvalidHandle;
    unsigned short modem = 0;
    // The modem status is read only to see whether the device answers; eventStatus and
    // transmitCount stay 0.
    if (ftdi_poll_modem_status(open->context, &modem) != 0)
        return IoError;
    *receiveCount = quint32(open->queued.size());
    return Ok;
}

FtdiDriver::Status LibFtdiDriver::close(Handle handle)
{
    Unit *open = unit(handle);
    if (!open)
        return InvalidHandle;
    // The unit is removed from the list before it is freed, so the stale handle fails unit()
    // afterwards. Any queued bytes are lost.
    m_open.removeOne(open);
    ftdi_usb_close(open->context);
    ftdi_free(open->context);
    delete open;
    return Ok;
}
