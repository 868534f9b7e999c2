/*
 * Writes each item as its kind byte followed only by the field that kind uses: text, count or
 * picture.
 */
#include "script/scriptoutputitem.h"

#include <QDataStream>

QDataStream &operator<<(QDataStream &stream, const ScriptOutputItem &item)
{
    stream << quint8(item.kind);
    switch (item.kind) {
    case ScriptOutputItem::Text:
        stream << item.text;
        break;
    case ScriptOutputItem::Omitted:
        stream << item.count;
        break;
    case ScriptOutputItem::Picture:
        stream << item.picture;
        break;
    }
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ScriptOutputItem &item)
{
    quint8 kind = 0;
    stream >> kind;
    // Resetting first leaves the fields of other kinds empty.
    item = ScriptOutputItem();
    switch (kind) {
    case ScriptOutputItem::Text:
        stream >> item.text;
        break;
    case ScriptOutputItem::Omitted:
        stream >> item.count;
        break;
    case ScriptOutputItem::Picture:
        stream >> item.picture;
        break;
    default:
        // An unknown kind marks the stream corrupt and leaves a default Text item, so callers must
        // check the status.
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    item.kind = ScriptOutputItem::Kind(kind);
    return stream;
}
