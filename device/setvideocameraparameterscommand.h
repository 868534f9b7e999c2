/*
 * Declares the CE command that carries a camera gain and a black level and expects no response.
 */
#pragma once

#include "device/zovcommand.h"

// CE <gain> <black level>.
class SetVideoCameraParametersCommand : public ZovCommand
{
public:
    SetVideoCameraParametersCommand(int gain, int blackLevel);

    QString describe() const override;
    void reset() override;

private:
    int m_gain;
    int m_blackLevel;
};
