#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// One row of a list: an object whose data are its Qt properties, keyed by its id. Through the
// properties the base gives every kind its values map, the numbering of its model roles, its JSON
// form and a text-wise diff, without knowing the kind. Each kind declares its data as properties
// with READ, WRITE and a NOTIFY signal named after the property plus "Changed", whose setter emits
// only on a change. Items live in shared pointers, without a Qt parent when a model makes them.
class BaseItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QVariantMap values READ values WRITE setValues NOTIFY valuesChanged)

public:
    explicit BaseItem(QObject *parent = nullptr);
    ~BaseItem() override;

    // A negative id marks an item that is not (yet) a stored record.
    int id() const { return m_id; }
    void setId(int id);

    // Every readable property but "objectName" and "values", by name.
    QVariantMap values() const;
    // Writes the map into the properties (each changed one emits its signal, in key order), then
    // emits valuesChanged once, whether anything changed or not.
    void setValues(const QVariantMap &values);

    // The readable property names in meta-object order ("id" first), kept for propertyValue.
    QVector<QByteArray> propertyNames() const;
    // The value of the property at that position of the names; invalid out of range.
    QVariant propertyValue(int index) const;

    // The entries of other whose text differs from this item's values.
    Q_INVOKABLE virtual QVariantMap diff(const QVariantMap &other) const;
    // The record as the web service takes it.
    virtual QJsonObject toJson() const;
    // Takes a record of the web service: each key that names a property is written into it.
    virtual void fromJson(const QJsonObject &json);

    // The values without the excluded names: the base of the JSON form.
    QVariantMap jsonValues() const;

signals:
    void idChanged();
    void valuesChanged();

private:
    int m_id = -1;
    mutable QVector<QByteArray> m_propertyNameCache;
    QStringList m_excludedNames;
};
