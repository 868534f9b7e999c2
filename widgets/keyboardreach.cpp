#include "widgets/keyboardreach.h"

#include "widgets/overlaywidget.h"

#include <QAction>
#include <QChildEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace {

const char kWatched[] = "reachedByTab";

// Tab follows the bar's buttons in the order they are shown, and then reaches the arrow of those
// that do not fit. The arrow is made with the bar, before any button, so it would come first.
void orderTabChain(QToolBar *bar)
{
    QWidget *previous = nullptr;
    auto follow = [&previous](QWidget *next) {
        if (!next || next->focusPolicy() == Qt::NoFocus)
            return;
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    const QList<QAction *> actions = bar->actions();
    for (QAction *action : actions)
        follow(bar->widgetForAction(action));
    follow(bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                         Qt::FindDirectChildrenOnly));
}

// Gives the buttons a bar adds later a place in the Tab chain too.
class ToolBarWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            if (auto *button = qobject_cast<QToolButton *>(static_cast<QChildEvent *>(event)->child())) {
                button->setFocusPolicy(Qt::TabFocus);
                orderTabChain(static_cast<QToolBar *>(watched));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Whether Tab stops at the widget inside area: shown there, enabled, and taking the keys by Tab
// (through its focus proxy, when it has one).
bool takesTab(const QWidget *area, const QWidget *widget)
{
    const QWidget *proxy = widget;
    while (proxy->focusProxy())
        proxy = proxy->focusProxy();
    return area->isAncestorOf(widget) && widget->isVisibleTo(area) && widget->isEnabled()
        && (proxy->focusPolicy() & Qt::TabFocus);
}

} // namespace

void reachToolBarsByTab(QWidget *root)
{
    if (!root)
        return;
    QList<QToolBar *> bars = root->findChildren<QToolBar *>();
    if (auto *self = qobject_cast<QToolBar *>(root))
        bars.prepend(self);
    for (QToolBar *bar : qAsConst(bars)) {
        for (QToolButton *button : bar->findChildren<QToolButton *>())
            button->setFocusPolicy(Qt::TabFocus);
        orderTabChain(bar);
        if (bar->property(kWatched).toBool())
            continue;
        bar->setProperty(kWatched, true);
        bar->installEventFilter(new ToolBarWatcher(bar));
    }
}

bool focusFirstIn(QWidget *area, const char *className)
{
    if (!area)
        return false;
    QWidget *first = nullptr;
    for (QWidget *next = area->nextInFocusChain(); next && next != area;
         next = next->nextInFocusChain()) {
        if (!takesTab(area, next))
            continue;
        if (!first)
            first = next;
        if (!className || next->inherits(className)) {
            first = next;
            break;
        }
    }
    if (first)
        first->setFocus(Qt::TabFocusReason);
    return first;
}

bool focusNextPrevPassing(QWidget *window, bool next, const OverlayWidget *cover)
{
    QWidget *from = window->focusWidget() ? window->focusWidget() : window;
    const auto step = [next](QWidget *widget) {
        return next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    for (QWidget *test = step(from); test && test != from; test = step(test)) {
        QWidget *proxy = test;
        while (proxy->focusProxy())
            proxy = proxy->focusProxy();
        // As Qt's own Tab: a widget whose keys go to a child of its own is entered through that
        // child going back, and one whose keys are already where they would go is no stop.
        if ((proxy != test && (next ? proxy->isAncestorOf(test) : test->isAncestorOf(proxy)))
            || proxy == from || !takesTab(window, test) || (cover && cover->covers(test)))
            continue;
        test->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void findKeyFocuses(QWidget *panel, QLineEdit *search)
{
    auto *find = new QAction(panel);
    find->setObjectName(QStringLiteral("actionFindKey"));
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    panel->addAction(find);
    const QPointer<QLineEdit> line(search);
    QObject::connect(find, &QAction::triggered, panel, [panel, line] {
        if (!line || !line->isVisibleTo(panel) || !line->isEnabled())
            return;
        line->setFocus(Qt::ShortcutFocusReason);
        line->selectAll();
    });
}
