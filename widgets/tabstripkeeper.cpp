#include "widgets/tabstripkeeper.h"

#include "widgets/guihelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// The horizontal size policy a tab's button had before it took a share of the room.
const char ownPolicyProperty[] = "tabStripOwnPolicy";

// The width the bar's layout gives an item at the least, as a layout measures a widget.
int leastWidth(const QWidget *widget)
{
    if (!widget)
        return 0;
    if (widget->minimumWidth() > 0)
        return widget->minimumWidth();
    const QSizePolicy::Policy policy = widget->sizePolicy().horizontalPolicy();
    if (policy == QSizePolicy::Ignored)
        return 0;
    const int hint = qMax(widget->minimumSizeHint().width(), 0);
    return (policy & QSizePolicy::ShrinkFlag) ? hint : qMax(hint, widget->sizeHint().width());
}

QAction *checkedTab(const QWidget *bar)
{
    for (QAction *action : bar->actions())
        if (action->isCheckable() && action->isChecked() && action->isVisible())
            return action;
    return nullptr;
}

bool hasBorderClass(const QWidget *bar)
{
    for (const QToolButton *button : bar->findChildren<QToolButton *>())
        if (button->property("class").toString().contains(QLatin1String("left_border")))
            return true;
    return false;
}

} // namespace

TabStripKeeper::TabStripKeeper(QToolBar *bar)
    : QObject(bar)
    , m_bar(bar)
{
    bar->installEventFilter(this);
    m_arrow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                            Qt::FindDirectChildrenOnly);
    if (m_arrow) {
        m_menu = new QMenu(m_arrow);
        m_menu->setObjectName(QStringLiteral("tabStripMenu"));
        connect(m_menu, &QMenu::aboutToShow, this, &TabStripKeeper::fillMenu);
        keepMenu();
    }
}

void TabStripKeeper::keepCheckedTabShown(QToolBar *bar)
{
    if (bar && !of(bar))
        new TabStripKeeper(bar);
}

TabStripKeeper *TabStripKeeper::of(const QWidget *bar)
{
    return bar ? bar->findChild<TabStripKeeper *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QList<QAction *> TabStripKeeper::tabOrder(const QWidget *bar)
{
    QList<QAction *> order = bar->actions();
    const TabStripKeeper *keeper = of(bar);
    if (!keeper || !keeper->m_moved || !order.contains(keeper->m_moved))
        return order;
    order.removeOne(keeper->m_moved);
    const int before = keeper->m_before ? order.indexOf(keeper->m_before) : -1;
    order.insert(before < 0 ? order.size() : before, keeper->m_moved);
    return order;
}

void TabStripKeeper::restoreOrder(QWidget *bar)
{
    if (TabStripKeeper *keeper = of(bar))
        keeper->moveBack();
}

bool TabStripKeeper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::ParentChange:
        schedule();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// After the change that asked for it is complete (a tab chosen in the arrow's menu is checked
// while the menu still closes), and once for a burst of changes.
void TabStripKeeper::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            fit();
        },
        Qt::QueuedConnection);
}

int TabStripKeeper::shownCount(const QList<QAction *> &order) const
{
    QStyleOption option;
    option.initFrom(m_bar);
    const int extension =
        m_bar->style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, &option, m_bar);
    QLayout *layout = m_bar->layout();
    const QMargins margins = layout ? layout->contentsMargins() : QMargins();
    const int spacing = layout ? qMax(layout->spacing(), 0) : 0;
    const int space = m_bar->contentsRect().width() - margins.left() - margins.right();
    // As the tool bar's layout fills a row: in order while they fit; when one does not, the last
    // one that did gives way to the arrow if the arrow would not fit beside it.
    int size = 0;
    int count = 0;
    for (QAction *action : order) {
        if (!action->isVisible())
            continue;
        const int next = size + (count == 0 ? 0 : spacing) + leastWidth(m_bar->widgetForAction(action));
        if (count > 0 && next > space)
            return count > 1 && size + spacing + extension > space ? count - 1 : count;
        size = next;
        ++count;
    }
    return count;
}

void TabStripKeeper::fit()
{
    // A bar that changes its parent takes its own menu back.
    keepMenu();
    if (!m_bar->isVisible())
        return;
    const QList<QAction *> own = tabOrder(m_bar);
    QAction *checked = checkedTab(m_bar);
    QList<QAction *> wanted = own;
    if (checked) {
        QList<QAction *> visible;
        for (QAction *action : own)
            if (action->isVisible())
                visible.append(action);
        const int at = visible.indexOf(checked);
        const int shown = shownCount(own);
        // Behind the arrow, it moves forward to the last place from which it is shown.
        for (int place = qMin(at - 1, shown); at >= shown && place >= 0; --place) {
            QList<QAction *> order = own;
            order.removeOne(checked);
            order.insert(order.indexOf(visible.at(place)), checked);
            if (place == 0 || shownCount(order) > place) {
                wanted = order;
                break;
            }
        }
    }
    int visibleCount = 0;
    for (const QAction *action : qAsConst(wanted))
        visibleCount += action->isVisible() ? 1 : 0;
    fillRoom(shownCount(wanted) < visibleCount);
    if (wanted == m_bar->actions())
        return;
    const bool borders = hasBorderClass(m_bar);
    moveBack();
    if (wanted != own) {
        const int at = wanted.indexOf(checked);
        m_bar->removeAction(checked);
        m_bar->insertAction(wanted.value(at + 1), checked);
        m_moved = checked;
        m_before = own.value(own.indexOf(checked) + 1);
    }
    // The first shown button carries the strip's left edge.
    if (borders)
        updateToolBarBorders(m_bar, true);
}

void TabStripKeeper::moveBack()
{
    QAction *moved = m_moved;
    m_moved = nullptr;
    if (!moved || !m_bar->actions().contains(moved))
        return;
    QAction *before = m_before && m_bar->actions().contains(m_before) ? m_before.data() : nullptr;
    m_bar->removeAction(moved);
    m_bar->insertAction(before, moved);
}

void TabStripKeeper::fillRoom(bool overflowing)
{
    // The bar's layout gives the room left in a row to the items that may grow, and otherwise
    // leaves it empty at the row's end, which lies before the arrow when the row ran out of room.
    // The buttons the bar makes are aligned so that they never grow: while the strip overflows
    // they are let grow instead.
    QLayout *layout = m_bar->layout();
    if (!layout)
        return;
    for (QAction *action : m_bar->actions()) {
        auto *button = qobject_cast<QToolButton *>(m_bar->widgetForAction(action));
        if (!button || action->isSeparator() || qobject_cast<QWidgetAction *>(action))
            continue;
        QSizePolicy policy = button->sizePolicy();
        const QVariant own = button->property(ownPolicyProperty);
        if (!own.isValid())
            button->setProperty(ownPolicyProperty, int(policy.horizontalPolicy()));
        const auto wanted = overflowing
            ? QSizePolicy::Expanding
            : QSizePolicy::Policy(own.isValid() ? own.toInt() : policy.horizontalPolicy());
        if (policy.horizontalPolicy() != wanted) {
            policy.setHorizontalPolicy(wanted);
            button->setSizePolicy(policy);
        }
        const Qt::Alignment alignment = overflowing ? Qt::Alignment() : Qt::AlignJustify;
        const QLayoutItem *item = layout->itemAt(layout->indexOf(button));
        if (item && item->alignment() != alignment)
            layout->setAlignment(button, alignment);
    }
}

void TabStripKeeper::keepMenu()
{
    // Only while the arrow opens a menu (a bar in a main window's tool-bar area unfolds instead).
    if (m_arrow && m_arrow->popupMode() == QToolButton::InstantPopup && m_arrow->menu() != m_menu)
        m_arrow->setMenu(m_menu);
}

void TabStripKeeper::settle()
{
    // The windows that hold the strip are laid out from the outside in, the strip last; a move
    // of the checked tab that waits makes the bar lay itself out again, and so a few rounds.
    QList<QWidget *> outsideIn;
    for (QWidget *widget = m_bar; widget; widget = widget->parentWidget())
        outsideIn.prepend(widget);
    for (int round = 0;; ++round) {
        for (QWidget *widget : qAsConst(outsideIn))
            QCoreApplication::sendPostedEvents(widget, QEvent::LayoutRequest);
        if (!m_pending || round == 3)
            break;
        m_pending = false;
        fit();
    }
}

void TabStripKeeper::fillMenu()
{
    settle();
    m_menu->clear();
    for (QAction *action : m_bar->actions()) {
        QWidget *widget = m_bar->widgetForAction(action);
        // What the strip shows stays there; a widget of the strip's own (a title, a spacer)
        // cannot go into a menu.
        const auto *own = qobject_cast<QWidgetAction *>(action);
        if (!action->isVisible() || !widget || !widget->isHidden()
            || (own && own->defaultWidget() == widget))
            continue;
        m_menu->addAction(action);
    }
}
