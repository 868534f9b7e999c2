/*
 * Builds the CA request from a frequency code and a pulse width, with no response expected, and
 * keeps both as bytes for the log text; reset() zeroes the fields and the sent arguments.
 */
#include "device/setpulseparameterscommand.h"

SetPulseParametersCommand::SetPulseParametersCommand(int frequencyCode, int pulseWidth)
    : ZovCommand(QStringLiteral("SetPulseParametersCommand"), 0xCA, frequencyCode, pulseWidth, 0)
    , m_frequencyCode(frequencyCode & 0xFF)
    , m_pulseWidth(pulseWidth & 0xFF)
{ }

QString SetPulseParametersCommand::describe() const
{
    return QStringLiteral("Frequency code: %1 Pulse width: %2")
        .arg(m_frequencyCode)
        .arg(m_pulseWidth);
}

void SetPulseParametersCommand::reset()
{
    m_frequencyCode = 0;
    m_pulseWidth = 0;
    setArguments(0, 0);
}
