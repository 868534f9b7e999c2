#pragma once

#include <QSortFilterProxyModel>

// The compare list seen through its type filter: the rows whose experiment type equals the chosen
// type (every row while the type is 0). The type is compared as a number, whatever the type
// column shows.
class CompareFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CompareFilterModel(QObject *parent = nullptr);

    int expType() const { return m_expType; }
    void setExpType(int type);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_expType = 0;
};
