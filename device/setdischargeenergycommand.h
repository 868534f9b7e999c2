#pragma once

#include "device/zovcommand.h"

// C9 <code> 00: the discharge energy (voltage code).
class SetDischargeEnergyCommand : public ZovCommand
{
public:
    explicit SetDischargeEnergyCommand(int voltageCode);

    QString describe() const override;
    void reset() override;

private:
    int m_voltageCode;
};
