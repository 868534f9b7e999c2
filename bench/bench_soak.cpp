// Memory over a working session: full scans through the main window, one after another, as a
// user takes them on the emulated camera against the local web service. Each scan opens the
// capture page with Full Scan, takes the ten fingers (Space), presses Analyze and waits until the
// program is back on the Database page with the new experiment listed first and the first row's
// experiment downloaded and shown in its result window.
//
//     bench_soak [SCANS] [--every N]      (default 100; figures after 10, 50 and 100 scans and,
//                                          with --every, after every N)
//
// Prints the resident set (VmRSS) and the heap in use (what malloc has handed out and not had
// back: unlike the resident set it does not keep pages the allocator holds on to) at the start
// and after the checkpoints, with the growth per scan since the one before. The first scans build
// the capture page and the result window; after them a level session grows by a few KiB per scan
// at most. The last line compares the second half of the run with that.
//
// Run through tools/bench.sh, which builds it in the Release build of the benchmarks and gives it
// a private home. LUMIVEX_SOAK_EXIT_HOLDING=1 ends the program right after the last figures,
// without tearing anything down, so that a heap profiler (heaptrack) lists what the session
// still holds as leaked; two runs of different lengths then differ by what the scans keep.

#include "../tests/mainwindow/mainwindowenv.h"
#include "../tests/mainwindow/mainwindowtools.h"
#include "../tests/widgets/fakedialogchooser.h"

#include "devicecontrol/devicecontroller.h"
#include "lists/cardsjsonmodel.h"
#include "lists/expmodel.h"
#include "lists/ui/cardlistjsontable.h"
#include "lists/ui/cardlistwidget.h"
#include "lists/ui/explistview.h"
#include "lists/ui/explistwidget.h"
#include "lists/ui/viewexpwidget.h"
#include "mainwindow/mainwindow.h"
#include "scan/scanner.h"
#include "scan/ui/fingersgridwidget.h"
#include "scan/ui/newexpwidget.h"
#include "scan/ui/newexpwidgetform.h"
#include "views/fingerpanel.h"
#include "web/contentsourcemanager.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QToolButton>
#include <QtTest>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int waitMs = 60000;
// Growth per scan of the heap in use that still counts as level.
constexpr double levelKiBPerScan = 4.0;

struct Figures
{
    int scans = 0;
    long residentKiB = 0;
    long heapKiB = 0;
};

// The resident set in KiB, from the kernel's own account.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// What malloc has handed out and not had back, in KiB.
long heapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

Figures measure(int scans)
{
    // Deferred deletions and replies of the last scan first.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
    }
    return { scans, residentKiB(), heapKiB() };
}

void print(const Figures &now, const Figures *before)
{
    std::printf("%-8d %9ld KiB %9ld KiB", now.scans, now.residentKiB, now.heapKiB);
    if (before) {
        const double scans = now.scans - before->scans;
        std::printf("   per scan since %d: %+7.1f KiB resident, %+7.1f KiB heap", before->scans,
                    double(now.residentKiB - before->residentKiB) / scans,
                    double(now.heapKiB - before->heapKiB) / scans);
    }
    std::printf("\n");
    std::fflush(stdout);
}

bool fail(const char *what, int scan)
{
    std::fprintf(stderr, "bench_soak: scan %d: %s\n", scan, what);
    return false;
}

// One full scan from the Database page back to it.
bool fullScan(MainWindow &window, int number)
{
    window.findChild<QAction *>(QStringLiteral("actionNewEnergyField"))->trigger();
    if (window.currentPage() != MainWindow::NewExpPage)
        return fail("the capture page did not open", number);
    NewExpWidget *page = window.capturePage();
    Scanner *scanner = page->scanner();
    scanner->captureTimes().setEnergyWaitTime(0);
    for (int finger = 0; finger < 10; ++finger) {
        FingerPanel *panel = page->fullScanGrid()->panel(finger);
        // A frame without a glow is not kept: the user presses Space again.
        for (int attempt = 0; panel->isEmpty(); ++attempt) {
            if (attempt == 5)
                return fail("a finger never arrived", number);
            if (!QTest::qWaitFor([scanner] { return scanner->canScan(); }, waitMs))
                return fail("the scanner never became ready", number);
            QTest::keyClick(page, Qt::Key_Space);
            if (!QTest::qWaitFor(
                    [panel, scanner] { return !panel->isEmpty() || scanner->canScan(); }, waitMs))
                return fail("the scan of a finger never ended", number);
            if (panel->isEmpty())
                std::fprintf(stderr, "bench_soak: scan %d: finger %d taken again (%s)\n", number,
                             finger + 1, qPrintable(scanner->errorString()));
        }
    }
    QToolButton *analyze = page->form().Energy_NextButton;
    if (!QTest::qWaitFor([analyze] { return analyze->isEnabled(); }, waitMs))
        return fail("Analyze never became enabled", number);
    const int expId = scanner->expId();
    analyze->click();

    if (!QTest::qWaitFor([&window] { return window.currentPage() == MainWindow::DatabasePage; },
                         waitMs))
        return fail("the Database page did not come back", number);
    // The list sorts by creation time, which scans taken within a second share: the new
    // experiment is among the first rows, and the first row is shown.
    ExpListWidget *list = window.expListWidget();
    const auto listed = [list, expId] {
        for (int row = 0; row < qMin(3, list->model()->rowCount()); ++row)
            if (list->model()->getIdByRow(row) == expId)
                return true;
        return false;
    };
    if (!QTest::qWaitFor(listed, waitMs))
        return fail("the new experiment is not listed first", number);
    ViewExpWidget *host = window.expListView()->viewWidget();
    const auto shown = [host, list] {
        const QString first =
            ContentSourceManager::instance()->getExpFileName(list->model()->getIdByRow(0));
        return host->isShowingResult() && host->currentFileName() == first;
    };
    if (!QTest::qWaitFor(shown, waitMs))
        return fail("the first experiment was not shown", number);
    return true;
}

// Logs in, shows the main window with the card chosen, and takes the scans.
int soak(int scans, int every)
{
    MainWindowEnv env;
    if (!env.start(QStringLiteral("Emulator")) || !MainWindowEnv::logIn()) {
        std::fprintf(stderr, "bench_soak: the local service or the login failed\n");
        return 1;
    }
    // Message boxes answer themselves and are counted: a real user would have been stopped.
    FakeDialogChooser chooser;
    MainWindow window;
    window.show();
    DeviceController *device = DeviceController::instance();
    CardListWidget *cards = window.cardListWidget();
    if (!QTest::qWaitForWindowExposed(&window)
        || !QTest::qWaitFor([device] { return device->connected(); }, waitMs)
        || !QTest::qWaitFor([cards] { return cards->cardsModel()->rowCount() >= 2; }, waitMs)
        || !QTest::qWaitFor(
            [cards] { return !cards->table()->findPending() && !cards->cardsModel()->isBusy(); },
            waitMs)) {
        std::fprintf(stderr, "bench_soak: no emulated camera or no cards\n");
        return 1;
    }
    cards->table()->selectRow(
        cardRow(cards->cardsModel(), QStringLiteral("Otto Lind")));

    std::printf("%-8s %13s %13s\n", "scans", "resident", "heap in use");
    QList<Figures> taken { measure(0) };
    print(taken.last(), nullptr);
    int status = 0;
    for (int scan = 1; scan <= scans; ++scan) {
        if (!fullScan(window, scan)) {
            status = 1;
            break;
        }
        if (scan == 10 || scan == 50 || scan == 100 || scan == scans
            || (every > 0 && scan % every == 0)) {
            const Figures before = taken.last();
            taken.append(measure(scan));
            print(taken.last(), before.scans > 0 ? &before : nullptr);
        }
    }
    if (status == 0 && scans >= 20) {
        // The second half against the scan at its start.
        const Figures last = taken.last();
        Figures half = taken.at(1);
        for (const Figures &each : qAsConst(taken))
            if (each.scans > 0 && each.scans <= scans / 2)
                half = each;
        const double growth = double(last.heapKiB - half.heapKiB) / (last.scans - half.scans);
        std::printf("scans %d to %d: %+.1f KiB heap per scan: %s\n", half.scans, last.scans, growth,
                    growth <= levelKiBPerScan ? "level" : "GROWING");
    }
    if (!chooser.warnings.isEmpty() || !chooser.criticals.isEmpty()) {
        std::fprintf(stderr, "bench_soak: the program warned: %s\n",
                     qPrintable((chooser.warnings + chooser.criticals).join(QLatin1String(" | "))));
        status = 1;
    }
    std::fflush(stdout);
    if (qEnvironmentVariableIsSet("LUMIVEX_SOAK_EXIT_HOLDING"))
        ::_exit(status);
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    // The program's engine reads the command line as its own: it is given none of these.
    int scans = 100;
    int every = 0;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--every") == 0 && i + 1 < argc)
            every = QByteArray(argv[++i]).toInt();
        else
            scans = qMax(1, QByteArray(argv[i]).toInt());
    }
    // Offscreen unless told otherwise (QT_QPA_PLATFORM=xcb on a display shows the scans).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    int appArgc = 1;
    QApplication app(appArgc, argv);
    return soak(scans, every);
}
