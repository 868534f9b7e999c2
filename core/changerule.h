#pragma once

#include <QtGlobal>

// The change rule of the program's data objects: a setter assigns and emits only on a change.
// Doubles count as changed only when they are not fuzzy-equal (|a - b| * 1e12 <= min(|a|, |b|) is
// equal, so 0 equals only 0); every other type by its own inequality.
inline bool valueChanges(double stored, double value)
{
    return !qFuzzyCompare(stored, value);
}

template<typename T>
bool valueChanges(const T &stored, const T &value)
{
    return !(stored == value);
}

// Assigns value to member and emits the object's signal when the change rule says it changed.
template<typename Object, typename T>
bool assignChanged(Object *object, T &member, const T &value, void (Object::*changed)())
{
    if (!valueChanges(member, value))
        return false;
    member = value;
    emit(object->*changed)();
    return true;
}
