// The glow analysis against OpenCV on the same frames, one core each, in CPU time.
//
// The live sequence of a frame against an OpenCV peer that takes the same steps: its own
// histogram and the same automatic threshold, 4-connected components with statistics, removal of
// the components under 30 pixels, the outline of the finger's component only, the direct ellipse
// fit of the finger's edge, and the lit pixels and their sum per sector counted with masks, the
// sectors laid out as ours are. Before anything is timed both sides must agree (see
// liveagreement.h); a disagreement stops the run.
//
// Beside it, the labelling alone (threshold, 4-connected components with statistics) as before:
// OpenCV cuts at the threshold our histogram gives, taken outside the timed loop.
//
// The summary at the end gives, per frame, our CPU time over the peer's (process CPU time of the
// same run, the median over repetitions when there are several), so that a loaded machine still
// gives a fair figure.

#include "analysis/glowcomponents.h"
#include "analysis/glowsequences.h"
#include "analysis/histogram.h"
#include "analysis/polarcontour.h"
#include "analysis/sectorlayout.h"

#include "liveagreement.h"
#include "syntheticframes.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMinComponentSize = 30;
constexpr double kPi = 3.14159265358979323846;
constexpr double kLiveTarget = 0.2; // our live sequence's CPU time at most this part of the peer's

struct TestFrame
{
    std::string name;
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    std::uint8_t level; // 255: automatic threshold
    bool finger; // the frame shows a finger's glow (else noise)
};

const std::vector<TestFrame> &frames()
{
    static const std::vector<TestFrame> all = [] {
        std::vector<TestFrame> list;
        list.push_back(
            { "glow 370x285", 370, 285, SyntheticFrames::glowFrame(370, 285, 1), 255, true });
        list.push_back(
            { "glow 640x480", 640, 480, SyntheticFrames::glowFrame(640, 480, 1), 255, true });
        list.push_back({ "background noise 640x480", 640, 480,
                         SyntheticFrames::backgroundNoise(640, 480, 1), 255, false });
        // The camera's background with the noise level fixed at 10: about 40 % of the pixels lie
        // above it, scattered, the hardest case for any labelling.
        list.push_back({ "background noise 640x480 level 10", 640, 480,
                         SyntheticFrames::backgroundNoise(640, 480, 1), 10, false });
        list.push_back({ "uniform noise 640x480", 640, 480,
                         SyntheticFrames::uniformNoise(640, 480, 1), 255, false });
        list.push_back({ "uniform noise 640x480 level 127", 640, 480,
                         SyntheticFrames::uniformNoise(640, 480, 1), 127, false });
        return list;
    }();
    return all;
}

// ---- Our live sequence ----

// The live sequence's settings as the capture uses them: the current finger, the automatic
// ellipse, an erase circle larger than the frame. Cleaning outside the glow is left off: it is
// the user's choice, and the peer has no counterpart of our polar outline to clean by.
LiveAnalysisSettings liveSettings(const TestFrame &frame)
{
    LiveAnalysisSettings settings;
    settings.currentFinger = 2;
    settings.fixedNoiseLevel = frame.level != 255;
    settings.noiseLevel = frame.level;
    settings.eraseRadius = frame.width + frame.height;
    return settings;
}

// One run as the capture makes it: the received frame into the working buffer, a fresh record.
// The copy is timed; the peer's threshold writes a new image, which costs the same.
void runOurs(const TestFrame &frame, const LiveAnalysisSettings &settings,
             std::vector<std::uint8_t> &work, std::unique_ptr<GlowAnalysis> &record)
{
    std::memcpy(work.data(), frame.pixels.data(), work.size());
    record = std::make_unique<GlowAnalysis>();
    analyseLiveFrame(work.data(), frame.width, frame.height, settings, *record);
}

LiveAgreement::SectorSums sumsOf(const SectorResult &sector)
{
    return { sector.Area, sector.Intencity };
}

LiveAgreement::Outcome outcomeOf(const GlowAnalysis &record, std::vector<std::uint8_t> processed)
{
    LiveAgreement::Outcome o;
    o.threshold = record.threshold;
    for (const GlowComponent &c : record.components)
        o.keptAreas.push_back(c.pixelCount);
    o.totalIntensity = record.Intensity;
    o.processed = std::move(processed);
    for (int k = 0; k < std::min(record.CountourSize, kContourRays); ++k) {
        const ContourRay &ray = record.contour[std::size_t(k)];
        o.innerContour.push_back({ ray.innerX, ray.innerY });
        o.outerContour.push_back({ ray.outerX, ray.outerY });
    }
    o.ellipse = { record.CX, record.CY, record.AxisA, record.AxisB, record.Theta };
    for (const SectorResult &s : record.sectors)
        o.namedSectors.push_back(sumsOf(s));
    o.halves = { sumsOf(record.SectorTop), sumsOf(record.SectorBottom) };
    for (const SectorResult &s : record.stat)
        o.statSectors.push_back(sumsOf(s));
    return o;
}

// ---- The OpenCV peer of the live sequence ----

// The automatic threshold from a histogram, by the rule our analysis uses: scanning down from the
// bright end, the first level whose count rose above that of the last non-empty level above it and
// holds at least 1 percent of the pixels, taken only at or below level 157; the threshold is one
// above it. Empty levels are passed over; level 255 is never such a level.
int peerAutoThreshold(const cv::Mat &histogram)
{
    const float *counts = histogram.ptr<float>();
    double total = 0.0;
    for (int i = 0; i < 256; ++i)
        total += counts[i];
    const double onePercent = std::floor(total / 100.0);
    double previous = 0.0;
    double current = 0.0;
    for (int i = 255; i >= 0; --i) {
        if (current > previous && current >= onePercent) {
            if (i <= 157)
                return i + 1;
        } else if (i == 0) {
            return 0;
        }
        if (i > 0 && counts[i - 1] > 0.0f) {
            previous = current;
            current = counts[i - 1];
        }
    }
    return 0;
}

// The triangle that holds a sector's pixels, as our sector measure lays it out: apex at the
// centre, legs along the sector's bounds long enough for the far side to stay `reach` away.
std::array<cv::Point, 3> sectorTriangle(int cx, int cy, double start, double end, double reach)
{
    const double halfCos = std::abs(std::cos((end - start) / 2.0));
    const double leg = halfCos > 1e-6 ? reach / halfCos : reach;
    return { cv::Point(cx, cy),
             cv::Point(cx + int(std::cos(start) * leg), cy + int(leg * std::sin(start))),
             cv::Point(cx + int(leg * std::cos(end)), cy + int(leg * std::sin(end))) };
}

class OpenCvLive
{
public:
    explicit OpenCvLive(const TestFrame &frame)
        : m_frame(frame)
        , m_source(frame.height, frame.width, CV_8UC1,
                   const_cast<std::uint8_t *>(frame.pixels.data()))
        , m_settings(liveSettings(frame))
        , m_named(SectorLayout::fingerSectors(m_settings.currentFinger))
    {
        SectorLayout layout;
        layout.setEqualSectors(16);
        m_equal = layout.sectors();
        m_claimed.create(frame.height, frame.width, CV_8UC1);
        m_mask.create(frame.height, frame.width, CV_8UC1);
        m_values.create(frame.height, frame.width, CV_8UC1);
    }

    // The whole sequence; its results stay in the members.
    void run()
    {
        // Histogram and threshold.
        const int bins = 256;
        const float range[] = { 0.0f, 256.0f };
        const float *ranges[] = { range };
        const int channel = 0;
        cv::calcHist(&m_source, 1, &channel, cv::Mat(), m_histogram, 1, &bins, ranges);
        m_level = m_settings.fixedNoiseLevel && (m_settings.noiseLevel & 0xff) != 255
            ? (m_settings.noiseLevel & 0xff)
            : peerAutoThreshold(m_histogram);
        cv::threshold(m_source, m_cut, m_level, 255, cv::THRESH_TOZERO);

        // Components; the small ones are cleared.
        const int count =
            cv::connectedComponentsWithStats(m_cut, m_labels, m_stats, m_centroids, 4, CV_32S);
        m_keep.assign(std::size_t(count), 0);
        m_keptAreas.clear();
        std::int64_t area = 0;
        std::int64_t sumX = 0;
        std::int64_t sumY = 0;
        m_finger = -1;
        for (int i = 1; i < count; ++i) {
            const int a = m_stats.at<int>(i, cv::CC_STAT_AREA);
            if (a < kMinComponentSize)
                continue;
            m_keep[std::size_t(i)] = 0xFF;
            m_keptAreas.push_back(a);
            area += a;
            sumX += std::llround(m_centroids.at<double>(i, 0) * a);
            sumY += std::llround(m_centroids.at<double>(i, 1) * a);
            if (m_finger < 0 || a > m_stats.at<int>(m_finger, cv::CC_STAT_AREA))
                m_finger = i;
        }
        for (int y = 0; y < m_cut.rows; ++y) {
            std::uint8_t *row = m_cut.ptr<std::uint8_t>(y);
            const int *labels = m_labels.ptr<int>(y);
            for (int x = 0; x < m_cut.cols; ++x)
                row[x] &= m_keep[std::size_t(labels[x])];
        }
        m_intensity = std::int64_t(cv::sum(m_cut)[0]);
        m_centroidX = area > 0 ? double(sumX) / double(area) : m_frame.width * 0.5;
        m_centroidY = area > 0 ? double(sumY) / double(area) : m_frame.height * 0.5;
        eraseOutsideCircle(int(m_centroidX), int(m_centroidY), m_settings.eraseRadius);

        // The outline of the finger's component: its outer edge, and the finger's edge, the hole
        // around the centroid.
        m_outer.clear();
        m_inner.clear();
        if (m_finger > 0) {
            const cv::Rect box(m_stats.at<int>(m_finger, cv::CC_STAT_LEFT),
                               m_stats.at<int>(m_finger, cv::CC_STAT_TOP),
                               m_stats.at<int>(m_finger, cv::CC_STAT_WIDTH),
                               m_stats.at<int>(m_finger, cv::CC_STAT_HEIGHT));
            cv::compare(m_labels(box), m_finger, m_fingerMask, cv::CMP_EQ);
            cv::findContours(m_fingerMask, m_contours, m_hierarchy, cv::RETR_CCOMP,
                             cv::CHAIN_APPROX_NONE, box.tl());
            const cv::Point2f centroid { float(m_centroidX), float(m_centroidY) };
            for (std::size_t i = 0; i < m_contours.size(); ++i) {
                if (m_hierarchy[i][3] < 0)
                    m_outer = m_contours[i];
                else if (m_inner.empty()
                         && cv::pointPolygonTest(m_contours[i], centroid, false) > 0)
                    m_inner = m_contours[i];
            }
        }

        // The named sectors around the centroid, before the ellipse is known (angles from +x),
        // and the image halves above and below the centre row.
        const int cx = int(m_centroidX);
        const int cy = int(m_centroidY);
        countSectors(m_named, cx, cy, 0.0, reachFrom(cx, cy), m_namedSums);
        countHalves(cy);

        // The ellipse fitted to the finger's edge, turned as ours is; the fallback where unusable.
        fitEllipse();
        const int ex = int(m_ellipse.cx);
        const int ey = int(m_ellipse.cy);
        countSectors(m_equal, ex, ey, m_ellipse.theta, reachFrom(ex, ey), m_statSums);
    }

    LiveAgreement::Outcome outcome() const
    {
        LiveAgreement::Outcome o;
        o.threshold = m_level;
        o.keptAreas = m_keptAreas;
        o.totalIntensity = m_intensity;
        o.processed.assign(m_cut.datastart, m_cut.dataend);
        for (const cv::Point &p : m_inner)
            o.innerContour.push_back({ p.x, p.y });
        for (const cv::Point &p : m_outer)
            o.outerContour.push_back({ p.x, p.y });
        o.ellipse = m_ellipse;
        o.namedSectors = m_namedSums;
        o.halves = m_halves;
        o.statSectors = m_statSums;
        return o;
    }

private:
    // Clears every pixel whose squared distance from the centre is at least radius^2; a circle
    // that holds the whole frame clears nothing.
    void eraseOutsideCircle(int cx, int cy, int radius)
    {
        const std::int64_t r2 = std::int64_t(radius) * radius;
        const auto inside = [&](std::int64_t x, std::int64_t y) {
            return (cx - x) * (cx - x) + (cy - y) * (cy - y) < r2;
        };
        const int w = m_cut.cols;
        const int h = m_cut.rows;
        if (inside(0, 0) && inside(w - 1, 0) && inside(0, h - 1) && inside(w - 1, h - 1))
            return;
        for (int y = 0; y < h; ++y) {
            std::uint8_t *row = m_cut.ptr<std::uint8_t>(y);
            for (int x = 0; x < w; ++x) {
                if (!inside(x, y))
                    row[x] = 0;
            }
        }
    }

    // How far the sectors reach from the centre: a tenth beyond the farthest point of the glow's
    // outer edge, or without one to the farthest corner of the image, as our sectors do.
    double reachFrom(int cx, int cy) const
    {
        int farthest = 0;
        for (const cv::Point &p : m_outer) {
            const double d =
                std::sqrt(double(p.x - cx) * (p.x - cx) + double(p.y - cy) * (p.y - cy));
            farthest = std::max(farthest, int(d) + 1);
        }
        if (farthest > 0)
            return farthest * 1.1;
        const double dx = m_frame.width / 2 < cx ? cx : m_frame.width - cx;
        const double dy = m_frame.height / 2 < cy ? cy : m_frame.height - cy;
        return std::trunc(std::sqrt(dx * dx + dy * dy));
    }

    // Per sector, its lit pixels and their sum, with masks; a pixel that several sectors reach
    // counts for the first in the list.
    void countSectors(const std::vector<SectorResult> &sectors, int cx, int cy, double theta,
                      double reach, std::vector<LiveAgreement::SectorSums> &sums)
    {
        sums.assign(sectors.size(), {});
        const cv::Rect image(0, 0, m_frame.width, m_frame.height);
        m_claimed.setTo(0);
        for (std::size_t k = 0; k < sectors.size(); ++k) {
            const auto triangle = sectorTriangle(cx, cy, theta + sectors[k].StartAngle,
                                                 theta + sectors[k].EndAngle, reach);
            const cv::Rect box =
                cv::boundingRect(std::vector<cv::Point>(triangle.begin(), triangle.end())) & image;
            if (box.empty())
                continue;
            cv::Mat mask = m_mask(box);
            cv::Mat claimed = m_claimed(box);
            cv::Mat values = m_values(box);
            mask.setTo(0);
            const std::array<cv::Point, 3> shifted = { triangle[0] - box.tl(),
                                                       triangle[1] - box.tl(),
                                                       triangle[2] - box.tl() };
            cv::fillConvexPoly(mask, shifted.data(), 3, cv::Scalar(255));
            cv::subtract(mask, claimed, mask);
            cv::bitwise_or(claimed, mask, claimed);
            cv::bitwise_and(m_cut(box), mask, values);
            sums[k].area = cv::countNonZero(values);
            sums[k].intensity = std::int64_t(cv::sum(values)[0]);
        }
    }

    // The rows from the top through the centre row, and those below it.
    void countHalves(int cy)
    {
        const int split = std::clamp(cy + 1, 0, m_frame.height);
        const cv::Mat top = m_cut.rowRange(0, split);
        const cv::Mat bottom = m_cut.rowRange(split, m_frame.height);
        m_halves = { { top.empty() ? 0 : cv::countNonZero(top),
                       top.empty() ? 0 : std::int64_t(cv::sum(top)[0]) },
                     { bottom.empty() ? 0 : cv::countNonZero(bottom),
                       bottom.empty() ? 0 : std::int64_t(cv::sum(bottom)[0]) } };
    }

    // The direct least-squares ellipse of the finger's edge, in our conventions: the semi-axis
    // along theta first; nearly round points up the image; otherwise the long axis, turned across
    // when nearly horizontal, pointing up. Without an edge the centroid stands with axes 0; axes
    // below 3 pixels or a centre off the image give the fallback.
    void fitEllipse()
    {
        m_ellipse = { m_centroidX, m_centroidY, 0.0, 0.0, 0.0 };
        if (m_inner.size() > 5) {
            const cv::RotatedRect box = cv::fitEllipseDirect(m_inner);
            double phi = box.angle * kPi / 180.0;
            while (phi > kPi / 2.0)
                phi -= kPi;
            while (phi <= -kPi / 2.0)
                phi += kPi;
            double along = box.size.width / 2.0;
            double across = box.size.height / 2.0;
            const auto between = [](double x, double low, double high) {
                return low < x && x < high;
            };
            double theta;
            if (std::abs(along / across - 1.0) < 0.1) {
                theta = 3.0 * kPi / 2.0;
            } else {
                if (across > 1.1 * along) {
                    phi += kPi / 2.0;
                    std::swap(along, across);
                }
                if (between(phi, -kPi / 6.0, kPi / 6.0)
                    || between(phi, 5.0 * kPi / 6.0, 7.0 * kPi / 6.0)) {
                    phi += kPi / 2.0;
                    std::swap(along, across);
                }
                if (between(phi, 0.0, kPi))
                    phi += kPi;
                theta = phi;
            }
            m_ellipse = { box.center.x, box.center.y, along, across, theta };
            if (!std::isfinite(along) || !std::isfinite(across) || along < 3.0 || across < 3.0)
                m_ellipse.axisA = m_ellipse.axisB = -1.0;
        }
        const LiveAgreement::Ellipse &e = m_ellipse;
        if (!(e.axisA >= 0.0 && e.axisB >= 0.0 && e.cx >= 1.0 && e.cy >= 1.0
              && e.cx < m_frame.width - 1 && e.cy < m_frame.height - 1))
            m_ellipse = { double(m_frame.width / 2), double(m_frame.height / 2), 0.0, 0.0,
                          3.0 * kPi / 2.0 };
    }

    const TestFrame &m_frame;
    const cv::Mat m_source;
    const LiveAnalysisSettings m_settings;
    const std::vector<SectorResult> &m_named;
    std::vector<SectorResult> m_equal;
    cv::Mat m_histogram;
    int m_level = 0;
    cv::Mat m_cut;
    cv::Mat m_labels;
    cv::Mat m_stats;
    cv::Mat m_centroids;
    std::vector<std::uint8_t> m_keep;
    std::vector<int> m_keptAreas;
    int m_finger = -1;
    std::int64_t m_intensity = 0;
    double m_centroidX = 0.0;
    double m_centroidY = 0.0;
    cv::Mat m_fingerMask;
    std::vector<std::vector<cv::Point>> m_contours;
    std::vector<cv::Vec4i> m_hierarchy;
    std::vector<cv::Point> m_outer;
    std::vector<cv::Point> m_inner;
    LiveAgreement::Ellipse m_ellipse;
    cv::Mat m_claimed;
    cv::Mat m_mask;
    cv::Mat m_values;
    std::vector<LiveAgreement::SectorSums> m_namedSums;
    std::vector<LiveAgreement::SectorSums> m_halves;
    std::vector<LiveAgreement::SectorSums> m_statSums;
};

void oursLive(benchmark::State &state, const TestFrame &frame)
{
    std::vector<std::uint8_t> work(frame.pixels.size());
    std::unique_ptr<GlowAnalysis> record;
    const LiveAnalysisSettings settings = liveSettings(frame);
    for (auto _ : state) {
        runOurs(frame, settings, work, record);
        benchmark::DoNotOptimize(record->Energy);
    }
}

void openCvLive(benchmark::State &state, const TestFrame &frame)
{
    OpenCvLive peer(frame);
    for (auto _ : state) {
        peer.run();
        benchmark::ClobberMemory();
    }
}

// Stops the run unless both sides of the live sequence agree on the frame.
void checkLiveAgreement(const TestFrame &frame)
{
    std::vector<std::uint8_t> work(frame.pixels.size());
    std::unique_ptr<GlowAnalysis> record;
    runOurs(frame, liveSettings(frame), work, record);
    OpenCvLive peer(frame);
    peer.run();
    const std::vector<std::string> problems =
        LiveAgreement::disagreements(outcomeOf(*record, work), peer.outcome(), frame.finger);
    if (problems.empty())
        return;
    std::fprintf(stderr, "%s: the live sequence and its OpenCV peer disagree, nothing timed:\n",
                 frame.name.c_str());
    for (const std::string &problem : problems)
        std::fprintf(stderr, "  %s\n", problem.c_str());
    std::exit(1);
}

// ---- The labelling alone ----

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
        labelGlowComponents(work.data(), frame.width, frame.height, kMinComponentSize, *record,
                            frame.level);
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
        labelGlowComponents(work.data(), frame.width, frame.height, kMinComponentSize, record,
                            frame.level);
        benchmark::DoNotOptimize(record.Area);
    }
}

void oursContourOnly(benchmark::State &state, const TestFrame &frame)
{
    std::vector<std::uint8_t> work = frame.pixels;
    GlowAnalysis record;
    labelGlowComponents(work.data(), frame.width, frame.height, kMinComponentSize, record,
                        frame.level);
    for (auto _ : state) {
        traceContour(work.data(), frame.width, frame.height, record, ContourParams());
        benchmark::DoNotOptimize(record.contour.data());
    }
}

// OpenCV's labelling: threshold and 4-connected components with statistics.
struct OpenCvLabelling
{
    explicit OpenCvLabelling(const TestFrame &frame)
        : source(frame.height, frame.width, CV_8UC1,
                 const_cast<std::uint8_t *>(frame.pixels.data()))
        , level(thresholdOf(frame))
    { }

    // The count includes the background.
    int label()
    {
        cv::threshold(source, cut, level, 255, cv::THRESH_TOZERO);
        return cv::connectedComponentsWithStats(cut, labels, stats, centroids, 4, CV_32S);
    }

    const cv::Mat source;
    const int level;
    cv::Mat cut;
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
};

void openCv(benchmark::State &state, const TestFrame &frame)
{
    OpenCvLabelling work(frame);
    int count = 0;
    for (auto _ : state) {
        count = work.label();
        benchmark::DoNotOptimize(work.stats.data);
    }
    state.counters["components"] = double(count - 1);
}

// Stops the run unless both labellings cut at the same level and keep the same components.
void checkLabellingAgreement(const TestFrame &frame)
{
    std::vector<std::uint8_t> pixels = frame.pixels;
    GlowAnalysis record;
    labelGlowComponents(pixels.data(), frame.width, frame.height, kMinComponentSize, record,
                        frame.level);
    LiveAgreement::Outcome ours;
    ours.threshold = record.threshold;
    for (const GlowComponent &c : record.components)
        ours.keptAreas.push_back(c.pixelCount);

    OpenCvLabelling work(frame);
    const int count = work.label();
    LiveAgreement::Outcome theirs;
    theirs.threshold = work.level;
    for (int i = 1; i < count; ++i) {
        const int area = work.stats.at<int>(i, cv::CC_STAT_AREA);
        if (area >= kMinComponentSize)
            theirs.keptAreas.push_back(area);
    }
    for (const std::string &problem : { LiveAgreement::compareThreshold(ours, theirs),
                                        LiveAgreement::compareKeptAreas(ours, theirs) }) {
        if (!problem.empty()) {
            std::fprintf(stderr, "%s: the labellings disagree, nothing timed: %s\n",
                         frame.name.c_str(), problem.c_str());
            std::exit(1);
        }
    }
}

// ---- Memory ----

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

// ---- Registration and the summary of ratios ----

// The pairs whose CPU times the summary sets against each other, per frame.
struct Comparison
{
    const char *what;
    const char *ours;
    const char *peer;
    double target; // 0: none
};

const Comparison kComparisons[] = {
    { "live sequence", "LiveOurs/", "LiveOpenCV/", kLiveTarget },
    { "labelling (ours with its histogram)", "OursComponents/", "OpenCV/", 0.0 },
};

void registerAll()
{
    for (const TestFrame &frame : frames()) {
        checkLiveAgreement(frame);
        checkLabellingAgreement(frame);
        std::fprintf(stderr, "%s: both sides agree%s\n", frame.name.c_str(),
                     frame.finger ? "" : " (no finger: the exact checks only)");
        const auto add = [&](const std::string &family, auto function) {
            benchmark::RegisterBenchmark((family + frame.name).c_str(), function, frame)
                ->Unit(benchmark::kMicrosecond)
                ->MeasureProcessCPUTime();
        };
        add("LiveOurs/", oursLive);
        add("LiveOpenCV/", openCvLive);
        add("Ours/", ours);
        add("OpenCV/", openCv);
        add("OursComponents/", oursComponentsOnly);
        add("OursContour/", oursContourOnly);
    }
    benchmark::RegisterBenchmark("Memory/after a 4000x3000 frame", memoryAfterLargeFrame)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

// The console report, keeping each benchmark's CPU time per iteration for the summary.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None)
    { }

    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        // With only the aggregates reported, their median stands for the runs.
        for (const Run &run : reports) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration)
                m_cpu[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            else if (run.aggregate_name == "median")
                m_medianCpu[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    // Our time over the peer's per frame and comparison.
    void printSummary()
    {
        std::printf("\nCPU time ours / peer (process CPU time; median of the repetitions):\n");
        for (const Comparison &c : kComparisons) {
            for (const TestFrame &frame : frames()) {
                const double ours = median(c.ours + frame.name);
                const double peer = median(c.peer + frame.name);
                if (!(ours > 0.0) || !(peer > 0.0))
                    continue;
                const double ratio = ours / peer;
                const char *verdict = "";
                if (c.target > 0.0)
                    verdict = ratio <= c.target ? "  meets the target" : "  misses the target";
                std::printf("  %-36s %-34s %6.3f  (%.0f us / %.0f us)%s\n", c.what,
                            frame.name.c_str(), ratio, ours, peer, verdict);
            }
        }
    }

private:
    double median(const std::string &name)
    {
        const auto aggregate = m_medianCpu.find(name);
        if (aggregate != m_medianCpu.end())
            return aggregate->second;
        const auto found = m_cpu.find(name);
        if (found == m_cpu.end() || found->second.empty())
            return 0.0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
    }

    std::map<std::string, std::vector<double>> m_cpu;
    std::map<std::string, double> m_medianCpu;
};

} // namespace

int main(int argc, char **argv)
{
    cv::setNumThreads(1); // one core, like our analysis on the GUI thread
    // The summary comes with the console report; another format asked for goes out as it is.
    // Looked for before Initialize, which takes the options it knows out of argv.
    const bool console = std::none_of(argv + 1, argv + argc, [](const char *arg) {
        return std::strncmp(arg, "--benchmark_format=", 19) == 0
            && std::strcmp(arg + 19, "console") != 0;
    });
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (console) {
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printSummary();
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
