// Switching the theme as a user does, in what the run command shows after its login: the main
// window logged in against the local web service, on the Database page with the card the window
// chooses itself and that card's newest experiment, a full scan, shown on its Summary tab (the
// cards with the energy field and chakra pictures); then Settings, Manual, Dark (or Light), OK.
// The program's own start-up settings (its scaling) apply, and the window has the size and the
// font it has on a desktop. Timing begins only once that view is shown and the summary's
// pictures are painted.
// Timed from the click on OK until the dialog's action has returned, the events it posted are
// handled and the whole window is painted again: how long the window does not answer. Beside it,
// the yardstick: painting the same window once, unchanged. Each is given as the wall time and as
// the processor time the GUI thread spent in it: on a loaded machine the wall time grows with the
// load while the thread's own time stays near what the switch costs.
//
//     bench_themeswitch [ROUNDS]      (default 5; each round switches to dark and back)
//
// Prints the median and the slowest of each direction (wall and GUI-thread processor time), and
// checks that each switch applied the theme it was asked for and that the summary's pictures were
// painted again, drawn for that theme.

#include "loggedinscene.h"

#include "core/imageutils.h"
#include "core/ui/thememanager.h"
#include "energy/energywindow.h"
#include "mainwindow/mainwindow.h"
#include "widgets/cardwidget.h"
#include "widgets/simpleimagepanel.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

using LoggedInScene::cardPicture;
using LoggedInScene::PaintCounter;
using LoggedInScene::shownSummary;
using LoggedInScene::Stopwatch;
using LoggedInScene::Timing;

// The summary's energy field and chakra pictures lie on the window colour of the theme applied.
bool cardsFollowTheme(const EnergyWindow &result)
{
    const QColor window = QApplication::palette().color(QPalette::Window);
    for (const CardWidget *card : { result.energyFieldCard(), result.chakrasCard() }) {
        const QImage picture = cardPicture(card)->pixmap().toImage();
        if (picture.isNull() || contrastRatio(picture.pixelColor(0, 0), window) > 1.1)
            return false;
    }
    return true;
}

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
    // What the switch posted (the repaints among it) and what its zero timers started.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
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
    LoggedInScene::Scene scene;
    EnergyWindow *result = scene.start("bench_themeswitch");
    if (!result)
        return 1;
    MainWindow &window = scene.window();
    PaintCounter energyField(cardPicture(result->energyFieldCard()));
    PaintCounter chakras(cardPicture(result->chakrasCard()));
    if (!cardsFollowTheme(*result)) {
        std::fprintf(stderr, "bench_themeswitch: the summary's pictures were not painted\n");
        return 1;
    }

    QVector<Timing> toDark;
    QVector<Timing> toLight;
    QVector<Timing> paints;
    for (int round = 0; round < rounds; ++round) {
        paints.append(paintOnce(window));
        for (const bool dark : { true, false }) {
            const int energyFieldPaints = energyField.count();
            const int chakraPaints = chakras.count();
            const Timing timing = switchTheme(window, dark);
            if (timing.wallMs < 0) {
                std::fprintf(stderr, "bench_themeswitch: a switch did not apply its theme\n");
                return 1;
            }
            if (shownSummary(window) != result || energyField.count() == energyFieldPaints
                || chakras.count() == chakraPaints || !cardsFollowTheme(*result)) {
                std::fprintf(stderr,
                             "bench_themeswitch: the summary's pictures were not painted again "
                             "for the %s theme\n",
                             dark ? "dark" : "light");
                return 1;
            }
            (dark ? toDark : toLight).append(timing);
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
    LoggedInScene::prepareStart();
    int appArgc = 1;
    QApplication app(appArgc, argv);
    LoggedInScene::useDesktopFont();
    return run(rounds);
}
