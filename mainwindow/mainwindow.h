#pragma once

#include "lists/ui/cardpanelhost.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QModelIndex>
#include <QSharedPointer>
#include <QVector>

#include <memory>
#include <optional>

class CardItem;
class CardListWidget;
class CompareWindow;
class ExpItem;
class ExpLastWidget;
class ExpListView;
class ExpListWidgetBase;
class ExpListWidget;
class ExpRecvWidget;
class ExpScansWidget;
class NewExpWidget;
class FeedReader;
class FeedWindow;
class MirrorMenu;
class QAction;
class QActionGroup;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTime;
class QToolBar;
class QVBoxLayout;
enum class ScanJournalResend;
class ServiceAccess;
class TrackerWidget;
class UploadWidget;
class VideoListWindow;

// The program's home after login: one tool bar over eight pages (the client cards with their
// experiments, the last scans, the comparison, the received scans, the offline upload queue, the
// capture page, the recorded videos and the tracker). The account's options decide which
// tool-bar actions exist; the window keeps the lists in step with each other, starts new
// experiments for the selected person, keeps its geometry and splitters in the settings and
// refuses to close while an experiment or an upload runs. Its account menu opens the account page,
// applies the settings to every open window, saves the debug information, tunes a remote device
// and logs out (the event loop then ends with logOutExitCode); each window checks once for a new
// version and offers it.
class MainWindow : public QMainWindow, public CardPanelHost
{
    Q_OBJECT

public:
    static constexpr int logOutExitCode = 1000;
    // Separates the arguments of a later start in the text it hands to the running program.
    // Joins the arguments of a later start into one message (inline: the program's start uses it
    // before the main window's code is loaded).
    static QString messageSeparator() { return QStringLiteral("##########"); }
    // The offered name of the debug information saved at that time of day.
    static QString debugInfoFileName(const QTime &time);

    // The pages of the stack, in their order.
    enum Page {
        DatabasePage,
        LastScansPage,
        ComparePage,
        ReceivedScansPage,
        UploadPage,
        NewExpPage,
        VideoPage,
        TrackerPage,
        PageCount
    };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The capture page, made on first use.
    NewExpWidget *capturePage();
    // The comparison page, made on first use.
    CompareWindow *comparisonWindow();
    void showDatabasePage();
    // Whether closing must wait (an experiment or an upload runs); tells the user why.
    bool isCloseBlocked();

    CardListWidget *cardListWidget() const override { return m_cardListWidget; }
    ExpListWidget *expListWidget() const { return m_expListWidget; }
    ExpListView *expListView() const { return m_expListView; }
    UploadWidget *uploadWidget() const { return m_uploadWidget; }
    // The Recent, Received, Tracker and Video pages are built when first shown or asked for.
    CardListWidget *trackerCardListWidget();
    ExpLastWidget *expLastWidget();
    ExpRecvWidget *expRecvWidget();
    ExpListView *lastScansView();
    ExpListView *receivedScansView();
    TrackerWidget *trackerWidget();
    VideoListWindow *videoListWindow();
    QSplitter *trackerSplitter();
    QStackedWidget *stack() const { return m_stack; }
    QToolBar *toolBar() const { return m_toolBar; }
    QMenu *fileMenu() const { return m_fileMenu; }
    // The capture page's buttons for the keyboard, in the menu bar while that page is shown.
    QMenu *captureMenu() const;
    QSplitter *cardsSplitter() const { return m_cardsSplitter; }
    int currentPage() const;
    // The re-send of an interrupted scan journal that the window started when it was built.
    QFuture<ScanJournalResend> journalResend() const { return m_journalResend; }

signals:
    void needToShow();
    // A data file named on a command line, about to be opened in a window of its own.
    void experimentFileRequested(const QString &fileName);

public slots:
    // Shows the news under the news button, fitted to the screen.
    void showNews();
    // Opens the "Tune device" dialog without waiting; it deletes itself when closed.
    void openDeviceTuning();
    // Takes the text of a start: a single data-file argument opens that experiment; every
    // message raises the window.
    void handleMessage(const QString &message);

    void on_actionDatabase_triggered();
    void on_actionRecent_triggered();
    void on_actionReceived_triggered();
    void on_actionUpload_triggered();
    void on_actionTracker_triggered();
    void on_actionVideo_triggered();
    void updateScanActions();

    void beginNewExperiment(int mode);
    void on_actionNewEnergyField_triggered();
    void on_actionNewParameters_triggered();
    void on_actionNewEnv_triggered();
    void on_actionNewOneFingerScan_triggered();
    void on_actionCalibration_triggered();
    void on_actionImportOldFiles_triggered();
    void expEnded(bool iscalc, bool cancel);

    void currentCardsRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void currentTrackerCardsRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void expListChanged();
    void expLastChanged();
    void expRecvChanged();
    void expListLabelListChanged();
    void expLastLabelListChanged();
    void expRecvLabelListChanged();
    void onVideoRemoved();
    void expDropped(int expid, int destcardid);
    void expListDoubleClicked(QSharedPointer<ExpItem> item);
    void endUploading();
    void updateUploadButton();

    void on_actionCompare_triggered();
    void compareClicked(QAction *action, QSharedPointer<CardItem> citem,
                        QVector<QSharedPointer<ExpItem>> expitems);
    void compareExpDropped(const QVector<int> &idlist);
    void compareRowsRemoved(int id);
    void updateCompareData();
    void compareNumRowsChanged();
    void compare(int exptype);
    void backCompareClicked();

    void updateCounterIcons();
    void on_actionExpOpen_triggered();
    void on_actionLog_out_triggered();
    // Opens the debug log viewer once the service access code was entered; the window asks for
    // the code until it was right once.
    void on_actionViewDebugInfo_triggered();

    // Runs the settings dialog and applies what the user chose to every open window.
    void on_actionSettings_triggered();
    // Saves the debug information as a zip archive off the GUI thread; a failure is reported.
    void on_actionSaveDebugInfo_triggered();
    // The account's help and account pages, as far as they are web pages.
    void on_actionHelp_triggered();
    void on_actionMy_Account_triggered();
    // Asks whether to install the new version now; No is the default.
    void updateAvailable(const QString &newVersion);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // While a list page shows its compare panel, Tab passes by the result under the panel's cover.
    bool focusNextPrevChild(bool next) override;

private:
    void updateNewsIcon();
    void setUpForm();
    QAction *newAction(const char *name, const QString &text, const QString &toolTip,
                       const QString &icon, bool checkable);
    QWidget *newPage(const char *name, const char *layoutName, int spacing, int margins);
    QVBoxLayout *pageLayout(Page page) const;
    void setUpScanActions();
    void setUpMenuBar();
    // The window's menus show with the tool bar; while the capture page holds the window
    // without it, the capture menu is the menu bar's only one.
    void updateMenuBar(bool toolBarShown);
    // Brings the page's tool bars into the Tab chain and the keys into the page.
    void keysToPage(int page);
    void setUpListPage(ExpListWidgetBase *panel, void (MainWindow::*dataChanged)(),
                       void (MainWindow::*labelsChanged)());
    ExpListView *setUpScansPage(ExpScansWidget *panel, Page page, const char *splitterKey,
                                void (MainWindow::*dataChanged)(),
                                void (MainWindow::*labelsChanged)());
    void connectComparePanel(ExpListView *view);
    // Builds a page made on first use (the Recent, Received, Tracker and Video pages); the others
    // exist from the start.
    void buildPage(int page);
    void restoreSplitter(QSplitter *splitter, QWidget *left, QWidget *right, const char *key);
    ExpListView *checkedView();
    QSize toolBarIconSize() const;
    void drawReceivedIcon();
    void drawUploadIcon();
    void openExperimentFile(const QString &path);
    void applyIconSizes(bool large);
    // The comparison window's tool bars and its top panels' buttons (the window must exist).
    void sizeComparisonIcons(bool large);
    void debugInfoSaved(const QString &path);

    QStackedWidget *m_stack = nullptr;
    QToolBar *m_toolBar = nullptr;
    QActionGroup *m_pageGroup = nullptr;
    QMenu *m_accountMenu = nullptr;
    QMenu *m_fileMenu = nullptr;
    MirrorMenu *m_captureMenu = nullptr;
    // The menu bar's titles while the tool bar shows.
    QList<QAction *> m_windowMenus;
    QAction *m_news = nullptr;
    QAction *m_tuneDevice = nullptr;
    FeedReader *m_feedReader = nullptr;
    FeedWindow *m_feedWindow = nullptr;
    CardListWidget *m_cardListWidget = nullptr;
    CompareWindow *m_compareWindow = nullptr;
    QSplitter *m_cardsSplitter = nullptr;
    ExpListView *m_expListView = nullptr;
    ExpListWidget *m_expListWidget = nullptr;
    ExpListView *m_lastScansView = nullptr;
    ExpLastWidget *m_expLastWidget = nullptr;
    ExpListView *m_receivedScansView = nullptr;
    ExpRecvWidget *m_expRecvWidget = nullptr;
    NewExpWidget *m_newExpWidget = nullptr;
    UploadWidget *m_uploadWidget = nullptr;
    CardListWidget *m_trackerCardListWidget = nullptr;
    TrackerWidget *m_trackerWidget = nullptr;
    QSplitter *m_trackerSplitter = nullptr;
    VideoListWindow *m_videoListWindow = nullptr;
    int m_pageBeforeCompare = 0;
    // Whether the list pages show their compare panels (a page built later takes it).
    bool m_compareShown = false;
    QFuture<ScanJournalResend> m_journalResend;
    // The debug information's archive being written: why it failed, or nothing once it is saved.
    QFutureWatcher<std::optional<QString>> m_debugInfoSave;

    QAction *actionNewEnergyField = nullptr;
    QAction *actionNewEnv = nullptr;
    QAction *actionImportOldFiles = nullptr;
    QAction *actionNewParameters = nullptr;
    QAction *actionLog_out = nullptr;
    QAction *actionExpOpen = nullptr;
    QAction *actionNewOneFingerScan = nullptr;
    QAction *actionDatabase = nullptr;
    QAction *actionRecent = nullptr;
    QAction *actionCompare = nullptr;
    QAction *actionReceived = nullptr;
    QAction *actionUpload = nullptr;
    QAction *actionCalibration = nullptr;
    QAction *actionVideo = nullptr;
    QAction *actionTracker = nullptr;
    QAction *actionAccount = nullptr;
    QAction *actionViewDebugInfo = nullptr;
    // The service access check of the debug log viewer, and whether it passed once (the code
    // itself is never kept).
    std::unique_ptr<ServiceAccess> m_debugAccess;
    bool m_debugAccessGranted = false;
    QAction *actionMy_Account = nullptr;
    QAction *actionSaveDebugInfo = nullptr;
    QAction *actionHelp = nullptr;
    QAction *actionSettings = nullptr;
};
