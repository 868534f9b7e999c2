#pragma once

#include "lists/ui/explistwidgetbase.h"

// The base of the account-wide scan lists (last and received scans): their experiments belong to
// no one card, so comparing sends an empty card, and a double click opens the first selected
// experiment.
class ExpScansWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpScansWidget(QWidget *parent = nullptr);
    ~ExpScansWidget() override;

signals:
    void doubleClicked(QSharedPointer<ExpItem> item);

public slots:
    void onCompareClicked();

protected:
    // Connects the table's double click and the container's Compare, once both exist.
    void connectScans();

private slots:
    void expListDoubleClicked(const QModelIndex &index);
};
