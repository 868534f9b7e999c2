/*
 * Stands in for a link to the emulated camera. It lists a single unit carrying the emulator's
 * fixed chip id, opens without any link, reports the link as always usable, and answers the
 * identity request with the "emulator" answer.
 */
#include "device/zovhardwareemulator.h"

#include "device/deviceidentity.h"
#include "device/zovemulator.h"

#include <cstring>

ZovHardwareEmulator::ZovHardwareEmulator(QObject *parent)
    : ZovHardware(parent)
{
    setIconName(QStringLiteral("memory.svg"));
}

QString ZovHardwareEmulator::typeName() const
{
    return QStringLiteral("Emulator");
}

bool ZovHardwareEmulator::isPhysical() const
{
    return false;
}

bool ZovHardwareEmulator::enumerateDevices()
{
    ZovHardware::enumerateDevices();
    devices().append({ QStringLiteral("Emulator"), QStringLiteral("Emulator"),
                       ZovEmulator::fixedChipId(), QStringLiteral("Zov device emulator") });
    return true;
}

bool ZovHardwareEmulator::checkStatus()
{
    return true;
}

bool ZovHardwareEmulator::openDevice()
{
    return true;
}

qint64 ZovHardwareEmulator::readData(char *data, qint64 maxSize)
{
    // A read of any other size yields nothing, so only the identity exchange gets data.
    if (maxSize != DeviceIdentity::AnswerSize)
        return 0;
    const QByteArray answer = DeviceIdentity::answer(QByteArrayLiteral("emulator"));
    std::memcpy(data, answer.constData(), size_t(answer.size()));
    return answer.size();
}

qint64 ZovHardwareEmulator::writeData(const char *data, qint64 len)
{
    // Every write reports its full length, as if all bytes were sent.
    Q_UNUSED(data)
    return len;
}
