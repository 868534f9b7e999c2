#pragma once

#include "device/zovhardware.h"

// The transport of the emulated camera: it lists one unit, opens without a link, answers
// the identity request with "emulator" and drops whatever is written.
class ZovHardwareEmulator : public ZovHardware
{
    Q_OBJECT

public:
    explicit ZovHardwareEmulator(QObject *parent = nullptr);

    QString typeName() const override;
    bool isPhysical() const override;
    bool enumerateDevices() override;
    bool checkStatus() override;

protected:
    bool openDevice() override;
    // A read of exactly the identity answer's size yields the answer; any other size nothing.
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;
};
