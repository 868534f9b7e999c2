#pragma once

#include "lists/baseitem.h"

#include <QColor>
#include <QJsonValue>
#include <QString>

// A label of the account: a name and a colour.
class LabelItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit LabelItem(QObject *parent = nullptr);
    ~LabelItem() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // The base form, with "color" as the signed 32-bit number of the opaque ARGB value.
    QJsonObject toJson() const override;
    // Reads the record as the base does, then "color" as an RGB number.
    void fromJson(const QJsonObject &json) override;

    // The opaque colour of a number's low 24 bits (red in bits 16 to 23); a missing or
    // non-numeric value gives black.
    static QColor colorFromWire(const QJsonValue &value);
    // The opaque ARGB value as a signed number: pure red is -65536.
    static qint32 colorToWire(const QColor &color);

signals:
    void nameChanged();
    void colorChanged();

private:
    QString m_name;
    QColor m_color;
};
