/*
 * Builds 256-entry colour tables from a grey-level histogram. fillBackground finds the first
 * occupied level above 0, paints every level below it as background and counts the pixels from
 * there up. The old palette then steps to its next colour each time the running count reaches an
 * equal share. The new palette does the same over nine main colours, then paints the brightest
 * remainder from the top down by fixed shares.
 */
#include "glowpalette.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// One entry per 8-bit grey level.
constexpr int levels = 256;

const std::array<QRgb, 11> oldColours = { 0xFFF9D158, 0xFFF6B26C, 0xFFF39181, 0xFFFA5890,
                                          0xFFBD58D0, 0xFF8700D5, 0xFF060BFF, 0xFF2284FF,
                                          0xFF3EC6FF, 0xFF3EF1FF, 0xFF3EF1FF };
const std::array<QRgb, 9> mainColours = { 0xFFF9D158, 0xFFF6B26C, 0xFFF39181,
                                          0xFFFA5890, 0xFFBD58D0, 0xFF8700D5,
                                          0xFF060BFF, 0xFF2284FF, 0xFF3EC6FF };
const std::array<QRgb, 6> topColours = { 0xFF3EF1FF, 0xFF82F6FF, 0xFFE6D6D9,
                                         0xFFFFA3B7, 0xFFFF5076, 0xFFFF0000 };
// Share of the top pixels that lies below each top colour, by the colour's index + 1.
const std::array<float, 10> topFractions = { 0.0f, 0.0f, 0.63f, 0.80f, 0.87f,
                                             0.93f, 0.97f, 1.0f, 0.0f, 0.0f };

// The first occupied level above 0 (levels when none), with the table's background filled below
// it; total receives the pixel count from that level up.
int fillBackground(const Histogram &histogram, bool striped, QVector<QRgb> &table,
                   std::int64_t &total)
{
    int first = 1;
    // Level 0 is never examined, so it is always background. If no level is occupied, first
    // becomes 256, the total is zero and the whole table is background.
    while (first < levels && histogram[std::size_t(first)] <= 0)
        ++first;
    total = 0;
    for (int level = first; level < levels; ++level)
        total += histogram[std::size_t(level)];
    for (int level = 0; level < first; ++level)
        table[level] = striped && (level % 2) ? 0xFFFAFAFA : 0xFFFFFFFF;
    return first;
}

std::int64_t roundedShare(float rest, float fraction)
{
    return std::int64_t(rest * fraction + 0.5f);
}

} // namespace

QVector<QRgb> oldPaletteColorTable(const Histogram &histogram, bool striped)
{
    QVector<QRgb> table(levels, 0xFFFFFFFF);
    std::int64_t total = 0;
    const int first = fillBackground(histogram, striped, table, total);
    const std::int64_t n = std::int64_t(oldColours.size());
    // Each colour takes about total / 11 pixels; taking the max with n keeps the step at least 1,
    // so 5 pixels give a step of 1 rather than 0.
    const std::int64_t step = std::max(total, n) / n;
    std::size_t colour = 0;
    std::int64_t sum = 0;
    for (int level = first; level < levels; ++level) {
        sum += histogram[std::size_t(level)];
        if (sum >= step) {
            // The colour advances at most once per level, however many shares a crowded level
            // spans, and it stops at the last colour.
            colour = std::min(colour + 1, oldColours.size() - 1);
            sum = 0;
        }
        table[level] = oldColours[colour];
    }
    return table;
}

QVector<QRgb> newPaletteColorTable(const Histogram &histogram, bool striped)
{
    QVector<QRgb> table(levels, 0xFFFFFFFF);
    std::int64_t total = 0;
    const int first = fillBackground(histogram, striped, table, total);
    const std::int64_t nA = std::int64_t(mainColours.size());
    // Dividing by ten rather than nine leaves a tenth share for the top colours: 1000 pixels give
    // a step of 100.
    const std::int64_t step = std::max(total, nA) / (nA + 1);

    // Main pass: the lower part of the glow, up to the level where the ninth share is used up.
    int stop = -1;
    std::int64_t k = 0;
    std::int64_t sum = 0;
    std::int64_t limit = step;
    for (int level = first; level < levels; ++level) {
        sum += histogram[std::size_t(level)];
        if (sum >= limit) {
            ++k;
            limit += step;
        }
        // k reaches nine after nine crossings, about 900 of 1000 pixels; this level and every
        // level above it go to the top pass.
        if (k == nA) {
            stop = level;
            break;
        }
        table[level] = mainColours[std::size_t(k)];
    }
    // If the shares never run out, as with an empty histogram, the table keeps only background and
    // main colours.
    if (stop < 0)
        return table;

    // Top pass, from the brightest level down to the stop level.
    float rest = 0.0f;
    for (int level = stop; level < levels; ++level)
        rest += float(histogram[std::size_t(level)]);
    int i = int(topColours.size()) - 1;
    // The first limit uses the fraction 0.97: the brightest colour takes levels from the top until
    // fewer than 97% of the remaining pixels are left below. The later limits of 0.93, 0.87, 0.80
    // and 0.63 hand over to the next colours down.
    std::int64_t limit2 = roundedShare(rest, topFractions[topColours.size()]);
    float left = rest;
    for (int level = levels - 1; level >= stop; --level) {
        table[level] = topColours[std::size_t(std::max(i, 0))];
        left -= float(histogram[std::size_t(level)]);
        if (left < float(limit2)) {
            // After the 0.63 band the index drops to 0 with a zero limit, which left never falls
            // below, so colour 0 fills every level down to the stop level.
            if (i - 1 > 0) {
                limit2 = roundedShare(rest, topFractions[std::size_t(i)]);
                i -= 1;
            } else {
                i = 0;
                limit2 = 0;
            }
        }
    }
    return table;
}
