#pragma once

// Helpers over the pixels of one row of an 8-bit image: their sum, and the lit (non-zero) pixels as
// bits (bit x % 64 of word x / 64 is pixel x), with the count of set bits in a range of columns.

#include <cstdint>

// The sum of `length` pixels from `pixels` on.
std::uint32_t pixelSum(const std::uint8_t *pixels, int length);

// Sets the bits of the non-zero pixels of row columns from..to (from <= to) and clears the other
// bits of the words that hold them: words from / 64 .. to / 64 of `bits` are written.
void litPixelBits(const std::uint8_t *row, int from, int to, std::uint64_t *bits);

// The number of set bits of columns from..to (from <= to).
int countBits(const std::uint64_t *bits, int from, int to);

// The bits of columns from..to within word `word` (all other bits clear); 0 when the range misses
// the word.
std::uint64_t wordRangeMask(int word, int from, int to);

// Lowest set bit of a non-zero word.
inline int lowestSetBit(std::uint64_t word)
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctzll(word);
#else
    // De Bruijn multiplication: the isolated lowest bit selects a unique top six bits.
    static constexpr int kPosition[64] = { 0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38,
                                           29, 17, 4,  62, 55, 59, 36, 53, 51, 43, 22, 45, 39,
                                           33, 30, 24, 18, 12, 5,  63, 47, 56, 27, 60, 41, 37,
                                           16, 54, 35, 52, 21, 44, 32, 23, 11, 46, 26, 40, 15,
                                           34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6 };
    return kPosition[((word & (~word + 1)) * 0x03F79D71B4CB0A89ull) >> 58];
#endif
}
