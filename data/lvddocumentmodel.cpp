/*
 * Builds a read-only Qt tree model by copying a node tree into private Item objects once, at
 * construction, so later changes to the nodes never reach it. Each model index carries its Item as
 * the internal pointer, so index, parent, rowCount and data all read that copied structure
 * directly. The root Item is never exposed as an index; it only holds the two header titles.
 * Dragging rows produces plain text with one script path per row, built by pathOf.
 */
#include "lvddocumentmodel.h"

#include "data/lvdnode.h"

#include <QMimeData>
#include <QStringList>

#include <vector>

// One row of the model, owned through its parent's children vector; the root is owned by m_root.
struct LVDDocumentModel::Item
{
    // The row is taken before the item is appended, so it equals the slot the item gets: the third
    // child added gets row 2.
    Item(const QString &name, const QString &value, Item *parent)
        : name(name)
        , value(value)
        , parent(parent)
        , row(parent ? int(parent->children.size()) : 0)
    { }

    Item *add(const QString &childName, const QString &childValue)
    {
        children.push_back(std::make_unique<Item>(childName, childValue, this));
        return children.back().get();
    }

    QString name;
    QString value;
    std::vector<std::unique_ptr<Item>> children;
    Item *parent;
    // Never updated afterwards, which holds only because children are appended and never removed
    // or reordered.
    int row; // position among the parent's children
};

LVDDocumentModel::LVDDocumentModel(const LVDNode *top, QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(std::make_unique<Item>(tr("Parameter"), tr("Value"), nullptr))
{
    // With no top node only the root exists, so the view shows headers and no rows.
    if (top)
        addNode(m_root.get(), *top);
}

LVDDocumentModel::~LVDDocumentModel() = default;

// Depth first: each child node becomes a row with an empty value and its subtree under it, then
// each leaf becomes a row holding its text.
void LVDDocumentModel::addNode(Item *parent, const LVDNode &node)
{
    for (int i = 0; i < node.childCount(); ++i)
        addNode(parent->add(node.childName(i), QString()), *node.childAt(i));
    for (int i = 0; i < node.itemCount(); ++i)
        parent->add(node.itemName(i), node.itemAt(i)->toString());
}

// The invalid index stands for the root, which is why rowCount of QModelIndex() counts the
// top-level rows.
LVDDocumentModel::Item *LVDDocumentModel::itemOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Item *>(index.internalPointer()) : m_root.get();
}

QModelIndex LVDDocumentModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks row and column against rowCount and columnCount, so the vector access below
    // is in range.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, itemOf(parent)->children[size_t(row)].get());
}

QModelIndex LVDDocumentModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    Item *parentItem = itemOf(index)->parent;
    // Top-level items have the root as parent, which Qt must see as the invalid index.
    if (!parentItem || parentItem == m_root.get())
        return QModelIndex();
    // Parents are always reported in column 0, the only column that has children.
    return createIndex(parentItem->row, 0, parentItem);
}

int LVDDocumentModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 holds children, so a value cell never shows as expandable.
    if (parent.column() > 0)
        return 0;
    return int(itemOf(parent)->children.size());
}

int LVDDocumentModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant LVDDocumentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const Item *item = itemOf(index);
    return index.column() == 0 ? item->name : item->value;
}

QVariant LVDDocumentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        // The root's name and value hold the translated column titles.
        return m_root->name;
    case 1:
        return m_root->value;
    default:
        return QVariant();
    }
}

namespace {

// Letters, digits, "_" and "$", not starting with a digit (ASCII only: other names are quoted,
// which is always valid).
bool isScriptIdentifier(const QString &name)
{
    // An empty name is no identifier, so it is written as [""].
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_')
            || c == QLatin1Char('$');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // A digit passes only after the first character: "x2" is an identifier, "2x" is quoted.
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

} // namespace

QStringList LVDDocumentModel::mimeTypes() const
{
    return { QStringLiteral("text/plain") };
}

QMimeData *LVDDocumentModel::mimeData(const QModelIndexList &indexes) const
{
    QStringList paths;
    // Only column-0 indexes count, so a row selected in both columns gives one path, not two.
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && index.column() == 0)
            paths.append(pathOf(index));
    }
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("text/plain"), paths.join(QLatin1Char('\n')).toUtf8());
    return mime;
}

Qt::ItemFlags LVDDocumentModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Not editable and not a drop target: rows can only be selected and dragged out.
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

QString LVDDocumentModel::pathOf(const QModelIndex &index) const
{
    // An index of another model would carry a pointer that is no Item of this one, so it must not
    // be followed.
    if (!index.isValid() || index.model() != this)
        return QString();
    QStringList names;
    // Starting from column 0 lets a value cell give the same path as its name; the root's title is
    // never part of the path.
    for (const Item *item = itemOf(index.siblingAtColumn(0)); item && item != m_root.get();
         item = item->parent)
        names.prepend(item->name);
    QString path;
    for (const QString &name : qAsConst(names)) {
        // A quoted name needs no dot before it: names "1st" then "x" give ["1st"].x.
        if (isScriptIdentifier(name)) {
            if (!path.isEmpty())
                path += QLatin1Char('.');
            path += name;
        } else {
            // A name a script cannot write after a dot is reached as a quoted key.
            QString quoted = name;
            // Backslashes are doubled first; otherwise the backslash added before a quote would be
            // doubled too. A name a"b becomes ["a\"b"].
            quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                .replace(QLatin1Char('"'), QLatin1String("\\\""))
                .replace(QLatin1Char('\n'), QLatin1String("\\n"))
                .replace(QLatin1Char('\r'), QLatin1String("\\r"));
            path += QLatin1String("[\"") + quoted + QLatin1String("\"]");
        }
    }
    return path;
}
