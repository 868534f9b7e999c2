#pragma once

#include "lists/expmodel.h"

// The experiments of one client card; no card (an id of 0 or below) lists nothing.
class ExpListModel : public ExpModel
{
    Q_OBJECT
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)

public:
    explicit ExpListModel(QObject *parent = nullptr);
    ~ExpListModel() override;

    int cardId() const { return m_cardId; }
    void setCardId(int value);

signals:
    void cardIdChanged();

public slots:
    void refreshData() override;

protected:
    ItemPtr newItem() const override;
    QString listMethod() const override;
    void addListParams(QJsonObject &params) const override;
    QVariant decorationData(int row, int column) const override;

private:
    int m_cardId = 0;
};
