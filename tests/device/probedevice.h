#pragma once

#include "device/zovdevice.h"

#include <functional>

// A device class for tests of what the base provides: its type, start and frames are set by
// the test, and it records which parameters it was asked to send.
class ProbeDevice : public ZovDevice
{
    Q_OBJECT

public:
    explicit ProbeDevice(DeviceType::Type type = DeviceType::LUMIVEX3, QObject *parent = nullptr);

    using ZovDevice::addParameter;

    // What initialise does: set the chip id and image size, or fail.
    QString startChipId;
    QSize startImageSize { 4, 2 };
    bool startResult = true;
    int initialiseCount = 0;
    // What getImages delivers.
    FrameList frames;
    bool scanResult = true;
    // What writeParams answers, and the name lists it was given.
    bool writeResult = true;
    QList<QStringList> writtenNames;

    // Like the device classes: a successful read announces the parameters.
    bool readResult = true;
    bool readParams() override;
    bool fanSupported() const override { return false; }
    int fanTimeout() const override { return 0; }
    bool setFanOn(bool) override { return true; }

public slots:
    void processTicker(int) override { }

protected:
    bool initialise() override;
    bool getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer) override;
    bool writeParams(const QStringList &names) override;
};
