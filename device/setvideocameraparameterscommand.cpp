/*
 * Builds the CE request with the gain as first and the black level as second argument, with no
 * response expected; the log text names the black level before the gain.
 */
#include "device/setvideocameraparameterscommand.h"

SetVideoCameraParametersCommand::SetVideoCameraParametersCommand(int gain, int blackLevel)
    : ZovCommand(QStringLiteral("SetVideoCameraParametersCommand"), 0xCE, gain, blackLevel, 0)
    , m_gain(gain & 0xFF)
    , m_blackLevel(blackLevel & 0xFF)
{ }

QString SetVideoCameraParametersCommand::describe() const
{
    return QStringLiteral("Black level: %1 Gain: %2").arg(m_blackLevel).arg(m_gain);
}

void SetVideoCameraParametersCommand::reset()
{
    m_gain = 0;
    m_blackLevel = 0;
    setArguments(0, 0);
}
