#include "lists/ui/explistview.h"

#include "compare/compare.h"
#include "compare/ui/comparelistwindow.h"
#include "core/appconfig.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/expitem.h"
#include "lists/explastmodel.h"
#include "lists/explistmodel.h"
#include "lists/exprecvmodel.h"
#include "lists/lastexpitem.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/ui/cardpanelhost.h"
#include "lists/ui/explistcontainer.h"
#include "lists/ui/explistwidgetbase.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/jsontablewidget.h"
#include "lists/ui/viewexpwidget.h"
#include "views/expwindow.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "widgets/guihelpers.h"
#include "widgets/overlaywidget.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QShortcut>

ExpListView::ExpListView(ExpListWidgetBase *listWidget, QWidget *mainWindow,
                         const QString &settingsKey, int listWidth, QWidget *parent)
    : QSplitter(parent)
    , m_settingsKey(settingsKey)
    , m_listWidget(listWidget)
    , m_mainWindow(mainWindow)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE)) {
        connect(source, &DownloadSource::started, this, &ExpListView::expdownloadstarted);
        connect(source, &DownloadSource::downloading, this, &ExpListView::expdownloading);
        connect(source, &DownloadSource::finished, this, &ExpListView::expdownloadfinished);
    }
    JSONTableView *table = m_listWidget->table();
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ExpListView::currentExpRowChanged);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ExpListView::expSelectionChanged);
    connect(m_listWidget->tableWidget(), &JSONTableWidget::onUpdateList, this,
            &ExpListView::updateCompareAction);

    m_viewWidget = new ViewExpWidget(this);
    // Enter opens the experiment shown beside the list in a window of its own; Escape there
    // brings the keyboard back to the list. Not while the compare panel lies over it: the result
    // is out of use under the panel's cover, as it is for the mouse.
    for (const int key : { Qt::Key_Return, Qt::Key_Enter }) {
        auto *open = new QShortcut(QKeySequence(key), table, nullptr, nullptr, Qt::WidgetShortcut);
        connect(open, &QShortcut::activated, m_viewWidget, [this] {
            if (!m_compareShown && m_viewWidget->isShowingResult()
                && !m_viewWidget->isFullScreenShown())
                m_viewWidget->on_FullViewButton_clicked();
        });
    }
    connect(m_viewWidget, &ViewExpWidget::expDataChanged, this, &ExpListView::onexpDataChanged);
    addWidget(m_listWidget);
    addWidget(m_viewWidget);
    // In a narrow window the result gives way, not the list beside it: the view asks for no more
    // than this, whatever its result window would need.
    m_viewWidget->setMinimumWidth(300);

    m_compareList = new CompareListWindow(m_viewWidget);
    m_compareList->move(0, 0);
    m_compareList->hide();
    placeCompareList();
    // The panel's width follows the view's, which the splitters' handles change too.
    m_viewWidget->installEventFilter(this);
    m_overlay = new OverlayWidget(m_viewWidget);
    m_overlay->hide();
    m_overlay->setClickable(true);
    connect(m_overlay, &OverlayWidget::clicked, this, &ExpListView::closeCompare);

    setSizes({ listWidth, 1000 });
    const QByteArray state = AppConfig::instance()->value(m_settingsKey).toByteArray();
    if (!state.isEmpty())
        restoreState(state);
    else
        m_firstListWidth = listWidth;
    setupSplitter(this);
}

ExpListView::~ExpListView()
{
    AppConfig::instance()->setValue(m_settingsKey, saveState());
}

void ExpListView::resizeEvent(QResizeEvent *event)
{
    placeCompareList();
    QSplitter::resizeEvent(event);
    // Sizes given before the splitter has a width of its own are shared out in proportion: a
    // list meant to be 320 pixels wide came out 280 and cut the times of the Recent page. The
    // list gets its width once the splitter has one, and the view the rest.
    if (m_firstListWidth > 0 && count() == 2 && width() > 2 * m_firstListWidth) {
        const int list = m_firstListWidth;
        m_firstListWidth = 0;
        setSizes({ list, width() - list - handleWidth() });
    }
}

bool ExpListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewWidget && event->type() == QEvent::Resize)
        placeCompareList();
    return QSplitter::eventFilter(watched, event);
}

void ExpListView::placeCompareList()
{
    // The panel lies over the left of the view. While it shows, the result is laid out in the
    // room beside it, which keeps the least width the view asks for: a panel that would take
    // that room narrows, down to the least its controls need.
    const int room = m_viewWidget->width() - m_viewWidget->minimumWidth();
    const int panel =
        qMin(qMin(width(), compareListMaxWidth), qMax(room, m_compareList->leastWidth()));
    m_compareList->resize(panel, height());
    m_viewWidget->setLeftInset(m_compareShown ? panel : 0);
}

void ExpListView::showCompare(bool compare)
{
    m_compareShown = compare;
    placeCompareList();
    // Keys in the panel as it closes go back to the experiments it was filled from: left to
    // themselves they would go on into the result, to a part of it that shows no focus.
    if (!compare && m_compareList->isAncestorOf(QApplication::focusWidget()))
        m_listWidget->table()->setFocus(Qt::OtherFocusReason);
    m_overlay->setVisible(compare);
    m_compareList->setVisible(compare);
    m_compareList->raise();
    // Keys left in the result would be lost under the cover, where Tab no longer goes.
    if (m_overlay->covers(QApplication::focusWidget()))
        m_compareList->focusList();
}

void ExpListView::showLoadStatus(int id, const QString &text)
{
    if (id != m_listWidget->table()->currentId())
        return;
    m_viewWidget->showStatusText(text, tr("Loading..."));
}

void ExpListView::showLoadFailure(int id, const QString &text)
{
    if (id != m_listWidget->table()->currentId())
        return;
    // Nothing is loading any more: the words alone say what happened.
    m_viewWidget->showStatusText(text, QString());
}

void ExpListView::expdownloadstarted(int id)
{
    showLoadStatus(id, QString());
}

void ExpListView::expdownloading(int id, int percent)
{
    showLoadStatus(id, QStringLiteral("%1%").arg(percent));
}

void ExpListView::expdownloadfinished(int id, bool iserror, const QString &errorstring)
{
    if (iserror) {
        showLoadFailure(id, errorstring);
        return;
    }
    const QModelIndex current = m_listWidget->table()->currentIndex();
    currentExpRowChanged(current, current);
}

void ExpListView::expSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    for (int id : m_listWidget->table()->selectedIds())
        ContentSourceManager::instance()->appendExpToDownloadQueue(id);
    updateCompareAction();
}

void ExpListView::setCompareEnabled(bool enabled)
{
    m_listWidget->container()->actionCompare->setEnabled(enabled);
    m_compareList->setAddButtonEnabled(enabled);
}

void ExpListView::currentExpRowChanged(const QModelIndex &current, const QModelIndex &)
{
    setCompareEnabled(false);
    if (!current.isValid()) {
        m_viewWidget->showStatusText(QString(), QString());
        return;
    }
    ExpModel *model = m_listWidget->model();
    const auto item = model->getItemByRow(current.row()).objectCast<ExpItem>();
    if (!item)
        return;
    const int id = item->id();
    ContentSourceManager *sources = ContentSourceManager::instance();
    DownloadSource *download =
        sources->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (!download || !download->exists(id)) {
        sources->appendExpToDownloadQueue(id);
        showLoadStatus(id, QString());
        return;
    }
    auto card = QSharedPointer<CardItem>::create();
    if (qobject_cast<ExpListModel *>(model)) {
        auto *host = dynamic_cast<CardPanelHost *>(m_mainWindow);
        CardListWidget *cards = host ? host->cardListWidget() : nullptr;
        if (cards) {
            if (const auto selected = cards->cardsModel()
                                          ->getItem(cards->table()->currentId())
                                          .objectCast<CardItem>())
                card = selected;
        }
    } else if (const auto last = item.objectCast<LastExpItem>()) {
        card->setId(last->cardid());
        card->setName(last->name());
        card->setSex(last->sex());
        card->setBirthday(last->birthday());
    }
    if (m_viewWidget->loadExperiment(sources->getExpFileName(id), card, id, item->comments()))
        updateCompareAction();
    else
        showLoadFailure(id, tr("Error loading experiment file."));
}

void ExpListView::updateCompareAction()
{
    bool enable = false;
    ExpListContainer *container = m_listWidget->container();
    if (!container->isEmpty()) {
        const auto selected = container->selectedExperiments();
        enable = !selected.isEmpty() && Compare::canCompare(selected)
            && !Compare::instance()->containsAll(selected);
    }
    setCompareEnabled(enable);
}

void ExpListView::onexpDataChanged(ExpWindow *sender)
{
    if (!sender)
        return;
    const QString data = sender->viewData();
    if (data.isEmpty())
        return;
    m_viewWidget->save();
    m_listWidget->container()->setCurrentExpData(data);
}
