/*
 * Lists the experiments picked for comparison as CompareItem rows. Two extra roles give the
 * created-and-length text and the type as an int. Column 1 shows m_icon and column 2 shows the
 * type's icon. Drops are passed on as expDropped for the list's owner to handle, and the model
 * itself inserts nothing.
 */
#include "lists/comparemodel.h"

#include "core/textutils.h"
#include "data/iconsource.h"
#include "lists/compareitem.h"

CompareModel::CompareModel(QObject *parent)
    : BaseListModel(parent)
{
    addRole(m_createdLengthRole, QByteArrayLiteral("createdlength"));
    addRole(m_itypeRole, QByteArrayLiteral("itype"));
    m_columns = {
        { QByteArrayLiteral("id"), QStringLiteral("id") },
        { QByteArrayLiteral("name"), tr("Name") },
        { QByteArrayLiteral("createdlength"), tr("Created (length)") },
        { QByteArrayLiteral("type"), QStringLiteral("type") },
        // The compare list draws its delete button here: no property or role has this name.
        { QByteArrayLiteral("emptycolumn"), QStringLiteral("emptycolumn") },
        { QByteArrayLiteral("dt"), QStringLiteral("dt") },
        { QByteArrayLiteral("itype"), QStringLiteral("itype") },
    };
}

CompareModel::~CompareModel() = default;

bool CompareModel::hasSharedType() const
{
    // Types are checked in row order. With types A, B, A the third row returns true.
    QVector<ExperimentTypes::Type> seen;
    const QVector<ItemPtr> all = items();
    for (const ItemPtr &item : all) {
        const auto *entry = qobject_cast<const CompareItem *>(item.data());
        // A row that is not a CompareItem counts as UNKNOWN_SCAN, so two such rows also count as a
        // shared type.
        const ExperimentTypes::Type type = entry ? entry->type() : ExperimentTypes::UNKNOWN_SCAN;
        if (seen.contains(type))
            return true;
        seen.append(type);
    }
    return false;
}

Qt::ItemFlags CompareModel::flags(const QModelIndex &index) const
{
    // The free area below the rows takes drops too.
    return BaseListModel::flags(index) | Qt::ItemIsDropEnabled;
}

BaseListModel::ItemPtr CompareModel::newItem() const
{
    return ItemPtr(new CompareItem);
}

QVariant CompareModel::extraRoleData(const ItemPtr &item, int role) const
{
    const auto *entry = qobject_cast<const CompareItem *>(item.data());
    if (entry && role == m_createdLengthRole)
        return timestampText(quint32(qMax(0, entry->dt())), quint32(qMax(0, entry->length())));
    if (entry && role == m_itypeRole)
        return int(entry->type());
    return BaseListModel::extraRoleData(item, role);
}

QVariant CompareModel::decorationData(int row, int column) const
{
    if (column == 1)
        return m_icon;
    if (column == 2) {
        const ItemPtr item = getItemByRow(row);
        const auto *entry = qobject_cast<const CompareItem *>(item.data());
        // A row that is not a CompareItem falls through to the base decoration.
        if (entry)
            return IconSource::instance()->icon(entry->type());
    }
    return BaseListModel::decorationData(row, column);
}

bool CompareModel::dropIds(const QVector<int> &ids, const QModelIndex &parent)
{
    // Drops are accepted anywhere, the free area included, and every dropped id is reported.
    Q_UNUSED(parent)
    emit expDropped(ids);
    return true;
}
