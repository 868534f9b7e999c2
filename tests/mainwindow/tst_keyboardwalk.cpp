#include "mainwindowenv.h"
#include "mainwindowtools.h"
#include "../widgets/keystarget.h"
#include "../web/urlcatcher.h"
#include "compare/compare.h"
#include "compare/ui/comparelistwindow.h"
#include "compare/ui/comparewindow.h"
#include "core/ui/thememanager.h"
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
#include "reports/ui/sharebutton.h"
#include "devicecontrol/calibrator.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ui/selectdevicedialog.h"
#include "scan/scanner.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/newexpwidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "views/fingerpanel.h"
#include "widgets/buttonaction.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/ui/logindialog.h"
#include "web/ui/sharelinkdialog.h"
#include "widgets/mirrormenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <qpa/qwindowsysteminterface.h>
#include <QtTest>

// The keyboard alone, as a user without a mouse goes: log in, walk the main window's panels with
// Tab, choose a full scan with the arrows, open it with Enter and come back with Escape, and
// reach the settings through the account menu. Every step is a key pressed where the keys go
// (the focus widget, the open menu); the widgets are only looked at.
namespace {

// The widget of that window that has the keys (the window itself when none has).
QWidget *keysIn(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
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

int takenImages(const FingersGridWidget *grid)
{
    int taken = 0;
    for (int i = 0; i < grid->panelCount(); ++i)
        taken += grid->panel(i)->isEmpty() ? 0 : 1;
    return taken;
}

// Shows the window, active, with the account's cards listed and one of them chosen.
bool showWithCards(MainWindow *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    CardListWidget *cards = window->cardListWidget();
    return QTest::qWaitForWindowActive(window) && waitForRows(cards->cardsModel(), 1)
        && QTest::qWaitFor([cards] { return cards->table()->currentIndex().isValid(); }, 30000);
}

// The entry of the menu that stands for the button.
QAction *entryForButton(QMenu *menu, const QAbstractButton *button)
{
    for (QAction *entry : menu->actions()) {
        auto *action = qobject_cast<ButtonAction *>(MirrorMenu::sourceOf(entry));
        if (action && action->button() == button)
            return entry;
    }
    return nullptr;
}

// Opens the capture menu by its mnemonic and chooses the button's entry by its own.
void chooseButton(QMainWindow *window, QMenu *menu, const QAbstractButton *button)
{
    backToTheWindow(window);
    QVERIFY(window->menuBar()->isVisible());
    press(mnemonicKey(menu->title()), Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    QAction *entry = entryForButton(menu, button);
    QVERIFY2(entry && entry->isVisible() && entry->isEnabled(), qPrintable(button->objectName()));
    press(mnemonicKey(entry->text()));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The test platform activates the menu by a queued event, which must not leave the window
    // inactive once the menu has closed.
    QWindowSystemInterface::flushWindowSystemEvents();
    backToTheWindow(window);
}

// The window's actions that the capture menu offers as it opens (by their names); each button's
// entry is enabled as its button is.
QSet<QString> offeredButtons(QMenu *capture)
{
    emit capture->aboutToShow();
    QSet<QString> offered;
    for (QAction *entry : capture->actions()) {
        QAction *source = MirrorMenu::sourceOf(entry);
        if (!source || !entry->isVisible())
            continue;
        offered.insert(source->objectName());
        if (auto *action = qobject_cast<ButtonAction *>(source))
            if (entry->isEnabled() != action->button()->isEnabled())
                offered.insert(source->objectName()
                               + QStringLiteral(" (enabled unlike its button)"));
    }
    return offered;
}

// Answers the capture page's question about dropping the experiment with a key, and tells
// whether No was its default.
struct DropQuestion
{
    int key;
    bool asked = false;
    bool noByDefault = false;
    std::function<bool(QWidget *)> answer()
    {
        return [this](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            asked = true;
            noByDefault = box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(keysIn(box), Qt::Key(key));
            return true;
        };
    }
};

// The widget's name and class, to tell it in a failure.
QString described(const QWidget *widget)
{
    return widget
        ? widget->objectName() + QLatin1Char(' ') + QLatin1String(widget->metaObject()->className())
        : QStringLiteral("none");
}

// Whether the widget, which has the keys, shows it: its frame, at the middle of its sides, is
// drawn in the theme's focus colour (on three sides at least: a list under a tool bar leaves the
// line between them to the bar).
bool framedInFocusColour(QWidget *widget)
{
    const QString theme =
        ThemeManager::instance()->isDark() ? QStringLiteral("dark") : QStringLiteral("light");
    const QColor focus(
        QSettings(QStringLiteral(":/theme/%1/palette.ini").arg(theme), QSettings::IniFormat)
            .value(QStringLiteral("style/FocusBorder"))
            .toString());
    const QImage image = widget->grab().toImage();
    const auto inFocusColour = [&](int x, int y) {
        const QColor seen = image.pixelColor(x, y);
        return qAbs(seen.red() - focus.red()) + qAbs(seen.green() - focus.green())
            + qAbs(seen.blue() - focus.blue())
            <= 24;
    };
    // The frame is the outermost pixel or two.
    const int w = image.width();
    const int h = image.height();
    if (!focus.isValid() || w <= 4 || h <= 4)
        return false;
    const int sides = int(inFocusColour(w / 2, 0) || inFocusColour(w / 2, 1))
        + int(inFocusColour(w / 2, h - 1) || inFocusColour(w / 2, h - 2))
        + int(inFocusColour(0, h / 2) || inFocusColour(1, h / 2))
        + int(inFocusColour(w - 1, h / 2) || inFocusColour(w - 2, h / 2));
    return sides >= 3;
}

// What is wrong with the widget that has the keys as a stop of Tab: empty when it is a widget of
// the window that is shown, takes the keys by Tab and shows a focus frame. A scroll area is a
// stop only while it has something to scroll (a list is one, rows to choose, whether it scrolls
// or not).
QString shownStopFault(const QWidget *window)
{
    QWidget *stop = QApplication::focusWidget();
    const QString name = described(stop);
    if (!stop || stop->window() != window)
        return name + QStringLiteral(" is no widget of the window");
    if (!stop->isVisible() || stop->visibleRegion().isEmpty())
        return name + QStringLiteral(" is not shown");
    if (!stop->isEnabled() || !(stop->focusPolicy() & Qt::TabFocus))
        return name + QStringLiteral(" takes no keys by Tab");
    if (auto *area = qobject_cast<QScrollArea *>(stop)) {
        const QScrollBar *across = area->horizontalScrollBar();
        const QScrollBar *down = area->verticalScrollBar();
        if (across->maximum() <= across->minimum() && down->maximum() <= down->minimum())
            return name + QStringLiteral(" has nothing to scroll");
    }
    if (!framedInFocusColour(stop))
        return name + QStringLiteral(" shows no focus frame");
    return QString();
}

// The same while the list page shows its compare panel: the result under the panel's cover is
// out of use, and no stop either.
QString stopFault(const QWidget *window, const ExpListView *page)
{
    const QString fault = shownStopFault(window);
    QWidget *stop = QApplication::focusWidget();
    if (fault.isEmpty() && inside(page->viewWidget(), stop) && !inside(page->compareList(), stop))
        return described(stop) + QStringLiteral(" lies under the compare panel's cover");
    return fault;
}

// Goes back to the light theme at the end of a walk that switched to the dark one.
struct LightAgain
{
    ~LightAgain() { ThemeManager::instance()->setDark(false); }
};

// The same for the widget that has the keys, in the light theme and then in the dark one (back
// in the light one after).
QString shownStopFaultInBothThemes(const QWidget *window)
{
    const LightAgain lightAgain;
    for (const bool dark : { false, true }) {
        ThemeManager::instance()->setDark(dark);
        const QString fault = shownStopFault(window);
        if (!fault.isEmpty())
            return fault
                + (dark ? QStringLiteral(" (dark theme)") : QStringLiteral(" (light theme)"));
    }
    return QString();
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
        // The login window: the login field has the keys; Tab reaches "Forgot password?", framed
        // in either theme, where Enter opens its page in the browser as a click does; Tab leads
        // on to the password.
        {
            LoginDialog login;
            login.show();
            QApplication::setActiveWindow(&login);
            QVERIFY(QTest::qWaitForWindowActive(&login));
            type(QStringLiteral("demo"));
            auto *forgot = login.findChild<QLabel *>(QStringLiteral("ForgotPasswordLabel"));
            QVERIFY(forgot);
            for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != forgot; ++tabs)
                press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), forgot);
            const QString forgotFault = shownStopFaultInBothThemes(&login);
            QVERIFY2(forgotFault.isEmpty(), qPrintable(forgotFault));
            UrlCatcher browser;
            press(Qt::Key_Return);
            QTRY_COMPARE(browser.opened.size(), 1);
            QVERIFY2(browser.opened.first().path().endsWith(QLatin1String("/forgotpassword.html")),
                     qPrintable(browser.opened.first().toString()));
            // Enter went to the link alone: no login began.
            QVERIFY(login.isVisible());
            QCOMPARE(QApplication::focusWidget(), forgot);
            auto *password = login.findChild<QLineEdit *>(QStringLiteral("PasswordEdit"));
            for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != password; ++tabs)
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
        // Once round the window by Tab from Back, in either theme: each stop shows that it has
        // the keys (after Back came two areas that showed nothing, one of them with nothing to
        // scroll).
        QToolButton *back = host->fullViewButton();
        for (int tabs = 0; tabs < 80 && QApplication::focusWidget() != back; ++tabs)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), back);
        {
            const LightAgain lightAgain;
            for (const bool dark : { false, true }) {
                ThemeManager::instance()->setDark(dark);
                for (int tabs = 0; tabs < 80; ++tabs) {
                    press(Qt::Key_Tab);
                    if (QApplication::focusWidget() == back)
                        break;
                    const QString fault = shownStopFault(host);
                    QVERIFY2(fault.isEmpty(), qPrintable(fault));
                }
                QCOMPARE(QApplication::focusWidget(), back);
            }
        }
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

        // The Chakras view, and on it its Share button by Tab, right after the buttons beside it
        // and framed in either theme: Space opens its menu, the arrows and Enter choose Link,
        // and the link's dialog opens, as a click on the entry opens it.
        auto *chakrasView = results->findChild<QAction *>(QStringLiteral("actionChakras"));
        QVERIFY(chakrasView);
        QWidget *chakrasButton = views->widgetForAction(chakrasView);
        QVERIFY(chakrasButton);
        for (int tabs = 0; tabs < 80 && QApplication::focusWidget() != chakrasButton; ++tabs)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chakrasButton);
        press(Qt::Key_Space);
        QTRY_VERIFY(chakrasView->isChecked());
        auto *chakraInfo = results->findChild<QToolButton *>(QStringLiteral("ChakraInfoButton"));
        QVERIFY(chakraInfo);
        for (int tabs = 0; tabs < 80 && QApplication::focusWidget() != chakraInfo; ++tabs)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chakraInfo);
        press(Qt::Key_Tab);
        auto *share = qobject_cast<ShareButton *>(QApplication::focusWidget());
        QVERIFY2(share && inside(chakraInfo->parentWidget(), share),
                 qPrintable(described(QApplication::focusWidget())
                            + QStringLiteral(" follows the Chakras view's Information")));
        const QString shareFault = shownStopFaultInBothThemes(host);
        QVERIFY2(shareFault.isEmpty(), qPrintable(shareFault));
        QStringList offered;
        QTimer chooseLink;
        chooseLink.setInterval(10);
        connect(&chooseLink, &QTimer::timeout, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || menu != share->menu() || !menu->isVisible())
                return;
            chooseLink.stop();
            for (QAction *entry : menu->actions())
                offered.append(entry->text());
            for (int step = 0;
                 step < offered.size() && menu->activeAction() != menu->actions().last(); ++step)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        chooseLink.start();
        ModalAnswer closeLink(escapeFrom<ShareLinkDialog>());
        press(Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(closeLink.answered(), 30000);
        QCOMPARE(offered, (QStringList { "Facebook", "Twitter", "Telegram", "Link" }));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The keys are back in the window (on the chart whose picture was shared).
        backToTheWindow(host);
        QTRY_VERIFY(inside(results, QApplication::focusWidget()));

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

    // The capture page's buttons stay out of the Tab chain, so that Space always scans; the
    // menu bar's capture menu reaches each of them while its page shows it, and Cancel asks
    // first (No keeps the images, Yes drops them).
    void captureButtonsByKeys()
    {
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        QVERIFY(MainWindowEnv::logIn());
        MainWindow window;
        QVERIFY(showWithCards(&window));
        JSONTableView *experiments = window.expListWidget()->table();
        QVERIFY(waitForRows(experiments->model(), 1));
        QTRY_VERIFY_WITH_TIMEOUT(!window.expListWidget()->model()->isBusy(), 30000);
        QMenu *capture = window.captureMenu();
        QVERIFY(capture);
        QVERIFY(!window.menuBar()->actions().contains(capture->menuAction()));

        // A full scan from the Scan menu; the capture menu is then the menu bar's only one.
        choose(&window, "menuScan", "actionNewEnergyField");
        QTRY_COMPARE(window.currentPage(), int(MainWindow::NewExpPage));
        backToTheWindow(&window);
        QVERIFY(window.menuBar()->isVisible());
        QCOMPARE(window.menuBar()->actions(), QList<QAction *> { capture->menuAction() });
        NewExpWidget *page = window.capturePage();
        const NewExpWidgetForm &form = page->form();
        Scanner *scanner = page->scanner();
        FingersGridWidget *grid = page->fullScanGrid();
        const auto choosing = [&](const QAbstractButton *button) {
            chooseButton(&window, capture, button);
            return !QTest::currentTestFailed();
        };
        QTRY_VERIFY_WITH_TIMEOUT(DeviceController::instance()->connected(), 30000);

        // The menu offers the buttons this page shows, each as its button is enabled, and the
        // device choice.
        const QSet<QString> fullScanButtons = {
            "EnergyImportButtonAction", "Energy_AutoCleanCheckAction", "Energy_CleanButtonAction",
            "Energy_NextButtonAction",  "EnergyResetButtonAction",     "Energy_CancelButtonAction",
            "actionSelectDevice"
        };
        QCOMPARE(offeredButtons(capture), fullScanButtons);

        // Auto clean, a check box, is switched off from its entry, which follows it; the images
        // are then cleaned on demand.
        QVERIFY(scanner->autoClean());
        QVERIFY(choosing(form.Energy_AutoCleanCheck));
        QTRY_VERIFY(!scanner->autoClean());
        QVERIFY(!form.Energy_AutoCleanCheck->isChecked());
        QVERIFY(!entryForButton(capture, form.Energy_AutoCleanCheck)->isChecked());
        // Space scans the current finger; with the menu there and after it was used.
        const auto scanBySpace = [&](int expected) {
            QTRY_VERIFY_WITH_TIMEOUT(scanner->canScan(), 30000);
            press(Qt::Key_Space);
            QTRY_COMPARE_WITH_TIMEOUT(takenImages(grid), expected, 30000);
        };
        const auto scanned = [&](int expected) {
            scanBySpace(expected);
            return !QTest::currentTestFailed();
        };
        QVERIFY(scanned(1));
        QVERIFY(scanned(2));

        // Stop starts the scan over.
        QSignalSpy stopped(form.EnergyResetButton, &QAbstractButton::clicked);
        QVERIFY(choosing(form.EnergyResetButton));
        QCOMPARE(stopped.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(takenImages(grid), 0, 30000);
        QVERIFY(scanned(1));

        // Cancel asks; Enter answers No, and the images stay.
        const int expId = scanner->expId();
        {
            DropQuestion question { Qt::Key_Return };
            ModalAnswer answer(question.answer());
            QVERIFY(choosing(form.Energy_CancelButton));
            QVERIFY(question.asked);
            QVERIFY(question.noByDefault);
        }
        QCOMPARE(window.currentPage(), int(MainWindow::NewExpPage));
        QCOMPARE(takenImages(grid), 1);
        QCOMPARE(scanner->expId(), expId);
        backToTheWindow(&window);
        for (int taken = 2; taken <= grid->panelCount(); ++taken)
            QVERIFY(scanned(taken));

        // The page's own images cleaned again when the device does not clean them itself.
        QTRY_VERIFY_WITH_TIMEOUT(scanner->canAnalyze(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(form.Energy_CleanButton->isEnabled(), 30000);
        QSignalSpy cleaned(form.Energy_CleanButton, &QAbstractButton::clicked);
        QVERIFY(choosing(form.Energy_CleanButton));
        QCOMPARE(cleaned.count(), 1);

        // Analyze: the experiment is calculated and listed; the window's menus are back.
        QTRY_VERIFY_WITH_TIMEOUT(form.Energy_NextButton->isEnabled(), 60000);
        int analyzed = 0;
        connect(scanner, &Scanner::beginCalculate, this,
                [&analyzed, scanner] { analyzed = scanner->expId(); });
        QVERIFY(choosing(form.Energy_NextButton));
        QVERIFY(analyzed > 0);
        QTRY_COMPARE_WITH_TIMEOUT(window.currentPage(), int(MainWindow::DatabasePage), 120000);
        const auto listed = [&window](int expId) {
            const auto *model = window.expListWidget()->model();
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->getIdByRow(row) == expId)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed(analyzed), 30000);
        QVERIFY(window.menuBar()->isVisible());
        QVERIFY(!window.menuBar()->actions().contains(capture->menuAction()));
        QVERIFY(window.menuBar()->actions().contains(
            window.menuBar()->findChild<QMenu *>(QStringLiteral("menuScan"))->menuAction()));

        // Another one, cancelled: Yes drops its images.
        backToTheWindow(&window);
        choose(&window, "menuScan", "actionNewEnergyField");
        QTRY_COMPARE(window.currentPage(), int(MainWindow::NewExpPage));
        backToTheWindow(&window);
        QVERIFY(scanned(1));
        {
            DropQuestion question { Qt::Key_Y };
            ModalAnswer answer(question.answer());
            QVERIFY(choosing(form.Energy_CancelButton));
            QVERIFY(question.asked);
        }
        QTRY_COMPARE(window.currentPage(), int(MainWindow::DatabasePage));
        QCOMPARE(takenImages(grid), 0);
        QVERIFY(!window.menuBar()->actions().contains(capture->menuAction()));
        QVERIFY(listed(analyzed));
    }

    // The calibration page's buttons are in the capture menu too, Start and Reset among them,
    // each as its button is enabled: Reset chosen by its key resets the device (and the page says
    // so), and Start calibrates it.
    void calibrationButtonsByKeys()
    {
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        QVERIFY(MainWindowEnv::logIn());
        MainWindow window;
        QVERIFY(showWithCards(&window));
        choose(&window, "menuScan", "actionCalibration");
        QTRY_COMPARE(window.currentPage(), int(MainWindow::NewExpPage));
        backToTheWindow(&window);
        NewExpWidget *page = window.capturePage();
        const NewExpWidgetForm &form = page->form();
        QCOMPARE(form.stackedWidget->currentWidget(), form.CalibrationPageWidget);
        QMenu *capture = window.captureMenu();
        QCOMPARE(window.menuBar()->actions(), QList<QAction *> { capture->menuAction() });
        QTRY_VERIFY_WITH_TIMEOUT(DeviceController::instance()->connected(), kStepWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(form.Calibration_ResetButton->isEnabled(), kStepWaitMs);

        const QSet<QString> calibrationButtons = {
            "DeviceInfoButtonAction",         "Calibration_StartButtonAction",
            "Calibration_ResetButtonAction",  "Calibration_StopButtonAction",
            "Calibration_CancelButtonAction", "actionSelectDevice"
        };
        QCOMPARE(offeredButtons(capture), calibrationButtons);

        Calibrator *calibrator = page->calibrator();
        QSignalSpy reset(calibrator, &Calibrator::endReset);
        {
            ModalAnswer told(escapeFrom<QMessageBox>());
            chooseButton(&window, capture, form.Calibration_ResetButton);
            QTRY_VERIFY_WITH_TIMEOUT(reset.count() == 1, kStepWaitMs);
            QTRY_VERIFY(told.answered());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!calibrator->working(), kStepWaitMs);
        backToTheWindow(&window);

        // Start: the calibration runs to its end, which the page tells, and the window goes back
        // to its lists.
        QTRY_VERIFY_WITH_TIMEOUT(form.Calibration_StartButton->isEnabled(), kStepWaitMs);
        QSignalSpy completed(calibrator, &Calibrator::complete);
        {
            ModalAnswer told(escapeFrom<QMessageBox>());
            chooseButton(&window, capture, form.Calibration_StartButton);
            QTRY_VERIFY_WITH_TIMEOUT(told.answered(), kStepWaitMs);
        }
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.at(0).at(0).toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(window.currentPage(), int(MainWindow::DatabasePage), kStepWaitMs);
    }

    // A scan cancelled on the way (a full scan after three fingers, a one-finger series after
    // two) leaves nothing in the lists: the card's list, loaded again, is what it was, and the
    // Recent page shows the account's newest experiments first without it. Asked for by its id,
    // the experiment is said not to be calculated yet, in words.
    void cancelledScanLeavesNoRow_data()
    {
        QTest::addColumn<QString>("scanAction");
        QTest::addColumn<QString>("cancelButton");
        QTest::addColumn<int>("images");
        QTest::newRow("full scan after three fingers") << "actionNewEnergyField"
                                                       << "Energy_CancelButton" << 3;
        QTest::newRow("one-finger series after two") << "actionNewOneFingerScan"
                                                     << "OneFinger_CancelButton" << 2;
    }
    void cancelledScanLeavesNoRow()
    {
        QFETCH(QString, scanAction);
        QFETCH(QString, cancelButton);
        QFETCH(int, images);
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        QVERIFY(MainWindowEnv::logIn());
        MainWindow window;
        QVERIFY(showWithCards(&window));
        JSONTableView *experiments = window.expListWidget()->table();
        ExpModel *listed = window.expListWidget()->model();
        QVERIFY(waitForRows(listed, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!listed->isBusy(), kStepWaitMs);
        const auto idsOf = [](const ExpModel *model) {
            QList<int> ids;
            for (int row = 0; row < model->rowCount(); ++row)
                ids.append(model->getIdByRow(row));
            return ids;
        };
        const QList<int> before = idsOf(listed);

        choose(&window, "menuScan", qPrintable(scanAction));
        QTRY_COMPARE(window.currentPage(), int(MainWindow::NewExpPage));
        backToTheWindow(&window);
        NewExpWidget *page = window.capturePage();
        Scanner *scanner = page->scanner();
        const bool fullScan = scanAction == QLatin1String("actionNewEnergyField");
        FingersGridWidget *grid = fullScan ? page->fullScanGrid() : page->oneFingerGrid();
        QTRY_VERIFY_WITH_TIMEOUT(DeviceController::instance()->connected(), kStepWaitMs);
        for (int taken = 1; taken <= images; ++taken) {
            QTRY_VERIFY_WITH_TIMEOUT(scanner->canScan(), kStepWaitMs);
            // A full scan takes the current finger with Space, the one-finger page with Scan.
            if (fullScan)
                press(Qt::Key_Space);
            else
                QTest::mouseClick(page->form().OneFinger_GetDataButton, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(takenImages(grid), taken, kStepWaitMs);
        }
        const int cancelled = scanner->expId();
        QVERIFY(cancelled > 0);
        {
            DropQuestion question { Qt::Key_Y };
            ModalAnswer answer(question.answer());
            chooseButton(&window, window.captureMenu(),
                         page->findChild<QAbstractButton *>(cancelButton));
            QVERIFY(question.asked);
        }
        QTRY_COMPARE(window.currentPage(), int(MainWindow::DatabasePage));

        // The card's list, loaded again as the next visit loads it, is what it was.
        experiments->reloadFirstPage();
        QTRY_VERIFY_WITH_TIMEOUT(!listed->isBusy(), kStepWaitMs);
        QCOMPARE(idsOf(listed), before);

        // The Recent page: the account's newest experiments first, the cancelled scan not among
        // them.
        backToTheWindow(&window);
        choose(&window, "menuView", "actionRecent");
        QTRY_COMPARE(window.currentPage(), int(MainWindow::LastScansPage));
        ExpModel *recent = window.expLastWidget()->model();
        QVERIFY(waitForRows(recent, 2));
        QTRY_VERIFY_WITH_TIMEOUT(!recent->isBusy(), kStepWaitMs);
        QVERIFY(!idsOf(recent).contains(cancelled));
        for (int row = 1; row < recent->rowCount(); ++row)
            QVERIFY2(recent->getItemByRow(row - 1).staticCast<ExpItem>()->dt()
                         >= recent->getItemByRow(row).staticCast<ExpItem>()->dt(),
                     qPrintable(QString::number(row)));
        QVERIFY(recent->getItemByRow(0).staticCast<ExpItem>()->dt()
                >= listed->getItemByRow(0).staticCast<ExpItem>()->dt());

        // Its file, asked for all the same: not calculated yet.
        DownloadSource *files = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        QSignalSpy finished(files, &DownloadSource::finished);
        files->append(cancelled);
        const auto ended = [&] {
            for (const QList<QVariant> &arguments : qAsConst(finished))
                if (arguments.at(0).toInt() == cancelled)
                    return arguments.at(2).toString();
            return QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!ended().isEmpty(), kStepWaitMs);
        QCOMPARE(ended(), QStringLiteral("This experiment has not been calculated yet."));
    }

    // On the capture page without a camera, the keys are on the fingers grid, also after Escape
    // from the device choice (Ctrl+D): Space and Alt+A type nothing into the note, and Space
    // scans once the camera is there.
    void captureKeysAfterTheDeviceChoice()
    {
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        QVERIFY(MainWindowEnv::logIn());
        DeviceController *device = DeviceController::instance();
        // A kind of camera that is not connected; the emulated one again at the end.
        struct CameraBack
        {
            ~CameraBack()
            {
                DeviceController::instance()->setPrefferedHardwareAndName(
                    QStringLiteral("Emulator"), QString());
            }
        } cameraBack;
        device->setPrefferedHardwareAndName(QStringLiteral("FTDI"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!device->connected(), 30000);
        MainWindow window;
        QVERIFY(showWithCards(&window));

        choose(&window, "menuScan", "actionNewEnergyField");
        QTRY_COMPARE(window.currentPage(), int(MainWindow::NewExpPage));
        backToTheWindow(&window);
        NewExpWidget *page = window.capturePage();
        const QPlainTextEdit *note = page->form().CommentsTextEdit;
        // The widget with the keys, named to tell it in a failure.
        const auto keysOnTheGrid = [page] {
            const QWidget *keys = QApplication::focusWidget();
            QVERIFY2(keys == page->fullScanGrid(),
                     keys ? qPrintable(keys->objectName() + QLatin1Char(' ')
                                       + QLatin1String(keys->metaObject()->className()))
                          : "none");
        };
        keysOnTheGrid();
        if (QTest::currentTestFailed())
            return;
        {
            ModalAnswer close(escapeFrom<SelectDeviceDialog>());
            press(Qt::Key_D, Qt::ControlModifier);
            QVERIFY(close.answered());
        }
        backToTheWindow(&window);
        QTRY_VERIFY(window.isActiveWindow());
        keysOnTheGrid();
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Space);
        press(Qt::Key_A, Qt::AltModifier);
        QCOMPARE(note->toPlainText(), QString());
        QCOMPARE(window.currentPage(), int(MainWindow::NewExpPage));

        device->setPrefferedHardwareAndName(QStringLiteral("Emulator"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->canScan(), 30000);
        press(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(takenImages(page->fullScanGrid()), 1, 30000);
        press(Qt::Key_A, Qt::AltModifier);
        QCOMPARE(note->toPlainText(), QString());

        DropQuestion question { Qt::Key_Y };
        ModalAnswer answer(question.answer());
        chooseButton(&window, window.captureMenu(), page->form().Energy_CancelButton);
        QVERIFY(question.asked);
        QTRY_COMPARE(window.currentPage(), int(MainWindow::DatabasePage));
    }

    // The compare panel by keys alone. Two full scans are chosen with the arrows and added by
    // the panel's Add (Space, then Enter); while the panel shows, Tab goes round the cards, their
    // experiments and the panel, never into the result dimmed under its cover, one stop a press
    // (a list is one stop), every stop with its focus frame in either theme, and Shift+Tab
    // retraces the round. Compare (Enter) opens the comparison, Back (Space) returns, Clear all
    // (Space) empties the list; closed, the panel gives its keys to the experiments and the
    // result back to the round, and opened over keys in the result it takes them to its list.
    void comparePanelByKeys()
    {
        MainWindowEnv::setFunctions(MainWindowEnv::allOptions());
        QVERIFY(MainWindowEnv::logIn());
        Compare *compared = Compare::instance();
        compared->clear();
        MainWindow window;
        QVERIFY(showWithCards(&window));
        CardListWidget *cards = window.cardListWidget();
        QVERIFY(waitForCardLookup(cards));
        JSONTableView *cardTable = cards->table();
        JSONTableView *experiments = window.expListWidget()->table();
        ExpModel *listed = window.expListWidget()->model();
        QTRY_VERIFY_WITH_TIMEOUT(listed->rowCount() > 0 && !listed->isBusy(), kStepWaitMs);
        QList<int> fullScans;
        for (int row = 0; row < listed->rowCount(); ++row)
            if (listed->getItemByRow(row).staticCast<ExpItem>()->exptype()
                == ExperimentTypes::FULL_SCAN)
                fullScans.append(row);
        QVERIFY2(fullScans.size() >= 2, "the card shown has fewer than two full scans");
        ExpListView *page = window.expListView();
        CompareListWindow *panel = page->compareList();
        auto *add = panel->findChild<QToolButton *>(QStringLiteral("AddButton"));
        auto *clearAll = panel->findChild<QToolButton *>(QStringLiteral("ClearAllButton"));
        auto *compare = panel->findChild<QToolButton *>(QStringLiteral("CompareButton"));
        auto *types = panel->findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
        auto *comparedList = panel->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(add && clearAll && compare && types && comparedList);
        QTRY_COMPARE(QApplication::focusWidget(), cardTable);

        choose(&window, "menuView", "actionCompare");
        QTRY_VERIFY(panel->isVisible());
        QWindowSystemInterface::flushWindowSystemEvents();
        backToTheWindow(&window);
        QTRY_COMPARE(QApplication::focusWidget(), cardTable);

        // Presses (Shift+)Tab until the keys are on the target, each press a good stop of its
        // own.
        const auto reached = [&](QWidget *target, Qt::KeyboardModifiers modifiers) {
            for (int presses = 0; presses < 80 && QApplication::focusWidget() != target;
                 ++presses) {
                QWidget *before = QApplication::focusWidget();
                press(Qt::Key_Tab, modifiers);
                const QString fault = stopFault(&window, page);
                if (!fault.isEmpty() || QApplication::focusWidget() == before) {
                    const QString kept = described(before) + QStringLiteral(" kept the keys");
                    QTest::qWarn(qPrintable(fault.isEmpty() ? kept : fault));
                    return false;
                }
            }
            return QApplication::focusWidget() == target;
        };
        // The arrows take the experiment list to the row.
        const auto chose = [&](int row) {
            press(Qt::Key_Home);
            for (int down = 0; down < listed->rowCount() && experiments->currentIndex().row() < row;
                 ++down)
                press(Qt::Key_Down);
            return experiments->currentIndex().row() == row;
        };

        // The first full scan, added by Space on Add: the keys go on to the compare list, where
        // its row came, not to the type box beside Add. Enter on the row leaves the result under
        // the cover where it is.
        QVERIFY(reached(experiments, Qt::NoModifier));
        QVERIFY(chose(fullScans.at(0)));
        ViewExpWidget *host = page->viewWidget();
        QTRY_VERIFY_WITH_TIMEOUT(add->isEnabled() && host->isShowingResult(), kStepWaitMs);
        press(Qt::Key_Return);
        QVERIFY(!host->isFullScreenShown());
        QCOMPARE(QApplication::focusWidget(), experiments);
        QVERIFY(reached(add, Qt::NoModifier));
        press(Qt::Key_Space);
        QTRY_COMPARE(compared->count(), 1);
        QCOMPARE(QApplication::focusWidget(), comparedList);

        // Back to the experiments, the second full scan, added by Enter.
        QVERIFY(reached(experiments, Qt::ShiftModifier));
        QVERIFY(chose(fullScans.at(1)));
        QTRY_VERIFY_WITH_TIMEOUT(add->isEnabled(), kStepWaitMs);
        QVERIFY(reached(add, Qt::NoModifier));
        press(Qt::Key_Return);
        QTRY_COMPARE(compared->count(), 2);
        QCOMPARE(QApplication::focusWidget(), comparedList);

        // Once round from the compare list with its two rows, each stop once, the panels in
        // reading order from the cards on.
        QList<QWidget *> round { comparedList };
        QStringList panels;
        for (int tabs = 0; tabs < 80; ++tabs) {
            QWidget *before = QApplication::focusWidget();
            press(Qt::Key_Tab);
            const QString fault = stopFault(&window, page);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus != before, qPrintable(described(focus)));
            if (focus == round.first())
                break;
            QVERIFY2(!round.contains(focus), qPrintable(described(focus)));
            round.append(focus);
            const QString panelName = inside(cards, focus) ? QStringLiteral("cards")
                : inside(window.expListWidget(), focus)    ? QStringLiteral("experiments")
                : inside(panel, focus)                     ? QStringLiteral("compare")
                                                           : described(focus);
            if (panels.isEmpty() || panels.last() != panelName)
                panels.append(panelName);
        }
        QCOMPARE(QApplication::focusWidget(), comparedList);
        QCOMPARE(panels, (QStringList { "cards", "experiments", "compare" }));
        for (QWidget *stop : { static_cast<QWidget *>(cardTable),
                               static_cast<QWidget *>(experiments), static_cast<QWidget *>(types),
                               static_cast<QWidget *>(clearAll), static_cast<QWidget *>(compare) })
            QVERIFY2(round.contains(stop), qPrintable(described(stop)));

        // Back again, stop by stop, in the dark theme.
        const LightAgain lightAgain;
        ThemeManager::instance()->setDark(true);
        for (int stop = round.size() - 1; stop >= 0; --stop) {
            press(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), round.at(stop));
            const QString fault = stopFault(&window, page);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        ThemeManager::instance()->setDark(false);

        // Compare by Enter; Back (which has the keys) by Space returns them to the card list,
        // with the panel and its two rows as they were.
        QVERIFY(reached(compare, Qt::ShiftModifier));
        press(Qt::Key_Return);
        QTRY_COMPARE(window.currentPage(), int(MainWindow::ComparePage));
        auto *back =
            window.comparisonWindow()->findChild<QAbstractButton *>(QStringLiteral("ReturnButton"));
        QVERIFY(back);
        QTRY_COMPARE(QApplication::focusWidget(), back);
        press(Qt::Key_Space);
        QTRY_COMPARE(window.currentPage(), int(MainWindow::DatabasePage));
        QTRY_COMPARE(QApplication::focusWidget(), cardTable);
        QVERIFY(panel->isVisible());
        QCOMPARE(compared->count(), 2);

        // Clear all by Space; the keys stay in the panel.
        QVERIFY(reached(clearAll, Qt::ShiftModifier));
        press(Qt::Key_Space);
        QTRY_COMPARE(compared->count(), 0);
        const QString fault = stopFault(&window, page);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(inside(panel, QApplication::focusWidget()));

        // Closed, the panel gives its keys to the experiments and leaves the result to Tab
        // again.
        choose(&window, "menuView", "actionCompare");
        QTRY_VERIFY(!panel->isVisible());
        QWindowSystemInterface::flushWindowSystemEvents();
        backToTheWindow(&window);
        QTRY_COMPARE(QApplication::focusWidget(), experiments);
        for (int tabs = 0; tabs < 80 && !inside(host, QApplication::focusWidget()); ++tabs)
            press(Qt::Key_Tab);
        QVERIFY2(inside(host, QApplication::focusWidget()),
                 qPrintable(described(QApplication::focusWidget())));
        // Opened over keys in the result, the panel takes them to its list.
        choose(&window, "menuView", "actionCompare");
        QTRY_VERIFY(panel->isVisible());
        QWindowSystemInterface::flushWindowSystemEvents();
        backToTheWindow(&window);
        QTRY_COMPARE(QApplication::focusWidget(), comparedList);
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
        // The capture menu, for each page of the capture page.
        QMenu *capture = window.captureMenu();
        QStackedWidget *pages = window.capturePage()->form().stackedWidget;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            emit capture->aboutToShow();
            check(capture->actions(), pages->currentWidget()->objectName());
        }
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
#include "moc_urlcatcher.cpp"
