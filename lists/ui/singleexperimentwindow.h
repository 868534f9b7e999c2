#pragma once

#include <QMainWindow>

class QAction;
class QToolBar;
class ViewExpWidget;

// One experiment data file in a top-level window of its own, outside the account's lists: a
// tool bar with Save (under a new name) and Info (the properties, editable; an accepted edit is
// written to the file), the experiment host filling the rest. The window geometry is shared by
// all such windows ("sewin/geometry_se"). It deletes itself when closed.
class SingleExperimentWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit SingleExperimentWindow(QWidget *parent = nullptr);
    ~SingleExperimentWindow() override;

    // Loads and shows the file with the person and note it holds; false when it cannot be
    // loaded or shown (the window reports nothing: the caller discards it).
    bool openFile(const QString &fileName);

    ViewExpWidget *host() const { return m_host; }
    // The file opened; empty before a successful openFile.
    QString fileName() const { return m_fileName; }

public slots:
    void on_actionSave_triggered();
    void on_actionInfo_triggered();

private:
    QAction *m_actionSave = nullptr;
    QAction *m_actionInfo = nullptr;
    QToolBar *m_toolBar = nullptr;
    ViewExpWidget *m_host = nullptr;
    QString m_fileName;
};
