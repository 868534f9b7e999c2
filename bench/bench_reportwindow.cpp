// Two waits a user meets in what the run command shows after its login (the main window on the
// Database page with a full scan's Summary, bench/loggedinscene.h):
//
// - The full scan's report: the Summary's Report button, OK in the real report options dialog
//   (every module ticked, as on a first start), until the first page of the report window has been
//   painted and the program is free again. Given as wall time, the GUI thread's processor time and
//   the whole process's (so that work moved to other threads still counts), and the longest time
//   the event loop did not run (a 1 ms heartbeat's largest gap) from OK until two seconds after
//   that first page: the longest the window stays frozen. As that heartbeat is a timer, it also
//   ticks while the program holds input back; how long input waits is measured apart: from OK
//   until that same moment, a pointer move over the main window every 10 ms, posted from another
//   thread into the queue through which the platform hands in real input (so that whatever holds
//   real input back holds it back too), each timed from its posting until the window has it; the
//   longest of those waits. Beside it, the yardstick: saving the same
//   report as PDF from that window (its Save, the file named in the file dialog). Each round checks
//   that the window and its PDF hold the same report (the same page count, and the same count in
//   every round) before its figures count.
// - Settings in the account menu: its first opening after the start, and later ones, from the
//   action until the dialog has been painted and the program is free again.
//
// Each run is a fresh start of the program in a process of its own (the first Settings of a start
// is only met once per process):
//
//     bench_reportwindow [--runs N] [--reports R]     (defaults 5 and 3)
//
// prints the median and the range over all runs of each figure. `--one` makes one run and prints
// its raw figures, one per line ("name value..."), which is what the runs hand back.

#include "loggedinscene.h"

#include "energy/energywindow.h"
#include "energy/energywindowform.h"
#include "mainwindow/mainwindow.h"
#include "reports/ui/editdocumentwindow.h"
#include "reports/ui/exttextedit.h"
#include "reports/ui/fullreportoptionsdialog.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using LoggedInScene::Stopwatch;

// The largest gap between the ticks of a 1 ms timer on the GUI thread since start(), counting the
// time since the last tick: the longest the event loop did not run.
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_timer.start();
    }
    double longestMs()
    {
        beat();
        return m_longest / 1e6;
    }

private:
    void beat()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = qMax(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Pointer moves over a window, posted by a thread of its own every few milliseconds into the
// window system's event queue, as the platform posts real input: the event loop takes them out
// only where it lets user input through. Each move is known by its time stamp; longestMs() is the
// longest any of them waited from its posting until the window had it (those still waiting count
// until now), pending() how many the window has not had yet.
class InputProbe : public QObject
{
public:
    static constexpr ulong firstStamp = 0x40000000;

    explicit InputProbe(QWindow *window)
        : m_window(window)
    {
        // Two points a pixel apart in turn, over the main window's status bar, so that every move
        // is a move; in the platform's own pixels, as it hands in real input.
        const qreal ratio = window->devicePixelRatio();
        for (int i = 0; i < 2; ++i) {
            const QPoint local(20 + i, window->height() - 4);
            m_local[i] = QPointF(local) * ratio;
            m_global[i] = QPointF(window->mapToGlobal(local)) * ratio;
        }
        m_clock.start();
        qApp->installEventFilter(this);
    }
    ~InputProbe() override
    {
        stop();
        qApp->removeEventFilter(this);
    }

    void start()
    {
        m_thread = std::thread([this] { post(); });
    }
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    double longestMs()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 now = m_clock.nsecsElapsed();
        qint64 longest = 0;
        for (std::size_t i = 0; i < m_posted.size(); ++i) {
            const qint64 handled = i < m_handled.size() && m_handled[i] >= 0 ? m_handled[i] : now;
            longest = qMax(longest, handled - m_posted[i]);
        }
        return longest / 1e6;
    }
    int posted()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_posted.size());
    }
    int pending()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        int count = 0;
        for (std::size_t i = 0; i < m_posted.size(); ++i)
            count += i >= m_handled.size() || m_handled[i] < 0;
        return count;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove && watched == m_window) {
            const ulong stamp = static_cast<QMouseEvent *>(event)->timestamp();
            if (stamp >= firstStamp) {
                const std::lock_guard<std::mutex> lock(m_mutex);
                const std::size_t i = stamp - firstStamp;
                if (m_handled.size() <= i)
                    m_handled.resize(i + 1, -1);
                if (m_handled[i] < 0)
                    m_handled[i] = m_clock.nsecsElapsed();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void post()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stopping) {
            const std::size_t i = m_posted.size();
            m_posted.push_back(m_clock.nsecsElapsed());
            lock.unlock();
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                m_window, firstStamp + ulong(i), m_local[s_moves % 2], m_global[s_moves % 2],
                Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
            ++s_moves;
            lock.lock();
            m_wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_stopping; });
        }
    }

    // Counted over every probe of the process, so that the first move of one never goes to where
    // the last of the one before left the pointer (the window would not have a move that does
    // not move).
    static unsigned s_moves;
    QWindow *m_window;
    QPointF m_local[2];
    QPointF m_global[2];
    QElapsedTimer m_clock;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::vector<qint64> m_posted;
    std::vector<qint64> m_handled;
};

unsigned InputProbe::s_moves = 0;

// Stops a clock once the first paint of a widget that matches has ended and the event loop runs
// again (a zero timer started by that paint), then runs the follow-up.
class FirstPaint : public QObject
{
public:
    FirstPaint(const Stopwatch &clock, std::function<bool(QObject *)> matches)
        : m_clock(clock)
        , m_matches(std::move(matches))
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    std::function<void()> then;
    bool ended() const { return m_ended; }
    double wallMs = -1;
    double cpuMs = -1;
    double processCpuMs = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && m_matches(watched)) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                wallMs = m_clock.wallMs();
                cpuMs = m_clock.cpuMs();
                processCpuMs = m_clock.processCpuMs();
                m_ended = true;
                if (then)
                    then();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const Stopwatch &m_clock;
    std::function<bool(QObject *)> m_matches;
    bool m_seen = false;
    bool m_ended = false;
};

// The report windows open now.
QList<EditDocumentWindow *> reportWindows()
{
    QList<EditDocumentWindow *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<EditDocumentWindow *>(widget))
            found.append(window);
    return found;
}

// The page objects of a PDF file (as Qt writes them, "/Type /Page" on a line of its own).
int pdfPages(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray content = file.readAll();
    int pages = 0;
    for (int at = content.indexOf("/Type /Page"); at >= 0;
         at = content.indexOf("/Type /Page", at + 1)) {
        const char next = at + 11 < content.size() ? content.at(at + 11) : ' ';
        if (!std::isalpha(static_cast<unsigned char>(next)))
            ++pages;
    }
    return pages;
}

void print(const char *name, std::initializer_list<double> values)
{
    std::printf("%s", name);
    for (double value : values)
        std::printf(" %.3f", value);
    std::printf("\n");
}

// Report, OK, first page painted; then the tail, the PDF, and the checks. False with the reason
// on standard error.
bool reportRound(LoggedInScene::Scene &scene, EnergyWindow *result, const QString &pdfFile,
                 int *pages, const char *prefix)
{
    QAbstractButton *reportButton = result->form()->SummaryReportButton;
    if (!reportButton->isVisible() || !reportButton->isEnabled()) {
        std::fprintf(stderr, "bench_reportwindow: the Summary's Report button is not shown\n");
        return false;
    }
    const QList<EditDocumentWindow *> before = reportWindows();
    Heartbeat heartbeat;
    InputProbe input(scene.window().windowHandle());
    Stopwatch clock;
    FirstPaint painted(clock, [&before](QObject *watched) {
        auto *viewport = qobject_cast<QWidget *>(watched);
        auto *editor = viewport ? qobject_cast<ExtTextEdit *>(viewport->parentWidget()) : nullptr;
        auto *window = editor ? qobject_cast<EditDocumentWindow *>(editor->window()) : nullptr;
        return window && editor->viewport() == viewport && !before.contains(window)
            && !editor->document()->isEmpty();
    });
    bool pressed = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<FullReportOptionsDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Ok);
        pressed = true;
        heartbeat.start();
        clock.start();
        QTest::mouseClick(ok, Qt::LeftButton);
        input.start();
    });
    poll.start();
    QTest::mouseClick(reportButton, Qt::LeftButton);
    if (!pressed
        || !QTest::qWaitFor([&painted] { return painted.ended(); }, LoggedInScene::waitMs)) {
        std::fprintf(stderr, "bench_reportwindow: the report window did not paint its page\n");
        return false;
    }
    // What the window does in its first moments counts to its longest freeze.
    QTest::qWait(2000);
    const double freeze = heartbeat.longestMs();
    input.stop();
    // The moves still in the queue are handed to the window now; none may be lost.
    if (!QTest::qWaitFor([&input] { return input.pending() == 0; }, LoggedInScene::waitMs)) {
        std::fprintf(stderr, "bench_reportwindow: %d of %d pointer moves did not arrive (%s)\n",
                     input.pending(), input.posted(), prefix);
        return false;
    }
    const double inputWait = input.longestMs();

    QList<EditDocumentWindow *> opened = reportWindows();
    for (EditDocumentWindow *window : before)
        opened.removeAll(window);
    if (opened.size() != 1) {
        std::fprintf(stderr, "bench_reportwindow: %d report windows opened\n", int(opened.size()));
        return false;
    }
    QPointer<EditDocumentWindow> window = opened.first();
    QFile::remove(pdfFile);
    scene.chooser().nextFileName = pdfFile;
    Stopwatch pdfClock;
    pdfClock.start();
    window->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    const double pdfWall = pdfClock.wallMs();
    const double pdfCpu = pdfClock.cpuMs();
    const int shown = window->editor()->pageCount();
    const int saved = pdfPages(pdfFile);
    window->close();
    if (!QTest::qWaitFor([&window] { return window.isNull(); }, LoggedInScene::waitMs)) {
        std::fprintf(stderr, "bench_reportwindow: the report window did not close\n");
        return false;
    }
    if (shown < 2 || shown != saved || (*pages > 0 && shown != *pages)) {
        std::fprintf(stderr,
                     "bench_reportwindow: the window shows %d pages, its PDF holds %d, an "
                     "earlier round %d\n",
                     shown, saved, *pages);
        return false;
    }
    *pages = shown;
    const QByteArray name = QByteArray("report_") + prefix;
    print((name + "_painted").constData(), { painted.wallMs, painted.cpuMs, painted.processCpuMs });
    print((name + "_freeze").constData(), { freeze });
    print((name + "_input").constData(), { inputWait });
    print((name + "_pdf").constData(), { pdfWall, pdfCpu });
    return true;
}

// Settings from the main window's action until the dialog has been painted; then Cancel.
bool settingsRound(MainWindow &window, const char *name)
{
    Stopwatch clock;
    FirstPaint painted(clock, [](QObject *watched) {
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && widget->isWindow()
            && widget->objectName() == QLatin1String("SettingsDialog");
    });
    painted.then = [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    };
    clock.start();
    window.findChild<QAction *>(QStringLiteral("actionSettings"))->trigger();
    if (!painted.ended()) {
        std::fprintf(stderr, "bench_reportwindow: the Settings dialog was not painted\n");
        return false;
    }
    print(name, { painted.wallMs, painted.cpuMs });
    return true;
}

int runOnce(int reports)
{
    LoggedInScene::Scene scene;
    EnergyWindow *result = scene.start("bench_reportwindow");
    if (!result)
        return 1;
    if (!settingsRound(scene.window(), "settings_first"))
        return 1;
    for (int i = 0; i < 3; ++i)
        if (!settingsRound(scene.window(), "settings_later"))
            return 1;
    QTemporaryDir folder;
    int pages = 0;
    for (int round = 0; round < reports; ++round)
        if (!reportRound(scene, result, folder.filePath(QStringLiteral("report.pdf")), &pages,
                         round == 0 ? "first" : "later"))
            return 1;
    print("report_pages", { double(pages) });
    std::fflush(stdout);
    return 0;
}

// Each run in a process of its own; the figures gathered by name.
int runAll(int runs, int reports)
{
    QMap<QByteArray, QVector<QVector<double>>> figures;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(
            QCoreApplication::applicationFilePath(),
            { QStringLiteral("--one"), QStringLiteral("--reports"), QString::number(reports) });
        if (!child.waitForFinished(10 * 60 * 1000) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0) {
            std::fprintf(stderr, "bench_reportwindow: run %d failed\n", run + 1);
            return 1;
        }
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() < 2)
                continue;
            QVector<QVector<double>> &columns = figures[parts.first()];
            columns.resize(qMax(columns.size(), parts.size() - 1));
            for (int i = 1; i < parts.size(); ++i)
                columns[i - 1].append(parts.at(i).toDouble());
        }
    }
    const auto show = [&figures](const char *what, const char *name,
                                 std::initializer_list<const char *> columns) {
        const QVector<QVector<double>> values = figures.value(name);
        std::printf("%-48s", what);
        int i = 0;
        for (const char *column : columns) {
            std::printf("  %s %s", column, LoggedInScene::spread(values.value(i++)).constData());
        }
        std::printf("   (%d)\n", values.isEmpty() ? 0 : int(values.first().size()));
    };
    std::printf("median [fastest .. slowest] in ms, over %d runs of a fresh program\n", runs);
    show("Settings, first open after the start", "settings_first", { "wall", "GUI CPU" });
    show("Settings, later opens", "settings_later", { "wall", "GUI CPU" });
    show("Report, OK -> first page painted (1st)", "report_first_painted",
         { "wall", "GUI CPU", "process CPU" });
    show("Report, OK -> first page painted (later)", "report_later_painted",
         { "wall", "GUI CPU", "process CPU" });
    show("Report, longest freeze until 2 s after (1st)", "report_first_freeze", { "" });
    show("Report, longest freeze until 2 s after (later)", "report_later_freeze", { "" });
    show("Report, longest input wait until then (1st)", "report_first_input", { "" });
    show("Report, longest input wait until then (later)", "report_later_input", { "" });
    show("yardstick: Save the same report as PDF (1st)", "report_first_pdf", { "wall", "GUI CPU" });
    show("yardstick: Save the same report as PDF (later)", "report_later_pdf",
         { "wall", "GUI CPU" });
    show("pages of the report", "report_pages", { "" });
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    const auto number = [&arguments](const QString &option, int fallback) {
        const int at = arguments.indexOf(option);
        return at >= 0 && at + 1 < arguments.size() ? qMax(1, arguments.at(at + 1).toInt())
                                                    : fallback;
    };
    const int reports = number(QStringLiteral("--reports"), 3);
    if (!arguments.contains(QStringLiteral("--one"))) {
        QCoreApplication app(argc, argv);
        return runAll(number(QStringLiteral("--runs"), 5), reports);
    }
    LoggedInScene::prepareStart();
    int appArgc = 1;
    QApplication app(appArgc, argv);
    LoggedInScene::useDesktopFont();
    return runOnce(reports);
}
