#include "virtualdisplay.h"
#include "windowwalk.h"
#include "core/appconfig.h"

#include <QScreen>
#include <QtTest>

// Every window and dialog of the program, and the main window on its pages, opens inside the
// available area of a small screen under a window manager, and its smallest size fits there; a
// window placed on a screen that is gone comes back onto the present one. The screen is the
// test's own: LUMIVEX_TEST_SCREEN pixels (1280x720 unless set), QT_SCALE_FACTOR as set.

namespace {

QString describe(const QRect &rect)
{
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

// The window lies inside its screen's available area, frame and all, and its smallest size fits
// there too.
void verifyFits(QWidget *window, const QString &name)
{
    QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(name));
    const bool framed = window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
    // The window manager's frame arrives after the window is mapped; a busy machine may take its
    // time. Should none be reported, the checks below hold for the window itself.
    if (framed)
        (void)QTest::qWaitFor(
            [window] { return window->frameGeometry() != window->geometry(); }, 30000);
    // At a scale other than 1 the frame's logical size may be a pixel larger from rounding.
    const int rounding = window->devicePixelRatioF() > 1 ? 1 : 0;
    const QRect available =
        window->screen()->availableGeometry().adjusted(0, 0, rounding, rounding);
    QTRY_VERIFY2(
        available.contains(window->frameGeometry()),
        qPrintable(QStringLiteral("%1: its frame, %2, leaves the available area %3")
                       .arg(name, describe(window->frameGeometry()), describe(available))));
    // On a screen of at least 1280 x 720 the contents get all the room they need; on a smaller
    // one they may shrink, but the window can still be made as small as the screen.
    const QSize frame = window->frameGeometry().size() - window->size();
    const bool roomy = available.width() >= 1280 && available.height() >= 720;
    const QSize least = (roomy ? window->minimumSize().expandedTo(window->minimumSizeHint())
                               : window->minimumSize())
        + frame;
    QVERIFY2(least.width() <= available.width() && least.height() <= available.height(),
             qPrintable(QStringLiteral("%1: its smallest size with the frame, %2x%3, exceeds the "
                                       "available area %4")
                            .arg(name)
                            .arg(least.width())
                            .arg(least.height())
                            .arg(describe(available))));
}

} // namespace

class TestWindowSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_walk.start()); }
    void cleanupTestCase() { m_walk.stop(); }

    // The opened window, its host as it is then, and the host before.
    void windowsFitTheScreen_data() { WindowTable::addRows(); }
    void windowsFitTheScreen()
    {
        QFETCH(int, row);
        const WindowTable::Row entry = WindowTable::rows().at(row);
        WindowTable::openRow(
            m_context, entry,
            [&entry, this](QWidget *opened) {
                verifyFits(opened, QLatin1String(entry.name));
                if (m_context.window)
                    verifyFits(m_context.window,
                               QStringLiteral("main window with %1").arg(entry.name));
            },
            [&entry](QWidget *host) { verifyFits(host, QLatin1String(entry.host)); });
    }

    // A stored place on a screen that is gone, or one that no longer fits, is moved onto the
    // present screen.
    void storedGeometryComesOntoTheScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::newRow("on a screen to the right") << QRect(3000, 200, 1000, 600);
        QTest::newRow("on a screen above") << QRect(100, -1500, 1000, 600);
        QTest::newRow("over the top left corner") << QRect(-80, -63, 1042, 625);
        QTest::newRow("larger than the screen") << QRect(0, 0, 2600, 1500);
    }
    void storedGeometryComesOntoTheScreen()
    {
        QFETCH(QRect, stored);
        {
            // The geometry a window there saves.
            QWidget elsewhere;
            elsewhere.setGeometry(stored);
            AppConfig::instance()->setValue(QStringLiteral("main/geometry"),
                                            elsewhere.saveGeometry());
        }
        MainWindow window;
        window.show();
        verifyFits(&window, QStringLiteral("main window"));
        AppConfig::instance()->setValue(QStringLiteral("main/geometry"), QByteArray());
    }

private:
    WindowTable::Walk m_walk;
    WindowTable::Context &m_context = m_walk.context;
};

int main(int argc, char *argv[])
{
    QSize screen(1280, 720);
    const QByteArray size = qgetenv("LUMIVEX_TEST_SCREEN");
    if (!size.isEmpty()) {
        const QList<QByteArray> parts = size.split('x');
        screen = QSize(parts.value(0).toInt(), parts.value(1).toInt());
    }
    VirtualDisplay display;
    if (!display.start(screen))
        return 1;
    QApplication app(argc, argv);
    TestWindowSizes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsizes.moc"
