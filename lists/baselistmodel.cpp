/*
 * Keeps the rows as a vector of shared items and finds a row by a linear scan of ids, so lookups
 * cost the row count. Each change runs inside the begin and end calls for inserting or removing
 * rows, which also drive countChanged, and removals emit itemRemoved before the row goes. data()
 * maps roles to item properties by their offset from the first property role and hands other roles
 * to subclass hooks. A drag writes the selected ids through mimeData, and a drop reads them back
 * through decodeIds into dropIds.
 */
#include "lists/baselistmodel.h"

#include <QDataStream>
#include <QMimeData>
#include <QSet>

#include <algorithm>

BaseListModel::BaseListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Every announced insertion or removal, also one a subclass makes itself, changes the count.
    connect(this, &QAbstractItemModel::rowsInserted, this, &BaseListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &BaseListModel::countChanged);
}

BaseListModel::~BaseListModel() = default;

void BaseListModel::clearItems()
{
    if (m_itemList.isEmpty())
        return;
    // itemRemoved goes out for every item while all rows are still present, so a receiver can
    // still look each one up.
    for (const ItemPtr &item : qAsConst(m_itemList))
        emit itemRemoved(item->id());
    beginRemoveRows(QModelIndex(), 0, m_itemList.size() - 1);
    m_itemList.clear();
    endRemoveRows();
    emit countChanged();
}

void BaseListModel::appendItem(const QSharedPointer<BaseItem> &item)
{
    // Only ids of zero or more are checked for duplicates: itemExists is false for any negative
    // id, so several unsaved items with id -1 can all be appended.
    if (!item || itemExists(item->id()))
        return;
    const int row = m_itemList.size();
    beginInsertRows(QModelIndex(), row, row);
    m_itemList.append(item);
    endInsertRows();
    emit countChanged();
}

void BaseListModel::appendItems(const QVector<QSharedPointer<BaseItem>> &items)
{
    const int first = m_itemList.size();
    QVector<ItemPtr> added;
    for (const ItemPtr &item : items) {
        if (!item)
            continue;
        // Items earlier in the same batch count as present.
        const int id = item->id();
        // A negative id never counts as present; e.g. a batch with ids 3, 3, -1, -1, where 3 is
        // already held, adds only the two -1 items.
        const bool present = id >= 0
            && (itemExists(id) || std::any_of(added.cbegin(), added.cend(), [id](const ItemPtr &a) {
                                 return a->id() == id;
                             }));
        if (!present)
            added.append(item);
    }
    // The kept items go in as one insertion of consecutive rows after the old end; e.g. with 4
    // rows held and 2 items kept, rows 4 to 5 are announced.
    if (!added.isEmpty()) {
        beginInsertRows(QModelIndex(), first, first + added.size() - 1);
        m_itemList += added;
        endInsertRows();
    }
    emit countChanged();
}

void BaseListModel::appendItem(const QVariantMap &value)
{
    const ItemPtr item = newItem();
    item->setValues(value);
    appendItem(item);
}

void BaseListModel::editItem(const QVariantMap &value)
{
    // The row is found by the map's "id" entry, read with toInt; when no row carries that id the
    // model stays untouched.
    const int row = getRowById(value.value(QStringLiteral("id")).toInt());
    if (row < 0)
        return;
    m_itemList.at(row)->setValues(value);
    emitRowChanged(row);
}

void BaseListModel::editItem(const QSharedPointer<BaseItem> &item)
{
    if (!item)
        return;
    const int row = getRowById(item->id());
    if (row < 0)
        return;
    const ItemPtr &stored = m_itemList.at(row);
    // Only entries whose text differs from the stored values are written, so unchanged properties
    // emit no signal of their own; valuesChanged and the row's dataChanged still follow.
    stored->setValues(stored->diff(item->values()));
    emitRowChanged(row);
}

QSharedPointer<BaseItem> BaseListModel::getItem(int id) const
{
    const int row = getRowById(id);
    // An unknown id gives a new empty item on each call, not one the model holds, so edits to it
    // reach no row.
    return row < 0 ? newItem() : m_itemList.at(row);
}

QVariantList BaseListModel::getItems() const
{
    QVariantList list;
    list.reserve(m_itemList.size());
    for (const ItemPtr &item : m_itemList)
        list.append(item->values());
    return list;
}

QVariantMap BaseListModel::get(int id) const
{
    const ItemPtr item = getItem(id);
    QVariantMap values = item->values();
    // Each extra role is added under its role name next to the property values, with its value
    // from extraRoleData.
    for (auto it = m_extraRoles.cbegin(); it != m_extraRoles.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()), extraRoleData(item, it.key()));
    return values;
}

void BaseListModel::removeItem(int id)
{
    if (m_itemList.isEmpty())
        return;
    const int row = getRowById(id);
    if (row >= 0)
        removeRow(row);
}

void BaseListModel::removeRow(int row)
{
    if (row < 0 || row >= m_itemList.size())
        return;
    // itemRemoved comes before beginRemoveRows, so receivers still find the id at its row.
    emit itemRemoved(m_itemList.at(row)->id());
    beginRemoveRows(QModelIndex(), row, row);
    m_itemList.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

bool BaseListModel::itemExists(int id) const
{
    return id >= 0 && getRowById(id) >= 0;
}

int BaseListModel::getIdByRow(int row) const
{
    return getItemByRow(row)->id();
}

int BaseListModel::getRowById(int id) const
{
    // A scan in row order, so of several rows with the same id, which only negative ids allow, the
    // first is found.
    for (int row = 0; row < m_itemList.size(); ++row) {
        if (m_itemList.at(row)->id() == id)
            return row;
    }
    return -1;
}

int BaseListModel::findByProperty(const char *property, const QVariant &value) const
{
    for (const ItemPtr &item : m_itemList) {
        // Compares with QVariant equality and gives the id of the first matching row in row order,
        // or -1 when none matches.
        if (item->property(property) == value)
            return item->id();
    }
    return -1;
}

QSharedPointer<BaseItem> BaseListModel::getItemByRow(int row) const
{
    // An out-of-range row gives a fresh empty item, so getIdByRow then gives -1 and getByRow the
    // item's default values.
    if (row < 0 || row >= m_itemList.size())
        return newItem();
    return m_itemList.at(row);
}

QVariantMap BaseListModel::getByRow(int row) const
{
    return getItemByRow(row)->values();
}

QVector<BaseListModel::ItemPtr> BaseListModel::getItemsByIds(const QVector<int> &ids) const
{
    QVector<ItemPtr> result;
    result.reserve(ids.size());
    for (int id : ids)
        result.append(getItem(id));
    return result;
}

QVector<int> BaseListModel::decodeIds(const QMimeData *data) const
{
    QVector<int> ids;
    if (!data || !data->hasFormat(m_mimeType))
        return ids;
    // The payload may come from another program through the clipboard: its size decides nothing
    // beyond the bound, and a trailing partial id is left unread.
    QByteArray bytes = data->data(m_mimeType);
    // Each id takes four bytes; e.g. ten bytes give two ids and the last two bytes stay unread,
    // and a larger payload stops at maxDecodedIds.
    const int count = qMin(bytes.size() / 4, maxDecodedIds);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    ids.reserve(count);
    for (int i = 0; i < count; ++i) {
        qint32 id = 0;
        stream >> id;
        ids.append(id);
    }
    return ids;
}

int BaseListModel::rowCount(const QModelIndex &parent) const
{
    // A list: rows hang off the root only.
    return parent.isValid() ? 0 : m_itemList.size();
}

int BaseListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant BaseListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_itemList.size())
        return QVariant();
    const ItemPtr &item = m_itemList.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        if (index.column() >= m_columns.size())
            return QVariant();
        // A column name is looked up among the item's properties first, then among the extra role
        // names, so a property wins over an extra role of the same name.
        const QByteArray &name = m_columns.at(index.column()).first;
        if (item->propertyNames().contains(name))
            return item->property(name.constData());
        const int extraRole = m_extraRoles.key(name, -1);
        if (extraRole >= 0)
            return extraRoleData(item, extraRole);
        return QVariant();
    }
    case Qt::DecorationRole:
        return decorationData(index.row(), index.column());
    case Qt::BackgroundRole:
        return backgroundData(index.row(), index.column());
    case Qt::ForegroundRole:
        return foregroundData(index.row(), index.column());
    default:
        break;
    }
    // Other roles split by number: below the first property role nothing, below the first extra
    // role a property by offset (role 258 reads the second property), and anything higher goes to
    // extraRoleData.
    if (role < m_firstPropertyRole)
        return QVariant();
    if (role < m_firstExtraRole)
        return item->propertyValue(role - m_firstPropertyRole);
    return extraRoleData(item, role);
}

QVariant BaseListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display titles come from the columns; row headers and other roles give
    // nothing.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_columns.size())
        return QVariant();
    return m_columns.at(section).second;
}

QStringList BaseListModel::mimeTypes() const
{
    return { m_mimeType };
}

QMimeData *BaseListModel::mimeData(const QModelIndexList &indexes) const
{
    auto *data = new QMimeData;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    QSet<int> written;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        // Several columns of one row give one id.
        const int id = getIdByRow(index.row());
        if (written.contains(id))
            continue;
        written.insert(id);
        stream << qint32(id);
    }
    data->setData(m_mimeType, bytes);
    return data;
}

bool BaseListModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                 const QModelIndex &parent)
{
    // The drop position is not passed on: dropIds gets only the ids and the parent, and an ignored
    // drop reports success before the payload is checked.
    Q_UNUSED(row)
    Q_UNUSED(column)
    if (action == Qt::IgnoreAction)
        return true;
    if (!data || !data->hasFormat(m_mimeType))
        return false;
    return dropIds(decodeIds(data), parent);
}

Qt::DropActions BaseListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::ItemFlags BaseListModel::flags(const QModelIndex &index) const
{
    // The root (a view's free area) carries no flags of its own: item models may give it only
    // the drop flag, which the models that take drops add.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index);
}

QHash<int, QByteArray> BaseListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // Property roles are numbered from a fresh item of the model's kind, so they match
    // propertyValue on the rows only when every row is of that kind.
    const QVector<QByteArray> properties = newItem()->propertyNames();
    for (int i = 0; i < properties.size(); ++i)
        names.insert(m_firstPropertyRole + i, properties.at(i));
    for (auto it = m_extraRoles.cbegin(); it != m_extraRoles.cend(); ++it)
        names.insert(it.key(), it.value());
    return names;
}

BaseListModel::ItemPtr BaseListModel::newItem() const
{
    return ItemPtr(new BaseItem);
}

QVariant BaseListModel::extraRoleData(const ItemPtr &item, int role) const
{
    Q_UNUSED(item)
    Q_UNUSED(role)
    return QVariant();
}

void BaseListModel::addRole(int &role, const QByteArray &name)
{
    // The new number is one past the highest registered extra role, starting at m_firstExtraRole:
    // the first call gives 65791, the next 65792.
    int candidate = m_firstExtraRole - 1;
    for (auto it = m_extraRoles.cbegin(); it != m_extraRoles.cend(); ++it)
        candidate = qMax(candidate, it.key());
    role = candidate + 1;
    m_extraRoles.insert(role, name);
}

QVariant BaseListModel::backgroundData(int row, int column) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    return QVariant();
}

QVariant BaseListModel::foregroundData(int row, int column) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    return QVariant();
}

QVariant BaseListModel::decorationData(int row, int column) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    return QVariant();
}

bool BaseListModel::dropIds(const QVector<int> &ids, const QModelIndex &parent)
{
    Q_UNUSED(ids)
    Q_UNUSED(parent)
    return true;
}

void BaseListModel::emitRowChanged(int row)
{
    // Without columns there is no valid index to name, and views show nothing anyway.
    if (m_columns.isEmpty())
        return;
    // The change spans every column of the row, and the empty role list tells views that any role
    // may have changed.
    emit dataChanged(index(row, 0), index(row, m_columns.size() - 1), {});
}
