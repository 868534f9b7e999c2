#pragma once

#include <QQmlListProperty>
#include <QVector>

// A list property that scripts can only read: the count and the item at a position, nothing that
// appends or clears. An index outside the list gives null.
template<typename T>
QQmlListProperty<T> readOnlyListProperty(QObject *owner, const QVector<T *> *items)
{
    return QQmlListProperty<T>(
        owner, const_cast<QVector<T *> *>(items),
        [](QQmlListProperty<T> *list) { return static_cast<const QVector<T *> *>(list->data)->size(); },
        [](QQmlListProperty<T> *list, int index) -> T * {
            const auto *vector = static_cast<const QVector<T *> *>(list->data);
            return index >= 0 && index < vector->size() ? vector->at(index) : nullptr;
        });
}
