#include "analysis/histogram.h"

#include <algorithm>

void computeHistogram(const std::uint8_t *buffer, int width, int height, Histogram &histogram)
{
    histogram.fill(0);
    if (width <= 0 || height <= 0)
        return;
    const std::size_t size = std::size_t(width) * std::size_t(height);
    // Eight partial tables, so that runs of one grey level do not wait on one counter; blocks of
    // 32 and words of eight black pixels, the bulk of a processed frame, are counted at once.
    // Words of dark pixels (all below 32), the bulk of a received frame's background noise, are
    // counted two pixels at a time in tables of pairs, one per pair of the word: half the
    // counter updates.
    std::array<std::array<std::uint32_t, 256>, 8> partial {};
    std::array<std::array<std::uint32_t, 1024>, 4> pairs {};
    const auto load = [](const std::uint8_t *q) {
        std::uint64_t value;
        std::memcpy(&value, q, sizeof value);
        return value;
    };
    const auto countPairs = [&](std::uint64_t word) {
        // Each 16 bits of the word become the pair's index: one level in bits 0..4, the other
        // in bits 5..9. Which is which does not matter.
        const std::uint64_t index =
            (word & 0x001F001F001F001Full) | ((word >> 3) & 0x03E003E003E003E0ull);
        ++pairs[0][index & 0xFFFF];
        ++pairs[1][(index >> 16) & 0xFFFF];
        ++pairs[2][(index >> 32) & 0xFFFF];
        ++pairs[3][index >> 48];
    };
    constexpr std::uint64_t kBright = 0xE0E0E0E0E0E0E0E0ull; // the bits of levels 32 and up
    const std::uint64_t blackWords = forEachLitWord(
            buffer, size,
            [&](const std::uint8_t *p) {
                const std::uint64_t word = load(p);
                if ((word & kBright) == 0) {
                    countPairs(word);
                    return;
                }
                ++partial[0][p[0]];
                ++partial[1][p[1]];
                ++partial[2][p[2]];
                ++partial[3][p[3]];
                ++partial[4][p[4]];
                ++partial[5][p[5]];
                ++partial[6][p[6]];
                ++partial[7][p[7]];
            },
            [&](std::uint8_t level) { ++partial[0][level]; },
            [&](const std::uint8_t *p, std::uint64_t any) {
                if ((any & kBright) != 0)
                    return false;
                countPairs(load(p));
                countPairs(load(p + 8));
                countPairs(load(p + 16));
                countPairs(load(p + 24));
                return true;
            });
    // A pair (a, b) counts once for level a and once for level b.
    std::array<std::uint32_t, 1024> pairCounts {};
    for (const auto &table : pairs) {
        for (std::size_t i = 0; i < 1024; ++i)
            pairCounts[i] += table[i];
    }
    std::array<std::uint32_t, 32> fromPairs {};
    for (std::size_t b = 0; b < 32; ++b) {
        std::uint32_t row = 0;
        for (std::size_t a = 0; a < 32; ++a) {
            row += pairCounts[b * 32 + a];
            fromPairs[a] += pairCounts[b * 32 + a];
        }
        fromPairs[b] += row;
    }
    for (int level = 0; level < 256; ++level) {
        std::uint64_t count = level == 0 ? blackWords * 8 : 0;
        count += level < 32 ? fromPairs[std::size_t(level)] : 0;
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
