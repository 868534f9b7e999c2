#pragma once

#include "data/lvddocument.h"
#include "data/lvddoubleitem.h"
#include "data/lvdintitem.h"
#include "data/lvdnode.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

// Helpers shared by the data-file tests and the reader's fuzz target.

// Loads a document from XML text in memory.
inline bool loadLvdText(LVDDocument &document, QByteArray xml)
{
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    return document.load(&buffer);
}

// Saves a document into text in memory; false (with the writer's reason) when it refuses.
inline bool saveLvdText(const LVDDocument &document, QByteArray &xml, QString *error = nullptr)
{
    xml.clear();
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    return document.save(&buffer, error);
}

// A canonical text of a tree, one line per leaf and node with the leaf's class, so that two trees
// compare equal exactly when their names, kinds and values are equal.
inline QString lvdTreeDump(const LVDNode &node, const QString &indent = QString())
{
    QString out;
    for (int i = 0; i < node.itemCount(); ++i) {
        const LVDItem *item = node.itemAt(i);
        const char *kind = dynamic_cast<const LVDIntItem *>(item) ? "int"
            : dynamic_cast<const LVDDoubleItem *>(item)           ? "double"
                                                                  : "string";
        out += indent + node.itemName(i) + QLatin1Char(':') + QLatin1String(kind) + QLatin1Char('=')
            + item->toString() + QLatin1Char('\n');
    }
    for (int i = 0; i < node.childCount(); ++i) {
        out += indent + QLatin1Char('<') + node.childName(i) + QLatin1String(">\n");
        out += lvdTreeDump(*node.childAt(i), indent + QLatin1String("  "));
    }
    return out;
}
