#pragma once

#include "device/zovcommand.h"

// C0 02 00: the firmware's version, build, platform, options, camera and name.
class GetFirmwareCommand : public ZovCommand
{
public:
    GetFirmwareCommand();

    int version() const { return m_version; }
    int build() const { return m_build; }
    int platform() const { return m_platform; }
    int options() const { return m_options; }
    int camera() const { return m_camera; }
    QString firmwareName() const { return m_name; }

    QString describe() const override;
    // A first byte of 0 announces the numbered form; any other first byte makes all 16 bytes
    // the name.
    bool parse(const char *bytes, int count) override;
    void reset() override;

private:
    int m_version = 0;
    int m_build = 0;
    int m_platform = 0;
    int m_options = 0;
    int m_camera = 0;
    QString m_name;
};
