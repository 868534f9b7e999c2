#pragma once

#include "script/scriptruntime.h"

#include <QMainWindow>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

#include <memory>

class DataFile;
class JSEdit;
class LVDDocumentModel;
class ParamProxyFilter;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTextEdit;
class QToolBar;
class QTreeView;

// The script editor: JavaScript run over the experiments chosen in an experiment list, one at a
// time or all in turn, with the chosen experiment's parameter tree, a reference menu of the
// built-in functions and an output pane. The window loads its own copies of the data files and
// never writes them; a file that does not load is left out. It is a top-level window that frees
// itself when closed, or goes with its parent.
class CalcScriptWindow : public QMainWindow, private ScriptHost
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

public slots:
    // Appends a paragraph to the output pane; text that looks like HTML is shown formatted.
    void log(const QString &msg) override;
    // Opens a picture window of a copy of the image; it frees itself when closed.
    void showImage(const QImage &image) override;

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

private:
    QImage decodePicture(const QString &base64) override;

    void setupForm();
    void setupActions();
    QMenu *createFunctionMenu();
    QMenu *addFunctionSubmenu(QMenu *menu, const QString &title, const QStringList &entries);
    void loadExperiments();
    // Sets "lumivex" to the experiment of a "Source" entry.
    void selectExperiment(int entry);
    void insertText(const QString &text);
    void logPlain(const QString &text);
    void runScript(const QString &program);
    bool writeScript(const QString &fileName);
    void setScriptFileName(const QString &name);
    bool loadScript(const QString &path);
    bool askSaveChanges();

    QStringList m_fileNames;
    QString m_scriptFileName;
    int m_timeLimitMs;
    JSEdit *m_editor = nullptr;
    std::unique_ptr<ScriptRuntime> m_runtime;
    QVector<LVDDocumentModel *> m_models;
    QList<QSharedPointer<DataFile>> m_dataFiles;
    ParamProxyFilter *m_filter = nullptr;
    std::unique_ptr<QMenu> m_functionMenu;

    QToolBar *m_toolBar = nullptr;
    QTextEdit *m_log = nullptr;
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
    QAction *m_actionExportFingerImages = nullptr;
};
