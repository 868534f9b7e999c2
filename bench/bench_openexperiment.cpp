// Opening a full scan from the list: a click on its row of the latest scans until its result
// window (the program's full-scan window) shows it and has been painted whole, against
// DataFile::load of the same file, its floor. The click goes to the row's place in the real table
// (a mouse press and release), the file lies in the download cache as a download leaves it, and
// the two rows alternate so that every click opens a file anew. Both sides are checked to hold
// the same experiment (its person and all 16 pictures) before anything is timed. CPU time of the
// whole process, so that the thread pool's work counts; run it on one core (taskset -c 0) to
// compare like with like.

#include "fullscanfixture.h"

#include "../tests/lists/listsenvironment.h"

#include "data/auraparam.h"
#include "data/auraparams.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "lists/explastmodel.h"
#include "lists/ui/explastwidget.h"
#include "lists/ui/explistview.h"
#include "lists/ui/jsontableview.h"
#include "lists/ui/viewexpwidget.h"
#include "results/resultwindows.h"
#include "views/expwindow.h"
#include "web/downloadsource.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

using FullScanFixture::fixture;
using FullScanFixture::samePixels;

constexpr int rows = 2;
constexpr int waitMs = 30000;

// The latest scans with two full scans of the fixture's file, both in the download cache, the
// program's result windows installed.
struct Scene
{
    QTemporaryDir dir;
    ExpLastWidget *panel = nullptr;
    std::unique_ptr<ExpListView> view;

    bool start()
    {
        ListsEnvironment::setUp(dir);
        // An account that may view results.
        UserData::instance()->readFunctions(
            QJsonObject { { QStringLiteral("functions"),
                            QJsonObject { { QStringLiteral("view"), QJsonObject {} } } } });
        installResultWindows();
        panel = new ExpLastWidget;
        view = std::make_unique<ExpListView>(panel, nullptr, QStringLiteral("bench/lastScans"),
                                             320);
        view->resize(1280, 800);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return false;
        // In the cache before the list names them, as a download leaves them.
        ContentSourceManager *sources = ContentSourceManager::instance();
        // The second row's person has another name, so that its window has something new to
        // paint each time.
        QFile original(fixture().path);
        if (!original.open(QIODevice::ReadOnly))
            return false;
        const QByteArray content = original.readAll();
        QByteArray other = content;
        other.replace("\"Ann\"", "\"Bob\"");
        if (other == content)
            return false;
        for (int id = 1; id <= rows; ++id) {
            QFile cached(sources->getExpFileName(id));
            if (!cached.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || cached.write(id == 1 ? content : other) != content.size())
                return false;
        }
        panel->model()->setNumLines(20);
        QJsonArray experiments;
        for (int id = 1; id <= rows; ++id)
            experiments.append(QJsonObject { { "id", id }, { "exptype", 2 }, { "dt", 0 },
                                             { "length", 0 } });
        panel->model()->refreshData();
        // The list's own source: the one asked for its page.
        FakeContentSource *source = nullptr;
        for (const QPointer<FakeContentSource> &made : FakeContentSource::made())
            if (made && made->pending() > 0)
                source = made;
        if (!source)
            return false;
        source->reply(QJsonObject { { "errorcode", 0 }, { "total", rows },
                                    { "explist", experiments } });
        if (!QTest::qWaitFor([this] { return panel->model()->count() == rows; }, waitMs))
            return false;
        return true;
    }

    ~Scene()
    {
        view.reset();
        uninstallResultWindows();
        ListsEnvironment::tearDown();
    }

    // Clicks the row and waits until the result window shows its file and has painted it.
    bool open(int row)
    {
        JSONTableView *table = panel->table();
        ViewExpWidget *host = view->viewWidget();
        const QString file =
            ContentSourceManager::instance()->getExpFileName(panel->model()->getIdByRow(row));
        int column = 0;
        while (table->isColumnHidden(column))
            ++column;
        const QRect place = table->visualRect(table->model()->index(row, column));
        // The experiment loads within the click (the row's file is in the cache); then its
        // window is painted whole (into a picture: the offscreen platform decides itself when
        // a screen would be painted).
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < waitMs) {
            ExpWindow *window = host->currentWindow();
            if (window && host->currentFileName() == file)
                return !window->grab().isNull();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return false;
    }
};

Scene *scene = nullptr;

// The clicked row's experiment as its window holds it and the file as DataFile::load reads it:
// the same person and the same 16 pictures.
bool sameResults()
{
    if (!scene->open(0))
        return false;
    const DataFile *shown = scene->view->viewWidget()->dataFile();
    DataFile loaded;
    if (!loaded.load(fixture().path) || !shown->fingerParams()->loaded()
        || !shown->auraParams()->loaded() || shown->userName() != loaded.userName()
        || shown->expType() != loaded.expType())
        return false;
    const QVector<FingerParam *> &a = shown->fingerParams()->fingers();
    const QVector<FingerParam *> &b = loaded.fingerParams()->fingers();
    if (a.size() != 10 || b.size() != 10)
        return false;
    for (int i = 0; i < 10; ++i)
        if (!samePixels(a.at(i)->picture(), b.at(i)->picture()))
            return false;
    const AuraParams *x = shown->auraParams();
    const AuraParams *y = loaded.auraParams();
    const std::pair<const AuraParam *, const AuraParam *> views[3] = {
        { x->left(), y->left() }, { x->front(), y->front() }, { x->right(), y->right() }
    };
    for (const auto &[mine, theirs] : views)
        if (!samePixels(mine->image(), theirs->image())
            || !samePixels(mine->imageOriginal(), theirs->imageOriginal()))
            return false;
    // The other row, so that the first timed click opens a file anew.
    return scene->open(1);
}

void BM_ClickToPaintedWindow(benchmark::State &state)
{
    for (auto _ : state) {
        // The row not shown, across repetitions too: a click on the row shown opens nothing.
        const int row = (scene->panel->table()->currentIndex().row() + 1) % rows;
        if (!scene->open(row)) {
            state.SkipWithError("the result window did not show the clicked experiment");
            break;
        }
    }
    state.SetLabel("ours: click on the row, painted result window");
}

void BM_DataFileLoad(benchmark::State &state)
{
    for (auto _ : state) {
        DataFile data;
        benchmark::DoNotOptimize(data.load(fixture().path));
    }
    state.SetLabel("floor: DataFile::load of the same file");
}

BENCHMARK(BM_ClickToPaintedWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DataFileLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (fixture().path.isEmpty()) {
        std::fprintf(stderr, "The full scan could not be written.\n");
        return 1;
    }
    int status = 0;
    {
        Scene built;
        scene = &built;
        if (!built.start()) {
            std::fprintf(stderr, "The list of latest scans did not come up.\n");
            status = 1;
        } else if (!sameResults()) {
            std::fprintf(stderr, "The clicked row and DataFile::load do not hold the same "
                                 "experiment.\n");
            status = 1;
        } else {
            benchmark::Initialize(&argc, argv);
            benchmark::RunSpecifiedBenchmarks();
        }
        scene = nullptr;
    }
    return status;
}
