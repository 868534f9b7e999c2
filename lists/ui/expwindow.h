#pragma once

#include <QWidget>

class DataFile;
class QLabel;

// Stands in for the result windows until they exist: it shows the experiment's type, person and
// date, and keeps the window data a result window stores with the experiment (time labels and
// the like).
class ExpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ExpWindow(QWidget *parent = nullptr);
    ~ExpWindow() override;

    // Takes the loaded experiment; false for one it cannot show.
    bool setDataFile(DataFile *file);
    DataFile *dataFile() const { return m_file; }
    QString summary() const;
    // The data stored with the experiment; empty until set.
    QString viewData() const { return m_viewData; }
    void setViewData(const QString &data);
    // Writes the experiment back into its file.
    bool save();

signals:
    void viewDataChanged();

private:
    DataFile *m_file = nullptr;
    QLabel *m_label = nullptr;
    QString m_viewData;
};
