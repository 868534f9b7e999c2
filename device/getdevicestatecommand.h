/*
 * Declares the command for the camera's first state record. It keeps the reply's flag byte whole
 * and exposes each flag as a bit test on it.
 */
#pragma once

#include "device/zovcommand.h"

// C1 00 00: the camera's state flags and its discharge, voltage, impulse, gain and black level.
class GetDeviceStateCommand : public ZovCommand
{
public:
    GetDeviceStateCommand();

    int flags() const { return m_flags; }
    bool discharge() const { return m_flags & 0x01; }
    bool testMode() const { return m_flags & 0x02; }
    bool cameraOn() const { return m_flags & 0x04; }
    bool resetNoConnection() const { return m_flags & 0x08; }
    bool acc() const { return m_flags & 0x10; }
    bool resetAfterDischarge() const { return m_flags & 0x20; }
    // This is the top two bits plus one, so 1 to 4 for a byte value. For example, flags of 0xC5
    // give (0xC5 >> 6) + 1 = 4.
    int energyLevel() const { return (m_flags >> 6) + 1; }
    int dischargeTime() const { return m_dischargeTime; }
    int voltageCode() const { return m_voltageCode; }
    int impulseLengthCode() const { return m_impulseLengthCode; }
    int gain() const { return m_gain; }
    int blackLevel() const { return m_blackLevel; }

    QString describe() const override;
    bool parse(const char *bytes, int count) override;
    void reset() override;

private:
    // Holds the whole first reply byte; every bool accessor above tests one bit of it.
    int m_flags = 0;
    int m_dischargeTime = 0;
    int m_voltageCode = 0;
    int m_impulseLengthCode = 0;
    int m_gain = 0;
    int m_blackLevel = 0;
};
