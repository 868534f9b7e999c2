/*
 * Decodes the environment reply into three readings, each a big-endian 16-bit value taken from
 * byte offsets 0, 2 and 4, and prints them on one line.
 */
#include "device/getenvironmentcommand.h"

GetEnvironmentCommand::GetEnvironmentCommand()
    : ZovCommand(QStringLiteral("GetEnvironmentCommand"), 0xC3, 0, 0, 7)
{ }

QString GetEnvironmentCommand::describe() const
{
    return QStringLiteral("Environment decoding: Temperature=%1  Humidity=%2  Pressure=%3")
        .arg(m_temperature)
        .arg(m_humidity)
        .arg(m_pressure);
}

bool GetEnvironmentCommand::parse(const char *bytes, int count)
{
    // On a rejected reply the previous readings stay.
    if (!ZovCommand::parse(bytes, count))
        return false;
    m_temperature = bigEndian16(bytes, 0);
    m_humidity = bigEndian16(bytes, 2);
    m_pressure = bigEndian16(bytes, 4);
    return true;
}

void GetEnvironmentCommand::reset()
{
    m_temperature = 0;
    m_humidity = 0;
    m_pressure = 0;
}
