#pragma once

#include <QMetaType>

// A request to move an experiment to another card, as it travels in a list request's data.
struct ExpMoveItem
{
    qint32 expId = 0;
    qint32 destCardId = 0;
};

Q_DECLARE_METATYPE(ExpMoveItem)
