#pragma once

// What the run command shows after its login, for the benchmarks that work in it: the main window
// logged in against the local web service as the demo account, on the Database page with the card
// the window chooses itself and that card's newest experiment, a full scan, shown on its Summary
// tab with the energy field and chakra cards' pictures painted. The window has the size and the
// font it has on a desktop; the program's own start-up settings (its scaling) apply.

#include "../tests/mainwindow/mainwindowenv.h"
#include "../tests/widgets/fakedialogchooser.h"

#include "app/appengine.h"
#include "core/ui/thememanager.h"
#include "data/datafile.h"
#include "energy/energywindow.h"
#include "energy/energywindowform.h"
#include "lists/ui/explistview.h"
#include "lists/ui/viewexpwidget.h"
#include "mainwindow/mainwindow.h"
#include "widgets/cardwidget.h"
#include "widgets/simpleimagepanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEvent>
#include <QFont>
#include <QVector>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace LoggedInScene {

constexpr int waitMs = 60000;

inline qint64 cpuNs(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Wall time, the calling thread's processor time and the whole process's processor time since
// start(), in milliseconds. On a loaded machine the wall time grows with the load while the
// processor times stay near what the work costs.
class Stopwatch
{
public:
    void start()
    {
        m_wall.start();
        m_threadStart = cpuNs(CLOCK_THREAD_CPUTIME_ID);
        m_processStart = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
    }
    double wallMs() const { return m_wall.nsecsElapsed() / 1e6; }
    double cpuMs() const { return (cpuNs(CLOCK_THREAD_CPUTIME_ID) - m_threadStart) / 1e6; }
    double processCpuMs() const { return (cpuNs(CLOCK_PROCESS_CPUTIME_ID) - m_processStart) / 1e6; }

private:
    QElapsedTimer m_wall;
    qint64 m_threadStart = 0;
    qint64 m_processStart = 0;
};

struct Timing
{
    double wallMs = -1;
    double cpuMs = -1;
};

// Median, fastest and slowest of a series, as one text.
inline QByteArray spread(QVector<double> values)
{
    if (values.isEmpty())
        return QByteArrayLiteral("-");
    std::sort(values.begin(), values.end());
    return QStringLiteral("%1 [%2 .. %3]")
        .arg(values.at(values.size() / 2), 0, 'f', 1)
        .arg(values.first(), 0, 'f', 1)
        .arg(values.last(), 0, 'f', 1)
        .toLatin1();
}

inline SimpleImagePanel *cardPicture(const CardWidget *card)
{
    return card->findChild<SimpleImagePanel *>();
}

// The full scan's result window on the Database page once it shows the scan on its Summary tab
// with the energy field and chakra cards' pictures made; null until then.
inline EnergyWindow *shownSummary(const MainWindow &window)
{
    ExpListView *page = window.expListView();
    ViewExpWidget *host = page->viewWidget();
    auto *result = qobject_cast<EnergyWindow *>(host->currentWindow());
    if (!page->isVisible() || !result || !result->isVisible() || !host->dataFile()
        || host->dataFile()->expType() != ExperimentTypes::FULL_SCAN
        || !result->form()->actionSummary->isChecked() || !result->form()->SummaryTab->isVisible())
        return nullptr;
    for (const CardWidget *card : { result->energyFieldCard(), result->chakrasCard() })
        if (!card->isVisible() || cardPicture(card)->pixmap().isNull()
            || cardPicture(card)->visibleRegion().isEmpty())
            return nullptr;
    return result;
}

// The processor time, in clock ticks, that the processes this one started (the local web service)
// and those they started and waited for (its calculations) have used so far.
inline qint64 childrenCpuTicks()
{
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    qint64 ticks = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile file(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!entry.at(0).isDigit() || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = file.readAll();
        // After the command's name in parentheses: state, parent, ... utime is field 14.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 14 && fields.at(1) == self)
            for (int i = 11; i <= 14; ++i)
                ticks += fields.at(i).toLongLong();
    }
    return ticks;
}

// Waits until the local web service has calculated what the window asked of it at its start
// (nothing of its processor time added for a second), so that it takes no time from what is
// measured.
inline void waitForQuietService()
{
    QElapsedTimer waited;
    waited.start();
    qint64 last = childrenCpuTicks();
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 1000 && waited.elapsed() < waitMs) {
        QTest::qWait(100);
        const qint64 now = childrenCpuTicks();
        if (now != last)
            quiet.restart();
        last = now;
    }
}

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

// The local service, the login, the file dialogs' answers and the main window as after the login.
class Scene
{
public:
    // Null with the reason on standard error when the scene could not be made.
    EnergyWindow *start(const char *who)
    {
        if (!m_env.start() || !MainWindowEnv::logIn()) {
            std::fprintf(stderr, "%s: the local service or the login failed\n", who);
            return nullptr;
        }
        ThemeManager::instance()->setAuto(false);
        ThemeManager::instance()->setDark(false);
        m_window = std::make_unique<MainWindow>();
        // The offscreen screen (800 x 600) is smaller than a desktop's, on which the window opens
        // at the size it gives itself: the fit to the screen on showing is undone.
        const QSize ownSize = m_window->size();
        const QSize ownLeast = m_window->minimumSize();
        m_window->show();
        m_window->setMinimumSize(ownLeast);
        m_window->resize(ownSize);
        // As after the login: the window chooses a card and shows its newest experiment.
        EnergyWindow *result = nullptr;
        if (!QTest::qWaitForWindowExposed(m_window.get())
            || !QTest::qWaitFor([&] { return (result = shownSummary(*m_window)) != nullptr; },
                                waitMs)) {
            std::fprintf(stderr, "%s: the full scan's summary was not shown\n", who);
            return nullptr;
        }
        PaintCounter energyField(cardPicture(result->energyFieldCard()));
        PaintCounter chakras(cardPicture(result->chakrasCard()));
        result->update();
        if (!QTest::qWaitFor([&] { return energyField.count() > 0 && chakras.count() > 0; }, waitMs)
            || shownSummary(*m_window) != result) {
            std::fprintf(stderr, "%s: the summary's pictures were not painted\n", who);
            return nullptr;
        }
        waitForQuietService();
        return result;
    }

    MainWindow &window() { return *m_window; }
    FakeDialogChooser &chooser() { return m_chooser; }

private:
    MainWindowEnv m_env;
    FakeDialogChooser m_chooser;
    std::unique_ptr<MainWindow> m_window;
};

// As the program starts: its scaling (the screen's own factor, 100 dpi giving 1.04) and raster
// windows; then the application.
inline void prepareStart()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    AppEngine::applyStartupSettings();
}

// The offscreen platform's 12-point font would make every text larger than a desktop shows it;
// Qt's font for a desktop that names none is this one.
inline void useDesktopFont()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
}

} // namespace LoggedInScene
