#pragma once

#include <QSortFilterProxyModel>

// The parameter tree's search: a row stays when its name matches or when a row anywhere below it
// does, so every match is shown with the path that leads to it.
class ParamProxyFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
