#pragma once

#include <QMainWindow>

class FeedReader;
class FeedWindow;
class QAction;
class QLabel;
class QMenu;
class QToolBar;

// The program's main window. Its event loop ends with logOutExitCode when the user logs out. It
// reads the maker's news once, showing a bell with a badge while anything is new, and opens the
// device tuning for a remote operator.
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
    // Shows the news under the news button, fitted to the screen.
    void on_actionNews_triggered();
    // Opens the "Tune device" dialog without waiting; it deletes itself when closed.
    void on_actionTuneDevice_triggered();

signals:
    void needToShow();
    // A data file named on a command line, to be opened in a window of its own.
    void experimentFileRequested(const QString &fileName);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateNewsIcon();

    QAction *m_logOut;
    QAction *m_exit;
    QMenu *m_fileMenu;
    QLabel *m_welcome;
    QAction *m_news;
    QAction *m_tuneDevice;
    QMenu *m_deviceMenu;
    QToolBar *m_toolBar;
    FeedReader *m_feedReader;
    FeedWindow *m_feedWindow;
};
