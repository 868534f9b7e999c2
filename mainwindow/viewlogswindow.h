#pragma once

#include <QWidget>

#include <memory>

class QKeyEvent;

namespace Ui {
class ViewLogsWindow;
}

// The window "View logs": the program's current debug log in a LogViewer, with a search row, a
// list of the log's events to jump to, and "Clear all", which empties the log file. The log is
// read once when the window opens. It deletes itself when closed.
class ViewLogsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewLogsWindow(QWidget *parent = nullptr);
    ~ViewLogsWindow() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_SearchEdit_returnPressed();
    void on_SearchDownButton_clicked();
    void on_SearchUpButton_clicked();
    void on_ClearAllButton_clicked();

private:
    void search(bool backward);

    std::unique_ptr<Ui::ViewLogsWindow> ui;
};
