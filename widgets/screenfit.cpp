#include "screenfit.h"

#include <QApplication>
#include <QDataStream>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <xcb/xcb.h>

#include <cmath>

namespace {

ScreenFit *installed = nullptr;

// Set on a shown window until the window manager has reported its frame.
const char *const kAwaitingFrame = "screenFitAwaitsFrame";
// Set on a shown window once it is mapped, under X11, where a configure after it tells its frame.
const char *const kMapped = "screenFitMapped";

// The frame of the last window whose frame was known: a window that is not mapped yet will most
// likely get the same from the window manager.
QMargins lastFrame;

// The window manager's frame around the window, in the screen's own pixels: at a scale factor
// its sides are seldom whole logical pixels, and margins rounded to them put the frame a pixel or
// two over the screen's edge.
QMargins marginsOf(const QWidget *window)
{
    const QWindow *surface = window->windowHandle();
    if (surface && surface->handle())
        return surface->handle()->frameMargins();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

// Where a window may lie along one axis of the screen, in logical pixels: from the first place its
// own area may start at to the end (exclusive) its area may reach, so that the frame's sides,
// `before` and `after` screen pixels, stay inside the available stretch [start, end) of screen
// pixels. `origin` and `logicalOrigin` are the screen's first pixel in both units.
struct Span
{
    int first;
    int end;
};

Span spanOf(int start, int end, int before, int after, int origin, int logicalOrigin,
            qreal scale)
{
    return { logicalOrigin + int(std::ceil((start + before - origin) / scale - 1e-9)),
             logicalOrigin + int(std::floor((end - after - origin) / scale + 1e-9)) };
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
    if (framesReadOnConfigure())
        qApp->installNativeEventFilter(installed);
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

bool ScreenFit::frameKnown(const QWidget *window)
{
    // The window system's margins rather than the widget's frame geometry: the widget takes
    // them over only at its next move or resize, and the frame may come without either.
    return window->testAttribute(Qt::WA_WState_Visible) && !marginsOf(window).isNull();
}

QMargins ScreenFit::frameMargins(const QWidget *window)
{
    if (frameKnown(window))
        return marginsOf(window);
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    return lastFrame;
}

void ScreenFit::fit(QWidget *window)
{
    fit(window, true);
}

void ScreenFit::fit(QWidget *window, bool place)
{
    QScreen *screen = screenFor(window);
    if (!screen || !screen->handle() || screen->geometry().isEmpty())
        return;
    // Worked out in the screen's own pixels, where the window manager puts the frame.
    const QRect native = screen->handle()->geometry();
    const QRect available = screen->handle()->availableGeometry();
    const qreal scale = qreal(native.width()) / screen->geometry().width();
    const QPoint origin = screen->geometry().topLeft();
    const QMargins frame = frameMargins(window);
    const Span across = spanOf(available.left(), available.left() + available.width(),
                               frame.left(), frame.right(), native.left(), origin.x(), scale);
    const Span down = spanOf(available.top(), available.top() + available.height(), frame.top(),
                             frame.bottom(), native.top(), origin.y(), scale);
    const QSize room(across.end - across.first, down.end - down.first);
    if (room.width() <= 0 || room.height() <= 0)
        return;

    const QSize least = window->minimumSize();
    if (least.width() > room.width() || least.height() > room.height())
        window->setMinimumSize(least.boundedTo(room));
    const QSize size = window->size().boundedTo(room);
    if (!place) {
        if (size != window->size())
            window->resize(size);
        return;
    }

    // Moved inside the area; a window already inside stays where it is. The window itself is
    // placed, inside its frame: moving the frame (QWidget::move) would be the same only once the
    // window manager's frame is known, and before, the window would take the frame's place with
    // its title bar above the area.
    const QPoint inside(qBound(across.first, window->geometry().x(), across.end - size.width()),
                        qBound(down.first, window->geometry().y(), down.end - size.height()));
    const QRect inner(inside, size);
    if (inner != window->geometry())
        window->setGeometry(inner);
}

bool ScreenFit::restoreGeometry(QWidget *window, const QByteArray &saved)
{
    if (!window->restoreGeometry(saved))
        return false;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return true;
    // QWidget::saveGeometry's record: a header, then the frame, the normal geometry, the screen,
    // the two states, the screen's width and (from version 3) the window's own geometry.
    QDataStream stream(saved);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    qint32 screenNumber = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 0;
    QRect geometry;
    stream >> magic >> major >> minor >> frame >> normal >> screenNumber >> maximized >> fullScreen
        >> screenWidth >> geometry;
    if (stream.status() != QDataStream::Ok || major < 3 || !geometry.isValid()
        || geometry.size() != window->size())
        return true;
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(geometry)) {
            window->setGeometry(geometry);
            break;
        }
    }
    return true;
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
                fitToFrame(window, FrameNews::Exposed);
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
        window->setProperty(kMapped, QVariant());
        return false;
    }
    if (!isFitted(window))
        return false;
    if (event->type() == QEvent::Show) {
        // A dialog that has not been placed centres itself over its parent as it is shown, after
        // this filter has seen the event; moving it now would keep it from doing so and leave it
        // in the screen's corner. Its size is fitted now, its place once it is framed.
        const bool dialog = window->inherits("QDialog");
        if (!dialog && !window->testAttribute(Qt::WA_Moved))
            placeOverParent(window);
        fit(window, !dialog || window->testAttribute(Qt::WA_Moved));
        if (!(window->windowFlags() & Qt::FramelessWindowHint))
            window->setProperty(kAwaitingFrame, true);
        return false;
    }
    fitToFrame(window, FrameNews::Event);
    return false;
}

void ScreenFit::placeOverParent(QWidget *window)
{
    // Centred over the window it belongs to, as a dialog places itself; the window manager would
    // put it in a corner of the screen.
    const QWidget *parent = window->parentWidget();
    const QWidget *over = parent ? parent->window() : nullptr;
    if (!over || !over->isVisible())
        return;
    QRect inner(QPoint(), window->size());
    inner.moveCenter(over->geometry().center());
    window->setGeometry(inner);
}

bool ScreenFit::framesReadOnConfigure()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void ScreenFit::fitToFrame(QWidget *window, FrameNews news)
{
    if (!window->property(kAwaitingFrame).toBool() || !isFitted(window))
        return;
    if (framesReadOnConfigure()) {
        // Qt reads the frame from the window's ancestors once after each configure. Read before
        // the window is mapped, it may be none, or a frame that the window manager was still
        // making (the window at the corner of a frame of one pixel): only a read after a configure
        // that came once the window was mapped, and so framed, is the frame. The window manager
        // may send no configure after the map: it is asked for one, once per showing.
        if (news == FrameNews::Exposed) {
            if (!window->property(kMapped).toBool()) {
                window->setProperty(kMapped, true);
                askForConfigure(window);
            }
            return;
        }
        if (news != FrameNews::Configured || !window->property(kMapped).toBool())
            return;
    }
    // The window manager framed the window (it reports the frame without moving the window): fit
    // it once more with the frame it really has.
    if (frameKnown(window)) {
        window->setProperty(kAwaitingFrame, QVariant());
        lastFrame = marginsOf(window);
        fit(window);
    }
}

void ScreenFit::askForConfigure(QWidget *window)
{
    // A request for the geometry the window already has: the window manager answers it with a
    // configure of the window, a synthetic one when nothing changes, as window managers must.
    const QWindow *surface = window->windowHandle();
    if (QPlatformWindow *native = surface ? surface->handle() : nullptr)
        native->setGeometry(native->geometry());
}

bool ScreenFit::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_CONFIGURE_NOTIFY)
        return false;
    const auto *configure = static_cast<const xcb_configure_notify_event_t *>(message);
    QWidget *window = QWidget::find(configure->window);
    if (!window || !window->property(kMapped).toBool()
        || !window->property(kAwaitingFrame).toBool())
        return false;
    // Looked at once Qt has taken in the configure: a window that neither moves nor changes size
    // gets no event of its own for it.
    QMetaObject::invokeMethod(
        this,
        [window = QPointer<QWidget>(window)] {
            if (window)
                fitToFrame(window, FrameNews::Configured);
        },
        Qt::QueuedConnection);
    return false;
}
