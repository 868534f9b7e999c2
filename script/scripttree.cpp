/*
 * Turns an experiment's data-file tree into the byte stream the script engine reads, walking nodes
 * depth first through one QDataStream. Each leaf's kind is chosen here from its variant type, its
 * text and its name, so the engine need not look at values again.
 */
#include "script/scripttree.h"

#include "data/lvdnode.h"

#include <QDataStream>
#include <QVector>

namespace {

void writeNode(QDataStream &stream, const LVDNode &node, int depth)
{
    // Past the depth bound, a node is written as zero leaves and zero children. The stream stays
    // well formed, and the reader gets an empty object in place of the deeper part.
    if (depth > ScriptTree::maximumDepth) {
        stream << quint32(0) << quint32(0);
        return;
    }
    stream << quint32(node.itemCount());
    for (int i = 0; i < node.itemCount(); ++i) {
        const QString &name = node.itemName(i);
        const LVDItem &item = *node.itemAt(i);
        stream << name;
        const QVariant value = item.toVariant();
        if (value.type() == QVariant::Int) {
            stream << quint8(ScriptTree::Integer) << qint32(value.toInt());
            continue;
        }
        if (value.type() == QVariant::Double) {
            stream << quint8(ScriptTree::Real) << value.toDouble();
            continue;
        }
        const QString text = item.toString();
        // The checks run in order, so only a leaf that is neither an int nor a double is split.
        // For example, "1.5|x|3" becomes 1.5, 0 and 3, because a part that does not parse is
        // written as 0.
        if (text.contains(QLatin1Char('|'))) {
            const QVector<QStringRef> parts = text.splitRef(QLatin1Char('|'));
            QVector<double> numbers(parts.size());
            for (int k = 0; k < parts.size(); ++k) {
                bool ok = false;
                const double number = parts.at(k).toDouble(&ok);
                numbers[k] = ok ? number : 0.0;
            }
            stream << quint8(ScriptTree::Numbers) << numbers;
        } else if (name == QLatin1String("picture")) {
            stream << quint8(ScriptTree::Picture) << text;
        } else {
            stream << quint8(ScriptTree::Text) << text;
        }
    }
    stream << quint32(node.childCount());
    for (int i = 0; i < node.childCount(); ++i) {
        stream << node.childName(i);
        writeNode(stream, *node.childAt(i), depth + 1);
    }
}

} // namespace

QByteArray ScriptTree::encode(const LVDNode &top)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    writeNode(stream, top, 0);
    return bytes;
}
