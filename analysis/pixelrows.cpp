#include "analysis/pixelrows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

inline std::uint64_t loadWord(const std::uint8_t *p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The sum of the eight bytes of a word.
inline std::uint32_t byteSum(std::uint64_t word)
{
    const std::uint64_t pairs =
        (word & 0x00FF00FF00FF00FFull) + ((word >> 8) & 0x00FF00FF00FF00FFull);
    return std::uint32_t((pairs * 0x0001000100010001ull) >> 48);
}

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

} // namespace

std::uint32_t pixelSum(const std::uint8_t *pixels, int length)
{
    std::uint32_t sum = 0;
    int k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i total = zero;
    for (; k + 16 <= length; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + k));
        total = _mm_add_epi64(total, _mm_sad_epu8(v, zero));
    }
    sum = std::uint32_t(_mm_cvtsi128_si32(total))
        + std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(total, 8)));
#endif
    for (; k + 8 <= length; k += 8)
        sum += byteSum(loadWord(pixels + k));
    for (; k < length; ++k)
        sum += pixels[k];
    return sum;
}

void litPixelBits(const std::uint8_t *row, int from, int to, std::uint64_t *bits)
{
    const int firstWord = from >> 6;
    const int lastWord = to >> 6;
    for (int w = firstWord; w <= lastWord; ++w) {
        const int lo = w == firstWord ? from & 63 : 0;
        const int hi = w == lastWord ? to & 63 : 63;
        const std::uint8_t *p = row + w * 64;
        std::uint64_t word = 0;
        int c = lo;
        for (; c <= hi && (c & 15) != 0; ++c)
            word |= std::uint64_t(p[c] != 0) << c;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        for (; c + 15 <= hi; c += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + c));
            const unsigned dark = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
            word |= std::uint64_t(~dark & 0xFFFFu) << c;
        }
#endif
        for (; c <= hi; ++c)
            word |= std::uint64_t(p[c] != 0) << c;
        bits[w] = word;
    }
}

int countBits(const std::uint64_t *bits, int from, int to)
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

std::uint64_t wordRangeMask(int word, int from, int to)
{
    const int base = word * 64;
    if (to < base || from > base + 63)
        return 0;
    const int lo = from < base ? 0 : from - base;
    const int hi = to > base + 63 ? 63 : to - base;
    return bitRange(lo, hi);
}
