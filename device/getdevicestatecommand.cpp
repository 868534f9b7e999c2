/*
 * Decodes the camera's state reply into six byte-sized readings and prints them as two log lines.
 * parse passes the bytes to the base class first and reads the fields only when the base class
 * accepts them. describe takes the single flag bits apart through the header's accessors.
 */
#include "device/getdevicestatecommand.h"

GetDeviceStateCommand::GetDeviceStateCommand()
    : ZovCommand(QStringLiteral("GetDeviceStateCommand"), 0xC1, 0, 0, 7)
{ }

QString GetDeviceStateCommand::describe() const
{
    return QStringLiteral("State decoding: ACC=%1  Discharge=%2  VoltageCode=%3  EnergyLevel=%4  "
                          "Discharge Time = %5 msec")
               .arg(int(acc()))
               .arg(int(discharge()))
               .arg(m_voltageCode)
               .arg(energyLevel())
               .arg(m_dischargeTime)
        + QLatin1Char('\n')
        + QStringLiteral("Impulse length code = %1  Black level=%2  Gain=%3  Reset after "
                         "discharge=%4  Reset no connection=%5  Camera is on=%6  Test mode: %7")
              .arg(m_impulseLengthCode)
              .arg(m_blackLevel)
              .arg(m_gain)
              .arg(int(resetAfterDischarge()))
              .arg(int(resetNoConnection()))
              .arg(int(cameraOn()))
              .arg(int(testMode()));
}

bool GetDeviceStateCommand::parse(const char *bytes, int count)
{
    // A rejected reply leaves every field as it was, because nothing here resets them.
    if (!ZovCommand::parse(bytes, count))
        return false;
    // Byte 0 is kept whole, because both the flag accessors and energyLevel read from it.
    m_flags = byteAt(bytes, 0);
    // The raw value counts 50 ms steps: a byte of 4 gives 200, which describe prints as msec.
    m_dischargeTime = byteAt(bytes, 1) * 50;
    m_voltageCode = byteAt(bytes, 2);
    m_impulseLengthCode = byteAt(bytes, 3);
    m_gain = byteAt(bytes, 4);
    m_blackLevel = byteAt(bytes, 5);
    return true;
}

void GetDeviceStateCommand::reset()
{
    m_flags = 0;
    m_dischargeTime = 0;
    m_voltageCode = 0;
    m_impulseLengthCode = 0;
    m_gain = 0;
    m_blackLevel = 0;
}
