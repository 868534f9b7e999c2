#pragma once

#include "lists/expmodel.h"

// The experiments other users sent to this account, with the sender and the person of each.
class ExpRecvModel : public ExpModel
{
    Q_OBJECT

public:
    explicit ExpRecvModel(QObject *parent = nullptr);
    ~ExpRecvModel() override;

protected:
    ItemPtr newItem() const override;
    QString listMethod() const override;
    void addListParams(QJsonObject &params) const override;
    QVariant decorationData(int row, int column) const override;
};
