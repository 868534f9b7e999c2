/*
 * Stores one double and converts it on demand: integer reads go through the base class's clamped
 * truncation, and the text form is always fixed notation.
 */
#include "lvddoubleitem.h"

LVDDoubleItem::LVDDoubleItem(double value)
    : m_value(value)
{ }

LVDItem *LVDDoubleItem::clone() const
{
    return new LVDDoubleItem(m_value);
}

int LVDDoubleItem::toInt() const
{
    return truncateToInt(m_value);
}

double LVDDoubleItem::toDouble() const
{
    return m_value;
}

QString LVDDoubleItem::toString() const
{
    // Ten fixed decimals: 0.5 gives "0.5000000000", and anything smaller than 5e-11 in size prints
    // as zeros.
    return QString::number(m_value, 'f', 10);
}

QVariant LVDDoubleItem::toVariant() const
{
    return QVariant(m_value);
}

void LVDDoubleItem::setInt(int value)
{
    m_value = value;
}

void LVDDoubleItem::setDouble(double value)
{
    m_value = value;
}

void LVDDoubleItem::fromString(const QString &text)
{
    m_value = text.toDouble(); // 0 when the text is no number
}
