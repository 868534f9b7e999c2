/*
 * Filters the compare list down to top-level rows whose item type, taken as a number, equals the
 * chosen type. Type 0 passes every top-level row, and setExpType re-runs the filter only when the
 * type really changes.
 */
#include "compare/comparefiltermodel.h"

#include "lists/compareitem.h"
#include "lists/comparemodel.h"

CompareFilterModel::CompareFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void CompareFilterModel::setExpType(int type)
{
    if (type == m_expType)
        return;
    m_expType = type;
    invalidateFilter();
}

bool CompareFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Child rows are always rejected, whatever the type.
    if (m_expType == 0 || sourceParent.isValid())
        return !sourceParent.isValid();
    const auto *model = qobject_cast<const CompareModel *>(sourceModel());
    if (!model)
        return false;
    const BaseListModel::ItemPtr item = model->getItemByRow(sourceRow);
    const auto *entry = qobject_cast<const CompareItem *>(item.data());
    return entry && int(entry->type()) == m_expType;
}
