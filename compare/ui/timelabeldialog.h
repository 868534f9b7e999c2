#pragma once

#include "compare/ui/addlabelrequest.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

// The program's answer to an AddLabelRequest: a small modal "Label" dialog with a name and the
// position as hours, minutes and seconds, corrected to the maximum as soon as it exceeds it.
class TimeLabelDialog : public QDialog, public AddLabelRequest
{
    Q_OBJECT

public:
    explicit TimeLabelDialog(QWidget *parent = nullptr);

    void setMaxTime(int seconds) override;
    int exec() override;
    int time() const override;
    QString labelText() const override;

public slots:
    void accept() override;

private:
    void keepWithinMaximum();

    QLineEdit *m_name;
    QSpinBox *m_hours;
    QSpinBox *m_minutes;
    QSpinBox *m_seconds;
    int m_maxTime = 0;
};
