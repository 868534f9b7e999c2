// Switching the theme as a user does: the main window logged in against the local web service,
// the card list loaded and a card's experiment shown; then Settings, Manual, Dark (or Light), OK.
// Timed from the click on OK until the dialog's action has returned, the events it posted are
// handled and the whole window is painted again: how long the window does not answer. Beside it,
// the yardstick: painting the same window once, unchanged. Each is given as the wall time and as
// the processor time the GUI thread spent in it: on a loaded machine the wall time grows with the
// load while the thread's own time stays near what the switch costs.
//
//     bench_themeswitch [ROUNDS]      (default 5; each round switches to dark and back)
//
// Prints the median and the slowest of each direction (wall and GUI-thread processor time), and checks that each switch applied the
// theme it was asked for.

#include "../tests/mainwindow/mainwindowenv.h"
#include "../tests/mainwindow/mainwindowtools.h"
#include "../tests/widgets/fakedialogchooser.h"

#include "core/ui/thememanager.h"
#include "lists/cardsjsonmodel.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/cardlistwidget.h"
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int waitMs = 60000;

// Wall and calling-thread processor time since start(), in milliseconds.
class Stopwatch
{
public:
    void start()
    {
        m_wall.start();
        m_cpuStart = threadCpuNs();
    }
    double wallMs() const { return m_wall.nsecsElapsed() / 1e6; }
    double cpuMs() const { return (threadCpuNs() - m_cpuStart) / 1e6; }

private:
    static qint64 threadCpuNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    QElapsedTimer m_wall;
    qint64 m_cpuStart = 0;
};

struct Timing
{
    double wallMs = -1;
    double cpuMs = -1;
};

// Opens Settings from the main window's action, chooses the theme and presses OK; the time from
// the press until the window has taken the change and is painted again; none where the theme
// asked for was not applied.
Timing switchTheme(MainWindow &window, bool dark)
{
    Stopwatch clock;
    bool pressed = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("SettingsDialog")
            || !dialog->isVisible())
            return;
        poll.stop();
        dialog->findChild<QRadioButton *>(QStringLiteral("ManualThemeRadio"))->click();
        dialog->findChild<QRadioButton *>(dark ? QStringLiteral("DarkThemeRadio")
                                               : QStringLiteral("LightThemeRadio"))
            ->click();
        QPushButton *ok =
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
        pressed = true;
        clock.start();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    poll.start();
    window.findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
    QCoreApplication::sendPostedEvents();
    window.grab();
    if (!pressed || ThemeManager::instance()->isDark() != dark)
        return {};
    return { clock.wallMs(), clock.cpuMs() };
}

Timing paintOnce(MainWindow &window)
{
    Stopwatch clock;
    clock.start();
    window.grab();
    return { clock.wallMs(), clock.cpuMs() };
}

void report(const char *what, const QVector<Timing> &timings)
{
    QVector<double> wall;
    QVector<double> cpu;
    for (const Timing &timing : timings) {
        wall.append(timing.wallMs);
        cpu.append(timing.cpuMs);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-28s wall median %8.1f ms  slowest %8.1f ms   GUI thread CPU median %8.1f ms  "
                "slowest %8.1f ms   (%d)\n",
                what, wall.at(wall.size() / 2), wall.last(), cpu.at(cpu.size() / 2), cpu.last(),
                int(timings.size()));
}

int run(int rounds)
{
    MainWindowEnv env;
    if (!env.start() || !MainWindowEnv::logIn()) {
        std::fprintf(stderr, "bench_themeswitch: the local service or the login failed\n");
        return 1;
    }
    FakeDialogChooser chooser;
    MainWindow window;
    window.show();
    CardListWidget *cards = window.cardListWidget();
    if (!QTest::qWaitForWindowExposed(&window)
        || !QTest::qWaitFor([cards] { return cards->cardsModel()->rowCount() >= 2; }, waitMs)
        || !QTest::qWaitFor(
            [cards] { return !cards->table()->findPending() && !cards->cardsModel()->isBusy(); },
            waitMs)) {
        std::fprintf(stderr, "bench_themeswitch: no cards\n");
        return 1;
    }
    cards->table()->selectRow(cardRow(cards->cardsModel(), QStringLiteral("Otto Lind")));
    QTest::qWait(2000);

    ThemeManager::instance()->setAuto(false);
    ThemeManager::instance()->setDark(false);
    QVector<Timing> toDark;
    QVector<Timing> toLight;
    QVector<Timing> paints;
    for (int round = 0; round < rounds; ++round) {
        paints.append(paintOnce(window));
        toDark.append(switchTheme(window, true));
        toLight.append(switchTheme(window, false));
        if (toDark.last().wallMs < 0 || toLight.last().wallMs < 0) {
            std::fprintf(stderr, "bench_themeswitch: a switch did not apply its theme\n");
            return 1;
        }
    }
    report("Settings, OK: to dark", toDark);
    report("Settings, OK: back to light", toLight);
    report("yardstick: one paint", paints);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    int appArgc = 1;
    QApplication app(appArgc, argv);
    return run(rounds);
}
