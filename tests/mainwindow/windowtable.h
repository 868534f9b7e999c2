#pragma once

// Every window and dialog of the program with the way a user opens it from its host: a menu, a
// tool bar, a button or a key. Each row brings its host up from a running main window, opens the
// window as the user does, and hands it to the caller, who looks at it and closes it. The
// reachability test walks the table; a test of window sizes can walk the same rows.
//
// What the rows need of the environment: a logged-in account with every option, the emulated
// camera chosen, the service access code kAccessCode, and an offline full scan waiting in the
// upload queue (WindowTable::prepare makes the last two).

#include "mainwindowtools.h"
#include "../lists/offlinefiles.h"
#include "../results/stressfixture.h"
#include "analysis/ellipse.h"
#include "core/appconfig.h"
#include "data/fingerimageset.h"
#include "devicecontrol/devicecontroller.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/ui/explistcontainer.h"
#include "lists/ui/explistview.h"
#include "lists/ui/explistwidget.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/singleexperimentwindow.h"
#include "lists/ui/uploadwidget.h"
#include "lists/ui/viewexpwidget.h"
#include "mainwindow/mainwindow.h"
#include "results/parameterswindow.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/newexpwidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "views/fingerpanel.h"
#include "web/accessdigest.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/serviceaccess.h"
#include "web/ui/logindialog.h"
#include "widgets/guihelpers.h"
#include "widgets/mirrormenu.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace WindowTable {

// A walk opens every window of the table in one test function: on a busy machine that takes longer
// than QtTest's five minutes for a function, so the test's own CTest limit is the guard instead.
// Called before the test object runs.
inline void allowTheWholeWalk()
{
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1150000");
}

const QString kAccessCode = QStringLiteral("walk4table");

// What a row works with: the running main window (or the login window, for its rows) and the
// files the rows open.
struct Context
{
    MainWindow *window = nullptr;
    LoginDialog *login = nullptr;
    QString fullScanFile; // a calculated full scan
    QString stressFile; // a stress test with its finger pictures
};

struct Row
{
    enum Host { MainWindowHost, LoginWindowHost };
    const char *name; // the window or dialog
    const char *host; // where the user is
    const char *way; // what the user does there
    const char *className; // what opens
    // Brings the host up and opens the window; the window may run modally inside it.
    std::function<void(Context &)> open;
    // Where the rows start: a running main window, or the login window (reached by logging out;
    // the program installs its windows there, ProgramStart::installLoginWindowFactories).
    Host start = MainWindowHost;
};

inline QString offlineFullScan();

// Service code, offline experiment and files that the rows use; false when not written.
inline bool prepare(Context &context, const QTemporaryDir &folder)
{
    AppConfig::instance()->setValue(ServiceAccess::digestKey(),
                                    AccessDigest::make(kAccessCode, 1000, QByteArray("tablesalt")));
    const QString download = ContentSourceManager::instance()
                                 ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
                                 ->cacheDir();
    const QDateTime now = QDateTime::currentDateTime();
    context.fullScanFile = folder.filePath(QStringLiteral("full scan.lvd"));
    context.stressFile = folder.filePath(QStringLiteral("stress.lvd"));
    return OfflineFiles::write(download + QStringLiteral("/off_table.lvd"),
                               ExperimentTypes::FULL_SCAN, QStringLiteral("Offline Person"), now,
                               now, offlineFullScan())
        && QFile::copy(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/paramsets/fullscan.lvd"),
                       context.fullScanFile)
        && StressFixture::write(context.stressFile, QStringLiteral("Eva Holm"));
}

// Types the service code into its prompt and presses Enter.
inline bool typeServiceCode(QWidget *widget)
{
    auto *input = qobject_cast<QInputDialog *>(widget);
    if (!input)
        return false;
    auto *edit = input->findChild<QLineEdit *>();
    QTest::keyClicks(edit, kAccessCode);
    QTest::keyClick(edit, Qt::Key_Return);
    return true;
}

// Triggers an action that a visible menu of the window holds, as a click on its entry does.
inline void menuItem(QMenu *menu, const char *name)
{
    QVERIFY(menu);
    for (QAction *each : menu->actions()) {
        const QAction *source = MirrorMenu::sourceOf(each);
        if (each->objectName() == QLatin1String(name)
            || (source && source->objectName() == QLatin1String(name))
            || (each->menu() == nullptr && each->text() == QLatin1String(name))) {
            QVERIFY2(each->isVisible() && each->isEnabled(), name);
            each->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("%1 is on no menu").arg(QLatin1String(name))));
}

// The menu of the tool bar's Account button.
inline QMenu *accountMenu(MainWindow *window)
{
    QAction *account = action(window, "actionAccount");
    return toolButtonForAction(account) ? account->menu() : nullptr;
}

inline void click(QAbstractButton *button)
{
    QVERIFY(button);
    // A tool bar narrower than its buttons keeps the last ones behind its extension arrow.
    auto *bar = qobject_cast<QToolBar *>(button->parentWidget());
    if (bar && !button->isVisible() && bar->isVisible()) {
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more && more->isVisible());
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), 30000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisible() && button->isEnabled(), 30000);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The button of a tool bar that shows that action.
inline void clickAction(QAction *action)
{
    QVERIFY(action);
    click(toolButtonForAction(action));
}

// An offline full scan's finger pictures, as the capture page keeps them.
inline QString offlineFullScan()
{
    QImage picture(64, 48, QImage::Format_Grayscale8);
    picture.fill(0);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            picture.scanLine(y)[x] = uchar(40 + 8 * (x - 10));
    FingerImageSet set;
    Ellipse ellipse;
    ellipse.set(20, 20, 10, 10, Ellipse::upright);
    for (int finger = 0; finger < 10; ++finger)
        set.setFinger(finger, finger, &ellipse, picture, QStringLiteral("device{type=Emulator}"));
    return set.toString();
}

// A file chosen in the program's open dialog, typed into it as a user does.
inline void openFileThroughTheMenu(Context &context, const QString &file)
{
    ModalAnswer choose([file](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog)
            return false;
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
        return true;
    });
    menuItem(context.window->fileMenu(), "actionExpOpen");
    QVERIFY(choose.answered());
}

inline SingleExperimentWindow *openExperimentFile(Context &context, const QString &file)
{
    openFileThroughTheMenu(context, file);
    SingleExperimentWindow *opened = openWindow<SingleExperimentWindow>();
    if (!opened || opened->fileName() != file)
        return nullptr;
    return QTest::qWaitFor([opened] { return opened->isVisible(); }, 30000) ? opened : nullptr;
}

// The Database page with the card's experiments listed and the newest recorded one shown. A capture
// page that an earlier row opened started an experiment on the service that stays empty: it heads
// the list, with nothing to show.
inline void showFirstExperiment(Context &context)
{
    MainWindow *window = context.window;
    clickAction(action(window, "actionDatabase"));
    CardListWidget *cards = window->cardListWidget();
    QVERIFY(waitForRows(cards->cardsModel(), 2));
    QVERIFY(waitForCardLookup(cards));
    // The card's own experiments: the first row of those the list still showed of the card chosen
    // before would be replaced (and its result reloaded) when they come.
    QVERIFY(showCardExperiments(window, cardRow(cards->cardsModel(), QStringLiteral("Otto Lind"))));
    ExpModel *experiments = window->expListWidget()->model();
    int recorded = 0;
    while (recorded < experiments->rowCount()) {
        const auto item = experiments->getItemByRow(recorded).dynamicCast<ExpItem>();
        if (item && item->length() > 0)
            break;
        ++recorded;
    }
    QVERIFY(recorded < experiments->rowCount());
    QVERIFY(showExperimentRow(window, recorded));
}

// The capture page of that kind of experiment for the chosen card, from its tool-bar button.
inline NewExpWidget *capturePage(Context &context, const char *start)
{
    showFirstExperiment(context);
    clickAction(action(context.window, start));
    if (context.window->currentPage() != MainWindow::NewExpPage)
        return nullptr;
    NewExpWidget *page = context.window->capturePage();
    return QTest::qWaitFor([] { return DeviceController::instance()->connected(); }, 30000)
        ? page
        : nullptr;
}

inline QVector<Row> rows()
{
    QVector<Row> table;
    // The main window's menus and tool bar.
    table.append({ "Settings", "main window", "Account menu: Settings...", "SettingsDialog",
                   [](Context &c) { menuItem(accountMenu(c.window), "actionSettings"); } });
    table.append({ "Service code", "main window", "Account menu: View debug information...",
                   "QInputDialog",
                   [](Context &c) { menuItem(accountMenu(c.window), "actionViewDebugInfo"); } });
    table.append({ "Debug log", "main window",
                   "Account menu: View debug information..., the service code", "ViewLogsWindow",
                   [](Context &c) {
                       ModalAnswer code(typeServiceCode);
                       menuItem(accountMenu(c.window), "actionViewDebugInfo");
                       QVERIFY(code.answered());
                   } });
    table.append({ "Save debug information", "main window",
                   "Account menu: Save debug information...", "QFileDialog",
                   [](Context &c) { menuItem(accountMenu(c.window), "actionSaveDebugInfo"); } });
    table.append({ "Device tuning", "main window", "Account menu: Tune device", "TuneDeviceDialog",
                   [](Context &c) { menuItem(accountMenu(c.window), "actionTuneDevice"); } });
    table.append({ "News", "main window", "tool bar: News", "FeedWindow",
                   [](Context &c) { clickAction(action(c.window, "actionNews")); } });
    table.append({ "Open file", "main window", "File menu: Open file (Ctrl+O)", "QFileDialog",
                   [](Context &c) { menuItem(c.window->fileMenu(), "actionExpOpen"); } });
    table.append({ "Experiment file", "main window", "File menu: Open file, a file chosen",
                   "SingleExperimentWindow",
                   [](Context &c) { openFileThroughTheMenu(c, c.fullScanFile); } });
    table.append({ "Experiment properties", "experiment file window", "tool bar: Info",
                   "PropertiesDialog", [](Context &c) {
                       SingleExperimentWindow *file = openExperimentFile(c, c.fullScanFile);
                       QVERIFY(file);
                       const std::unique_ptr<SingleExperimentWindow> closeAtEnd(file);
                       clickAction(file->findChild<QAction *>(QStringLiteral("actionInfo")));
                   } });
    table.append({ "Finger detail", "stress test in an experiment file window",
                   "Fingers tab: a finger clicked", "ViewFingerWindow", [](Context &c) {
                       SingleExperimentWindow *file = openExperimentFile(c, c.stressFile);
                       QVERIFY(file);
                       const std::unique_ptr<SingleExperimentWindow> closeAtEnd(file);
                       auto *stress =
                           qobject_cast<ParametersWindow *>(file->host()->currentWindow());
                       QVERIFY(stress);
                       clickAction(stress->findChild<QAction *>(QStringLiteral("actionFingers")));
                       FingerPanel *finger = stress->fingersGrid()->panel(1);
                       QVERIFY(QTest::qWaitForWindowExposed(file));
                       QTest::mouseClick(finger, Qt::LeftButton, {}, finger->rect().center());
                   } });
    table.append(
        { "Chakra dynamics", "full scan in an experiment file window",
          "Chakras tab: dynamics button", "ChakrasDynamicWindow", [](Context &c) {
              SingleExperimentWindow *file = openExperimentFile(c, c.fullScanFile);
              QVERIFY(file);
              const std::unique_ptr<SingleExperimentWindow> closeAtEnd(file);
              clickAction(file->findChild<QAction *>(QStringLiteral("actionChakras")));
              click(file->findChild<QAbstractButton *>(QStringLiteral("ChakrasDynamicButton")));
          } });
    table.append({ "Report options", "full scan in an experiment file window", "tool bar: Report",
                   "FullReportOptionsDialog", [](Context &c) {
                       SingleExperimentWindow *file = openExperimentFile(c, c.fullScanFile);
                       QVERIFY(file);
                       const std::unique_ptr<SingleExperimentWindow> closeAtEnd(file);
                       clickAction(file->findChild<QAction *>(QStringLiteral("actionConclusions")));
                   } });
    // The Database page.
    table.append({ "Add card", "Database page", "card list: Add", "cardEditDialog", [](Context &c) {
                      showFirstExperiment(c);
                      clickAction(c.window->cardListWidget()->addAction());
                  } });
    table.append({ "Card labels", "Database page", "card list: Label, Edit labels...",
                   "cardLabelsDialog", [](Context &c) {
                       showFirstExperiment(c);
                       menuItem(c.window->cardListWidget()->labelAction()->menu(),
                                "Edit labels...");
                   } });
    table.append({ "Script console", "Database page",
                   "experiment list: Script console (Ctrl+Shift+J)", "CalcScriptWindow",
                   [](Context &c) {
                       showFirstExperiment(c);
                       clickAction(c.window->expListWidget()->container()->scriptAction());
                   } });
    table.append({ "Experiment date filter", "Database page", "experiment list: Filter by date",
                   "DatefilterPopup", [](Context &c) {
                       showFirstExperiment(c);
                       clickAction(c.window->expListWidget()->container()->actionFilterByDate);
                   } });
    table.append({ "Export experiment", "Database page: the experiment shown",
                   "Export (Ctrl+Shift+E)", "QFileDialog", [](Context &c) {
                       showFirstExperiment(c);
                       click(c.window->expListView()->viewWidget()->exportButton());
                   } });
    // The capture page.
    table.append({ "Device choice", "capture page (Full Scan)", "key Ctrl+D", "SelectDeviceDialog",
                   [](Context &c) {
                       NewExpWidget *page = capturePage(c, "actionNewEnergyField");
                       QVERIFY(page);
                       QTest::keyClick(page, Qt::Key_D, Qt::ControlModifier);
                   } });
    table.append({ "Device information", "capture page (Calibration)", "Device info button",
                   "DeviceInfoDialog", [](Context &c) {
                       NewExpWidget *page = capturePage(c, "actionCalibration");
                       QVERIFY(page);
                       click(page->form().DeviceInfoButton);
                   } });
    table.append({ "Capture settings", "capture page (Environment)", "Settings button",
                   "CaptureSettingsDialog", [](Context &c) {
                       NewExpWidget *page = capturePage(c, "actionNewEnv");
                       QVERIFY(page);
                       click(page->form().EnergyStateSettingsButton);
                   } });
    table.append({ "Finger image editor", "capture page (Full Scan), a finger scanned",
                   "edit button of the finger", "EditImageWindow", [](Context &c) {
                       NewExpWidget *page = capturePage(c, "actionNewEnergyField");
                       QVERIFY(page);
                       QTRY_VERIFY_WITH_TIMEOUT(page->form().Energy_GetDataButton->isEnabled(),
                                                30000);
                       QTest::keyClick(page, Qt::Key_Space);
                       FingerPanel *first = page->fullScanGrid()->panel(0);
                       QTRY_VERIFY_WITH_TIMEOUT(!first->isEmpty(), 30000);
                       click(first->findChild<QAbstractButton *>(QStringLiteral("editButton")));
                   } });
    // The Upload page.
    table.append({ "Offline experiment editor", "Upload page", "Edit in the experiment's row",
                   "EditOfflineExpDialog", [](Context &c) {
                       clickAction(action(c.window, "actionUpload"));
                       UploadTableWidget *uploads = c.window->uploadWidget()->table();
                       QTRY_VERIFY_WITH_TIMEOUT(uploads->model()->rowCount() > 0, 30000);
                       const QRect cell = uploads->visualRect(uploads->model()->index(0, 1));
                       // The edit button sits 28 to 44 pixels left of the cell's right edge.
                       QTest::mouseClick(uploads->viewport(), Qt::LeftButton, {},
                                         QPoint(cell.right() - 36, cell.center().y()));
                   } });
    // The login window.
    Row config { "Device configuration", "login window", "key Ctrl+J, the service code",
                 "DeviceConfigForm", [](Context &c) {
                     ModalAnswer code(typeServiceCode);
                     QTest::keyClick(c.login, Qt::Key_J, Qt::ControlModifier);
                     QVERIFY(code.answered());
                 } };
    config.start = Row::LoginWindowHost;
    table.append(config);
    Row offline { "New experiment (offline)", "login window", "Work offline", "NewExperimentWindow",
                  [](Context &c) {
                      click(c.login->findChild<QAbstractButton *>(
                          QStringLiteral("WorkOfflineButton")));
                  } };
    offline.start = Row::LoginWindowHost;
    table.append(offline);
    return table;
}

} // namespace WindowTable
