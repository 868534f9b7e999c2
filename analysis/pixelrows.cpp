/*
 * Sums the bytes of 8-bit pixel rows, using SSE2 where available and falling back to words and
 * single bytes. It also builds per-block running totals that pack a pixel sum together with a
 * count of non-zero pixels. Each block adds two 64-bit entries after a leading zero pair, so
 * running needs 2 * blocks + 2 entries.
 */
#include "analysis/pixelrows.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

inline std::uint64_t loadWord(const std::uint8_t *p)
{
    std::uint64_t word;
    // memcpy reads the eight bytes at any alignment.
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The sum of the eight bytes of a word.
inline std::uint32_t byteSum(std::uint64_t word)
{
    // Adjacent bytes are added into four 16-bit lanes of at most 510 each. The multiply gathers
    // all four lanes into the top one, at most 2040, and the shift takes that lane out.
    const std::uint64_t pairs =
        (word & 0x00FF00FF00FF00FFull) + ((word >> 8) & 0x00FF00FF00FF00FFull);
    return std::uint32_t((pairs * 0x0001000100010001ull) >> 48);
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
        // Summing against zero puts each 8-byte half's total in its own 64-bit lane; the two lanes
        // are added once, after the loop.
        total = _mm_add_epi64(total, _mm_sad_epu8(v, zero));
    }
    sum = std::uint32_t(_mm_cvtsi128_si32(total))
        + std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(total, 8)));
#endif
    // Whatever is left is finished a word at a time, then a byte at a time, so any length works.
    for (; k + 8 <= length; k += 8)
        sum += byteSum(loadWord(pixels + k));
    for (; k < length; ++k)
        sum += pixels[k];
    return sum;
}

void blockRunningTotals(const std::uint8_t *pixels, int blocks, std::uint64_t *running,
                        int litFirst, int litLast, std::uint16_t *lit)
{
#if defined(__SSE2__)
    running[0] = 0;
    running[1] = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    __m128i total = zero;
    const auto add = [&](int b, __m128i v) {
        // The sum goes in the low 32 bits of each lane. Bytes clamped to 0 or 1 give the non-zero
        // count, which is shifted into the high 32 bits.
        const __m128i counts = _mm_slli_epi64(_mm_sad_epu8(_mm_min_epu8(v, one), zero), 32);
        total = _mm_add_epi64(total, _mm_or_si128(_mm_sad_epu8(v, zero), counts));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(running + 2 * b + 2), total);
    };
    const auto load = [pixels](int b) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + b * 16));
    };
    // The lit range is clamped to the blocks. When litFirst is above litLast the range is empty,
    // and lit is never written.
    const int litStart = std::max(0, std::min(litFirst, blocks));
    const int litEnd = std::max(litStart, std::min(litLast + 1, blocks));
    int b = 0;
    for (; b < litStart; ++b)
        add(b, load(b));
    for (; b < litEnd; ++b) {
        const __m128i v = load(b);
        lit[b] = std::uint16_t(~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero))));
        add(b, v);
    }
    for (; b < blocks; ++b)
        add(b, load(b));
#else
    std::uint64_t total = 0;
    running[0] = 0;
    running[1] = 0;
    for (int b = 0; b < blocks; ++b) {
        unsigned bits = 0;
        for (int k = 0; k < 16; ++k) {
            const std::uint8_t pixel = pixels[b * 16 + k];
            // One addition adds the pixel to the sum in the low 32 bits and, when it is non-zero,
            // 1 to the count in the high 32 bits.
            total += pixel + (std::uint64_t(pixel != 0) << 32);
            bits |= unsigned(pixel != 0) << k;
        }
        running[2 * b + 2] = total;
        running[2 * b + 3] = 0;
        if (litFirst <= b && b <= litLast)
            lit[b] = std::uint16_t(bits);
    }
#endif
}
