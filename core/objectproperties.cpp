/*
 * Moves Qt property values between QObjects and variant maps by looking up each property through
 * the object's meta-object, and compares two such maps by their values' texts. A null object does
 * nothing or gives an empty result.
 */
#include "core/objectproperties.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

void setObjectProperties(const QVariantMap &values, QObject *object)
{
    if (!object)
        return;
    const QMetaObject *meta = object->metaObject();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // indexOfProperty also finds inherited properties; a key that is not Latin-1 text cannot
        // match any property name and is skipped.
        const int index = meta->indexOfProperty(it.key().toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        if (!property.isWritable())
            continue;
        // userType() gives the registered id of an enumeration or a custom type, else the type.
        const int target = property.userType();
        QVariant value = it.value();
        // The conversion is checked by type first; the value is converted in place only when that
        // check passes, then written.
        if (value.canConvert(target)) {
            // A value of the right kind but the wrong content becomes the type's empty value.
            value.convert(target);
            property.write(object, value);
        } else if (value.userType() == QMetaType::Double && property.isEnumType()) {
            property.write(object, QVariant(value.toInt()));
        } else if (qstrcmp(property.typeName(), "QVariant") == 0) {
            property.write(object, value);
        }
    }
}

QVector<QByteArray> objectPropertyNames(const QObject *object, const QStringList &excluded)
{
    QVector<QByteArray> names;
    if (!object)
        return names;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        // Exclusion matches the exact property name, so excluding "Name" leaves "name" in the
        // result.
        if (excluded.contains(name) || !property.isReadable())
            continue;
        names.append(QByteArray(property.name()));
    }
    return names;
}

QVariantMap objectPropertyValues(const QObject *object, const QStringList &excluded)
{
    QVariantMap values;
    if (!object)
        return values;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (excluded.contains(name) || !property.isReadable())
            continue;
        // Read values are keyed by name, so the returned map is in ascending name order, not
        // meta-object order.
        values.insert(name, property.read(object));
    }
    return values;
}

QVariantMap diffValues(const QVariantMap &current, const QVariantMap &other)
{
    QVariantMap result;
    for (auto it = other.cbegin(); it != other.cend(); ++it) {
        // Only keys of other are visited, so a key present in current alone is never reported. A
        // missing key in current reads as an empty text, so an empty text in other for that key
        // counts as unchanged.
        if (it.value().toString() != current.value(it.key()).toString())
            result.insert(it.key(), it.value());
    }
    return result;
}
