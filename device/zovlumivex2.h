#pragma once

#include "device/zovlumivex.h"

// The second camera generation: the first generation's frames plus protocol version, firmware
// and chip id at start, a second state record with the pulse width, and frequency and pulse width
// written together. It neither switches the camera on before a scan nor polls its state.
class ZovLumivex2 : public ZovLumivex
{
    Q_OBJECT

public:
    explicit ZovLumivex2(QObject *parent = nullptr);

    bool readParams() override;

protected:
    bool initialise() override;
    bool getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer) override;
    bool writeParams(const QStringList &names) override;
};
