#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class EditStyleForm;
}

// A window for working on the program's look: shows the application's style sheet as plain text
// and applies the edited text to every widget on request. Nothing is written to the theme files.
class EditStyleForm : public QWidget
{
    Q_OBJECT

public:
    explicit EditStyleForm(QWidget *parent = nullptr);
    ~EditStyleForm() override;

private slots:
    void on_ApplyButton_clicked();

private:
    std::unique_ptr<Ui::EditStyleForm> ui;
};
