#pragma once

// Keeps top-level windows on a screen that exists and inside its available area. Installed once
// on the application, it fits every window when it is shown: no larger than the area (its
// smallest size included, so that the user can still resize it there) and moved inside it; once
// the window manager's frame is known, the frame is fitted as well. A window that belongs to
// another and has not been placed opens over it, as a dialog does. Pop-ups, tool tips and
// maximised or full-screen windows are left alone. GUI thread only.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>

class QWidget;

class ScreenFit : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Installs the one filter on the application; later calls do nothing.
    static void install();

    // Fits the window now: onto the screen its centre lies on (the primary one when that screen
    // is gone) and inside that screen's available area.
    static void fit(QWidget *window);

    // QWidget::restoreGeometry, with the window put back at the place it was saved at while that
    // lies inside a screen's available area. Qt keeps a restored window 20 logical pixels below
    // the screen's top, its guess of a title bar: at a scale factor the real one is fewer logical
    // pixels, and a window closed at the top came back lower each time it was opened. The fit on
    // showing keeps the frame on the screen. False when `saved` is no saved geometry.
    static bool restoreGeometry(QWidget *window, const QByteArray &saved);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Under X11: the window manager's configure of a window that awaits its frame.
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

private:
    explicit ScreenFit(QObject *parent);
    static bool isFitted(const QWidget *widget);
    // What tells that the window manager may have framed the window.
    enum class FrameNews { Event, Exposed, Configured };
    static void fitToFrame(QWidget *window, FrameNews news);
    // Under X11, Qt reads a window's frame once after each configure of the window.
    static bool framesReadOnConfigure();
    // Asks the window manager to configure the window as it is (X11).
    static void askForConfigure(QWidget *window);
    // A window of another window that has not been placed opens over that window.
    static void placeOverParent(QWidget *window);
    // The fit, with or without moving the window (a window that places itself keeps its place).
    static void fit(QWidget *window, bool place);
    static bool frameKnown(const QWidget *window);
    static QMargins frameMargins(const QWidget *window);
};
