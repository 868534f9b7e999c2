#include "mainwindowenv.h"
#include "windowtable.h"
#include "app/programstart.h"
#include "scan/scanner.h"

#include <QDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QShortcut>
#include <QStackedWidget>
#include <QtTest>

// Every window and dialog of the program opens from a running main window the way the table
// says, and closes again; and no two actions of a window answer the same key at the same time.

namespace {

// The widgets where an action's key works: a window-wide key works in the whole top-level
// window of a widget that shows the action (a menu counts where its menu bar or button is),
// a widget key only in that widget (and its children).
QList<const QWidget *> scopesOf(const QAction *action, QSet<const QAction *> seen = {})
{
    QList<const QWidget *> scopes;
    if (seen.contains(action))
        return scopes;
    seen.insert(action);
    for (const QWidget *widget : action->associatedWidgets()) {
        if (const auto *menu = qobject_cast<const QMenu *>(widget)) {
            scopes += scopesOf(menu->menuAction(), seen);
            continue;
        }
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        switch (action->shortcutContext()) {
        case Qt::WindowShortcut:
        case Qt::ApplicationShortcut:
            scopes.append(widget->window());
            break;
        default:
            scopes.append(widget);
        }
    }
    return scopes;
}

bool overlap(const QWidget *a, const QWidget *b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// "key: action, action" for every key that two enabled actions of the window answer where
// both work.
QStringList sharedKeys(const QWidget *window)
{
    QList<const QAction *> actions;
    for (const QAction *each : window->findChildren<QAction *>())
        if (each->isEnabled() && !each->shortcuts().isEmpty())
            actions.append(each);
    QStringList shared;
    for (int i = 0; i < actions.size(); ++i) {
        for (int j = i + 1; j < actions.size(); ++j) {
            const QAction *a = actions.at(i);
            const QAction *b = actions.at(j);
            bool sameKey = false;
            for (const QKeySequence &key : a->shortcuts())
                sameKey = sameKey || b->shortcuts().contains(key);
            if (!sameKey)
                continue;
            bool together = false;
            for (const QWidget *x : scopesOf(a))
                for (const QWidget *y : scopesOf(b))
                    together = together || (x->window() == window && overlap(x, y));
            if (together)
                shared.append(QStringLiteral("%1: %2, %3")
                                  .arg(a->shortcut().toString(), a->objectName() + "/" + a->text(),
                                       b->objectName() + "/" + b->text()));
        }
    }
    return shared;
}

QSet<QWidget *> shownTopLevels()
{
    QSet<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown.insert(widget);
    return shown;
}

void closeWindow(QWidget *widget)
{
    if (auto *dialog = qobject_cast<QDialog *>(widget))
        dialog->reject();
    else
        widget->close();
}

} // namespace

class TestReachability : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_env.start(QStringLiteral("Emulator")));
        QVERIFY(MainWindowEnv::logIn());
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        QVERIFY(m_folder.isValid());
        QVERIFY(WindowTable::prepare(m_context, m_folder));
    }
    void cleanupTestCase() { m_env.stop(); }

    void windowsOpenFromTheirHosts_data() { rows(); }
    void windowsOpenFromTheirHosts()
    {
        QFETCH(int, row);
        const WindowTable::Row entry = WindowTable::rows().at(row);
        openRow(entry, [&entry](QWidget *opened) {
            QVERIFY2(opened->isVisible(), entry.name);
            QVERIFY2(!opened->windowTitle().isEmpty() || opened->windowFlags() & Qt::Popup,
                     entry.name);
        });
    }

    // The main window on each of its pages, and every window of the table, answer each key with
    // one action only.
    void noTwoActionsShareAKey_data()
    {
        rows();
        QTest::newRow("main window pages") << -1;
    }
    void noTwoActionsShareAKey()
    {
        QFETCH(int, row);
        if (row < 0) {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            m_context.window = &window;
            WindowTable::showFirstExperiment(m_context);
            for (int page = 0; page < MainWindow::PageCount; ++page) {
                window.stack()->setCurrentIndex(page);
                const QStringList shared = sharedKeys(&window);
                QVERIFY2(shared.isEmpty(), qPrintable(shared.join('\n')));
            }
            m_context.window = nullptr;
            return;
        }
        const WindowTable::Row entry = WindowTable::rows().at(row);
        openRow(entry, [](QWidget *opened) {
            const QStringList shared = sharedKeys(opened->window());
            QVERIFY2(shared.isEmpty(), qPrintable(shared.join('\n')));
        });
    }

private:
    static void rows()
    {
        QTest::addColumn<int>("row");
        const QVector<WindowTable::Row> table = WindowTable::rows();
        for (int i = 0; i < table.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 (%2: %3)")
                                         .arg(QLatin1String(table.at(i).name),
                                              QLatin1String(table.at(i).host),
                                              QLatin1String(table.at(i).way))))
                << i;
    }

    // Opens the row's window from a new main window, hands it to inspect and closes it: a modal
    // one from inside its own event loop, any other once the way in has returned.
    void openRow(const WindowTable::Row &entry, const std::function<void(QWidget *)> &inspect)
    {
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        std::unique_ptr<MainWindow> mainWindow;
        std::unique_ptr<LoginDialog> login;
        QWidget *host = nullptr;
        if (entry.start == WindowTable::Row::LoginWindowHost) {
            ProgramStart::installLoginWindowFactories();
            login = std::make_unique<LoginDialog>();
            host = login.get();
        } else {
            mainWindow = std::make_unique<MainWindow>();
            host = mainWindow.get();
        }
        host->show();
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host));
        m_context.window = mainWindow.get();
        m_context.login = login.get();
        const QSet<QWidget *> before = shownTopLevels();
        bool inspected = false;
        QStringList unexpected;
        ModalAnswer modal([&](QWidget *widget) {
            if (!widget->inherits(entry.className)) {
                // A message in the way (an error, say) is noted and closed.
                if (auto *box = qobject_cast<QMessageBox *>(widget)) {
                    unexpected.append(box->text());
                    closeWindow(box);
                }
                return false;
            }
            inspect(widget);
            inspected = true;
            closeWindow(widget);
            return true;
        });
        entry.open(m_context);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
        if (QTest::currentTestFailed())
            return;
        if (!inspected) {
            QWidget *opened = nullptr;
            QTest::qWaitFor(
                [&] {
                    for (QWidget *widget : QApplication::topLevelWidgets())
                        if (widget->isVisible() && widget->inherits(entry.className)
                            && !before.contains(widget))
                            opened = widget;
                    return opened != nullptr;
                },
                30000);
            QVERIFY2(opened, qPrintable(QStringLiteral("%1 did not open").arg(entry.name)));
            const QPointer<QWidget> guard(opened);
            inspect(opened);
            closeWindow(opened);
            // A window without a parent that stays after closing goes now.
            if (guard && !guard->parent() && !guard->testAttribute(Qt::WA_DeleteOnClose))
                delete guard.data();
        }
        // A capture page that was opened ends its experiment, so that the window may close.
        if (mainWindow && mainWindow->currentPage() == MainWindow::NewExpPage)
            mainWindow->capturePage()->scanner()->reset();
        m_context.window = nullptr;
        m_context.login = nullptr;
    }

    MainWindowEnv m_env;
    QTemporaryDir m_folder;
    WindowTable::Context m_context;
};

QTEST_MAIN(TestReachability)
#include "tst_reachability.moc"
