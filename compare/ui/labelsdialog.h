#pragma once

#include "plot/plotpoint.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// Lists the labelled points of one time series with their clock time and lets the user add a
// label at an offset, add numbered labels at an interval, edit, delete and go to a label. It
// works on its own copy of the points; the window-modified flag tells the caller to take the
// labels back. exec() returns Accepted only through Go to.
class LabelsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LabelsDialog(QWidget *parent = nullptr);

    void setPoints(const PlotPoints &points);
    const PlotPoints &points() const { return m_points; }
    void showAddLabelsButton();
    void setReadOnly();
    void setDeleteDisabled();
    void updateTable();
    // The point index of the table's current row (Go to jumps there); -1 without a row.
    int chosenIndex() const;

private slots:
    void on_LabelsTable_itemSelectionChanged();
    void on_DeleteButton_clicked();
    void on_EditButton_clicked();
    void on_AddLabelsButton_clicked();
    void on_AddLabelButton_clicked();

private:
    int currentRow() const;

    PlotPoints m_points;
    QTableWidget *m_table;
    QPushButton *m_addLabels;
    QPushButton *m_addLabel;
    QPushButton *m_edit;
    QPushButton *m_delete;
    QPushButton *m_goto;
    bool m_readOnly = false;
    bool m_deleteDisabled = false;
};
