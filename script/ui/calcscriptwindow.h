#pragma once

#include "script/scriptoutcome.h"

#include <QMainWindow>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

#include <memory>

class DataFile;
class JSEdit;
class LVDDocumentModel;
class ParamProxyFilter;
class ScriptProcess;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QToolBar;
class QTreeView;

// The script editor: JavaScript run over the experiments chosen in an experiment list, one at a
// time or all in turn, with the chosen experiment's parameter tree, a reference menu of the
// built-in functions and an output pane. The window loads its own copies of the data files and
// never writes them; a file that does not load is left out. Scripts run in an engine process of
// their own while the window goes on working; Stop ends a run. The output pane keeps the newest
// paragraphs only. It is a top-level window that frees itself when closed, or goes with its parent.
class CalcScriptWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CalcScriptWindow(const QStringList &fileNames, QWidget *parent = nullptr);
    ~CalcScriptWindow() override;

    // The data-file paths the window was opened with.
    QStringList fileNames() const { return m_fileNames; }
    // How long a run may take before it is stopped ("calcscript/timeLimit" in seconds).
    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }
    int timeLimit() const { return m_timeLimitMs; }
    // The memory the engine may take, in MiB ("calcscript/memoryLimit"); read when it starts.
    int memoryLimit() const;

    // The output pane keeps at most this many paragraphs and characters, the newest.
    static constexpr int maximumOutputParagraphs = 10000;
    static constexpr int maximumOutputCharacters = 4 * 1024 * 1024;

public slots:
    // Appends a paragraph to the output pane; text that looks like HTML is shown formatted.
    void log(const QString &msg);
    // Opens a picture window of a copy of the image; it frees itself when closed.
    void showImage(const QImage &image);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void clipboardDataChanged();
    void functionSelected();
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void on_actionRun_triggered();
    void on_ParamSearchEdit_textChanged(const QString &arg1);
    void on_ParamsTree_doubleClicked(const QModelIndex &index);
    void on_actionHelp_triggered();
    void on_DataCombo_currentIndexChanged(int index);
    void on_actionRunAll_triggered();
    void on_actionExportFingerImages_triggered();
    void on_actionStop_triggered();

private:
    void setupForm();
    void setupActions();
    QMenu *createFunctionMenu();
    QMenu *addFunctionSubmenu(QMenu *menu, const QString &title, const QStringList &entries);
    // Loads the chosen files; gives each one's tree for the engine, empty where one did not load.
    QVector<QByteArray> loadExperiments();
    // Sets "lumivex" to the experiment of a "Source" entry.
    void selectExperiment(int entry);
    void insertText(const QString &text);
    void logPlain(const QString &text);
    void appendOutput(const QString &text, bool richText);
    void trimOutput();
    // Runs the editor's text over the given "Source" entries in turn, with a header before each
    // when there are headers; without entries, once over the current "lumivex".
    void startRuns(const QVector<int> &entries, bool headers);
    void runNext();
    void runFinished(const ScriptOutcome &outcome);
    void setRunning(bool running);
    bool writeScript(const QString &fileName);
    void setScriptFileName(const QString &name);
    bool loadScript(const QString &path);
    bool askSaveChanges();

    QStringList m_fileNames;
    QString m_scriptFileName;
    int m_timeLimitMs;
    JSEdit *m_editor = nullptr;
    ScriptProcess *m_engine = nullptr;
    bool m_engineStarted = false;
    // The run in progress: its program, the entries still to run and whether they get headers.
    QString m_program;
    QVector<int> m_pendingEntries;
    bool m_headers = false;
    bool m_followOutput = true;
    QVector<LVDDocumentModel *> m_models;
    QList<QSharedPointer<DataFile>> m_dataFiles;
    ParamProxyFilter *m_filter = nullptr;
    std::unique_ptr<QMenu> m_functionMenu;

    QToolBar *m_toolBar = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QComboBox *m_dataCombo = nullptr;
    QLineEdit *m_search = nullptr;
    QTreeView *m_tree = nullptr;
    QAction *m_actionNew = nullptr;
    QAction *m_actionOpen = nullptr;
    QAction *m_actionSave = nullptr;
    QAction *m_actionSaveAs = nullptr;
    QAction *m_actionCut = nullptr;
    QAction *m_actionCopy = nullptr;
    QAction *m_actionPaste = nullptr;
    QAction *m_actionUndo = nullptr;
    QAction *m_actionRedo = nullptr;
    QAction *m_actionHelp = nullptr;
    QAction *m_actionRun = nullptr;
    QAction *m_actionRunAll = nullptr;
    QAction *m_actionStop = nullptr;
    QAction *m_actionExportFingerImages = nullptr;
};
