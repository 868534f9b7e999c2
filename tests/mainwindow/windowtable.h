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
#include "app/windowsmodule.h"
#include "compare/ui/timeserieswindow.h"
#include "diagrams/aurawidget.h"
#include "diagrams/lifestylewidget.h"
#include "energy/energywindow.h"
#include "reports/ui/editdocumentwindow.h"
#include "reports/ui/exttextedit.h"
#include "reports/ui/sharebutton.h"
#include "web/ui/sharehelper.h"
#include "widgets/multicolumnpopupbutton.h"
#include "widgets/rcolorpicker.h"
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
#include "plot/lineplotwidget.h"
#include "mainwindow/mainwindow.h"
#include "results/parameterswindow.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/newexpwidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "views/fingerpanel.h"
#include "views/viewfingerwindow.h"
#include "web/accessdigest.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/serviceaccess.h"
#include "web/ui/logindialog.h"
#include "widgets/guihelpers.h"
#include "widgets/mirrormenu.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStackedWidget>
#include <QTextBlock>
#include <QSet>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace WindowTable {

const QString kAccessCode = QStringLiteral("walk4table");

// What a row works with: the running main window (or the login window, for its rows) and the
// files the rows open.
struct Context
{
    MainWindow *window = nullptr;
    LoginDialog *login = nullptr;
    QString fullScanFile; // a calculated full scan
    QString stressFile; // a stress test with its finger pictures
    // Windows a row opened on the way to its own (an experiment file window, say), closed once
    // the row's window has been looked at.
    QList<QPointer<QWidget>> onTheWay;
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
    // The window belongs to the widget that opened it, which deletes it: closed, it stays.
    bool ownedByOpener = false;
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
        QTRY_VERIFY_WITH_TIMEOUT(button->isVisible(), kStepWaitMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisible() && button->isEnabled(), kStepWaitMs);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The button of a tool bar that shows that action. A bar outside a main window's tool-bar area
// keeps what does not fit in the menu of its arrow: the entry is chosen there.
inline void clickAction(QAction *action)
{
    QVERIFY(action);
    QToolButton *button = toolButtonForAction(action);
    QVERIFY(button);
    auto *bar = qobject_cast<QToolBar *>(button->parentWidget());
    auto *more = bar ? bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))
                     : nullptr;
    if (!button->isVisible() && more && more->isVisible()
        && !qobject_cast<QMainWindow *>(bar->parentWidget())) {
        QTimer choose;
        choose.setInterval(10);
        bool chosen = false;
        QObject::connect(&choose, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            choose.stop();
            // An action the bar does not show at all (one hidden from this account) is not in
            // the arrow's menu either: the menu closes, and the wait below fails.
            if (!menu->actions().contains(action)) {
                menu->close();
                return;
            }
            chosen = true;
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        choose.start();
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(chosen, kStepWaitMs);
        return;
    }
    click(button);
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
    return QTest::qWaitFor([opened] { return opened->isVisible(); }, kStepWaitMs) ? opened
                                                                                  : nullptr;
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
    return QTest::qWaitFor([] { return DeviceController::instance()->connected(); }, kStepWaitMs)
        ? page
        : nullptr;
}

// Waits until the window is as a user meets it: shown, and framed where a window manager frames
// it, so that a window opened from it is placed over where it lies, not where it was before the
// window manager placed it.
inline void waitUntilPlaced(QWidget *window)
{
    const QPointer<QWidget> guard(window);
    (void)QTest::qWaitForWindowExposed(window);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        (void)QTest::qWaitFor(
            [guard] { return !guard || guard->frameGeometry() != guard->geometry(); }, 10000);
}

// Does `step` in the first modal dialog of that class once it runs, from the event loop (so that
// a dialog the step opens does not run inside the answer), and then closes the dialog.
inline std::unique_ptr<ModalAnswer> through(const char *className,
                                            std::function<void(QWidget *)> step)
{
    return std::make_unique<ModalAnswer>([className, step](QWidget *modal) {
        if (!modal->inherits(className))
            return false;
        const QPointer<QWidget> guard(modal);
        QTimer::singleShot(0, modal, [guard, step] {
            if (guard)
                waitUntilPlaced(guard);
            if (!guard)
                return;
            step(guard);
            if (auto *dialog = qobject_cast<QDialog *>(guard.data()))
                dialog->reject();
            else if (guard)
                guard->close();
        });
        return true;
    });
}

// Clicks the button and waits until the pop-up it opened has been looked at and closed.
inline void clickForPopup(QAbstractButton *button)
{
    click(button);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), kStepWaitMs);
}

// An experiment file window that stays open until the row's window has been looked at.
inline SingleExperimentWindow *keptFileWindow(Context &context, const QString &path)
{
    SingleExperimentWindow *file = openExperimentFile(context, path);
    if (file)
        context.onTheWay.append(file);
    return file;
}

// The full scan's result window on the Database page (the demo account's scan, with every tab),
// on the tab of that action.
inline EnergyWindow *fullScanTab(Context &context, const char *tab)
{
    // The views these rows open from, before the result window is made for the first full scan.
    MainWindowEnv::setFunctions(R"({
        "view": {"report": true, "fingers": true, "efield": true, "lifestyle": true,
                 "analysis": true, "analysis_name": "Analysis", "export_to_csv": true,
                 "chakras": true},
        "database": {"can_edit": true}
    })");
    clickAction(action(context.window, "actionDatabase"));
    if (!showExperiment(context.window, ExperimentTypes::FULL_SCAN))
        return nullptr;
    auto *energy = qobject_cast<EnergyWindow *>(
        context.window->expListView()->viewWidget()->currentWindow());
    if (!energy)
        return nullptr;
    clickAction(energy->findChild<QAction *>(QLatin1String(tab)));
    return energy;
}

// Clicks the button of that name on the full scan's tab of that action.
inline void fullScanButton(Context &context, const char *tab, const char *button)
{
    EnergyWindow *energy = fullScanTab(context, tab);
    QVERIFY(energy);
    click(energy->findChild<QAbstractButton *>(QLatin1String(button)));
}

// The full scan's report window, opened with the Report button and OK in its options.
inline EditDocumentWindow *reportWindow(Context &context)
{
    EnergyWindow *energy = fullScanTab(context, "actionSummary");
    if (!energy)
        return nullptr;
    ModalAnswer ok([](QWidget *dialog) {
        return dialog->inherits("FullReportOptionsDialog")
            && clickButton(dialog, QDialogButtonBox::Ok);
    });
    clickAction(energy->findChild<QAction *>(QStringLiteral("actionConclusions")));
    EditDocumentWindow *report = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            report = energy->findChild<EditDocumentWindow *>();
            return report && report->isVisible();
        },
        kStepWaitMs);
    if (!ok.answered() || !report)
        return nullptr;
    waitUntilPlaced(report);
    return report;
}

// The environment run of the demo account shown on the Database page.
inline TimeSeriesWindow *environmentRun(Context &context)
{
    clickAction(action(context.window, "actionDatabase"));
    if (!showExperiment(context.window, ExperimentTypes::ENVIRONMENT_SCAN))
        return nullptr;
    return qobject_cast<TimeSeriesWindow *>(
        context.window->expListView()->viewWidget()->currentWindow());
}

// The environment run's labels dialog, from its tool bar.
inline void editLabels(Context &context)
{
    // An account that may edit environment runs: the others see no labels to edit.
    QJsonObject options = QJsonDocument::fromJson(MainWindowEnv::allOptions()).object();
    QJsonObject database = options.value(QStringLiteral("database")).toObject();
    database.insert(QStringLiteral("can_edit_environment"), true);
    options.insert(QStringLiteral("database"), database);
    MainWindowEnv::setFunctions(QJsonDocument(options).toJson());
    TimeSeriesWindow *run = environmentRun(context);
    QVERIFY(run);
    QAction *edit = run->findChild<QAction *>(QStringLiteral("actionEdit_labels"));
    QVERIFY(edit);
    // The run's tool bar is laid out once its window is shown: before, its buttons seem to lie
    // behind the bar's arrow.
    clickAction(edit);
}

// Clicks the button of that name in the environment run's labels dialog.
inline void labelsButton(Context &context, const char *button)
{
    const auto labels = through("LabelsDialog", [button](QWidget *dialog) {
        click(dialog->findChild<QAbstractButton *>(QLatin1String(button)));
    });
    editLabels(context);
    QVERIFY(labels->answered());
}

// The first plot of the run that is shown.
inline LinePlotWidget *shownPlot(QWidget *run)
{
    for (LinePlotWidget *each : run->findChildren<LinePlotWidget *>())
        if (each->isVisible() && each->width() > 0)
            return each;
    return nullptr;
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
                       QVERIFY(QTest::qWaitForWindowExposed(file, kStepWaitMs));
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
    // The demo account's full scan offers every module of the report.
    table.append({ "Report options", "full scan on the Database page", "tool bar: Report",
                   "FullReportOptionsDialog", [](Context &c) {
                       EnergyWindow *energy = fullScanTab(c, "actionSummary");
                       QVERIFY(energy);
                       clickAction(energy->findChild<QAction *>(QStringLiteral("actionConclusions")));
                   } });
    // The full scan's tabs and its report.
    table.append({ "Report window", "full scan on the Database page",
                   "tool bar: Report, OK in its options", "EditDocumentWindow",
                   [](Context &c) { QVERIFY(reportWindow(c)); } });
    table.append({ "Page options", "report window", "tool bar: Page options", "PageOptionsDialog",
                   [](Context &c) {
                       EditDocumentWindow *report = reportWindow(c);
                       QVERIFY(report);
                       clickAction(report->findChild<QAction *>(
                           QStringLiteral("actionPageOptions")));
                   } });
    table.append({ "Share link", "report window", "tool bar: Share, Link", "ShareLinkDialog",
                   [](Context &c) {
                       EditDocumentWindow *report = reportWindow(c);
                       QVERIFY(report);
                       auto *share = report->findChild<ShareButton *>();
                       QVERIFY(share && share->menu());
                       QAction *link = nullptr;
                       for (QAction *each : share->menu()->actions())
                           if (each->data().toInt() == ShareLink)
                               link = each;
                       QVERIFY(link);
                       link->trigger();
                   } });
    table.append({ "Image size", "report window", "an image's context menu: Resize image...",
                   "ResizeImageDialog", [](Context &c) {
                       EditDocumentWindow *report = reportWindow(c);
                       QVERIFY(report);
                       auto *editor = report->findChild<ExtTextEdit *>();
                       QVERIFY(editor);
                       QTextCursor image;
                       for (QTextBlock block = editor->document()->begin();
                            block.isValid() && image.isNull(); block = block.next())
                           for (auto it = block.begin(); !it.atEnd(); ++it)
                               if (it.fragment().charFormat().isImageFormat()) {
                                   image = QTextCursor(editor->document());
                                   image.setPosition(it.fragment().position());
                                   break;
                               }
                       QVERIFY(!image.isNull());
                       editor->setTextCursor(image);
                       editor->ensureCursorVisible();
                       const QPoint at = editor->cursorRect(image).center() + QPoint(4, 0);
                       // The context menu runs until its entry is chosen.
                       QTimer choose;
                       choose.setInterval(10);
                       QObject::connect(&choose, &QTimer::timeout, [&choose] {
                           auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                           if (!menu)
                               return;
                           choose.stop();
                           for (QAction *each : menu->actions())
                               if (each->text() == ExtTextEdit::tr("Resize image..."))
                                   QTimer::singleShot(0, each, &QAction::trigger);
                           menu->close();
                       });
                       choose.start();
                       QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at,
                                                   editor->viewport()->mapToGlobal(at));
                       QApplication::sendEvent(editor->viewport(), &menuEvent);
                   } });
    table.append({ "Parameter export", "full scan on the Database page",
                   "tool bar: Export parameters", "ParamsExportDialog", [](Context &c) {
                       EnergyWindow *energy = fullScanTab(c, "actionSummary");
                       QVERIFY(energy);
                       clickAction(energy->findChild<QAction *>(
                           QStringLiteral("actionExportParameters")));
                   } });
    table.append({ "Folder choice", "full scan on the Database page",
                   "Energy field tab: Save all pictures", "SelectDirDialog", [](Context &c) {
                       fullScanButton(c, "actionEnergy_field", "EnergyFieldSaveAllPicturesButton");
                   } });
    table.append({ "Information", "full scan on the Database page",
                   "Fingers tab: information button", "QuickInfoWidget",
                   [](Context &c) { fullScanButton(c, "actionFingers", "FingersInfoButton"); } });
    table.append({ "Life sphere", "full scan on the Database page",
                   "Lifestyle tab: a sphere clicked", "SphereDialog", [](Context &c) {
                       EnergyWindow *energy = fullScanTab(c, "actionLifestyle");
                       QVERIFY(energy);
                       LifeStyleWidget *spheres = energy->findChild<LifeStyleWidget *>();
                       QVERIFY(spheres);
                       QTRY_VERIFY_WITH_TIMEOUT(spheres->isVisible() && spheres->sphereCount() > 0
                                                    && !spheres->sphere(0).area.isEmpty(),
                                                kStepWaitMs);
                       QTest::mouseClick(spheres, Qt::LeftButton, {},
                                         spheres->sphere(0).area.center());
                   } });
    Row magnifier { "Magnifier", "full scan on the Database page",
                   "Energy field tab: right button held on the field", "LensWidget",
                   [](Context &c) {
                       EnergyWindow *energy = fullScanTab(c, "actionEnergy_field");
                       QVERIFY(energy);
                       AuraWidget *aura = nullptr;
                       for (AuraWidget *each : energy->findChildren<AuraWidget *>())
                           if (each->isVisible())
                               aura = each;
                       QVERIFY(aura);
                       QTest::mousePress(aura, Qt::RightButton, {}, aura->rect().center());
                   } };
    magnifier.ownedByOpener = true;
    table.append(magnifier);
    table.append({ "Print preview", "finger detail window of a stress test", "Print button",
                   "CustomPrintPreviewDialog", [](Context &c) {
                       SingleExperimentWindow *file = keptFileWindow(c, c.stressFile);
                       QVERIFY(file);
                       auto *stress =
                           qobject_cast<ParametersWindow *>(file->host()->currentWindow());
                       QVERIFY(stress);
                       QVERIFY(QTest::qWaitForWindowExposed(file, kStepWaitMs));
                       clickAction(stress->findChild<QAction *>(QStringLiteral("actionFingers")));
                       FingerPanel *finger = stress->fingersGrid()->panel(1);
                       QTest::mouseClick(finger, Qt::LeftButton, {}, finger->rect().center());
                       ViewFingerWindow *detail = nullptr;
                       QTRY_VERIFY_WITH_TIMEOUT(
                           (detail = openWindow<ViewFingerWindow>()) != nullptr, kStepWaitMs);
                       c.onTheWay.append(detail);
                       QVERIFY(QTest::qWaitForWindowExposed(detail, kStepWaitMs));
                       click(detail->findChild<QAbstractButton *>(QStringLiteral("PrintButton")));
                   } });
    // The environment run on the Database page.
    table.append({ "Statistics", "environment run on the Database page", "tool bar: Statistics",
                   "MonStatwindow", [](Context &c) {
                       TimeSeriesWindow *run = environmentRun(c);
                       QVERIFY(run);
                       clickAction(run->findChild<QAction *>(QStringLiteral("actionStatistics")));
                   } });
    table.append({ "Environment cloud", "environment run on the Database page",
                   "tool bar: Cloud", "EnvironmentCloudWidget", [](Context &c) {
                       TimeSeriesWindow *run = environmentRun(c);
                       QVERIFY(run);
                       clickAction(run->findChild<QAction *>(QStringLiteral("actionCloud")));
                   } });
    table.append({ "Labels", "environment run on the Database page", "tool bar: Edit labels",
                   "LabelsDialog", [](Context &c) { editLabels(c); } });
    table.append({ "Label", "labels dialog of an environment run", "Add label", "AddLabelDialog",
                   [](Context &c) {
                       labelsButton(c, "AddLabelButton");
                   } });
    table.append({ "Labels at intervals", "labels dialog of an environment run", "Add labels",
                   "LabelsIntervalDialog", [](Context &c) {
                       labelsButton(c, "AddLabelsButton");
                   } });
    table.append({ "Value axis range", "environment run on the Database page",
                   "a click left of a plot", "LonePlotScaleDialog", [](Context &c) {
                       TimeSeriesWindow *run = environmentRun(c);
                       QVERIFY(run);
                       LinePlotWidget *plot = nullptr;
                       // The plot knows where its area lies once it has been laid out and drawn.
                       QTRY_VERIFY_WITH_TIMEOUT((plot = shownPlot(run)) != nullptr
                                                    && plot->plotRect().left() > 3,
                                                kStepWaitMs);
                       QTest::mouseClick(plot, Qt::LeftButton, {},
                                         QPoint(plot->plotRect().left() - 3,
                                                plot->plotRect().center().y()));
                   } });
    table.append({ "One-finger export", "one-finger series on the Database page",
                   "tool bar: Export", "ExportFingerParamsDialog", [](Context &c) {
                       clickAction(action(c.window, "actionDatabase"));
                       QVERIFY(showExperiment(c.window, ExperimentTypes::ONEFINGER_SCAN));
                       ExpWindow *series = c.window->expListView()->viewWidget()->currentWindow();
                       QVERIFY(series);
                       clickAction(series->findChild<QAction *>(
                           QStringLiteral("actionExport_to_CSV")));
                   } });
    // Pop-ups and dialogs inside dialogs.
    table.append({ "Card label", "card labels dialog", "Add", "editCardLabelDialog",
                   [](Context &c) {
                       showFirstExperiment(c);
                       const auto labels = through("cardLabelsDialog", [](QWidget *dialog) {
                           click(dialog->findChild<QAbstractButton *>(QStringLiteral("AddButton")));
                       });
                       menuItem(c.window->cardListWidget()->labelAction()->menu(),
                                "Edit labels...");
                       QVERIFY(labels->answered());
                   } });
    table.append({ "Date choice", "Add card dialog", "birthday: the day's button",
                   "MultiColumnPopup", [](Context &c) {
                       showFirstExperiment(c);
                       const auto card = through("cardEditDialog", [](QWidget *dialog) {
                           clickForPopup(dialog->findChild<MultiColumnPopupButton *>());
                       });
                       clickAction(c.window->cardListWidget()->addAction());
                       QVERIFY(card->answered());
                   } });
    table.append({ "Colour choice", "Settings dialog", "a colour button", "RColorPickerPopup",
                   [](Context &c) {
                       const auto settings = through("SettingsDialog", [](QWidget *dialog) {
                           RColorPicker *picker = dialog->findChild<RColorPicker *>();
                           QVERIFY(picker);
                           // The colours lie on a page of their own.
                           for (QWidget *up = picker->parentWidget(); up; up = up->parentWidget())
                               if (auto *pages = qobject_cast<QStackedWidget *>(up->parentWidget()))
                                   pages->setCurrentWidget(up);
                           clickForPopup(picker);
                       });
                       menuItem(accountMenu(c.window), "actionSettings");
                       QVERIFY(settings->answered());
                   } });
    table.append({ "Style sheet editor", "main window with debug information", "key F5",
                   "EditStyleForm", [](Context &c) {
                       WindowsModule *windows = WindowsModule::instance();
                       QVERIFY(windows);
                       // As the program does when it runs with debug information.
                       windows->installStyleSheetEditor(QKeySequence(Qt::Key_F5));
                       QTest::keyClick(c.window, Qt::Key_F5);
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
                                                kStepWaitMs);
                       QTest::keyClick(page, Qt::Key_Space);
                       FingerPanel *first = page->fullScanGrid()->panel(0);
                       QTRY_VERIFY_WITH_TIMEOUT(!first->isEmpty(), kStepWaitMs);
                       click(first->findChild<QAbstractButton *>(QStringLiteral("editButton")));
                   } });
    table.append({ "Full-screen graphs", "capture page (Environment), recording",
                   "Full screen button", "GraphsForm", [](Context &c) {
                       NewExpWidget *page = capturePage(c, "actionNewEnv");
                       QVERIFY(page);
                       // A preparation of a second: the walk does not wait the account's minutes
                       // before the run records.
                       page->scanner()->captureTimes().setNumSkipTime(1000);
                       click(page->form().StartEStateButton);
                       click(page->form().EState_OnlyGraphsButton);
                   } });
    // The Upload page.
    table.append({ "Offline experiment editor", "Upload page", "Edit in the experiment's row",
                   "EditOfflineExpDialog", [](Context &c) {
                       clickAction(action(c.window, "actionUpload"));
                       UploadTableWidget *uploads = c.window->uploadWidget()->table();
                       QTRY_VERIFY_WITH_TIMEOUT(uploads->model()->rowCount() > 0, kStepWaitMs);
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
