/*
 * Builds the C9 request from a voltage code, with no response expected, and keeps the code as a
 * byte for the log text.
 */
#include "device/setdischargeenergycommand.h"

SetDischargeEnergyCommand::SetDischargeEnergyCommand(int voltageCode)
    : ZovCommand(QStringLiteral("SetDischargeEnergyCommand"), 0xC9, voltageCode, 0, 0)
    , m_voltageCode(voltageCode & 0xFF)
{ }

QString SetDischargeEnergyCommand::describe() const
{
    return QStringLiteral("Voltage code: %1").arg(m_voltageCode);
}

void SetDischargeEnergyCommand::reset()
{
    m_voltageCode = 0;
    // Clears the sent arguments too, so a reused command sends C9 00 00.
    setArguments(0, 0);
}
