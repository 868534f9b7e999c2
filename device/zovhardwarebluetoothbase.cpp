/*
 * Defines the camera's GATT service and characteristic UUIDs, and gives every Bluetooth transport
 * its icon and a 90 000 ms read time-out.
 */
#include "zovhardwarebluetoothbase.h"

const QBluetoothUuid ZovHardwareBluetoothBase::serviceUuid(
    QStringLiteral("{331a36f5-2459-45ea-9d95-6142f0c4b307}"));
const QBluetoothUuid ZovHardwareBluetoothBase::notifyCharacteristicUuid(
    QStringLiteral("{a73e9a10-628f-4494-a099-12efaf72258f}"));
const QBluetoothUuid ZovHardwareBluetoothBase::writeCharacteristicUuid(
    QStringLiteral("{a9da6040-0823-4995-94ec-9ce41ca28833}"));

ZovHardwareBluetoothBase::ZovHardwareBluetoothBase(QObject *parent)
    : ZovHardware(parent)
{
    setIconName(QStringLiteral("bluetooth.svg"));
    setTimeout(90000);
}

QByteArray ZovHardwareBluetoothBase::uuidText(const QBluetoothUuid &uuid)
{
    // QUuid::toString yields the braced form, and toLower makes the hex digits lower case.
    return uuid.toString().toLower().toLatin1();
}
