/*
 * Tests drive the main window's menu actions from end to end: the Settings dialog, saving debug
 * information, opening the help and account pages, the account menu, and the update check with its
 * prompt. init gives every test a new DeviceTestEnv, the full-scan account functions, a light
 * manual theme and small icons, and cleanup destroys them again; one LocalService serves the whole
 * run. Settings is answered by whenSettingsOpen, which is set up before the action is triggered
 * and then acts from inside the dialog's modal loop. python3 reads the written configuration and
 * archive by itself. The update test that answers Yes must stay last, because it ends the thread's
 * event loops.
 */
#include "../device/devicetestenv.h"
#include "../web/localservice.h"
#include "../web/urlcatcher.h"
#include "../widgets/fakedialogchooser.h"
#include "tests/writefailure.h"
#include "compare/ui/comparewindow.h"
#include "core/systemthemesource.h"
#include "core/ui/thememanager.h"
#include "diagrams/chakrawidget.h"
#include "energy/energywindow.h"
#include "lists/ui/cardlistwidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settingsdialog.h"
#include "plot/multiplotwidget.h"
#include "ui_settingsdialog.h"
#include "web/networkmanager.h"
#include "web/updater.h"
#include "web/userdata.h"
#include "widgets/custommessageform.h"
#include "widgets/itemorderlist.h"
#include "widgets/itemorderlistcontrol.h"
#include "widgets/toolbaricons.h"

#include <QtTest>
#include <QThreadPool>
#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>

#include <functional>

namespace {

// Sets an environment variable (or removes it, for a null value) while it lives.
class EnvironmentOverride
{
public:
    // Records whether the variable existed and its old value before changing it, so the destructor
    // can tell an unset variable from one that was set to empty. A default-constructed QByteArray
    // is null and so unsets the variable.
    EnvironmentOverride(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_previous(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Puts back the earlier state exactly: the old value if one existed, otherwise no variable at
    // all, even if the override had set one.
    ~EnvironmentOverride()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the override; every use here passes a
    // string literal.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_previous;
};

// Account functions that grant full scan, all four views and database editing. init loads them
// before each test, and two tests add a urls object to a copy of them.
const QByteArray kFullScanAccount = R"({"scan": {"full_scan": true, "full_scan_name": "Full Scan"},
    "view": {"report": true, "efield": true, "chakras": true, "fingers": true},
    "database": {"can_edit": true}})";

// Wraps the object under a "functions" key for UserData. Invalid JSON gives an empty object,
// because fromJson then returns a null document.
void setFunctions(const QByteArray &json)
{
    UserData::instance()->readFunctions(QJsonObject {
        { QStringLiteral("functions"), QJsonDocument::fromJson(json).object() } });
}

// The desktop's preference as the test sets it.
class FakeSystemTheme : public SystemThemeSource
{
public:
    // Always reports a light desktop, so a test that turns on the automatic theme can expect
    // isDark to stay false.
    bool isSystemDark() const override { return false; }
};

// Runs answer on the settings dialog once it is open and modal, from the dialog's own event loop.
void whenSettingsOpen(std::function<void(SettingsDialog *)> answer)
{
    // The timer has no parent and deletes itself once the dialog has been answered. It is started
    // before Settings is triggered, and it keeps firing inside the dialog's modal event loop.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        // Ticks that come before the dialog exists or is shown just return, and polling goes on
        // every 10 ms.
        auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped and scheduled for deletion before answer runs, so the answer is given only once
        // per call.
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

// Counts the top-level widgets of type T. A count of zero after Settings shows that the dialog, or
// the helper windows it made, no longer exist.
template<typename T>
int topLevelCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<T *>(widget) ? 1 : 0;
    return count;
}

// Keys of the tabs in their order, so that tab orders can be compared as QStringList values.
QStringList keys(const QList<ToolBarTabInfo> &tabs)
{
    QStringList list;
    for (const ToolBarTabInfo &tab : tabs)
        list.append(tab.key);
    return list;
}

// Returns null while the update question is not visible, so QTRY_VERIFY can poll on it until it
// shows.
QMessageBox *updatePrompt()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("UpdatePromptBox") && widget->isVisible())
            return qobject_cast<QMessageBox *>(widget);
    return nullptr;
}

} // namespace

class tst_MainWindowActions : public QObject
{
    Q_OBJECT

private:
    // Made in init and reset in cleanup, so each test has its own device environment and
    // configuration file.
    std::unique_ptr<DeviceTestEnv> m_env;
    // Lives from initTestCase to cleanupTestCase and is shared by every test.
    std::unique_ptr<LocalService> m_service;
    // Tests read the captions, start paths, filters and messages it records. It is rebuilt for
    // each test, so every list starts empty.
    std::unique_ptr<FakeDialogChooser> m_chooser;

    // The local service offers this update list at the address the account names; the
    // program's address of the list is returned.
    QString offerUpdate(const QByteArray &list)
    {
        // Writes the list as update.txt in the service's folder. A failed open or a short write
        // returns an empty string, which each caller checks.
        QFile file(m_service->folder() + QStringLiteral("/update.txt"));
        if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size())
            return QString();
        // Scheme, host and port of the service with the path "/update/lumivex"; the account's
        // update url is set to it. The returned value has "linux" appended, which matches the log
        // line and updater argument that the tests compare it with.
        const QString address =
            m_service->url().toString(QUrl::RemovePath) + QStringLiteral("/update/lumivex");
        setFunctions(R"({"urls": {"update": ")" + address.toUtf8() + R"("}})");
        return address + QStringLiteral("linux");
    }

    // The updater program beside the program is a stand-in that records its arguments there.
    QString installFakeUpdater()
    {
        // The copied program learns the record path from FAKE_UPDATER_RECORD. Both update-prompt
        // tests unset the variable when they finish.
        const QString record = m_env->path() + QStringLiteral("/arguments.bin");
        qputenv("FAKE_UPDATER_RECORD", record.toLocal8Bit());
        if (!QFile::copy(QStringLiteral(FAKE_UPDATER_PATH),
                         appDirPath() + Updater::updaterFileName()))
            return QString();
        return record;
    }

private slots:
    void initTestCase()
    {
        // If the service cannot start, the whole run stops with its error text.
        m_service = std::make_unique<LocalService>();
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
    }
    void cleanupTestCase() { QVERIFY(m_service->stop()); }

    // Order of setup: the environment first, then the program is pointed at the service, then the
    // account is loaded. The theme is set to manual light against a light desktop, which the
    // settings tests expect as the starting state.
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        m_service->useForProgram();
        setFunctions(kFullScanAccount);
        m_chooser = std::make_unique<FakeDialogChooser>();
        ThemeManager *theme = ThemeManager::instance();
        theme->init(QStringLiteral(":/theme"), QStringLiteral("light"), QStringLiteral("dark"));
        theme->setSystemThemeSource(new FakeSystemTheme);
        theme->setAuto(false);
        theme->setDark(false);
        setLargeToolBarIcons(false);
    }
    // Singletons are destroyed so that the next init builds them anew; the chooser is released
    // first and the environment last.
    void cleanup()
    {
        m_chooser.reset();
        ThemeManager::destroyInstance();
        UserData::destroyInstance();
        NetworkManager::destroyInstance();
        m_env.reset();
    }

    // Changes each kind of setting in the dialog and then rejects it. Theme, icons, stored groups
    // and keys must stay as they were, and the dialog must be destroyed.
    void settingsCancelChangesNothing()
    {
        MainWindow window;
        whenSettingsOpen([](SettingsDialog *dialog) {
            Ui::SettingsDialog *form = dialog->ui.get();
            QVERIFY(form->ManualThemeRadio->isChecked());
            QVERIFY(form->LightThemeRadio->isChecked());
            form->DarkThemeRadio->setChecked(true);
            form->LargeIconsCheck->setChecked(true);
            form->EnergyCentersRadio->setChecked(true);
            form->ColorViewRadio->setChecked(true);
            form->FontSizeSpinBox->setValue(40);
            form->FullScanTabs->moveItem(1, 0);
            form->FullScanCompareTabs->control(0)->checkBox()->click();
            dialog->reject();
        });
        // trigger returns only after the dialog has closed, so the checks below see the final
        // state.
        window.findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();

        QVERIFY(!ThemeManager::instance()->isDark());
        QVERIFY(!ThemeManager::instance()->isAuto());
        QVERIFY(!largeToolBarIcons());
        // 24×24 is the main toolbar size with small icons, the same as the "off" row of
        // largeIcons.
        QCOMPARE(window.toolBar()->iconSize(), QSize(24, 24));
        const QStringList groups = m_env->storedGroups();
        for (const char *group : { "plots", "viewCompare" })
            QVERIFY2(!groups.contains(QLatin1String(group)), group);
        QVERIFY(!m_env->storedValue(QStringLiteral("viewFullScan/tabs")).isValid());
        QVERIFY(!m_env->storedValue(QStringLiteral("chakrawidget/onlyCenters")).toBool());
        // Accepts either a stored true or no stored value at all, since Cancel may leave the key
        // unwritten.
        QVERIFY(m_env->storedValue(QStringLiteral("chakrawidget/simpleview")).toBool()
                || !m_env->storedValue(QStringLiteral("chakrawidget/simpleview")).isValid());
        QCOMPARE(topLevelCount<SettingsDialog>(), 0);
    }

    // First pass: Dark is picked and then Auto. With Auto on, Dark is not applied, and
    // FakeSystemTheme's light desktop keeps isDark false. Second pass: the dialog shows Auto as
    // saved, and choosing Manual with Dark applies dark.
    void settingsOkWithAutoIgnoresLightAndDark()
    {
        MainWindow window;
        whenSettingsOpen([](SettingsDialog *dialog) {
            dialog->ui->DarkThemeRadio->setChecked(true);
            dialog->ui->AutoThemeRadio->setChecked(true);
            dialog->accept();
        });
        window.findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
        QVERIFY(ThemeManager::instance()->isAuto());
        // The desktop says light: the Dark button, not applied, changed nothing.
        QVERIFY(!ThemeManager::instance()->isDark());

        whenSettingsOpen([](SettingsDialog *dialog) {
            QVERIFY(dialog->ui->AutoThemeRadio->isChecked());
            dialog->ui->ManualThemeRadio->setChecked(true);
            dialog->ui->DarkThemeRadio->setChecked(true);
            dialog->accept();
        });
        window.findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
        QVERIFY(!ThemeManager::instance()->isAuto());
        QVERIFY(ThemeManager::instance()->isDark());
    }

    // No result window is open: hidden stand-ins read and write the settings, and are gone
    // afterwards; the windows opened later show the choice.
    void settingsWithoutResultWindowsReachLaterOnes()
    {
        MainWindow window;
        QStringList chosenOrder;
        ItemOrderEntries chosenTabs;
        QMap<QString, QString> compareTexts;
        ItemOrderEntries chosenCompareTabs;
        // Captures by reference; the lambda runs inside trigger, while these locals are still
        // alive.
        whenSettingsOpen([&](SettingsDialog *dialog) {
            Ui::SettingsDialog *form = dialog->ui.get();
            // The stand-ins show the defaults of a first start.
            QVERIFY(form->ChakrasRadio->isChecked());
            QVERIFY(form->SimpleViewRadio->isChecked());
            // Defaults of a first start: font size 10, points shown, and at least three full-scan
            // tabs, all checked.
            QCOMPARE(form->FontSizeSpinBox->value(), 10);
            QVERIFY(form->ShowPointsCheckBox->isChecked());
            QVERIFY(form->FullScanTabs->count() >= 3);
            for (const ItemOrderEntry &entry : form->FullScanTabs->items())
                QVERIFY(entry.checked);
            // Only the main window and the dialog may be visible; any other top-level window that
            // exists now must be hidden.
            for (QWidget *widget : QApplication::topLevelWidgets())
                QVERIFY2(!widget->isVisible() || widget == dialog
                             || widget->objectName() == QLatin1String("MainWindow"),
                         widget->metaObject()->className());

            form->EnergyCentersRadio->setChecked(true);
            form->ColorViewRadio->setChecked(true);
            dialog->setColor(QStringLiteral("LabelColor"), QColor(10, 20, 30));
            form->FontSizeSpinBox->setValue(21);
            form->GraduationSpinBox->setValue(7);
            form->PrecissionSpinBox->setValue(4);
            form->ShowSecondsCheckBox->setChecked(true);
            form->ShowPointsCheckBox->setChecked(false);
            // chosenTabs and chosenOrder record whatever order and check states these moves and
            // clicks produce, so the later checks do not depend on how moveItem counts rows.
            form->FullScanTabs->moveItem(2, 0);
            form->FullScanTabs->control(1)->checkBox()->click();
            chosenTabs = form->FullScanTabs->items();
            for (const ItemOrderEntry &entry : chosenTabs)
                chosenOrder.append(entry.key);

            // The comparison's tabs, offered without making its window.
            QVERIFY(!window.findChild<CompareWindow *>());
            ItemOrderList *compareTabs = form->FullScanCompareTabs;
            for (int row = 0; row < compareTabs->count(); ++row)
                compareTexts.insert(compareTabs->control(row)->key(),
                                    compareTabs->control(row)->text());
            // Before the change the chakra tab reads "Chakras"; the window made after the
            // energy-centers choice must call it "Nervous centers".
            QCOMPARE(compareTexts.value(QStringLiteral("chakras")), QStringLiteral("Chakras"));
            compareTabs->moveItem(2, 0);
            compareTabs->control(1)->checkBox()->click();
            chosenCompareTabs = compareTabs->items();
            dialog->accept();
        });
        window.findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
        QVERIFY(!chosenTabs.isEmpty());
        QVERIFY(!window.findChild<CompareWindow *>());
        // The comparison window made later has the tabs Settings offered, in the order and with
        // the visibility chosen, the chakra tab named after the new chakra view.
        CompareWindow *comparison = window.comparisonWindow();
        QStringList madeKeys;
        for (const ToolBarTabInfo &tab : comparison->tabList()) {
            madeKeys.append(tab.key);
            QCOMPARE(tab.text,
                     tab.key == QLatin1String("chakras") ? QStringLiteral("Nervous centers")
                                                         : compareTexts.value(tab.key));
        }
        QStringList chosenCompareOrder;
        const QList<QAction *> bar =
            comparison->findChild<QToolBar *>(QStringLiteral("EnFieldToolBar"))->actions();
        // Each chosen key's toolbar action, found by its "key" property, is visible exactly when
        // its entry was checked.
        for (const ItemOrderEntry &entry : chosenCompareTabs) {
            chosenCompareOrder.append(entry.key);
            for (const QAction *action : bar)
                if (action->property("key").toString() == entry.key)
                    QCOMPARE(action->isVisible(), entry.checked);
        }
        // Same order as chosen, and the size check shows that no tab was lost or added.
        QCOMPARE(madeKeys, chosenCompareOrder);
        QCOMPARE(madeKeys.size(), compareTexts.size());
        // None of the hidden windows the dialog used is left behind.
        QCOMPARE(topLevelCount<EnergyWindow>(), 0);
        QCOMPARE(topLevelCount<ChakraWidget>(), 0);
        QCOMPARE(topLevelCount<MultiPlotWidget>(), 0);

        // python3 reads the stored order from config.ini on its own.
        AppConfig::destroyInstance();
        AppConfig::instance()->load(m_env->configPath());
        QProcess python;
        // The decoder script gets the config path and the group viewFullScan, and must print a
        // JSON array of [key, checked] pairs equal to chosenTabs.
        python.start(QStringLiteral("python3"), { QStringLiteral(TAB_ORDER_DECODER),
                                                  m_env->configPath(),
                                                  QStringLiteral("viewFullScan") });
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        QJsonArray expected;
        for (const ItemOrderEntry &entry : chosenTabs)
            expected.append(QJsonArray { entry.key, entry.checked });
        QCOMPARE(QJsonDocument::fromJson(python.readAllStandardOutput()).array(), expected);

        // An EnergyWindow made after OK takes the tab order and the energy-centers and colour-view
        // choices.
        EnergyWindow later;
        QCOMPARE(keys(later.tabList()), chosenOrder);
        QVERIFY(later.chakraWidget()->onlyCenters());
        QVERIFY(!later.chakraWidget()->simpleView());
        MultiPlotWidget plots;
        // A new plot widget that loads the "plots" group gets every plot value chosen in the
        // dialog.
        plots.loadSettings(QStringLiteral("plots"));
        QCOMPARE(plots.labelColor(), QColor(10, 20, 30));
        QCOMPARE(plots.fontSize(), 21);
        QCOMPARE(plots.graduation(), 7);
        QCOMPARE(plots.precision(), 4);
        QVERIFY(plots.showSeconds());
        QVERIFY(!plots.showPoints());
    }

    // Open windows give the values and take the new ones at once; plot values out of the boxes'
    // ranges come back clamped.
    void settingsReachOpenWindows()
    {
        // The result windows are children of the central widget and are destroyed with the main
        // window.
        MainWindow window;
        auto *fullScan = new EnergyWindow(window.centralWidget());
        auto *plots = new MultiPlotWidget(window.centralWidget());
        auto *otherPlots = new MultiPlotWidget(window.centralWidget());
        // Values out of the spin boxes' ranges: the dialog shows 150 as 99 and -3 as 0, and
        // graduation 5 as it is. On OK the clamped values go back to both plot widgets, including
        // otherPlots, which started with other values.
        plots->setFontSize(150);
        plots->setPrecision(-3);
        plots->setGraduation(5);
        const QStringList before = keys(fullScan->tabList());
        QVERIFY(before.size() >= 2);
        whenSettingsOpen([](SettingsDialog *dialog) {
            Ui::SettingsDialog *form = dialog->ui.get();
            QCOMPARE(form->FontSizeSpinBox->value(), 99);
            QCOMPARE(form->PrecissionSpinBox->value(), 0);
            QCOMPARE(form->GraduationSpinBox->value(), 5);
            form->FullScanTabs->moveItem(1, 0);
            form->EnergyCentersRadio->setChecked(true);
            dialog->accept();
        });
        window.findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
        QCOMPARE(plots->fontSize(), 99);
        QCOMPARE(plots->precision(), 0);
        QCOMPARE(otherPlots->fontSize(), 99);
        // Only the first two keys are compared, because moveItem(1, 0) swaps just those two.
        QCOMPARE(keys(fullScan->tabList()).mid(0, 2), (QStringList { before.at(1), before.at(0) }));
        QVERIFY(fullScan->chakraWidget()->onlyCenters());
        // The comparison window's chakra widget takes the energy-centers choice as well.
        QVERIFY(window.comparisonWindow()->findChild<ChakraWidget *>()->onlyCenters());
    }

    void largeIcons_data()
    {
        // Large icons give a 32 px main bar and 24 px panel bars; small icons give 24 px and 16
        // px.
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("mainBar");
        QTest::addColumn<int>("panelBars");
        QTest::newRow("on") << true << 32 << 24;
        QTest::newRow("off") << false << 24 << 16;
    }

    void largeIcons()
    {
        QFETCH(bool, large);
        QFETCH(int, mainBar);
        QFETCH(int, panelBars);
        // Starts from the opposite state, so that OK really changes the setting and largeChanged
        // fires exactly once.
        setLargeToolBarIcons(!large);
        MainWindow window;
        whenSettingsOpen([large](SettingsDialog *dialog) {
            QCOMPARE(dialog->ui->LargeIconsCheck->isChecked(), !large);
            dialog->ui->LargeIconsCheck->setChecked(large);
            dialog->accept();
        });
        // The spy is created after the window is built, so only the change made by OK is counted.
        QSignalSpy changed(ToolBarIconsNotifier::instance(), &ToolBarIconsNotifier::largeChanged);
        window.findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(largeToolBarIcons(), large);
        QCOMPARE(window.toolBar()->iconSize(), QSize(mainBar, mainBar));
        const auto *cardsBar = window.cardListWidget()->findChild<QToolBar *>();
        QVERIFY(cardsBar);
        QCOMPARE(cardsBar->iconSize(), QSize(panelBars, panelBars));
        // Every toolbar in the comparison window must have the panel size.
        for (const QToolBar *bar : window.comparisonWindow()->findChildren<QToolBar *>())
            QCOMPARE(bar->iconSize(), QSize(panelBars, panelBars));
    }

    void debugInfoName()
    {
        // The name uses the time with two-digit hours, minutes and seconds and three-digit
        // milliseconds: 14:05:09.123 gives _14_05_09_123.
        QCOMPARE(MainWindow::debugInfoFileName(QTime(14, 5, 9, 123)),
                 QStringLiteral("Debug_information_14_05_09_123.zip"));
        MainWindow window;
        window.findChild<QAction *>(QStringLiteral("actionSaveDebugInfo"))->trigger();
        // Cancelled: nothing saved, no panel.
        QCOMPARE(m_chooser->captions, QStringList { QStringLiteral("Save debug information") });
        // The start path holds the current time, which the test cannot know exactly, so only its
        // form is matched.
        QVERIFY2(
            QRegularExpression(QStringLiteral("Debug_information_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\d"
                                              "\\.zip$"))
                .match(m_chooser->startPaths.value(0))
                .hasMatch(),
            qPrintable(m_chooser->startPaths.value(0)));
        QCOMPARE(m_chooser->filters, QStringList { QStringLiteral("Zip files (*.zip)") });
        QVERIFY(!window.findChild<CustomMessageForm *>(QStringLiteral("SavingDebugInfoPanel")));
    }

    // The archive holds the log folder's texts and pictures; python3's zipfile reads it whole.
    void debugInfoIsSaved()
    {
        // One log line and one picture in the logs folder; both must appear in the archive.
        writeDebugLog(QStringLiteral("A line for support"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(m_env->logsPath() + QStringLiteral("frame.png")));
        MainWindow window;
        QTemporaryDir target;
        const QString path = target.filePath(QStringLiteral("debug info.zip"));
        // The chosen path contains a space.
        m_chooser->nextFileName = path;
        window.findChild<QAction *>(QStringLiteral("actionSaveDebugInfo"))->trigger();
        // The saving panel is shown while the archive is written; its removal marks the end,
        // within at most 60 s.
        QTRY_VERIFY_WITH_TIMEOUT(
            !window.findChild<CustomMessageForm *>(QStringLiteral("SavingDebugInfoPanel")), 60000);
        QVERIFY(QFile::exists(path));
        QVERIFY(m_chooser->criticals.isEmpty());
        // The action is enabled again once saving has finished.
        QVERIFY(window.findChild<QAction *>(QStringLiteral("actionSaveDebugInfo"))->isEnabled());

        QProcess python;
        // testzip checks every member's CRC; the script prints the sorted member names and whether
        // the log line is inside debug.txt.
        python.start(QStringLiteral("python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("import sys, zipfile\n"
                                      "z = zipfile.ZipFile(sys.argv[1])\n"
                                      "assert z.testzip() is None\n"
                                      "print(' '.join(sorted(z.namelist())))\n"
                                      "print('A line for support' in "
                                      "z.read('debug.txt').decode())"),
                       path });
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        QCOMPARE(python.readAllStandardOutput(), QByteArray("debug.txt frame.png\nTrue\n"));
    }

    // An archive that the system refuses is reported with the file and the system's reason.
    void debugInfoFailureIsReported_data()
    {
        QTest::addColumn<int>("failure");
        QTest::newRow("missing folder") << int(WriteFailure::MissingFolder);
        QTest::newRow("locked folder") << int(WriteFailure::LockedFolder);
        QTest::newRow("full disk") << int(WriteFailure::DiskFull);
    }
    void debugInfoFailureIsReported()
    {
        QFETCH(int, failure);
        writeDebugLog(QStringLiteral("A line for support"));
        MainWindow window;
        QTemporaryDir target;
        const WriteFailure refusal(WriteFailure::Kind(failure), target.path(),
                                   QStringLiteral("info.zip"));
        PREPARE_WRITE_FAILURE(refusal);
        m_chooser->nextFileName = refusal.path();
        window.findChild<QAction *>(QStringLiteral("actionSaveDebugInfo"))->trigger();
        // The archive is written on the thread pool; its end is told through the event loop.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        // Exactly one critical message; no saving panel and no partial archive are left.
        QCOMPARE(m_chooser->criticals.size(), 1);
        const QString message = m_chooser->criticals.first();
        VERIFY_NAMES_REFUSAL(message, refusal.path(), refusal);
        QVERIFY(!window.findChild<CustomMessageForm *>(QStringLiteral("SavingDebugInfoPanel")));
        QVERIFY(!QFile::exists(refusal.path()));
    }

    // Settings that OK cannot write are reported with their file and the system's reason.
    void settingsFailureIsReported()
    {
        MainWindow window;
        whenSettingsOpen([](SettingsDialog *dialog) {
            // Adds one to the font size so that OK has a changed value to write.
            dialog->ui->FontSizeSpinBox->setValue(dialog->ui->FontSizeSpinBox->value() + 1);
            dialog->accept();
        });
        const WriteFailure refusal(WriteFailure::DiskFull, m_env->path(), QStringLiteral("unused"));
        PREPARE_WRITE_FAILURE(refusal);
        window.findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
        QCOMPARE(m_chooser->warnings.size(), 1);
        const QString message = m_chooser->warnings.first();
        // The warning must name the configuration file, not the path given to the refusal.
        VERIFY_NAMES_REFUSAL(message, m_env->configPath(), refusal);
    }

    void helpAndAccountOpenOnlyWebPages_data()
    {
        // Only http and https addresses with a host are opened. An empty address, file,
        // javascript, mailto and a host-less http address are not.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://help.example.org/manual/" << true;
        QTest::newRow("http") << "http://help.example.org/" << true;
        QTest::newRow("no address") << "" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:someone@example.org" << false;
        QTest::newRow("no host") << "http:///manual" << false;
    }

    void helpAndAccountOpenOnlyWebPages()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        // A urls object is added to a copy of the full-scan account: help is the address itself,
        // and account is the address with "me" appended.
        QJsonObject functions =
            QJsonDocument::fromJson(kFullScanAccount).object();
        functions.insert(
            QStringLiteral("urls"),
            QJsonObject { { QStringLiteral("help"), address },
                          { QStringLiteral("account"), address + QStringLiteral("me") } });
        UserData::instance()->readFunctions(
            QJsonObject { { QStringLiteral("functions"), functions } });
        MainWindow window;
        UrlCatcher catcher;
        window.findChild<QAction *>(QStringLiteral("actionHelp"))->trigger();
        window.findChild<QAction *>(QStringLiteral("actionMy_Account"))->trigger();
        // When opening is allowed, both pages are opened in trigger order, help first; otherwise
        // nothing is opened.
        const QList<QUrl> expected = opened ? QList<QUrl> { QUrl(address), QUrl(address + "me") }
                                            : QList<QUrl>();
        QCOMPARE(catcher.opened, expected);
    }

    // With no web browser on the machine the user is told the address to open by hand.
    void helpWithoutABrowserNamesTheAddress()
    {
        QJsonObject functions = QJsonDocument::fromJson(kFullScanAccount).object();
        functions.insert(
            QStringLiteral("urls"),
            QJsonObject {
                { QStringLiteral("help"), QStringLiteral("https://help.example.org/manual/") },
                { QStringLiteral("account"), QStringLiteral("https://help.example.org/me") } });
        UserData::instance()->readFunctions(
            QJsonObject { { QStringLiteral("functions"), functions } });
        // No browser to be found: the desktop's opener and the browsers are looked up on the
        // path and in these variables.
        QTemporaryDir empty;
        {
            // PATH points to an empty temporary folder, and BROWSER and DEFAULT_BROWSER are unset.
            // The window is destroyed before these overrides, since it is declared after them, and
            // all three variables are restored before the checks.
            const EnvironmentOverride path("PATH", QFile::encodeName(empty.path()));
            const EnvironmentOverride browser("BROWSER", QByteArray());
            const EnvironmentOverride defaultBrowser("DEFAULT_BROWSER", QByteArray());
            MainWindow window;
            window.findChild<QAction *>(QStringLiteral("actionHelp"))->trigger();
            window.findChild<QAction *>(QStringLiteral("actionMy_Account"))->trigger();
        }
        // One information message per action, each holding its own address.
        QCOMPARE(m_chooser->informations.size(), 2);
        QVERIFY2(m_chooser->informations.at(0).contains(
                     QStringLiteral("https://help.example.org/manual/")),
                 qPrintable(m_chooser->informations.at(0)));
        QVERIFY(
            m_chooser->informations.at(1).contains(QStringLiteral("https://help.example.org/me")));
    }

    void accountMenuHoldsTheActions()
    {
        MainWindow window;
        auto *account = window.findChild<QAction *>(QStringLiteral("actionAccount"));
        QVERIFY(account && account->menu());
        QStringList names;
        // Separators are written as "-", so the checks below also fix where the separators fall.
        for (const QAction *each : account->menu()->actions())
            names.append(each->isSeparator() ? QStringLiteral("-") : each->objectName());
        // Only the start and the end of the sequence are fixed; actions in between may vary.
        QVERIFY2(names.join(QLatin1Char(' '))
                         .startsWith(QLatin1String("actionMy_Account - actionSettings - "))
                     && names.join(QLatin1Char(' '))
                            .endsWith(QLatin1String("actionSaveDebugInfo - actionTuneDevice - "
                                                    "actionLog_out")),
                 qPrintable(names.join(QLatin1Char(' '))));
        auto *tune = window.findChild<QAction *>(QStringLiteral("actionTuneDevice"));
        QCOMPARE(tune->toolTip(), QStringLiteral("Tune device"));
        QVERIFY(!tune->icon().isNull());
        QVERIFY(window.toolBar()->actions().contains(
            window.findChild<QAction *>(QStringLiteral("actionHelp"))));
    }

    void updateReplyAboveTheBoundOffersNothing()
    {
        // A list that would be valid on its own, padded with 1048576 spaces, which is far beyond
        // the 65536-byte bound named in the log.
        const QString address = offerUpdate("1\n7.0.0.0=http://u/a\n" + QByteArray(1048576, ' '));
        QVERIFY(!address.isEmpty());
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(
            m_env->logMessages().contains(
                QStringLiteral("Error downloding update data: Reply larger than 65536 bytes")),
            60000);
        QVERIFY(m_env->logMessages().contains(QStringLiteral("Start checking for updates: ")
                                              + address));
        // Processes pending events, so that any queued prompt would have shown; none may appear.
        QCoreApplication::processEvents();
        QVERIFY(!updatePrompt());
    }

    void updatePromptDefaultsToNo()
    {
        QVERIFY(!offerUpdate("1\n7.0.0.0=http://u/a\n").isEmpty());
        const QString record = installFakeUpdater();
        QVERIFY(!record.isEmpty());
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(updatePrompt(), 60000);
        QMessageBox *box = updatePrompt();
        QCOMPARE(box->text(), QStringLiteral("Software Update"));
        QVERIFY2(box->informativeText().contains(QLatin1String("(<b>7.0.0.0</b>)")),
                 qPrintable(box->informativeText()));
        QVERIFY(box->informativeText().startsWith(QLatin1String("New version of Lumivex")));
        // No is the default button, and the box has no parent.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QVERIFY(!box->parent());
        QPointer<QMessageBox> closing(box);
        // Return presses the default No. The QPointer becomes null once the box is deleted.
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(closing.isNull(), 60000);
        QCoreApplication::processEvents();
        // No record file means the updater program never ran.
        QVERIFY(!QFile::exists(record));
        qunsetenv("FAKE_UPDATER_RECORD");
    }

    // Last: a started update ends the event loops of this thread for good.
    void updatePromptYesStartsTheUpdater()
    {
        const QString address = offerUpdate("1\n7.0.0.0=http://u/a\n");
        QVERIFY(!address.isEmpty());
        const QString record = installFakeUpdater();
        QVERIFY(!record.isEmpty());
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(updatePrompt(), 60000);
        // A local loop is needed for the click to run in, since the update ends the event loop.
        // The single shot with 0 ms runs the click inside loop.exec.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [] { updatePrompt()->button(QMessageBox::Yes)->click(); });
        QCOMPARE(loop.exec(), 0); // the update ends the event loop
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 60000);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The record holds NUL-separated arguments: -cU, -u with the update address, -s with the
        // network host, and -v with the version.
        const QList<QByteArray> arguments = file.readAll().split('\0');
        QCOMPARE(arguments.value(0), QByteArray("-cU"));
        QCOMPARE(arguments.value(1), "-u" + address.toUtf8());
        QCOMPARE(arguments.value(2), "-s" + NetworkManager::instance()->host().toUtf8());
        // Shows that the host is not empty, since "-s" alone is two bytes.
        QVERIFY(arguments.value(2).size() > 2);
        QCOMPARE(arguments.value(3), QByteArray("-v6.1.3.88"));
        qunsetenv("FAKE_UPDATER_RECORD");
    }
};

QTEST_MAIN(tst_MainWindowActions)
#include "tst_mainwindowactions.moc"
#include "moc_urlcatcher.cpp"
