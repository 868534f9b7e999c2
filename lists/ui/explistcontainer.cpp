/*
 * Builds and runs the widget around one experiment list. The constructor creates named actions,
 * whose on_…_triggered slots connectSlotsByName wires; the other handlers are connected
 * explicitly. It then builds the tool bar, the search field feeding the model's filter, the
 * context menu, a splitter with the note panel, the type and label filter menus and the date
 * popup. It ends by calling updateList and currentExpRowChanged once to set the first enabled
 * states. The editing actions need both rows in the model and the "database"/"can_edit"
 * permission. Most changes go through ExpModel, while sending uses a blocking request on a content
 * source created for each experiment.
 */
#include "lists/ui/explistcontainer.h"

#include "core/appconfig.h"
#include "core/iconcache.h"
#include "data/iconsource.h"
#include "lists/expitem.h"
#include "lists/explistmodel.h"
#include "lists/exptypesmodel.h"
#include "lists/labeljsonmodel.h"
#include "script/ui/calcscriptwindow.h"
#include "lists/ui/cardlabelsdialog.h"
#include "lists/ui/datefilterpopup.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/jsontablewidget.h"
#include "lists/ui/labelmenus.h"
#include "reports/ui/smalltexteditorwidget.h"
#include "web/contentsource.h"
#include "web/contentsourcemanager.h"
#include "web/remotecontentsource.h"
#include "web/userdata.h"
#include "web/webreplies.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/keyboardreach.h"
#include "widgets/toolbaricons.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sending answers of the service.
constexpr int UnknownLoginCode = 10;
constexpr int AlreadySentCode = 20;

} // namespace

const char ExpListContainer::sendLoginsKey[] = "sendlogins";

ExpListContainer::ExpListContainer(ExpModel *model, JSONTableView *table,
                                   JSONTableWidget *tableWidget, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_table(table)
    , m_tableWidget(tableWidget)
{
    setObjectName(QStringLiteral("ExpListContainer"));
    resize(400, 300);
    setWindowTitle(tr("Experiments"));
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("expLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Each action is a child of this widget with an object name such as "actionSend", which
    // connectSlotsByName pairs with on_actionSend_triggered.
    actionCompare = newAction("actionCompare", tr("Compare"), tr("Compare"),
                              QStringLiteral("scale-balance.svg"), false);
    actionSend = newAction("actionSend", tr("Send..."), tr("Send to user"),
                           QStringLiteral("send.svg"), false);
    actionDelete =
        newAction("actionDelete", tr("Delete"), tr("Delete"), QStringLiteral("delete.svg"), false);
    actionFilterByDate = newAction("actionFilterByDate", tr("Filter"), tr("Filter by date"),
                                   QStringLiteral("calendar-range.svg"), true);
    actionFilterByType = newAction("actionFilterByType", tr("Filter"), tr("Filter by type"),
                                   QStringLiteral("filter.svg"), true);
    actionCut = newAction("actionCut", tr("Cut"), tr("Cut to paste in other card"),
                          QStringLiteral("content-cut.svg"), false);
    actionPaste = newAction("actionPaste", tr("Paste"), tr("Paste experiment"),
                            QStringLiteral("content-paste.svg"), false);
    actionExpLabel =
        newAction("actionExpLabel", tr("Label"), tr("Label"), QStringLiteral("tag.svg"), false);
    // The selected experiments in the script console. Not Ctrl+C, which copies (also inside the
    // note editor of the same window), nor Ctrl+Shift+E, the result window's Export beside it.
    m_scriptAction = newAction("actionCalcScript", tr("Script console..."),
                               tr("Run a script over the selected experiments"),
                               QStringLiteral("script-text.svg"), false);
    // WindowShortcut lets the key fire from anywhere in the window. The addAction below is needed
    // because a shortcut only works on an action added to a shown widget.
    m_scriptAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
    m_scriptAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_scriptAction);
    // This must come after the actions are created and named; objects created later are not
    // connected by it.
    QMetaObject::connectSlotsByName(this);

    auto *toolBar = new QToolBar(this);
    toolBar->setAutoFillBackground(false);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(toolBarIconSize());
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_layout->addWidget(toolBar);
    const QString right = QStringLiteral("right_border");
    const QString left = QStringLiteral("left_border");
    // Compare is shown in neither the tool bar nor the context menu: the panels and the view
    // use it. It is left out rather than made invisible, since an invisible action cannot be
    // enabled, and the view keeps its enabled state for the compare list.
    addToolBarAction(toolBar, actionSend, right, Qt::ToolButtonIconOnly);
    addToolBarAction(toolBar, actionDelete, right, Qt::ToolButtonIconOnly);
    // The label button opens its menu on any click; that menu is attached further down from
    // LabelMenus.
    if (QToolButton *button =
            addToolBarAction(toolBar, actionExpLabel, right, Qt::ToolButtonIconOnly))
        button->setPopupMode(QToolButton::InstantPopup);
    addToolBarAction(toolBar, m_scriptAction, right, Qt::ToolButtonIconOnly);
    addToolBarSpacer(toolBar, nullptr, 0);
    // The date button is kept so the date popup can be placed just below it.
    m_dateFilterButton =
        addToolBarAction(toolBar, actionFilterByDate, left, Qt::ToolButtonIconOnly);
    if (QToolButton *button =
            addToolBarAction(toolBar, actionFilterByType, left, Qt::ToolButtonIconOnly))
        button->setPopupMode(QToolButton::InstantPopup);
    updateToolBarBorders(toolBar, false);

    m_searchBar = new QWidget(this);
    auto *searchLayout = new QHBoxLayout(m_searchBar);
    searchLayout->setSpacing(0);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    m_searchEdit = new QLineEdit(m_searchBar);
    m_searchEdit->setObjectName(QStringLiteral("QFilterEdit"));
    m_searchEdit->setFocusPolicy(Qt::ClickFocus);
    m_searchEdit->setProperty("class", QStringLiteral("searchedit notop_border"));
    m_searchEdit->setPlaceholderText(tr("Type to search..."));
    // Every keystroke goes straight to the model's filter; nothing is applied on Enter.
    connect(m_searchEdit, &QLineEdit::textChanged, m_model, &JSONModel::setFilterUpdate);
    searchLayout->addWidget(m_searchEdit);
    findKeyFocuses(this, m_searchEdit);
    m_layout->addWidget(m_searchBar);

    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(actionSend);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(actionCut);
    m_contextMenu->addAction(actionPaste);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(actionDelete);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_scriptAction);
    // With this policy, right clicks emit customContextMenuRequested with a position in this
    // widget's coordinates, which showContextMenu maps to global.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ExpListContainer::showContextMenu);

    // This connects to the table's current selection model; a later setModel on the table would
    // replace that model and drop this connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ExpListContainer::currentExpRowChanged);
    // The table widget reports each reload, so the enabled state of the actions follows the row
    // count.
    connect(m_tableWidget, &JSONTableWidget::onUpdateList, this, &ExpListContainer::updateList);
    m_table->setProperty("class", QStringLiteral("notop_border"));
    m_layout->addWidget(m_tableWidget);

    m_labelModel = new LabelJSONModel(this);
    // The model holds experiment labels rather than card labels; LabelMenus and the labels dialog
    // share it.
    m_labelModel->setIsExperimentLabels(true);

    m_notePanel = new QWidget(this);
    auto *noteLayout = new QVBoxLayout(m_notePanel);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    // The column beside the lists is narrow: the title wraps above the editor and the Save
    // button sits on a row of its own below it, so that neither is cut in a long language.
    m_noteTitleLabel = new QLabel(tr("Add a note"), m_notePanel);
    m_noteTitleLabel->setProperty("class", QStringLiteral("headline"));
    m_noteTitleLabel->setWordWrap(true);
    noteLayout->addWidget(m_noteTitleLabel);
    m_noteEditor = new SmallTextEditorWidget(m_notePanel);
    m_noteEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_noteEditor->setPlaceholderText(tr("Type to enter text..."));
    noteLayout->addWidget(m_noteEditor);
    m_saveNoteButton = new QToolButton(m_notePanel);
    m_saveNoteButton->setObjectName(QStringLiteral("AddNoteToExperimentButton"));
    m_saveNoteButton->setText(tr("Save"));
    m_saveNoteButton->setToolTip(tr("Save changes"));
    m_saveNoteButton->setIcon(IconCache::icon(QStringLiteral(":/images/icons/content-save.svg")));
    m_saveNoteButton->setIconSize(toolBarIconSize());
    m_saveNoteButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_saveNoteButton->setProperty("class", QStringLiteral("btn_small"));
    m_saveNoteButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_saveNoteButton, &QToolButton::clicked, this,
            &ExpListContainer::onexpSaveChangesButtonClicked);
    noteLayout->addWidget(m_saveNoteButton, 0, Qt::AlignRight);

    // The table moves into this splitter above the note panel, and the splitter takes the first
    // slot of the table widget's layout. Stretch factors 99 to 1 give nearly all extra height to
    // the table.
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_table);
    splitter->addWidget(m_notePanel);
    splitter->setStretchFactor(0, 99);
    splitter->setStretchFactor(1, 1);
    setupSplitter(splitter);
    m_tableWidget->boxLayout()->insertWidget(0, splitter);

    m_typeFilterMenu = new QMenu(this);
    // The exclusive group keeps one type checked; "All", with type -1, starts checked.
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    addTypeFilterAction(m_typeFilterMenu, group, tr("All"), -1, QIcon());
    group->actions().constFirst()->setChecked(true);
    ExpTypesModel *types = ExpTypesModel::instance();
    // When the types model has no rows yet, the menu falls back to four fixed types with their
    // names and icons.
    if (types->rowCount() > 0) {
        for (int row = 0; row < types->rowCount(); ++row) {
            const QModelIndex index = types->index(row, 0);
            addTypeFilterAction(m_typeFilterMenu, group, index.data(Qt::DisplayRole).toString(),
                                index.data(ExpTypesModel::TypeRole).toInt(),
                                qvariant_cast<QIcon>(index.data(ExpTypesModel::IconRole)));
        }
    } else {
        for (ExperimentTypes::Type type :
             { ExperimentTypes::FULL_SCAN, ExperimentTypes::ENVIRONMENT_SCAN,
               ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN })
            addTypeFilterAction(m_typeFilterMenu, group, types->getExpName(type), type,
                                IconSource::instance()->icon(type));
    }
    actionFilterByType->setMenu(m_typeFilterMenu);

    m_labelMenus = new LabelMenus(m_model, m_labelModel, m_table, this);
    connect(m_labelMenus, &LabelMenus::editLabelsRequested, this,
            &ExpListContainer::actionEditExpLabelsTriggered);
    // The label filter becomes a submenu of the type filter menu, so one button offers both
    // filters.
    QAction *labelFilter = m_typeFilterMenu->addMenu(m_labelMenus->filterMenu());
    labelFilter->setIcon(IconCache::icon(QStringLiteral(":/images/icons/tag.svg")));
    labelFilter->setText(tr("Label"));
    actionExpLabel->setMenu(m_labelMenus->labelMenu());

    m_datePopup = new DatefilterPopup(this);
    connect(m_datePopup, &DatefilterPopup::applyFilter, this, &ExpListContainer::applyDateFilter);
    connect(m_datePopup, &DatefilterPopup::onHide, this, &ExpListContainer::onHideDateFilter);

    // On an empty model this disables Send, Delete, Cut and Label. The invalid index clears and
    // disables the note editor.
    updateList();
    currentExpRowChanged(QModelIndex(), QModelIndex());

    // Connected by hand because "actionCalcScript" does not fit the on_<name>_triggered pattern.
    connect(m_scriptAction, &QAction::triggered, this,
            &ExpListContainer::actionCalcScript_triggered);
}

ExpListContainer::~ExpListContainer() = default;

QAction *ExpListContainer::newAction(const char *name, const QString &text, const QString &toolTip,
                                     const QString &icon, bool checkable)
{
    // For example "send.svg" becomes ":/images/icons/send.svg".
    auto *action =
        new QAction(IconCache::icon(QStringLiteral(":/images/icons/") + icon), text, this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(toolTip);
    action->setCheckable(checkable);
    return action;
}

void ExpListContainer::addTypeFilterAction(QMenu *menu, QActionGroup *group, const QString &text,
                                           int type, const QIcon &icon)
{
    auto *action = new QAction(icon, text, this);
    action->setToolTip(text);
    // The type id stored here is what onactionSetExpFilterTriggered hands to the model.
    action->setData(type);
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, &ExpListContainer::onactionSetExpFilterTriggered);
    menu->addAction(action);
}

QMenu *ExpListContainer::labelFilterMenu() const
{
    return m_labelMenus->filterMenu();
}

QMenu *ExpListContainer::labelMenu() const
{
    return m_labelMenus->labelMenu();
}

bool ExpListContainer::canEdit()
{
    // Checked on every call rather than cached, so a change of permission counts at the next
    // check.
    return UserData::instance()->checkPermission(QStringLiteral("database"),
                                                 QStringLiteral("can_edit"));
}

void ExpListContainer::setSearchVisible(bool visible)
{
    m_searchBar->setVisible(visible);
}

void ExpListContainer::setNotesVisible(bool visible)
{
    m_notePanel->setVisible(visible);
}

bool ExpListContainer::isEmpty() const
{
    return m_model->rowCount() <= 0;
}

QVector<QSharedPointer<ExpItem>> ExpListContainer::selectedExperiments() const
{
    QVector<QSharedPointer<ExpItem>> experiments;
    // Items come in the order getItemsByIds gives. An item that is not an ExpItem becomes a null
    // pointer rather than being skipped.
    for (const auto &item : m_model->getItemsByIds(m_table->selectedIds()))
        experiments.append(item.objectCast<ExpItem>());
    return experiments;
}

QSharedPointer<ExpItem> ExpListContainer::currentExperiment() const
{
    const int row = m_table->currentRow();
    // A row below zero means no current row, giving a null pointer.
    return row < 0 ? QSharedPointer<ExpItem>() : m_model->getItemByRow(row).objectCast<ExpItem>();
}

void ExpListContainer::updateList()
{
    // Paste and Compare are not touched here; Paste is decided when the context menu opens.
    const bool may = m_model->rowCount() > 0 && canEdit();
    for (QAction *action : { actionSend, actionDelete, actionCut, actionExpLabel })
        action->setEnabled(may);
}

void ExpListContainer::currentExpRowChanged(const QModelIndex &current, const QModelIndex &)
{
    // The previous index is ignored.
    const QSharedPointer<ExpItem> item =
        current.isValid() ? m_model->getItemByRow(current.row()).objectCast<ExpItem>() : nullptr;
    if (!item) {
        m_noteEditor->clear();
        m_noteEditor->setEnabled(false);
        m_saveNoteButton->setEnabled(false);
        return;
    }
    const bool edit = canEdit();
    // The note is loaded as HTML. Users without the permission still see it, but cannot edit or
    // save it.
    m_noteEditor->setHtml(item->comments());
    m_noteEditor->setEnabled(edit);
    m_saveNoteButton->setEnabled(edit);
}

void ExpListContainer::onexpSaveChangesButtonClicked()
{
    // Only the current experiment is saved, not every selected one.
    const QSharedPointer<ExpItem> item = currentExperiment();
    if (!item)
        return;
    // Sent even unchanged: the note on the service may differ from the one listed.
    item->setComments(m_noteEditor->html());
    m_model->edit(item->values());
}

void ExpListContainer::setCurrentExpData(const QString &data)
{
    const QSharedPointer<ExpItem> item = currentExperiment();
    if (!item)
        return;
    item->setExpdata(data);
    m_model->edit(item->values());
}

void ExpListContainer::onactionSetExpFilterTriggered()
{
    // The type comes from the action that fired, so one slot serves every type entry.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    m_model->setTypeFilter(action->data().toInt());
    // The button shows whether the model is filtered; choosing "All" (-1) leaves it unchecked if
    // the model reports no type filter.
    actionFilterByType->setChecked(m_model->isTypeFiltered());
}

void ExpListContainer::on_actionFilterByDate_triggered()
{
    // The popup's top-left is put at the button's bottom-left in global coordinates.
    m_datePopup->move(m_dateFilterButton->mapToGlobal(QPoint(0, m_dateFilterButton->height())));
    m_datePopup->show();
}

void ExpListContainer::applyDateFilter(int Y, int M, int D)
{
    m_model->setYMDFilter(Y, M, D);
    // The button's checked state follows the model, not the popup's values.
    actionFilterByDate->setChecked(m_model->isYMDFiltered());
}

void ExpListContainer::onHideDateFilter()
{
    // Every hiding of the popup, including a click outside it, unchecks the date button.
    actionFilterByDate->setChecked(false);
}

void ExpListContainer::showContextMenu(const QPoint &pos)
{
    // Cut is enabled only here, by a current row and the edit permission.
    actionCut->setEnabled(m_table->currentRow() >= 0 && canEdit());
    // Paste applies only to a card's list. It needs the clipboard to hold the model's first MIME
    // type and a card id above 0. For other models, Paste keeps its enabled state.
    if (const auto *cards = qobject_cast<ExpListModel *>(m_model)) {
        const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
        const QStringList types = m_model->mimeTypes();
        actionPaste->setEnabled(data && !types.isEmpty() && data->hasFormat(types.first())
                                && cards->cardId() > 0);
    }
    m_contextMenu->popup(mapToGlobal(pos));
}

void ExpListContainer::on_actionCut_triggered()
{
    // Cut only puts the selection on the clipboard; the experiments move when they are pasted.
    QApplication::clipboard()->setMimeData(
        m_model->mimeData(m_table->selectionModel()->selectedIndexes()), QClipboard::Clipboard);
}

void ExpListContainer::on_actionPaste_triggered()
{
    QClipboard *clipboard = QApplication::clipboard();
    const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard);
    auto *cards = qobject_cast<ExpListModel *>(m_model);
    if (!data || !cards)
        return;
    // Each decoded id moves to this card. The clipboard is then cleared so the same experiments
    // cannot be pasted twice.
    for (int id : m_model->decodeIds(data))
        m_model->moveExp(id, cards->cardId());
    clipboard->clear(QClipboard::Clipboard);
}

void ExpListContainer::on_actionDelete_triggered()
{
    // Delete acts on the current row only, not the whole selection. -1 means no current row.
    const int id = m_table->currentId();
    if (id == -1)
        return;
    if (DialogChooser::current()->askYesNo(this, tr("Question"), tr("Delete experiment?")))
        m_model->remove(id);
}

void ExpListContainer::actionEditExpLabelsTriggered()
{
    {
        cardLabelsDialog dialog(m_labelModel, this);
        dialog.exec();
    }
    emit labelListChanged();
}

void ExpListContainer::on_actionSend_triggered()
{
    const QVector<int> ids = m_table->selectedIds();
    if (ids.isEmpty())
        return;
    AppConfig *config = AppConfig::instance();
    // Earlier logins fill the choice list. The last login used is preselected; indexOf gives -1
    // when there is none.
    QStringList logins = config->value(QLatin1String(sendLoginsKey)).toStringList();
    const QString login =
        DialogChooser::current()
            ->itemInput(this, windowTitle(),
                        tr("Please enter LOGIN of the %1 user whom to send experiment to.")
                            .arg(QStringLiteral("Lumivex")),
                        logins, logins.indexOf(m_lastSendLogin), true)
            .trimmed();
    // An empty or all-space entry cancels the send.
    if (login.isEmpty())
        return;
    // Sending stops at the first failure, and experiments sent before it stay sent. For example,
    // with three ids where the second returns 20, the first is sent, the "already sent" warning
    // appears and the third is never tried.
    for (int id : ids) {
        const int result = sendExperiment(id, login);
        if (result == 0)
            continue;
        QString text = tr("Error sending experiment.");
        if (result == UnknownLoginCode)
            text += tr(" Invalid login.");
        else if (result == AlreadySentCode)
            text += tr(" Experiment already sent.");
        DialogChooser::current()->warning(this, windowTitle(), text);
        return;
    }
    // The login is remembered only when every experiment was sent. It is added to the stored list
    // once.
    m_lastSendLogin = login;
    if (!logins.contains(login)) {
        logins.append(login);
        config->setValue(QLatin1String(sendLoginsKey), logins);
    }
    DialogChooser::current()->information(this, windowTitle(), tr("Experiment has been sent."));
}

int ExpListContainer::sendExperiment(int id, const QString &login)
{
    ContentSource *source = ContentSourceManager::instance()->createSource(this);
    const QJsonObject params { { QStringLiteral("expid"), id },
                               { QStringLiteral("sendlogin"), login } };
    const QString method = QStringLiteral("exp_sendExp");
    // The widget is disabled for the length of the blocking call, so no second request can start
    // from it.
    setEnabled(false);
    int result = -1;
    if (auto *remote = qobject_cast<RemoteContentSource *>(source)) {
        result = remote->blockingCallInt(method, params);
    } else {
        const JsonRpcMessage reply = source->sendBlockingRequest(method, params);
        // A reply that is not a Response, or whose result is not an integer, counts as -1.
        if (reply.type() != JsonRpcMessage::Response || !integerValue(reply.result(), result))
            result = -1;
    }
    setEnabled(true);
    // The source is deleted here after each send, although it was created with this widget as its
    // parent.
    delete source;
    return result;
}

void ExpListContainer::actionCalcScript_triggered()
{
    const QVector<int> ids = m_table->selectedIds();
    if (ids.isEmpty())
        return;
    QStringList files;
    // Each selected id is turned into its experiment file name, in selection order.
    for (int id : ids)
        files.append(ContentSourceManager::instance()->getExpFileName(id));
    // The window is parented to this container and shown without blocking.
    auto *window = new CalcScriptWindow(files, this);
    window->show();
}
