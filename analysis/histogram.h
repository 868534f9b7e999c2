#pragma once

// Grey-level histograms: 256 counts, index = grey level.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

using Histogram = std::array<int, 256>;

// Calls word(q) for every word of eight pixels q[0..8) of p[0..n) that is not all black, and
// pixel(level) for each of the last n % 8 pixels; blocks of 32 black pixels, the bulk of a
// processed frame, are passed over at once. A block of 32 pixels q[0..32) that is not all black is
// first offered whole to block(q, any), `any` being the bitwise or of its four words; when that
// returns true, the block is done. Returns the number of black words passed over.
template<class Word, class Pixel, class Block>
std::uint64_t forEachLitWord(const std::uint8_t *p, std::size_t n, Word word, Pixel pixel,
                             Block block)
{
    const auto load = [](const std::uint8_t *q) {
        std::uint64_t value;
        std::memcpy(&value, q, sizeof value);
        return value;
    };
    std::uint64_t black = 0;
    const auto visit = [&](const std::uint8_t *q) {
        if (load(q) == 0)
            ++black;
        else
            word(q);
    };
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const std::uint64_t any =
            load(p + i) | load(p + i + 8) | load(p + i + 16) | load(p + i + 24);
        if (any == 0) {
            black += 4;
            continue;
        }
        if (block(p + i, any))
            continue;
        visit(p + i);
        visit(p + i + 8);
        visit(p + i + 16);
        visit(p + i + 24);
    }
    for (; i + 8 <= n; i += 8)
        visit(p + i);
    for (; i < n; ++i)
        pixel(p[i]);
    return black;
}

template<class Word, class Pixel>
std::uint64_t forEachLitWord(const std::uint8_t *p, std::size_t n, Word word, Pixel pixel)
{
    return forEachLitWord(p, n, word, pixel, [](const std::uint8_t *, std::uint64_t) {
        return false;
    });
}

// Sets all counts to 0, then counts every pixel of the width x height buffer.
void computeHistogram(const std::uint8_t *buffer, int width, int height, Histogram &histogram);

// The automatic glow threshold, 0..158: the first rise of the histogram seen from the bright end at
// a level holding at least 1 percent of the pixels, taken only at or below level 157. Pixels at or
// below the result are background. An empty histogram gives 0, an all-black frame 1.
int autoThreshold(const Histogram &histogram);

// Highest level from 255 down to 1 with a count above 0; 0 when none.
int histogramMaxLevel(const Histogram &histogram);
// Largest count among levels 1..255; 0 when none is above 0.
int histogramPeakCount(const Histogram &histogram);
// Lowest level with a count above 0, scanning up from level 0 (includeZero) or 1; 0 when none.
int histogramMinLevel(const Histogram &histogram, bool includeZero);
// Count-weighted mean of the levels 1..255, truncated; 0 when those counts are all 0.
int histogramMeanLevel(const Histogram &histogram);
// Level with the largest count, scanning up from 0 (includeZero) or 1; the lowest level wins a tie;
// 0 when no count is above 0.
int histogramModeLevel(const Histogram &histogram, bool includeZero);
// Sum of level x count over the levels from..to (limited to 0..255); 0 when to < from.
std::int64_t histogramWeightedSum(const Histogram &histogram, int from, int to);
// Sum of the counts of the levels from..to (limited to 0..255); 0 when to < from.
std::int64_t histogramCountSum(const Histogram &histogram, int from, int to);
// Lowest level below 255 with a count above 0, scanning up from 0 (includeZero) or 1; 255 when
// none.
int histogramFirstLevel(const Histogram &histogram, bool includeZero);
