#pragma once

#include <QtGlobal>

// The FTDI driver calls the FTDI transport makes, one virtual function per call, shaped like the
// vendor's driver library: every call returns a status, Ok on success. The product uses
// LibFtdiDriver; tests put a driver of their own in its place.
class FtdiDriver
{
public:
    using Handle = void *;
    using Status = quint32;

    // The driver's status numbers.
    enum : Status {
        Ok = 0,
        InvalidHandle = 1,
        DeviceNotFound = 2,
        DeviceNotOpened = 3,
        IoError = 4,
        InsufficientResources = 5,
        InvalidParameter = 6,
        InvalidBaudRate = 7,
        EepromReadFailed = 11,
        OtherError = 18
    };

    static constexpr quint32 OpenBySerialNumber = 1;
    static constexpr quint16 FlowRtsCts = 0x0100;
    // Buffer sizes of getDeviceInfoDetail's two texts (NUL-terminated).
    static constexpr int SerialNumberSize = 16;
    static constexpr int DescriptionSize = 64;

    virtual ~FtdiDriver();

    // Takes a snapshot of the attached units; count is their number.
    virtual Status createDeviceInfoList(quint32 *count) = 0;
    // One unit of the snapshot. serialNumber holds SerialNumberSize bytes, description
    // DescriptionSize; the texts come back NUL-terminated. handle is the unit's handle when this
    // process holds it open, else null.
    virtual Status getDeviceInfoDetail(quint32 index, quint32 *flags, quint32 *type, quint32 *id,
                                       quint32 *locationId, char *serialNumber, char *description,
                                       Handle *handle) = 0;
    // Opens a unit; with OpenBySerialNumber, argument is its NUL-terminated serial number.
    virtual Status openEx(const char *argument, quint32 flags, Handle *handle) = 0;
    virtual Status setBaudRate(Handle handle, quint32 baudRate) = 0;
    virtual Status setFlowControl(Handle handle, quint16 flowControl, uchar xon, uchar xoff) = 0;
    // Read and write calls return after at most these times.
    virtual Status setTimeouts(Handle handle, quint32 readMs, quint32 writeMs) = 0;
    virtual Status readEE(Handle handle, quint32 wordOffset, quint16 *value) = 0;
    // Blocks until count bytes came or the read time-out passed; countRead may be smaller, also 0.
    virtual Status read(Handle handle, void *buffer, quint32 count, quint32 *countRead) = 0;
    virtual Status write(Handle handle, const void *buffer, quint32 count,
                         quint32 *countWritten) = 0;
    // Bytes waiting in the receive queue.
    virtual Status getQueueStatus(Handle handle, quint32 *count) = 0;
    // Ok while the unit is usable.
    virtual Status getStatus(Handle handle, quint32 *receiveCount, quint32 *transmitCount,
                             quint32 *eventStatus) = 0;
    virtual Status close(Handle handle) = 0;
};
