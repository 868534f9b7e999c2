#pragma once

#include <QString>
#include <QVector>

#include <functional>

// One serial port the system knows.
struct SerialPortEntry
{
    QString portName;
    QString systemLocation;
    QString description;
    QString manufacturer;
    QString serialNumber;
    bool hasVendorIdentifier = false;
    quint16 vendorIdentifier = 0;
    bool hasProductIdentifier = false;
    quint16 productIdentifier = 0;
};

// The system's serial ports, as Qt's serial-port module enumerates them. Tests install their own
// source (pseudo-terminals carry no description).
class SerialPortList
{
public:
    using Source = std::function<QVector<SerialPortEntry>()>;

    static QVector<SerialPortEntry> read();
    // An empty source restores the system's.
    static void setSource(Source source);

private:
    static QVector<SerialPortEntry> readSystemList();
};
