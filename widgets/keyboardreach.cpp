#include "widgets/keyboardreach.h"

#include <QChildEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

const char kWatched[] = "reachedByTab";

// Gives the buttons a bar adds later a place in the Tab chain too.
class ToolBarWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            if (auto *button = qobject_cast<QToolButton *>(static_cast<QChildEvent *>(event)->child()))
                button->setFocusPolicy(Qt::TabFocus);
        }
        return QObject::eventFilter(watched, event);
    }
};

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
        if (bar->property(kWatched).toBool())
            continue;
        bar->setProperty(kWatched, true);
        bar->installEventFilter(new ToolBarWatcher(bar));
    }
}

bool focusFirstIn(QWidget *area)
{
    if (!area)
        return false;
    for (QWidget *next = area->nextInFocusChain(); next && next != area;
         next = next->nextInFocusChain()) {
        if (area->isAncestorOf(next) && next->isVisibleTo(area) && next->isEnabled()
            && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}
