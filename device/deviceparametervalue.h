#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

// The seven values of one device parameter as plain data: how a parameter list crosses from the
// device thread to the GUI thread without sharing the device's objects.
struct DeviceParameterValue
{
    int type = 0;
    QString name;
    QString description;
    QVariant value;
    QVariant min;
    QVariant max;
    bool readOnly = false;
};

using DeviceParameterValues = QVector<DeviceParameterValue>;

Q_DECLARE_METATYPE(DeviceParameterValue)
Q_DECLARE_METATYPE(DeviceParameterValues)
