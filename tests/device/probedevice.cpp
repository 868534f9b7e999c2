/*
 * Implements ProbeDevice, whose start, read, scan and write outcomes are read from public fields
 * set by the test. initialise counts its calls, applies the scripted chip id and image size, then
 * ends in readParams, which emits parametersChanged on success.
 */
#include "probedevice.h"

ProbeDevice::ProbeDevice(DeviceType::Type type, QObject *parent)
    : ZovDevice(parent)
{
    deviceType().set(type);
}

bool ProbeDevice::initialise()
{
    ++initialiseCount;
    // A failed start leaves the chip id and image size untouched.
    if (!startResult)
        return false;
    setChipId(startChipId);
    setImageSize(startImageSize);
    return readParams();
}

bool ProbeDevice::readParams()
{
    if (!readResult)
        return false;
    emit parametersChanged();
    return true;
}

bool ProbeDevice::getImages(FrameList &out, bool &compressed, int, bool)
{
    compressed = false;
    // The finger and buffer arguments are ignored, and the frames are handed out even when
    // scanResult is false.
    out = frames;
    return scanResult;
}

bool ProbeDevice::writeParams(const QStringList &names)
{
    writtenNames.append(names);
    return writeResult;
}
