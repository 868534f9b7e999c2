/*
 * Decodes the image-size reply into the input and output width and height, each big-endian 16-bit,
 * plus a one-byte border value, and prints them.
 */
#include "device/getimagesizecommand.h"

GetImageSizeCommand::GetImageSizeCommand()
    : ZovCommand(QStringLiteral("GetImageSizeCommand"), 0xCF, 0, 0, 10)
{ }

QString GetImageSizeCommand::describe() const
{
    return QStringLiteral("Input image size = (%1, %2); Output image size = (%3, %4); Borders: %5")
        .arg(m_inputWidth)
        .arg(m_inputHeight)
        .arg(m_outputWidth)
        .arg(m_outputHeight)
        .arg(m_border);
}

bool GetImageSizeCommand::parse(const char *bytes, int count)
{
    // reset sets each size to -1, so after a rejected reply the sizes read -1 rather than stale
    // values.
    reset();
    if (!ZovCommand::parse(bytes, count))
        return false;
    m_inputWidth = bigEndian16(bytes, 0);
    m_inputHeight = bigEndian16(bytes, 2);
    m_outputWidth = bigEndian16(bytes, 4);
    m_outputHeight = bigEndian16(bytes, 6);
    m_border = byteAt(bytes, 8);
    // The fields stay filled even when this returns false. For example, 640x480 in and 0x480 out
    // keeps all four values but reports failure.
    return m_inputWidth != 0 && m_inputHeight != 0 && m_outputWidth != 0 && m_outputHeight != 0;
}

void GetImageSizeCommand::reset()
{
    m_inputWidth = -1;
    m_inputHeight = -1;
    m_outputWidth = -1;
    m_outputHeight = -1;
    m_border = 0;
}
