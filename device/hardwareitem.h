#pragma once

#include <QString>

// One unit that a transport can see.
struct HardwareItem
{
    // Shown first in the device choice.
    QString name;
    // Compared with the preferred unit and handed to the open request.
    QString key;
    // Shown in brackets after the name.
    QString detail;
    // Several lines about the unit, written to the log when the transport is listed.
    QString report;
};
