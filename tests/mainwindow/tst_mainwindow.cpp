/*
 * Tests MainWindow inside one shared environment that initTestCase starts with an emulated device,
 * logs into and waits on until the device connects. Each test builds its own window and drives it
 * through its actions, pages and signals. The tests cover window size and layout storage, the tool
 * bar's options, pages built on first use, the compare panel and counter badges, returns from a
 * scan, files opened from later starts, refused closes, how start-up copes with the order of
 * service answers, themes, settings on disk and direction icons. Singletons such as Compare,
 * AppConfig and ThemeManager outlive each test, so tests put back what they change. The first test
 * relies on running before any other touches the settings.
 */
#include "mainwindowenv.h"
#include "mainwindowtools.h"
#include "../core/crudini.h"
#include "../lists/fakecontentsource.h"
#include "../lists/offlinefiles.h"
#include "../compare/externaltools.h"
#include "../results/stressfixture.h"
#include "../widgets/fakedialogchooser.h"
#include "compare/compare.h"
#include "compare/comparefiltermodel.h"
#include "compare/ui/comparelistwindow.h"
#include "compare/ui/comparewindow.h"
#include "core/appconfig.h"
#include "core/iconcache.h"
#include "core/ui/thememanager.h"
#include "data/scanjournal.h"
#include "devicecontrol/devicecontroller.h"
#include "energy/energywindow.h"
#include "energy/energywindowform.h"
#include "reports/ui/paramsexportdialog.h"
#include "reports/ui/videolistwindow.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/expitem.h"
#include "lists/expmodel.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/ui/explastwidget.h"
#include "lists/ui/explistview.h"
#include "lists/ui/explistwidget.h"
#include "lists/ui/exprecvwidget.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/singleexperimentwindow.h"
#include "lists/ui/uploadwidget.h"
#include "lists/ui/viewexpwidget.h"
#include "mainwindow/mainwindow.h"
#include "widgets/mirrormenu.h"
#include "results/parameterswindow.h"
#include "scan/scanner.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/newexpwidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "scan/ui/scanuihelpers.h"
#include "tests/paintedtext.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/rpcworker.h"
#include "views/fingerpanel.h"
#include "views/viewfingerwindow.h"
#include "widgets/guihelpers.h"
#include "widgets/legendwidget.h"
#include "widgets/toolbaricons.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Object names of the actions in their order, so lists of actions compare as plain string lists.
QStringList names(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *each : actions)
        list.append(each->objectName());
    return list;
}

// The tool-bar actions to the right of its spacer, in their order.
QList<QAction *> rightEndActions(QToolBar *bar)
{
    // Finds the spacer as the first tool-bar widget that expands horizontally and is not a tool
    // button, and returns every action after it; with no such widget the list is empty.
    QList<QAction *> actions;
    bool pastSpacer = false;
    for (QAction *each : bar->actions()) {
        QWidget *widget = bar->widgetForAction(each);
        // Any later widget of the same kind is also skipped, so only real actions are returned.
        if (widget && widget->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding
            && !qobject_cast<QToolButton *>(widget)) {
            pastSpacer = true;
            continue;
        }
        // Actions before the spacer are ignored, as are those whose tool-bar widget is the spacer
        // itself.
        if (pastSpacer)
            actions.append(each);
    }
    return actions;
}

// Renders an icon at 24 x 24 so two icons compare pixel by pixel; badges and theme colours change
// the image even when the icon's source file is the same.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(24, 24)).toImage();
}

// The experiment download folder, where offline experiments wait for their upload.
QString downloadFolder()
{
    // The cache folder of the experiment download source; offline experiments are written here,
    // and the comparison test copies its files here too.
    return ContentSourceManager::instance()
        ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
        ->cacheDir();
}

// An offline full scan waiting for its upload under that file name; empty when not written.
QString writeOfflineExperiment(const QString &name)
{
    // The file is stamped with the current time; the returned path is empty when
    // OfflineFiles::write fails, which callers check before going on.
    const QString path = downloadFolder() + QLatin1Char('/') + name;
    const QDateTime now = QDateTime::currentDateTime();
    return OfflineFiles::write(path, ExperimentTypes::FULL_SCAN, QStringLiteral("Offline Person"),
                               now, now)
        ? path
        : QString();
}

// A full scan of that person in the folder under that name; empty when not written.
QString writeFullScan(const QTemporaryDir &dir, const QString &name, const QString &person)
{
    // Fixed start and end times make the file's contents independent of when the test runs.
    const QString file = dir.filePath(name);
    const QDateTime at(QDate(2024, 5, 7), QTime(9, 30));
    return OfflineFiles::write(file, ExperimentTypes::FULL_SCAN, person, at, at) ? file : QString();
}

// What the service stored for the experiments uploaded with that chip id, one line each:
// card id, type, length and the uploaded data, read from its database by Python's own sqlite3.
QStringList storedUploads(const LocalService *service, const QString &chipId)
{
    // Runs python3 with an inline script; the database path and chip id go in as argv 1 and 2 and
    // the id reaches SQL as a bound parameter. Rows come back ordered by id with fields joined by
    // "|".
    QProcess python;
    python.start(QStringLiteral("python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import sqlite3, sys\n"
                                  "db = sqlite3.connect(sys.argv[1])\n"
                                  "for row in db.execute('SELECT cardid, exptype, explength,"
                                  " expdata FROM experiments WHERE chipid = ? ORDER BY id',"
                                  " (sys.argv[2],)):\n"
                                  "    print('|'.join(str(v) for v in row))\n"),
                   service->folder() + QStringLiteral("/service.sqlite"), chipId });
    // On a 60-second timeout or a non-zero exit the single returned line starts with "python3
    // failed:" and carries stderr, so the caller's comparison fails showing why.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return { QStringLiteral("python3 failed: ")
                 + QString::fromUtf8(python.readAllStandardError()) };
    // SkipEmptyParts drops the trailing line feed's empty entry, so no stored rows give an empty
    // list.
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// A stand-in service for the start of the main window: five cards ("Anna Berg" first, ids 1 to
// 5 in name order), three experiments of each card (ids card × 100 + 0..2, as many as a page
// holds), no labels and no other lists; anything else is refused.
const QStringList startCards = { "Anna Berg", "Demo User", "Karl Ek", "Mira Holm", "Otto Lind" };

// Builds the reply for one call by method name. Card lists are paged by frompos and limit,
// experiment lists hold up to three per positive card id, the card look-up and labels have fixed
// answers, and any other method gets error code 1.
QJsonValue startAnswer(const FakeContentSource::Call &call)
{
    const QJsonObject &p = call.params;
    if (call.method == QLatin1String("cards_getCards")) {
        const int from = p.value(QStringLiteral("frompos")).toInt();
        // The page end is clamped to the five cards: frompos 3 and limit 10 give rows 3 and 4 with
        // ids 4 and 5, and total stays 5.
        const int end = qMin(startCards.size(), from + p.value(QStringLiteral("limit")).toInt());
        QJsonArray list;
        for (int i = from; i < end; ++i)
            list.append(QJsonObject { { "id", i + 1 }, { "name", startCards.at(i) }, { "sex", 0 },
                                      { "birthday", "" }, { "comments", "" }, { "label", 0 } });
        return QJsonObject { { "errorcode", 0 }, { "total", startCards.size() },
                             { "cardslist", list }, { "alphabet", "ADKMO" } };
    }
    // The look-up always answers id 2 on page 0, whatever was asked.
    if (call.method == QLatin1String("cards_findCard"))
        return QJsonObject { { "errorcode", 0 }, { "retid", 2 }, { "pagenum", 0 } };
    if (call.method == QLatin1String("labels_getLabels"))
        return QJsonObject { { "errorcode", 0 }, { "total", 0 }, { "labellist", QJsonArray() } };
    // Matches every method that starts with "exp_get" and ends with "List", so each kind of
    // experiment list gets the same answer.
    if (call.method.startsWith(QLatin1String("exp_get")) && call.method.endsWith("List")) {
        const int card = p.value(QStringLiteral("cardid")).toInt();
        // Without a limit three are sent; a limit of 1 gives a single experiment while total still
        // reports 3, which the short-table test relies on.
        const int count = qMin(3, p.value(QStringLiteral("limit")).toInt(3));
        QJsonArray list;
        // A card id of 0 or below gives an empty list and total 0; card 4 with limit 2 gives ids
        // 400 and 401.
        for (int k = 0; card > 0 && k < count; ++k)
            list.append(QJsonObject { { "id", card * 100 + k }, { "exptype", 1 },
                                      { "dt", 1700000000 - k }, { "length", 60 }, { "label", 0 } });
        return QJsonObject { { "errorcode", 0 }, { "total", card > 0 ? 3 : 0 },
                             { "explist", list } };
    }
    // Any call not listed above is refused with error code 1.
    return QJsonObject { { "errorcode", 1 } };
}

// Answers the call that a fake source waits on (each asks one thing at a time) when it is of that
// method, or of any method for an empty one; false when none such waits.
bool answerStartCall(const QString &method)
{
    // Sources that were destroyed (a null QPointer) or have nothing waiting are skipped; at most
    // one call is answered per call of this function.
    for (const QPointer<FakeContentSource> &source : FakeContentSource::made()) {
        if (!source || source->pending() == 0)
            continue;
        // `answered` counts the replies already given, so calls.at(answered) is the oldest call
        // still waiting.
        const FakeContentSource::Call call = source->calls.at(source->answered);
        // If the waiting call has a different method, the next source is tried; the call stays
        // waiting.
        if (method.isEmpty() || call.method == method) {
            source->reply(startAnswer(call));
            return true;
        }
    }
    return false;
}

// Answers the start's calls in the order asked until the window shows what `shown` looks for and
// no call waits; the caller's checks say what is missing when that does not come.
template<typename Shown>
void answerStartCallsUntil(Shown shown)
{
    (void)QTest::qWaitFor(
        [&shown] {
            // Answering one call can make a source ask its next one, so the loop keeps answering
            // until nothing waits, and only then is the window checked.
            while (answerStartCall(QString())) { }
            return shown();
        },
        10000);
}

// The id of the card chosen in the main window's card list, -1 when none is.
int chosenCard(MainWindow &window)
{
    // The id comes from the card model by table row; -1 when no row is current.
    CardListWidget *cards = window.cardListWidget();
    const int row = cards->table()->currentRow();
    return row >= 0 ? cards->cardsModel()->getIdByRow(row) : -1;
}

// The ids the chosen card's experiment list holds, in row order.
QVector<int> listedExperiments(MainWindow &window)
{
    // Reads the ids straight from the experiment model, whatever the table shows or hides.
    ExpModel *experiments = window.expListWidget()->model();
    QVector<int> ids;
    for (int row = 0; row < experiments->rowCount(); ++row)
        ids << experiments->getIdByRow(row);
    return ids;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Every test needs a logged-in service session and a connected device; the device gets 30
    // seconds to connect.
    void initTestCase()
    {
        QVERIFY(m_env.start(QStringLiteral("Emulator")));
        QVERIFY(MainWindowEnv::logIn());
        DeviceController *device = DeviceController::instance();
        QTRY_VERIFY_WITH_TIMEOUT(device->connected(), 30000);
    }
    // Compare is cleared while the environment is still running, before it is stopped.
    void cleanupTestCase()
    {
        Compare::instance()->clear();
        m_env.stop();
    }
    void init()
    {
        // Restores the full set of functions before every test, so a test that narrows them does
        // not affect the next.
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        m_chooser = std::make_unique<FakeDialogChooser>();
    }
    void cleanup()
    {
        // Clears the directory chooser as well, since importOnlyOnTheCapturePage installs one that
        // captures a local counter.
        m_chooser.reset();
        setDirectoryChooser({});
    }

    // Runs first, on the engine's fresh settings.
    void firstStartIsCentredAndClosingStoresTheLayout()
    {
        // The three layout keys must be absent here, which is only true on the environment's fresh
        // settings.
        AppConfig *config = AppConfig::instance();
        for (const char *key : { "main/geometry", "main/cardsSplitter", "main/trackerSplitter" })
            QVERIFY2(!config->contains(QLatin1String(key)), key);
        QList<int> cardSizes;
        QList<int> trackerSizes;
        QSize resized;
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // 1000 x 600, or as much of it as the screen's available area holds (the test's
            // screen may be smaller).
            const QRect available = availableScreenGeometry(&window);
            // The room is the available screen area less the frame's margins, and each dimension
            // is the smaller of 1000 x 600 and that room. On an 800 x 560 room, for example, both
            // size and minimum are 800 x 560.
            const QSize room = available.size() - (window.frameGeometry().size() - window.size());
            QCOMPARE(window.size(), QSize(1000, 600).boundedTo(room));
            QCOMPARE(window.minimumSize(), QSize(1000, 600).boundedTo(room));
            // The frame's centre must lie within 4 pixels, by Manhattan distance, of the available
            // area's centre.
            const QPoint offset = window.frameGeometry().center() - available.center();
            QVERIFY2(offset.manhattanLength() <= 4,
                     qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
            QVERIFY(action(&window, "actionDatabase")->isChecked());
            QCOMPARE(window.currentPage(), int(MainWindow::DatabasePage));
            QVERIFY(window.toolBar()->isVisible());

            // Asking for less than the minimum leaves the window at its minimum size.
            window.resize(500, 300);
            QCOMPARE(window.size(), QSize(1000, 600).boundedTo(room)); // never smaller
            // Also bounded by the room, so the size asked for is a size the window can really
            // take.
            resized = QSize(1100, 700).boundedTo(room);
            window.resize(resized);
            // The splitter sizes are read back after setting, since a splitter may adjust the
            // sizes it is given.
            window.cardsSplitter()->setSizes({ 300, 700 });
            window.trackerSplitter()->setSizes({ 250, 750 });
            cardSizes = window.cardsSplitter()->sizes();
            trackerSizes = window.trackerSplitter()->sizes();
            QVERIFY(window.close());
        }
        // Closing the window must store all three keys.
        for (const char *key : { "main/geometry", "main/cardsSplitter", "main/trackerSplitter" })
            QVERIFY2(config->contains(QLatin1String(key)), key);

        // A new window must come back at the stored size with the same splitter sizes.
        MainWindow again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.size(), resized);
        QCOMPARE(again.cardsSplitter()->sizes(), cardSizes);
        QCOMPARE(again.trackerSplitter()->sizes(), trackerSizes);
    }

    // Each row sets the functions from JSON, then lists the scan actions expected after the
    // tool-bar spacer in order, their texts, and other actions that must be shown or hidden.
    void toolBarFollowsTheOptions_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QStringList>("scanActions");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // The names from the options become the texts of the two scan actions; everything outside
        // "scan" is missing, so the other actions are hidden.
        QTest::newRow("full scan and one finger")
            << QByteArray(R"({"scan": {"one_finger": true, "one_finger_name": "Single",
                                       "full_scan": true, "full_scan_name": "Whole body"}})")
            << QStringList { "actionNewEnergyField", "actionNewOneFingerScan" }
            << QStringList { "Whole body", "Single" } << QStringList {}
            << QStringList { "actionCalibration", "actionCompare", "actionTracker", "actionVideo" };
        // With no scan function nothing follows the spacer, and calibration is hidden too.
        QTest::newRow("no scan function")
            << QByteArray(R"({"view": {}, "addons": {"tracker": true, "record_video": true}})")
            << QStringList {} << QStringList {}
            << QStringList { "actionCompare", "actionTracker", "actionVideo" }
            << QStringList { "actionCalibration" };
        QTest::newRow("every kind")
            << MainWindowEnv::allOptions()
            << QStringList { "actionNewEnergyField", "actionNewParameters",
                             "actionNewOneFingerScan", "actionNewEnv" }
            << QStringList { "Full Scan", "Stress Scan", "One Finger", "Environment" }
            << QStringList { "actionCalibration", "actionCompare", "actionTracker", "actionVideo" }
            << QStringList {};
    }
    void toolBarFollowsTheOptions()
    {
        QFETCH(QByteArray, options);
        QFETCH(QStringList, scanActions);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        // Set before the window is built, since the tool bar is checked straight after
        // construction.
        MainWindowEnv::setFunctions(options);
        MainWindow window;
        // Text and tooltip of each action after the spacer must both equal the expected text.
        const QList<QAction *> right = rightEndActions(window.toolBar());
        QCOMPARE(names(right), scanActions);
        for (int i = 0; i < right.size(); ++i) {
            QCOMPARE(right.at(i)->text(), texts.at(i));
            QCOMPARE(right.at(i)->toolTip(), texts.at(i));
        }
        for (const QString &name : shown)
            QVERIFY2(action(&window, qPrintable(name))->isVisible(), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(!action(&window, qPrintable(name))->isVisible(), qPrintable(name));
    }

    // Scan actions are shown but disabled until cards have arrived. They are hidden and disabled
    // on the Upload and Video pages and while calibration is checked, and shown and enabled again
    // on the Database page.
    void newExperimentActionsFollowThePage()
    {
        MainWindow window;
        window.show();
        QAction *fullScan = action(&window, "actionNewEnergyField");
        // The cards have not arrived yet: no one to scan.
        QCOMPARE(window.cardListWidget()->cardsModel()->rowCount(), 0);
        // Called directly, since at this point nothing has yet made the window update its actions.
        window.updateScanActions();
        QVERIFY(fullScan->isVisible());
        QVERIFY(!fullScan->isEnabled());
        QVERIFY(waitForRows(window.cardListWidget()->cardsModel(), 1));
        // Enabled once the first card row arrives.
        QTRY_VERIFY(fullScan->isEnabled());

        // Upload and Video are pages; Calibration starts on the capture page and keeps the page.
        const auto checkHidden = [&window](const char *page) {
            // All four scan actions must be both hidden and disabled, and the page name says where
            // a check failed.
            for (const char *scan : { "actionNewEnergyField", "actionNewParameters",
                                      "actionNewOneFingerScan", "actionNewEnv" }) {
                QVERIFY2(!action(&window, scan)->isVisible(), page);
                QVERIFY2(!action(&window, scan)->isEnabled(), page);
            }
        };
        action(&window, "actionUpload")->trigger();
        checkHidden("Upload");
        action(&window, "actionVideo")->trigger();
        QCOMPARE(window.currentPage(), int(MainWindow::VideoPage));
        checkHidden("Video");
        // setChecked emits toggled but not triggered, so the update is asked for explicitly after
        // it.
        action(&window, "actionCalibration")->setChecked(true);
        window.updateScanActions();
        checkHidden("Calibration");
        // Database is a list page, so the scan actions come back.
        action(&window, "actionDatabase")->trigger();
        QVERIFY(fullScan->isVisible());
        QVERIFY(fullScan->isEnabled());
    }

    // The Recent, Received, Tracker and Video pages are built on first use, however they are
    // reached: by their action, by the stack itself, or by asking the window for their panel.
    void pagesAreBuiltOnFirstUse_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("actionName");
        QTest::newRow("Recent") << int(MainWindow::LastScansPage) << "actionRecent";
        QTest::newRow("Received") << int(MainWindow::ReceivedScansPage) << "actionReceived";
        QTest::newRow("Tracker") << int(MainWindow::TrackerPage) << "actionTracker";
        QTest::newRow("Video") << int(MainWindow::VideoPage) << "actionVideo";
    }
    // The page counts as built when its stack widget's layout holds something. Three windows check
    // the three ways in: the action, the stack's own index change, and the panel accessor. Each
    // way must build the page once.
    void pagesAreBuiltOnFirstUse()
    {
        QFETCH(int, page);
        QFETCH(QString, actionName);
        // A page's layout is empty until it is built.
        const auto built = [](MainWindow &window, int index) {
            return window.stack()->widget(index)->layout()->count() > 0;
        };
        const auto panel = [](MainWindow &window, int index) -> QWidget * {
            switch (index) {
            case MainWindow::LastScansPage:
                return window.lastScansView();
            case MainWindow::ReceivedScansPage:
                return window.receivedScansView();
            case MainWindow::TrackerPage:
                return window.trackerSplitter();
            default:
                return window.videoListWindow();
            }
        };
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // A fresh window has not built the page yet.
            QVERIFY(!built(window, page));
            action(&window, actionName.toLatin1().constData())->trigger();
            QCOMPARE(window.currentPage(), page);
            QVERIFY(built(window, page));
            QVERIFY(window.stack()->widget(page)->isAncestorOf(panel(window, page)));
            QTRY_VERIFY(panel(window, page)->isVisible());
        }
        {
            // Setting the stack index alone, without the action, must build the page, and with
            // exactly one item.
            MainWindow window;
            window.stack()->setCurrentIndex(page);
            QVERIFY(built(window, page));
            QCOMPARE(window.stack()->widget(page)->layout()->count(), 1);
        }
        {
            // Asking for the panel builds the page even while the window is hidden and another
            // page shows.
            MainWindow window;
            QWidget *asked = panel(window, page);
            QVERIFY(asked);
            QVERIFY(window.stack()->widget(page)->isAncestorOf(asked));
            // Asked again or shown, the page is not built twice.
            QCOMPARE(panel(window, page), asked);
            // Showing the page after the panel exists must not add a second copy.
            window.stack()->setCurrentIndex(page);
            QCOMPARE(window.stack()->widget(page)->layout()->count(), 1);
        }
    }

    // A list page built after the compare panels were opened shows its panel too.
    void laterListPageTakesTheComparePanel()
    {
        // Cleared so the compare panels start from an empty list whatever earlier tests left.
        Compare::instance()->clear();
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        action(&window, "actionCompare")->trigger();
        QVERIFY(!window.expListView()->compareList()->isHidden());
        action(&window, "actionRecent")->trigger();
        QVERIFY(!window.lastScansView()->compareList()->isHidden());
        action(&window, "actionCompare")->trigger();
        QVERIFY(window.lastScansView()->compareList()->isHidden());
        QVERIFY(window.receivedScansView()->compareList()->isHidden());
    }

    // Calculated: lists reload and the window goes back to the Database page. Cancelled: it goes
    // back without reloading. Neither: it stays on the capture page with the tool bar hidden.
    void experimentEndReturnsToTheLists_data()
    {
        QTest::addColumn<bool>("iscalc");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<bool>("returns");
        QTest::newRow("calculated") << true << false << true << true;
        QTest::newRow("cancelled") << false << true << false << true;
        QTest::newRow("calibration failed") << false << false << false << false;
    }
    // Fills every list, chooses a card and its third experiment, fakes the capture page, then ends
    // the experiment and checks reloads, page, tool bar and kept or reset selection.
    void experimentEndReturnsToTheLists()
    {
        QFETCH(bool, iscalc);
        QFETCH(bool, cancel);
        QFETCH(bool, reloads);
        QFETCH(bool, returns);
        // Shown: the lists size their pages to their tables before they load.
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The lists load once their pages have been shown.
        action(&window, "actionRecent")->trigger();
        // The Recent and Tracker lists load only after their pages have been shown, so both are
        // visited before the checks below count on them.
        QVERIFY(waitForRows(window.expLastWidget()->model(), 1));
        action(&window, "actionTracker")->trigger();
        QVERIFY(waitForRows(window.trackerCardListWidget()->cardsModel(), 1));
        action(&window, "actionDatabase")->trigger();
        CardListWidget *cards = window.cardListWidget();
        JSONTableView *experiments = window.expListWidget()->table();
        // The lists that follow each other settle before and after the card is chosen.
        const QList<JSONModel *> models = { cards->cardsModel(), window.expListWidget()->model(),
                                            window.expLastWidget()->model(),
                                            window.expRecvWidget()->model(),
                                            window.trackerCardListWidget()->cardsModel() };
        // True when none of the five models is waiting for the service.
        const auto settled = [&models] {
            return std::none_of(models.begin(), models.end(),
                                [](JSONModel *model) { return model->isBusy(); });
        };
        // Two rows, then the look-up of the login's card, then quiet models, so choosing a card
        // below is not undone by late answers.
        QVERIFY(waitForRows(cards->cardsModel(), 2));
        QVERIFY(waitForCardLookup(cards));
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
        // The card is found by name through cardRow so the row does not depend on list order.
        cards->table()->selectRow(cardRow(cards->cardsModel(), QStringLiteral("Karl Ek")));
        QVERIFY(waitForRows(experiments->model(), 5));
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
        // Row 2 is chosen so a reload's reset to row 0 can be told apart from a kept selection.
        experiments->selectRow(2);
        QCOMPARE(experiments->model()->rowCount(), 5);
        QCOMPARE(experiments->currentIndex().row(), 2);

        // As the capture page leaves the window.
        window.stack()->setCurrentIndex(MainWindow::NewExpPage);
        // Done here by hand because the capture page itself is not opened.
        window.toolBar()->hide();
        // The lists' busy state is checked straight after this call, before the event loop runs
        // again.
        window.expEnded(iscalc, cancel);

        // A reload is under way at once, or nothing was asked.
        QCOMPARE(window.expListWidget()->model()->isBusy(), reloads);
        // The Recent list and the Tracker card list reload along with the experiment list.
        QCOMPARE(window.expLastWidget()->model()->isBusy(), reloads);
        QCOMPARE(window.trackerCardListWidget()->cardsModel()->isBusy(), reloads);
        QCOMPARE(window.currentPage(),
                 int(returns ? MainWindow::DatabasePage : MainWindow::NewExpPage));
        QCOMPARE(!window.toolBar()->isHidden(), returns);
        // A reload selects the first experiment again; otherwise row 2 stays chosen.
        if (reloads)
            QTRY_COMPARE_WITH_TIMEOUT(experiments->currentIndex().row(), 0, 30000);
        else
            QCOMPARE(experiments->currentIndex().row(), 2);
    }

    void importOnlyOnTheCapturePage()
    {
        MainWindow window;
        int asked = 0;
        // Counts the folder requests and cancels each by returning an empty path; cleanup removes
        // it before `asked` goes out of scope.
        setDirectoryChooser([&asked](const QString &, QWidget *) {
            ++asked;
            return QString();
        });
        QAction *import = action(&window, "actionImportOldFiles");
        QCOMPARE(import->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        // Being one of the window's own actions keeps the shortcut working on every page.
        QVERIFY(window.actions().contains(import));
        import->trigger();
        // Off the capture page the trigger asks nothing.
        QCOMPARE(asked, 0);
        // Builds the capture page before the stack is switched to it.
        window.capturePage();
        window.stack()->setCurrentIndex(MainWindow::NewExpPage);
        import->trigger();
        QCOMPARE(asked, 1);
    }

    // On the Upload page the compare action can be checked while no panel shows; on a list page it
    // hides and shows the panels. Its badge follows the compare list, and the panel's Compare
    // button opens the comparison page without the tool bar.
    void compareToggleAndBadge()
    {
        Compare::instance()->clear();
        MainWindow window;
        window.show();
        QAction *compare = action(&window, "actionCompare");
        // The program's icon as the theme draws it.
        const QImage plain =
            iconImage(IconCache::icon(QStringLiteral(":/images/icons/scale-balance.svg")));

        // On the Upload page the action is checked but no panel shows.
        action(&window, "actionUpload")->setChecked(true);
        // Triggering flips the checked state even where no panel can show.
        compare->trigger();
        QVERIFY(compare->isChecked());
        for (ExpListView *view :
             { window.expListView(), window.lastScansView(), window.receivedScansView() })
            QVERIFY(view->compareList()->isHidden());
        // Back on a list page, the same action hides them again.
        action(&window, "actionDatabase")->trigger();
        // The first trigger on the list page unchecks, because the action was left checked on the
        // Upload page.
        compare->trigger();
        QVERIFY(!compare->isChecked());
        compare->trigger();
        QVERIFY(compare->isChecked());
        for (ExpListView *view :
             { window.expListView(), window.lastScansView(), window.receivedScansView() })
            QVERIFY(!view->compareList()->isHidden());

        // The badge counts the compare list and goes at 0.
        for (int id : { 901, 902 }) {
            // Minimal experiments with an id and a type are enough for the badge count.
            QSharedPointer<ExpItem> experiment(new ExpItem);
            experiment->setId(id);
            experiment->setExptype(ExperimentTypes::FULL_SCAN);
            Compare::instance()->addExperiment(QSharedPointer<CardItem>(new CardItem), experiment);
        }
        // Two entries must change the drawn icon from the plain one.
        const QImage two = iconImage(compare->icon());
        QVERIFY(two != plain);
        // Clearing removes the badge entirely, so the icon matches the plain picture again.
        Compare::instance()->clear();
        QCOMPARE(iconImage(compare->icon()), plain);

        // The compare panel's Compare button opens the comparison page without the tool bar.
        window.expListView()->compareList()->compare(ExperimentTypes::FULL_SCAN);
        // Calling compare on the panel switches pages just as its button does.
        QCOMPARE(window.currentPage(), int(MainWindow::ComparePage));
        QVERIFY(window.toolBar()->isHidden());
        QCOMPARE(window.comparisonWindow()->comparedType(), int(ExperimentTypes::FULL_SCAN));
        // Back is the button named ReturnButton; clicking it returns to Database and shows the
        // tool bar again.
        window.comparisonWindow()
            ->findChild<QAbstractButton *>(QStringLiteral("ReturnButton"))
            ->click();
        QCOMPARE(window.currentPage(), int(MainWindow::DatabasePage));
        QVERIFY(window.toolBar()->isVisible());
    }

    // Compare in a list page's panel, through the window: the comparison shows the panel's rows
    // of its type, every view with its first legend row selected; Back returns to the list.
    void comparisonShowsThePanelsRows()
    {
        // Three experiments are put in the compare list, each with a data file copied into the
        // download cache as <id>.lvd. Filtering the panel to full scans leaves two, and comparing
        // them must show those two in panel order. Each non-empty legend must hold both, with the
        // first selected.
        Compare::instance()->clear();
        const QString cache = downloadFolder();
        // Sample full-scan and stress files from the test data folder; each row copies one of them
        // under its own id.
        const QString lvd = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/");
        const QList<std::tuple<int, ExperimentTypes::Type, QString>> rows = {
            { 9101, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna Berg") },
            { 9102, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Karl Ek") },
            { 9103, ExperimentTypes::FULL_SCAN, QStringLiteral("Otto Lind") },
        };
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const auto &row : rows) {
            const QString file = cache + QStringLiteral("/%1.lvd").arg(std::get<0>(row));
            // QFile::copy does not overwrite an existing file, so any file left by an earlier run
            // is removed first.
            QFile::remove(file);
            QVERIFY(QFile::copy(lvd
                                    + (std::get<1>(row) == ExperimentTypes::FULL_SCAN
                                           ? QStringLiteral("full.lvd")
                                           : QStringLiteral("stress.lvd")),
                                file));
            QSharedPointer<CardItem> card(new CardItem);
            card->setName(std::get<2>(row));
            QSharedPointer<ExpItem> experiment(new ExpItem);
            experiment->setId(std::get<0>(row));
            experiment->setExptype(std::get<1>(row));
            Compare::instance()->addExperiment(card, experiment);
        }
        action(&window, "actionCompare")->trigger();
        CompareListWindow *panel = window.expListView()->compareList();
        QVERIFY(!panel->isHidden());
        // The type combo box holds each type as item data, so findData picks the full-scan entry
        // whatever its position.
        auto *types = panel->findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
        types->setCurrentIndex(types->findData(int(ExperimentTypes::FULL_SCAN)));
        // Two of the three rows are full scans, so the filter shows two.
        QCOMPARE(Compare::instance()->filterModel()->rowCount(), 2);

        // A real mouse click on the panel's button, going through the window as the user would.
        QTest::mouseClick(panel->findChild<QAbstractButton *>(QStringLiteral("CompareButton")),
                          Qt::LeftButton);
        QCOMPARE(window.currentPage(), int(MainWindow::ComparePage));
        QVERIFY(window.toolBar()->isHidden());
        CompareWindow *comparison = window.comparisonWindow();
        // The keys follow the user to the comparison: Back is the first of its buttons.
        auto *back = comparison->findChild<QAbstractButton *>(QStringLiteral("ReturnButton"));
        // Focus must already be on Back when the comparison opens.
        QCOMPARE(window.focusWidget(), back);
        QCOMPARE(comparison->comparedType(), int(ExperimentTypes::FULL_SCAN));
        QCOMPARE(comparison->experiments().size(), 2);
        // The compared files keep the panel's order: the first and third rows.
        QVERIFY(comparison->experiments().at(0)->fileName().endsWith(QStringLiteral("/9101.lvd")));
        QVERIFY(comparison->experiments().at(1)->fileName().endsWith(QStringLiteral("/9103.lvd")));
        const QString first = comparison->experiments().at(0)->displayName();
        int legends = 0;
        // Legends of views with nothing to show are skipped; at least one must hold rows.
        for (const LegendWidget *legend : comparison->findChildren<LegendWidget *>()) {
            if (legend->legendModel()->rowCount() == 0)
                continue;
            ++legends;
            QCOMPARE(legend->legendModel()->rowCount(), 2);
            QCOMPARE(legend->legendModel()->item(0)->text(), first);
            QCOMPARE(legend->currentRow(), 0);
        }
        QVERIFY(legends > 0);

        // Back returns to the Database page with the tool bar.
        back->click();
        QCOMPARE(window.currentPage(), int(MainWindow::DatabasePage));
        QVERIFY(window.toolBar()->isVisible());

        // Again, now that the window exists: loading it must not send the keys elsewhere.
        QTest::mouseClick(panel->findChild<QAbstractButton *>(QStringLiteral("CompareButton")),
                          Qt::LeftButton);
        // The second compare reuses the existing comparison window and must still leave focus on
        // Back.
        QCOMPARE(window.currentPage(), int(MainWindow::ComparePage));
        QCOMPARE(window.focusWidget(), back);
        back->click();
        // Clears the list and deletes the copied files so later tests start without them.
        Compare::instance()->clear();
        for (const auto &row : rows)
            QFile::remove(cache + QStringLiteral("/%1.lvd").arg(std::get<0>(row)));
    }

    // A login reporting three sent experiments badges the Received action. The first window counts
    // them as seen and stores the count under the "demo" login. A second login with the same three
    // shows no badge.
    void receivedBadgeShowsNewScansOnce()
    {
        const QImage plain =
            iconImage(IconCache::icon(QStringLiteral(":/images/icons/inbox-arrow-down.svg")));
        // Replays an account reply with the sent count and all functions, as a login would.
        const auto logInWithSent = [](int sent) {
            QJsonObject reply { { QStringLiteral("sentexpcount"), sent } };
            reply.insert(QStringLiteral("functions"),
                         QJsonDocument::fromJson(MainWindowEnv::allOptions()).object());
            UserData::instance()->parseAccount(reply);
        };
        // An empty map means no count has been stored yet for any login.
        AppConfig::instance()->setValue(QStringLiteral("main/receivedcount"), QVariantMap());
        logInWithSent(3);
        QCOMPARE(UserData::instance()->receivedExperimentsCount(), 3);
        {
            // Constructing the window is enough to read the count, badge the icon and mark the
            // count seen.
            MainWindow window;
            QVERIFY(iconImage(action(&window, "actionReceived")->icon()) != plain);
            // Seen: counted as such for the next window.
            QCOMPARE(UserData::instance()->receivedExperimentsCount(), 0);
        }
        // The stored map keeps the seen count under the login name, "demo" here.
        QCOMPARE(AppConfig::instance()
                     ->value(QStringLiteral("main/receivedcount"))
                     .toMap()
                     .value(QStringLiteral("demo"))
                     .toInt(),
                 3);
        // The same count as the one stored means nothing new, so the second window keeps the plain
        // icon.
        logInWithSent(3);
        MainWindow again;
        QCOMPARE(iconImage(action(&again, "actionReceived")->icon()), plain);
    }

    // One offline experiment shows the Upload action with a badge. Uploading it through the Upload
    // page hides the action again, deletes the file and returns to the Database page.
    void uploadActionGoesWithTheLastOfflineExperiment()
    {
        const QString offline = writeOfflineExperiment(QStringLiteral("off_1.lvd"));
        QVERIFY(!offline.isEmpty());
        MainWindow window;
        QAction *upload = action(&window, "actionUpload");
        QVERIFY(upload->isVisible());
        // The badge makes the icon differ from the plain cloud picture.
        QVERIFY(iconImage(upload->icon())
                != iconImage(IconCache::icon(QStringLiteral(":/images/icons/cloud-upload.svg"))));
        upload->trigger();
        QCOMPARE(window.currentPage(), int(MainWindow::UploadPage));

        QTest::mouseClick(
            window.uploadWidget()->findChild<QPushButton *>(QStringLiteral("UploadButton")),
            Qt::LeftButton);
        // Up to 60 seconds for the real service to take the upload.
        QTRY_VERIFY_WITH_TIMEOUT(!upload->isVisible(), 60000);
        QVERIFY(!QFile::exists(offline));
        QVERIFY(action(&window, "actionDatabase")->isChecked());
        QCOMPARE(window.currentPage(), int(MainWindow::DatabasePage));
    }

    // Later starts pass their arguments joined by the message separator. A single data file opens
    // a window of its own; "-d", alone or beside a file, opens nothing. In every row the main
    // window asks to be shown once.
    void secondStartMessages_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("opens");
        // A file alone opens it.
        QTest::newRow("one data file") << true << QString() << true;
        // Only the option, so no window opens.
        QTest::newRow("debug only") << false << QStringLiteral("-d") << false;
        QTest::newRow("file and debug") << true << QStringLiteral("-d") << false;
    }
    // Builds the message a later start would send, hands it to the window, and checks the show
    // request and any opened window.
    void secondStartMessages()
    {
        QFETCH(bool, withFile);
        QFETCH(QString, extra);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString file =
            writeFullScan(dir, QStringLiteral("scan.lvd"), QStringLiteral("Ann Berg"));
        QVERIFY(!file.isEmpty());
        // Parts keep their order: the file first, then the option.
        QStringList parts;
        if (withFile)
            parts << file;
        if (!extra.isEmpty())
            parts << extra;

        MainWindow window;
        window.show();
        // As the single instance answers a later start.
        connect(&window, &MainWindow::needToShow, &window, [&window] {
            window.raise();
            window.activateWindow();
        });
        // The spy counts needToShow, which every row expects exactly once.
        QSignalSpy raised(&window, &MainWindow::needToShow);
        // The same joining the later start uses, with the separator the window declares.
        window.handleMessage(parts.join(MainWindow::messageSeparator()));
        QCOMPARE(raised.count(), 1);
        // openWindow finds the new single-experiment window if one opened, or returns null.
        SingleExperimentWindow *opened = openWindow<SingleExperimentWindow>();
        QCOMPARE(opened != nullptr, opens);
        if (opened) {
            const std::unique_ptr<SingleExperimentWindow> closeAtEnd(opened);
            QVERIFY(opened->isVisible());
            // In front of the main window, which the start raised first.
            QVERIFY(QTest::qWaitForWindowActive(opened));
            // The opened window must have the file and its person, and its current view must be an
            // EnergyWindow.
            QCOMPARE(opened->fileName(), file);
            QCOMPARE(opened->host()->dataFile()->userName(), QStringLiteral("Ann Berg"));
            QVERIFY(qobject_cast<EnergyWindow *>(opened->host()->currentWindow()));
            // Its Info names the file opened.
            QString named;
            // Queued so it runs inside the Info dialog's modal loop; it reads the label and closes
            // the dialog, which lets trigger below return.
            QTimer::singleShot(0, [&named] {
                QWidget *dialog = QApplication::activeModalWidget();
                if (!dialog)
                    return;
                named = dialog->findChild<QLabel *>(QStringLiteral("FilenameLabel"))->text();
                dialog->close();
            });
            // The Info dialog names the file without its folder.
            opened->findChild<QAction *>(QStringLiteral("actionInfo"))->trigger();
            QCOMPARE(named, QStringLiteral("scan.lvd"));
        }
    }

    // A data file opens in a window of its own, in front of the main window: one named by the
    // program's own start before the main window shows, or one chosen with File > Open file.
    void fileOpensInFront_data()
    {
        // True: the file arrives before the main window shows. False: it is chosen with Ctrl+O
        // through the File menu.
        QTest::addColumn<bool>("fromStart");
        QTest::newRow("named by the start") << true;
        QTest::newRow("File > Open file") << false;
    }
    // The opened window must carry the chosen file, be visible and become the active window.
    void fileOpensInFront()
    {
        QFETCH(bool, fromStart);
        QTemporaryDir dir;
        const QString file =
            writeFullScan(dir, QStringLiteral("chosen.lvd"), QStringLiteral("Bo Lind"));
        QVERIFY(!file.isEmpty());
        MainWindow window;
        // The message comes before show, as for a file named on the program's own command line.
        if (fromStart) {
            window.handleMessage(file);
            window.show();
        } else {
            // The window must be active so that the key click below reaches its shortcut.
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QMenu *menu = window.fileMenu();
            QVERIFY(window.menuBar()->actions().contains(menu->menuAction()));
            bool listed = false;
            for (const QAction *entry : menu->actions())
                listed = listed || MirrorMenu::sourceOf(entry) == action(&window, "actionExpOpen");
            QVERIFY(listed);
            // The fake chooser answers the open dialog with this path.
            m_chooser->nextFileName = file;
            // Ctrl+O opens the file through the chooser.
            QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        }
        // Both rows must end with one new window holding the file.
        SingleExperimentWindow *opened = openWindow<SingleExperimentWindow>();
        QVERIFY(opened);
        const std::unique_ptr<SingleExperimentWindow> closeAtEnd(opened);
        QCOMPARE(opened->fileName(), file);
        QTRY_VERIFY(opened->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(opened));
    }

    // A later start hands over a calculated full scan: it opens in the results window, whose
    // Export writes its values as a table.
    void fullScanFileExportsItsValues()
    {
        // The file name has a blank in it, so paths with blanks are handed over too.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("full scan.lvd"));
        // A calculated full scan from the test data, copied so the test works on its own copy.
        QVERIFY(QFile::copy(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/paramsets/fullscan.lvd"), file));
        // Only viewing, analysis and CSV export are enabled.
        MainWindowEnv::setFunctions(
            R"({"view": {"fingers": true, "analysis": true, "export_to_csv": true}})");
        MainWindow window;
        window.handleMessage(file);
        SingleExperimentWindow *opened = openWindow<SingleExperimentWindow>();
        QVERIFY(opened);
        const std::unique_ptr<SingleExperimentWindow> closeAtEnd(opened);
        // The host's current view must be the energy view, whose tool bar is the host's and
        // visible in the opened window.
        auto *energy = qobject_cast<EnergyWindow *>(opened->host()->currentWindow());
        QVERIFY(energy);
        QCOMPARE(opened->host()->currentToolBar(), energy->toolBar());
        QVERIFY(energy->toolBar()->isVisibleTo(opened));

        // Queued to click OK in the export options dialog once it runs as the active modal widget;
        // any other modal widget is left alone.
        QTimer::singleShot(0, [] {
            if (auto *options =
                    qobject_cast<ParamsExportDialog *>(QApplication::activeModalWidget()))
                options->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        // The fake chooser returns this path to the export's save dialog.
        const QString table = dir.filePath(QStringLiteral("values.csv"));
        m_chooser->nextFileName = table;
        energy->form()->actionExportParameters->trigger();
        QVERIFY(m_chooser->warnings.isEmpty());
        // csvRows parses the written table; fewer than three rows print the file through cat in
        // the failure message.
        const QJsonArray rows = csvRows(table);
        QVERIFY2(rows.size() > 2, qPrintable(run(QStringLiteral("cat"), { table })));
        // The experiment's column opens with its time and person.
        const QString created = opened->host()->dataFile()->created().toLocalTime().toString(
            QStringLiteral("yyyy-MM-dd hh:mm"));
        // The last column of row 0 must be the file's creation time in local time, to the minute.
        QCOMPARE(rows.at(0).toArray().last().toString(), created);
        // Row 1 of the same column must start with the expected person text.
        QVERIFY(rows.at(1).toArray().last().toString().startsWith(QStringLiteral("Ann")));
    }

    // A later start hands over a stress test: it opens in its own window on the analysis, and a
    // click on a finger opens that finger's detail window.
    void stressFileOpensItsWindow()
    {
        // StressFixture writes a stress test for the given person; the opened window must show the
        // analysis tab first.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("stress.lvd"));
        // The file is built here, not taken from the test data folder.
        QVERIFY(StressFixture::write(file, QStringLiteral("Eva Holm")));
        MainWindowEnv::setFunctions(R"({"view": {"fingers": true, "analysis": true}})");
        MainWindow window;
        window.show();
        window.handleMessage(file);
        SingleExperimentWindow *opened = openWindow<SingleExperimentWindow>();
        QVERIFY(opened);
        const std::unique_ptr<SingleExperimentWindow> closeAtEnd(opened);
        QVERIFY(opened->isVisible());
        auto *stress = qobject_cast<ParametersWindow *>(opened->host()->currentWindow());
        QVERIFY(stress);
        // The analysis tab is the stacked widget's current page right after opening.
        QCOMPARE(stress->stackedWidget()->currentWidget(), stress->analysisTab());
        // Switches to the finger grid, where the panels can be clicked.
        stress->findChild<QAction *>(QStringLiteral("actionFingers"))->trigger();
        // Panel 1 of the finger grid; its detail window's title must contain the expected word.
        FingerPanel *right = stress->fingersGrid()->panel(1);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        // The window must be exposed first, or the click would not reach the panel.
        QTest::mouseClick(right, Qt::LeftButton, {}, right->rect().center());
        ViewFingerWindow *detail = openWindow<ViewFingerWindow>();
        QVERIFY(detail);
        const std::unique_ptr<ViewFingerWindow> detailAtEnd(detail);
        // The title is printed when the check fails.
        QVERIFY2(detail->windowTitle().contains(QStringLiteral("ring")),
                 qPrintable(detail->windowTitle()));
    }

    // Handing the window a path that cannot be opened leaves no single-experiment window, and the
    // window shows an error box named OpenFileErrorBox.
    void unreadableFileLeavesNoWindow()
    {
        MainWindow window;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("broken.lvd"));
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<lumivex><expinfo>");
        broken.close();
        // The message holds a file path to open.
        window.handleMessage(file + QStringLiteral("x"));
        // No top-level window at all may be a single-experiment window.
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<SingleExperimentWindow *>(widget));
        // The error box is a child of the main window, found by its object name.
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("OpenFileErrorBox")));
    }

    // However the service's answers at the start come in (the card list, the look-up of the
    // login's card, the experiment list, the labels), and whether the window is resized while
    // they do, the card chosen at the start shows its experiments, the first one chosen.
    void firstCardShowsItsExperimentsWhateverTheOrder_data()
    {
        // Each row lists methods to answer in that order, and "resize" grows the window between
        // two answers; every call still waiting afterwards is answered in the order asked.
        QTest::addColumn<QStringList>("order");
        const QString cards = QStringLiteral("cards_getCards");
        const QString find = QStringLiteral("cards_findCard");
        const QString experiments = QStringLiteral("exp_getExpList");
        const QString labels = QStringLiteral("labels_getLabels");
        const QString resize = QStringLiteral("resize");
        QTest::newRow("cards, experiments, look-up") << QStringList { cards, experiments, find };
        QTest::newRow("cards, look-up, experiments") << QStringList { cards, find, experiments };
        QTest::newRow("labels first") << QStringList { labels, cards, find };
        // After a resize the window is expected to ask for the cards and experiments again, so
        // those methods appear twice.
        QTest::newRow("resized while the experiments load")
            << QStringList { cards, resize, find, cards, experiments, experiments };
        QTest::newRow("resized before the look-up")
            << QStringList { cards, resize, find, cards, experiments };
        QTest::newRow("resized before the cards")
            << QStringList { resize, cards, find, experiments };
    }

    // Installs the fake service and answers the start's calls in the row's order. Whatever that
    // order, the chosen card must end up listing its three experiments with the first one current;
    // the card with id 2, for example, lists 200, 201 and 202.
    void firstCardShowsItsExperimentsWhateverTheOrder()
    {
        QFETCH(QStringList, order);
        // Calls made while the fake is installed go to fake sources and wait until answered.
        FakeContentSource::install();
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Each named method must be asked within 5 seconds, or the test fails naming the step.
            for (const QString &step : qAsConst(order)) {
                // 80 x 60 more than the current size, while other calls may still be waiting.
                if (step == QLatin1String("resize")) {
                    window.resize(window.width() + 80, window.height() + 60);
                    continue;
                }
                // answerStartCall returns false until some source waits on exactly this method.
                QVERIFY2(QTest::qWaitFor([&step] { return answerStartCall(step); }, 5000),
                         qPrintable(step));
            }
            // The rest in the order asked.
            const auto allThree = [&window] {
                // chosenCard is -1 before any card is chosen, and the ids then cannot match -100
                // to -98.
                const int card = chosenCard(window);
                return listedExperiments(window)
                    == QVector<int> { card * 100, card * 100 + 1, card * 100 + 2 };
            };
            // Returns after 10 seconds even if the list never fills; the checks below report what
            // is missing.
            answerStartCallsUntil(allThree);
            const int card = chosenCard(window);
            // A card must have been chosen from the answered list.
            QVERIFY(card > 0);
            QCOMPARE(listedExperiments(window),
                     (QVector<int> { card * 100, card * 100 + 1, card * 100 + 2 }));
            QCOMPARE(window.expListWidget()->table()->currentRow(), 0);
        }
        // Uninstalled after the window's scope ends, so the window never talks to the real service
        // with fake sources still around.
        FakeContentSource::uninstall();
    }

    // On a small or scaled screen the experiment table can be laid out lower than one row: the
    // chosen card still lists its experiments, and all of them once the table grows.
    void firstCardShowsItsExperimentsInATableLowerThanARow()
    {
        // With the experiment table held below one row's height, the chosen card must still list
        // its first experiment. Once the table is allowed to grow it must ask again and list all
        // three.
        FakeContentSource::install();
        {
            MainWindow window;
            JSONTableView *table = window.expListWidget()->table();
            // Half a row high, so the table has no room for a whole row.
            table->setMaximumHeight(table->rowHeight() / 2);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Waits for a single-item list; startAnswer sends one experiment when the limit asked
            // is 1.
            answerStartCallsUntil([&window] {
                return listedExperiments(window) == QVector<int> { chosenCard(window) * 100 };
            });
            // The viewport is confirmed to be shorter than a row, so the case really happened.
            QVERIFY(table->viewport()->height() < table->rowHeight());
            const int card = chosenCard(window);
            QVERIFY(card > 0);
            QCOMPARE(listedExperiments(window), QVector<int> { card * 100 });
            QCOMPARE(table->currentRow(), 0);

            // The limit is lifted and the table grows to at least three rows before the next list
            // call is expected.
            table->setMaximumHeight(QWIDGETSIZE_MAX);
            QTRY_VERIFY(table->viewport()->height() >= 3 * table->rowHeight());
            // The larger table must cause another experiment-list request within 5 seconds.
            QVERIFY(QTest::qWaitFor(
                [] { return answerStartCall(QStringLiteral("exp_getExpList")); }, 5000));
            // With room for three rows, all three ids are listed and the first stays current.
            QCOMPARE(listedExperiments(window),
                     (QVector<int> { card * 100, card * 100 + 1, card * 100 + 2 }));
            QCOMPARE(table->currentRow(), 0);
        }
        FakeContentSource::uninstall();
    }

    // Close is refused, with an information message, while an upload waits on the service, even
    // though the capture page was never opened. It is allowed again, silently, once the upload
    // ends.
    void closeIsRefusedWhileUploading()
    {
        const QString offline = writeOfflineExperiment(QStringLiteral("off_2.lvd"));
        QVERIFY(!offline.isEmpty());
        // A service that answers only when the test says keeps the upload running.
        FakeContentSource::install();
        // The window is built after the fake is installed, so its upload goes to a fake source.
        MainWindow window;
        window.show();
        window.uploadWidget()->findChild<QPushButton *>(QStringLiteral("UploadButton"))->click();
        // The newest fake source must have one call waiting, and that call must be the upload.
        QTRY_VERIFY(FakeContentSource::latest() && FakeContentSource::latest()->pending() == 1);
        FakeContentSource *source = FakeContentSource::latest();
        QCOMPARE(source->last().method, QStringLiteral("exp_uploadExperiment"));
        QVERIFY(window.uploadWidget()->isUploading());
        // The capture page was never opened: the upload panel is asked all the same.
        QVERIFY(!window.close());
        // The fake chooser records the information text instead of showing a dialog.
        QCOMPARE(m_chooser->informations, QStringList { "Can't close while uploading." });
        QVERIFY(window.isVisible());

        // The upload ends: the window closes.
        source->replyError();
        // An error reply ends the upload.
        QTRY_VERIFY(!window.uploadWidget()->isUploading());
        FakeContentSource::uninstall();
        m_chooser->informations.clear();
        // The recorded messages are cleared first, so the check below sees only what this close
        // produces.
        QVERIFY(window.close());
        QVERIFY(m_chooser->informations.isEmpty());
        QFile::remove(offline);
    }

    // Starts a real full scan of the first card on the emulated device. Close is refused while the
    // experiment runs, and accepted once the scan stops and the scanner is reset.
    void closeIsRefusedDuringAScan()
    {
        MainWindow window;
        window.show();
        QVERIFY(waitForRows(window.cardListWidget()->cardsModel(), 1));
        window.cardListWidget()->table()->selectRow(0);
        // Full scan opens the capture page and hides the tool bar.
        action(&window, "actionNewEnergyField")->trigger();
        QCOMPARE(window.currentPage(), int(MainWindow::NewExpPage));
        QVERIFY(window.toolBar()->isHidden());
        NewExpWidget *page = window.capturePage();
        // A zero energy wait shortens the scan the test has to wait for.
        page->scanner()->captureTimes().setEnergyWaitTime(0);
        // The device may need up to 30 seconds before it can scan.
        QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->canScan(), 30000);
        page->form().Energy_GetDataButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(page->isExperimentInProgress(), 30000);
        // Refused with the stop request as information.
        QVERIFY(!window.close());
        QCOMPARE(m_chooser->informations, QStringList { "Please stop the experiment." });
        QTRY_VERIFY_WITH_TIMEOUT(!page->scanner()->scanning(), 30000);
        // Reset clears the experiment state so the page no longer reports one in progress.
        page->scanner()->reset();
        QVERIFY(!page->isExperimentInProgress());
        QVERIFY(window.close());
    }

    // A disabled button of the capture page looks disabled in both themes, as its entry in the
    // Scan menu does: a plain button's text takes the palette's disabled text colour, and text
    // and icon stand back from the page where the same button enabled stands out.
    void disabledCaptureButtonsLookDisabled_data()
    {
        // Each row forces one theme, light or dark.
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    // Paints each button off and on in the chosen theme. The fill must be the page colour both
    // times, and enabled text must contrast at least 1.5 times as strongly: disabled text at 2.0
    // would need at least 3.0 enabled. The Clean button's disabled text must be the palette's
    // disabled window-text colour.
    void disabledCaptureButtonsLookDisabled()
    {
        QFETCH(bool, dark);
        ThemeManager *theme = ThemeManager::instance();
        const bool wasAuto = theme->isAuto();
        const bool wasDark = theme->isDark();
        // The guard restores the theme even when a check fails and the test returns early.
        const auto restoreTheme = qScopeGuard([=] {
            theme->setAuto(wasAuto);
            theme->setDark(wasDark);
        });
        // Auto is turned off first, or the forced theme could follow the system instead.
        theme->setAuto(false);
        theme->setDark(dark);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitForRows(window.cardListWidget()->cardsModel(), 1));
        window.cardListWidget()->table()->selectRow(0);
        action(&window, "actionNewEnergyField")->trigger();
        QCOMPARE(window.currentPage(), int(MainWindow::NewExpPage));
        const NewExpWidgetForm &form = window.capturePage()->form();
        // The button as the window paints it.
        const auto painted = [&window](QToolButton *button, bool enabled) {
            // Sets the state, then grabs just the button's area of the window so the colours are
            // the ones actually painted.
            button->setEnabled(enabled);
            // The button's rectangle in window coordinates, which is what grab expects.
            const QRect area(button->mapTo(&window, QPoint()), button->size());
            // paintedColours is given the whole grabbed image and reports its fill and text
            // colours.
            return paintedColours(window.grab(area).toImage(), QRect(QPoint(), area.size()));
        };
        // The page colour is read after the theme is set, so it is the chosen theme's.
        const QColor page = QApplication::palette().color(QPalette::Window);
        // Until ten fingers are scanned there is nothing to clean, nor an ellipse to move.
        for (QToolButton *button : { form.Energy_CleanButton, form.Energy_EllipseUpButton }) {
            // Both buttons must be visible and disabled when the page opens.
            const QString name = button->objectName();
            QVERIFY2(button->isVisible() && !button->isEnabled(), qPrintable(name));
            // Painted disabled first, then enabled, to compare the same button in both states.
            const PaintedColours off = painted(button, false);
            const PaintedColours on = painted(button, true);
            // Puts the button back to disabled, as the page had it.
            button->setEnabled(false);
            // Flat buttons: both states show the page colour as their fill.
            QCOMPARE(off.fill, page);
            QCOMPARE(on.fill, page);
            const double offContrast = contrastRatio(off.text, page);
            const double onContrast = contrastRatio(on.text, page);
            // The failure message names the button, both text colours and the page colour.
            QVERIFY2(onContrast >= 1.5 * offContrast,
                     qPrintable(QStringLiteral("%1: %2 enabled, %3 disabled on %4")
                                    .arg(name, on.text.name(), off.text.name(), page.name())));
            // Only the plain Clean button is held to the exact palette colour.
            if (button == form.Energy_CleanButton)
                QCOMPARE(off.text,
                         QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
        }
    }

    // The journal belongs either to the logged-in login, "demo", or to another one.
    void interruptedSeriesIsSentAtStart_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("sent");
        QTest::newRow("this account's") << QStringLiteral("demo") << true;
        QTest::newRow("another account's") << QStringLiteral("someone") << false;
    }
    // Writes an interrupted scan journal of three records for one card, then builds the window,
    // which starts resending it. Only a journal of the logged-in login is sent and removed;
    // another login's journal is kept. What the service stored is read back from its database.
    void interruptedSeriesIsSentAtStart()
    {
        QFETCH(QString, login);
        QFETCH(bool, sent);
        int cardId = 0;
        // A card the other tests leave alone: they count their card's experiments.
        QVERIFY(RPCWorker().findCard(QStringLiteral("Mira Holm"), cardId));
        // The row's data tag makes the chip id unique per row, so each row reads back only its own
        // upload.
        const QString chipId = QStringLiteral("JOURNAL-") + QTest::currentDataTag();
        const QDateTime created(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
        // The journal is written for the row's login; its other values describe the card and the
        // scan.
        QVERIFY(writeScanJournal(login, cardId, QStringLiteral("Mira Holm"), 1, QDate(), chipId,
                                 created, ExperimentTypes::ENVIRONMENT_SCAN));
        // Two numeric records with a label record between them, appended in this order.
        const QStringList records = { QStringLiteral("1709287200;5;0.5"),
                                      QStringLiteral("lbl;0;eyes closed"),
                                      QStringLiteral("1709287800;6;0.25") };
        for (const QString &record : records)
            QVERIFY(appendScanJournalRecord(record));

        // Constructing the window is enough to start the resend.
        MainWindow window;
        // The resend runs as a future; its result says whether the journal was sent or kept.
        QFuture<ScanJournalResend> resend = window.journalResend();
        QTRY_VERIFY_WITH_TIMEOUT(resend.isFinished(), 60000);
        // Sent for the logged-in login, kept for another.
        QCOMPARE(resend.result(),
                 sent ? ScanJournalResend::Sent : ScanJournalResend::KeptForOtherAccount);
        // The journal is removed only when sent.
        QCOMPARE(scanJournalExists(), !sent);
        // Every record is preceded by the splitter, the first one included.
        const QString data =
            QStringLiteral("!expdatasplitter!") + records.join(QStringLiteral("!expdatasplitter!"));
        // A sent journal is stored as one row with the card id, type 1, length 600 and the joined
        // records; a kept one stores nothing.
        QCOMPARE(storedUploads(m_env.service(), chipId),
                 sent ? QStringList { QStringLiteral("%1|1|600|%2").arg(cardId).arg(data) }
                      : QStringList {});
        // Removes the kept journal so it does not remain for later tests.
        removeScanJournal();
    }

    // Compare and Upload both carry counter badges, three and one here. A theme change must draw
    // both icons anew, and changing back must give the same pictures, so the counts survive the
    // redraw.
    void counterIconsAreDrawnAgainOnAThemeChange()
    {
        // One offline experiment gives the Upload action its count.
        const QString offline = writeOfflineExperiment(QStringLiteral("off_3.lvd"));
        QVERIFY(!offline.isEmpty());
        Compare::instance()->clear();
        MainWindow window;
        // Three experiments give the Compare action its count.
        for (int id : { 911, 912, 913 }) {
            QSharedPointer<ExpItem> experiment(new ExpItem);
            experiment->setId(id);
            experiment->setExptype(ExperimentTypes::FULL_SCAN);
            Compare::instance()->addExperiment(QSharedPointer<CardItem>(new CardItem), experiment);
        }
        QAction *compare = action(&window, "actionCompare");
        QAction *upload = action(&window, "actionUpload");
        QVERIFY(upload->isVisible());
        const QIcon compareBefore = compare->icon();
        const QIcon uploadBefore = upload->icon();

        // Auto must be on for themeChanged to apply; the old settings are put back at the end.
        ThemeManager *theme = ThemeManager::instance();
        const bool wasAuto = theme->isAuto();
        const bool wasDark = theme->isDark();
        theme->setAuto(true);
        // Changing to the opposite of the current theme guarantees a real change.
        const bool dark = !theme->isDark();
        // Called directly, as a system theme change would be reported.
        theme->themeChanged(dark);
        QCOMPARE(theme->isDark(), dark);
        // Drawn again in the other theme's colours...
        QVERIFY(compare->icon().cacheKey() != compareBefore.cacheKey());
        QVERIFY(upload->icon().cacheKey() != uploadBefore.cacheKey());
        theme->themeChanged(!dark);
        // ... and with the same counts: back in the first theme they look as before.
        QCOMPARE(iconImage(compare->icon()), iconImage(compareBefore));
        // Same counts in the same theme give pictures identical to those before the change.
        QCOMPARE(iconImage(upload->icon()), iconImage(uploadBefore));
        // Restored by hand here, not by a scope guard, so a failed check above leaves the changed
        // theme in place.
        theme->setAuto(wasAuto);
        theme->setDark(wasDark);
        Compare::instance()->clear();
        QFile::remove(offline);
    }

    // A program ended by a signal (a logout sends SIGTERM) writes nothing at exit: what OK
    // applied is in the file when OK returns. crudini reads the file at once, before the event
    // loop could write it.
    void settingsAreOnDiskWhenOkReturns()
    {
        // Saves the theme and font size so they can be put back after the dialog changes them.
        ThemeManager *theme = ThemeManager::instance();
        const bool wasAuto = theme->isAuto();
        const bool wasDark = theme->isDark();
        const int fontSize = AppConfig::instance()->intValue(QStringLiteral("plots/FontSize"), 10);
        MainWindow window;
        bool answered = false;
        // Polls every 10 ms for the settings dialog, because the trigger below blocks in the
        // dialog's modal loop. The poll sets a manual dark theme, large icons and font size 21,
        // then clicks OK.
        QTimer poll;
        poll.setInterval(10);
        // The same lambda handles every tick; nothing is done until the settings dialog is the
        // visible active modal widget.
        connect(&poll, &QTimer::timeout, this, [&] {
            // Ticks before the dialog appears, or with another modal widget, do nothing.
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != QLatin1String("SettingsDialog")
                || !dialog->isVisible())
                return;
            // Stopped at once so the dialog is answered only one time.
            poll.stop();
            answered = true;
            dialog->findChild<QRadioButton *>(QStringLiteral("ManualThemeRadio"))->click();
            dialog->findChild<QRadioButton *>(QStringLiteral("DarkThemeRadio"))->click();
            dialog->findChild<QAbstractButton *>(QStringLiteral("LargeIconsCheck"))->click();
            dialog->findChild<QSpinBox *>(QStringLiteral("FontSizeSpinBox"))->setValue(21);
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // Started before the trigger, so it is running while the dialog waits in its modal loop.
        poll.start();
        // Returns only after OK has closed the dialog.
        action(&window, "actionSettings")->trigger();
        // Fails when the dialog never appeared and so was never answered.
        QVERIFY(answered);
        QVERIFY(theme->isDark());

        // crudini reads the file on disk directly, without going through AppConfig.
        const QString file = m_env.fixture()->configPath();
        QCOMPARE(crudini(file, QStringLiteral("theme"), QStringLiteral("auto")),
                 QStringLiteral("false"));
        QCOMPARE(crudini(file, QStringLiteral("theme"), QStringLiteral("dark")),
                 QStringLiteral("true"));
        QCOMPARE(crudini(file, QStringLiteral("theme"), QStringLiteral("largeicons")),
                 QStringLiteral("true"));
        QCOMPARE(crudini(file, QStringLiteral("plots"), QStringLiteral("FontSize")),
                 QStringLiteral("21"));
        // The values OK applies unchanged are there as well.
        for (const char *key : { "chakrawidget/onlyCenters", "chakrawidget/simpleview",
                                 "plots/ShowSeconds", "plots/ShowPoints", "viewFullScan/tabs",
                                 "viewCompare/tabs" }) {
            // Each key is split at "/" into its section and its name.
            const QStringList parts = QString::fromLatin1(key).split(QLatin1Char('/'));
            // crudini gives "<missing>" for a key that is not in the file.
            QVERIFY2(crudini(file, parts.at(0), parts.at(1)) != QLatin1String("<missing>"), key);
        }

        // Puts back theme, icon size and font size for the tests after this one.
        theme->setAuto(wasAuto);
        theme->setDark(wasDark);
        setLargeToolBarIcons(false);
        AppConfig::instance()->setValue(QStringLiteral("plots/FontSize"), fontSize);
    }

    // The icons that point along the reading direction take the direction of the language chosen
    // at the login window at once, in both themes, with the theme chosen before the language or
    // after it (in the settings, with the main window open): from English by way of German to
    // Arabic (right to left), then to Japanese, the main window of each login shows the Send
    // arrow, the list pages' Previous and Next and the tool bars' overflow arrow as the language's
    // own picture files draw them (those of a right-to-left language point the other way), and so
    // does the arrow of a full scan's tab strip too narrow for its tabs.
    void directionIconsFollowTheLanguageChosenAtLogin_data()
    {
        // dark picks the theme; themeFirst chooses it before logging in, or in the open main
        // window after the login.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("themeFirst");
        QTest::newRow("light") << false << true;
        QTest::newRow("dark, chosen before the language") << true << true;
        QTest::newRow("dark, chosen after the language") << true << false;
    }
    // Logs in twice, once through English and German to Arabic and once in Japanese, each time
    // with a main window and a full scan whose tab strip overflows. Every button showing one of
    // the four direction icons must match a fresh load of its file. The Japanese pictures must
    // differ from the Arabic ones at the same size. Afterwards the language goes back to English.
    void directionIconsFollowTheLanguageChosenAtLogin()
    {
        QFETCH(bool, dark);
        QFETCH(bool, themeFirst);
        ThemeManager *theme = ThemeManager::instance();
        const bool wasAuto = theme->isAuto();
        const bool wasDark = theme->isDark();
        // Restores the theme on every way out, a failed check included.
        const auto restore = qScopeGuard([&] {
            theme->setAuto(wasAuto);
            theme->setDark(wasDark);
        });
        const auto chooseTheme = [&] {
            theme->setAuto(false);
            theme->setDark(dark);
        };
        // The overflow arrow's file; for a right-to-left layout the tab strip's arrow is expected
        // from the rtl folder instead.
        const QString arrow = QStringLiteral(":/images/icons/chevron-right.svg");
        const QStringList files { QStringLiteral(":/images/icons/send.svg"),
                                  QStringLiteral(":/images/icons/skip-previous.svg"),
                                  QStringLiteral(":/images/icons/skip-next.svg"), arrow };
        // Only the alpha channel is compared, so the shape counts while the theme's tint does not.
        const auto alpha = [](const QPixmap &pixmap) {
            return pixmap.toImage().convertToFormat(QImage::Format_Alpha8);
        };
        // Holds the Arabic pictures by file and width, for comparing against the Japanese ones.
        QHash<QString, QImage> rightToLeft;
        if (themeFirst)
            chooseTheme();
        // Two iterations: the first logs in through English and German to Arabic, the second in
        // Japanese; only the last language of each list is checked.
        for (const QStringList &languages :
             { QStringList { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ar") },
               QStringList { QStringLiteral("jp") } }) {
            // Every language other than Arabic must give a left-to-right layout.
            const QString code = languages.last();
            const bool arabic = code == QLatin1String("ar");
            // The whole sequence of languages is chosen within one login.
            QVERIFY(MainWindowEnv::logIn(languages));
            QCOMPARE(QGuiApplication::layoutDirection(),
                     arabic ? Qt::RightToLeft : Qt::LeftToRight);
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Chosen with the main window already open, which is the "after the language" row.
            if (!themeFirst)
                chooseTheme();
            QCOMPARE(theme->isDark(), dark);
            QTemporaryDir folder;
            // openFullScanFile puts the file in the temporary folder and opens it.
            std::unique_ptr<SingleExperimentWindow> scan(openFullScanFile(window, folder));
            QVERIFY(scan);
            auto *strip = scan->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
            QVERIFY(strip);
            // 420 pixels wide is too narrow for the tab strip, so its overflow arrow appears.
            scan->resize(420, 500);
            QVERIFY(QTest::qWaitForWindowExposed(scan.get()));
            // Qt names the tool bar's extension button qt_toolbar_ext_button; only the bar's own
            // child is wanted.
            auto *stripArrow = strip->findChild<QToolButton *>(
                QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
            QVERIFY(stripArrow);
            QTRY_VERIFY(stripArrow->isVisible());
            // Grabbing paints both windows once before their icons are read.
            window.grab();
            scan->grab();
            // The overflow arrow is the picture of the bar's direction, whatever the language.
            const QString arrowFile =
                arabic ? QStringLiteral(":/images/icons/rtl/chevron-right.svg") : arrow;
            // Counts, per file, the buttons found showing that file's icon.
            QHash<QString, int> found;
            QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
            buttons.append(stripArrow);
            for (QToolButton *button : qAsConst(buttons)) {
                for (const QString &file : files) {
                    // For the overflow arrow the expected icon is the direction's own file.
                    const QString drawnFile = file == arrow ? arrowFile : file;
                    // A button counts as showing a file when its icon has the same cache key as
                    // IconCache's icon for that file.
                    if (button->icon().cacheKey() != IconCache::icon(drawnFile).cacheKey())
                        continue;
                    ++found[file];
                    const QSize size = button->iconSize();
                    // The file as the language has it now, read afresh.
                    const QImage drawn = alpha(QIcon(drawnFile).pixmap(size));
                    // Names the file, language and parent widget in any failure message.
                    const QString where =
                        QStringLiteral("%1 in %2, %3")
                            .arg(file, code, button->parentWidget()->objectName());
                    QVERIFY2(!drawn.isNull(), qPrintable(where));
                    // The button's icon at its own size must have the same shape as the file read
                    // afresh.
                    QVERIFY2(alpha(button->icon().pixmap(size)) == drawn, qPrintable(where));
                    // The width is part of the key, since the same file can appear at several
                    // sizes.
                    const QString key = file + QString::number(size.width());
                    // Arabic, the first iteration, stores its pictures; the Japanese ones must
                    // differ from any stored at the same width.
                    if (arabic)
                        rightToLeft.insert(key, drawn);
                    else if (rightToLeft.contains(key))
                        QVERIFY2(rightToLeft.value(key) != drawn, qPrintable(where));
                }
            }
            // Every one of the four files must be on at least one button.
            for (const QString &file : files)
                QVERIFY2(found.value(file) > 0, qPrintable(file));
            // The strip's own arrow among them.
            QCOMPARE(stripArrow->icon().cacheKey(), IconCache::icon(arrowFile).cacheKey());
        }
        // Logs back in with English so later tests run left to right.
        QVERIFY(MainWindowEnv::logIn(QStringLiteral("en")));
    }

private:
    // Started in initTestCase and stopped in cleanupTestCase; every test runs inside this one
    // environment and its service.
    MainWindowEnv m_env;
    // Replaced before each test and reset after it, so the recorded messages and next file names
    // belong to one test only.
    std::unique_ptr<FakeDialogChooser> m_chooser;
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
