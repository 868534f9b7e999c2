/*
 * Reads the coil voltage from a C5 reply after ZovCommand::parse accepts it; a refused reply keeps
 * the previous value, and reset sets zero.
 */
#include "device/getcoilvoltagecommand.h"

GetCoilVoltageCommand::GetCoilVoltageCommand()
    : ZovCommand(QStringLiteral("GetCoilVoltageCommand"), 0xC5, 0, 0, 3)
{ }

QString GetCoilVoltageCommand::describe() const
{
    return QStringLiteral("Coil voltage: %1").arg(m_voltage, 0, 'g', 6);
}

bool GetCoilVoltageCommand::parse(const char *bytes, int count)
{
    if (!ZovCommand::parse(bytes, count))
        return false;
    m_voltage = littleEndian16(bytes, 0);
    return true;
}

void GetCoilVoltageCommand::reset()
{
    m_voltage = 0.0;
}
