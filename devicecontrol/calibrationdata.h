#pragma once

#include "analysis/devicetype.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The tuning values of a calibration run for one device (device type and chip id), held as
// dynamic properties addressed by name. They are read from the settings store with defaults
// that depend on the device generation, may be overwritten (and extended) by the values the web
// service sends, and are written back to one settings group per device.
class CalibrationData : public QObject
{
    Q_OBJECT

public:
    explicit CalibrationData(QObject *parent = nullptr);

    // Reads the known values from the group prefix + "_" + type name + "_" + chip id. Names a
    // server map added stay on the object.
    void load(DeviceType type, const QString &chipId, const QString &prefix);
    // Writes every dynamic property into the group; nothing before the first load.
    void save();
    // Sets each entry as the property of that name, adding names not present yet.
    void applyMap(const QVariantMap &map);

    // 0 for a missing or non-numeric property.
    int intValue(const char *name) const;
    double doubleValue(const char *name) const;

    DeviceType deviceType() const { return m_deviceType; }
    QString settingsGroup() const { return m_group; }

private:
    DeviceType m_deviceType;
    QString m_group;
};
