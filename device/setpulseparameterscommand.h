/*
 * Declares the CA command that carries a frequency code and a pulse width and expects no response.
 */
#pragma once

#include "device/zovcommand.h"

// CA <frequency code> <pulse width>.
class SetPulseParametersCommand : public ZovCommand
{
public:
    SetPulseParametersCommand(int frequencyCode, int pulseWidth);

    QString describe() const override;
    void reset() override;

private:
    int m_frequencyCode;
    int m_pulseWidth;
};
