#include "../mainwindow/virtualdisplay.h"
#include "widgets/screenfit.h"

#include <QAbstractNativeEventFilter>
#include <QDialog>
#include <QHash>
#include <QScreen>
#include <QSocketNotifier>
#include <QVector>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <utility>

// A window is fitted to the screen with the frame that the window manager gives it, also when Qt
// read the window's frame before the window manager made it, or while it made it, and the window
// manager says nothing once it has framed the window: then none of Qt's own events tells of the
// frame.

namespace {

template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A window manager of the test's own, on a connection of its own, served by the test's event
// loop. It frames each window that asks to be mapped (a title bar above, thin sides; each window's
// frame larger than the one before, so that no window's frame is known from an earlier one).
// Requests to configure a framed window are answered as the X conventions ask: the frame follows,
// and the window gets a synthetic ConfigureNotify with its place on the screen. While maps are
// held, a window is framed only when the test lets it go, in one of two ways:
// - at once, telling the window nothing of it;
// - in steps, as openbox was seen to do: the window is put at the corner of a frame of one pixel
//   and told where it will lie, and only in a second step is the frame sized, the window moved
//   into it and mapped.
class FramingWindowManager : public QObject
{
public:
    ~FramingWindowManager() override
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    bool start()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        const Reply<xcb_generic_error_t> error(
            xcb_request_check(m_connection,
                              xcb_change_window_attributes_checked(m_connection, m_root,
                                                                   XCB_CW_EVENT_MASK, &mask)),
            &std::free);
        if (error)
            return false;
        auto *notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection),
                                             QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &FramingWindowManager::serve);
        return true;
    }

    void holdMaps() { m_holding = true; }
    bool holds(WId window) const { return m_held.contains(xcb_window_t(window)); }

    // Frames the held windows at once.
    void releaseMaps()
    {
        m_holding = false;
        for (const xcb_window_t window : std::exchange(m_held, {})) {
            beginFraming(window, false);
            finishFraming(window, false);
        }
        serve();
    }

    // The first step of framing the held windows; the second follows on finishFraming.
    void beginFraming()
    {
        m_holding = false;
        for (const xcb_window_t window : qAsConst(m_held))
            beginFraming(window, true);
        serve();
    }
    void finishFraming()
    {
        for (const xcb_window_t window : std::exchange(m_held, {}))
            finishFraming(window, true);
        serve();
    }

    // How many requests to configure the window were carried out before it was framed.
    int configuresBeforeFraming(WId window) const { return m_configured.value(xcb_window_t(window)); }

    // The frame around the window, where this window manager put it; empty before it is framed.
    QRect frameOf(WId window) const { return m_frames.value(xcb_window_t(window)).rect; }

private:
    struct Frame
    {
        xcb_window_t id = XCB_NONE;
        QMargins margins;
        QRect rect;
    };

    void serve()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            switch (event->response_type & ~0x80) {
            case XCB_MAP_REQUEST: {
                const xcb_window_t window =
                    reinterpret_cast<xcb_map_request_event_t *>(event)->window;
                if (m_holding) {
                    m_held.append(window);
                } else {
                    beginFraming(window, false);
                    finishFraming(window, false);
                }
                break;
            }
            case XCB_CONFIGURE_REQUEST:
                configure(reinterpret_cast<xcb_configure_request_event_t *>(event));
                break;
            default:
                break;
            }
            std::free(event);
        }
        xcb_flush(m_connection);
    }

    void configure(const xcb_configure_request_event_t *request)
    {
        const auto framed = m_frames.find(request->window);
        if (framed == m_frames.end()) {
            // Not managed yet: carried out as asked.
            QVector<uint32_t> values;
            uint16_t mask = 0;
            const auto take = [&](uint16_t bit, int value) {
                if (request->value_mask & bit) {
                    mask |= bit;
                    values.append(uint32_t(value));
                }
            };
            take(XCB_CONFIG_WINDOW_X, request->x);
            take(XCB_CONFIG_WINDOW_Y, request->y);
            take(XCB_CONFIG_WINDOW_WIDTH, request->width);
            take(XCB_CONFIG_WINDOW_HEIGHT, request->height);
            xcb_configure_window(m_connection, request->window, mask, values.constData());
            ++m_configured[request->window];
            return;
        }
        Frame &frame = framed.value();
        QRect inner = frame.rect.marginsRemoved(frame.margins);
        if (request->value_mask & XCB_CONFIG_WINDOW_X)
            inner.moveLeft(request->x);
        if (request->value_mask & XCB_CONFIG_WINDOW_Y)
            inner.moveTop(request->y);
        if (request->value_mask & XCB_CONFIG_WINDOW_WIDTH)
            inner.setWidth(request->width);
        if (request->value_mask & XCB_CONFIG_WINDOW_HEIGHT)
            inner.setHeight(request->height);
        frame.rect = inner.marginsAdded(frame.margins);
        const uint32_t outer[] = { uint32_t(frame.rect.x()), uint32_t(frame.rect.y()),
                                   uint32_t(frame.rect.width()), uint32_t(frame.rect.height()) };
        xcb_configure_window(m_connection, frame.id,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT,
                             outer);
        const uint32_t size[] = { uint32_t(inner.width()), uint32_t(inner.height()) };
        xcb_configure_window(m_connection, request->window,
                             XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        tellPlace(request->window, inner);
    }

    void beginFraming(xcb_window_t window, bool inSteps)
    {
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr),
            &std::free);
        if (!geometry)
            return;
        const int count = m_frames.size() + 1;
        Frame frame;
        frame.margins = QMargins(2 + count, 18 + 6 * count, 2 + count, 3 + count);
        frame.rect = QRect(geometry->x, geometry->y, geometry->width, geometry->height)
                         .marginsAdded(frame.margins);
        frame.id = xcb_generate_id(m_connection);
        const QRect first = inSteps ? QRect(frame.rect.topLeft(), QSize(1, 1)) : frame.rect;
        const QPoint inside = inSteps ? QPoint() : QPoint(frame.margins.left(), frame.margins.top());
        // The window's own requests to move or resize come here, as those of windows on the root.
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, frame.id, m_root,
                          int16_t(first.x()), int16_t(first.y()), uint16_t(first.width()),
                          uint16_t(first.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &redirect);
        xcb_reparent_window(m_connection, window, frame.id, int16_t(inside.x()),
                            int16_t(inside.y()));
        m_frames.insert(window, frame);
        if (inSteps)
            tellPlace(window, frame.rect.marginsRemoved(frame.margins));
    }

    void finishFraming(xcb_window_t window, bool inSteps)
    {
        const Frame frame = m_frames.value(window);
        if (inSteps) {
            const uint32_t outer[] = { uint32_t(frame.rect.width()),
                                       uint32_t(frame.rect.height()) };
            xcb_configure_window(m_connection, frame.id,
                                 XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, outer);
            const uint32_t inside[] = { uint32_t(frame.margins.left()),
                                        uint32_t(frame.margins.top()) };
            xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                                 inside);
        }
        xcb_map_window(m_connection, window);
        xcb_map_window(m_connection, frame.id);
    }

    // The conventions' synthetic ConfigureNotify: where the window lies on the screen.
    void tellPlace(xcb_window_t window, const QRect &inner)
    {
        // An event is 32 bytes on the wire.
        alignas(xcb_configure_notify_event_t) char buffer[32] = {};
        auto *notify = reinterpret_cast<xcb_configure_notify_event_t *>(buffer);
        notify->response_type = XCB_CONFIGURE_NOTIFY;
        notify->event = window;
        notify->window = window;
        notify->above_sibling = XCB_NONE;
        notify->x = int16_t(inner.x());
        notify->y = int16_t(inner.y());
        notify->width = uint16_t(inner.width());
        notify->height = uint16_t(inner.height());
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, buffer);
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    bool m_holding = false;
    QVector<xcb_window_t> m_held;
    QHash<xcb_window_t, int> m_configured;
    QHash<xcb_window_t, Frame> m_frames;
};

// Counts the ConfigureNotify events that reach Qt for each window (seen just before Qt takes
// them in).
class ConfigureCounter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
    {
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if (eventType == "xcb_generic_event_t"
            && (event->response_type & ~0x80) == XCB_CONFIGURE_NOTIFY)
            ++seen[static_cast<const xcb_configure_notify_event_t *>(message)->window];
        return false;
    }

    QHash<xcb_window_t, int> seen;
};

// Each step's limit: the program, the test and the X server share the machine with other tests.
constexpr int kWait = 60000;

QString describe(const QRect &rect)
{
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_windowManager.start());
        qApp->installNativeEventFilter(&m_configures);
        ScreenFit::install();
    }

    void cleanupTestCase() { qApp->removeNativeEventFilter(&m_configures); }

    // A window asked for twice the screen's size, which the window manager frames only after Qt
    // has taken in the configures of its showing.
    void aFramedWindowFitsItsFrame_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("inSteps");
        QTest::newRow("window, framed at once") << false << false;
        QTest::newRow("dialog, framed at once") << true << false;
        QTest::newRow("window, framed in steps") << false << true;
        QTest::newRow("dialog, framed in steps") << true << true;
    }
    void aFramedWindowFitsItsFrame()
    {
        QFETCH(bool, dialog);
        QFETCH(bool, inSteps);
        std::unique_ptr<QWidget> window(dialog ? new QDialog : new QWidget);
        const QRect screen = window->screen()->geometry();
        window->resize(screen.size() * 2);
        m_windowManager.holdMaps();
        window->show();
        const WId id = window->winId();
        // The map comes after the configures: once it is held, all of them have been carried out.
        QTRY_VERIFY_WITH_TIMEOUT(m_windowManager.holds(id), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(m_configures.seen.value(xcb_window_t(id)),
                                  m_windowManager.configuresBeforeFraming(id), kWait);
        if (inSteps) {
            // Qt reads the frame while the window manager is making it: the window lies at the
            // corner of a frame of one pixel.
            const int seen = m_configures.seen.value(xcb_window_t(id));
            m_windowManager.beginFraming();
            QTRY_COMPARE_WITH_TIMEOUT(m_configures.seen.value(xcb_window_t(id)), seen + 1, kWait);
            QCoreApplication::sendPostedEvents();
            QVERIFY(window->windowHandle()->frameMargins().right() < 0);
            m_windowManager.finishFraming();
        } else {
            // Qt read the frame before the window manager made it: none, and nothing of the
            // window manager's tells it more.
            QCOMPARE(window->windowHandle()->frameMargins(), QMargins());
            m_windowManager.releaseMaps();
        }
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWait));
        QTRY_VERIFY2_WITH_TIMEOUT(m_windowManager.frameOf(id) == screen,
                                  qPrintable(QStringLiteral("the frame is %1 on a screen of %2")
                                                 .arg(describe(m_windowManager.frameOf(id)),
                                                      describe(screen))),
                                  kWait);
        QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), m_windowManager.frameOf(id), kWait);
    }

private:
    FramingWindowManager m_windowManager;
    ConfigureCounter m_configures;
};

int main(int argc, char *argv[])
{
    VirtualDisplay display;
    if (!display.start(QSize(1280, 720), false))
        return 1;
    QApplication app(argc, argv);
    TestScreenFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
