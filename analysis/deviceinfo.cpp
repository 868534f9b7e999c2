/*
 * Wraps a DeviceType in a QObject that starts UNKNOWN and signals deviceChanged only when setType
 * changes it.
 */
#include "analysis/deviceinfo.h"

DeviceInfo::DeviceInfo(QObject *parent)
    : QObject(parent)
{
    m_device.clear();
}

void DeviceInfo::setType(DeviceType::Type type)
{
    if (m_device.type() == type)
        return;
    m_device.set(type);
    emit deviceChanged();
}

QString DeviceInfo::name() const
{
    return QString::fromUtf8(m_device.name());
}
