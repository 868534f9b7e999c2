#pragma once

#include "views/experimenthost.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <functional>

class CardItem;
class DataFile;
class ExpWindow;
class QAction;
class QLabel;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;

// The panel in which one stored experiment is shown. It owns the one DataFile into which every
// experiment is loaded, keeps one result window per experiment type (made on first need by the
// installed window factory, a bare window without one) and offers what all result windows share:
// save, save under another name (Export), the properties dialog, a status page with one line of
// text and a full-screen presentation (only while the panel sits in a splitter).
class ViewExpWidget : public QWidget, public ExperimentHost
{
    Q_OBJECT

public:
    // Makes the result window of an experiment type for the host, without parent; null for a
    // type that has no window of its own (it gets a bare one).
    using WindowFactory = std::function<ExpWindow *(int type, QWidget *host)>;
    // The result windows live above the lists: the program installs their factory (an empty one
    // leaves every type with a bare window).
    static void setWindowFactory(WindowFactory factory);

    explicit ViewExpWidget(QWidget *parent = nullptr);
    ~ViewExpWidget() override;

    // Loads the data file with the card's person (a file's own person node wins) and the
    // experiment's id and comments and shows it in the window of its type. The path already
    // shown returns true at once. On false the status page is shown, empty, for the caller to
    // fill.
    bool loadExperiment(const QString &fileName, QSharedPointer<CardItem> card, int expId,
                        const QString &comments);
    // The same, keeping the note the file holds (a file opened outside the lists).
    bool loadExperiment(const QString &fileName, QSharedPointer<CardItem> card, int expId);
    // The window kept for the type (-1 for every type when the account may not view results);
    // made on first need, never null.
    ExpWindow *windowForType(int type);
    // Writes the experiment through the window shown; false on the status page or when the
    // write failed.
    bool save(QString *error = nullptr);
    // Asks for a file name and writes the experiment there; a failed write is reported and the
    // experiment stays bound to its previous file.
    void saveAs() override;
    // The properties dialog, editable only when allowed; true when an edit was accepted (the
    // experiment's header then holds it, not yet saved).
    bool showProperties(bool editable);
    // The status page with prefix, a blank and the text (the text alone without a prefix), as
    // plain text; the next load reads the file again.
    void showStatusText(const QString &text, const QString &prefix);
    // Hides every window's tool bar and forgets the shown one (with its full-screen items).
    void resetWindows();
    // Leaves that many pixels at the left to a panel laid over the view: the result and the
    // buttons above it are laid out in the rest.
    void setLeftInset(int pixels);

    DataFile *dataFile() const { return m_dataFile; }
    QString currentFileName() const { return m_currentFileName; }
    QString statusText() const;
    // The result window shown; null on the status page.
    ExpWindow *currentWindow() const;
    bool isShowingResult() const { return currentWindow() != nullptr; }
    QToolBar *currentToolBar() const { return m_currentToolBar; }
    const QMap<int, ExpWindow *> &windows() const { return m_windows; }
    bool isFullScreenShown() const { return m_fullScreen; }
    QToolButton *fullViewButton() const { return m_fullViewButton; }
    QToolButton *exportButton() const { return m_exportButton; }
    // The properties name the experiment's own file rather than the name it would be saved
    // under (for a file the user opened, not one of the download cache).
    void setNamesItsFile(bool on) { m_namesItsFile = on; }

signals:
    void expDataChanged(ExpWindow *sender);

public slots:
    void on_FullViewButton_clicked();
    void on_actionExport_triggered();
    void onexpDataChanged(ExpWindow *sender);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void fitTopButtons();
    void enterFullScreen();
    void leaveFullScreen();
    void removeFullScreenItems();
    void showLoadingPage(const QString &text);
    bool load(const QString &fileName, const QSharedPointer<CardItem> &card, int expId,
              const QString *comments);

    DataFile *m_dataFile = nullptr;
    QAction *m_actionExport = nullptr;
    QVBoxLayout *m_toolBarContainerLayout = nullptr;
    QToolButton *m_exportButton = nullptr;
    bool m_namesItsFile = false;
    QToolButton *m_fullViewButton = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_loadingPage = nullptr;
    QLabel *m_loadingLabel = nullptr;
    QString m_currentFileName;
    QToolBar *m_currentToolBar = nullptr;
    QAction *m_titleAction = nullptr;
    QAction *m_spacerAction = nullptr;
    QAction *m_logoAction = nullptr;
    bool m_fullScreen = false;
    int m_splitterIndex = -1;
    QPointer<QWidget> m_savedParent;
    QPointer<QWidget> m_placeholder;
    // Where the keyboard was before the full-screen presentation; it returns there.
    QPointer<QWidget> m_focusBeforeFullScreen;
    QMap<int, ExpWindow *> m_windows;
};
