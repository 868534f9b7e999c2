/*
 * Declares the command that keeps the camera's temperature, humidity and pressure readings as
 * plain integers, each starting at zero.
 */
#pragma once

#include "device/zovcommand.h"

// C3 00 00: temperature, humidity and pressure as the camera measures them.
class GetEnvironmentCommand : public ZovCommand
{
public:
    GetEnvironmentCommand();

    int temperature() const { return m_temperature; }
    int humidity() const { return m_humidity; }
    int pressure() const { return m_pressure; }

    QString describe() const override;
    bool parse(const char *bytes, int count) override;
    void reset() override;

private:
    int m_temperature = 0;
    int m_humidity = 0;
    int m_pressure = 0;
};
