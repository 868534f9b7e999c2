#include "analysis/glowcomponents.h"
#include "analysis/histogram.h"
#include "analysis/polarcontour.h"

#include "syntheticframes.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using Frame = std::vector<std::uint8_t>;

// Builds a frame from rows of text: '.' is 0, a digit d is the level d * 25 + 5, any other
// character the level 200.
Frame frameFromText(const std::vector<const char *> &rows, int &width, int &height)
{
    height = int(rows.size());
    width = int(std::strlen(rows.front()));
    Frame frame;
    for (const char *row : rows) {
        for (int x = 0; x < width; ++x) {
            const char c = row[x];
            frame.push_back(c == '.'                     ? 0
                                : (c >= '0' && c <= '9') ? std::uint8_t((c - '0') * 25 + 5)
                                                         : 200);
        }
    }
    return frame;
}

// The labelling as a plain pixel-by-pixel raster scan with a label map of component pointers,
// absorbing components by walking the map back from their last pixel: the reference that the
// run-based labelling must match exactly.
struct ReferenceResult
{
    std::vector<GlowComponent> components;
    long long area = 0;
    long long removed = 0;
    long long intensity = 0;
    long long sumX = 0;
    long long sumY = 0;
};

ReferenceResult referenceLabel(Frame &buffer, int w, int h, int minSize, int level)
{
    std::vector<std::unique_ptr<GlowComponent>> components;
    std::vector<GlowComponent *> map(std::size_t(w) * std::size_t(h), nullptr);
    auto add = [&](GlowComponent *c, int x, int y, int v) {
        ++c->pixelCount;
        c->intensitySum += v;
        c->minX = std::min(c->minX, x);
        c->maxX = std::max(c->maxX, x);
        c->minY = std::min(c->minY, y);
        c->maxY = std::max(c->maxY, y);
        c->sumX += x;
        c->sumY += y;
        c->lastIndex = std::max(c->lastIndex, y * w + x);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            const int v = buffer[std::size_t(i)];
            if (v <= level) {
                buffer[std::size_t(i)] = 0;
                continue;
            }
            GlowComponent *left = x > 0 ? map[std::size_t(i - 1)] : nullptr;
            GlowComponent *up = y > 0 ? map[std::size_t(i - w)] : nullptr;
            GlowComponent *c = nullptr;
            if (!left && !up) {
                components.push_back(std::make_unique<GlowComponent>());
                c = components.back().get();
            } else if (left && up && left != up) {
                GlowComponent *stay = left->pixelCount > up->pixelCount ? left : up;
                GlowComponent *gone = stay == left ? up : left;
                stay->pixelCount += gone->pixelCount;
                stay->intensitySum += gone->intensitySum;
                stay->sumX += gone->sumX;
                stay->sumY += gone->sumY;
                stay->minX = std::min(stay->minX, gone->minX);
                stay->maxX = std::max(stay->maxX, gone->maxX);
                stay->minY = std::min(stay->minY, gone->minY);
                stay->maxY = std::max(stay->maxY, gone->maxY);
                stay->lastIndex = std::max(stay->lastIndex, gone->lastIndex);
                int changed = 0;
                for (int j = gone->lastIndex; j >= 0 && changed < gone->pixelCount; --j) {
                    if (map[std::size_t(j)] == gone) {
                        map[std::size_t(j)] = stay;
                        ++changed;
                    }
                }
                for (auto it = components.end(); it != components.begin();) {
                    --it;
                    if (it->get() == gone) {
                        components.erase(it);
                        break;
                    }
                }
                c = stay;
            } else {
                c = left ? left : up;
            }
            add(c, x, y, v);
            map[std::size_t(i)] = c;
        }
    }
    ReferenceResult result;
    for (auto it = components.begin(); it != components.end();) {
        GlowComponent *c = it->get();
        if (c->pixelCount < minSize) {
            result.removed += c->pixelCount;
            int cleared = 0;
            for (int j = c->lastIndex; j >= 0 && cleared < c->pixelCount; --j) {
                if (map[std::size_t(j)] == c) {
                    buffer[std::size_t(j)] = 0;
                    ++cleared;
                }
            }
            it = components.erase(it);
            continue;
        }
        result.components.push_back(*c);
        result.area += c->pixelCount;
        result.intensity += c->intensitySum;
        result.sumX += c->sumX;
        result.sumY += c->sumY;
        ++it;
    }
    return result;
}

bool sameComponent(const GlowComponent &a, const GlowComponent &b)
{
    return a.minX == b.minX && a.maxX == b.maxX && a.minY == b.minY && a.maxY == b.maxY
        && a.sumX == b.sumX && a.sumY == b.sumY && a.pixelCount == b.pixelCount
        && a.intensitySum == b.intensitySum && a.lastIndex == b.lastIndex;
}

// Labels the frame and checks list, totals and processed frame against the reference. `level`
// 255 asks for the automatic threshold.
void compareWithReference(Frame frame, int width, int height, int minSize, int level)
{
    const Frame original = frame;
    Histogram histogram;
    computeHistogram(frame.data(), width, height, histogram);
    Frame expectedFrame = frame;
    const ReferenceResult expected = referenceLabel(
        expectedFrame, width, height, minSize, level == 255 ? autoThreshold(histogram) : level);

    GlowAnalysis record;
    labelGlowComponents(frame.data(), width, height, minSize, record, std::uint8_t(level));
    QVERIFY(frame == expectedFrame);
    QCOMPARE(record.components.size(), expected.components.size());
    for (std::size_t i = 0; i < expected.components.size(); ++i)
        QVERIFY2(sameComponent(record.components[i], expected.components[i]),
                 qPrintable(QString("component %1").arg(i)));
    QCOMPARE(record.Area, int(expected.area));
    QCOMPARE(record.RemovedArea, int(expected.removed));
    QCOMPARE(record.Intensity, int(expected.intensity));
    QCOMPARE(record.SumX, int(expected.sumX));
    QCOMPARE(record.SumY, int(expected.sumY));

    // The histogram the labelling hands on is that of the frame it leaves.
    Frame again = original;
    GlowAnalysis second;
    Histogram levels;
    levels.fill(-1);
    labelGlowComponents(again.data(), width, height, minSize, second, std::uint8_t(level), levels);
    QVERIFY(again == expectedFrame);
    Histogram counted;
    computeHistogram(again.data(), width, height, counted);
    QVERIFY(levels == counted);
}

Histogram histogramOf(const Frame &frame, int width, int height)
{
    Histogram h;
    computeHistogram(frame.data(), width, height, h);
    return h;
}

} // namespace

class tst_GlowComponents : public QObject
{
    Q_OBJECT

private slots:
    void totalsOfAHandMadeFrame()
    {
        // Level 3 * 25 + 5 = 80 for '3', 200 for '#'. With level 10: the top-left L (3 pixels of
        // 80), the pair of 200 at the left edge (2 pixels, below minSize 3) and the bottom-right L
        // (3 pixels of 200); the single 5 is below the threshold.
        int w = 0;
        int h = 0;
        Frame frame = frameFromText({ ".33...", //
                                      ".3..0.", //
                                      "......", //
                                      "#..##.", //
                                      "#...#." },
                                    w, h);
        GlowAnalysis record;
        labelGlowComponents(frame.data(), w, h, 3, record, 10);

        QCOMPARE(int(record.threshold), 10);
        QCOMPARE(record.componentCount(), 2);
        const GlowComponent &first = record.components[0];
        QCOMPARE(first.pixelCount, 3);
        QCOMPARE(first.intensitySum, 240);
        QCOMPARE(first.sumX, 1 + 2 + 1);
        QCOMPARE(first.sumY, 0 + 0 + 1);
        QCOMPARE(first.minX, 1);
        QCOMPARE(first.maxX, 2);
        QCOMPARE(first.minY, 0);
        QCOMPARE(first.maxY, 1);
        QCOMPARE(first.lastIndex, 1 * 6 + 1);
        const GlowComponent &second = record.components[1];
        QCOMPARE(second.pixelCount, 3);
        QCOMPARE(second.intensitySum, 600);
        QCOMPARE(second.sumX, 3 + 4 + 4);
        QCOMPARE(second.sumY, 3 + 3 + 4);
        QCOMPARE(second.lastIndex, 4 * 6 + 4);

        QCOMPARE(record.Area, 6);
        QCOMPARE(record.RemovedArea, 2);
        QCOMPARE(record.Intensity, 840);
        QCOMPARE(record.SumX, 15);
        QCOMPARE(record.SumY, 11);
        QCOMPARE(record.MidIntensity, 140.0);
        QCOMPARE(record.CX, 2.5);
        QCOMPARE(record.CY, 11.0 / 6.0);

        // The spectrum is of the frame as received; below-threshold and removed pixels are now 0.
        QCOMPARE(record.spectrum[0], 30 - 9);
        QCOMPARE(record.spectrum[5], 1);
        QCOMPARE(record.spectrum[80], 3);
        QCOMPARE(record.spectrum[200], 5);
        QCOMPARE(frame[std::size_t(1 * 6 + 4)], std::uint8_t(0));
        QCOMPARE(frame[std::size_t(3 * 6 + 0)], std::uint8_t(0));
        QCOMPARE(frame[std::size_t(4 * 6 + 0)], std::uint8_t(0));
        QCOMPARE(frame[std::size_t(3 * 6 + 3)], std::uint8_t(200));
        QCOMPARE(frame[std::size_t(0 * 6 + 1)], std::uint8_t(80));
    }

    void minimumSize_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("kept");
        QTest::newRow("29 pixels removed") << 29 << false;
        QTest::newRow("30 pixels kept") << 30 << true;
    }
    void minimumSize()
    {
        QFETCH(int, pixels);
        QFETCH(bool, kept);
        // A line of the given length; the minimum size is 30.
        const int w = 40;
        const int h = 3;
        Frame frame(std::size_t(w * h), 0);
        std::fill_n(frame.begin() + w + 5, pixels, std::uint8_t(100));
        const Frame original = frame;
        GlowAnalysis record;
        labelGlowComponents(frame.data(), w, h, 30, record, 50);
        QCOMPARE(record.componentCount(), kept ? 1 : 0);
        QCOMPARE(record.Area, kept ? pixels : 0);
        QCOMPARE(record.RemovedArea, kept ? 0 : pixels);
        if (kept)
            QVERIFY(frame == original);
        else
            QVERIFY(std::all_of(frame.begin(), frame.end(), [](std::uint8_t v) { return v == 0; }));
    }

    void diagonalNeighboursAreNotJoined()
    {
        int w = 0;
        int h = 0;
        Frame frame = frameFromText({ "#.#", //
                                      ".#.", //
                                      "#.#" },
                                    w, h);
        GlowAnalysis record;
        labelGlowComponents(frame.data(), w, h, 1, record, 10);
        QCOMPARE(record.componentCount(), 5);
        for (const GlowComponent &c : record.components)
            QCOMPARE(c.pixelCount, 1);
    }

    void uShapeMergesIntoOneComponent_data()
    {
        QTest::addColumn<int>("leftArmWidth");
        QTest::addColumn<int>("mergedPosition");
        // The arms join in the last row. Left arm 1 wide: at the join it has 6 pixels, like the
        // right arm, so on the tie the upper (right) arm's component stays: it was found after the
        // speck in the middle, so the merged glow comes second. Left arm 2 wide: the left arm has
        // more pixels and stays, so the merged glow keeps the first place.
        QTest::newRow("tie: the upper component stays") << 1 << 1;
        QTest::newRow("the larger left component stays") << 2 << 0;
    }
    void uShapeMergesIntoOneComponent()
    {
        QFETCH(int, leftArmWidth);
        QFETCH(int, mergedPosition);
        int w = 0;
        int h = 0;
        Frame frame = leftArmWidth == 1 ? frameFromText({ "#.#.###", //
                                                          "#...###", //
                                                          "#######" },
                                                        w, h)
                                        : frameFromText({ "##.#.###", //
                                                          "##...###", //
                                                          "########" },
                                                        w, h);
        GlowAnalysis record;
        labelGlowComponents(frame.data(), w, h, 1, record, 10);
        QCOMPARE(record.componentCount(), 2);
        const GlowComponent &merged = record.components[std::size_t(mergedPosition)];
        const GlowComponent &speck = record.components[std::size_t(1 - mergedPosition)];
        QCOMPARE(speck.pixelCount, 1);
        const int lit = int(std::count(frame.begin(), frame.end(), 200));
        QCOMPARE(merged.pixelCount, lit - 1);
        QCOMPARE(merged.minX, 0);
        QCOMPARE(merged.maxX, w - 1);
        QCOMPARE(merged.minY, 0);
        QCOMPARE(merged.maxY, 2);
        QCOMPARE(merged.lastIndex, w * h - 1);
    }

    void matchesPixelByPixelLabelling_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("density");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("minSize");
        const int sizes[][2] = { { 1, 1 },   { 1, 40 },  { 40, 1 },   { 17, 13 },
                                 { 64, 48 }, { 65, 20 }, { 160, 120 } };
        const double densities[] = { 0.2, 0.45, 0.6, 0.85 };
        for (const auto &size : sizes) {
            for (double density : densities) {
                for (int level : { 0, 100, 254 }) {
                    for (int minSize : { 1, 4, 30 }) {
                        QTest::addRow("%dx%d d%.2f l%d m%d", size[0], size[1], density, level,
                                      minSize)
                            << size[0] << size[1] << density << level << minSize;
                    }
                }
            }
        }
    }
    void matchesPixelByPixelLabelling()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, density);
        QFETCH(int, level);
        QFETCH(int, minSize);
        // Lit pixels above the level with random grey levels, the rest at or below it.
        std::mt19937 engine(unsigned(width * 7919 + height * 104729 + level * 31 + minSize)
                            ^ unsigned(density * 1000));
        std::bernoulli_distribution lit(density);
        Frame frame(std::size_t(width) * std::size_t(height));
        for (auto &pixel : frame) {
            if (lit(engine))
                pixel = std::uint8_t(std::uniform_int_distribution<int>(level + 1, 255)(engine));
            else
                pixel = std::uint8_t(std::uniform_int_distribution<int>(0, level)(engine));
        }
        compareWithReference(frame, width, height, minSize, level);
    }

    // Rows with nothing lit, and words of 64 pixels with nothing lit between lit ones (a run that
    // ends at the last pixel of a word, then a dark word, then a run from the first pixel of the
    // next), are passed over: the runs around them must still come out whole.
    void matchesPixelByPixelLabellingAcrossDarkWordsAndRows_data()
    {
        QTest::addColumn<int>("seed"); // 0: the hand-made runs; else random lit words
        QTest::addColumn<int>("minSize");
        QTest::newRow("hand-made runs") << 0 << 1;
        QTest::newRow("hand-made runs, min size 4") << 0 << 4;
        for (int seed = 1; seed <= 6; ++seed)
            QTest::addRow("random lit words %d", seed) << seed << 3;
    }
    void matchesPixelByPixelLabellingAcrossDarkWordsAndRows()
    {
        QFETCH(int, seed);
        QFETCH(int, minSize);
        const int width = 250;
        const int height = seed == 0 ? 8 : 40;
        const int level = 100;
        Frame frame(std::size_t(width) * std::size_t(height), 40);
        const auto light = [&](int y, int from, int to) {
            for (int x = from; x <= to; ++x)
                frame[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                    std::uint8_t(150 + (x * 7 + y * 13) % 100);
        };
        if (seed == 0) {
            // Row, first and last pixel: up to a word's end, a dark word, from the next word's
            // start; single pixels at both sides of a word boundary; dark rows between.
            const int runs[][3] = { { 0, 60, 63 },   { 0, 128, 130 }, { 2, 0, 0 },
                                    { 2, 63, 63 },   { 2, 128, 191 }, { 3, 63, 63 },
                                    { 3, 120, 135 }, { 3, 249, 249 }, { 5, 127, 127 },
                                    { 5, 192, 249 }, { 6, 63, 64 },   { 6, 128, 128 },
                                    { 7, 0, 249 } };
            for (const auto &run : runs)
                light(run[0], run[1], run[2]);
        } else {
            std::mt19937 engine(static_cast<unsigned>(seed));
            std::bernoulli_distribution wordLit(0.35);
            std::bernoulli_distribution pixelLit(0.6);
            for (int y = 0; y < height; ++y) {
                for (int w = 0; w * 64 < width; ++w) {
                    if (!wordLit(engine))
                        continue;
                    for (int x = w * 64; x < std::min(width, w * 64 + 64); ++x) {
                        if (pixelLit(engine))
                            light(y, x, x);
                    }
                }
            }
        }
        compareWithReference(frame, width, height, minSize, level);
    }

    void matchesPixelByPixelLabellingOnCameraFrames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level");
        QTest::newRow("glow, automatic") << 0 << 255;
        QTest::newRow("background noise, level 10") << 1 << 10;
        QTest::newRow("uniform noise, level 127") << 2 << 127;
    }
    void matchesPixelByPixelLabellingOnCameraFrames()
    {
        // The kinds of frame the benchmark times: glow runs of a hundred pixels and more, and
        // noise whose runs are a pixel or two, scattered over rows several words wide.
        QFETCH(int, kind);
        QFETCH(int, level);
        const int width = kind == 0 ? 370 : 200;
        const int height = kind == 0 ? 285 : 150;
        const Frame frame = kind == 0 ? SyntheticFrames::glowFrame(width, height, 5)
            : kind == 1               ? SyntheticFrames::backgroundNoise(width, height, 5)
                                      : SyntheticFrames::uniformNoise(width, height, 5);
        compareWithReference(frame, width, height, 30, level);
    }

    void automaticThresholdAndEmptyGlow()
    {
        // An all-black frame: threshold 1, no glow, centroid at the image centre.
        Frame black(7 * 5, 0);
        GlowAnalysis record;
        labelGlowComponents(black.data(), 7, 5, 30, record, 255);
        QCOMPARE(int(record.threshold), 1);
        QCOMPARE(record.componentCount(), 0);
        QCOMPARE(record.Area, 0);
        QCOMPARE(record.MidIntensity, 0.0);
        QCOMPARE(record.CX, 3.5);
        QCOMPARE(record.CY, 2.5);

        // The automatic threshold is taken from the frame as received.
        Frame glow = SyntheticFrames::glowFrame(370, 285, 3);
        Histogram h;
        computeHistogram(glow.data(), 370, 285, h);
        GlowAnalysis glowRecord;
        labelGlowComponents(glow.data(), 370, 285, 30, glowRecord, 255);
        QCOMPARE(int(glowRecord.threshold), autoThreshold(h));
        QVERIFY(glowRecord.threshold > 0 && glowRecord.threshold < 31);
        QVERIFY(glowRecord.spectrum == h);
        QVERIFY(std::none_of(glow.begin(), glow.end(),
                             [&](std::uint8_t v) { return v != 0 && v <= glowRecord.threshold; }));
        // The glow band is one component centred near the finger.
        QVERIFY(glowRecord.componentCount() >= 1);
        QVERIFY(std::abs(glowRecord.CX - 185) < 5);
        QVERIFY(std::abs(glowRecord.CY - 285 * 0.55) < 8);
    }

    void totalsAddUpOverCalls()
    {
        int w = 0;
        int h = 0;
        const Frame source = frameFromText({ "##..", "##.." }, w, h);
        GlowAnalysis record;
        Frame frame = source;
        labelGlowComponents(frame.data(), w, h, 1, record, 10);
        frame = source;
        labelGlowComponents(frame.data(), w, h, 1, record, 10);
        QCOMPARE(record.componentCount(), 1); // the list is replaced
        QCOMPARE(record.Area, 8); // the totals add up
        QCOMPARE(record.CX, 0.5);
    }

    void noiseFrames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level");
        QTest::newRow("uniform, automatic") << 0 << 255;
        QTest::newRow("uniform, level 0") << 0 << 0;
        QTest::newRow("uniform, level 128") << 0 << 128;
        QTest::newRow("background, automatic") << 1 << 255;
        QTest::newRow("background, level 0") << 1 << 0;
    }
    void noiseFrames()
    {
        // 640 x 480 of pure noise: every glow group, however many and however fine, is labelled
        // and the sums stay consistent (the sanitizers watch every access).
        QFETCH(int, kind);
        QFETCH(int, level);
        Frame frame = kind == 0 ? SyntheticFrames::uniformNoise(640, 480, 11)
                                : SyntheticFrames::backgroundNoise(640, 480, 11);
        GlowAnalysis record;
        labelGlowComponents(frame.data(), 640, 480, 30, record, std::uint8_t(level));
        long long area = 0;
        long long intensity = 0;
        for (const GlowComponent &c : record.components) {
            QVERIFY(c.pixelCount >= 30);
            area += c.pixelCount;
            intensity += c.intensitySum;
        }
        QCOMPARE(record.Area, int(area));
        QCOMPARE(record.Intensity, int(intensity));
        const long long lit =
            std::count_if(frame.begin(), frame.end(), [](std::uint8_t v) { return v != 0; });
        QCOMPARE(lit, area);
        long long sum = 0;
        for (std::uint8_t v : frame)
            sum += v;
        QCOMPARE(sum, intensity);
    }

    void eraseOutsideCircle()
    {
        Frame frame(11 * 11, 1);
        ::eraseOutsideCircle(frame.data(), 11, 11, 5, 5, 3);
        // Kept: (dx, dy) with dx^2 + dy^2 < 9, the 5 x 5 square around the centre.
        QCOMPARE(std::count(frame.begin(), frame.end(), 1), 25L);
        QCOMPARE(frame[std::size_t(5 * 11 + 7)], std::uint8_t(1));
        QCOMPARE(frame[std::size_t(5 * 11 + 8)], std::uint8_t(0));

        Frame edge(11 * 11, 1);
        ::eraseOutsideCircle(edge.data(), 11, 11, 0, 0, 4); // centred on the corner
        QCOMPARE(std::count(edge.begin(), edge.end(), 1), 15L);

        Frame all(6 * 4, 9);
        ::eraseOutsideCircle(all.data(), 6, 4, 3, 2, 0);
        QCOMPARE(std::count(all.begin(), all.end(), 0), 24L);
        ::eraseOutsideCircle(nullptr, 6, 0, 3, 2, 0); // no rows: nothing to touch
    }

    // Pixel by pixel against the distance test, for circles inside, across and beyond the frame.
    void eraseOutsideCircleKeepsExactlyTheDisc_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("radius");
        QTest::newRow("inside") << 20 << 15 << 9;
        QTest::newRow("across the corner") << -3 << 28 << 17;
        QTest::newRow("beyond the right edge") << 60 << 10 << 25;
        QTest::newRow("far away") << -100000 << 5 << 99990;
        QTest::newRow("larger than the frame") << 10 << 10 << 1000;
        QTest::newRow("radius 1") << 7 << 7 << 1;
        QTest::newRow("huge radius") << 3 << 3 << 2000000000;
        // The farthest column of the centre row lies on the circle: it goes, the rest stays.
        QTest::newRow("right column on the circle") << 10 << 15 << 30;
        QTest::newRow("left column on the circle") << 35 << 15 << 35;
        QTest::newRow("left column just inside") << 35 << 15 << 36;
    }
    void eraseOutsideCircleKeepsExactlyTheDisc()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, radius);
        const int w = 41;
        const int h = 31;
        Frame frame(std::size_t(w * h), 5);
        ::eraseOutsideCircle(frame.data(), w, h, cx, cy, radius);
        const std::int64_t r2 = std::int64_t(radius) * radius;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::int64_t dx = std::int64_t(cx) - x;
                const std::int64_t dy = std::int64_t(cy) - y;
                const bool kept = dx * dx + dy * dy < r2;
                QCOMPARE(frame[std::size_t(y * w + x)], std::uint8_t(kept ? 5 : 0));
            }
        }
    }

    // Erasing with a histogram keeps it that of the buffer: circles that clear whole rows, row
    // ends of every length and nothing at all, over pixels of every level.
    void eraseKeepsTheHistogram_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("radius");
        QTest::newRow("inside") << 50 << 35 << 30;
        QTest::newRow("across the corner") << -3 << 60 << 45;
        QTest::newRow("beyond the right edge") << 130 << 10 << 55;
        QTest::newRow("radius 0") << 10 << 10 << 0;
        QTest::newRow("larger than the frame") << 40 << 30 << 1000;
    }
    void eraseKeepsTheHistogram()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, radius);
        const int w = 101;
        const int h = 73;
        std::mt19937 engine(unsigned(cx * 31 + cy * 7 + radius));
        std::uniform_int_distribution<int> value(0, 255);
        Frame frame(std::size_t(w * h));
        for (auto &pixel : frame)
            pixel = std::uint8_t(value(engine) < 128 ? 0 : value(engine));
        // A black stretch long enough for blocks that are passed over.
        std::fill_n(frame.begin() + 3 * w, 2 * w, std::uint8_t(0));
        Histogram levels = histogramOf(frame, w, h);
        ::eraseOutsideCircle(frame.data(), w, h, cx, cy, radius, levels);
        QVERIFY(levels == histogramOf(frame, w, h));
    }

    // Cleaning with a histogram keeps it that of the buffer, whether it clears stray glow, glow
    // and noise around a large or a small ring, or leaves a glow at the border alone.
    void cleanKeepsTheHistogram_data()
    {
        QTest::addColumn<int>("outerRadius");
        QTest::addColumn<bool>("specks");
        QTest::addColumn<bool>("cleans");
        QTest::newRow("ring and stray glow") << 80 << false << true;
        QTest::newRow("ring among dim specks") << 80 << true << true;
        QTest::newRow("ring at the border") << 150 << false << false;
        // Rows of the glow fewer than half the frame's: those rows are counted afresh.
        QTest::newRow("small ring among dim specks") << 55 << true << true;
    }
    void cleanKeepsTheHistogram()
    {
        QFETCH(int, outerRadius);
        QFETCH(bool, specks);
        QFETCH(bool, cleans);
        const int w = 370;
        const int h = 285;
        Frame frame = specks ? SyntheticFrames::speckles(w, h, 0.02, 3, 20)
                             : Frame(std::size_t(w * h), 0);
        SyntheticFrames::drawRing(frame, w, h, 185, 142, 40, outerRadius);
        for (int y = 5; y < 20; ++y)
            std::fill_n(frame.begin() + y * w + 5, 15, std::uint8_t(150));
        frame[std::size_t(h * w - 1)] = 77; // the last pixel, in the tail of the last row
        GlowAnalysis record;
        record.CX = 185;
        record.CY = 142;
        traceContour(frame.data(), w, h, record, ContourParams());
        QCOMPARE(record.CountourSize, 360);
        const Frame before = frame;
        Frame plain = frame;
        Histogram levels = histogramOf(frame, w, h);
        ::cleanOutsideGlow(frame.data(), w, h, record, levels);
        ::cleanOutsideGlow(plain.data(), w, h, record);
        QVERIFY(frame == plain);
        QCOMPARE(frame != before, cleans);
        QVERIFY(levels == histogramOf(frame, w, h));
    }
};

QTEST_GUILESS_MAIN(tst_GlowComponents)
#include "tst_glowcomponents.moc"
