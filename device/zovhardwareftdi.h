#pragma once

#include "device/ftdidriver.h"
#include "device/zovhardware.h"

#include <memory>

// The transport for cameras attached by USB through an FTDI chip. It lists the units whose USB
// description is the camera's, opens one by its serial number at 921600 baud with RTS/CTS flow
// control, and derives the camera's chip id from two words of the chip's EEPROM.
class ZovHardwareFTDI : public ZovHardware
{
    Q_OBJECT

public:
    // Drives the chips through libftdi1.
    explicit ZovHardwareFTDI(QObject *parent = nullptr);
    // Drives them through the given driver (tests pass their own).
    explicit ZovHardwareFTDI(std::unique_ptr<FtdiDriver> driver, QObject *parent = nullptr);
    // Releases a unit that is still open.
    ~ZovHardwareFTDI() override;

    void close() override;
    QString typeName() const override;
    bool isPhysical() const override;
    bool enumerateDevices() override;
    bool checkStatus() override;
    // Stores the time-out and passes it to the open unit; false while no unit is open.
    bool setTimeout(int ms) override;
    qint64 bytesAvailable() const override;

    // The chip id of the EEPROM words: eight upper-case hexadecimal digits.
    static QString chipIdFromWords(quint16 low, quint16 high);

protected:
    bool openDevice() override;
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    bool readChipId();
    void releaseHandle();

    std::unique_ptr<FtdiDriver> m_driver;
    FtdiDriver::Handle m_handle = nullptr;
};
