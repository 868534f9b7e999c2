/*
 * Main window of a logged-in session: a tool bar of page actions over a stack of pages, with a
 * menu bar mirroring those actions. The database and upload pages are filled in the constructor,
 * the capture page and comparison window on first use, and the Recent, Received, Tracker and Video
 * pages by buildPage, which runs on each page change and from every accessor. The checked page
 * action records which page the user chose while the capture or compare page hides the tool bar;
 * expEnded, beginNewExperiment and the compare handlers read it. Tool bar show and hide events
 * switch the menu bar.
 */
#include "mainwindow/mainwindow.h"

#include "compare/compare.h"
#include "compare/ui/comparelistwindow.h"
#include "compare/ui/comparewindow.h"
#include "core/appconfig.h"
#include "core/freedmemory.h"
#include "core/debuglogger.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "core/productinfo.h"
#include "data/datafile.h"
#include "data/experimenttypes.h"
#include "data/scanjournal.h"
#include "devicecontrol/ui/tunedevicedialog.h"
#include "core/ui/thememanager.h"
#include "diagrams/chakrawidget.h"
#include "energy/energywindow.h"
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
#include "lists/ui/jsontableview.h"
#include "lists/ui/singleexperimentwindow.h"
#include "lists/ui/viewexpwidget.h"
#include "lists/ui/uploadwidget.h"
#include "mainwindow/viewlogswindow.h"
#include "lists/ui/viewexpwidget.h"
#include "mainwindow/settingsdialog.h"
#include "organcharts/trackerwidget.h"
#include "views/experimentpropertymodel.h"
#include "plot/multiplotwidget.h"
#include "reports/ui/videolistwindow.h"
#include "scan/ui/newexpwidget.h"
#include "ui_settingsdialog.h"
#include "views/viewfingerwindow.h"
#include "web/feedreader.h"
#include "web/servicejournaluploader.h"
#include "web/serviceaccess.h"
#include "web/ui/feedwindow.h"
#include "web/updater.h"
#include "web/userdata.h"
#include "widgets/custommessageform.h"
#include "widgets/dialogchooser.h"
#include "widgets/screenfit.h"
#include "widgets/guihelpers.h"
#include "widgets/itemorderlist.h"
#include "widgets/mirrormenu.h"
#include "widgets/toolbaricons.h"
#include "widgets/keyboardreach.h"
#include "widgets/overlaywidget.h"
#include "widgets/toolbartabinfo.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QtConcurrent>

#include <memory>

namespace {

// Settings keys: geometry and splitter states are read when their widgets are made and written by
// closeEvent, the tab orders by the settings dialog; the last two are the groups the chakra and
// plot widgets load and save their options under.
const char kGeometryKey[] = "main/geometry";
const char kCardsSplitterKey[] = "main/cardsSplitter";
const char kTrackerSplitterKey[] = "main/trackerSplitter";
const char kFullScanTabsKey[] = "viewFullScan/tabs";
const char kCompareTabsKey[] = "viewCompare/tabs";
const char kChakraGroup[] = "chakrawidget";
const char kPlotsGroup[] = "plots";

// Each icon serves both when its action is made and when setActionIcon redraws it with a counter,
// so both start from the same picture.
const QString kCompareIcon = QStringLiteral(":/images/icons/scale-balance.svg");
const QString kUploadIcon = QStringLiteral(":/images/icons/cloud-upload.svg");
const QString kReceivedIcon = QStringLiteral(":/images/icons/inbox-arrow-down.svg");

// This one permission decides whether cards accept dropped experiments, whether database
// experiments can be dragged and whether the Upload action may show.
bool canEditDatabase()
{
    return UserData::instance()->checkPermission(QStringLiteral("database"),
                                                 QStringLiteral("can_edit"));
}

// The card item at the current row of a card panel's table; null without one.
QSharedPointer<CardItem> currentCard(const CardListWidget *cards)
{
    // The selection model's current index, which can be valid with no row selected and is invalid
    // before any row has been current.
    const QModelIndex current = cards->table()->selectionModel()->currentIndex();
    if (!current.isValid())
        return {};
    // dynamicCast gives null when the row's item is not a CardItem.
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

// Fills a tab-order list with the tabs of a window, all shown, then gives them the stored order
// and visibility.
void fillTabOrder(ItemOrderList *list, const QList<ToolBarTabInfo> &tabs, const char *key)
{
    // Every tab goes in first and shown; applyOrder then applies the stored pairs of key and shown
    // flag.
    for (const ToolBarTabInfo &tab : tabs)
        list->addItem(tab.text, tab.icon, tab.key, true);
    ItemOrderEntries stored;
    for (const auto &pair : AppConfig::instance()->pairList(QLatin1String(key)))
        stored.append({ pair.first, pair.second });
    list->applyOrder(stored);
}

// Stores the list's order and shown tabs; true when they differ from those stored before.
bool storeTabOrder(const ItemOrderList *list, const char *key)
{
    AppConfig::PairList pairs;
    for (const ItemOrderEntry &entry : list->items())
        pairs.append({ entry.key, entry.checked });
    AppConfig *config = AppConfig::instance();
    // Compared before the new list is written, since afterwards the two would always be equal.
    const bool changed = config->pairList(QLatin1String(key)) != pairs;
    config->setPairList(QLatin1String(key), pairs);
    return changed;
}

// The list panels among those given that exist (a page made on first use may not be built yet).
template <typename... Panels>
QVector<ExpListWidgetBase *> scanPanels(Panels *...panels)
{
    // Each argument is cast to the common base and null ones are dropped. Example:
    // scanPanels(m_expListWidget, m_expLastWidget) before the Recent page is built gives only the
    // first.
    QVector<ExpListWidgetBase *> built;
    for (ExpListWidgetBase *panel : { static_cast<ExpListWidgetBase *>(panels)... })
        if (panel)
            built.append(panel);
    return built;
}

// One update prompt at a time, whichever window's check found the version.
QPointer<QMessageBox> &updatePrompt()
{
    // One pointer for the whole process, shared by every MainWindow; QPointer turns null once the
    // box is deleted on close, which lets a later found version prompt again.
    static QPointer<QMessageBox> prompt;
    return prompt;
}

} // namespace

QString MainWindow::debugInfoFileName(const QTime &time)
{
    // Example: 14:05:09.042 gives "Debug_information_14_05_09_042.zip", so saves within one second
    // still get different names.
    return QStringLiteral("Debug_information_%1.zip")
        .arg(time.toString(QStringLiteral("hh_mm_ss_zzz")));
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // setUpForm comes first: it makes every action, the stack with its pages and the tool bar that
    // the rest of the constructor uses.
    applyLayoutDirection(this);
    setUpForm();
    setWindowTitle(QStringLiteral("%1 %2 - %3")
                       .arg(productName(), productVersion(), UserData::instance()->login()));
    centerOnScreen(this);
    addAction(actionImportOldFiles);
    // Its menu entry shows the key; the key itself works wherever the window has the keys.
    addAction(actionExpOpen);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("LogoLabel"));
    logo->setPixmap(cachedPixmap(QStringLiteral(":/images/logo.argb32")));
    logo->setScaledContents(true);
    logo->setFixedSize(103, 32);
    logo->setContentsMargins(4, 1, 4, 1);
    // The logo goes before the first page action, at the tool bar's start.
    m_toolBar->insertWidget(actionDatabase, logo);

    // Exclusive, so checking one page action unchecks the others; the checked one tells the
    // handlers below which page the user chose, even while the capture or compare page covers it.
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
    // Drawn once now; newItemsChanged redraws it with or without the badge.
    updateNewsIcon();
    connect(m_news, &QAction::triggered, this, &MainWindow::showNews);
    connect(m_feedReader, &FeedReader::newItemsChanged, this, &MainWindow::updateNewsIcon);

    // Not on the tool bar: reached through the account menu and the menu bar's Account menu.
    m_tuneDevice = newAction("actionTuneDevice", tr("Tune device"), tr("Tune device"),
                             QStringLiteral(":/images/icons/tune.svg"), false);
    connect(m_tuneDevice, &QAction::triggered, this, &MainWindow::openDeviceTuning);

    m_accountMenu = new QMenu(this);
    m_accountMenu->setObjectName(QStringLiteral("AccountMenu"));
    m_accountMenu->addAction(actionMy_Account);
    m_accountMenu->addSeparator();
    m_accountMenu->addAction(actionSettings);
    m_accountMenu->addSeparator();
    m_accountMenu->addAction(actionViewDebugInfo);
    m_accountMenu->addAction(actionSaveDebugInfo);
    m_accountMenu->addSeparator();
    m_accountMenu->addAction(m_tuneDevice);
    m_accountMenu->addSeparator();
    m_accountMenu->addAction(actionLog_out);
    actionAccount->setMenu(m_accountMenu);
    // InstantPopup opens the account menu on a plain click of the button.
    if (QToolButton *button =
            addToolBarAction(m_toolBar, actionAccount, QString(), Qt::ToolButtonTextUnderIcon))
        button->setPopupMode(QToolButton::InstantPopup);

    // The tool bar was made at 24 pixels in setUpForm; the stored choice of large icons applies
    // from here.
    m_toolBar->setIconSize(toolBarIconSize());

    // Database page: the cards beside the selected card's experiments.
    m_cardListWidget = new CardListWidget(true, this);
    m_cardListWidget->setObjectName(QStringLiteral("CardListWidget"));
    // At least as wide as its contents need, so that the search hint shows whole.
    m_cardListWidget->setMinimumWidth(qMax(130, m_cardListWidget->minimumSizeHint().width()));
    // Dropping an experiment on a card moves it (expDropped), so drops are allowed only with the
    // edit permission.
    if (canEditDatabase())
        m_cardListWidget->table()->setDragDrop(true, QAbstractItemView::DropOnly);
    connect(m_cardListWidget->cardsModel(), &CardsJSONModel::dropped, this,
            &MainWindow::expDropped);
    // The experiment list follows the card at the current row.
    connect(m_cardListWidget->table()->selectionModel(), &QItemSelectionModel::currentRowChanged,
            this, &MainWindow::currentCardsRowChanged);
    // Changes to the card list redo the scan actions' enabled state, which needs a card to start
    // from.
    connect(m_cardListWidget, &CardListWidget::onUpdateCardList, this,
            &MainWindow::updateScanActions);

    m_expListWidget = new ExpListWidget(m_cardListWidget, this);
    // And the note editor below the experiments keeps all of its tool bar.
    m_expListWidget->setMinimumWidth(qMax(170, m_expListWidget->minimumSizeHint().width()));
    if (canEditDatabase())
        m_expListWidget->setDragDrop(true, QAbstractItemView::DragOnly);
    setUpListPage(m_expListWidget, &MainWindow::expListChanged,
                  &MainWindow::expListLabelListChanged);
    m_expListView =
        new ExpListView(m_expListWidget, this, QStringLiteral("main/expListSplitter"), 220, this);
    connectComparePanel(m_expListView);

    // The scan actions must be on the tool bar before setUpMenuBar, which puts in the Scan menu
    // only those it finds there.
    setUpScanActions();
    setUpMenuBar();

    m_cardsSplitter = new QSplitter(this);
    m_cardsSplitter->setObjectName(QStringLiteral("cardsSplitter"));
    restoreSplitter(m_cardsSplitter, m_cardListWidget, m_expListView, kCardsSplitterKey);
    pageLayout(DatabasePage)->addWidget(m_cardsSplitter);

    // The Recent, Received, Tracker and Video pages are built when first shown (buildPage).

    // The compare list.
    Compare *compareList = Compare::instance();
    // The compare list's count redraws the Compare badge, a removed row is passed to every built
    // list page, and a drop on it adds the current page's selection.
    connect(compareList, &Compare::numRowsChanged, this, &MainWindow::compareNumRowsChanged);
    connect(compareList->compareModel(), &BaseListModel::itemRemoved, this,
            &MainWindow::compareRowsRemoved);
    connect(compareList->compareModel(), &CompareModel::expDropped, this,
            &MainWindow::compareExpDropped);
    // Changes to the database experiments update the copies held in the compare list; the Recent
    // and Received pages connect the same slot when they are built.
    connect(m_expListWidget, &ExpListWidgetBase::dataChanged, this,
            &MainWindow::updateCompareData);
    // Compare shows with the "view" permission and Tracker with its add-on; Video follows below
    // the same way.
    actionCompare->setVisible(UserData::instance()->checkPermission(QStringLiteral("view")));

    actionTracker->setVisible(
        UserData::instance()->checkPermission(QStringLiteral("addons"), QStringLiteral("tracker")));

    // The stored geometry overrides the centring done above.
    ScreenFit::restoreGeometry(
        this, AppConfig::instance()->value(QLatin1String(kGeometryKey)).toByteArray());

    // The database page's cards and labels load once now; the pages built later refresh their
    // label lists when they are built.
    m_cardListWidget->cardsModel()->refreshData();
    m_cardListWidget->labelsModel()->refreshData();
    m_expListWidget->container()->labelModel()->refreshData();

    // Upload page.
    m_uploadWidget = new UploadWidget(this);
    // A finished upload reloads the lists; a removed upload may hide the Upload action.
    connect(m_uploadWidget, &UploadWidget::endUploading, this, &MainWindow::endUploading);
    connect(m_uploadWidget, &UploadWidget::uploadRemoved, this, &MainWindow::updateUploadButton);
    pageLayout(UploadPage)->addWidget(m_uploadWidget);
    updateUploadButton();

    // An environment series that an earlier run left unfinished goes to the service now, off the
    // GUI thread; the re-send logs what became of it.
    m_journalResend = resendScanJournal(std::make_shared<ServiceJournalUploader>());

    actionVideo->setVisible(UserData::instance()->checkPermission(QStringLiteral("addons"),
                                                                  QStringLiteral("record_video")));

    drawReceivedIcon();
    UserData::instance()->viewReceived();

    // A page made on first use is built before anything reads it, however it was reached.
    connect(m_stack, &QStackedWidget::currentChanged, this, &MainWindow::buildPage);
    // The pages' own tool bars (cards, experiments, notes, result views) are reached by Tab,
    // those of a page made on first use once it is shown.
    reachToolBarsByTab(m_stack);
    connect(m_stack, &QStackedWidget::currentChanged, this, &MainWindow::keysToPage);
    connect(m_stack, &QStackedWidget::currentChanged, this, &MainWindow::updateScanActions);
    // setUpForm left the compare page current, so this is a real change of page and currentChanged
    // runs the three slots above for the database page.
    showDatabasePage();
    updateScanActions();
    // The keyboard starts where reading does: in the card list.
    m_cardListWidget->table()->setFocus(Qt::OtherFocusReason);

    // The process-wide updater outlives this window; a window after a log-out checks again.
    Updater *updater = Updater::shared();
    connect(updater, &Updater::updateAvailable, this, &MainWindow::updateAvailable);
    // A failure to start the update is shown over this window; updateAvailable handles a found
    // version.
    connect(updater, &Updater::updateStartFailed, this, [this](const QString &message) {
        DialogChooser::current()->warning(this, windowTitle(), message);
    });
    updater->check(UserData::instance()->getFunctionOptionString(QStringLiteral("urls"),
                                                                 QStringLiteral("update"))
                       + QStringLiteral("%1"),
                   productVersion());

    // The counter badges are pictures drawn when they change, so a theme change draws them again.
    connect(ThemeManager::instance(), &ThemeManager::changed, this,
            &MainWindow::updateCounterIcons);
    // The target path was stored on the watcher when the save started; see
    // on_actionSaveDebugInfo_triggered.
    connect(&m_debugInfoSave, &QFutureWatcherBase::finished, this,
            [this] { debugInfoSaved(m_debugInfoSave.property("path").toString()); });
}

MainWindow::~MainWindow()
{
    // The archive is written from the logger's files: let it finish before the program goes on
    // to end.
    m_debugInfoSave.waitForFinished();
}

// The object name matters: connectSlotsByName in setUpForm binds each on_<name>_triggered slot
// through it. A tool tip is set only when one is given.
QAction *MainWindow::newAction(const char *name, const QString &text, const QString &toolTip,
                               const QString &icon, bool checkable)
{
    auto *action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setText(text);
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setIcon(IconCache::icon(icon));
    action->setCheckable(checkable);
    return action;
}

// A page's stack index is its place in the order of these calls; its layout is the one pageLayout
// returns later.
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
    // Pages are reached by their Page value used as a stack index, so the order of newPage calls
    // in setUpForm has to match those values. Each page made by newPage has a QVBoxLayout.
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
        newAction("actionViewDebugInfo", tr("View debug information..."),
                  tr("View debug information..."),
                  QStringLiteral(":/images/icons/file-cog-outline.svg"), false);
    actionMy_Account = newAction("actionMy_Account", tr("My Account"), QString(),
                                 QStringLiteral(":/images/icons/account.svg"), false);
    actionSaveDebugInfo =
        newAction("actionSaveDebugInfo", tr("Save debug information..."), QString(),
                  QStringLiteral(":/images/icons/content-save-cog.svg"), false);
    actionHelp = newAction("actionHelp", tr("Help"), QString(),
                           QStringLiteral(":/images/icons/help-circle.svg"), false);
    actionSettings = newAction("actionSettings", tr("Settings..."), tr("Settings..."),
                               QStringLiteral(":/images/icons/cog.svg"), false);

    // Both the first size and the least size are 1000 by 600.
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
    // Not the page shown at start: showDatabasePage in the constructor switches away from it,
    // which is what emits currentChanged there.
    m_stack->setCurrentIndex(ComparePage);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    QFont font = m_toolBar->font();
    // The text under each tool bar icon is 8 points.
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
    // The page actions and Help; the constructor puts the logo before the first and adds News,
    // Account and the scan actions after them.
    for (QAction *action :
         { actionDatabase, actionRecent, actionReceived, actionCompare, actionCalibration,
           actionUpload, actionVideo, actionTracker, actionHelp })
        m_toolBar->addAction(action);

    actionExpOpen->setShortcut(QKeySequence::Open);

    // Binds each on_<objectName>_triggered slot to the action with that name, so it runs after all
    // of them exist; actions made later in the constructor, such as News and Tune device, are
    // connected by hand.
    QMetaObject::connectSlotsByName(this);
}

void MainWindow::setUpScanActions()
{
    UserData *user = UserData::instance();
    const QString scan = QStringLiteral("scan");
    // Without the scan permission no scan action goes on the tool bar and Calibration is hidden.
    if (!user->checkPermission(scan)) {
        actionCalibration->setVisible(false);
        return;
    }
    addToolBarSpacer(m_toolBar, nullptr, 0);
    // Each kind is known to the account by an option name; its label is the translation of that
    // name with "_name" appended, for example "full_scan_name".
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
        // Only the kinds the account may use go on the tool bar, after the spacer.
        addToolBarAction(m_toolBar, kind.second, QString(), Qt::ToolButtonTextUnderIcon);
    }
    actionCalibration->setVisible(user->checkPermission(scan, QStringLiteral("calibration")));
}

void MainWindow::setUpMenuBar()
{
    // Every action of the tool bar and the account menu, for the keyboard: each menu gathers the
    // window's actions of one kind, under entries with mnemonics of their own.
    auto *menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("menuBar"));
    setMenuBar(menus);
    // A null entry in the list stands for a separator.
    const auto addMenu = [menus](const char *name, const QString &title,
                                 std::initializer_list<QAction *> actions) {
        auto *menu = new MirrorMenu(title, menus);
        menu->setObjectName(QLatin1String(name));
        for (QAction *action : actions) {
            if (action)
                menu->addMirror(action);
            else
                menu->addSeparator();
        }
        menus->addMenu(menu);
        return menu;
    };
    m_fileMenu = addMenu("menuFile", tr("&File"), { actionExpOpen });
    addMenu("menuView", tr("&View"),
            { actionDatabase, actionRecent, actionReceived, actionUpload, actionVideo,
              actionTracker, nullptr, actionCompare });
    // Only the kinds of scan the account has are on the tool bar, and so in the menu.
    QList<QAction *> scans;
    for (QAction *scan : { actionNewEnergyField, actionNewParameters, actionNewOneFingerScan,
                           actionNewEnv, actionCalibration })
        if (scan == actionCalibration || m_toolBar->actions().contains(scan))
            scans.append(scan);
    MirrorMenu *scanMenu = addMenu("menuScan", tr("&Scan"), {});
    for (QAction *scan : qAsConst(scans))
        scanMenu->addMirror(scan);
    scanMenu->menuAction()->setVisible(!scans.isEmpty());
    addMenu("menuAccount", tr("&Account"),
                { actionMy_Account, nullptr, actionSettings, nullptr, actionViewDebugInfo,
                  actionSaveDebugInfo, nullptr, m_tuneDevice, nullptr, actionLog_out });
    addMenu("menuHelp", tr("&Help"), { actionHelp, m_news });
    MirrorMenu::assignMnemonics(menus);
    // Kept so that updateMenuBar can put the window's menus back after the capture menu.
    m_windowMenus = menus->actions();
    // The capture page's own buttons, filled when the page is made. The page's buttons stay out
    // of the Tab chain, so that Space always scans; the menu is their way from the keyboard. It
    // takes the Scan menu's place in the bar only while the page shows: a title in the bar holds
    // its mnemonic even when hidden, and two would share one.
    m_captureMenu = new MirrorMenu(tr("&Scan"), menus);
    m_captureMenu->setObjectName(QStringLiteral("menuCapture"));

    // The window's menus lead where the tool bar does: while the capture or the compare page
    // holds the window without its tool bar, they are gone with it.
    m_toolBar->installEventFilter(this);
}

void MainWindow::updateMenuBar(bool toolBarShown)
{
    // The capture menu alone shows only while the tool bar is hidden and the capture page is
    // current; with the tool bar hidden on the compare page, the bar hides as well. Examples: a
    // scan started gives the capture menu, a comparison opened no menu bar, a list page again all
    // window menus.
    const bool capture = !toolBarShown && m_stack->currentIndex() == NewExpPage;
    const QList<QAction *> titles =
        capture ? QList<QAction *> { m_captureMenu->menuAction() } : m_windowMenus;
    QMenuBar *bar = menuBar();
    // The bar is rebuilt only when its titles differ, so repeated show events do not reassign
    // mnemonics each time.
    if (bar->actions() != titles) {
        bar->clear();
        bar->addActions(titles);
        MirrorMenu::assignMnemonics(bar);
    }
    bar->setVisible(toolBarShown || capture);
}

QMenu *MainWindow::captureMenu() const
{
    return m_captureMenu;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // ShowToParent and HideToParent come when the tool bar itself is shown or hidden, as
    // beginNewExperiment, compare and their return paths do; the event is then passed on
    // unchanged.
    if (watched == m_toolBar
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        updateMenuBar(event->type() == QEvent::ShowToParent);
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // The result beside the lists lies dimmed under the compare panel's cover, out of use: Tab
    // goes round the lists and the panel, and the keys never go where no one sees them.
    for (const ExpListView *view : { m_expListView, m_lastScansView, m_receivedScansView }) {
        // Views of pages not built yet are null and skipped; the first view whose cover shows
        // decides where Tab goes.
        const OverlayWidget *cover = view ? view->overlay() : nullptr;
        if (cover && cover->isVisible())
            return focusNextPrevPassing(this, next, cover);
    }
    return QMainWindow::focusNextPrevChild(next);
}

// The slot pointers let each list page connect its own change handlers, each of which refreshes
// only the other pages.
void MainWindow::setUpListPage(ExpListWidgetBase *panel, void (MainWindow::*dataChanged)(),
                               void (MainWindow::*labelsChanged)())
{
    // A page's Compare request adds its chosen experiments to the comparison through
    // compareClicked.
    connect(panel, &ExpListWidgetBase::compareClicked, this, &MainWindow::compareClicked);
    connect(panel, &ExpListWidgetBase::dataChanged, this, dataChanged);
    connect(panel->container(), &ExpListContainer::labelListChanged, this, labelsChanged);
}

ExpListView *MainWindow::setUpScansPage(ExpScansWidget *panel, Page page, const char *splitterKey,
                                        void (MainWindow::*dataChanged)(),
                                        void (MainWindow::*labelsChanged)())
{
    // At least 170 pixels wide, or more when the contents need it.
    panel->setMinimumWidth(qMax(170, panel->minimumSizeHint().width()));
    panel->setDragDrop(true, QAbstractItemView::DragOnly);
    setUpListPage(panel, dataChanged, labelsChanged);
    // Row count changes redo the scan actions' enabled state while this page is checked.
    connect(panel, &ExpListWidgetBase::listChanged, this, &MainWindow::updateScanActions);
    // A double click on a row selects its card on the database page.
    connect(panel, &ExpScansWidget::doubleClicked, this, &MainWindow::expListDoubleClicked);
    connect(panel, &ExpListWidgetBase::dataChanged, this, &MainWindow::updateCompareData);
    panel->container()->labelModel()->refreshData();
    auto *view = new ExpListView(panel, this, QLatin1String(splitterKey), 320, this);
    connectComparePanel(view);
    // A page built while the compare panel is open opens its own, to match the pages built before
    // it.
    if (m_compareShown)
        view->showCompare(true);
    pageLayout(page)->addWidget(view);
    return view;
}

void MainWindow::connectComparePanel(ExpListView *view)
{
    CompareListWindow *panel = view->compareList();
    connect(panel, &CompareListWindow::compare, this, &MainWindow::compare);
    // The panel's Add button adds the current page's selected experiment, the same path a drop on
    // the compare list takes.
    connect(panel, &CompareListWindow::addClicked, this, [this] { compareExpDropped({}); });
    // Closing the panel from a view toggles the Compare action, whose handler then closes it in
    // every built view.
    connect(view, &ExpListView::closeCompare, actionCompare, &QAction::trigger);
}

void MainWindow::restoreSplitter(QSplitter *splitter, QWidget *left, QWidget *right,
                                 const char *key)
{
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter->addWidget(left);
    splitter->addWidget(right);
    // Default widths for a first run; a stored state replaces them, and with nothing stored 200
    // and 1000 stay.
    splitter->setSizes({ 200, 1000 });
    const QByteArray state = AppConfig::instance()->value(QLatin1String(key)).toByteArray();
    if (!state.isEmpty())
        splitter->restoreState(state);
    setupSplitter(splitter);
}

QSize MainWindow::toolBarIconSize() const
{
    // Used for the main tool bar; applyIconSizes calls the free function of the same name through
    // "::".
    return largeToolBarIcons() ? QSize(32, 32) : QSize(24, 24);
}

int MainWindow::currentPage() const
{
    return m_stack->currentIndex();
}

NewExpWidget *MainWindow::capturePage()
{
    // Made once, and its capture menu filled at the same time, so the menu has its entries from
    // the first time it can show.
    if (!m_newExpWidget) {
        m_newExpWidget = new NewExpWidget(false, this);
        connect(m_newExpWidget, &NewExpWidget::expEnded, this, &MainWindow::expEnded);
        pageLayout(NewExpPage)->addWidget(m_newExpWidget);
        m_newExpWidget->fillCaptureMenu(m_captureMenu);
    }
    return m_newExpWidget;
}

CompareWindow *MainWindow::comparisonWindow()
{
    if (!m_compareWindow) {
        m_compareWindow = new CompareWindow(this);
        connect(m_compareWindow, &CompareWindow::backClicked, this,
                &MainWindow::backCompareClicked);
        // Its tab bars show every tab: on a narrow screen the page scrolls.
        pageLayout(ComparePage)->addWidget(scrollablePage(m_compareWindow, this));
        reachToolBarsByTab(m_compareWindow);
        // Made small; large icons chosen before it was made apply to it as to the open windows.
        if (largeToolBarIcons())
            sizeComparisonIcons(true);
    }
    return m_compareWindow;
}

void MainWindow::sizeComparisonIcons(bool large)
{
    setToolBarIconSizes(m_compareWindow, large);
    for (const char *name : { "TopViewWidget", "EnTopWidget" })
        if (auto *panel = m_compareWindow->findChild<QWidget *>(QLatin1String(name)))
            setToolButtonIconSizes(panel, large);
}

void MainWindow::keysToPage(int page)
{
    QWidget *shown = m_stack->widget(page);
    reachToolBarsByTab(shown);
    // The keys go with the page the user chose, into its first list; the capture page gives them
    // to its own Scan button.
    if (page == NewExpPage)
        return;
    focusFirstIn(shown, JSONTableView::staticMetaObject.className());
}

void MainWindow::buildPage(int page)
{
    // Each case returns at once when its page exists, so calling this from currentChanged and from
    // every accessor builds a page only once; other pages need no building.
    switch (page) {
    case LastScansPage:
        if (m_expLastWidget)
            return;
        m_expLastWidget = new ExpLastWidget(this);
        // Column 1 of the Recent table starts 130 pixels wide.
        m_expLastWidget->table()->horizontalHeader()->resizeSection(1, 130);
        m_lastScansView =
            setUpScansPage(m_expLastWidget, LastScansPage, "main/lastScansSplitter",
                           &MainWindow::expLastChanged, &MainWindow::expLastLabelListChanged);
        return;
    case ReceivedScansPage:
        if (m_expRecvWidget)
            return;
        m_expRecvWidget = new ExpRecvWidget(this);
        m_receivedScansView =
            setUpScansPage(m_expRecvWidget, ReceivedScansPage, "main/receivedScansSplitter",
                           &MainWindow::expRecvChanged, &MainWindow::expRecvLabelListChanged);
        return;
    case TrackerPage:
        if (m_trackerSplitter)
            return;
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
        // The tracker's charts scroll on a screen narrower than they need.
        restoreSplitter(m_trackerSplitter, m_trackerCardListWidget,
                        scrollablePage(m_trackerWidget, m_trackerSplitter), kTrackerSplitterKey);
        pageLayout(TrackerPage)->addWidget(m_trackerSplitter);
        return;
    case VideoPage:
        if (m_videoListWindow)
            return;
        m_videoListWindow = new VideoListWindow(this);
        connect(m_videoListWindow, &VideoListWindow::videoRemoved, this,
                &MainWindow::onVideoRemoved);
        pageLayout(VideoPage)->addWidget(m_videoListWindow);
        return;
    default:
        return;
    }
}

// Each accessor builds its page first, so none returns null for a page that buildPage makes.
CardListWidget *MainWindow::trackerCardListWidget()
{
    buildPage(TrackerPage);
    return m_trackerCardListWidget;
}

TrackerWidget *MainWindow::trackerWidget()
{
    buildPage(TrackerPage);
    return m_trackerWidget;
}

QSplitter *MainWindow::trackerSplitter()
{
    buildPage(TrackerPage);
    return m_trackerSplitter;
}

ExpLastWidget *MainWindow::expLastWidget()
{
    buildPage(LastScansPage);
    return m_expLastWidget;
}

ExpListView *MainWindow::lastScansView()
{
    buildPage(LastScansPage);
    return m_lastScansView;
}

ExpRecvWidget *MainWindow::expRecvWidget()
{
    buildPage(ReceivedScansPage);
    return m_expRecvWidget;
}

ExpListView *MainWindow::receivedScansView()
{
    buildPage(ReceivedScansPage);
    return m_receivedScansView;
}

VideoListWindow *MainWindow::videoListWindow()
{
    buildPage(VideoPage);
    return m_videoListWindow;
}

void MainWindow::showDatabasePage()
{
    // Checks the action as well as showing the page, for callers that did not come through the
    // action: the constructor, updateUploadButton and expEnded.
    actionDatabase->setChecked(true);
    m_stack->setCurrentIndex(DatabasePage);
}

void MainWindow::on_actionDatabase_triggered()
{
    // The group has already checked the action when this runs, so only the page changes.
    m_stack->setCurrentIndex(DatabasePage);
}

void MainWindow::on_actionRecent_triggered()
{
    buildPage(LastScansPage);
    m_stack->setCurrentIndex(LastScansPage);
}

void MainWindow::on_actionReceived_triggered()
{
    buildPage(ReceivedScansPage);
    m_stack->setCurrentIndex(ReceivedScansPage);
}

void MainWindow::on_actionUpload_triggered()
{
    m_stack->setCurrentIndex(UploadPage);
}

void MainWindow::on_actionTracker_triggered()
{
    buildPage(TrackerPage);
    // The tracker's cards and labels reload every time the page is opened.
    m_trackerCardListWidget->cardsModel()->refreshData();
    m_trackerCardListWidget->labelsModel()->refreshData();
    // The shown card's history may have grown since it was loaded.
    m_trackerWidget->setCardId(m_trackerWidget->model()->cardId());
    m_stack->setCurrentIndex(TrackerPage);
}

void MainWindow::on_actionVideo_triggered()
{
    // Reloaded on every visit, building the page first when needed.
    videoListWindow()->reload();
    m_stack->setCurrentIndex(VideoPage);
}

void MainWindow::updateScanActions()
{
    const QAbstractItemModel *list = nullptr;
    // The list is chosen by the checked page action, not the current page, so the choice holds
    // while the capture page shows. With Upload, Video or Calibration checked the list stays null
    // and the scan actions hide. Example: Recent checked with an empty list shows them disabled.
    if (actionDatabase->isChecked())
        list = m_cardListWidget->cardsModel();
    else if (actionRecent->isChecked())
        list = expLastWidget()->model();
    else if (actionReceived->isChecked())
        list = expRecvWidget()->model();
    else if (actionTracker->isChecked())
        list = trackerCardListWidget()->cardsModel();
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
    // Calibration needs no person and goes straight to the capture page.
    if (mode != ExperimentTypes::CALIBRATION_SCAN) {
        int cardId = -1;
        QString name;
        int sex = 0;
        QDate birthday;
        // On a card page the person comes from the current card, on Recent or Received from the
        // current scan's row; with no current row, or with any other page action checked, nothing
        // starts.
        if (actionDatabase->isChecked() || actionTracker->isChecked()) {
            const QSharedPointer<CardItem> card = currentCard(
                actionDatabase->isChecked() ? m_cardListWidget : trackerCardListWidget());
            if (!card)
                return;
            cardId = card->id();
            name = card->name();
            sex = card->sex();
            birthday = card->birthday();
        } else if (actionRecent->isChecked() || actionReceived->isChecked()) {
            const QSharedPointer<LastExpItem> scan = currentScan(
                actionRecent->isChecked() ? static_cast<ExpListWidgetBase *>(expLastWidget())
                                          : expRecvWidget());
            if (!scan)
                return;
            cardId = scan->cardid();
            name = scan->name();
            sex = scan->sex();
            birthday = scan->birthday();
        } else {
            return;
        }
        // Made on first use and given the person's card id, name, sex and birthday before the scan
        // kind is chosen.
        NewExpWidget *page = capturePage();
        page->setCardId(cardId);
        page->setUserName(name);
        page->setUserSex(sex);
        page->setUserBirthday(birthday);
    }
    // The page is made current before the tool bar hides, because updateMenuBar, run by the hide
    // event, shows the capture menu only when the capture page is already current.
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
    // A finished calculation reloads the lists that may show the new experiment; a run that was
    // neither calculated nor cancelled keeps the capture page.
    if (iscalc) {
        m_expListWidget->container()->table()->reloadFirstPage();
        // A page not built yet loads its list when it is.
        if (m_expLastWidget)
            m_expLastWidget->refresh();
        if (m_trackerCardListWidget)
            m_trackerCardListWidget->cardsModel()->refreshData();
    } else if (!cancel) {
        return;
    }
    // Showing the tool bar brings the window's menus back through the event filter. The page
    // returned to is the one whose action is still checked; Tracker goes through its handler so
    // its lists reload, and Upload, Video or Calibration lead to the database page.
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
    // The experiment list's model is taken as an ExpListModel and told the id of the card at the
    // new current row.
    model->setCardId(m_cardListWidget->cardsModel()->getIdByRow(current.row()));
}

void MainWindow::currentTrackerCardsRowChanged(const QModelIndex &current, const QModelIndex &)
{
    // A row whose item is not a CardItem gives the tracker a null card.
    m_trackerWidget->setCard(
        m_trackerCardListWidget->cardsModel()->getItemByRow(current.row()).dynamicCast<CardItem>());
}

void MainWindow::updateNewsIcon()
{
    m_news->setIcon(IconCache::icon(m_feedReader->newItems()
                                        ? QStringLiteral(":/images/icons/bell-badge.svg")
                                        : QStringLiteral(":/images/icons/bell.svg")));
}

void MainWindow::showNews()
{
    // Its place is under the bell: without the bell on screen (the tool bar is hidden while
    // the capture page is shown) it stays closed.
    const QToolButton *button = toolButtonForAction(m_news);
    if (!button || !button->isVisible())
        return;
    // Top-left corner at the bell's lower-left, then shrunk to fit the screen and moved inside it.
    m_feedWindow->move(button->mapToGlobal(QPoint(0, button->height())));
    m_feedWindow->resize(m_feedWindow->size().boundedTo(maximumSizeOnScreen(m_feedWindow, 0)));
    m_feedWindow->move(positionInsideScreen(m_feedWindow));
    m_feedWindow->show();
}

void MainWindow::openDeviceTuning()
{
    // Made without a parent, as a separate top-level window.
    auto *dialog = new TuneDeviceDialog;
    dialog->show();
}

// A list page not built yet loads its list and labels when it is: only the built ones reload.
void MainWindow::expListChanged()
{
    for (ExpListWidgetBase *panel : scanPanels(m_expLastWidget, m_expRecvWidget))
        panel->refresh();
}

void MainWindow::expLastChanged()
{
    // Recent and Received changes can change their row counts, which the scan actions depend on
    // while those pages are checked.
    for (ExpListWidgetBase *panel : scanPanels(m_expListWidget, m_expRecvWidget))
        panel->refresh();
    updateScanActions();
}

void MainWindow::expRecvChanged()
{
    for (ExpListWidgetBase *panel : scanPanels(m_expLastWidget, m_expListWidget))
        panel->refresh();
    updateScanActions();
}

void MainWindow::expListLabelListChanged()
{
    for (ExpListWidgetBase *panel : scanPanels(m_expLastWidget, m_expRecvWidget))
        panel->container()->labelModel()->refreshData();
}

void MainWindow::expLastLabelListChanged()
{
    for (ExpListWidgetBase *panel : scanPanels(m_expListWidget, m_expRecvWidget))
        panel->container()->labelModel()->refreshData();
}

void MainWindow::expRecvLabelListChanged()
{
    for (ExpListWidgetBase *panel : scanPanels(m_expListWidget, m_expLastWidget))
        panel->container()->labelModel()->refreshData();
}

void MainWindow::onVideoRemoved()
{
    // A removed video makes the built Recent list and the database list reload.
    for (ExpListWidgetBase *panel : scanPanels(m_expLastWidget, m_expListWidget))
        panel->refresh();
}

void MainWindow::expDropped(int expid, int destcardid)
{
    // Reached when an experiment is dropped on a card; the experiment list moves it to that card.
    m_expListWidget->moveExperiment(expid, destcardid);
}

void MainWindow::expListDoubleClicked(QSharedPointer<ExpItem> item)
{
    // Only LastExpItem rows carry the card id used here; other items are ignored.
    const auto scan = item.dynamicCast<LastExpItem>();
    if (!scan)
        return;
    m_cardListWidget->selectCard(scan->cardid());
    // trigger checks the database action and runs its handler, which shows the page.
    actionDatabase->trigger();
}

void MainWindow::endUploading()
{
    // After an upload the card list and, once built, the Recent list reload.
    m_cardListWidget->cardsModel()->refreshData();
    if (m_expLastWidget)
        m_expLastWidget->refresh();
    updateUploadButton();
}

void MainWindow::updateUploadButton()
{
    // Visible only with the edit permission and something that can be uploaded; its badge is then
    // redrawn with the count.
    if (canEditDatabase() && m_uploadWidget->isAnyUploadsCanBe()) {
        actionUpload->setVisible(true);
        drawUploadIcon();
        return;
    }
    // Before the action hides while its page is checked, the window goes to the database page, so
    // no page stays open without its action.
    if (actionUpload->isVisible() && actionUpload->isChecked())
        showDatabasePage();
    actionUpload->setVisible(false);
}

ExpListView *MainWindow::checkedView()
{
    // Builds the Recent or Received view when needed; any other checked action has no list view
    // and gives null.
    if (actionDatabase->isChecked())
        return m_expListView;
    if (actionRecent->isChecked())
        return lastScansView();
    if (actionReceived->isChecked())
        return receivedScansView();
    return nullptr;
}

void MainWindow::on_actionCompare_triggered()
{
    // Turning the panel on is ignored on a page without an experiment list; turning it off always
    // goes through. Every built view then follows m_compareShown, and setUpScansPage applies it to
    // views built later.
    if (!checkedView() && actionCompare->isChecked())
        return;
    m_compareShown = actionCompare->isChecked();
    for (ExpListView *view : { m_expListView, m_lastScansView, m_receivedScansView })
        if (view)
            view->showCompare(m_compareShown);
}

void MainWindow::compareClicked(QAction *action, QSharedPointer<CardItem> citem,
                                QVector<QSharedPointer<ExpItem>> expitems)
{
    Compare *compareList = Compare::instance();
    for (const QSharedPointer<ExpItem> &experiment : expitems) {
        QSharedPointer<CardItem> card = citem;
        // A Recent or Received row carries its own person, so a new CardItem is filled from it;
        // other rows use the card passed in.
        if (const auto scan = experiment.dynamicCast<LastExpItem>()) {
            card = QSharedPointer<CardItem>::create();
            scan->fillCardItem(card);
        }
        compareList->addExperiment(card, experiment);
    }
    // The sending action and the panel's Add button stay enabled only while the experiments can be
    // compared and at least one is not in the list yet.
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
        expLastWidget()->onCompareClicked();
    else if (actionReceived->isChecked())
        expRecvWidget()->onCompareClicked();
}

void MainWindow::compareRowsRemoved(int id)
{
    // Every built list page is told the removed id.
    for (ExpListWidgetBase *panel : scanPanels(m_expListWidget, m_expLastWidget, m_expRecvWidget))
        panel->compareRowRemoved(id);
}

void MainWindow::updateCompareData()
{
    // Tells which panel sent the change; called without a sender, no branch matches and nothing is
    // updated.
    const QObject *panel = sender();
    Compare *compareList = Compare::instance();
    if (panel == m_expListWidget) {
        // All database experiments belong to the current card; without one, nothing is updated.
        const QSharedPointer<CardItem> card = currentCard(m_cardListWidget);
        if (!card)
            return;
        for (const auto &item : m_expListWidget->container()->model()->items())
            compareList->updateExperiment(card, item.dynamicCast<ExpItem>());
    } else if (panel == m_expLastWidget || panel == m_expRecvWidget) {
        const auto *scans = static_cast<const ExpListWidgetBase *>(panel);
        // Each Recent or Received row is updated with a card filled from its own data.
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
    // The Compare icon shows the list's count as a badge at the tool bar's current icon size.
    setActionIcon(actionCompare, kCompareIcon, m_toolBar->iconSize(), Compare::instance()->count(),
                  true, false);
}

void MainWindow::compare(int exptype)
{
    // Remembered so that Back returns to the page the comparison was opened from.
    m_pageBeforeCompare = m_stack->currentIndex();
    m_stack->setCurrentIndex(ComparePage);
    // Hiding the tool bar also hides the menu bar here, since this is not the capture page.
    m_toolBar->hide();
    CompareWindow *window = comparisonWindow();
    window->loadExperiments(exptype);
    // The keys go to the window's first button (Back). The page could not give them: the window
    // is made on first use after the page is shown, and it is disabled while it loads, which
    // sends the keys on to whatever follows it.
    focusFirstIn(window);
}

void MainWindow::backCompareClicked()
{
    m_stack->setCurrentIndex(m_pageBeforeCompare);
    m_toolBar->show();
    // What the comparison before this one held is free by now; the window keeps only its own.
    returnFreedMemory();
}

void MainWindow::drawReceivedIcon()
{
    const UserData *user = UserData::instance();
    // Drawn only when both counts are above zero; otherwise the icon is left as it is.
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
    // The upload badge is redrawn only while its action shows.
    if (actionUpload->isVisible())
        drawUploadIcon();
}

void MainWindow::on_actionExpOpen_triggered()
{
    // A cancelled dialog gives an empty path, which openExperimentFile ignores.
    openExperimentFile(
        getOpenFileNameInLastDir(this, tr("Open File..."), QString(),
                                 tr("%1 files (*.lvd);;All Files (*)").arg(productName())));
}

void MainWindow::openExperimentFile(const QString &path)
{
    if (path.isEmpty())
        return;
    // Made without a parent. On failure the error text is read for the log before the window is
    // deleted.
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
    // In front of this window, which a start raises first. A file named by the program's own
    // start is shown once this window is up, from the event loop.
    const auto showInFront = [window] {
        window->show();
        window->raise();
        window->activateWindow();
    };
    // When this window is not shown yet, the new one is shown from the event loop; the timer's
    // context is the new window, so if it is deleted first the call is dropped.
    if (isVisible())
        showInFront();
    else
        QTimer::singleShot(0, window, showInFront);
}

void MainWindow::handleMessage(const QString &message)
{
    // Empty parts are skipped and needToShow is emitted for every message; only a message of
    // exactly one part other than "-d" is a file to open. Example: "-d" alone only emits
    // needToShow, and two parts open nothing.
    const QStringList parts = message.split(messageSeparator(), Qt::SkipEmptyParts);
    emit needToShow();
    if (parts.size() == 1 && parts.first() != QLatin1String("-d")) {
        emit experimentFileRequested(parts.first());
        openExperimentFile(parts.first());
    }
}

void MainWindow::on_actionLog_out_triggered()
{
    // Ends the event loop with logOutExitCode, where closeEvent ends it with 0.
    QCoreApplication::exit(logOutExitCode);
}

void MainWindow::on_actionViewDebugInfo_triggered()
{
    // Once the password has been accepted it is not asked again for the life of this window; the
    // ServiceAccess checker is made on first use and kept.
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
    // A top-level window modal to the whole application, shown maximized.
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
    // Geometry and the database splitter are stored on every close that goes through.
    config->setValue(QLatin1String(kGeometryKey), saveGeometry());
    config->setValue(QLatin1String(kCardsSplitterKey), m_cardsSplitter->saveState());
    // The tracker's splitter is stored only if its page was ever built.
    if (m_trackerSplitter)
        config->setValue(QLatin1String(kTrackerSplitterKey), m_trackerSplitter->saveState());
    event->accept();
    // Ends the program rather than going back to the login. Only a running loop is told: with
    // none, exit would end every event loop started later in this thread at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void MainWindow::on_actionSettings_triggered()
{
    SettingsDialog dialog(this);
    Ui::SettingsDialog *form = dialog.ui.get();
    ThemeManager *theme = ThemeManager::instance();
    // The dialog starts from the current theme and icon choices.
    form->AutoThemeRadio->setChecked(theme->isAuto());
    form->ManualThemeRadio->setChecked(!theme->isAuto());
    form->LightThemeRadio->setChecked(!theme->isDark());
    form->DarkThemeRadio->setChecked(theme->isDark());
    form->LargeIconsCheck->setChecked(largeToolBarIcons());

    // The open windows' widgets give the current state; where none is open, a hidden stand-in
    // reads it from the settings and, after OK, writes it back for the windows opened later.
    std::unique_ptr<ChakraWidget> chakraStandIn;
    // findChild searches all descendants and takes the first ChakraWidget it finds.
    ChakraWidget *chakras = findChild<ChakraWidget *>();
    if (!chakras) {
        chakraStandIn = std::make_unique<ChakraWidget>();
        chakraStandIn->loadSettings(QLatin1String(kChakraGroup));
        chakras = chakraStandIn.get();
    }
    form->ChakrasRadio->setChecked(!chakras->onlyCenters());
    form->EnergyCentersRadio->setChecked(chakras->onlyCenters());
    form->ColorViewRadio->setChecked(!chakras->simpleView());
    form->SimpleViewRadio->setChecked(chakras->simpleView());

    std::unique_ptr<MultiPlotWidget> plotsStandIn;
    MultiPlotWidget *plots = findChild<MultiPlotWidget *>();
    if (!plots) {
        plotsStandIn = std::make_unique<MultiPlotWidget>();
        plotsStandIn->loadSettings(QLatin1String(kPlotsGroup));
        plots = plotsStandIn.get();
    }
    dialog.setColor(QStringLiteral("LabelColor"), plots->labelColor());
    dialog.setColor(QStringLiteral("BlockColor"), plots->blockColor());
    // Values outside a box's range show clamped, and OK applies them so.
    form->FontSizeSpinBox->setValue(plots->fontSize());
    form->GraduationSpinBox->setValue(plots->graduation());
    form->PrecissionSpinBox->setValue(plots->precision());
    form->ShowSecondsCheckBox->setChecked(plots->showSeconds());
    form->ShowPointsCheckBox->setChecked(plots->showPoints());

    QList<ToolBarTabInfo> fullScanTabs;
    if (const EnergyWindow *fullScan = findChild<EnergyWindow *>()) {
        fullScanTabs = fullScan->tabList();
    } else {
        // Only its tabs are needed. It goes at once: a full-scan window stores its chakra view
        // when it goes, which after OK would undo the new choice.
        fullScanTabs = EnergyWindow().tabList();
    }
    fillTabOrder(form->FullScanTabs, fullScanTabs, kFullScanTabsKey);
    // The comparison's tabs come from the list its window makes its bar from: no window is made
    // for them. One made later reads what OK stores.
    fillTabOrder(form->FullScanCompareTabs, CompareWindow::availableTabs(chakras->onlyCenters()),
                 kCompareTabsKey);

    if (dialog.exec() != QDialog::Accepted)
        return;

    // The dark choice applies only to the manual theme.
    theme->setAuto(form->AutoThemeRadio->isChecked());
    if (!form->AutoThemeRadio->isChecked())
        theme->setDark(form->DarkThemeRadio->isChecked());

    const bool large = form->LargeIconsCheck->isChecked();
    // The choice is stored first, then applied to the open lists, containers and finger windows.
    setLargeToolBarIcons(large);
    applyIconSizes(large);

    // A window lays its tabs out again (a full scan's loading its experiment anew, which also
    // draws the summary's chakra picture in the chakra view chosen) only when what it shows
    // changed.
    const bool fullScanTabsChanged = storeTabOrder(form->FullScanTabs, kFullScanTabsKey);
    const bool compareTabsChanged = storeTabOrder(form->FullScanCompareTabs, kCompareTabsKey);
    // Compared before the chakra widget takes the new values below, since afterwards both sides
    // would always match.
    const bool chakraViewChanged =
        chakras->onlyCenters() != form->EnergyCentersRadio->isChecked()
        || chakras->simpleView() != form->SimpleViewRadio->isChecked();

    chakras->setOnlyCenters(form->EnergyCentersRadio->isChecked());
    chakras->setSimpleView(form->SimpleViewRadio->isChecked());
    chakras->saveSettings(QLatin1String(kChakraGroup));

    if (m_compareWindow) {
        if (compareTabsChanged)
            m_compareWindow->applyTabSettings();
        // The comparison window, if made, always reloads its chakra options and its tabs only when
        // their order changed.
        m_compareWindow->reloadChakraSettings();
        sizeComparisonIcons(large);
    }

    // The main tool bar follows the new icon choice.
    m_toolBar->setIconSize(toolBarIconSize());
    // The counters are pictures drawn at the tool bar's size.
    updateCounterIcons();

    // Each full-scan window lays its tabs out again only when its tabs or the chakra view changed,
    // and always re-reads the chakra options.
    for (EnergyWindow *window : findChildren<EnergyWindow *>()) {
        if (fullScanTabsChanged || chakraViewChanged)
            window->applyTabSettings();
        window->applyChakraSettings();
    }

    plots->setLabelColor(dialog.color(QStringLiteral("LabelColor")));
    plots->setBlockColor(dialog.color(QStringLiteral("BlockColor")));
    plots->setFontSize(form->FontSizeSpinBox->value());
    plots->setGraduation(form->GraduationSpinBox->value());
    plots->setPrecision(form->PrecissionSpinBox->value());
    plots->setShowSeconds(form->ShowSecondsCheckBox->isChecked());
    plots->setShowPoints(form->ShowPointsCheckBox->isChecked());
    plots->saveSettings(QLatin1String(kPlotsGroup));
    if (!plotsStandIn) {
        for (MultiPlotWidget *each : findChildren<MultiPlotWidget *>())
            each->loadSettings(QLatin1String(kPlotsGroup));
    }
    // What OK applied is on disk when it returns: a program ended by a signal (a logout) keeps it.
    // A file that cannot take it is named, with the reason, for the user to free or fix.
    QString reason;
    if (!AppConfig::instance()->sync(&reason))
        warnFileNotWritten(this, dialog.windowTitle(), AppConfig::instance()->fileName(), reason);
}

void MainWindow::applyIconSizes(bool large)
{
    // Card lists and list containers among this window's descendants take the new size on their
    // tool bars.
    for (CardListWidget *cards : findChildren<CardListWidget *>())
        setToolBarIconSizes(cards, large);
    for (ExpListContainer *container : findChildren<ExpListContainer *>()) {
        setToolBarIconSizes(container, large);
        if (auto *button =
                container->findChild<QToolButton *>(QStringLiteral("AddNoteToExperimentButton")))
            button->setIconSize(::toolBarIconSize());
    }
    QList<ViewFingerWindow *> fingerWindows;
    // Finger windows may be top-level windows of their own or children of this one; both kinds are
    // collected.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *finger = qobject_cast<ViewFingerWindow *>(window))
            fingerWindows.append(finger);
    fingerWindows += findChildren<ViewFingerWindow *>();
    for (ViewFingerWindow *finger : qAsConst(fingerWindows)) {
        setToolBarIconSizes(finger, large);
        if (auto *panel = finger->findChild<QWidget *>(QStringLiteral("FingerParamsToolbarWidget")))
            setToolButtonIconSizes(panel, large);
    }
    for (ViewExpWidget *view : findChildren<ViewExpWidget *>())
        setToolBarIconSizes(view, large);
}

void MainWindow::on_actionSaveDebugInfo_triggered()
{
    // One save at a time: a request while one runs is ignored, and the action stays disabled until
    // it ends.
    if (m_debugInfoSave.isRunning())
        return;
    const QString path =
        getSaveFileNameInLastDir(this, tr("Save debug information"),
                                 debugInfoFileName(QTime::currentTime()), tr("Zip files (*.zip)"));
    if (path.isEmpty())
        return;
    // The waiting panel over the central widget is found again by its object name and deleted in
    // debugInfoSaved.
    auto *panel = new CustomMessageForm(1, tr("Saving debug information"),
                                        tr("Please be patient. This may take a few moments."),
                                        centralWidget());
    panel->setObjectName(QStringLiteral("SavingDebugInfoPanel"));
    panel->show();
    actionSaveDebugInfo->setEnabled(false);
    // The log folder may hold many pictures: packing them must not stop the window.
    m_debugInfoSave.setProperty("path", path);
    // Runs on a pool thread with the path captured by value; the result is empty on success and
    // holds the reason on failure.
    m_debugInfoSave.setFuture(QtConcurrent::run([path]() -> std::optional<QString> {
        QString reason;
        if (DebugLogger::instance()->saveDebugInfo(path, &reason))
            return std::nullopt;
        return reason;
    }));
}

void MainWindow::debugInfoSaved(const QString &path)
{
    // If the panel is not found, delete gets null and does nothing.
    delete centralWidget()->findChild<CustomMessageForm *>(QStringLiteral("SavingDebugInfoPanel"));
    actionSaveDebugInfo->setEnabled(true);
    // An empty result means the archive was written; only a failure is logged and shown.
    const std::optional<QString> failure = m_debugInfoSave.result();
    if (!failure)
        return;
    writeDebugLog(QStringLiteral("Debug information not saved to %1 (%2)").arg(path, *failure));
    DialogChooser::current()->critical(this, windowTitle(), fileNotWrittenText(path, *failure));
}

void MainWindow::on_actionHelp_triggered()
{
    openWebPageOrTell(this,
                      UserData::instance()->getFunctionOptionString(QStringLiteral("urls"),
                                                                    QStringLiteral("help")));
}

void MainWindow::on_actionMy_Account_triggered()
{
    openWebPageOrTell(this,
                      UserData::instance()->getFunctionOptionString(QStringLiteral("urls"),
                                                                    QStringLiteral("account")));
}

void MainWindow::updateAvailable(const QString &newVersion)
{
    // A prompt still open, from this or an earlier window, makes a later found version ask
    // nothing.
    if (updatePrompt())
        return;
    // Without parent: it stays when this window goes with a log-out.
    auto *box = new QMessageBox(QMessageBox::Information, productName(), tr("Software Update"),
                                QMessageBox::Yes | QMessageBox::No);
    box->setObjectName(QStringLiteral("UpdatePromptBox"));
    // The version is escaped because the informative text carries a bold tag and so can be shown
    // as rich text.
    box->setInformativeText(tr("New version of %1 is available (<b>%2</b>). Would you like to "
                               "download and install now?")
                                .arg(productName(), newVersion.toHtmlEscaped()));
    // Enter must not start an update the user did not choose.
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // Only Yes starts the update; No just closes the box, which then deletes itself.
    connect(box, &QMessageBox::buttonClicked, box, [box](QAbstractButton *button) {
        if (box->standardButton(button) == QMessageBox::Yes)
            Updater::shared()->startUpdate();
    });
    // Stored before opening, so that updatePrompt() sees the box until it is deleted.
    updatePrompt() = box;
    box->open();
}
