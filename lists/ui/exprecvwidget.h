#pragma once

#include "lists/ui/explistwidgetbase.h"

// The scans other users sent to the account, two lines a row.
class ExpRecvWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpRecvWidget(QWidget *parent = nullptr);
    ~ExpRecvWidget() override;

signals:
    void doubleClicked(QSharedPointer<ExpItem> item);

public slots:
    void onCompareClicked();

private slots:
    void expListDoubleClicked(const QModelIndex &index);
};
