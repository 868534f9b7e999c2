#include "script/engine/fillscriptobject.h"

#include "data/lvdnode.h"
#include "script/engine/jsimage.h"
#include "script/engine/scriptfacade.h"
#include "script/scriptruntime.h"

#include <QJSEngine>
#include <QVector>

namespace {

QJSValue newScriptPicture(const ScriptFacades &facades, ScriptHost *host, const QString &text)
{
    auto *image = new JSImage(host);
    if (host)
        image->setImage(host->decodePicture(text));
    // Without a parent the engine owns the picture and frees it with its last reference.
    return facades.picture(image);
}

QJSValue leafValue(const ScriptFacades &facades, ScriptHost *host, const QString &name,
                   const LVDItem &item)
{
    const QVariant value = item.toVariant();
    if (value.type() == QVariant::Int)
        return QJSValue(value.toInt());
    if (value.type() == QVariant::Double)
        return QJSValue(value.toDouble());
    const QString text = item.toString();
    if (text.contains(QLatin1Char('|'))) {
        const QVector<QStringRef> parts = text.splitRef(QLatin1Char('|'));
        QJSValue numbers = facades.engine()->newArray(uint(parts.size()));
        for (int i = 0; i < parts.size(); ++i) {
            bool ok = false;
            const double number = parts.at(i).toDouble(&ok);
            numbers.setProperty(quint32(i), ok ? number : 0.0);
        }
        return numbers;
    }
    if (name == QLatin1String("picture"))
        return newScriptPicture(facades, host, text);
    return QJSValue(text);
}

} // namespace

void fillScriptObject(const ScriptFacades &facades, ScriptHost *host, const LVDNode &node,
                      QJSValue object)
{
    for (int i = 0; i < node.itemCount(); ++i) {
        const QString &name = node.itemName(i);
        object.setProperty(name, leafValue(facades, host, name, *node.itemAt(i)));
    }
    for (int i = 0; i < node.childCount(); ++i) {
        QJSValue child = facades.engine()->newObject();
        fillScriptObject(facades, host, *node.childAt(i), child);
        object.setProperty(node.childName(i), child);
    }
}
