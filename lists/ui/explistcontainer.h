#pragma once

#include "lists/jsonrequest.h"

#include <QModelIndex>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class DatefilterPopup;
class ExpItem;
class ExpModel;
class JSONTableView;
class JSONTableWidget;
class LabelJSONModel;
class LabelMenus;
class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QVBoxLayout;
class SmallTextEditorWidget;

// The working surface around one list of experiments: a tool bar (Compare, Send, Delete, Label,
// and the date and type filters), a search field, the paged table and a note panel for the
// current experiment, with the list's context menu (send, cut, paste, delete), the label menus,
// the sending to another user and a shortcut that opens the selected experiments in the script
// console. Every request goes through the list model, except the send.
class ExpListContainer : public QWidget
{
    Q_OBJECT

public:
    ExpListContainer(ExpModel *model, JSONTableView *table, JSONTableWidget *tableWidget,
                     QWidget *parent = nullptr);
    ~ExpListContainer() override;

    ExpModel *model() const { return m_model; }
    JSONTableView *table() const { return m_table; }
    JSONTableWidget *tableWidget() const { return m_tableWidget; }
    LabelJSONModel *labelModel() const { return m_labelModel; }
    DatefilterPopup *datePopup() const { return m_datePopup; }
    SmallTextEditorWidget *noteEditor() const { return m_noteEditor; }
    QToolButton *saveNoteButton() const { return m_saveNoteButton; }
    QLineEdit *searchEdit() const { return m_searchEdit; }
    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *typeFilterMenu() const { return m_typeFilterMenu; }
    QMenu *labelFilterMenu() const;
    QMenu *labelMenu() const;
    QAction *scriptAction() const { return m_scriptAction; }

    QAction *actionCompare = nullptr;
    QAction *actionSend = nullptr;
    QAction *actionDelete = nullptr;
    QAction *actionFilterByDate = nullptr;
    QAction *actionFilterByType = nullptr;
    QAction *actionCut = nullptr;
    QAction *actionPaste = nullptr;
    QAction *actionExpLabel = nullptr;

    void setSearchVisible(bool visible);
    void setNotesVisible(bool visible);
    bool isEmpty() const;
    QVector<QSharedPointer<ExpItem>> selectedExperiments() const;
    // Stores a result window's data with the current experiment.
    void setCurrentExpData(const QString &data);
    // Sends one experiment to the login; 0 sent, 10 unknown login, 20 sent before, -1 failed.
    int sendExperiment(int id, const QString &login);

    // The settings key of the logins sent to before (one list value).
    static const char sendLoginsKey[];

signals:
    void labelListChanged();

public slots:
    void on_actionSend_triggered();
    void on_actionDelete_triggered();

private slots:
    void currentExpRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void updateList();
    void onactionSetExpFilterTriggered();
    void onexpSaveChangesButtonClicked();
    void on_actionFilterByDate_triggered();
    void applyDateFilter(int Y, int M, int D);
    void onHideDateFilter();
    void showContextMenu(const QPoint &pos);
    void on_actionCut_triggered();
    void on_actionPaste_triggered();
    void actionEditExpLabelsTriggered();
    void actionCalcScript_triggered();

private:
    QAction *newAction(const char *name, const QString &text, const QString &toolTip,
                       const QString &icon, bool checkable);
    void addTypeFilterAction(QMenu *menu, QActionGroup *group, const QString &text, int type,
                             const QIcon &icon);
    QSharedPointer<ExpItem> currentExperiment() const;
    static bool canEdit();

    ExpModel *m_model;
    JSONTableView *m_table;
    JSONTableWidget *m_tableWidget;
    LabelJSONModel *m_labelModel = nullptr;
    DatefilterPopup *m_datePopup = nullptr;
    QToolButton *m_saveNoteButton = nullptr;
    SmallTextEditorWidget *m_noteEditor = nullptr;
    QLabel *m_noteTitleLabel = nullptr;
    QString m_lastSendLogin;
    QWidget *m_searchBar = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QWidget *m_notePanel = nullptr;
    QToolButton *m_dateFilterButton = nullptr;
    QMenu *m_contextMenu = nullptr;
    QMenu *m_typeFilterMenu = nullptr;
    LabelMenus *m_labelMenus = nullptr;
    QAction *m_scriptAction = nullptr;
    QVBoxLayout *m_layout = nullptr;
};
