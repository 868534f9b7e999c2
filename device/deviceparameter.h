#pragma once

#include "device/deviceparametervalue.h"

#include <QObject>
#include <QString>
#include <QVariant>

// One adjustable setting of the connected camera: its kind, its key in the device protocol, a
// caption for the user, the value and optional bounds, and whether the user may change it.
// The setters compare first and notify only real changes; they never clamp.
class DeviceParameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QVariant min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(QVariant max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)

public:
    // The third camera generation sends the kind as a byte; every value other than 1 and 2 is
    // text, so the enumeration holds any value of its underlying type.
    enum Type : int { String = 0, Integer = 1, Float = 2 };
    Q_ENUM(Type)

    explicit DeviceParameter(QObject *parent = nullptr);

    Type type() const { return m_type; }
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QVariant value() const { return m_value; }
    QVariant min() const { return m_min; }
    QVariant max() const { return m_max; }
    bool readOnly() const { return m_readOnly; }

    void setType(Type type);
    void setName(const QString &name);
    void setDescription(const QString &description);
    void setValue(const QVariant &value);
    void setMin(const QVariant &min);
    void setMax(const QVariant &max);
    void setReadOnly(bool readOnly);

    // Assigns those of the four that differ, each with its own signal, in this order.
    void setAttributes(const QString &description, const QVariant &min, const QVariant &max,
                       bool readOnly);
    // Bounds that compare equal (both unset included) mean that the value has none.
    bool hasLimits() const { return m_min != m_max; }

    // The seven values as plain data, and back through the setters (each with its signal on a
    // change).
    DeviceParameterValue snapshot() const;
    void assign(const DeviceParameterValue &values);

    // The parameter for the log, e.g. "hi_volt (int): 300 (0, 500)"; the bounds only when both
    // are set.
    QString toString() const;

signals:
    void typeChanged();
    void nameChanged();
    void descriptionChanged();
    void valueChanged();
    void minChanged();
    void maxChanged();
    void readOnlyChanged();

private:
    Type m_type = String;
    QString m_name;
    QString m_description;
    QVariant m_value;
    QVariant m_min;
    QVariant m_max;
    bool m_readOnly = false;
};
