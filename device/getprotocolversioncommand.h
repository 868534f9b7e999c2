/*
 * Declares the command that holds the camera's protocol version as a single integer, starting at
 * zero.
 */
#pragma once

#include "device/zovcommand.h"

// C0 01 00: the camera's protocol version.
class GetProtocolVersionCommand : public ZovCommand
{
public:
    GetProtocolVersionCommand();

    int version() const { return m_version; }

    QString describe() const override;
    bool parse(const char *bytes, int count) override;
    void reset() override;

private:
    int m_version = 0;
};
