// Opening a full scan with its pictures: DataFile::load against its floor, reading the same file
// and decoding the same 16 PNG pictures with QImage (ten fingers, and the colour and
// black-and-white picture of each of the three energy-field views). Both sides are checked to
// give the same pictures before anything is timed. CPU time of the whole process, so that the
// thread pool's work counts; run it on one core (taskset -c 0) to compare like with like.

#include "fullscanfixture.h"

#include "data/auraparam.h"
#include "data/auraparams.h"
#include "data/datafile.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <vector>

namespace {

using FullScanFixture::Fixture;
using FullScanFixture::fixture;
using FullScanFixture::samePixels;

// The floor: the file read whole, and the 16 pictures decoded.
std::vector<QImage> floorLoad(const Fixture &f)
{
    QFile file(f.path);
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    benchmark::DoNotOptimize(text.constData());
    std::vector<QImage> decoded;
    decoded.reserve(f.pictures.size());
    for (const QByteArray &bytes : f.pictures)
        decoded.push_back(QImage::fromData(bytes, "PNG"));
    return decoded;
}

// Both sides give the same 16 pictures: each finger's picture, each view's colour picture and
// its black-and-white one.
bool sameResults()
{
    const Fixture &f = fixture();
    if (f.path.isEmpty())
        return false;
    const std::vector<QImage> floor = floorLoad(f);
    DataFile data;
    if (!data.load(f.path) || !data.fingerParams()->loaded() || !data.auraParams()->loaded())
        return false;
    const QVector<FingerParam *> &fingers = data.fingerParams()->fingers();
    if (fingers.size() != 10)
        return false;
    for (int i = 0; i < 10; ++i) {
        if (!samePixels(fingers.at(i)->picture(), floor[std::size_t(i)]))
            return false;
    }
    const AuraParam *views[3] = { data.auraParams()->left(), data.auraParams()->front(),
                                  data.auraParams()->right() };
    for (int v = 0; v < 3; ++v) {
        if (!samePixels(views[v]->image(), floor[std::size_t(10 + 2 * v)])
            || !samePixels(views[v]->imageOriginal(), floor[std::size_t(11 + 2 * v)]))
            return false;
    }
    return true;
}

void BM_DataFileLoad(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        DataFile data;
        benchmark::DoNotOptimize(data.load(f.path));
    }
    state.SetLabel("ours");
}

void BM_ReadAndDecodeFloor(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(floorLoad(f));
    state.SetLabel("floor: read the file, decode its 16 PNG pictures");
}

BENCHMARK(BM_DataFileLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ReadAndDecodeFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!sameResults()) {
        std::fprintf(stderr, "The data file and the floor do not give the same pictures.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
