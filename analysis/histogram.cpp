#include "analysis/histogram.h"

#include <algorithm>

void computeHistogram(const std::uint8_t *buffer, int width, int height, Histogram &histogram)
{
    histogram.fill(0);
    if (width <= 0 || height <= 0)
        return;
    const std::size_t size = std::size_t(width) * std::size_t(height);
    // Eight partial tables, so that runs of one grey level (a dark background) do not wait on one
    // counter; blocks of 32 and words of eight black pixels, the bulk of a processed frame, are
    // counted at once.
    std::array<std::array<std::uint32_t, 256>, 8> partial {};
    const std::uint64_t blackWords = forEachLitWord(
            buffer, size,
            [&](const std::uint8_t *p) {
                ++partial[0][p[0]];
                ++partial[1][p[1]];
                ++partial[2][p[2]];
                ++partial[3][p[3]];
                ++partial[4][p[4]];
                ++partial[5][p[5]];
                ++partial[6][p[6]];
                ++partial[7][p[7]];
            },
            [&](std::uint8_t level) { ++partial[0][level]; });
    for (int level = 0; level < 256; ++level) {
        std::uint64_t count = level == 0 ? blackWords * 8 : 0;
        for (const auto &table : partial)
            count += table[std::size_t(level)];
        histogram[std::size_t(level)] = int(std::min<std::uint64_t>(count, 0x7FFFFFFF));
    }
}

int autoThreshold(const Histogram &histogram)
{
    std::int64_t total = 0;
    for (int count : histogram)
        total += count;
    const std::int64_t onePercent = total / 100;
    std::int64_t previous = 0;
    std::int64_t current = 0;
    for (int i = 255; i >= 0; --i) {
        if (current > previous && current >= onePercent) {
            if (i <= 157)
                return i + 1;
        } else if (i == 0) {
            return 0;
        }
        // Level 255 never enters the rise test: the first count taken is that of level 254.
        if (i > 0 && histogram[i - 1] > 0) {
            previous = current;
            current = histogram[i - 1];
        }
    }
    return 0;
}

int histogramMaxLevel(const Histogram &histogram)
{
    for (int level = 255; level >= 1; --level) {
        if (histogram[level] > 0)
            return level;
    }
    return 0;
}

int histogramPeakCount(const Histogram &histogram)
{
    int peak = 0;
    for (int level = 1; level < 256; ++level)
        peak = std::max(peak, histogram[level]);
    return peak;
}

int histogramMinLevel(const Histogram &histogram, bool includeZero)
{
    for (int level = includeZero ? 0 : 1; level < 256; ++level) {
        if (histogram[level] > 0)
            return level;
    }
    return 0;
}

int histogramMeanLevel(const Histogram &histogram)
{
    // Whole counts below 2^31 give sums below 2^47, which doubles add exactly: the sums are
    // taken in integers, the empty (or negative) counts left out without a jump.
    std::int64_t weighted = 0;
    std::int64_t count = 0;
    for (int level = 1; level < 256; ++level) {
        const std::int64_t n = std::max(histogram[level], 0);
        weighted += level * n;
        count += n;
    }
    if (count <= 0)
        return 0;
    return int(double(weighted) / double(count));
}

int histogramModeLevel(const Histogram &histogram, bool includeZero)
{
    int mode = 0;
    int best = 0;
    for (int level = includeZero ? 0 : 1; level < 256; ++level) {
        if (histogram[level] > best) {
            best = histogram[level];
            mode = level;
        }
    }
    return mode;
}

std::int64_t histogramWeightedSum(const Histogram &histogram, int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, 255);
    std::int64_t sum = 0;
    for (int level = from; level <= to; ++level) {
        if (histogram[level] > 0)
            sum += std::int64_t(level) * histogram[level];
    }
    return sum;
}

std::int64_t histogramCountSum(const Histogram &histogram, int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, 255);
    std::int64_t sum = 0;
    for (int level = from; level <= to; ++level)
        sum += histogram[level];
    return sum;
}

int histogramFirstLevel(const Histogram &histogram, bool includeZero)
{
    for (int level = includeZero ? 0 : 1; level < 255; ++level) {
        if (histogram[level] > 0)
            return level;
    }
    return 255;
}
