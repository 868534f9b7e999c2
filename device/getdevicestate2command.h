/*
 * Declares the command for the second state record: four integer readings, each starting at zero,
 * that this class's overrides of the base command's parse, reset and describe work on.
 */
#pragma once

#include "device/zovcommand.h"

// C1 01 00: the second state record with the pulse width.
class GetDeviceState2Command : public ZovCommand
{
public:
    GetDeviceState2Command();

    int pulseWidth() const { return m_pulseWidth; }
    int timeAfterCapture() const { return m_timeAfterCapture; }
    int vLow() const { return m_vLow; }
    int iCommand() const { return m_iCommand; }

    QString describe() const override;
    bool parse(const char *bytes, int count) override;
    void reset() override;

private:
    int m_pulseWidth = 0;
    int m_timeAfterCapture = 0;
    int m_vLow = 0;
    int m_iCommand = 0;
};
