/*
 * Adds the second generation's behaviour on top of ZovLumivex: processed images, a writable
 * frequency and an extra pulse width parameter, three identity queries at start and pulse
 * parameters read and written through their own commands. readParams and writeParams do their own
 * exchange first and only then hand over to the base class, so a failed exchange returns false
 * before the base runs. initialise works the other way round and runs the base first.
 */
#include "device/zovlumivex2.h"

#include "core/debuglogger.h"
#include "device/deviceparameter.h"
#include "device/getdevicestate2command.h"
#include "device/getfirmwarecommand.h"
#include "device/getprotocolversioncommand.h"
#include "device/getserialnumber2command.h"
#include "device/setpulseparameterscommand.h"

ZovLumivex2::ZovLumivex2(QObject *parent)
    : ZovLumivex(parent)
{
    setProcessImage(true);
    deviceType().set(DeviceType::LUMIVEX2);
    // The frequency parameter, if the base constructor created one, is made writable because this
    // generation can set it.
    if (DeviceParameter *frequency = findParameter(QStringLiteral("frequency")))
        frequency->setReadOnly(false);
    // Pulse width is this generation's own parameter; readParams fills it from the second state
    // record.
    addParameter(DeviceParameter::Integer, QStringLiteral("pulsewidth"), tr("Power level [0..100]"),
                 0, 0, 255, false);
}

bool ZovLumivex2::initialise()
{
    if (!ZovLumivex::initialise())
        return false;
    GetProtocolVersionCommand version;
    if (!execute(version)) {
        DebugLogger::instance()->write(QStringLiteral("Can't get protocol version number"));
        return false;
    }
    GetFirmwareCommand firmware;
    if (!execute(firmware)) {
        DebugLogger::instance()->write(QStringLiteral("Can't get firmware information"));
        return false;
    }
    GetSerialNumber2Command serial;
    if (!execute(serial)) {
        DebugLogger::instance()->write(QStringLiteral("Can't get chip id"));
        return false;
    }
    // The chip id is taken from the serial reply only after all three queries have succeeded.
    setChipId(serial.chipId());
    return true;
}

bool ZovLumivex2::readParams()
{
    GetDeviceState2Command state2;
    if (!execute(state2))
        return false;
    updateParameter(QStringLiteral("pulsewidth"), state2.pulseWidth());
    return ZovLumivex::readParams();
}

bool ZovLumivex2::writeParams(const QStringList &names)
{
    // One command carries both values, so changing either one resends both, with the other at its
    // current value.
    if (names.contains(QStringLiteral("frequency")) || names.contains(QStringLiteral("pulsewidth"))) {
        SetPulseParametersCommand pulse(parameterValue(QStringLiteral("frequency")),
                                        parameterValue(QStringLiteral("pulsewidth")));
        if (!execute(pulse))
            return false;
    }
    return ZovLumivex::writeParams(names);
}

bool ZovLumivex2::getImages(FrameList &frames, bool &compressed, int finger, bool fromBuffer)
{
    // Passing false means the camera is not switched on before the scan.
    Q_UNUSED(finger)
    return scanInto(frames, compressed, fromBuffer, false);
}
