#pragma once

#include <QQmlListProperty>
#include <QVector>

// A script-visible list over a vector of objects: count and entry at an index, no append or clear.
// The vector must outlive the list property (it is a member of the owner).
template<typename T>
QQmlListProperty<T> readOnlyListProperty(QObject *owner, const QVector<T *> *items)
{
    auto count = [](QQmlListProperty<T> *list) {
        return static_cast<const QVector<T *> *>(list->data)->size();
    };
    auto at = [](QQmlListProperty<T> *list, int index) {
        const auto *vector = static_cast<const QVector<T *> *>(list->data);
        return index >= 0 && index < vector->size() ? vector->at(index) : nullptr;
    };
    return QQmlListProperty<T>(owner, const_cast<QVector<T *> *>(items), count, at);
}
