/*
 * Decodes the C1 reply into four fields: bytes 0, 1 and 2 into m_pulseWidth, m_timeAfterCapture
 * and m_vLow, and a 16-bit value at offset 3 into m_iCommand. A refused parse keeps earlier
 * values; reset zeroes all four.
 */
#include "device/getdevicestate2command.h"

GetDeviceState2Command::GetDeviceState2Command()
    : ZovCommand(QStringLiteral("GetDeviceState2Command"), 0xC1, 1, 0, 6)
{ }

QString GetDeviceState2Command::describe() const
{
    return QStringLiteral(
               "State2 decoding: PulseWidth=%1  TimeAfterCapture=%2  VLow=%3  ICommand=%4")
        .arg(m_pulseWidth)
        .arg(m_timeAfterCapture)
        .arg(m_vLow)
        .arg(m_iCommand);
}

bool GetDeviceState2Command::parse(const char *bytes, int count)
{
    if (!ZovCommand::parse(bytes, count))
        return false;
    m_pulseWidth = byteAt(bytes, 0);
    m_timeAfterCapture = byteAt(bytes, 1);
    m_vLow = byteAt(bytes, 2);
    m_iCommand = littleEndian16(bytes, 3);
    return true;
}

void GetDeviceState2Command::reset()
{
    m_pulseWidth = 0;
    m_timeAfterCapture = 0;
    m_vLow = 0;
    m_iCommand = 0;
}
