/*
 * Turns the first 12 reply bytes into the chip id text and prints it.
 */
#include "device/getserialnumber2command.h"

#include <QByteArray>

GetSerialNumber2Command::GetSerialNumber2Command()
    : ZovCommand(QStringLiteral("GetSerialNumber2Command"), 0xC0, 3, 0, 13)
{ }

QString GetSerialNumber2Command::describe() const
{
    return QStringLiteral("STM32 Device ID: %1").arg(m_chipId);
}

bool GetSerialNumber2Command::parse(const char *bytes, int count)
{
    // Cleared first, so a rejected reply leaves an empty id.
    reset();
    if (!ZovCommand::parse(bytes, count))
        return false;
    // Each byte becomes two hex digits, so 12 bytes give 24; toUpper makes 0xab read AB.
    m_chipId = QString::fromLatin1(QByteArray(bytes, 12).toHex().toUpper());
    return true;
}

void GetSerialNumber2Command::reset()
{
    m_chipId.clear();
}
