#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One row of an ordered check list, and one entry of a stored tab order (checked = visible).
struct ItemOrderEntry
{
    QString key;
    bool checked = false;

    bool operator==(const ItemOrderEntry &other) const
    {
        return key == other.key && checked == other.checked;
    }
};

using ItemOrderEntries = QList<ItemOrderEntry>;

Q_DECLARE_METATYPE(ItemOrderEntry)
