#pragma once

#include "device/zovcommand.h"
#include "analysis/devicetype.h"

// C2 00 <action>: switches the camera on, starts a scan or sends the scanned image. The action
// code of a mode depends on the sending device's generation.
class StartCommand : public ZovCommand
{
public:
    enum Mode { Unused = 0, SwitchOn = 1, NewScan = 2, SendImage = 3 };

    StartCommand(int mode, DeviceType::Type deviceType);

    int mode() const { return m_mode; }
    int actionCode() const;

    QString describe() const override;
    void reset() override;

private:
    int m_mode;
    DeviceType::Type m_deviceType;
};
