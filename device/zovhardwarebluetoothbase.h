#pragma once

#include "device/zovhardware.h"

#include <QBluetoothUuid>

// What every Bluetooth LE link to the camera shares: the name prefix of a camera, its GATT service
// with the notify and write characteristics, the icon and the long read time-out (a camera answers
// an image request only after the exposure and the transfer over a slow link).
class ZovHardwareBluetoothBase : public ZovHardware
{
    Q_OBJECT

public:
    explicit ZovHardwareBluetoothBase(QObject *parent = nullptr);

    static constexpr const char *namePrefix = "LX-";
    static const QBluetoothUuid serviceUuid;
    static const QBluetoothUuid notifyCharacteristicUuid;
    static const QBluetoothUuid writeCharacteristicUuid;

    // The form the library reads: braced and lower case.
    static QByteArray uuidText(const QBluetoothUuid &uuid);
};
