/*
 * Chooses where the port list comes from: an installed source function if there is one, otherwise
 * Qt's enumeration copied field by field into plain entries.
 */
#include "serialportlist.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSerialPortInfo>

namespace {

// Guards only the installed source; neither the source nor the enumeration runs under it.
QMutex sourceLock;
SerialPortList::Source &installedSource()
{
    static SerialPortList::Source source;
    return source;
}

} // namespace

QVector<SerialPortEntry> SerialPortList::read()
{
    Source source;
    {
        QMutexLocker locker(&sourceLock);
        // The source is copied under the lock and called after it. A source that calls setSource
        // therefore cannot deadlock, and a concurrent setSource does not replace the one that is
        // running.
        source = installedSource();
    }
    // An empty std::function tests false, which is how setting an empty source falls back to the
    // system list.
    return source ? source() : readSystemList();
}

void SerialPortList::setSource(Source source)
{
    QMutexLocker locker(&sourceLock);
    installedSource() = std::move(source);
}

QVector<SerialPortEntry> SerialPortList::readSystemList()
{
    QVector<SerialPortEntry> list;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports) {
        SerialPortEntry entry;
        entry.portName = port.portName();
        entry.systemLocation = port.systemLocation();
        entry.description = port.description();
        entry.manufacturer = port.manufacturer();
        entry.serialNumber = port.serialNumber();
        entry.hasVendorIdentifier = port.hasVendorIdentifier();
        entry.vendorIdentifier = port.vendorIdentifier();
        entry.hasProductIdentifier = port.hasProductIdentifier();
        entry.productIdentifier = port.productIdentifier();
        list.append(entry);
    }
    return list;
}
