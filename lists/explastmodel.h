#pragma once

#include "lists/expmodel.h"

// The account's most recent experiments, with the person of each.
class ExpLastModel : public ExpModel
{
    Q_OBJECT

public:
    explicit ExpLastModel(QObject *parent = nullptr);
    ~ExpLastModel() override;

protected:
    ItemPtr newItem() const override;
    QString listMethod() const override;
    void addListParams(QJsonObject &params) const override;
    QVariant decorationData(int row, int column) const override;
};
