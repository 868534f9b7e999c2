#pragma once

#include <QWidget>

#include <memory>

class DataFile;
class SummaryExpWindow;

// An experiment file opened on its own, outside the lists. Stands in for the experiment window
// until it exists: it shows the experiment's type, person and date.
class SingleExperimentWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SingleExperimentWindow(QWidget *parent = nullptr);
    ~SingleExperimentWindow() override;

    // Loads and shows the file; false (with the reason in errorText) when it does not load or
    // cannot be shown.
    bool openFile(const QString &fileName);
    QString errorText() const { return m_errorText; }
    QString fileName() const { return m_fileName; }
    SummaryExpWindow *resultWindow() const { return m_window; }

private:
    std::unique_ptr<DataFile> m_file;
    SummaryExpWindow *m_window;
    QString m_fileName;
    QString m_errorText;
};
