#include "windowwalk.h"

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

} // namespace

class TestReachability : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_walk.start()); }
    void cleanupTestCase() { m_walk.stop(); }

    // Every window of the table opens from its host, and answers each key with one action only.
    void windowsOpenFromTheirHosts_data() { WindowTable::addRows(); }
    void windowsOpenFromTheirHosts()
    {
        QFETCH(int, row);
        const WindowTable::Row entry = WindowTable::rows().at(row);
        WindowTable::openRow(m_context, entry, [&entry](QWidget *opened) {
            QVERIFY2(opened->isVisible(), entry.name);
            QVERIFY2(!opened->windowTitle().isEmpty() || opened->windowFlags() & Qt::Popup,
                     entry.name);
            const QStringList shared = sharedKeys(opened->window());
            QVERIFY2(shared.isEmpty(), qPrintable(shared.join('\n')));
        });
    }

    // The main window on each of its pages answers each key with one action only.
    void mainWindowPagesShareNoKey()
    {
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
    }

private:
    WindowTable::Walk m_walk;
    WindowTable::Context &m_context = m_walk.context;
};

QTEST_MAIN(TestReachability)
#include "tst_reachability.moc"
