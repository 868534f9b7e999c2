/*
 * Declares the labels dialog. Its button slots are found by object name, and its buttons follow
 * the labels model's endLoading signal.
 */
#pragma once

#include "lists/jsonrequest.h"

#include <QDialog>

class JSONTableView;
class LabelJSONModel;
class QPushButton;

// The account's labels in a table, added, edited and deleted through the labels model.
class cardLabelsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit cardLabelsDialog(LabelJSONModel *labelsModel, QWidget *parent = nullptr);
    ~cardLabelsDialog() override;

    JSONTableView *table() const { return m_table; }

private slots:
    void on_AddButton_clicked();
    void on_EditButton_clicked();
    void on_DeleteButton_clicked();
    void endCardLabelLoading(bool isError, const QString &errorString,
                             JSONRequest::JSONRequestType rtype);

private:
    // Start enabled. Each finished load resets them: Add needs a load without error, and Edit and
    // Delete also need at least one row.
    QPushButton *m_addButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    JSONTableView *m_table = nullptr;
    LabelJSONModel *m_labelsModel = nullptr;
};
