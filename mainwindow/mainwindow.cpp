#include "mainwindow/mainwindow.h"

#include "compare/compare.h"
#include "compare/ui/comparelistwindow.h"
#include "compare/ui/comparewindow.h"
#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "core/imageutils.h"
#include "core/productinfo.h"
#include "data/datafile.h"
#include "data/experimenttypes.h"
#include "data/scanjournal.h"
#include "devicecontrol/ui/tunedevicedialog.h"
#include "core/ui/thememanager.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/comparemodel.h"
#include "lists/explistmodel.h"
#include "lists/expmodel.h"
#include "lists/labeljsonmodel.h"
#include "lists/lastexpitem.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/ui/explastwidget.h"
#include "lists/ui/explistcontainer.h"
#include "lists/ui/explistview.h"
#include "lists/ui/explistwidget.h"
#include "lists/ui/exprecvwidget.h"
#include "lists/ui/singleexperimentwindow.h"
#include "lists/ui/viewexpwidget.h"
#include "lists/ui/uploadwidget.h"
#include "mainwindow/viewlogswindow.h"
#include "organcharts/trackerwidget.h"
#include "reports/ui/videolistwindow.h"
#include "scan/ui/newexpwidget.h"
#include "web/feedreader.h"
#include "web/servicejournaluploader.h"
#include "web/serviceaccess.h"
#include "web/ui/feedwindow.h"
#include "web/userdata.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QToolBar>
#include <QToolButton>

namespace {

const char kGeometryKey[] = "main/geometry";
const char kCardsSplitterKey[] = "main/cardsSplitter";
const char kTrackerSplitterKey[] = "main/trackerSplitter";
const char kLargeIconsKey[] = "theme/largeicons";

const QString kCompareIcon = QStringLiteral(":/images/icons/scale-balance.svg");
const QString kUploadIcon = QStringLiteral(":/images/icons/cloud-upload.svg");
const QString kReceivedIcon = QStringLiteral(":/images/icons/inbox-arrow-down.svg");

bool canEditDatabase()
{
    return UserData::instance()->checkPermission(QStringLiteral("database"),
                                                 QStringLiteral("can_edit"));
}

// The card item at the current row of a card panel's table; null without one.
QSharedPointer<CardItem> currentCard(const CardListWidget *cards)
{
    const QModelIndex current = cards->table()->selectionModel()->currentIndex();
    if (!current.isValid())
        return {};
    return cards->cardsModel()->getItemByRow(current.row()).dynamicCast<CardItem>();
}

// The experiment row at the current row of a scan list's table; null without one.
QSharedPointer<LastExpItem> currentScan(const ExpListWidgetBase *panel)
{
    const QModelIndex current = panel->table()->selectionModel()->currentIndex();
    if (!current.isValid())
        return {};
    return panel->model()->getItemByRow(current.row()).dynamicCast<LastExpItem>();
}

} // namespace

QString MainWindow::messageSeparator()
{
    return QStringLiteral("##########");
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    applyLayoutDirection(this);
    setUpForm();
    setWindowTitle(QStringLiteral("%1 %2 - %3")
                       .arg(productName(), productVersion(), UserData::instance()->login()));
    centerOnScreen(this);
    addAction(actionImportOldFiles);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("LogoLabel"));
    logo->setPixmap(cachedPixmap(QStringLiteral(":/images/logo.svg")));
    logo->setScaledContents(true);
    logo->setFixedSize(103, 32);
    logo->setContentsMargins(4, 1, 4, 1);
    m_toolBar->insertWidget(actionDatabase, logo);

    m_pageGroup = new QActionGroup(this);
    m_pageGroup->setExclusive(true);
    for (QAction *action : { actionDatabase, actionRecent, actionReceived, actionUpload,
                             actionCalibration, actionVideo, actionTracker })
        m_pageGroup->addAction(action);

    // The maker's news: a bell with a badge while anything is new, its window under the bell.
    m_feedReader = new FeedReader(this);
    m_feedWindow = new FeedWindow(m_feedReader, this);
    m_news = new QAction(tr("News"), this);
    m_news->setObjectName(QStringLiteral("actionNews"));
    addToolBarAction(m_toolBar, m_news, QString(), Qt::ToolButtonIconOnly);
    updateNewsIcon();
    connect(m_news, &QAction::triggered, this, &MainWindow::showNews);
    connect(m_feedReader, &FeedReader::newItemsChanged, this, &MainWindow::updateNewsIcon);

    m_tuneDevice = new QAction(tr("Tune device"), this);
    m_tuneDevice->setObjectName(QStringLiteral("actionTuneDevice"));
    connect(m_tuneDevice, &QAction::triggered, this, &MainWindow::openDeviceTuning);

    m_accountMenu = new QMenu(this);
    m_accountMenu->setObjectName(QStringLiteral("AccountMenu"));
    m_accountMenu->addAction(m_tuneDevice);
    m_accountMenu->addAction(actionViewDebugInfo);
    m_accountMenu->addSeparator();
    m_accountMenu->addAction(actionLog_out);
    actionAccount->setMenu(m_accountMenu);
    if (QToolButton *button =
            addToolBarAction(m_toolBar, actionAccount, QString(), Qt::ToolButtonTextUnderIcon))
        button->setPopupMode(QToolButton::InstantPopup);

    m_toolBar->setIconSize(toolBarIconSize());

    // Database page: the cards beside the selected card's experiments.
    m_cardListWidget = new CardListWidget(true, this);
    m_cardListWidget->setObjectName(QStringLiteral("CardListWidget"));
    m_cardListWidget->setMinimumWidth(130);
    if (canEditDatabase())
        m_cardListWidget->table()->setDragDrop(true, QAbstractItemView::DropOnly);
    connect(m_cardListWidget->cardsModel(), &CardsJSONModel::dropped, this,
            &MainWindow::expDropped);
    connect(m_cardListWidget->table()->selectionModel(), &QItemSelectionModel::currentRowChanged,
            this, &MainWindow::currentCardsRowChanged);
    connect(m_cardListWidget, &CardListWidget::onUpdateCardList, this,
            &MainWindow::updateScanActions);

    m_expListWidget = new ExpListWidget(m_cardListWidget, this);
    m_expListWidget->setMinimumWidth(170);
    if (canEditDatabase())
        m_expListWidget->setDragDrop(true, QAbstractItemView::DragOnly);
    setUpListPage(m_expListWidget, &MainWindow::expListChanged,
                  &MainWindow::expListLabelListChanged);
    m_expListView =
        new ExpListView(m_expListWidget, this, QStringLiteral("main/expListSplitter"), 220, this);
    connectComparePanel(m_expListView);

    setUpScanActions();

    m_cardsSplitter = new QSplitter(this);
    m_cardsSplitter->setObjectName(QStringLiteral("cardsSplitter"));
    restoreSplitter(m_cardsSplitter, m_cardListWidget, m_expListView, kCardsSplitterKey);
    pageLayout(DatabasePage)->addWidget(m_cardsSplitter);

    // Recent and Received pages.
    m_expLastWidget = new ExpLastWidget(this);
    m_expLastWidget->table()->horizontalHeader()->resizeSection(1, 130);
    m_lastScansView =
        setUpScansPage(m_expLastWidget, LastScansPage, "main/lastScansSplitter",
                       &MainWindow::expLastChanged, &MainWindow::expLastLabelListChanged);
    m_expRecvWidget = new ExpRecvWidget(this);
    m_receivedScansView =
        setUpScansPage(m_expRecvWidget, ReceivedScansPage, "main/receivedScansSplitter",
                       &MainWindow::expRecvChanged, &MainWindow::expRecvLabelListChanged);

    // The compare list.
    Compare *compareList = Compare::instance();
    connect(compareList, &Compare::numRowsChanged, this, &MainWindow::compareNumRowsChanged);
    connect(compareList->compareModel(), &BaseListModel::itemRemoved, this,
            &MainWindow::compareRowsRemoved);
    connect(compareList->compareModel(), &CompareModel::expDropped, this,
            &MainWindow::compareExpDropped);
    for (ExpListWidgetBase *panel : std::initializer_list<ExpListWidgetBase *> {
             m_expListWidget, m_expLastWidget, m_expRecvWidget })
        connect(panel, &ExpListWidgetBase::dataChanged, this, &MainWindow::updateCompareData);
    actionCompare->setVisible(UserData::instance()->checkPermission(QStringLiteral("view")));

    // Tracker page.
    m_trackerCardListWidget = new CardListWidget(false, this);
    m_trackerCardListWidget->setObjectName(QStringLiteral("TrackerCardListWidget"));
    m_trackerCardListWidget->setMinimumWidth(200);
    connect(m_trackerCardListWidget->table()->selectionModel(),
            &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::currentTrackerCardsRowChanged);
    connect(m_trackerCardListWidget, &CardListWidget::onUpdateCardList, this,
            &MainWindow::updateScanActions);
    m_trackerWidget = new TrackerWidget(this);
    m_trackerSplitter = new QSplitter(this);
    m_trackerSplitter->setObjectName(QStringLiteral("trackerSplitter"));
    restoreSplitter(m_trackerSplitter, m_trackerCardListWidget, m_trackerWidget,
                    kTrackerSplitterKey);
    pageLayout(TrackerPage)->addWidget(m_trackerSplitter);
    actionTracker->setVisible(
        UserData::instance()->checkPermission(QStringLiteral("addons"), QStringLiteral("tracker")));

    restoreGeometry(AppConfig::instance()->value(QLatin1String(kGeometryKey)).toByteArray());

    m_cardListWidget->cardsModel()->refreshData();
    m_cardListWidget->labelsModel()->refreshData();
    for (ExpListWidgetBase *panel : std::initializer_list<ExpListWidgetBase *> {
             m_expListWidget, m_expLastWidget, m_expRecvWidget })
        panel->container()->labelModel()->refreshData();

    // Upload page.
    m_uploadWidget = new UploadWidget(this);
    connect(m_uploadWidget, &UploadWidget::endUploading, this, &MainWindow::endUploading);
    connect(m_uploadWidget, &UploadWidget::uploadRemoved, this, &MainWindow::updateUploadButton);
    pageLayout(UploadPage)->addWidget(m_uploadWidget);
    updateUploadButton();

    // An environment series that an earlier run left unfinished goes to the service now, off the
    // GUI thread; the re-send logs what became of it.
    m_journalResend = resendScanJournal(std::make_shared<ServiceJournalUploader>());

    // Video page.
    m_videoListWindow = new VideoListWindow(this);
    connect(m_videoListWindow, &VideoListWindow::videoRemoved, this, &MainWindow::onVideoRemoved);
    pageLayout(VideoPage)->addWidget(m_videoListWindow);
    actionVideo->setVisible(UserData::instance()->checkPermission(QStringLiteral("addons"),
                                                                  QStringLiteral("record_video")));

    drawReceivedIcon();
    UserData::instance()->viewReceived();

    connect(m_stack, &QStackedWidget::currentChanged, this, &MainWindow::updateScanActions);
    showDatabasePage();
    updateScanActions();

    connect(ThemeManager::instance(), &ThemeManager::changed, this,
            &MainWindow::updateCounterIcons);
}

MainWindow::~MainWindow() = default;

QAction *MainWindow::newAction(const char *name, const QString &text, const QString &toolTip,
                               const QString &icon, bool checkable)
{
    auto *action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setText(text);
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setIcon(QIcon(icon));
    action->setCheckable(checkable);
    return action;
}

QWidget *MainWindow::newPage(const char *name, const char *layoutName, int spacing, int margins)
{
    auto *page = new QWidget(m_stack);
    page->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins, margins, margins, margins);
    m_stack->addWidget(page);
    return page;
}

QVBoxLayout *MainWindow::pageLayout(Page page) const
{
    return qobject_cast<QVBoxLayout *>(m_stack->widget(page)->layout());
}

void MainWindow::setUpForm()
{
    setObjectName(QStringLiteral("MainWindow"));
    actionNewEnergyField = newAction("actionNewEnergyField", tr("Full Scan"), tr("Full Scan"),
                                     QStringLiteral(":/images/icons/aura.svg"), false);
    actionNewEnv = newAction("actionNewEnv", tr("Environment"), tr("Environment"),
                             QStringLiteral(":/images/icons/environment.svg"), false);
    actionImportOldFiles = newAction("actionImportOldFiles", tr("Import"), QString(),
                                     QStringLiteral(":/images/icons/file-import.svg"), false);
    actionImportOldFiles->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    actionNewParameters = newAction("actionNewParameters", tr("Stress Scan"), tr("Stress Scan"),
                                    QStringLiteral(":/images/icons/fingers.svg"), false);
    actionLog_out = newAction("actionLog_out", tr("Log out"), QString(),
                              QStringLiteral(":/images/icons/logout.svg"), false);
    actionExpOpen = newAction("actionExpOpen", tr("Open file"), tr("Open file"),
                              QStringLiteral(":/images/icons/folder-open.svg"), false);
    actionNewOneFingerScan = newAction("actionNewOneFingerScan", tr("One Finger"), QString(),
                                       QStringLiteral(":/images/icons/one_finger.svg"), false);
    actionDatabase = newAction("actionDatabase", tr("Database"), QString(),
                               QStringLiteral(":/images/icons/database.svg"), true);
    actionRecent = newAction("actionRecent", tr("Recent"), QString(),
                             QStringLiteral(":/images/icons/folder-clock.svg"), true);
    actionCompare = newAction("actionCompare", tr("Compare"), QString(), kCompareIcon, true);
    actionReceived = newAction("actionReceived", tr("Received"), QString(), kReceivedIcon, true);
    actionUpload = newAction("actionUpload", tr("Upload"), tr("Upload offline experiments"),
                             kUploadIcon, true);
    actionCalibration = newAction("actionCalibration", tr("Calibration"), QString(),
                                  QStringLiteral(":/images/icons/adjust.svg"), true);
    actionVideo = newAction("actionVideo", tr("Video"), tr("Recorded videos"),
                            QStringLiteral(":/images/icons/movie-roll.svg"), true);
    actionTracker = newAction("actionTracker", tr("Tracker"), QString(),
                              QStringLiteral(":/images/icons/pulse.svg"), true);
    actionAccount = newAction("actionAccount", tr("Account"), QString(),
                              QStringLiteral(":/images/icons/account.svg"), false);
    actionViewDebugInfo =
        newAction("actionViewDebugInfo", tr("View debug information"), QString(), QString(), false);

    resize(1000, 600);
    setMinimumSize(1000, 600);
    setContextMenuPolicy(Qt::NoContextMenu);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto *centralLayout = new QHBoxLayout(central);
    centralLayout->setObjectName(QStringLiteral("CentralLayout"));
    centralLayout->setSpacing(0);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(central);
    m_stack->setObjectName(QStringLiteral("MainStackedWidget"));
    centralLayout->addWidget(m_stack);
    setCentralWidget(central);
    newPage("DatabasePage", "DatabaseLayout", 4, 8);
    newPage("LastScansPage", "LastScansLayout", 4, 8);
    newPage("ComparePage", "CompareLayout", 0, 8);
    newPage("ReceivedScansPage", "RecvScansLayout", 4, 8);
    newPage("UploadPage", "UploadLayout", 4, 8);
    newPage("NewExpPage", "NewExpLayout", 0, 0);
    newPage("VideoPage", "VideosLayout", 0, 8);
    newPage("TrackerPage", "TrackerLayout", 4, 8);
    m_stack->setCurrentIndex(ComparePage);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    QFont font = m_toolBar->font();
    font.setPointSize(8);
    m_toolBar->setFont(font);
    m_toolBar->setContextMenuPolicy(Qt::NoContextMenu);
    m_toolBar->setWindowTitle(QString());
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    for (QAction *action : { actionDatabase, actionRecent, actionReceived, actionCompare,
                             actionCalibration, actionUpload, actionVideo, actionTracker })
        m_toolBar->addAction(action);

    QMetaObject::connectSlotsByName(this);
}

void MainWindow::setUpScanActions()
{
    UserData *user = UserData::instance();
    const QString scan = QStringLiteral("scan");
    if (!user->checkPermission(scan)) {
        actionCalibration->setVisible(false);
        return;
    }
    addToolBarSpacer(m_toolBar, nullptr, 0);
    const std::pair<const char *, QAction *> kinds[] = {
        { "full_scan", actionNewEnergyField },
        { "stress_test", actionNewParameters },
        { "one_finger", actionNewOneFingerScan },
        { "environment", actionNewEnv },
    };
    for (const auto &kind : kinds) {
        const QString option = QLatin1String(kind.first);
        if (!user->checkPermission(scan, option))
            continue;
        const QString text = user->getTranslated(scan, option + QStringLiteral("_name"));
        kind.second->setText(text);
        kind.second->setToolTip(text);
        addToolBarAction(m_toolBar, kind.second, QString(), Qt::ToolButtonTextUnderIcon);
    }
    actionCalibration->setVisible(user->checkPermission(scan, QStringLiteral("calibration")));
}

void MainWindow::setUpListPage(ExpListWidgetBase *panel, void (MainWindow::*dataChanged)(),
                               void (MainWindow::*labelsChanged)())
{
    connect(panel, &ExpListWidgetBase::compareClicked, this, &MainWindow::compareClicked);
    connect(panel, &ExpListWidgetBase::dataChanged, this, dataChanged);
    connect(panel->container(), &ExpListContainer::labelListChanged, this, labelsChanged);
}

ExpListView *MainWindow::setUpScansPage(ExpScansWidget *panel, Page page, const char *splitterKey,
                                        void (MainWindow::*dataChanged)(),
                                        void (MainWindow::*labelsChanged)())
{
    panel->setMinimumWidth(170);
    panel->setDragDrop(true, QAbstractItemView::DragOnly);
    setUpListPage(panel, dataChanged, labelsChanged);
    connect(panel, &ExpListWidgetBase::listChanged, this, &MainWindow::updateScanActions);
    connect(panel, &ExpScansWidget::doubleClicked, this, &MainWindow::expListDoubleClicked);
    auto *view = new ExpListView(panel, this, QLatin1String(splitterKey), 320, this);
    connectComparePanel(view);
    pageLayout(page)->addWidget(view);
    return view;
}

void MainWindow::connectComparePanel(ExpListView *view)
{
    CompareListWindow *panel = view->compareList();
    connect(panel, &CompareListWindow::compare, this, &MainWindow::compare);
    connect(panel, &CompareListWindow::addClicked, this, [this] { compareExpDropped({}); });
    connect(view, &ExpListView::closeCompare, actionCompare, &QAction::trigger);
}

void MainWindow::restoreSplitter(QSplitter *splitter, QWidget *left, QWidget *right,
                                 const char *key)
{
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setSizes({ 200, 1000 });
    const QByteArray state = AppConfig::instance()->value(QLatin1String(key)).toByteArray();
    if (!state.isEmpty())
        splitter->restoreState(state);
    setupSplitter(splitter);
}

QSize MainWindow::toolBarIconSize() const
{
    return AppConfig::instance()->boolValue(QLatin1String(kLargeIconsKey), false) ? QSize(32, 32)
                                                                                  : QSize(24, 24);
}

int MainWindow::currentPage() const
{
    return m_stack->currentIndex();
}

NewExpWidget *MainWindow::capturePage()
{
    if (!m_newExpWidget) {
        m_newExpWidget = new NewExpWidget(false, this);
        connect(m_newExpWidget, &NewExpWidget::expEnded, this, &MainWindow::expEnded);
        pageLayout(NewExpPage)->addWidget(m_newExpWidget);
    }
    return m_newExpWidget;
}

CompareWindow *MainWindow::comparisonWindow()
{
    if (!m_compareWindow) {
        m_compareWindow = new CompareWindow(this);
        connect(m_compareWindow, &CompareWindow::backClicked, this,
                &MainWindow::backCompareClicked);
        pageLayout(ComparePage)->addWidget(m_compareWindow);
    }
    return m_compareWindow;
}

void MainWindow::showDatabasePage()
{
    actionDatabase->setChecked(true);
    m_stack->setCurrentIndex(DatabasePage);
}

void MainWindow::on_actionDatabase_triggered()
{
    m_stack->setCurrentIndex(DatabasePage);
}

void MainWindow::on_actionRecent_triggered()
{
    m_stack->setCurrentIndex(LastScansPage);
}

void MainWindow::on_actionReceived_triggered()
{
    m_stack->setCurrentIndex(ReceivedScansPage);
}

void MainWindow::on_actionUpload_triggered()
{
    m_stack->setCurrentIndex(UploadPage);
}

void MainWindow::on_actionTracker_triggered()
{
    m_trackerCardListWidget->cardsModel()->refreshData();
    m_trackerCardListWidget->labelsModel()->refreshData();
    m_stack->setCurrentIndex(TrackerPage);
}

void MainWindow::on_actionVideo_triggered()
{
    m_videoListWindow->reload();
    m_stack->setCurrentIndex(VideoPage);
}

void MainWindow::updateScanActions()
{
    const QAbstractItemModel *list = nullptr;
    if (actionDatabase->isChecked())
        list = m_cardListWidget->cardsModel();
    else if (actionRecent->isChecked())
        list = m_expLastWidget->model();
    else if (actionReceived->isChecked())
        list = m_expRecvWidget->model();
    else if (actionTracker->isChecked())
        list = m_trackerCardListWidget->cardsModel();
    const bool visible = list != nullptr;
    const bool enabled = list && list->rowCount() > 0;
    for (QAction *action :
         { actionNewEnergyField, actionNewParameters, actionNewOneFingerScan, actionNewEnv }) {
        action->setVisible(visible);
        action->setEnabled(enabled);
    }
}

void MainWindow::beginNewExperiment(int mode)
{
    if (mode != ExperimentTypes::CALIBRATION_SCAN) {
        int cardId = -1;
        QString name;
        int sex = 0;
        QDate birthday;
        if (actionDatabase->isChecked() || actionTracker->isChecked()) {
            const QSharedPointer<CardItem> card = currentCard(
                actionDatabase->isChecked() ? m_cardListWidget : m_trackerCardListWidget);
            if (!card)
                return;
            cardId = card->id();
            name = card->name();
            sex = card->sex();
            birthday = card->birthday();
        } else if (actionRecent->isChecked() || actionReceived->isChecked()) {
            const QSharedPointer<LastExpItem> scan = currentScan(
                actionRecent->isChecked() ? static_cast<ExpListWidgetBase *>(m_expLastWidget)
                                          : m_expRecvWidget);
            if (!scan)
                return;
            cardId = scan->cardid();
            name = scan->name();
            sex = scan->sex();
            birthday = scan->birthday();
        } else {
            return;
        }
        NewExpWidget *page = capturePage();
        page->setCardId(cardId);
        page->setUserName(name);
        page->setUserSex(sex);
        page->setUserBirthday(birthday);
    }
    capturePage()->startExperimentPage(mode);
    m_stack->setCurrentIndex(NewExpPage);
    m_toolBar->hide();
}

void MainWindow::on_actionNewEnergyField_triggered()
{
    beginNewExperiment(ExperimentTypes::FULL_SCAN);
}

void MainWindow::on_actionNewParameters_triggered()
{
    beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
}

void MainWindow::on_actionNewEnv_triggered()
{
    beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
}

void MainWindow::on_actionNewOneFingerScan_triggered()
{
    beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
}

void MainWindow::on_actionCalibration_triggered()
{
    beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
}

void MainWindow::on_actionImportOldFiles_triggered()
{
    if (m_newExpWidget && m_stack->currentIndex() == NewExpPage)
        m_newExpWidget->processImportEvent();
}

void MainWindow::expEnded(bool iscalc, bool cancel)
{
    if (iscalc) {
        m_expListWidget->container()->table()->reloadFirstPage();
        m_expLastWidget->refresh();
        m_trackerCardListWidget->cardsModel()->refreshData();
    } else if (!cancel) {
        return;
    }
    m_toolBar->show();
    if (actionDatabase->isChecked())
        m_stack->setCurrentIndex(DatabasePage);
    else if (actionRecent->isChecked())
        m_stack->setCurrentIndex(LastScansPage);
    else if (actionReceived->isChecked())
        m_stack->setCurrentIndex(ReceivedScansPage);
    else if (actionTracker->isChecked())
        on_actionTracker_triggered();
    else
        showDatabasePage();
    updateUploadButton();
}

void MainWindow::currentCardsRowChanged(const QModelIndex &current, const QModelIndex &)
{
    auto *model = static_cast<ExpListModel *>(m_expListWidget->model());
    model->setCardId(m_cardListWidget->cardsModel()->getIdByRow(current.row()));
}

void MainWindow::currentTrackerCardsRowChanged(const QModelIndex &current, const QModelIndex &)
{
    m_trackerWidget->setCard(
        m_trackerCardListWidget->cardsModel()->getItemByRow(current.row()).dynamicCast<CardItem>());
}

void MainWindow::updateNewsIcon()
{
    m_news->setIcon(QIcon(m_feedReader->newItems()
                              ? QStringLiteral(":/images/icons/bell-badge.svg")
                              : QStringLiteral(":/images/icons/bell.svg")));
}

void MainWindow::showNews()
{
    const QToolButton *button = toolButtonForAction(m_news);
    const QPoint below = button ? button->mapToGlobal(QPoint(0, button->height()))
                                : mapToGlobal(QPoint(0, 0));
    m_feedWindow->move(below);
    m_feedWindow->resize(m_feedWindow->size().boundedTo(maximumSizeOnScreen(m_feedWindow, 0)));
    m_feedWindow->move(positionInsideScreen(m_feedWindow));
    m_feedWindow->show();
}

void MainWindow::openDeviceTuning()
{
    auto *dialog = new TuneDeviceDialog;
    dialog->show();
}

void MainWindow::expListChanged()
{
    m_expLastWidget->refresh();
    m_expRecvWidget->refresh();
}

void MainWindow::expLastChanged()
{
    m_expListWidget->refresh();
    m_expRecvWidget->refresh();
    updateScanActions();
}

void MainWindow::expRecvChanged()
{
    m_expLastWidget->refresh();
    m_expListWidget->refresh();
    updateScanActions();
}

void MainWindow::expListLabelListChanged()
{
    m_expLastWidget->container()->labelModel()->refreshData();
    m_expRecvWidget->container()->labelModel()->refreshData();
}

void MainWindow::expLastLabelListChanged()
{
    m_expListWidget->container()->labelModel()->refreshData();
    m_expRecvWidget->container()->labelModel()->refreshData();
}

void MainWindow::expRecvLabelListChanged()
{
    m_expListWidget->container()->labelModel()->refreshData();
    m_expLastWidget->container()->labelModel()->refreshData();
}

void MainWindow::onVideoRemoved()
{
    m_expLastWidget->refresh();
    m_expListWidget->refresh();
}

void MainWindow::expDropped(int expid, int destcardid)
{
    m_expListWidget->moveExperiment(expid, destcardid);
}

void MainWindow::expListDoubleClicked(QSharedPointer<ExpItem> item)
{
    const auto scan = item.dynamicCast<LastExpItem>();
    if (!scan)
        return;
    m_cardListWidget->selectCard(scan->cardid());
    actionDatabase->trigger();
}

void MainWindow::endUploading()
{
    m_cardListWidget->cardsModel()->refreshData();
    m_expLastWidget->refresh();
    updateUploadButton();
}

void MainWindow::updateUploadButton()
{
    if (canEditDatabase() && m_uploadWidget->isAnyUploadsCanBe()) {
        actionUpload->setVisible(true);
        drawUploadIcon();
        return;
    }
    if (actionUpload->isVisible() && actionUpload->isChecked())
        showDatabasePage();
    actionUpload->setVisible(false);
}

ExpListView *MainWindow::checkedView() const
{
    if (actionDatabase->isChecked())
        return m_expListView;
    if (actionRecent->isChecked())
        return m_lastScansView;
    if (actionReceived->isChecked())
        return m_receivedScansView;
    return nullptr;
}

void MainWindow::on_actionCompare_triggered()
{
    if (!checkedView() && actionCompare->isChecked())
        return;
    const bool show = actionCompare->isChecked();
    for (ExpListView *view : { m_expListView, m_lastScansView, m_receivedScansView })
        view->showCompare(show);
}

void MainWindow::compareClicked(QAction *action, QSharedPointer<CardItem> citem,
                                QVector<QSharedPointer<ExpItem>> expitems)
{
    Compare *compareList = Compare::instance();
    for (const QSharedPointer<ExpItem> &experiment : expitems) {
        QSharedPointer<CardItem> card = citem;
        if (const auto scan = experiment.dynamicCast<LastExpItem>()) {
            card = QSharedPointer<CardItem>::create();
            scan->fillCardItem(card);
        }
        compareList->addExperiment(card, experiment);
    }
    const bool enabled = Compare::canCompare(expitems) && !compareList->containsAll(expitems);
    if (action)
        action->setEnabled(enabled);
    if (ExpListView *view = checkedView())
        view->compareList()->setAddButtonEnabled(enabled);
}

void MainWindow::compareExpDropped(const QVector<int> &)
{
    // The ids are not used: the page's selected experiment is added, as its Compare action does.
    if (actionDatabase->isChecked())
        m_expListWidget->onCompareClicked();
    else if (actionRecent->isChecked())
        m_expLastWidget->onCompareClicked();
    else if (actionReceived->isChecked())
        m_expRecvWidget->onCompareClicked();
}

void MainWindow::compareRowsRemoved(int id)
{
    for (ExpListWidgetBase *panel : std::initializer_list<ExpListWidgetBase *> {
             m_expListWidget, m_expLastWidget, m_expRecvWidget })
        panel->compareRowRemoved(id);
}

void MainWindow::updateCompareData()
{
    const QObject *panel = sender();
    Compare *compareList = Compare::instance();
    if (panel == m_expListWidget) {
        const QSharedPointer<CardItem> card = currentCard(m_cardListWidget);
        if (!card)
            return;
        for (const auto &item : m_expListWidget->container()->model()->items())
            compareList->updateExperiment(card, item.dynamicCast<ExpItem>());
    } else if (panel == m_expLastWidget || panel == m_expRecvWidget) {
        const auto *scans = static_cast<const ExpListWidgetBase *>(panel);
        for (const auto &item : scans->container()->model()->items()) {
            const auto scan = item.dynamicCast<LastExpItem>();
            if (!scan)
                continue;
            auto card = QSharedPointer<CardItem>::create();
            scan->fillCardItem(card);
            compareList->updateExperiment(card, scan);
        }
    }
}

void MainWindow::compareNumRowsChanged()
{
    setActionIcon(actionCompare, kCompareIcon, m_toolBar->iconSize(), Compare::instance()->count(),
                  true, false);
}

void MainWindow::compare(int exptype)
{
    m_pageBeforeCompare = m_stack->currentIndex();
    m_stack->setCurrentIndex(ComparePage);
    m_toolBar->hide();
    comparisonWindow()->loadExperiments(exptype);
}

void MainWindow::backCompareClicked()
{
    m_stack->setCurrentIndex(m_pageBeforeCompare);
    m_toolBar->show();
}

void MainWindow::drawReceivedIcon()
{
    const UserData *user = UserData::instance();
    if (user->sentExperimentCount() > 0 && user->receivedExperimentsCount() > 0)
        setActionIcon(actionReceived, kReceivedIcon, m_toolBar->iconSize(),
                      user->receivedExperimentsCount(), true, false);
}

void MainWindow::drawUploadIcon()
{
    setActionIcon(actionUpload, kUploadIcon, m_toolBar->iconSize(),
                  m_uploadWidget->notUploadedCount(), true, false);
}

void MainWindow::updateCounterIcons()
{
    drawReceivedIcon();
    compareNumRowsChanged();
    if (actionUpload->isVisible())
        drawUploadIcon();
}

void MainWindow::on_actionExpOpen_triggered()
{
    openExperimentFile(
        getOpenFileNameInLastDir(this, tr("Open File..."), QString(),
                                 tr("%1 files (*.lvd);;All Files (*)").arg(productName())));
}

void MainWindow::openExperimentFile(const QString &path)
{
    if (path.isEmpty())
        return;
    auto *window = new SingleExperimentWindow;
    if (!window->openFile(path)) {
        writeDebugLog(QStringLiteral("Experiment file %1 not opened: %2")
                          .arg(path, window->host()->dataFile()->errorText()));
        delete window;
        // Not modal to the program: a later start's message must not wait on the user.
        auto *box =
            new QMessageBox(QMessageBox::Warning, windowTitle(),
                            tr("The file %1 cannot be opened.").arg(path), QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("OpenFileErrorBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void MainWindow::handleMessage(const QString &message)
{
    const QStringList parts = message.split(messageSeparator(), Qt::SkipEmptyParts);
    if (parts.size() == 1 && parts.first() != QLatin1String("-d")) {
        emit experimentFileRequested(parts.first());
        openExperimentFile(parts.first());
    }
    emit needToShow();
}

void MainWindow::on_actionLog_out_triggered()
{
    QCoreApplication::exit(logOutExitCode);
}

void MainWindow::on_actionViewDebugInfo_triggered()
{
    if (!m_debugAccessGranted) {
        const QString entry = DialogChooser::current()->textInput(
            this, windowTitle(), tr("Please enter password"), true);
        if (!m_debugAccess)
            m_debugAccess = std::make_unique<ServiceAccess>();
        // A cancelled prompt counts as a wrong entry: the next use asks again.
        m_debugAccessGranted = !entry.isNull() && m_debugAccess->check(entry);
        if (!m_debugAccessGranted)
            return;
    }
    auto *window = new ViewLogsWindow;
    window->setWindowModality(Qt::ApplicationModal);
    window->showMaximized();
}

bool MainWindow::isCloseBlocked()
{
    // The upload panel is asked even when the capture page was never opened: an upload runs
    // without it.
    if (m_newExpWidget && m_newExpWidget->isExperimentInProgress()) {
        DialogChooser::current()->information(this, windowTitle(),
                                              tr("Please stop the experiment."));
        return true;
    }
    if (m_uploadWidget->isUploading()) {
        DialogChooser::current()->information(this, windowTitle(),
                                              tr("Can't close while uploading."));
        return true;
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (isCloseBlocked()) {
        event->ignore();
        return;
    }
    AppConfig *config = AppConfig::instance();
    config->setValue(QLatin1String(kGeometryKey), saveGeometry());
    config->setValue(QLatin1String(kCardsSplitterKey), m_cardsSplitter->saveState());
    config->setValue(QLatin1String(kTrackerSplitterKey), m_trackerSplitter->saveState());
    event->accept();
    // Ends the program rather than going back to the login. Only a running loop is told: with
    // none, exit would end every event loop started later in this thread at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
