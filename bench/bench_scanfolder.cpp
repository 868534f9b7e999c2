// The whole-scan chain: every output of a full scan (chakras, diagram, the three composite
// projections, organs, lifestyle, enneagram) from a folder of ten 640x480 glow frames with their
// finger records, with the projection mapping files the build generates. The folder is made once,
// outside the timing. Wall time and the CPU time of the whole process (every thread) are measured
// over the same runs.

#include "analysis/scanfolderanalysis.h"

#include "syntheticscan.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The scan folder, made on first use and kept for every run of the benchmark.
struct ScanFolder
{
    ScanFolder()
        : made(dir.isValid() && SyntheticScan::writeFolder(QDir(dir.path())))
    { }
    QTemporaryDir dir;
    bool made;
};

void BM_AnalyseScanFolder(benchmark::State &state)
{
    static const ScanFolder in;
    QTemporaryDir out;
    if (!in.made || !out.isValid()) {
        state.SkipWithError("cannot make the scan folder");
        return;
    }
    const ScanFolderOutputs outputs = SyntheticScan::allOutputs(
        QDir(in.dir.path()), QDir(out.path()), QStringLiteral(LUMIVEX_BINARY_DIR "/projections"));
    for (auto _ : state) {
        QStringList failed;
        if (!analyseScanFolder(in.dir.path() + QLatin1Char('/'), outputs, &failed)) {
            state.SkipWithError(qPrintable(QStringLiteral("outputs not written: ")
                                           + failed.join(QStringLiteral(", "))));
            break;
        }
    }
    state.counters["fingers"] = 10;
}

} // namespace

// With repetitions, "min" beside the mean and median: on a machine that other work shares, the
// fastest repetition is the one least disturbed.
BENCHMARK(BM_AnalyseScanFolder)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->ComputeStatistics("min", [](const std::vector<double> &v) {
        return *std::min_element(v.begin(), v.end());
    });

BENCHMARK_MAIN();
