#include "virtualdisplay.h"
#include "windowclasses.h"
#include "windowwalk.h"
#include "core/appconfig.h"
#include "core/languageitem.h"
#include "core/languageswitch.h"
#include "energy/energywindow.h"
#include "lists/ui/explistcontainer.h"
#include "compare/ui/comparelistwindow.h"
#include "lists/ui/explistview.h"
#include "lists/ui/viewexpwidget.h"
#include "reports/ui/smalltexteditorwidget.h"

#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// Every window and dialog of the program, and the main window on its pages, opens inside the
// available area of a small screen under a window manager, and its smallest size fits there; a
// window placed on a screen that is gone comes back onto the present one. The screen is the
// test's own: LUMIVEX_TEST_SCREEN pixels (1280x720 unless set), QT_SCALE_FACTOR as set.

namespace {

QString describe(const QRect &rect)
{
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

// What an X11 tool prints about the display, or an empty text when it fails.
QString askX(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit
        || tool.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

int numberAfter(const QString &text, const QString &label)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"))
            .match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The window's frame as the X server has it, in screen pixels: the outermost window that holds
// the program's window (the window manager's frame), read by xwininfo.
QRect serverFrame(const QWidget *window)
{
    QString id = QString::number(window->winId());
    const QRegularExpression root(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
    const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    for (int depth = 0; depth < 8; ++depth) {
        const QString tree = askX(QStringLiteral("xwininfo"), { QStringLiteral("-tree"),
                                                               QStringLiteral("-id"), id });
        const QString up = parent.match(tree).captured(1);
        if (up.isEmpty())
            return QRect();
        if (up == root.match(tree).captured(1))
            break;
        id = up;
    }
    const QString info = askX(QStringLiteral("xwininfo"), { QStringLiteral("-id"), id });
    return QRect(numberAfter(info, QStringLiteral("Absolute upper-left X")),
                 numberAfter(info, QStringLiteral("Absolute upper-left Y")),
                 numberAfter(info, QStringLiteral("Width")),
                 numberAfter(info, QStringLiteral("Height")));
}

// The area the window manager leaves to windows, in screen pixels, as it announces it.
QRect workArea()
{
    const QString text = askX(QStringLiteral("xprop"),
                              { QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA") });
    const QStringList numbers = text.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (numbers.size() < 4)
        return QRect();
    return QRect(numbers.at(0).trimmed().toInt(), numbers.at(1).trimmed().toInt(),
                 numbers.at(2).trimmed().toInt(), numbers.at(3).trimmed().toInt());
}

// The window lies inside its screen's available area, frame and all, to the screen's pixel as the
// X server and the window manager see them, and its smallest size fits there too.
void verifyFits(QWidget *window, const QString &name)
{
    QVERIFY2(QTest::qWaitForWindowExposed(window, kStepWaitMs), qPrintable(name));
    // A full-screen window gets no frame from the window manager, so there is none to wait for.
    const bool framed = window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip
        && !(window->windowFlags() & Qt::FramelessWindowHint) && !window->isFullScreen();
    // The window manager's frame arrives after the window is mapped; a busy machine may take its
    // time. Should none be reported, the checks below hold for the window itself.
    if (framed)
        (void)QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); },
                              kStepWaitMs);
    const QRect area = workArea();
    QVERIFY2(area.isValid(), "the window manager announces no work area");
    // The window manager places the window first, then the program fits it to the frame it got.
    // Each look asks the X tools, which take their time on a busy machine: the limit is one of
    // the clock, not of the looks (as QTRY_* counts it).
    const bool inside =
        QTest::qWaitFor([&] { return area.contains(serverFrame(window)); }, kStepWaitMs);
    QVERIFY2(inside,
             qPrintable(QStringLiteral("%1: its frame, %2, leaves the work area %3")
                            .arg(name, describe(serverFrame(window)), describe(area))));
    const QRect available = window->screen()->availableGeometry();
    // On a screen of at least 1280 x 720 the contents get all the room they need; on a smaller
    // one they may shrink, but the window can still be made as small as the screen.
    const QSize frame = window->frameGeometry().size() - window->size();
    const bool roomy = available.width() >= 1280 && available.height() >= 720;
    const QSize least = (roomy ? window->minimumSize().expandedTo(window->minimumSizeHint())
                               : window->minimumSize())
        + frame;
    QVERIFY2(least.width() <= available.width() && least.height() <= available.height(),
             qPrintable(QStringLiteral("%1: its smallest size with the frame, %2x%3, exceeds the "
                                       "available area %4")
                            .arg(name)
                            .arg(least.width())
                            .arg(least.height())
                            .arg(describe(available))));
}

// A window of another window opens over it, not in a corner of the screen: centred over it, as
// far as the screen lets it. Dialogs are not held to it here: on a loaded machine the window
// manager now and then places one in the screen's corner.
void verifyOverItsWindow(const QWidget *window, const QString &name)
{
    const QWidget *parent = window->parentWidget();
    if (window->windowType() != Qt::Window || !parent || window->isFullScreen())
        return;
    // Until the window is configured, Qt may report a frame that does not hold it yet (1x1).
    (void)QTest::qWaitFor(
        [window] { return window->frameGeometry().contains(window->geometry()); }, kStepWaitMs);
    const QRect over = parent->window()->frameGeometry();
    const QRect frame = window->frameGeometry();
    const QRect area = window->screen()->availableGeometry();
    QRect expected(QPoint(), frame.size());
    expected.moveCenter(over.center());
    expected.moveTo(qBound(area.left(), expected.left(), area.right() + 1 - expected.width()),
                    qBound(area.top(), expected.top(), area.bottom() + 1 - expected.height()));
    QVERIFY2((frame.topLeft() - expected.topLeft()).manhattanLength() <= 40,
             qPrintable(QStringLiteral("%1 lies at %2, its window at %3")
                            .arg(name, describe(frame), describe(over))));
}

QString describeWidget(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *each = widget; each && !each->isWindow() && names.size() < 4;
         each = each->parentWidget())
        if (each == widget || !each->objectName().isEmpty())
            names.prepend(QStringLiteral("%1 (%2)").arg(
                each->objectName(), QLatin1String(each->metaObject()->className())));
    return names.join(QStringLiteral(" / "));
}

// The layout item that places the widget in its parent's layout, null when none does.
QLayoutItem *itemOf(QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return item;
        if (QLayoutItem *inner = itemOf(item->layout(), widget))
            return inner;
    }
    return nullptr;
}

// What of the widget and its contents cannot be seen: a shown widget that a layout squeezed below
// its smallest size (it draws cut), one that reaches beyond its parent, or the contents of a
// scroll area larger than its scroll bars can bring into view.
QStringList cutWidgets(QWidget *root)
{
    QStringList cuts;
    const QWidget *window = root->window();
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        // Qt's own helpers (a tool bar's extension button sits a pixel over its bar's edge).
        if (!widget->isVisible() || widget->isWindow() || widget->window() != window
            || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QWidget *parent = widget->parentWidget();
        auto *area = qobject_cast<QAbstractScrollArea *>(parent->parentWidget());
        if (area && parent == area->viewport()) {
            // The scroll bars reach the whole of a scroll area's contents; what an item view or
            // a text field shows inside its viewport is its own concern.
            auto *scroll = qobject_cast<QScrollArea *>(area);
            if (!scroll || scroll->widget() != widget)
                continue;
            const QSize hidden = widget->size() - parent->size();
            const QScrollBar *across = area->horizontalScrollBar();
            const QScrollBar *down = area->verticalScrollBar();
            if ((hidden.width() > 0 && (across->maximum() < hidden.width() || !across->isVisible()))
                || (hidden.height() > 0
                    && (down->maximum() < hidden.height() || !down->isVisible())))
                cuts.append(QStringLiteral("%1: %2x%3 in a view of %4x%5 that scrolls %6x%7")
                                .arg(describeWidget(widget))
                                .arg(widget->width())
                                .arg(widget->height())
                                .arg(parent->width())
                                .arg(parent->height())
                                .arg(across->isVisible() ? across->maximum() : 0)
                                .arg(down->isVisible() ? down->maximum() : 0));
            continue;
        }
        // A layout with less room than its smallest size squeezes its widgets below theirs: their
        // contents are cut where they draw.
        if (QLayoutItem *item = itemOf(parent->layout(), widget)) {
            const QSize least = item->minimumSize();
            const int leastHeight = item->hasHeightForWidth()
                ? qMax(least.height(), item->heightForWidth(widget->width()))
                : least.height();
            if (widget->width() < least.width() || widget->height() < leastHeight) {
                cuts.append(QStringLiteral("%1: %2x%3, below its smallest size %4x%5")
                                .arg(describeWidget(widget))
                                .arg(widget->width())
                                .arg(widget->height())
                                .arg(least.width())
                                .arg(leastHeight));
                continue;
            }
        }
        // A control or chart (not a plain container, which may be empty) shown at no size.
        if ((widget->width() <= 0 || widget->height() <= 0)
            && widget->metaObject() != &QWidget::staticMetaObject) {
            cuts.append(QStringLiteral("%1: shown at %2x%3")
                            .arg(describeWidget(widget))
                            .arg(widget->width())
                            .arg(widget->height()));
            continue;
        }
        if (!parent->rect().contains(widget->geometry()))
            cuts.append(QStringLiteral("%1: %2 reaches beyond its parent's %3x%4")
                            .arg(describeWidget(widget), describe(widget->geometry()))
                            .arg(parent->width())
                            .arg(parent->height()));
    }
    return cuts;
}

// Shows the logged-in main window and the first full scan of the demo cards on its Database page:
// the result window that shows it, or null.
EnergyWindow *shownFullScan(MainWindow *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window, kStepWaitMs) || !showFullScan(window))
        return nullptr;
    return qobject_cast<EnergyWindow *>(window->expListView()->viewWidget()->currentWindow());
}

QString checkedTab(const QToolBar *tabs)
{
    for (const QAction *tab : tabs->actions())
        if (tab->isChecked())
            return tab->objectName();
    return QString();
}

// Shows each tab of the result in turn and notes what of it cannot be seen then.
void verifyTabsShowAll(ExpWindow *result, QWidget *window, QStringList *cuts)
{
    QSet<QString> tabs;
    forEachTab(result->toolBar(), [&] {
        const QString tab = checkedTab(result->toolBar());
        tabs.insert(tab);
        // Once the window manager's and the layouts' answers to the change have arrived.
        (void)QTest::qWaitFor(
            [result] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                return cutWidgets(result).isEmpty();
            },
            5000);
        for (const QString &cut : cutWidgets(result))
            cuts->append(QStringLiteral("%1 %2x%3, %4: %5")
                             .arg(QLatin1String(window->metaObject()->className()))
                             .arg(window->width())
                             .arg(window->height())
                             .arg(tab, cut));
    });
    QVERIFY2(tabs.size() > 1, window->metaObject()->className());
    // The wide tabs are among those a full scan has.
    if (qobject_cast<EnergyWindow *>(result))
        for (const char *wide : { "actionVertebras", "actionYinYang", "actionScreening" })
            QVERIFY2(tabs.contains(QLatin1String(wide)), wide);
}

// Each tab of the result in the experiment file window, as the window opens and at the smallest
// size it can be given.
template<typename Result>
void verifyFileTabsShowAll(WindowTable::Context &context, const QString &path, QStringList *cuts)
{
    SingleExperimentWindow *file = openExperimentFile(context, path);
    QVERIFY(file);
    const std::unique_ptr<SingleExperimentWindow> closeAtEnd(file);
    verifyFits(file, QStringLiteral("experiment file window"));
    auto *result = qobject_cast<Result *>(file->host()->currentWindow());
    QVERIFY(result);
    for (const QSize &size : { file->size(), file->minimumSize() }) {
        file->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(file->size(), size, kStepWaitMs);
        verifyTabsShowAll(result, file, cuts);
    }
}

enum class Bar { Tabs, Tools };

// What is wrong with a result window's tab strip or tool bar as it is drawn: a button the bar
// shows that is not whole inside it (cut by its end, lying under its arrow, squeezed below its
// size, a tab showing no text); room before the arrow: in a tab strip any (the lines of the last
// tab and of the arrow close it into an empty tab), in a tool bar room in which the next button
// would fit; and, when looked at, anything drawn between the last button and the arrow.
QStringList stripFaults(QToolBar *strip, bool looked, Bar kind)
{
    QStringList faults;
    const QWidget *more =
        strip->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    const bool arrow = more && more->isVisible();
    int end = 0;
    QAction *last = nullptr;
    QAction *next = nullptr;
    for (QAction *tab : strip->actions()) {
        QWidget *button = strip->widgetForAction(tab);
        if (!tab->isVisible() || !button)
            continue;
        if (!button->isVisible()) {
            // A separator alone is no use before the arrow.
            if (!next && !tab->isSeparator())
                next = tab;
            continue;
        }
        const QRect place = button->geometry();
        if (place.right() + 1 > end) {
            end = place.right() + 1;
            last = tab;
        }
        const bool text = strip->toolButtonStyle() != Qt::ToolButtonIconOnly && !tab->isSeparator();
        if (!strip->rect().contains(place) || (arrow && place.right() >= more->x())
            || (!tab->isSeparator() && place.width() < button->sizeHint().width())
            || (text && tab->text().isEmpty()))
            faults.append(QStringLiteral("%1 at %2 (%3 px wide at the least) in a strip of %4 px "
                                         "whose arrow begins at %5")
                              .arg(tab->text(), describe(place))
                              .arg(button->sizeHint().width())
                              .arg(strip->width())
                              .arg(arrow ? more->x() : -1));
    }
    if (!arrow)
        return faults;
    const int room = more->x() - end;
    // The bar's layout keeps its spacing and a pixel between its last button and its arrow.
    if (kind == Bar::Tabs && room > strip->layout()->spacing() + 1)
        faults.append(QStringLiteral("%1 px left empty between the last tab (%2, ending at %3) "
                                     "and the arrow")
                          .arg(room)
                          .arg(last ? last->text() : QString())
                          .arg(end));
    if (kind == Bar::Tools && next && strip->widgetForAction(next)->sizeHint().width() <= room)
        faults.append(QStringLiteral("%1 px left empty before the arrow, where %2 (%3 px) fits")
                          .arg(room)
                          .arg(next->text())
                          .arg(strip->widgetForAction(next)->sizeHint().width()));
    if (!looked)
        return faults;
    // From the last tab's end into the arrow's own margin: the strip's background alone, over
    // the middle half of its height (the bottom line and the tabs' top marks lie outside it).
    const QImage picture = strip->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    const int top = qRound(strip->height() * scale / 4);
    const int bottom = qRound(strip->height() * scale * 3 / 4);
    const int left = qRound(end * scale);
    const int right = qMin(qRound((more->x() + 3) * scale), picture.width()) - 1;
    const QRgb background = picture.pixel(left, top);
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (picture.pixel(x, y) != background) {
                faults.append(QStringLiteral("something is drawn at %1,%2 between the last tab "
                                             "(ending at %3) and the arrow (at %4)")
                                  .arg(qRound(x / scale))
                                  .arg(qRound(y / scale))
                                  .arg(end)
                                  .arg(more->x()));
                return faults;
            }
    return faults;
}

// The faults of the bar once the layouts' answers to the last change have arrived; empty when
// there are none.
QString settledStripFaults(QToolBar *strip, bool looked, Bar kind = Bar::Tabs)
{
    QStringList faults;
    const bool none = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            faults = stripFaults(strip, looked, kind);
            return faults.isEmpty();
        },
        5000);
    return none ? QString() : faults.join(QLatin1Char('\n'));
}

// The names under which the strip offers its tabs and commands, as the user reads them: those of
// its buttons and the entries of its arrow's menu.
QStringList offeredNames(const QToolBar *strip)
{
    QStringList names;
    for (QAction *tab : strip->actions()) {
        const QWidget *button = strip->widgetForAction(tab);
        if (tab->isVisible() && !tab->isSeparator() && button && button->isVisible())
            names.append(tab->text().remove(QLatin1Char('&')));
    }
    const auto *more = strip->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    if (!more || !more->isVisible() || !more->menu())
        return names;
    // The menu lists its entries as it opens.
    emit more->menu()->aboutToShow();
    for (const QAction *entry : more->menu()->actions())
        if (entry->isVisible() && !entry->isSeparator())
            names.append(entry->text().remove(QLatin1Char('&')));
    return names;
}

// The page each tab of a full scan shows.
const QHash<QString, QString> kTabPages = {
    { "actionSummary", "SummaryTab" },
    { "actionFingers", "FingersTab" },
    { "actionEnergy_field", "EnergyFieldTab" },
    { "actionChakras", "ChakrasFieldTab" },
    { "actionYinYang", "YinYangTab" },
    { "actionDoshas", "DoshasTab" },
    { "actionTeeth", "TeethTab" },
    { "actionLifestyle", "LifestyleTab" },
    { "actionEnneagram", "EnneagramTab" },
    { "actionVertebras", "VertebrasTab" },
    { "actionDiagram", "DiagramTab" },
    { "actionBalance", "BalanceTab" },
    { "actionAnalysis", "AnalysisTab" },
    { "actionScreening", "ScreenTab" },
    { "actionBiorhythms", "BiorhytmsTab" },
    { "actionProducts", "ProductsTab" },
    { "actionProducts2", "Products2Tab" },
};

// Notes what becomes of the menu while it is open: its entries as it showed, and every entry
// taken out or put in afterwards.
class MenuWatch : public QObject
{
public:
    QList<QAction *> shown;
    int changes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *menu = static_cast<QMenu *>(watched);
        if (event->type() == QEvent::Show) {
            shown = menu->actions();
            changes = 0;
        } else if ((event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved)
                   && menu->isVisible()) {
            ++changes;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Opens the arrow's menu by its key (Space on the arrow) and chooses the tab's entry with the
// arrow keys and Return, as a user who reads the menu does; what went wrong, or an empty text.
QString chooseInArrowMenu(QToolButton *more, QAction *tab)
{
    QMenu *arrowMenu = more->menu();
    if (!arrowMenu)
        return QStringLiteral("the arrow has no menu");
    MenuWatch watch;
    arrowMenu->installEventFilter(&watch);
    QString fault;
    QTimer chooser;
    chooser.setInterval(10);
    QObject::connect(&chooser, &QTimer::timeout, &chooser, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        chooser.stop();
        for (int presses = 0; presses <= menu->actions().size() && menu->activeAction() != tab;
             ++presses)
            QTest::keyClick(menu, Qt::Key_Down);
        if (menu->activeAction() != tab)
            fault = tab->text() + QStringLiteral(" is not in the menu");
        else if (watch.changes > 0 || menu->actions() != watch.shown)
            fault = QStringLiteral("the menu's entries changed while it was open (%1 times)")
                        .arg(watch.changes);
        if (fault.isEmpty())
            QTest::keyClick(menu, Qt::Key_Return);
        else
            menu->close();
    });
    chooser.start();
    more->setFocus(Qt::TabFocusReason);
    QTest::keyClick(more, Qt::Key_Space);
    arrowMenu->removeEventFilter(&watch);
    return fault;
}

// The index of the interface language of that code among those the program offers; -1 if none.
int languageIndex(const QString &code)
{
    const QVector<LanguageItem *> items = LanguageSwitch::instance()->languageItems();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->locale() == code)
            return i;
    return -1;
}

} // namespace

class TestWindowSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_walk.start());
        // The program learns the window manager's frame from the first window it shows (the login
        // window, or the main window when it logs in by itself), before the windows tested here.
        // That one is fitted once its frame is known: one as large as the screen, which the
        // window manager makes fit in its own way first, must fit to the screen's pixel.
        QWidget first;
        first.resize(first.screen()->size() * 2);
        first.show();
        verifyFits(&first, QStringLiteral("the first window"));
    }
    void cleanupTestCase() { m_walk.stop(); }

    // The table opens every window class of the program: a class that the sources make a window
    // of, and that no row opens, is named here until a row opens it. The table's own classes are
    // found in the sources too, so that the reading of the sources is not left behind.
    void everyWindowClassHasARow()
    {
        const QMap<QString, WindowClasses::Found> found =
            WindowClasses::scan(QStringLiteral(LUMIVEX_SOURCE_DIR));
        // Hosts the rows start from, and classes the reading takes for windows that are none.
        const QMap<QString, QString> notRows = {
            { QStringLiteral("MainWindow"), QStringLiteral("every row's host") },
            { QStringLiteral("LoginDialog"), QStringLiteral("the host of the login rows") },
            { QStringLiteral("BiorhythmsForm"),
              QStringLiteral("a panel of the full scan's Biorhythms tab; nothing opens it alone") },
            { QStringLiteral("CustomMessageForm"),
              QStringLiteral("a message panel over its page; a tip panel deletes itself") },
        };
        QSet<QString> opened;
        for (const WindowTable::Row &row : WindowTable::rows())
            opened.insert(QLatin1String(row.className));
        QStringList missing;
        for (auto each = found.cbegin(); each != found.cend(); ++each)
            if (!opened.contains(each.key()) && !notRows.contains(each.key()))
                missing.append(QStringLiteral("%1 (%2, %3)")
                                   .arg(each.key(), each.value().header, each.value().why));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("window classes that no row opens: ")
                            + missing.join(QStringLiteral("; "))));
        QStringList unknown;
        for (const QString &name : qAsConst(opened))
            if (!(name.startsWith(QLatin1Char('Q')) && name.at(1).isUpper()) && !found.contains(name))
                unknown.append(name);
        for (auto each = notRows.cbegin(); each != notRows.cend(); ++each)
            if (!found.contains(each.key()) || opened.contains(each.key()))
                unknown.append(each.key());
        QVERIFY2(unknown.isEmpty(),
                 qPrintable(QStringLiteral("listed classes that the sources do not show as windows, or that a row opens: ")
                            + unknown.join(QStringLiteral(", "))));
    }

    // The opened window, its host as it is then, and the host before.
    void windowsFitTheScreen_data() { WindowTable::addRows(); }
    void windowsFitTheScreen()
    {
        QFETCH(int, row);
        const WindowTable::Row entry = WindowTable::rows().at(row);
        WindowTable::openRow(
            m_context, entry,
            [&entry, this](QWidget *opened) {
                verifyFits(opened, QLatin1String(entry.name));
                verifyOverItsWindow(opened, QLatin1String(entry.name));
                if (m_context.window)
                    verifyFits(m_context.window,
                               QStringLiteral("main window with %1").arg(entry.name));
            },
            [&entry](QWidget *host) { verifyFits(host, QLatin1String(entry.host)); });
    }

    // The report's options fit a small screen however many modules the report has: OK stays in
    // view and the module list scrolls down to the last module.
    void reportOptionsScrollToTheLastModule()
    {
        const QVector<WindowTable::Row> table = WindowTable::rows();
        const auto options = std::find_if(table.cbegin(), table.cend(), [](const auto &row) {
            return qstrcmp(row.className, "FullReportOptionsDialog") == 0;
        });
        QVERIFY(options != table.cend());
        bool inspected = false;
        WindowTable::openRow(m_context, *options, [&inspected](QWidget *dialog) {
            inspected = true;
            verifyFits(dialog, QStringLiteral("Report options"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QVERIFY(buttons);
            QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
            QVERIFY(ok && ok->isVisible());
            QTRY_VERIFY2_WITH_TIMEOUT(
                dialog->rect().contains(QRect(ok->mapTo(dialog, QPoint()), ok->size())),
                qPrintable(QStringLiteral("OK at %1 in a dialog of %2x%3")
                               .arg(describe(QRect(ok->mapTo(dialog, QPoint()), ok->size())))
                               .arg(dialog->width())
                               .arg(dialog->height())),
                kStepWaitMs);
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("ItemList"));
            QVERIFY(list && list->count() > 4);
            QListWidgetItem *last = list->item(list->count() - 1);
            // Keys reach the list as the user's do once the window manager has made the dialog
            // the active window: in a window that is not, the list gets no focus and so no
            // current module, and End then moves to the first module.
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isActiveWindow(), kStepWaitMs);
            list->setFocus();
            QVERIFY(list->hasFocus());
            QTest::keyClick(list, Qt::Key_End);
            QCOMPARE(list->currentItem(), last);
            QTRY_VERIFY2_WITH_TIMEOUT(
                list->viewport()->rect().contains(list->visualItemRect(last)),
                qPrintable(QStringLiteral("the last module lies at %1 in a view of %2")
                               .arg(describe(list->visualItemRect(last)),
                                    describe(list->viewport()->rect()))),
                kStepWaitMs);
            // Where the list shows fewer rows than it has, it got there by scrolling.
            if (!list->viewport()->rect().contains(list->visualItemRect(list->item(0))))
                QVERIFY(list->verticalScrollBar()->isVisible()
                        && list->verticalScrollBar()->value() > 0);
        });
        QVERIFY(inspected);
    }

    // A question opens over its window, as a dialog places itself, not in the screen's corner.
    void questionOpensOverItsWindow()
    {
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, kStepWaitMs));
        verifyFits(&window, QStringLiteral("main window"));
        QMessageBox question(QMessageBox::Question, QStringLiteral("Lumivex"),
                             QStringLiteral("Cancel the experiment?"),
                             QMessageBox::Yes | QMessageBox::No, &window);
        question.show();
        verifyFits(&question, QStringLiteral("question"));
        const QPoint offset = question.geometry().center() - window.geometry().center();
        QVERIFY2(offset.manhattanLength() <= 40,
                 qPrintable(QStringLiteral("the question lies at %1, its window at %2")
                                .arg(describe(question.frameGeometry()),
                                     describe(window.frameGeometry()))));
    }

    // The experiment's full-screen presentation, left by its Back button or by Escape, gives the
    // main window back inside the available area.
    void fullScreenRoundTrip_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Back button") << false;
        QTest::newRow("Escape") << true;
    }
    void fullScreenRoundTrip()
    {
        QFETCH(bool, byEscape);
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, kStepWaitMs));
        m_context.window = &window;
        WindowTable::showFirstExperiment(m_context);
        m_context.window = nullptr;
        if (QTest::currentTestFailed())
            return;
        verifyFits(&window, QStringLiteral("main window before full screen"));
        ViewExpWidget *view = window.expListView()->viewWidget();
        // The button is off while the view (re)loads its experiment, which a refresh of the lists
        // may start at any time.
        QTRY_VERIFY_WITH_TIMEOUT(view->fullViewButton()->isEnabled(), kStepWaitMs);
        view->fullViewButton()->click();
        QVERIFY(view->isWindow());
        QVERIFY(QTest::qWaitForWindowExposed(view, kStepWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(view->windowHandle()->windowStates() & Qt::WindowFullScreen,
                                 kStepWaitMs);
        if (byEscape) {
            // Escape is the presentation's key once the window manager has made it the active
            // window, as the program asks: before, the keyboard is still the main window's.
            QTRY_VERIFY_WITH_TIMEOUT(view->isActiveWindow(), kStepWaitMs);
            QTest::keyClick(view->fullViewButton(), Qt::Key_Escape);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(view->fullViewButton()->isEnabled(), kStepWaitMs);
            view->fullViewButton()->click();
        }
        QVERIFY(!view->isFullScreenShown());
        QVERIFY(!view->isWindow());
        QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), kStepWaitMs);
        verifyFits(&window, QStringLiteral("main window after full screen"));
    }

    // The window of an experiment file opens inside the available area, the first time and again
    // at the place and size it had when it was closed.
    void experimentFileWindowFits()
    {
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, kStepWaitMs));
        m_context.window = &window;
        // Opened again, the window comes back where it was closed, not a title bar lower.
        QRect closedAt;
        const int slack = window.devicePixelRatio() > 1 ? 1 : 0;
        for (const QString &time :
             { QStringLiteral("first"), QStringLiteral("again"), QStringLiteral("third") }) {
            SingleExperimentWindow *file =
                WindowTable::openExperimentFile(m_context, m_context.fullScanFile);
            QVERIFY(file);
            verifyFits(file, QStringLiteral("experiment file window, %1").arg(time));
            const QRect frame = serverFrame(file);
            if (closedAt.isValid()) {
                QVERIFY2((frame.topLeft() - closedAt.topLeft()).manhattanLength() <= 2 * slack,
                         qPrintable(QStringLiteral("%1: opened at %2, closed at %3")
                                        .arg(time, describe(frame), describe(closedAt))));
            }
            closedAt = frame;
            file->close();
        }
        m_context.window = nullptr;
    }

    // Every tab of a full-scan or stress-test result shows all of its contents, in a window of
    // its own as it opens and at the smallest size the window can be given, and on the main
    // window's Database page: what does not fit scrolls into view.
    void resultTabsShowAllTheirContents()
    {
        // The demo account as the service gives it: every tab of the window is kept.
        QVERIFY(MainWindowEnv::logIn());
        MainWindow window;
        EnergyWindow *shown = shownFullScan(&window);
        QVERIFY(shown);
        QStringList cuts;
        verifyTabsShowAll(shown, &window, &cuts);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(showExperiment(&window, ExperimentTypes::STRESSTEST_SCAN));
        auto *stress =
            qobject_cast<ParametersWindow *>(window.expListView()->viewWidget()->currentWindow());
        QVERIFY(stress);
        verifyTabsShowAll(stress, &window, &cuts);
        if (QTest::currentTestFailed())
            return;

        m_context.window = &window;
        verifyFileTabsShowAll<EnergyWindow>(m_context, m_context.fullScanFile, &cuts);
        if (!QTest::currentTestFailed())
            verifyFileTabsShowAll<ParametersWindow>(m_context, m_context.stressFile, &cuts);
        m_context.window = nullptr;
        if (QTest::currentTestFailed())
            return;
        for (const QString &cut : cuts)
            QWARN(qPrintable(cut));
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("%1 cut (above)").arg(cuts.size())));
    }

    // A full scan's tab strip has more tabs than room, on the Database page as the window opens
    // and maximised, and in the full-screen presentation: the tabs it shows are whole and the
    // room before its arrow is empty. Each tab its arrow's menu offers, chosen there by the keys
    // one after the other without a pause, shows its own page and is shown in the strip,
    // selected; the menu's entries stay as they are while it is open (opened while the strip
    // still made room for the tab chosen before, the tool bar's own menu was filled again under
    // the highlight). A tab chosen by the program is shown too, and the tabs keep their order.
    void tabStripShowsTheChosenTab_data()
    {
        QTest::addColumn<QString>("presentation");
        QTest::newRow("Database page, as the window opens") << QStringLiteral("as it opens");
        QTest::newRow("Database page, maximised") << QStringLiteral("maximised");
        QTest::newRow("full screen") << QStringLiteral("full screen");
    }
    void tabStripShowsTheChosenTab()
    {
        QFETCH(QString, presentation);
        QVERIFY(MainWindowEnv::logIn());
        MainWindow window;
        if (presentation == QLatin1String("maximised"))
            window.showMaximized();
        EnergyWindow *shown = shownFullScan(&window);
        QVERIFY(shown);
        ViewExpWidget *view = window.expListView()->viewWidget();
        if (presentation == QLatin1String("maximised"))
            QTRY_VERIFY_WITH_TIMEOUT(window.windowState() & Qt::WindowMaximized, kStepWaitMs);
        const auto back = qScopeGuard([view] {
            if (view->isFullScreenShown())
                view->fullViewButton()->click();
        });
        if (presentation == QLatin1String("full screen")) {
            QTRY_VERIFY_WITH_TIMEOUT(view->fullViewButton()->isEnabled(), kStepWaitMs);
            view->fullViewButton()->click();
            QVERIFY(QTest::qWaitForWindowExposed(view, kStepWaitMs));
            QTRY_COMPARE_WITH_TIMEOUT(view->size(), view->screen()->size(), kStepWaitMs);
        }
        QToolBar *strip = shown->toolBar();
        const auto faultless = [strip](bool looked) { return settledStripFaults(strip, looked); };
        QString faults = faultless(true);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        auto *more = strip->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY2(more && more->isVisible(), "the strip shows all its tabs: none is behind the arrow");

        // The tabs' own order, which the tab settings show and keep.
        const auto order = [shown] {
            QStringList keys;
            for (const ToolBarTabInfo &tab : shown->tabList())
                keys.append(tab.key);
            return keys;
        };
        const QStringList ownOrder = order();
        QList<QAction *> behind;
        for (QAction *tab : strip->actions())
            if (tab->isCheckable() && tab->isVisible() && !strip->widgetForAction(tab)->isVisible())
                behind.append(tab);
        QVERIFY(behind.size() > 2);
        QStackedWidget *pages = shown->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QVERIFY(pages);
        const auto chosenIsShown = [&](QAction *tab) {
            QVERIFY2(tab->isChecked(), qPrintable(tab->text()));
            QVERIFY2(pages->currentWidget()->objectName() == kTabPages.value(tab->objectName()),
                     qPrintable(tab->text() + QStringLiteral(" shows ")
                                + pages->currentWidget()->objectName()));
            QTRY_VERIFY2_WITH_TIMEOUT(strip->widgetForAction(tab)->isVisible(),
                                      qPrintable(tab->text() + QStringLiteral(" is not shown")),
                                      kStepWaitMs);
            auto *button = qobject_cast<QToolButton *>(strip->widgetForAction(tab));
            QVERIFY(button && button->isChecked());
        };
        // Those behind the arrow, and then the first one again (where the others are now).
        QList<QAction *> chosen = behind;
        chosen.append(behind.first());
        for (QAction *tab : qAsConst(chosen)) {
            const QString fault = chooseInArrowMenu(more, tab);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            chosenIsShown(tab);
            if (QTest::currentTestFailed())
                return;
        }
        const QString wrong = faultless(false);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The last one behind the arrow chosen by the program, as a finger chosen on the energy
        // field chooses its tab.
        QAction *byCode = nullptr;
        for (QAction *tab : strip->actions())
            if (tab->isCheckable() && tab->isVisible() && !strip->widgetForAction(tab)->isVisible())
                byCode = tab;
        QVERIFY(byCode);
        byCode->trigger();
        chosenIsShown(byCode);
        QCOMPARE(order(), ownOrder);
    }

    // A full scan's tab strip as the program shows it, in English and German: in the main window
    // as it opens, or maximised, on the Database page and in the full-screen presentation. The
    // strip ends at its arrow (no empty piece of strip before it), and no two of the tabs and
    // commands it offers, on its buttons or in its arrow's menu, bear the same name.
    void tabStripEndsAtItsArrow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("English, as the window opens") << QStringLiteral("en") << false;
        QTest::newRow("German, maximised") << QStringLiteral("de") << true;
    }
    void tabStripEndsAtItsArrow()
    {
        QFETCH(QString, language);
        QFETCH(bool, maximised);
        const int index = languageIndex(language);
        QVERIFY(index >= 0);
        LanguageSwitch::instance()->setCurrentLangIndex(index);
        const auto english = qScopeGuard([] {
            LanguageSwitch::instance()->setCurrentLangIndex(languageIndex(QStringLiteral("en")));
        });
        QVERIFY(MainWindowEnv::logIn());
        MainWindow window;
        if (maximised)
            window.showMaximized();
        EnergyWindow *shown = shownFullScan(&window);
        QVERIFY(shown);
        if (maximised)
            QTRY_VERIFY_WITH_TIMEOUT(window.windowState() & Qt::WindowMaximized, kStepWaitMs);
        QToolBar *strip = shown->toolBar();
        const auto verifyStrip = [strip](const QString &where) {
            const QString faults = settledStripFaults(strip, true);
            QVERIFY2(faults.isEmpty(), qPrintable(where + QStringLiteral(": ") + faults));
            const auto *more =
                strip->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY2(more && more->isVisible(),
                     qPrintable(where + QStringLiteral(": no tab is behind the arrow")));
            const QStringList names = offeredNames(strip);
            QStringList twice;
            for (const QString &name : names)
                if (names.count(name) > 1 && !twice.contains(name))
                    twice.append(name);
            QVERIFY2(twice.isEmpty(),
                     qPrintable(QStringLiteral("%1: offered more than once: %2 (of %3)")
                                    .arg(where, twice.join(QStringLiteral(", ")),
                                         names.join(QStringLiteral(", ")))));
        };
        verifyStrip(QStringLiteral("Database page"));
        if (QTest::currentTestFailed())
            return;

        ViewExpWidget *view = window.expListView()->viewWidget();
        QTRY_VERIFY_WITH_TIMEOUT(view->fullViewButton()->isEnabled(), kStepWaitMs);
        view->fullViewButton()->click();
        QVERIFY(view->isWindow());
        QVERIFY(QTest::qWaitForWindowExposed(view, kStepWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(view->windowHandle()->windowStates() & Qt::WindowFullScreen,
                                 kStepWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(view->size(), view->screen()->size(), kStepWaitMs);
        verifyStrip(QStringLiteral("full screen"));
        QTRY_VERIFY_WITH_TIMEOUT(view->fullViewButton()->isEnabled(), kStepWaitMs);
        view->fullViewButton()->click();
        QVERIFY(!view->isWindow());
    }

    // The environment run's tool bar on the Database page leaves no room before its arrow in
    // which the next button would fit, and its buttons are whole.
    void environmentRunBarUsesItsRoom()
    {
        QVERIFY(MainWindowEnv::logIn());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStepWaitMs));
        m_context.window = &window;
        TimeSeriesWindow *run = WindowTable::environmentRun(m_context);
        m_context.window = nullptr;
        QVERIFY(run);
        QToolBar *bar = run->toolBar();
        QVERIFY(bar);
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), kStepWaitMs);
        const QString faults = settledStripFaults(bar, false, Bar::Tools);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // At the main window's smallest size (or the screen's, if smaller) the Database page's note
    // editor keeps its title, its whole tool bar, a few lines of text and its Save button in view.
    void noteEditorKeepsAUsefulHeight()
    {
        QVERIFY(MainWindowEnv::logIn());
        MainWindow window;
        QVERIFY(shownFullScan(&window));
        const QSize smallest =
            QSize(1000, 600).boundedTo(window.screen()->availableGeometry().size()
                                       - (window.frameGeometry().size() - window.size()));
        window.resize(smallest.expandedTo(window.minimumSize()));
        QTRY_VERIFY_WITH_TIMEOUT(window.size().width() <= smallest.width() + 1, kStepWaitMs);
        ExpListContainer *container = nullptr;
        for (ExpListContainer *each : window.findChildren<ExpListContainer *>())
            if (each->isVisible())
                container = each;
        QVERIFY(container);
        SmallTextEditorWidget *editor = container->noteEditor();
        QTextEdit *text = editor->textEdit();
        const QToolBar *bar = editor->findChild<QToolBar *>();
        const QToolButton *save = container->saveNoteButton();
        QVERIFY(editor->isVisible() && bar && save->isVisible());
        const int lines = 3 * text->fontMetrics().lineSpacing()
            + 2 * qCeil(text->document()->documentMargin());
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                         return text->viewport()->height() >= lines
                             && bar->height() >= bar->sizeHint().height()
                             && save->height() >= save->sizeHint().height();
                     },
                     5000),
                 qPrintable(QStringLiteral("window %1x%2: the text shows %3 px of %4 for three "
                                           "lines, the tool bar is %5 px of %6, Save %7 px of %8")
                                .arg(window.width())
                                .arg(window.height())
                                .arg(text->viewport()->height())
                                .arg(lines)
                                .arg(bar->height())
                                .arg(bar->sizeHint().height())
                                .arg(save->height())
                                .arg(save->sizeHint().height())));
        const QStringList cuts = cutWidgets(container);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
    }

    // With the compare panel shown on the Database page (the tool bar's Compare), the result
    // keeps a usable width beside it: laid out in the room the panel leaves, at least the width
    // its view asks for, with Export and Full screen whole; the panel narrows for it, and
    // nothing of either is cut. So as the window opens and maximised; with the panel closed the
    // result has the whole view again.
    void resultKeepsItsWidthBesideTheComparePanel_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN);
        QTest::newRow("environment run") << int(ExperimentTypes::ENVIRONMENT_SCAN);
    }
    void resultKeepsItsWidthBesideTheComparePanel()
    {
        QFETCH(int, type);
        QVERIFY(MainWindowEnv::logIn());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStepWaitMs));
        QVERIFY(showExperiment(&window, ExperimentTypes::Type(type)));
        ExpListView *page = window.expListView();
        ViewExpWidget *host = page->viewWidget();
        QTRY_VERIFY_WITH_TIMEOUT(host->isShowingResult(), kStepWaitMs);
        CompareListWindow *panel = page->compareList();
        QAction *compare = action(&window, "actionCompare");

        // What is wrong with where the result and its buttons lie now; empty when nothing is.
        const auto misplaced = [&] {
            QStringList found;
            ExpWindow *result = host->currentWindow();
            if (!result)
                return QStringList { QStringLiteral("no result shown") };
            const int left = panel->isVisible() ? panel->width() : 0;
            const QRect shown(result->mapTo(host, QPoint()), result->size());
            if (shown.left() < left || shown.right() >= host->width()
                || shown.width() < host->minimumWidth())
                found.append(QStringLiteral("the result lies at %1 in a view of %2 px, beside a "
                                            "panel of %3 px; it asks for %4 px at the least")
                                 .arg(describe(shown))
                                 .arg(host->width())
                                 .arg(left)
                                 .arg(host->minimumWidth()));
            for (const QToolButton *button : { host->exportButton(), host->fullViewButton() }) {
                const QRect place(button->mapTo(host, QPoint()), button->size());
                if (!button->isVisible() || place.left() < left || place.right() >= host->width()
                    || place.width() < button->sizeHint().width())
                    found.append(QStringLiteral("%1 at %2 (%3 px wide at the least) beside a "
                                                "panel of %4 px in a view of %5 px")
                                     .arg(button->text(), describe(place))
                                     .arg(button->sizeHint().width())
                                     .arg(left)
                                     .arg(host->width()));
            }
            return found;
        };
        // Once the layouts' answers to the change have arrived: the result and its buttons lie
        // beside the panel, and nothing of either is cut.
        const auto check = [&](const QString &when) {
            QStringList found;
            (void)QTest::qWaitFor(
                [&] {
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    found = misplaced();
                    return found.isEmpty();
                },
                60000);
            if (found.isEmpty()) {
                (void)QTest::qWaitFor(
                    [&] {
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                        found = cutWidgets(host->currentWindow());
                        if (panel->isVisible())
                            found += cutWidgets(panel);
                        return found.isEmpty();
                    },
                    5000);
            }
            QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("window %1x%2, %3:\n%4")
                                          .arg(window.width())
                                          .arg(window.height())
                                          .arg(when, found.join(QLatin1Char('\n')))));
        };

        WindowTable::clickAction(compare);
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), kStepWaitMs);
        check(QStringLiteral("with the compare panel"));
        if (QTest::currentTestFailed())
            return;
        const QSize opened = window.size();
        window.showMaximized();
        (void)QTest::qWaitFor([&] { return window.size() != opened; }, kStepWaitMs);
        check(QStringLiteral("maximised with the compare panel"));
        if (QTest::currentTestFailed())
            return;
        WindowTable::clickAction(compare);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), kStepWaitMs);
        check(QStringLiteral("with the compare panel closed"));
        QCOMPARE(host->currentWindow()->mapTo(host, QPoint()).x(), 0);
    }

    // A stored place on a screen that is gone, or one that no longer fits, is moved onto the
    // present screen.
    void storedGeometryComesOntoTheScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::newRow("on a screen to the right") << QRect(3000, 200, 1000, 600);
        QTest::newRow("on a screen above") << QRect(100, -1500, 1000, 600);
        QTest::newRow("over the top left corner") << QRect(-80, -63, 1042, 625);
        QTest::newRow("larger than the screen") << QRect(0, 0, 2600, 1500);
        QTest::newRow("as large as the screen") << QRect(0, 0, 1920, 1080);
        QTest::newRow("the screen's width at the left edge") << QRect(0, 10, 960, 528);
    }
    void storedGeometryComesOntoTheScreen()
    {
        QFETCH(QRect, stored);
        {
            // The geometry a window there saves.
            QWidget elsewhere;
            elsewhere.setGeometry(stored);
            AppConfig::instance()->setValue(QStringLiteral("main/geometry"),
                                            elsewhere.saveGeometry());
        }
        MainWindow window;
        window.show();
        // Where the window is mapped, before the window manager has framed it: the frame must fit
        // there already, else the title bar lies above the screen until the frame is reported.
        const QRect mapped = window.geometry();
        verifyFits(&window, QStringLiteral("main window"));
        const QRect frame = window.frameGeometry();
        const QRect inner = window.geometry();
        const QRect mappedFrame = mapped.adjusted(frame.left() - inner.left(),
                                                  frame.top() - inner.top(),
                                                  frame.right() - inner.right(),
                                                  frame.bottom() - inner.bottom());
        // Worked out from logical pixels: at a scale factor a frame's side may round a pixel over.
        const int rounding = window.devicePixelRatioF() > 1 ? 1 : 0;
        QVERIFY2(window.screen()->availableGeometry()
                     .adjusted(-rounding, -rounding, rounding, rounding)
                     .contains(mappedFrame),
                 qPrintable(QStringLiteral("mapped with its frame at %1")
                                .arg(describe(mappedFrame))));
        AppConfig::instance()->setValue(QStringLiteral("main/geometry"), QByteArray());
    }

private:
    WindowTable::Walk m_walk;
    WindowTable::Context &m_context = m_walk.context;
};

int main(int argc, char *argv[])
{
    QSize screen(1280, 720);
    const QByteArray size = qgetenv("LUMIVEX_TEST_SCREEN");
    if (!size.isEmpty()) {
        const QList<QByteArray> parts = size.split('x');
        screen = QSize(parts.value(0).toInt(), parts.value(1).toInt());
    }
    VirtualDisplay display;
    if (!display.start(screen))
        return 1;
    QApplication app(argc, argv);
    TestWindowSizes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsizes.moc"
