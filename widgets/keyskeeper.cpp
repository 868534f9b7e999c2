#include "widgets/keyskeeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

KeysKeeper::KeysKeeper(QWidget *area, std::function<QWidget *()> home)
    : m_area(area)
    , m_home(std::move(home))
{
    m_area->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &KeysKeeper::focusChanged);
    watchWindow();
}

KeysKeeper::~KeysKeeper()
{
    m_area->removeEventFilter(this);
    if (m_window)
        m_window->removeEventFilter(this);
}

void KeysKeeper::keysHome()
{
    if (QWidget *home = m_home())
        home->setFocus(Qt::OtherFocusReason);
}

void KeysKeeper::watchWindow()
{
    QWidget *window = m_area->window();
    if (window == m_window)
        return;
    if (m_window && m_window != m_area)
        m_window->removeEventFilter(this);
    m_window = window;
    m_before = nullptr;
    window->installEventFilter(this);
}

bool KeysKeeper::inArea(const QWidget *widget) const
{
    return widget && (widget == m_area || m_area->isAncestorOf(widget));
}

bool KeysKeeper::canTakeKeys(const QWidget *widget) const
{
    return inArea(widget) && widget->isVisible() && widget->isEnabled();
}

bool KeysKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area) {
        if (event->type() == QEvent::ParentChange) {
            watchWindow();
        } else if (event->type() == QEvent::Show && !event->spontaneous()) {
            // The area comes into view (a new task on it): the keys begin at home, wherever they
            // were before, even on a page the area replaces.
            watchWindow();
            m_before = nullptr;
            keysHome();
        }
    }
    if (watched == m_window) {
        if (event->type() == QEvent::WindowDeactivate) {
            // Sent before the keys leave the window.
            QWidget *focus = QApplication::focusWidget();
            m_before = inArea(focus) ? focus : nullptr;
        } else if (event->type() == QEvent::WindowActivate && m_area->isVisible()) {
            // Sent before the window gives the keys to its focus widget, which this makes the
            // right one: left alone, a widget that cannot take them any more passes them to the
            // first of the Tab chain.
            if (canTakeKeys(m_before))
                m_before->setFocus(Qt::ActiveWindowFocusReason);
            else if (QWidget *home = m_home())
                home->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeysKeeper::focusChanged(QWidget *old, QWidget *now)
{
    // Only where the keys were pushed off the area's widget that had them: it was disabled or
    // hidden while the area stays in view.
    if (!inArea(old) || canTakeKeys(old) || !m_area->isVisible() || !m_area->isActiveWindow())
        return;
    QWidget *home = m_home();
    if (home && home != now)
        home->setFocus(Qt::OtherFocusReason);
}
