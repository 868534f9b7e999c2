/*
 * Tests the log viewing window by writing a log at the debug logger's file path, opening the
 * window and checking its widgets, its event list, its search row, Clear all, and the service-code
 * prompt behind the main window's account menu. Each slot gets a fresh DeviceTestEnv from init;
 * cleanup tears it down and also stops the local service when a test started one. showWindow hands
 * back null widget pointers when the window never appears, so tests check shown.logs before using
 * it. The gate and Escape tests open the window through MainWindow's action and answer its prompts
 * by setting FakeDialogChooser fields before each trigger.
 */
#include "../device/devicetestenv.h"
#include "../web/localservice.h"
#include "../widgets/fakedialogchooser.h"
#include "updatesatservice.h"
#include "core/debuglogger.h"
#include "mainwindow/logviewer.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/viewlogswindow.h"
#include "web/accessdigest.h"
#include "web/networkmanager.h"
#include "web/serviceaccess.h"

#include <QtTest>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QToolButton>

namespace {

// The prefix every written log line starts with; the event list keeps it in its item text, so
// expected names are built as T plus the message.
const QString T = QStringLiteral("2026-12-14 11:00:00:000|");

QString logText(const QStringList &lines)
{
    // Each line ends with a newline, the last one too: {"a", "b"} gives "a\nb\n".
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool writeLog(const QString &text)
{
    QFile file(DebugLogger::instance()->logFilePath());
    // Truncate drops whatever the logger had written; false when the open fails or fewer bytes
    // than the UTF-8 size were written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(text.toUtf8()) == text.toUtf8().size();
}

QByteArray readLog()
{
    QFile file(DebugLogger::instance()->logFilePath());
    // A failed read gives a fixed text rather than an empty array, so a startsWith check on it
    // fails instead of matching.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

ViewLogsWindow *openLogWindow()
{
    // The window opened from the menu has no parent, so it is found among the top-level widgets;
    // the first visible one wins.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ViewLogsWindow *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// A log of 200 lines with two program starts (at 20 and 120, the start messages after them) and
// a calibration at 80.
QString logWithEvents()
{
    QStringList lines;
    for (int i = 0; i < 200; ++i) {
        if (i == 20 || i == 120)
            lines << T + QStringLiteral("-------------------------");
        else if (i == 80)
            lines << T + QStringLiteral("Calibration started");
        else
            lines << T + QStringLiteral("line %1").arg(i);
    }
    return logText(lines);
}

int topLine(LogViewer *viewer)
{
    // The block under a point just inside the viewport's top-left corner is the first line in
    // view.
    return viewer->cursorForPosition(QPoint(2, 2)).blockNumber();
}

} // namespace

class tst_ViewLogsWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DeviceTestEnv> m_env;
    std::unique_ptr<LocalService> m_service;

    // Owns the shown window; both widget pointers stay null when the window never gets exposed or
    // has no child of that name.
    struct Shown
    {
        std::unique_ptr<ViewLogsWindow> window;
        LogViewer *logs = nullptr;
        QComboBox *events = nullptr;
    };
    Shown showWindow()
    {
        Shown shown;
        shown.window = std::make_unique<ViewLogsWindow>();
        // With deletion on close left on, closing would delete the window that the unique_ptr
        // still owns.
        shown.window->setAttribute(Qt::WA_DeleteOnClose, false);
        shown.window->resize(900, 400);
        shown.window->show();
        // After 30 s without exposure an empty Shown is returned, which the callers' QVERIFY on
        // logs catches.
        if (!QTest::qWaitForWindowExposed(shown.window.get(), 30000))
            return {};
        shown.logs = shown.window->findChild<LogViewer *>(QStringLiteral("Logs"));
        shown.events = shown.window->findChild<QComboBox *>(QStringLiteral("QuickNavCombo"));
        return shown;
    }

    // The local service for the main window, and "se4rvice" as the service code.
    void startServiceWithCode()
    {
        m_service = std::make_unique<LocalService>();
        // A failed QVERIFY here returns only from this helper; callers check
        // QTest::currentTestFailed before going on.
        QVERIFY2(m_service->isValid(), qPrintable(m_service->errors()));
        NetworkManager::instance()->setServer(QStringLiteral("en"));
        checkUpdatesAt(*m_service);
        // Stores the digest made from the code "se4rvice" with 1000 and a fixed salt under the key
        // the access check reads.
        AppConfig::instance()->setValue(
            ServiceAccess::digestKey(),
            AccessDigest::make(QStringLiteral("se4rvice"), 1000, QByteArray("log-test-salt")));
    }
    static QAction *viewAction(const MainWindow &window)
    {
        auto *menu = window.findChild<QMenu *>(QStringLiteral("AccountMenu"));
        // A missing menu gives an empty list, so the function returns null.
        for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
            if (action->objectName() == QLatin1String("actionViewDebugInfo"))
                return action;
        }
        return nullptr;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<DeviceTestEnv>();
        QVERIFY(m_env->isValid());
    }
    void cleanup()
    {
        // Only gate and escapeCloses start a service; the network manager instance is destroyed
        // with it so the next test sets its server afresh.
        if (m_service) {
            QVERIFY(m_service->stop());
            m_service.reset();
            NetworkManager::destroyInstance();
        }
        m_env.reset();
    }

    void form()
    {
        QVERIFY(writeLog(logText({ T + "x" })));
        // Built but never shown: only its title, child names, icons and document settings are
        // checked.
        ViewLogsWindow window;
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(window.windowTitle(), QStringLiteral("View logs"));
        for (const char *name :
             { "SearchEdit", "SearchDownButton", "SearchUpButton", "CaseSensitiveCheck",
               "WholeWordsCheck", "QuickNavCombo", "ClearAllButton", "Logs" })
            QVERIFY2(window.findChild<QWidget *>(QLatin1String(name)), name);
        QVERIFY(
            !window.findChild<QToolButton *>(QStringLiteral("SearchDownButton"))->icon().isNull());
        QVERIFY(
            !window.findChild<QToolButton *>(QStringLiteral("SearchUpButton"))->icon().isNull());
        QVERIFY(!window.findChild<LogViewer *>()->document()->isUndoRedoEnabled());
    }

    void noEventsEmptyList()
    {
        QVERIFY(writeLog(logText({ T + "one", T + "two" })));
        Shown shown = showWindow();
        QVERIFY(shown.logs);
        // Neither line is a separator or a calibration, so the list stays empty.
        QCOMPARE(shown.events->count(), 0);
        QCOMPARE(shown.logs->document()->findBlockByNumber(1).text(), T + "two");
    }

    void missingLogLeavesTheWindowEmpty()
    {
        // Passes whether the file was removed now or was never there.
        QVERIFY(QFile::remove(DebugLogger::instance()->logFilePath())
                || !QFile::exists(DebugLogger::instance()->logFilePath()));
        Shown shown = showWindow();
        QVERIFY(shown.logs);
        QVERIFY(shown.logs->toPlainText().isEmpty());
        QCOMPARE(shown.events->count(), 0);
    }

    void eventsJumpOnlyWhenChosen()
    {
        QVERIFY(writeLog(logWithEvents()));
        Shown shown = showWindow();
        QVERIFY(shown.logs);
        const QString start = T + QStringLiteral("Start application");
        // Two start lines and one calibration, listed in the order they appear in the file.
        QCOMPARE(shown.events->count(), 3);
        QCOMPARE(shown.events->itemText(0), start);
        QCOMPARE(shown.events->itemText(1), T + QStringLiteral("Calibration started"));
        QCOMPARE(shown.events->itemText(2), start);
        // Opening shows the start of the log, not the first event.
        QCOMPARE(topLine(shown.logs), 0);

        shown.events->setCurrentIndex(1);
        QCOMPARE(topLine(shown.logs), 80);
        // Both starts carry the same name: either one jumps to the later start message.
        shown.events->setCurrentIndex(0);
        QCOMPARE(topLine(shown.logs), 121);
        shown.events->setCurrentIndex(1);
        shown.events->setCurrentIndex(2);
        QCOMPARE(topLine(shown.logs), 121);
    }

    void searchRow()
    {
        // These lines carry no prefix, so block numbers 0 to 3 are the lines as written.
        QVERIFY(writeLog(logText({ "Alpha", "alpha", "alphabet", "beta" })));
        Shown shown = showWindow();
        QVERIFY(shown.logs);
        auto *edit = shown.window->findChild<QLineEdit *>(QStringLiteral("SearchEdit"));
        auto *down = shown.window->findChild<QToolButton *>(QStringLiteral("SearchDownButton"));
        auto *up = shown.window->findChild<QToolButton *>(QStringLiteral("SearchUpButton"));
        auto *caseSensitive =
            shown.window->findChild<QCheckBox *>(QStringLiteral("CaseSensitiveCheck"));
        auto *wholeWords = shown.window->findChild<QCheckBox *>(QStringLiteral("WholeWordsCheck"));

        // Return in an empty field finds nothing and leaves the caret.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(shown.logs->textCursor().position(), 0);
        QVERIFY(!shown.logs->textCursor().hasSelection());

        edit->setText(QStringLiteral("alpha"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Case-insensitive, the first match is "Alpha" in block 0.
        QCOMPARE(shown.logs->textCursor().blockNumber(), 0);
        caseSensitive->setChecked(true);
        down->click();
        // Case-sensitive, forward from block 0 the next "alpha" is block 1.
        QCOMPARE(shown.logs->textCursor().blockNumber(), 1);
        wholeWords->setChecked(true);
        down->click();
        // "alphabet" is no whole word: wrapped round to the same line.
        QCOMPARE(shown.logs->textCursor().blockNumber(), 1);
        wholeWords->setChecked(false);
        down->click();
        // With whole words off, "alphabet" in block 2 matches next.
        QCOMPARE(shown.logs->textCursor().blockNumber(), 2);
        up->click();
        QCOMPARE(shown.logs->textCursor().blockNumber(), 1);
        up->click();
        // Backward from the first case-sensitive match wraps to the last one.
        QCOMPARE(shown.logs->textCursor().blockNumber(), 2);
    }

    void clearAll_data()
    {
        // yes is the answer to the question; writable false puts a folder in the log file's place.
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("writable");
        QTest::newRow("No: nothing changes") << false << true;
        QTest::newRow("Yes: file, view and list emptied") << true << true;
        QTest::newRow("Yes, file cannot be emptied: told, view kept") << true << false;
    }
    void clearAll()
    {
        QFETCH(bool, yes);
        QFETCH(bool, writable);

        const QString log = logWithEvents();
        QVERIFY(writeLog(log));
        Shown shown = showWindow();
        QVERIFY(shown.logs);
        const QString path = DebugLogger::instance()->logFilePath();
        if (!writable) {
            // A folder in the log file's place cannot be opened for writing.
            QVERIFY(QFile::rename(path, path + QStringLiteral(".kept")));
            QVERIFY(QDir().mkpath(path));
        }
        FakeDialogChooser chooser;
        chooser.nextYes = yes;
        shown.window->findChild<QToolButton *>(QStringLiteral("ClearAllButton"))->click();
        // Exactly one question is asked, whatever the answer.
        QCOMPARE(chooser.questions, QStringList { QStringLiteral("Clear all?") });

        // The log is emptied only when the answer is yes and the file can be written.
        const bool cleared = yes && writable;
        if (!writable) {
            QCOMPARE(chooser.warnings.size(), 1);
            // The warning names the path in the platform's separators.
            QVERIFY(chooser.warnings.first().contains(QDir::toNativeSeparators(path)));
            QVERIFY(QDir().rmdir(path));
            QVERIFY(QFile::rename(path + QStringLiteral(".kept"), path));
        } else {
            QVERIFY(chooser.warnings.isEmpty());
        }
        // Qt's own messages may go on into the log meanwhile; what was there stays unless cleared.
        if (cleared)
            QCOMPARE(QFileInfo(path).size(), 0);
        else
            QVERIFY(readLog().startsWith(log.toUtf8()));
        QCOMPARE(shown.logs->toPlainText().isEmpty(), cleared);
        // Without clearing, the three events of logWithEvents remain.
        QCOMPARE(shown.events->count(), cleared ? 0 : 3);
    }

    void gate_data()
    {
        // What is typed at each use of the action (a null text cancels), and whether the log
        // window opened then.
        QTest::addColumn<QStringList>("entries");
        // One flag per entry: whether a visible log window exists after that trigger.
        QTest::addColumn<QList<bool>>("opened");
        // How many times the code was asked for over all triggers.
        QTest::addColumn<int>("asked");
        // The spaces around it are accepted, while "se4rvicE" in the next row is not: case counts.
        const QString right = QStringLiteral(" se4rvice ");
        QTest::newRow("right code: asked once, then opens at once")
            << QStringList { right, QString(), QString() } << QList<bool> { true, true, true } << 1;
        QTest::newRow("wrong code: opens nothing, asks again")
            << QStringList { QStringLiteral("se4rvicE"), QStringLiteral("x") }
            << QList<bool> { false, false } << 2;
        QTest::newRow("cancelled: asks again, then the right code opens")
            << QStringList { QString(), right, QString() } << QList<bool> { false, true, true }
            << 2;
        QTest::newRow("no built-in code")
            << QStringList { QStringLiteral("qz7305") } << QList<bool> { false } << 1;
    }
    void gate()
    {
        QFETCH(QStringList, entries);
        QFETCH(QList<bool>, opened);
        QFETCH(int, asked);

        startServiceWithCode();
        // startServiceWithCode's QVERIFY only leaves the helper, so the test stops here on its
        // failure.
        if (QTest::currentTestFailed())
            return;
        // A single separator line, so the opened window lists one event.
        QVERIFY(writeLog(logText({ T + "-------------------------", T + "started" })));

        MainWindow window;
        auto *menu = window.findChild<QMenu *>(QStringLiteral("AccountMenu"));
        QVERIFY(menu);
        QAction *view = viewAction(window);
        QVERIFY(view);
        QCOMPARE(view->text(), QStringLiteral("View debug information..."));
        // The menu's order, separators as empty names: viewing sits before saving.
        QStringList order;
        for (QAction *action : menu->actions())
            order << (action->isSeparator() ? QString() : action->objectName());
        // Empty strings stand for separators, which have no object name here.
        QCOMPARE(order, QStringList({ "actionMy_Account", "", "actionSettings", "",
                                      "actionViewDebugInfo", "actionSaveDebugInfo", "",
                                      "actionTuneDevice", "", "actionLog_out" }));

        FakeDialogChooser chooser;
        for (int i = 0; i < entries.size(); ++i) {
            // A null text makes the prompt count as cancelled.
            chooser.nextText = entries.at(i);
            view->trigger();
            QPointer<ViewLogsWindow> logs = openLogWindow();
            QCOMPARE(bool(logs), opened.at(i));
            if (logs) {
                // The window is top-level, not a child of the main window.
                QVERIFY(!logs->parent());
                QCOMPARE(logs->windowModality(), Qt::ApplicationModal);
                QVERIFY(logs->windowState() & Qt::WindowMaximized);
                QCOMPARE(logs->findChild<QComboBox *>(QStringLiteral("QuickNavCombo"))->count(), 1);
                logs->close();
                // The window deletes itself on close, which clears the QPointer; waiting keeps the
                // next trigger from finding it.
                QTRY_VERIFY_WITH_TIMEOUT(logs.isNull(), 30000);
            }
        }
        // Once the right code is entered, later triggers open the window without asking again.
        QCOMPARE(chooser.textRequests, asked);
        // The prompt is a password field.
        QVERIFY(chooser.lastTextPassword);
    }

    // The window opens maximized and modal with no button to leave it: Escape closes it from
    // wherever the keys are, once an open list has taken its own Escape.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("in the log") << QStringLiteral("Logs");
        QTest::newRow("in the search field") << QStringLiteral("SearchEdit");
        QTest::newRow("on the events list") << QStringLiteral("QuickNavCombo");
    }
    void escapeCloses()
    {
        QFETCH(QString, focus);
        startServiceWithCode();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(writeLog(logWithEvents()));
        MainWindow window;
        QAction *view = viewAction(window);
        QVERIFY(view);
        FakeDialogChooser chooser;
        chooser.nextText = QStringLiteral("se4rvice");
        view->trigger();
        QPointer<ViewLogsWindow> logs = openLogWindow();
        QVERIFY(logs);
        // Activation and focus only take hold once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(logs.data(), 30000));
        logs->activateWindow();
        auto *target = logs->findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus(Qt::OtherFocusReason);
        // Focus arrives after the window manager activates the window, hence the retry.
        QTRY_VERIFY(target->hasFocus());

        auto *events = logs->findChild<QComboBox *>(QStringLiteral("QuickNavCombo"));
        // The open popup takes the first Escape itself; the window has to stay open after it.
        events->showPopup();
        QTRY_VERIFY(events->view()->isVisible());
        QTest::keyClick(events->view(), Qt::Key_Escape);
        QTRY_VERIFY(!events->view()->isVisible());
        QVERIFY(logs->isVisible());

        // Closing the popup may have moved focus, so it is set on the target again.
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(logs.isNull(), 30000);
        // The main window is enabled again once the modal window is gone.
        QVERIFY(window.isEnabled());
    }
};

// Creates the application object that the widgets need and runs every private slot.
QTEST_MAIN(tst_ViewLogsWindow)
#include "tst_viewlogswindow.moc"
