#pragma once

#include "lists/baselistmodel.h"

#include <QVector>

// The experiments picked for comparison, one CompareItem per experiment. Ids dropped onto it are
// not inserted here but reported with expDropped, for the owner of the list to fetch and add.
class CompareModel : public BaseListModel
{
    Q_OBJECT

public:
    explicit CompareModel(QObject *parent = nullptr);
    ~CompareModel() override;

    // True as soon as two items have the same experiment type.
    bool hasSharedType() const;

    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int createdLengthRole() const { return m_createdLengthRole; }
    int itypeRole() const { return m_itypeRole; }

signals:
    void expDropped(const QVector<int> &idlist);

protected:
    ItemPtr newItem() const override;
    QVariant extraRoleData(const ItemPtr &item, int role) const override;
    QVariant decorationData(int row, int column) const override;
    bool dropIds(const QVector<int> &ids, const QModelIndex &parent) override;

private:
    int m_createdLengthRole = 0;
    int m_itypeRole = 0;
};
