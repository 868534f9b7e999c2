// The first steps of the glow analysis (threshold, components, contour) against the same steps done
// with OpenCV (threshold, 4-connected components with statistics), on the same frames, one core.

#include "analysis/glowcomponents.h"
#include "analysis/histogram.h"
#include "analysis/polarcontour.h"

#include "syntheticframes.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <memory>
#include <string>

namespace {

struct TestFrame
{
    std::string name;
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    std::uint8_t level; // 255: automatic threshold
};

const std::vector<TestFrame> &frames()
{
    static const std::vector<TestFrame> all = [] {
        std::vector<TestFrame> list;
        list.push_back({ "glow 370x285", 370, 285, SyntheticFrames::glowFrame(370, 285, 1), 255 });
        list.push_back({ "glow 640x480", 640, 480, SyntheticFrames::glowFrame(640, 480, 1), 255 });
        list.push_back({ "background noise 640x480", 640, 480,
                         SyntheticFrames::backgroundNoise(640, 480, 1), 255 });
        // The camera's background with the noise level fixed at 10: about 40 % of the pixels lie
        // above it, scattered, the hardest case for any labelling.
        list.push_back({ "background noise 640x480 level 10", 640, 480,
                         SyntheticFrames::backgroundNoise(640, 480, 1), 10 });
        list.push_back(
            { "uniform noise 640x480", 640, 480, SyntheticFrames::uniformNoise(640, 480, 1), 255 });
        list.push_back({ "uniform noise 640x480 level 127", 640, 480,
                         SyntheticFrames::uniformNoise(640, 480, 1), 127 });
        return list;
    }();
    return all;
}

// The threshold our analysis uses for the frame, so that OpenCV cuts at the same level.
int thresholdOf(const TestFrame &frame)
{
    if (frame.level != 255)
        return frame.level;
    Histogram h;
    computeHistogram(frame.pixels.data(), frame.width, frame.height, h);
    return autoThreshold(h);
}

// Our steps work in place, so each run starts from a fresh copy of the frame (included in the time;
// OpenCV's threshold writes a new image, which costs the same).
void ours(benchmark::State &state, const TestFrame &frame)
{
    std::vector<std::uint8_t> work(frame.pixels.size());
    std::size_t components = 0;
    for (auto _ : state) {
        std::memcpy(work.data(), frame.pixels.data(), work.size());
        auto record = std::make_unique<GlowAnalysis>();
        labelGlowComponents(work.data(), frame.width, frame.height, 30, *record, frame.level);
        traceContour(work.data(), frame.width, frame.height, *record, ContourParams());
        benchmark::DoNotOptimize(record->contour.data());
        components = record->components.size();
    }
    state.counters["components"] = double(components);
}

void oursComponentsOnly(benchmark::State &state, const TestFrame &frame)
{
    std::vector<std::uint8_t> work(frame.pixels.size());
    for (auto _ : state) {
        std::memcpy(work.data(), frame.pixels.data(), work.size());
        GlowAnalysis record;
        labelGlowComponents(work.data(), frame.width, frame.height, 30, record, frame.level);
        benchmark::DoNotOptimize(record.Area);
    }
}

void oursContourOnly(benchmark::State &state, const TestFrame &frame)
{
    std::vector<std::uint8_t> work = frame.pixels;
    GlowAnalysis record;
    labelGlowComponents(work.data(), frame.width, frame.height, 30, record, frame.level);
    for (auto _ : state) {
        traceContour(work.data(), frame.width, frame.height, record, ContourParams());
        benchmark::DoNotOptimize(record.contour.data());
    }
}

void openCv(benchmark::State &state, const TestFrame &frame)
{
    const cv::Mat source(frame.height, frame.width, CV_8UC1,
                         const_cast<std::uint8_t *>(frame.pixels.data()));
    const int level = thresholdOf(frame);
    cv::Mat cut;
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    int count = 0;
    for (auto _ : state) {
        cv::threshold(source, cut, level, 255, cv::THRESH_TOZERO);
        count = cv::connectedComponentsWithStats(cut, labels, stats, centroids, 4, CV_32S);
        benchmark::DoNotOptimize(stats.data);
    }
    state.counters["components"] = double(count - 1);
}

void registerAll()
{
    for (const TestFrame &frame : frames()) {
        benchmark::RegisterBenchmark(("Ours/" + frame.name).c_str(), ours, frame)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("OpenCV/" + frame.name).c_str(), openCv, frame)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("OursComponents/" + frame.name).c_str(), oursComponentsOnly,
                                     frame)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("OursContour/" + frame.name).c_str(), oursContourOnly, frame)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char **argv)
{
    cv::setNumThreads(1); // one core, like our analysis on the GUI thread
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
