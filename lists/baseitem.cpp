/*
 * Gives a list row its values through its own Qt properties. values() reads every readable
 * property but the excluded names, setValues and fromJson write a map back through the same
 * property setters, and the JSON form and the diff are built from values(). propertyNames
 * refreshes a cache that propertyValue then indexes by position.
 */
#include "lists/baseitem.h"

#include "core/objectproperties.h"

BaseItem::BaseItem(QObject *parent)
    : QObject(parent)
    , m_excludedNames({ QStringLiteral("objectName"), QStringLiteral("values") })
{ }

BaseItem::~BaseItem() = default;

void BaseItem::setId(int id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit idChanged();
}

QVariantMap BaseItem::values() const
{
    return objectPropertyValues(this, m_excludedNames);
}

void BaseItem::setValues(const QVariantMap &values)
{
    setObjectProperties(values, this);
    emit valuesChanged();
}

QVector<QByteArray> BaseItem::propertyNames() const
{
    // Each call walks the properties again and replaces the cache, so the cache always holds the
    // last walk.
    m_propertyNameCache = objectPropertyNames(this, m_excludedNames);
    return m_propertyNameCache;
}

QVariant BaseItem::propertyValue(int index) const
{
    // The property set of a class never changes, so the names are walked once.
    if (m_propertyNameCache.isEmpty())
        propertyNames();
    if (index < 0 || index >= m_propertyNameCache.size())
        return QVariant();
    return property(m_propertyNameCache.at(index).constData());
}

QVariantMap BaseItem::diff(const QVariantMap &other) const
{
    return diffValues(values(), other);
}

QJsonObject BaseItem::toJson() const
{
    return QJsonObject::fromVariantMap(jsonValues());
}

void BaseItem::fromJson(const QJsonObject &json)
{
    setObjectProperties(json.toVariantMap(), this);
    emit valuesChanged();
}

QVariantMap BaseItem::jsonValues() const
{
    QVariantMap values = this->values();
    for (const QString &name : m_excludedNames)
        values.remove(name);
    return values;
}
