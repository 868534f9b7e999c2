#pragma once

// Where the keys go in a test that presses them as the user does, on the offscreen platform.

#include <QApplication>
#include <QWidget>

// Where the keys go now: the open menu or pop-up, else the focus widget, else the active
// window.
inline QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

// The offscreen platform hands the activation to a menu or dialog and does not give it back
// when it closes (a window system gives it back to the window under it).
inline void backToTheWindow(QWidget *window)
{
    QWidget *active = QApplication::activeWindow();
    if (!active || !active->isVisible()) {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window);
    }
}
