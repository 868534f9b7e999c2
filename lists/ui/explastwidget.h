#pragma once

#include "lists/ui/explistwidgetbase.h"

// The account's last scans.
class ExpLastWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpLastWidget(QWidget *parent = nullptr);
    ~ExpLastWidget() override;

signals:
    void doubleClicked(QSharedPointer<ExpItem> item);

public slots:
    void onCompareClicked();

private slots:
    void expListDoubleClicked(const QModelIndex &index);
};
