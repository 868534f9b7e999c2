#pragma once

#include <QDialog>

#include <memory>

class QAbstractButton;

namespace Ui {
class AddLabelDialog;
}

// Asks for a time label of a recorded series: a name and a position (hours, minutes, seconds
// from the start) that never passes the series' end.
class AddLabelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddLabelDialog(QWidget *parent = nullptr);
    ~AddLabelDialog() override;

    // The series' length; shows the boxes it needs and bounds them. Called before the dialog runs.
    void setMaximumSeconds(int seconds);
    int maximumSeconds() const { return m_maximumSeconds; }
    int seconds() const;
    // The name without surrounding white space.
    QString name() const;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void timeChanged(int value);

private:
    std::unique_ptr<Ui::AddLabelDialog> ui;
    int m_maximumSeconds = 0;
};
