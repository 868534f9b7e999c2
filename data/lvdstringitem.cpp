/*
 * Keeps a text leaf exactly as given and converts it only when asked. setDouble writes fixed
 * notation with fifteen decimals, so 0.5 is stored as "0.500000000000000".
 */
#include "lvdstringitem.h"

LVDStringItem::LVDStringItem(const QString &value)
    : m_value(value)
{ }

LVDItem *LVDStringItem::clone() const
{
    return new LVDStringItem(m_value);
}

int LVDStringItem::toInt() const
{
    // Text that is not a whole decimal number, such as "1.5", gives 0.
    return m_value.toInt(nullptr, 10);
}

double LVDStringItem::toDouble() const
{
    return m_value.toDouble();
}

QString LVDStringItem::toString() const
{
    return m_value;
}

QVariant LVDStringItem::toVariant() const
{
    return QVariant(m_value);
}

void LVDStringItem::setInt(int value)
{
    m_value = QString::number(value);
}

void LVDStringItem::setDouble(double value)
{
    m_value = QString::number(value, 'f', 15);
}

void LVDStringItem::fromString(const QString &text)
{
    m_value = text;
}
