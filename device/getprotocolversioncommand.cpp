/*
 * Decodes the one-byte protocol version from the reply. parse clears it first, so a rejected reply
 * leaves version 0.
 */
#include "device/getprotocolversioncommand.h"

GetProtocolVersionCommand::GetProtocolVersionCommand()
    : ZovCommand(QStringLiteral("GetProtocolVersionCommand"), 0xC0, 1, 0, 2)
{ }

QString GetProtocolVersionCommand::describe() const
{
    return QStringLiteral("Protocol version: %1").arg(m_version);
}

bool GetProtocolVersionCommand::parse(const char *bytes, int count)
{
    reset();
    if (!ZovCommand::parse(bytes, count))
        return false;
    m_version = byteAt(bytes, 0);
    return true;
}

void GetProtocolVersionCommand::reset()
{
    m_version = 0;
}
