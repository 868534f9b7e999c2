/*
 * Builds the identity request and the answer a camera would give, runs that exchange over a
 * ZovHardware link, and maps the identity read to a device class and a new device object. exchange
 * supplies the identity that deviceClass and createDevice take. adoptTransportIdentity is meant
 * for a device that has already opened on the same link.
 */
#include "device/deviceidentity.h"

#include "core/checksums.h"
#include "core/debuglogstream.h"
#include "device/zovdevice.h"
#include "device/zovemulator.h"
#include "device/zovhardware.h"
#include "device/zovlumivex.h"
#include "device/zovlumivex2.h"
#include "device/zovlumivex3.h"

namespace {

constexpr char Sync = 0x45;

} // namespace

QByteArray DeviceIdentity::request()
{
    // The explicit size keeps the embedded zero bytes; read as a C string the request would end
    // after its first byte.
    return QByteArray("\xC0\x00\x00\xC0", RequestSize);
}

QByteArray DeviceIdentity::answer(const QByteArray &identity)
{
    QByteArray text = identity.left(IdentitySize);
    // An identity of three bytes gets five zero bytes; a longer one was already cut by left.
    text.append(QByteArray(IdentitySize - text.size(), '\0'));
    QByteArray bytes;
    bytes.append(Sync).append('\0').append(Sync).append(text);
    // The checksum covers the padded eight bytes, the same span exchange checks at byte 11.
    bytes.append(char(xorChecksum(text.constData(), text.size())));
    return bytes;
}

bool DeviceIdentity::exchange(ZovHardware *hardware, QString *identity, QString *error)
{
    const QString failure = QStringLiteral("Can't get serial number: %1");
    const QByteArray req = request();
    // A failed write (negative) and a short one both count as failure.
    if (hardware->write(req) < RequestSize) {
        *error = failure.arg(hardware->lastError());
        return false;
    }
    QByteArray bytes(AnswerSize, '\0');
    const qint64 count = hardware->read(bytes.data(), AnswerSize);
    // One read must bring all twelve bytes; a short answer is not retried.
    if (count < AnswerSize) {
        *error = failure.arg(hardware->lastError());
        return false;
    }
    DebugLogStream() << bytes;
    const char *answerBytes = bytes.constData();
    // Byte 11 must equal the XOR of bytes 3 to 10.
    if (answerBytes[0] != Sync || answerBytes[1] != 0 || answerBytes[2] != Sync
        || static_cast<unsigned char>(answerBytes[11])
            != xorChecksum(answerBytes + 3, IdentitySize)) {
        *error = failure.arg(QStringLiteral("invalid checksum"));
        return false;
    }
    *identity = QString::fromLatin1(answerBytes + 3, IdentitySize);
    return true;
}

DeviceIdentity::DeviceClass DeviceIdentity::deviceClass(const QString &identity)
{
    if (identity == QLatin1String("05vidcam"))
        return FirstGeneration;
    if (identity == QLatin1String("tvexbase"))
        return SecondGeneration;
    if (identity == QLatin1String("lumivex3"))
        return ThirdGeneration;
    if (identity == QLatin1String("emulator"))
        return Emulated;
    return NoDeviceClass;
}

ZovDevice *DeviceIdentity::createDevice(const QString &identity)
{
    switch (deviceClass(identity)) {
    case FirstGeneration:
        return new ZovLumivex;
    case SecondGeneration:
        return new ZovLumivex2;
    case ThirdGeneration:
        return new ZovLumivex3;
    case Emulated:
        return new ZovEmulator;
    case NoDeviceClass:
        break;
    }
    // NoDeviceClass ends here with null; the caller owns any object returned.
    return nullptr;
}

bool DeviceIdentity::adoptTransportIdentity(ZovDevice *device, const ZovHardware *hardware,
                                            QString *error, bool *needToFixDriver)
{
    *needToFixDriver = false;
    // Only this type takes its chip id from the link; the others must already carry one.
    if (device->type() == DeviceType::LUMIVEX) {
        if (hardware->typeName() != QLatin1String("FTDI")) {
            *error = QStringLiteral("Can't get ChipID on serial device. Need to fix driver.");
            *needToFixDriver = true;
            return false;
        }
        device->setChipId(hardware->chipId());
        // The device opened without a chip id; its post-processing values live under the one
        // it has now.
        device->loadImageProcessing();
    }
    // Checked for every type, after the step above.
    if (device->chipId().isEmpty()) {
        *error = QStringLiteral("ChipId is empty.");
        return false;
    }
    // The serial number is set only when the chip id check passes.
    device->setSerialNumber(hardware->serialNumber());
    return true;
}
