/*
 * Stores one int; doubles written to it are truncated toward zero and clamped by the base helper,
 * so 2.9 stores 2 and -2.9 stores -2.
 */
#include "lvdintitem.h"

LVDIntItem::LVDIntItem(int value)
    : m_value(value)
{ }

LVDItem *LVDIntItem::clone() const
{
    return new LVDIntItem(m_value);
}

int LVDIntItem::toInt() const
{
    return m_value;
}

double LVDIntItem::toDouble() const
{
    return m_value;
}

QString LVDIntItem::toString() const
{
    return QString::number(m_value);
}

QVariant LVDIntItem::toVariant() const
{
    return QVariant(m_value);
}

void LVDIntItem::setInt(int value)
{
    m_value = value;
}

void LVDIntItem::setDouble(double value)
{
    m_value = truncateToInt(value);
}

void LVDIntItem::fromString(const QString &text)
{
    // Base 10 only: "010" reads as 10 and "0x10" as 0.
    m_value = text.toInt(nullptr, 10); // 0 when the text is no integer
}
