#pragma once

#include <QByteArray>
#include <QString>

class ZovDevice;
class ZovHardware;

// The identity exchange that every camera answers alike, and the table from the identity it
// names to the device class that speaks its protocol.
//
// Request: C0 00 00 C0. Answer, 12 bytes: 45 00 45, eight identity characters, the XOR of
// those eight.
class DeviceIdentity
{
public:
    enum DeviceClass { NoDeviceClass, FirstGeneration, SecondGeneration, ThirdGeneration, Emulated };

    static constexpr int RequestSize = 4;
    static constexpr int AnswerSize = 12;
    static constexpr int IdentitySize = 8;

    static QByteArray request();
    // The answer a camera of this identity gives (the identity is cut or padded to 8 bytes).
    static QByteArray answer(const QByteArray &identity);

    // Writes the request and reads and checks the answer. On success *identity holds the eight
    // characters (one per byte); on failure *error holds the message for the log.
    static bool exchange(ZovHardware *hardware, QString *identity, QString *error);
    // The class the identity names (exact, case-sensitive), or NoDeviceClass.
    static DeviceClass deviceClass(const QString &identity);
    // A new device object of the class the identity names, without parent; null for an
    // identity that names none ("Wrong serial number: %1" is the caller's message).
    static ZovDevice *createDevice(const QString &identity);

    // After the device has opened on the transport: the first generation takes its chip id from
    // an FTDI link and cannot work on any other; a device without chip id is refused; the
    // device's serial number is the link's. On failure *error holds the message, and
    // *needToFixDriver tells that the first generation was met on the wrong link.
    static bool adoptTransportIdentity(ZovDevice *device, const ZovHardware *hardware,
                                       QString *error, bool *needToFixDriver);
};
