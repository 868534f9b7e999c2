#pragma once

#include "analysis/devicetype.h"

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QVariantMap>

// What the GUI thread may know of the open device, taken in the device thread between two of
// its operations and handed over by value.
struct DeviceSnapshot
{
    bool open = false;
    DeviceType::Type type = DeviceType::UNKNOWN;
    QString chipId;
    QString serialNumber;
    QSize imageSize { -1, -1 };
    bool fanSupported = false;
    int fanTimeout = 0;
    bool calibrationSupported = false;
    int brightness = 0;
    int contrast = 0;
    QVariantMap imageProcessParams;
};

Q_DECLARE_METATYPE(DeviceSnapshot)
