#pragma once

#include "views/expwindow.h"

class QLabel;

// Stands in for the result windows of the experiment host until it exists: it shows the
// experiment's type, person and date, and keeps the window data a result window stores with the
// experiment (time labels and the like).
class SummaryExpWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit SummaryExpWindow(QWidget *parent = nullptr);
    ~SummaryExpWindow() override;

    // Takes the loaded experiment; false for one it cannot show.
    bool setDataFile(DataFile *file) override;
    QString summary() const;
    // The data stored with the experiment; empty until set.
    QString viewData() override { return m_viewData; }
    void setViewData(const QString &data);

private:
    QLabel *m_label = nullptr;
    QString m_viewData;
};
