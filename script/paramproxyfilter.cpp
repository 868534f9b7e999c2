/*
 * Keeps a row when the base filter accepts it or when any row below its column-0 index does,
 * searching the whole subtree of each rejected row.
 */
#include "script/paramproxyfilter.h"

bool ParamProxyFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return true;
    const QAbstractItemModel *source = sourceModel();
    const QModelIndex row = source->index(sourceRow, 0, sourceParent);
    const int children = source->rowCount(row);
    for (int child = 0; child < children; ++child) {
        if (filterAcceptsRow(child, row))
            return true;
    }
    return false;
}
