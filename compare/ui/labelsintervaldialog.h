#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;

// Asks for the interval in whole minutes and the suffix of numbered time labels. Every opening
// starts at 5 minutes and the suffix "Label".
class LabelsIntervalDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LabelsIntervalDialog(QWidget *parent = nullptr);

    int interval() const;
    // As typed: not trimmed, possibly empty.
    QString suffix() const;

private:
    QSpinBox *m_interval;
    QLineEdit *m_suffix;
};
