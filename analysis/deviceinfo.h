#pragma once

#include "analysis/devicetype.h"

#include <QObject>
#include <QString>

// The QObject form of a DeviceType, owned by the finger's device settings and by the scan's
// calibration parameters and read through its properties.
class DeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceType::Type type READ type WRITE setType NOTIFY deviceChanged)
    Q_PROPERTY(QString name READ name NOTIFY deviceChanged)
    Q_PROPERTY(bool isUnknown READ isUnknown NOTIFY deviceChanged)
    Q_PROPERTY(bool isLX2 READ isLX2 NOTIFY deviceChanged)

public:
    explicit DeviceInfo(QObject *parent = nullptr);

    DeviceType::Type type() const { return m_device.type(); }
    // Emits deviceChanged only when the value differs from the held one.
    void setType(DeviceType::Type type);

    QString name() const;
    bool isUnknown() const { return m_device.type() == DeviceType::UNKNOWN; }
    // The second generation and everything after it, the emulator included.
    bool isLX2() const { return m_device.type() > DeviceType::LUMIVEX; }

    // The held value itself, for owners that set it from a stored name; they emit deviceChanged
    // afterwards.
    DeviceType &device() { return m_device; }
    const DeviceType &device() const { return m_device; }

signals:
    void deviceChanged();

private:
    DeviceType m_device;
};
