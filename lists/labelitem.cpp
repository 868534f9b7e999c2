/*
 * Converts a label's colour to and from the service's number, which toJson and fromJson use for
 * "color" on top of the base fields, and keeps the name and colour with change signals.
 */
#include "lists/labelitem.h"

#include <QtMath>

LabelItem::LabelItem(QObject *parent)
    : BaseItem(parent)
{ }

LabelItem::~LabelItem() = default;

void LabelItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void LabelItem::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
}

QJsonObject LabelItem::toJson() const
{
    QJsonObject json = BaseItem::toJson();
    json.insert(QStringLiteral("color"), colorToWire(m_color));
    return json;
}

void LabelItem::fromJson(const QJsonObject &json)
{
    BaseItem::fromJson(json);
    setColor(colorFromWire(json.value(QStringLiteral("color"))));
}

QColor LabelItem::colorFromWire(const QJsonValue &value)
{
    // The number may come signed (as written back) or unsigned; only its low 24 bits count.
    qint64 number = 0;
    const double wire = value.toDouble();
    // Only a finite number under 9e15 in size is cast, since converting a double outside qint64's
    // range is undefined; -65536 and 16711680 both keep 0xFF0000, red.
    if (value.isDouble() && qIsFinite(wire) && qAbs(wire) < 9.0e15)
        number = qint64(wire);
    return QColor(QRgb(0xFF000000u | (quint64(number) & 0xFFFFFFu)));
}

qint32 LabelItem::colorToWire(const QColor &color)
{
    // White, 0xFFFFFFFF, goes out as -1.
    return qint32(0xFF000000u | (color.rgb() & 0xFFFFFFu));
}
