#include "widgets/keyboardreach.h"

#include "widgets/overlaywidget.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QChildEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

namespace {

const char kWatched[] = "reachedByTab";
const char kScrollStop[] = "scrollStopWhileItScrolls";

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

// Makes a scroll area a stop of Tab while it scrolls, and draws its focus line while it has the
// keys. The line is a child laid over the area, styled by the theme's sheet (class "focusline"),
// made when the area first takes the keys.
class ScrollStop : public QObject
{
public:
    explicit ScrollStop(QAbstractScrollArea *area)
        : QObject(area)
        , m_area(area)
        , m_ownPolicy(area->focusPolicy())
    {
        area->installEventFilter(this);
        for (const QScrollBar *bar : { area->horizontalScrollBar(), area->verticalScrollBar() })
            connect(bar, &QScrollBar::rangeChanged, this, &ScrollStop::followRange);
        followRange();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            showLine();
            break;
        case QEvent::Resize:
            if (m_line)
                m_line->setGeometry(m_area->rect());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void followRange()
    {
        const QScrollBar *across = m_area->horizontalScrollBar();
        const QScrollBar *down = m_area->verticalScrollBar();
        const bool scrolls =
            across->maximum() > across->minimum() || down->maximum() > down->minimum();
        m_area->setFocusPolicy(scrolls ? m_ownPolicy : Qt::NoFocus);
    }

    void showLine()
    {
        // A menu opened over the window leaves the keys where they were: the line stays then.
        const bool focused = m_area->hasFocus();
        if (focused && !m_line) {
            m_line = new QFrame(m_area);
            m_line->setObjectName(QStringLiteral("focusLine"));
            m_line->setProperty("class", QStringLiteral("focusline"));
            m_line->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_line->setFocusPolicy(Qt::NoFocus);
        }
        if (!m_line)
            return;
        if (focused) {
            m_line->setGeometry(m_area->rect());
            m_line->raise();
        }
        m_line->setVisible(focused);
    }

    QAbstractScrollArea *m_area;
    const Qt::FocusPolicy m_ownPolicy;
    QFrame *m_line = nullptr;
};

// The address of the label's first link (empty without one), read from its text as it is now.
QString firstLink(const QLabel *label)
{
    QTextDocument text;
    text.setHtml(label->text());
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                return it.fragment().charFormat().anchorHref();
    return QString();
}

// Activates a label's link by Enter or Space while the label has the keys. Qt's own keyboard
// access to a label's links does not serve: the first Tab gives the label the keys without
// choosing its link, so that Enter went on to the dialog's default button, and Shift+Tab then
// moved among the label's links without ever leaving it.
class LinkKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const auto modifiers =
                static_cast<QKeyEvent *>(event)->modifiers() & ~Qt::KeypadModifier;
            if (modifiers == Qt::NoModifier
                && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
                auto *label = static_cast<QLabel *>(watched);
                const QString link = firstLink(label);
                if (link.isEmpty())
                    return false;
                emit label->linkActivated(link);
                return true;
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

void scrollByKeysWhileItScrolls(QAbstractScrollArea *area)
{
    if (!area || area->property(kScrollStop).toBool())
        return;
    area->setProperty(kScrollStop, true);
    new ScrollStop(area);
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

void linkByKeys(QLabel *label)
{
    const QString linkClass = QStringLiteral("linklabel");
    QStringList classes = label
        ? label->property("class").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)
        : QStringList();
    if (!label || classes.contains(linkClass))
        return;
    classes.append(linkClass);
    label->setProperty("class", classes.join(QLatin1Char(' ')));
    label->setFocusPolicy(Qt::TabFocus);
    label->installEventFilter(new LinkKeys(label));
}
