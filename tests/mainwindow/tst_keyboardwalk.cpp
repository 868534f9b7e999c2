#include "mainwindowenv.h"
#include "mainwindowtools.h"
#include "data/datafile.h"
#include "data/experimenttypes.h"
#include "energy/energywindow.h"
#include "lists/expitem.h"
#include "lists/expmodel.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/ui/explistview.h"
#include "lists/ui/explastwidget.h"
#include "lists/ui/explistwidget.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/propertiesdialog.h"
#include "lists/ui/singleexperimentwindow.h"
#include "lists/ui/viewexpwidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settingsdialog.h"
#include "web/ui/logindialog.h"
#include "widgets/mirrormenu.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

// The keyboard alone, as a user without a mouse goes: log in, walk the main window's panels with
// Tab, choose a full scan with the arrows, open it with Enter and come back with Escape, and
// reach the settings through the account menu. Every step is a key pressed where the keys go
// (the focus widget, the open menu); the widgets are only looked at.
namespace {

// Where the keys go now: the open menu or pop-up, else the focus widget, else the active
// window.
QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

// The widget of that window that has the keys (the window itself when none has).
QWidget *keysIn(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

// The offscreen platform hands the activation to a menu or dialog and does not give it back
// when it closes (a window system gives it back to the window under it).
void backToTheWindow(QWidget *window)
{
    QWidget *active = QApplication::activeWindow();
    if (!active || !active->isVisible()) {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window);
    }
}

// Closes the first modal dialog of that class with Escape, as the user does.
template<class Dialog>
std::function<bool(QWidget *)> escapeFrom()
{
    return [](QWidget *modal) {
        if (!qobject_cast<Dialog *>(modal))
            return false;
        QTest::keyClick(keysIn(modal), Qt::Key_Escape);
        return true;
    };
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = keyTarget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void type(const QString &text)
{
    QWidget *target = keyTarget();
    QVERIFY(target);
    QTest::keyClicks(target, text);
}

// The key of the mnemonic in a menu's or an entry's text.
int mnemonicKey(const QString &text)
{
    return QKeySequence::mnemonic(text)[0] & ~Qt::ALT;
}

// The entry of the menu that stands for the window's action of that name.
QAction *entryFor(QMenu *menu, const char *name)
{
    for (QAction *entry : menu->actions())
        if (entry->objectName() == QLatin1String(name) + QStringLiteral("Entry"))
            return entry;
    return nullptr;
}

// Opens the menu bar's menu by its mnemonic and chooses the entry of that action by its own.
void choose(QMainWindow *window, const char *menuName, const char *actionName)
{
    auto *menu = window->menuBar()->findChild<QMenu *>(QLatin1String(menuName));
    QVERIFY(menu);
    press(mnemonicKey(menu->title()), Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    QAction *entry = entryFor(menu, actionName);
    QVERIFY(entry);
    press(mnemonicKey(entry->text()));
}

bool inside(const QWidget *area, const QWidget *widget)
{
    return widget && (widget == area || area->isAncestorOf(widget));
}

} // namespace

class TestKeyboardWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.start(QStringLiteral("Emulator"))); }
    void cleanupTestCase() { m_env.stop(); }

    void fromTheLoginToAFullScanAndToTheSettings()
    {
        // The login window: the login field has the keys; Tab leads on to the password.
        {
            LoginDialog login;
            login.show();
            QApplication::setActiveWindow(&login);
            QVERIFY(QTest::qWaitForWindowActive(&login));
            type(QStringLiteral("demo"));
            auto *password = login.findChild<QLineEdit *>(QStringLiteral("PasswordEdit"));
            for (int tabs = 0; tabs < 5 && QApplication::focusWidget() != password; ++tabs)
                press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), password);
            type(QStringLiteral("demo"));
            press(Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(login.result(), int(QDialog::Accepted), 60000);
        }

        MainWindow window;
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        CardListWidget *cards = window.cardListWidget();
        JSONTableView *cardTable = cards->table();
        JSONTableView *experiments = window.expListWidget()->table();
        ViewExpWidget *host = window.expListView()->viewWidget();
        QVERIFY(waitForRows(cards->cardsModel(), 2));
        QTRY_COMPARE_WITH_TIMEOUT(cardTable->currentIndex().row(), 0, 30000);
        QVERIFY(waitForRows(experiments->model(), 5));
        QTRY_VERIFY_WITH_TIMEOUT(!window.expListWidget()->model()->isBusy(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(experiments->currentIndex().row(), 0, 30000);
        const int card = cardTable->currentIndex().row();
        // The keys start in the card list.
        QCOMPARE(QApplication::focusWidget(), cardTable);

        // The first experiment is shown beside the list.
        QTRY_VERIFY_WITH_TIMEOUT(host->isShowingResult()
                                     && host->dataFile()->expId() == experiments->currentId(),
                                 60000);

        // Tab goes round the window's panels in reading order, the cards, their experiments and
        // the experiment shown, and changes no selection on the way.
        QWidget *start = QApplication::focusWidget();
        QVERIFY(start);
        QStringList panels;
        for (int tabs = 0; tabs < 100; ++tabs) {
            press(Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(inside(&window, focus), qPrintable(focus->objectName()));
            QCOMPARE(cardTable->currentIndex().row(), card);
            QCOMPARE(experiments->currentIndex().row(), 0);
            const QString panel = inside(cards, focus) ? QStringLiteral("cards")
                : inside(window.expListWidget(), focus) ? QStringLiteral("experiments")
                : inside(host, focus)                   ? QStringLiteral("experiment")
                                                        : QStringLiteral("other");
            if (panels.isEmpty() || panels.last() != panel)
                panels.append(panel);
            if (focus == start)
                break;
        }
        QCOMPARE(QApplication::focusWidget(), start);
        // Once round: each panel is one stretch of stops, in reading order.
        if (panels.size() > 1 && panels.first() == panels.last())
            panels.removeLast();
        while (panels.first() != QStringLiteral("cards"))
            panels.append(panels.takeFirst());
        QCOMPARE(panels, (QStringList { "cards", "experiments", "experiment" }));
        for (int tabs = 0; tabs < 100 && QApplication::focusWidget() != experiments; ++tabs)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), experiments);
        // Tab on a list leaves it without moving its row.
        press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != experiments);
        QCOMPARE(experiments->currentIndex().row(), 0);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), experiments);

        // The arrows move within the list; the row that is a full scan shows its results.
        const auto currentType = [&] {
            const auto item = window.expListWidget()->model()->getItemByRow(
                experiments->currentIndex().row());
            return item ? int(item.staticCast<ExpItem>()->exptype()) : -1;
        };
        press(Qt::Key_Down);
        QCOMPARE(experiments->currentIndex().row(), 1);
        press(Qt::Key_Up);
        QCOMPARE(experiments->currentIndex().row(), 0);
        for (int row = 0; row < 5 && currentType() != ExperimentTypes::FULL_SCAN; ++row)
            press(Qt::Key_Down);
        QCOMPARE(currentType(), int(ExperimentTypes::FULL_SCAN));
        QCOMPARE(cardTable->currentIndex().row(), card);
        const int expId = experiments->currentId();
        QTRY_VERIFY_WITH_TIMEOUT(host->isShowingResult()
                                     && host->dataFile()->expId() == expId,
                                 60000);
        auto *results = qobject_cast<EnergyWindow *>(host->currentWindow());
        QVERIFY(results);

        // Enter opens it in a window of its own, with the keys in it.
        press(Qt::Key_Return);
        QTRY_VERIFY(host->isFullScreenShown());
        QVERIFY(host->isWindow());
        QTRY_COMPARE(QApplication::activeWindow(), host);
        QVERIFY(inside(host, QApplication::focusWidget()));
        // The result window's views are reached by Tab and shown with Space.
        QToolBar *views = results->toolBar();
        QVERIFY(views);
        QAction *shown = nullptr;
        for (QAction *view : views->actions())
            if (view->isCheckable() && view->isChecked())
                shown = view;
        QVERIFY(shown);
        QToolButton *other = nullptr;
        for (int step = 0; step < 60 && !other; ++step) {
            press(Qt::Key_Tab);
            auto *button = qobject_cast<QToolButton *>(QApplication::focusWidget());
            if (button && button->parentWidget() == views && button->defaultAction()
                && button->defaultAction()->isCheckable() && button->defaultAction() != shown)
                other = button;
        }
        QVERIFY2(other, "Tab reaches no other view of the result window");
        press(Qt::Key_Space);
        QTRY_VERIFY(other->defaultAction()->isChecked());
        QVERIFY(!shown->isChecked());

        // Escape goes back to the list, with the keys.
        press(Qt::Key_Escape);
        QTRY_VERIFY(!host->isFullScreenShown());
        QVERIFY(!host->isWindow());
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QTRY_COMPARE(QApplication::focusWidget(), experiments);
        QCOMPARE(experiments->currentId(), expId);

        // The account menu by its mnemonic, the settings by theirs.
        ModalAnswer closeSettings(escapeFrom<SettingsDialog>());
        choose(&window, "menuAccount", "actionSettings");
        QTRY_VERIFY(closeSettings.answered());
        // Escape closed it; nothing is left open over the window.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(window.isVisible());

        // The View menu leads to another page (one made when first shown); the keys go with it,
        // and its list's row stays where it is as Tab leaves it.
        backToTheWindow(&window);
        choose(&window, "menuView", "actionRecent");
        QTRY_COMPARE(window.currentPage(), int(MainWindow::LastScansPage));
        backToTheWindow(&window);
        QWidget *page = window.findChild<QWidget *>(QStringLiteral("LastScansPage"));
        QTRY_VERIFY(inside(page, QApplication::focusWidget()));
        JSONTableView *lastScans = window.expLastWidget()->table();
        QVERIFY(waitForRows(lastScans->model(), 2));
        QTRY_VERIFY_WITH_TIMEOUT(lastScans->currentIndex().row() >= 0, 30000);
        backToTheWindow(&window);
        for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != lastScans; ++tabs)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lastScans);
        const int row = lastScans->currentIndex().row();
        press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != lastScans);
        QCOMPARE(lastScans->currentIndex().row(), row);

        // Ctrl+F takes the keys to the list's search line, which Tab passes by; back on the
        // Database page, to the card list's.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), lastScans);
        press(Qt::Key_F, Qt::ControlModifier);
        auto *search = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(search && inside(window.expLastWidget(), search));
        choose(&window, "menuView", "actionDatabase");
        QTRY_COMPARE(window.currentPage(), int(MainWindow::DatabasePage));
        backToTheWindow(&window);
        QTRY_COMPARE(QApplication::focusWidget(), cardTable);
        press(Qt::Key_F, Qt::ControlModifier);
        search = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(search && inside(cards, search));
    }

    // A file's result window: Tab reaches its Save and Info and the experiment's views, and
    // Space on Info shows the properties.
    void resultWindowOfAFileByKeys()
    {
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        SingleExperimentWindow window;
        QVERIFY(window.openFile(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/paramsets/fullscan.lvd")));
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *results = qobject_cast<EnergyWindow *>(window.host()->currentWindow());
        QVERIFY(results);
        QSet<QAction *> reached;
        QAction *info = window.findChild<QAction *>(QStringLiteral("actionInfo"));
        const auto viewReached = [&] {
            for (QAction *view : results->toolBar()->actions())
                if (reached.contains(view))
                    return true;
            return false;
        };
        // Round the window until both were passed, and on to Info.
        for (int tabs = 0; tabs < 200; ++tabs) {
            auto *button = qobject_cast<QToolButton *>(QApplication::focusWidget());
            if (button && button->defaultAction())
                reached.insert(button->defaultAction());
            if (button && button->defaultAction() == info && viewReached())
                break;
            press(Qt::Key_Tab);
        }
        QVERIFY2(viewReached(), "Tab reached none of the experiment's views");
        QVERIFY(reached.contains(info));
        auto *focused = qobject_cast<QToolButton *>(QApplication::focusWidget());
        QVERIFY(focused && focused->defaultAction() == info);
        ModalAnswer close(escapeFrom<PropertiesDialog>());
        press(Qt::Key_Space);
        QTRY_VERIFY(close.answered());
    }

    // Each menu's entries and the menu bar's titles have mnemonics of their own.
    void mnemonicsAreUniquePerMenu()
    {
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        MainWindow window;
        const QList<QMenu *> menus = window.menuBar()->findChildren<QMenu *>();
        QVERIFY(menus.size() >= 5);
        const auto check = [](const QList<QAction *> &actions, const QString &where) {
            QSet<int> keys;
            for (const QAction *each : actions) {
                if (each->isSeparator() || !each->isVisible())
                    continue;
                const int key = mnemonicKey(each->text().section(QLatin1Char('\t'), 0, 0));
                QVERIFY2(key != 0, qPrintable(where + QStringLiteral(": ") + each->text()));
                QVERIFY2(!keys.contains(key), qPrintable(where + QStringLiteral(": ") + each->text()));
                keys.insert(key);
            }
        };
        check(window.menuBar()->actions(), QStringLiteral("menu bar"));
        QSet<const QAction *> reached;
        for (QMenu *menu : menus) {
            emit menu->aboutToShow();
            check(menu->actions(), menu->objectName());
            for (const QAction *entry : menu->actions())
                reached.insert(MirrorMenu::sourceOf(entry));
        }
        // Every button of the tool bar and every item of its account menu has an entry.
        QAction *accountButton = action(&window, "actionAccount");
        QList<QAction *> reachable = accountButton->menu()->actions();
        for (QAction *each : window.toolBar()->actions())
            if (each != accountButton && !qobject_cast<QWidgetAction *>(each))
                reachable.append(each);
        for (const QAction *each : qAsConst(reachable))
            if (!each->isSeparator() && each->isVisible())
                QVERIFY2(reached.contains(each), qPrintable(each->objectName()));
    }

private:
    MainWindowEnv m_env;
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboardwalk.moc"
