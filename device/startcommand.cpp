/*
 * Builds the C2 request whose second argument is the action code of the current mode; the code is
 * worked out again after every reset.
 */
#include "device/startcommand.h"

StartCommand::StartCommand(int mode, DeviceType::Type deviceType)
    : ZovCommand(QStringLiteral("StartCommand"), 0xC2, 0, 0, 0)
    , m_mode(mode)
    , m_deviceType(deviceType)
{
    // The base constructor got 0 as the second argument; only here can the mode and device type
    // pick the code.
    setArguments(0, actionCode());
}

int StartCommand::actionCode() const
{
    switch (m_mode) {
    case Unused:
        // Unused gives 0 for that one device type and 1 for every other; a mode outside the enum
        // also gives 0.
        return m_deviceType == DeviceType::LUMIVEX2 ? 0 : 1;
    case SwitchOn:
        return 2;
    case NewScan:
        return 3;
    case SendImage:
        return 4;
    default:
        return 0;
    }
}

QString StartCommand::describe() const
{
    return QString();
}

void StartCommand::reset()
{
    m_mode = Unused;
    setArguments(0, actionCode());
}
