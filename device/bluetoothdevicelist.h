#pragma once

#include <QString>
#include <QVector>

#include <functional>

// One Bluetooth LE device the system knows.
struct BluetoothDeviceEntry
{
    QString path;         // the system's path of the device; it holds "dev_" and the address
    QString name;         // friendly name, empty when the system has none
    QString address;      // "AA:BB:CC:DD:EE:FF"
    QString manufacturer; // manufacturer ids the device advertises, empty when none
    QString description;  // the system's description (alias) of the device
};

// The system's list of Bluetooth LE devices: BlueZ's objects on the system bus. Tests install
// their own source.
class BluetoothDeviceList
{
public:
    using Source = std::function<bool(QVector<BluetoothDeviceEntry> &list, int &errorCode)>;

    // False (with the error code) when the system's list cannot be read at all.
    static bool read(QVector<BluetoothDeviceEntry> &list, int &errorCode);
    // An empty source restores the system's.
    static void setSource(Source source);

    // The unit key of a device: the twelve hexadecimal digits of the address that follow "dev_"
    // (any case, separators skipped), in lower case; the whole path when it holds no such address.
    static QString keyFromPath(const QString &path);

private:
    static bool readSystemList(QVector<BluetoothDeviceEntry> &list, int &errorCode);
};
