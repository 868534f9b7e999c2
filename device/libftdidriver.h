/*
 * Declares the FTDI driver interface built on libftdi. It keeps a snapshot of the last device
 * listing and the list of units it has opened.
 */
#pragma once

#include "device/ftdidriver.h"

#include <QByteArray>
#include <QVector>

// The FTDI driver calls over libftdi1 (and libusb underneath). A handle is an open libftdi
// context plus the bytes a queue-status call has already fetched from the chip.
class LibFtdiDriver : public FtdiDriver
{
public:
    LibFtdiDriver();
    ~LibFtdiDriver() override;

    Status createDeviceInfoList(quint32 *count) override;
    Status getDeviceInfoDetail(quint32 index, quint32 *flags, quint32 *type, quint32 *id,
                               quint32 *locationId, char *serialNumber, char *description,
                               Handle *handle) override;
    Status openEx(const char *argument, quint32 flags, Handle *handle) override;
    Status setBaudRate(Handle handle, quint32 baudRate) override;
    Status setFlowControl(Handle handle, quint16 flowControl, uchar xon, uchar xoff) override;
    Status setTimeouts(Handle handle, quint32 readMs, quint32 writeMs) override;
    Status readEE(Handle handle, quint32 wordOffset, quint16 *value) override;
    Status read(Handle handle, void *buffer, quint32 count, quint32 *countRead) override;
    Status write(Handle handle, const void *buffer, quint32 count, quint32 *countWritten) override;
    Status getQueueStatus(Handle handle, quint32 *count) override;
    Status getStatus(Handle handle, quint32 *receiveCount, quint32 *transmitCount,
                     quint32 *eventStatus) override;
    Status close(Handle handle) override;

private:
    struct Unit;
    // One device as the last listing saw it.
    struct Listed
    {
        // Bit 0 marks a unit this driver holds open; bit 1 marks a high-speed chip type.
        quint32 flags = 0;
        quint32 type = 0;
        // Vendor id in the high 16 bits, product id in the low 16 bits.
        quint32 id = 0;
        // The USB bus number shifted left by 8, ORed with the device address.
        quint32 locationId = 0;
        QByteArray serialNumber;
        QByteArray description;
    };

    // Returns null for a null handle or for one not in m_open, such as a closed one, so the calls
    // answer InvalidHandle.
    Unit *unit(Handle handle) const;

    // Replaced on each createDeviceInfoList; getDeviceInfoDetail indexes into it.
    QVector<Listed> m_listed;
    // The units are owned here; close and the destructor free them.
    QVector<Unit *> m_open;
};
