#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;

// The program's main window. Its event loop ends with logOutExitCode when the user logs out.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int logOutExitCode = 1000;
    // Separates the arguments of a later start in the text it hands to the running program.
    static QString messageSeparator();

    explicit MainWindow(QWidget *parent = nullptr);

public slots:
    // Takes the text of a start: a single data-file argument opens that experiment; every
    // message raises the window.
    void handleMessage(const QString &message);
    void on_actionLog_out_triggered();

signals:
    void needToShow();
    // A data file named on a command line, to be opened in a window of its own.
    void experimentFileRequested(const QString &fileName);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QAction *m_logOut;
    QAction *m_exit;
    QMenu *m_fileMenu;
    QLabel *m_welcome;
};
