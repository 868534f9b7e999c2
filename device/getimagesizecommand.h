#pragma once

#include "device/zovcommand.h"

// CF 00 00: the geometry of the raw frame and of the picture the device class delivers.
class GetImageSizeCommand : public ZovCommand
{
public:
    GetImageSizeCommand();

    int inputWidth() const { return m_inputWidth; }
    int inputHeight() const { return m_inputHeight; }
    int outputWidth() const { return m_outputWidth; }
    int outputHeight() const { return m_outputHeight; }
    int border() const { return m_border; }

    QString describe() const override;
    // True only when all four sizes are non-zero.
    bool parse(const char *bytes, int count) override;
    void reset() override;

private:
    int m_inputWidth = -1;
    int m_inputHeight = -1;
    int m_outputWidth = -1;
    int m_outputHeight = -1;
    int m_border = 0;
};
