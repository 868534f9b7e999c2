/*
 * Decodes the firmware reply, which comes in one of two forms chosen by its first byte, and prints
 * all six fields on one line.
 */
#include "device/getfirmwarecommand.h"

GetFirmwareCommand::GetFirmwareCommand()
    : ZovCommand(QStringLiteral("GetFirmwareCommand"), 0xC0, 2, 0, 17)
{ }

QString GetFirmwareCommand::describe() const
{
    return QStringLiteral(
               "Firmware: version %1  build %2  platform %3  options %4  camera %5  name %6")
        .arg(m_version)
        .arg(m_build)
        .arg(m_platform)
        .arg(m_options)
        .arg(m_camera)
        .arg(m_name);
}

bool GetFirmwareCommand::parse(const char *bytes, int count)
{
    // Clearing first means that a rejected reply, or the name-only form, leaves the numeric fields
    // at zero.
    reset();
    if (!ZovCommand::parse(bytes, count))
        return false;
    if (byteAt(bytes, 0) != 0) {
        m_name = QString::fromLatin1(bytes, 16);
        return true;
    }
    // In the numbered form, version is bytes 1-2, build is byte 3, platform is 4-5, options is 6-7
    // and camera is 8. A 7-byte name then runs from byte 9 to byte 15.
    m_version = bigEndian16(bytes, 1);
    m_build = byteAt(bytes, 3);
    m_platform = bigEndian16(bytes, 4);
    m_options = bigEndian16(bytes, 6);
    m_camera = byteAt(bytes, 8);
    m_name = QString::fromLatin1(bytes + 9, 7);
    return true;
}

void GetFirmwareCommand::reset()
{
    m_version = 0;
    m_build = 0;
    m_platform = 0;
    m_options = 0;
    m_camera = 0;
    m_name.clear();
}
