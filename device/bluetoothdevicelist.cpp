/*
 * Reads the Bluetooth devices the system knows, either from a source a test installed or from
 * BlueZ's object manager on the D-Bus system bus, and turns a device path into a unit key. The
 * installed source sits in a function-local static guarded by a mutex. read copies it under the
 * lock and calls the copy after the lock is released. readSystemList registers the nested map
 * types once, asks for all managed objects, keeps those with the Device1 interface and flattens
 * their properties into entries.
 */
#include "bluetoothdevicelist.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMutex>
#include <QMutexLocker>
#include <QVariantMap>

using BluezInterfaces = QMap<QString, QVariantMap>;
using BluezObjects = QMap<QDBusObjectPath, BluezInterfaces>;
Q_DECLARE_METATYPE(BluezInterfaces)
Q_DECLARE_METATYPE(BluezObjects)

namespace {

// Guards only the installed source; the system read runs without it.
QMutex sourceLock;
BluetoothDeviceList::Source &installedSource()
{
    static BluetoothDeviceList::Source source;
    return source;
}

// ASCII hexadecimal digits only, in either case; keyFromPath lowers them itself.
bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

bool BluetoothDeviceList::read(QVector<BluetoothDeviceEntry> &list, int &errorCode)
{
    Source source;
    {
        QMutexLocker locker(&sourceLock);
        // The call happens outside the lock, so a slow source does not block setSource, and a
        // source that calls setSource does not deadlock.
        source = installedSource();
    }
    // Cleared and reset before either path runs, so a source that adds nothing still leaves an
    // empty list and code 0.
    list.clear();
    errorCode = 0;
    return source ? source(list, errorCode) : readSystemList(list, errorCode);
}

void BluetoothDeviceList::setSource(Source source)
{
    QMutexLocker locker(&sourceLock);
    installedSource() = std::move(source);
}

QString BluetoothDeviceList::keyFromPath(const QString &path)
{
    // The first "dev_" in any case; e.g. "/org/bluez/hci0/dev_AA_BB_CC_DD_EE_FF" gives marker 16,
    // and the scan yields "aabbccddeeff".
    const int marker = path.indexOf(QLatin1String("dev_"), 0, Qt::CaseInsensitive);
    if (marker >= 0) {
        QString key;
        // Underscores and colons are skipped, any other non-digit ends the scan, and it stops at
        // twelve digits; "dev_AA_BB" yields only four, so the whole path comes back.
        for (int i = marker + 4; i < path.size() && key.size() < 12; ++i) {
            const QChar c = path.at(i);
            if (isHexDigit(c))
                key.append(c.toLower());
            else if (c != QLatin1Char('_') && c != QLatin1Char(':'))
                break;
        }
        if (key.size() == 12)
            return key;
    }
    return path;
}

bool BluetoothDeviceList::readSystemList(QVector<BluetoothDeviceEntry> &list, int &errorCode)
{
    // The static initialiser runs once, registering the marshalling of the nested maps before
    // qdbus_cast needs it.
    static const bool registered = [] {
        qDBusRegisterMetaType<BluezInterfaces>();
        qDBusRegisterMetaType<BluezObjects>();
        return true;
    }();
    Q_UNUSED(registered)

    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        errorCode = int(bus.lastError().type());
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                       QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                                       QStringLiteral("GetManagedObjects"));
    // Blocks for at most 5000 ms; a time-out arrives as an error reply.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // No Bluetooth service running: the system knows no devices.
        if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
            return true;
        errorCode = int(QDBusError(reply).type());
        return false;
    }
    if (reply.arguments().isEmpty())
        return true;
    // Object path to interface name to property map.
    const BluezObjects objects = qdbus_cast<BluezObjects>(reply.arguments().constFirst());
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        // Objects without Device1, such as adapters, add no entry.
        const auto device = it.value().constFind(QStringLiteral("org.bluez.Device1"));
        if (device == it.value().cend())
            continue;
        const QVariantMap &properties = device.value();
        BluetoothDeviceEntry entry;
        entry.path = it.key().path();
        // A missing property is an invalid QVariant, whose text is empty.
        entry.name = properties.value(QStringLiteral("Name")).toString();
        entry.address = properties.value(QStringLiteral("Address")).toString();
        entry.description = properties.value(QStringLiteral("Alias")).toString();
        const QVariant data = properties.value(QStringLiteral("ManufacturerData"));
        // Only the 16-bit keys of the map are kept, as four lower-case hex digits; e.g. ids 76 and
        // 89 give "0x004c, 0x0059". Each value is read only to advance the argument.
        if (data.canConvert<QDBusArgument>()) {
            QStringList ids;
            const QDBusArgument argument = data.value<QDBusArgument>();
            argument.beginMap();
            while (!argument.atEnd()) {
                quint16 id = 0;
                QDBusVariant value;
                argument.beginMapEntry();
                argument >> id >> value;
                argument.endMapEntry();
                ids.append(QStringLiteral("0x%1").arg(id, 4, 16, QLatin1Char('0')));
            }
            argument.endMap();
            entry.manufacturer = ids.join(QLatin1String(", "));
        }
        list.append(entry);
    }
    return true;
}
