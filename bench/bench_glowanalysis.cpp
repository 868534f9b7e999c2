// The glow analysis against OpenCV doing the equivalent work on the same frames, one core each:
// the labelling alone (threshold, 4-connected components with statistics), and the whole live
// sequence of a frame against an OpenCV pipeline (threshold, components with statistics, external
// contours, the direct ellipse fit on the largest). Before timing, both sides must agree on the
// threshold and on the kept components and their areas.

#include "analysis/glowcomponents.h"
#include "analysis/glowsequences.h"
#include "analysis/histogram.h"
#include "analysis/polarcontour.h"

#include "syntheticframes.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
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

// OpenCV's side: the frame and its working images, kept from run to run.
struct OpenCvWork
{
    explicit OpenCvWork(const TestFrame &frame)
        : source(frame.height, frame.width, CV_8UC1,
                 const_cast<std::uint8_t *>(frame.pixels.data()))
        , level(thresholdOf(frame))
    { }

    // Threshold and 4-connected components with statistics; the count includes the background.
    int label()
    {
        cv::threshold(source, cut, level, 255, cv::THRESH_TOZERO);
        return cv::connectedComponentsWithStats(cut, labels, stats, centroids, 4, CV_32S);
    }

    // The whole pipeline: the kept components' areas, then the direct ellipse fit of the largest
    // external contour.
    std::vector<int> pipeline(cv::RotatedRect &ellipse)
    {
        std::vector<int> areas;
        const int count = label();
        for (int i = 1; i < count; ++i) {
            const int area = stats.at<int>(i, cv::CC_STAT_AREA);
            if (area >= 30)
                areas.push_back(area);
        }
        cv::findContours(cut, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
        std::size_t largest = contours.size();
        for (std::size_t i = 0; i < contours.size(); ++i) {
            if (largest == contours.size() || contours[i].size() > contours[largest].size())
                largest = i;
        }
        if (largest < contours.size() && contours[largest].size() >= 5)
            ellipse = cv::fitEllipseDirect(contours[largest]);
        return areas;
    }

    const cv::Mat source;
    const int level;
    cv::Mat cut;
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    std::vector<std::vector<cv::Point>> contours;
};

void openCv(benchmark::State &state, const TestFrame &frame)
{
    OpenCvWork work(frame);
    int count = 0;
    for (auto _ : state) {
        count = work.label();
        benchmark::DoNotOptimize(work.stats.data);
    }
    state.counters["components"] = double(count - 1);
}

// The live sequence's settings as the capture uses them: automatic ellipse, a generous erase
// circle, automatic cleaning.
LiveAnalysisSettings liveSettings(const TestFrame &frame)
{
    LiveAnalysisSettings settings;
    settings.currentFinger = 2;
    settings.fixedNoiseLevel = frame.level != 255;
    settings.noiseLevel = frame.level;
    settings.eraseRadius = frame.width + frame.height;
    settings.autoClean = true;
    return settings;
}

void oursLive(benchmark::State &state, const TestFrame &frame)
{
    std::vector<std::uint8_t> work(frame.pixels.size());
    const LiveAnalysisSettings settings = liveSettings(frame);
    for (auto _ : state) {
        std::memcpy(work.data(), frame.pixels.data(), work.size());
        auto record = std::make_unique<GlowAnalysis>();
        analyseLiveFrame(work.data(), frame.width, frame.height, settings, *record);
        benchmark::DoNotOptimize(record->Energy);
    }
}

void openCvLive(benchmark::State &state, const TestFrame &frame)
{
    OpenCvWork work(frame);
    cv::RotatedRect ellipse;
    for (auto _ : state) {
        const std::vector<int> areas = work.pipeline(ellipse);
        benchmark::DoNotOptimize(ellipse.center.x);
        benchmark::DoNotOptimize(areas.data());
    }
}

// Stops the run unless both sides cut at the same level and keep the same components.
void checkAgreement(const TestFrame &frame)
{
    std::vector<std::uint8_t> pixels = frame.pixels;
    GlowAnalysis record;
    labelGlowComponents(pixels.data(), frame.width, frame.height, 30, record, frame.level);
    std::vector<int> ours;
    for (const GlowComponent &c : record.components)
        ours.push_back(c.pixelCount);

    OpenCvWork work(frame);
    cv::RotatedRect ellipse;
    std::vector<int> theirs = work.pipeline(ellipse);
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    if (int(record.threshold) != work.level || ours != theirs) {
        std::fprintf(stderr,
                     "%s: the two sides disagree (threshold %d, %zu against %zu components)\n",
                     frame.name.c_str(), int(record.threshold), ours.size(), theirs.size());
        std::exit(1);
    }
}

// The heap in use after a frame far larger than the camera's, then after a camera frame: the
// labelling must not keep what the large frame needed.
void memoryAfterLargeFrame(benchmark::State &state)
{
    const int bigWidth = 4000;
    const int bigHeight = 3000;
    const std::vector<std::uint8_t> big = SyntheticFrames::glowFrame(bigWidth, bigHeight, 2);
    const std::vector<std::uint8_t> camera = SyntheticFrames::glowFrame(640, 480, 2);
    const auto inUse = [] { return double(mallinfo2().uordblks); };
    LiveAnalysisSettings settings;
    settings.eraseRadius = 10000;
    double before = 0.0;
    double after = 0.0;
    for (auto _ : state) {
        std::vector<std::uint8_t> work = camera;
        {
            GlowAnalysis record;
            analyseLiveFrame(work.data(), 640, 480, settings, record);
        }
        before = inUse();
        {
            std::vector<std::uint8_t> large = big;
            GlowAnalysis record;
            analyseLiveFrame(large.data(), bigWidth, bigHeight, settings, record);
        }
        work = camera;
        {
            GlowAnalysis record;
            analyseLiveFrame(work.data(), 640, 480, settings, record);
        }
        after = inUse();
    }
    state.counters["heap_growth_bytes"] = after - before;
    state.counters["large_frame_bytes"] = double(big.size());
}

void registerAll()
{
    for (const TestFrame &frame : frames()) {
        checkAgreement(frame);
        benchmark::RegisterBenchmark(("LiveOurs/" + frame.name).c_str(), oursLive, frame)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LiveOpenCV/" + frame.name).c_str(), openCvLive, frame)
            ->Unit(benchmark::kMicrosecond);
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
    benchmark::RegisterBenchmark("Memory/after a 4000x3000 frame", memoryAfterLargeFrame)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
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
