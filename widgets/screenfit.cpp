#include "screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

ScreenFit *installed = nullptr;

// Set on a shown window until the window manager has reported its frame.
const char *const kAwaitingFrame = "screenFitAwaitsFrame";

// The frame of the last window whose frame was known: a window that is not mapped yet will most
// likely get the same from the window manager.
QMargins lastFrame;

QMargins marginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

QScreen *screenFor(const QWidget *window)
{
    if (QScreen *screen = QGuiApplication::screenAt(window->frameGeometry().center()))
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

ScreenFit::ScreenFit(QObject *parent)
    : QObject(parent)
{ }

void ScreenFit::install()
{
    if (installed || !qApp)
        return;
    installed = new ScreenFit(qApp);
    qApp->installEventFilter(installed);
}

bool ScreenFit::isFitted(const QWidget *widget)
{
    if (!widget->isWindow() || widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

QMargins ScreenFit::frameMargins(const QWidget *window)
{
    if (window->testAttribute(Qt::WA_WState_Visible)
        && window->frameGeometry() != window->geometry())
        return marginsOf(window);
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    return lastFrame;
}

void ScreenFit::fit(QWidget *window)
{
    QScreen *screen = screenFor(window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    if (room.width() <= 0 || room.height() <= 0)
        return;

    const QSize least = window->minimumSize();
    if (least.width() > room.width() || least.height() > room.height())
        window->setMinimumSize(least.boundedTo(room));
    const QSize size = window->size().boundedTo(room);

    // The frame's place, moved inside the area; a window already inside stays where it is.
    const QRect outer(window->geometry().topLeft() - QPoint(frame.left(), frame.top()),
                      size.grownBy(frame));
    QPoint place = outer.topLeft();
    place.setX(qBound(available.left(), place.x(), available.right() + 1 - outer.width()));
    place.setY(qBound(available.top(), place.y(), available.bottom() + 1 - outer.height()));
    // The window itself goes inside its frame's place. Moving the frame (QWidget::move) would be
    // the same only once the window manager's frame is known: before, the window would take the
    // frame's place and its title bar would land above the area.
    const QRect inner(place + QPoint(frame.left(), frame.top()), size);
    if (inner != window->geometry())
        window->setGeometry(inner);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        break;
    case QEvent::Expose:
        // A window is exposed once it is mapped, and so framed: the one event that surely comes
        // after the frame (the window's own events may all have come before it).
        if (watched->isWindowType()) {
            auto *surface = static_cast<QWindow *>(watched);
            if (QWidget *window = QWidget::find(surface->winId()))
                fitToFrame(window);
        }
        return false;
    default:
        return false;
    }
    if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Hide) {
        window->setProperty(kAwaitingFrame, QVariant());
        return false;
    }
    if (!isFitted(window))
        return false;
    if (event->type() == QEvent::Show) {
        fit(window);
        if (!(window->windowFlags() & Qt::FramelessWindowHint))
            window->setProperty(kAwaitingFrame, true);
        return false;
    }
    fitToFrame(window);
    return false;
}

void ScreenFit::fitToFrame(QWidget *window)
{
    // The window manager framed the window (it reports the frame without moving the window): fit
    // it once more with the frame it really has.
    if (window->property(kAwaitingFrame).toBool() && isFitted(window)
        && window->frameGeometry() != window->geometry()) {
        window->setProperty(kAwaitingFrame, QVariant());
        lastFrame = marginsOf(window);
        fit(window);
    }
}
