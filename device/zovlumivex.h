#pragma once

#include "device/getimagesizecommand.h"
#include "device/zovdevice.h"

class ZovCommand;

// The first camera generation: request-acknowledge-response command frames. It learns the frame
// geometry once when opened, reads and writes black level, gain, discharge energy and frequency,
// polls the state every fifth tick, and takes a scan by switching the camera on when needed,
// starting the discharge and receiving one raw frame, which it crops and resizes.
class ZovLumivex : public ZovDevice
{
    Q_OBJECT

public:
    // Start modes of the scan routines.
    enum ScanMode { NewScan = 0, HeldScan = 2 };

    explicit ZovLumivex(QObject *parent = nullptr);

    bool readParams() override;
    bool fanSupported() const override { return false; }
    int fanTimeout() const override { return 0; }
    bool setFanOn(bool on) override;

    // One complete exchange: request, acknowledgement, response.
    bool execute(ZovCommand &command);
    // Reads until the sync byte, then the rest of a frame of count bytes; earlier bytes are
    // noise.
    bool readSync(char *buffer, int count, char sync);
    // One acknowledgement or inbound frame; whether its checksum is right.
    bool readAck();

    bool scan(QByteArray &frame, int mode, bool ensureOn);
    bool ensureCameraOn();
    bool turnCameraOn();
    bool startScan(int mode);
    bool receiveImage(QByteArray &frame);

    const GetImageSizeCommand &geometry() const { return m_imageSizeCommand; }
    // How long the camera is given after switching on (3000 ms); for tests.
    void setSwitchOnWait(int ms) { m_switchOnWait = ms; }

public slots:
    void processTicker(int counter) override;

protected:
    bool initialise() override;
    bool getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer) override;
    bool writeParams(const QStringList &names) override;

    // getImages of both generations: the second does not switch the camera on.
    bool scanInto(FrameList &frames, bool &compressed, bool fromBuffer, bool ensureOn);
    int parameterValue(const QString &name) const;

private:
    bool isPlausibleGeometry() const;

    GetImageSizeCommand m_imageSizeCommand;
    int m_switchOnWait = 3000;
};
