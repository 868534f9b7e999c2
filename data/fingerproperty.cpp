/*
 * Holds a measure's Qt property name and its translated title. Each setter stores its value and
 * emits the change signal only when the value differs, so writing the same text twice triggers no
 * binding. The base colour is transparent for any value, and subclasses override it.
 */
#include "fingerproperty.h"

FingerProperty::FingerProperty(QObject *parent)
    : QObject(parent)
{
}

FingerProperty::~FingerProperty() = default;

void FingerProperty::setPropertyName(const QString &propertyName)
{
    // Returning early on an equal name is what keeps propertyNameChanged from firing on a no-op
    // write.
    if (propertyName == m_propertyName)
        return;
    m_propertyName = propertyName;
    emit propertyNameChanged();
}

void FingerProperty::setPropertyDescription(const QString &propertyDescription)
{
    if (propertyDescription == m_propertyDescription)
        return;
    m_propertyDescription = propertyDescription;
    emit propertyDescriptionChanged();
}

QColor FingerProperty::color(double value) const
{
    Q_UNUSED(value)
    return QColor(Qt::transparent);
}
