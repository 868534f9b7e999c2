#pragma once

#include "device/zovcommand.h"

// C0 03 00: the controller's 12-byte id, as 24 upper-case hexadecimal digits (the chip id).
class GetSerialNumber2Command : public ZovCommand
{
public:
    GetSerialNumber2Command();

    QString chipId() const { return m_chipId; }

    QString describe() const override;
    bool parse(const char *bytes, int count) override;
    void reset() override;

private:
    QString m_chipId;
};
