/*
 * Declares the command that asks the camera for its coil voltage and keeps the last parsed value
 * as a double.
 */
#pragma once

#include "device/zovcommand.h"

// C5 00 00: the coil voltage (16-bit little-endian).
class GetCoilVoltageCommand : public ZovCommand
{
public:
    GetCoilVoltageCommand();

    double voltage() const { return m_voltage; }

    QString describe() const override;
    bool parse(const char *bytes, int count) override;
    void reset() override;

private:
    double m_voltage = 0.0;
};
