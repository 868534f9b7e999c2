/*
 * Reads a serialized tree from a QDataStream into script values. fillScriptObject reads a count of
 * named leaves, each decoded by readLeaf from its kind byte, and then a count of named child
 * nodes, each filled recursively into a fresh engine object. Pictures go through newScriptPicture,
 * which wraps a JSImage in the picture facade. An unknown kind, a stream error or nesting beyond
 * ScriptTree::maximumDepth makes the fill return false and keeps the properties already set.
 */
#include "script/engine/fillscriptobject.h"

#include "script/engine/jsimage.h"
#include "script/engine/scriptfacade.h"
#include "script/engine/scripthost.h"
#include "script/scripttree.h"

#include <QDataStream>
#include <QJSEngine>
#include <QVector>

namespace {

QJSValue newScriptPicture(const ScriptFacades &facades, ScriptHost *host, const QString &text)
{
    auto *image = new JSImage(host);
    // With no host the picture keeps an empty image, so a script sees width and height 0.
    if (host)
        image->setImage(host->decodePicture(text));
    // Without a parent the engine owns the picture and frees it with its last reference.
    return facades.picture(image);
}

bool readLeaf(const ScriptFacades &facades, ScriptHost *host, QDataStream &stream, QJSValue *value)
{
    quint8 kind = 0;
    stream >> kind;
    switch (kind) {
    case ScriptTree::Integer: {
        qint32 number = 0;
        stream >> number;
        *value = QJSValue(number);
        break;
    }
    case ScriptTree::Real: {
        double number = 0;
        stream >> number;
        *value = QJSValue(number);
        break;
    }
    case ScriptTree::Numbers: {
        QVector<double> numbers;
        stream >> numbers;
        *value = facades.engine()->newArray(uint(numbers.size()));
        for (int i = 0; i < numbers.size(); ++i)
            value->setProperty(quint32(i), numbers.at(i));
        break;
    }
    case ScriptTree::Picture: {
        QString text;
        stream >> text;
        *value = newScriptPicture(facades, host, text);
        break;
    }
    case ScriptTree::Text: {
        QString text;
        stream >> text;
        *value = QJSValue(text);
        break;
    }
    default:
        return false;
    }
    // Each case reads its value even from a short stream, so this status check is what catches a
    // truncated value.
    return stream.status() == QDataStream::Ok;
}

} // namespace

bool fillScriptObject(const ScriptFacades &facades, ScriptHost *host, QDataStream &stream,
                      QJSValue object, int depth)
{
    // The top call has depth 0, so the top object may hold children nested maximumDepth levels
    // deep, and one level more fails.
    if (depth > ScriptTree::maximumDepth)
        return false;
    quint32 leaves = 0;
    stream >> leaves;
    // The loop also ends on a stream error; the final status check then reports it as false.
    for (quint32 i = 0; i < leaves && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        stream >> name;
        QJSValue value;
        if (!readLeaf(facades, host, stream, &value))
            return false;
        // A later leaf of the same name replaces the earlier one.
        object.setProperty(name, value);
    }
    quint32 children = 0;
    stream >> children;
    for (quint32 i = 0; i < children && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        stream >> name;
        // The child is attached only after it has been filled, so a failing child never appears on
        // object.
        QJSValue child = facades.engine()->newObject();
        if (!fillScriptObject(facades, host, stream, child, depth + 1))
            return false;
        object.setProperty(name, child);
    }
    return stream.status() == QDataStream::Ok;
}
