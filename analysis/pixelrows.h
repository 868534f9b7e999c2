#pragma once

// Helpers over the pixels of one row of an 8-bit image: their sum, and the lit (non-zero) pixels as
// bits (bit x % 64 of word x / 64 is pixel x), with the count of set bits in a range of columns.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The sum of `length` pixels from `pixels` on.
std::uint32_t pixelSum(const std::uint8_t *pixels, int length);

// The sum of some pixels and the number of the non-zero ones in one word: the sum in the low 32
// bits, the count in the high 32 bits (the sum of a row fits in 32 bits).
inline std::uint32_t packedSum(std::uint64_t totals)
{
    return std::uint32_t(totals);
}
inline int packedCount(std::uint64_t totals)
{
    return int(totals >> 32);
}

// Running totals of `blocks` blocks of 16 pixels from `pixels` on, packed, in two parts (of the
// first and of the last eight pixels of the blocks) so that no step adds the two: the totals
// before block i are running[2 i] + running[2 i + 1] (0 for i = 0). On the way, the lit pixels
// of blocks litFirst..litLast (none when litFirst > litLast) as bits: bit k of lit[b] is pixel
// 16 b + k.
void blockRunningTotals(const std::uint8_t *pixels, int blocks, std::uint64_t *running,
                        int litFirst = 0, int litLast = -1, std::uint16_t *lit = nullptr);

inline int bitCount(std::uint64_t word)
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_popcountll(word);
#else
    word = word - ((word >> 1) & 0x5555555555555555ull);
    word = (word & 0x3333333333333333ull) + ((word >> 2) & 0x3333333333333333ull);
    word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((word * 0x0101010101010101ull) >> 56);
#endif
}

// Bits lo..hi of a word (0 <= lo <= hi <= 63).
inline std::uint64_t bitRange(int lo, int hi)
{
    return (~std::uint64_t(0) >> (63 - hi)) & (~std::uint64_t(0) << lo);
}

// The bits of columns from..to within word `word` (all other bits clear); 0 when the range misses
// the word.
inline std::uint64_t wordRangeMask(int word, int from, int to)
{
    const int base = word * 64;
    if (to < base || from > base + 63)
        return 0;
    return bitRange(from < base ? 0 : from - base, to > base + 63 ? 63 : to - base);
}

// The number of set bits of columns from..to (from <= to).
inline int countBits(const std::uint64_t *bits, int from, int to)
{
    const int firstWord = from >> 6;
    const int lastWord = to >> 6;
    if (firstWord == lastWord)
        return bitCount(bits[firstWord] & bitRange(from & 63, to & 63));
    int count = bitCount(bits[firstWord] & bitRange(from & 63, 63));
    for (int w = firstWord + 1; w < lastWord; ++w)
        count += bitCount(bits[w]);
    return count + bitCount(bits[lastWord] & bitRange(0, to & 63));
}

// Bits 0..count - 1 of a word (0 <= count <= 63).
inline std::uint64_t lowBits(int count)
{
    return (std::uint64_t(1) << count) - 1;
}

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

#if defined(__SSE2__)
// The packed totals of the bytes of v, in both 64-bit halves.
inline __m128i packedTotals(__m128i v)
{
    const __m128i zero = _mm_setzero_si128();
    // Per half: the sum in the low 32 bits, the count of non-zero bytes in the high 32 bits.
    const __m128i nonZero = _mm_min_epu8(v, _mm_set1_epi8(1));
    const __m128i halves =
        _mm_add_epi64(_mm_sad_epu8(v, zero), _mm_slli_epi64(_mm_sad_epu8(nonZero, zero), 32));
    return _mm_add_epi64(halves, _mm_shuffle_epi32(halves, _MM_SHUFFLE(1, 0, 3, 2)));
}
#endif

// The packed totals of the first `count` (0..15) of the 16 pixels from `block` on; `readable`
// tells whether all 16 may be read.
inline std::uint64_t blockHeadTotals(const std::uint8_t *block, int count, bool readable)
{
    if (count == 0)
        return 0;
#if defined(__SSE2__)
    if (readable) {
        // 0xFF for the first `count` bytes: the others are cleared, neither summed nor counted.
        alignas(16) static constexpr std::uint8_t kHead[32] = { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                                0xFF, 0xFF, 0xFF, 0xFF };
        const __m128i mask = _mm_loadu_si128(reinterpret_cast<const __m128i *>(kHead + 16 - count));
        const __m128i v =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(block)), mask);
        return std::uint64_t(_mm_cvtsi128_si64(packedTotals(v)));
    }
#else
    (void)readable;
#endif
    std::uint64_t totals = 0;
    for (int k = 0; k < count; ++k)
        totals += block[k] + (std::uint64_t(block[k] != 0) << 32);
    return totals;
}
