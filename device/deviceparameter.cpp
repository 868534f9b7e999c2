/*
 * Each setter compares with the stored value and emits its own signal only on a change, so writing
 * an equal value is silent. setAttributes and assign are plain runs of these setters, so a
 * listener may see several signals and, inside each, the fields set before it already updated.
 * snapshot and assign convert to and from DeviceParameterValue, carrying the type as a plain int.
 */
#include "device/deviceparameter.h"

DeviceParameter::DeviceParameter(QObject *parent)
    : QObject(parent)
{ }

void DeviceParameter::setType(Type type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void DeviceParameter::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void DeviceParameter::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}

void DeviceParameter::setValue(const QVariant &value)
{
    // Compared as QVariants; writing int 300 over int 300 emits nothing.
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
}

void DeviceParameter::setMin(const QVariant &min)
{
    if (m_min == min)
        return;
    m_min = min;
    emit minChanged();
}

void DeviceParameter::setMax(const QVariant &max)
{
    if (m_max == max)
        return;
    m_max = max;
    emit maxChanged();
}

void DeviceParameter::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    emit readOnlyChanged();
}

void DeviceParameter::setAttributes(const QString &description, const QVariant &min,
                                    const QVariant &max, bool readOnly)
{
    setDescription(description);
    setMin(min);
    setMax(max);
    setReadOnly(readOnly);
}

QString DeviceParameter::toString() const
{
    QString text = m_name + QStringLiteral(" (") + QString::fromLatin1(m_value.typeName())
        + QStringLiteral("): ") + m_value.toString();
    // With only min set, the text ends after the value.
    if (!m_min.isNull() && !m_max.isNull())
        text += QStringLiteral(" (") + m_min.toString() + QStringLiteral(", ") + m_max.toString()
            + QLatin1Char(')');
    return text;
}

DeviceParameterValue DeviceParameter::snapshot() const
{
    return { int(m_type), m_name, m_description, m_value, m_min, m_max, m_readOnly };
}

void DeviceParameter::assign(const DeviceParameterValue &values)
{
    // Type and name come first, so the later signals already see them.
    setType(Type(values.type));
    setName(values.name);
    setDescription(values.description);
    setValue(values.value);
    setMin(values.min);
    setMax(values.max);
    setReadOnly(values.readOnly);
}
