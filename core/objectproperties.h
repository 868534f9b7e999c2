#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class QObject;

// Reading and writing a QObject's Qt properties as one map, for objects whose data are their
// properties (list items, language entries). Names are compared exactly, case-sensitively.

// Writes each entry of values, in ascending key order, into the property of that name: converted
// to the property's type where the value converts by type (a text that converts by type but not by
// content gives the type's empty value), a JSON number (double) into an enumeration as its int,
// any value into a property of type QVariant. Keys that name no property, read-only properties and
// values of other types are skipped; those properties keep their values.
void setObjectProperties(const QVariantMap &values, QObject *object);

// The names of the object's readable properties in meta-object order (inherited ones first),
// without those that excluded holds.
QVector<QByteArray> objectPropertyNames(const QObject *object, const QStringList &excluded);

// Each such name with the property's current value.
QVariantMap objectPropertyValues(const QObject *object, const QStringList &excluded);

// The entries of other whose text differs from the text of current's value for the key (a missing
// key reads as an empty text), with other's values unchanged. An int 5 and a double 5.0 are
// therefore equal, and values without a text form (a nested map) never count as changed.
QVariantMap diffValues(const QVariantMap &current, const QVariantMap &other);
