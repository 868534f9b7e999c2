#pragma once

#include "data/datafile.h"
#include "data/lvdnode.h"

#include <QString>
#include <QStringList>

// The node at path below the experiment's root tag, created with every missing node on the way:
// the tests build the trees the parameter sets read by hand.
inline LVDNode *makeNode(DataFile &data, const QString &path)
{
    LVDNode *node = data.rootNode();
    const QStringList parts =
        (QStringLiteral("lumivex/") + path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        LVDNode *child = node->childNode(part);
        node = child ? child : node->addChild(part);
    }
    return node;
}
