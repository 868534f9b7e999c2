#include "analysis/glowcomponents.h"

#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"
#include "analysis/pixelrows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

int saturate(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// Pixels at or below the level become 0; bit x of `bits` tells whether pixel x is above it. The
// word of bits is built in a register and stored once it is full. Returns 0 when no pixel is.
std::uint64_t thresholdRow(std::uint8_t *row, int width, std::uint8_t level, std::uint64_t *bits)
{
    int x = 0;
    std::uint64_t word = 0;
    std::uint64_t any = 0;
#if defined(__SSE2__)
    // Unsigned v > level as a signed compare of both with the top bit flipped.
    const __m128i flip = _mm_set1_epi8(char(0x80));
    const __m128i limit = _mm_set1_epi8(char(level ^ 0x80));
    auto block = [&](int at) {
        __m128i *pixels = reinterpret_cast<__m128i *>(row + at);
        const __m128i v = _mm_loadu_si128(pixels);
        const __m128i above = _mm_cmpgt_epi8(_mm_xor_si128(v, flip), limit);
        _mm_storeu_si128(pixels, _mm_and_si128(v, above));
        return std::uint64_t(std::uint32_t(_mm_movemask_epi8(above)));
    };
    for (; x + 64 <= width; x += 64) {
        bits[x >> 6] = block(x) | block(x + 16) << 16 | block(x + 32) << 32 | block(x + 48) << 48;
        any |= bits[x >> 6];
    }
    for (; x + 16 <= width; x += 16)
        word |= block(x) << (x & 63);
#endif
    for (; x < width; ++x) {
        const bool above = row[x] > level;
        row[x] = above ? row[x] : 0;
        word |= std::uint64_t(above) << (x & 63);
        if ((x & 63) == 63) {
            bits[x >> 6] = word;
            any |= word;
            word = 0;
        }
    }
    if ((width & 63) != 0)
        bits[width >> 6] = word;
    return any | word;
}

inline std::uint64_t loadWord(const std::uint8_t *p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

inline void storeWord(std::uint8_t *p, std::uint64_t word)
{
    std::memcpy(p, &word, sizeof word);
}

// The sum of the eight bytes of a word.
inline std::uint32_t byteSum(std::uint64_t word)
{
    const std::uint64_t pairs =
        (word & 0x00FF00FF00FF00FFull) + ((word >> 8) & 0x00FF00FF00FF00FFull);
    return std::uint32_t((pairs * 0x0001000100010001ull) >> 48);
}

// Masks over the eight bytes of a word as they lie in memory, whatever the byte order.
struct ByteMasks
{
    std::array<std::uint64_t, 256> ofBits; // byte k all ones where bit k of the index is set
    std::array<std::uint64_t, 9> firstBytes; // the first n bytes all ones
};

const ByteMasks &byteMasks()
{
    static const ByteMasks masks = [] {
        ByteMasks m;
        for (unsigned bits = 0; bits < 256; ++bits) {
            std::uint8_t bytes[8];
            for (int k = 0; k < 8; ++k)
                bytes[k] = (bits >> k) & 1 ? 0xFF : 0;
            m.ofBits[bits] = loadWord(bytes);
        }
        for (int n = 0; n <= 8; ++n) {
            std::uint8_t bytes[8];
            for (int k = 0; k < 8; ++k)
                bytes[k] = k < n ? 0xFF : 0;
            m.firstBytes[std::size_t(n)] = loadWord(bytes);
        }
        return m;
    }();
    return masks;
}

// The sum of the pixels s..e of a row, of which `readable` bytes from its start may be read. A
// short run, as noise has them, is summed in one masked word.
inline std::uint32_t runSum(const std::uint8_t *row, int s, int e, std::size_t readable,
                            const ByteMasks &masks)
{
    const int length = e - s + 1;
    if (length <= 8 && std::size_t(s) + 8 <= readable)
        return byteSum(loadWord(row + s) & masks.firstBytes[std::size_t(length)]);
    return pixelSum(row + s, length);
}

// The totals of one component.
struct Totals
{
    int minX = std::numeric_limits<int>::max();
    int maxX = 0;
    int minY = std::numeric_limits<int>::max();
    int maxY = 0;
    std::int64_t pixelCount = 0;
    std::int64_t intensitySum = 0;
    std::int64_t sumX = 0;
    std::int64_t sumY = 0;
    std::int64_t lastIndex = 0;
};

// Number of set bits of each byte value.
constexpr std::array<std::uint8_t, 256> kBitsInByte = [] {
    std::array<std::uint8_t, 256> bits {};
    for (std::size_t value = 1; value < 256; ++value)
        bits[value] = std::uint8_t(bits[value / 2] + (value & 1));
    return bits;
}();

// The run starts of one row as bits (bit x of word x / 64 is pixel x), with the number of runs
// that start before each word and, byte by byte, before each byte within the word: together they
// give the run that holds a pixel with two table look-ups.
struct RunIndex
{
    std::vector<std::uint64_t> starts;
    std::vector<int> before;
    std::vector<std::uint64_t> beforeByte; // byte j: runs starting in bytes 0..j-1 of the word

    void reset(int words)
    {
        starts.assign(std::size_t(words) + 1, 0);
        before.assign(std::size_t(words) + 1, 0);
        beforeByte.assign(std::size_t(words) + 1, 0);
    }

    // Records the run starts of word w, of which `runs` lie in earlier words.
    void setWord(int w, std::uint64_t bits, int runs)
    {
        // Set bits per byte, then their running sum from byte to byte by one multiplication.
        std::uint64_t counts = bits - ((bits >> 1) & 0x5555555555555555ull);
        counts = (counts & 0x3333333333333333ull) + ((counts >> 2) & 0x3333333333333333ull);
        counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        starts[std::size_t(w)] = bits;
        before[std::size_t(w)] = runs;
        beforeByte[std::size_t(w)] = (counts * 0x0101010101010101ull) << 8;
    }

    // Index within the row of the run that holds the lit pixel `bit` of word `word`.
    int runAt(int word, int bit) const
    {
        const int shift = bit & 56;
        const unsigned upToBit =
            unsigned(starts[std::size_t(word)] >> shift) & (0xFFu >> (7 - (bit & 7)));
        return before[std::size_t(word)] + int((beforeByte[std::size_t(word)] >> shift) & 0xFF)
            + kBitsInByte[upToBit] - 1;
    }
};

// The pixels of removed components are counted by level as they are cleared only while they are
// at most this fraction (1 / n) of the frame; scattered noise has them by the tens of thousands, one or two
// per run, and then one pass over the frame costs less.
constexpr std::int64_t kMostRemovedCounted = 32;

// Connected-component labelling by runs. The result is the same as labelling pixel by pixel in
// raster order with the rule "a pixel joins its left and upper neighbour; when they belong to two
// components, the one with more pixels so far absorbs the other (the upper one on a tie)". The
// surviving label of each merge is the component that stays, so the components keep the order in
// which the pixel-wise scan lists them.
//
// Each row is a bit mask. Its runs come from the bits where a run starts and ends; the places
// where a run touches a run of the row above are the starts of the runs of (row & row above), one
// per touching pair, in the order the pixel-wise scan meets them. A merge can only happen there:
// at such a pixel x of run [s, e], the left neighbour's component holds all its pixels of earlier
// rows and of this row left of x, the upper one all of its pixels so far. A run's own pixels are
// counted to its component up front, so the left count at x is the component's count minus the
// e + 1 - x pixels of the run not yet reached. The step per touching pair is thus free of
// branches but for the label lookup, whatever the scatter of the pixels; elsewhere, too, jumps
// depend on words of 64 pixels rather than on single runs, so that noise costs few mispredicted
// jumps.
// The working storage is kept per thread, so that frame after frame reuses it.
class RunLabeller
{
public:
    // Thresholds the buffer in place and labels its runs.
    void label(std::uint8_t *buffer, int width, int height, std::uint8_t level)
    {
        m_width = width;
        m_height = height;
        m_words = (width + 63) / 64;
        const std::size_t stride = std::size_t(m_words) + 1;
        const std::size_t maxRunsPerRow = std::size_t(width) / 2 + 1;
        // Row -1 of the lit bits is empty, and so is the word after each row.
        growTo(m_lit, (std::size_t(height) + 1) * stride);
        std::fill_n(m_lit.begin(), stride, 0);
        m_above.reset(m_words);
        m_current.reset(m_words);
        // Run 0 and label 0 are spares that belong to no component: a step that has no use for
        // the value it reads reads them, instead of waiting for a store just made.
        m_rowStart.assign(std::size_t(height) + 1, 1);
        std::size_t runs = 1;
        std::size_t labels = 1;
        growTo(m_label, 1);
        growTo(m_parent, 1);
        growTo(m_count, 1);
        m_label[0] = 0;
        m_parent[0] = 0;
        m_count[0] = 0;
        for (int y = 0; y < height; ++y) {
            // Room for a full row of runs and labels, plus the slot every label step writes.
            growTo(m_start, runs + maxRunsPerRow);
            growTo(m_end, runs + maxRunsPerRow);
            growTo(m_label, runs + maxRunsPerRow);
            growTo(m_parent, labels + maxRunsPerRow + 1);
            growTo(m_count, labels + maxRunsPerRow + 1);

            std::uint8_t *row = buffer + std::size_t(y) * std::size_t(width);
            std::uint64_t *lit = litRow(y);
            const bool anyLit = thresholdRow(row, width, level, lit) != 0;
            lit[m_words] = 0;
            const std::size_t first = runs;
            // A row with nothing lit has no runs, and the next row meets nothing above.
            if (!anyLit) {
                m_rowStart[std::size_t(y) + 1] = runs;
                continue;
            }
            runs += findRuns(lit, m_words, m_current, m_start.data() + first, m_end.data() + first);

            // A run whose first pixel has nothing lit above starts a component of its own.
            const std::uint64_t *above = litRow(y - 1);
            for (std::size_t r = first; r < runs; ++r) {
                const int s = m_start[r];
                const bool starts = ((above[s >> 6] >> (s & 63)) & 1) == 0;
                m_parent[labels] = int(labels);
                m_count[labels] = m_end[r] - s + 1;
                // A run that continues the component above gets its label at its first contact;
                // until then the next free label stands in, so that reading it is harmless.
                m_label[r] = int(labels);
                labels += starts;
            }
            joinRows(y, first, m_rowStart[std::size_t(std::max(y - 1, 0))]);

            m_rowStart[std::size_t(y) + 1] = runs;
            std::swap(m_above, m_current);
        }
        m_labels = labels;
    }

    // The components in the order of their first pixel, with their totals. Those with fewer than
    // minSize pixels are cleared from the buffer instead and their pixels added to `removed`.
    // With removedLevels, the grey levels of the cleared pixels are counted there, unless they
    // are so many (scattered noise) that counting the frame again costs less; returns whether
    // they were counted.
    bool collect(std::uint8_t *buffer, int minSize, std::vector<Totals> &kept,
                 std::int64_t &removed, std::array<std::uint32_t, 256> *removedLevels)
    {
        // Each surviving label that stays gets its place in the list, in the order of the labels;
        // every other label then takes the place of the label that absorbed it.
        m_entry.resize(m_labels);
        m_keptLabels.resize(m_labels);
        int keptCount = 0;
        std::int64_t removedHere = 0;
        for (std::size_t label = 1; label < m_labels; ++label) {
            const bool root = m_parent[label] == int(label);
            const bool big = m_count[label] >= minSize;
            m_entry[label] = root && big ? keptCount : -1;
            m_keptLabels[std::size_t(keptCount)] = int(label);
            keptCount += root && big;
            removedHere += root && !big ? m_count[label] : 0;
        }
        removed += removedHere;
        if (removedHere > std::int64_t(m_width) * m_height / kMostRemovedCounted)
            removedLevels = nullptr;
        for (std::size_t label = 1; label < m_labels; ++label) {
            // Mostly the root is at most two steps away.
            int root = m_parent[std::size_t(m_parent[label])];
            if (m_parent[std::size_t(root)] != root)
                root = find(root);
            m_entry[label] = m_entry[std::size_t(root)];
        }
        kept.assign(std::size_t(keptCount), Totals());
        for (int k = 0; k < keptCount; ++k)
            kept[std::size_t(k)].pixelCount = m_count[std::size_t(m_keptLabels[std::size_t(k)])];

        const ByteMasks &masks = byteMasks();
        const std::size_t maxRunsPerRow = std::size_t(m_width) / 2 + 1;
        growTo(m_keptRuns, maxRunsPerRow);
        m_dropStarts.assign(std::size_t(m_words) + 1, 0);
        for (int y = 0; y < m_height; ++y) {
            if (m_rowStart[std::size_t(y)] == m_rowStart[std::size_t(y) + 1])
                continue;
            std::uint8_t *row = buffer + std::size_t(y) * std::size_t(m_width);
            // The first pixels of the removed runs as bits, a word at a time in a register (the
            // words are 0 between rows); the kept runs in a list.
            std::uint64_t dropWord = 0;
            int word = 0;
            std::uint64_t anyDropped = 0;
            std::size_t keptRuns = 0;
            for (std::size_t r = m_rowStart[std::size_t(y)]; r < m_rowStart[std::size_t(y) + 1];
                 ++r) {
                const int s = m_start[r];
                const bool drop = m_entry[std::size_t(m_label[r])] < 0;
                dropWord = (s >> 6) == word ? dropWord : 0;
                word = s >> 6;
                dropWord |= std::uint64_t(drop) << (s & 63);
                m_dropStarts[std::size_t(word)] = dropWord;
                anyDropped |= std::uint64_t(drop);
                m_keptRuns[keptRuns] = r;
                keptRuns += !drop;
            }
            if (anyDropped != 0)
                clearRuns(row, litRow(y), masks, removedLevels);

            const std::size_t readable = std::size_t(m_height - y) * std::size_t(m_width);
            for (std::size_t k = 0; k < keptRuns; ++k) {
                const std::size_t r = m_keptRuns[k];
                const int s = m_start[r];
                const int e = m_end[r];
                Totals &t = kept[std::size_t(m_entry[std::size_t(m_label[r])])];
                const std::int64_t count = e - s + 1;
                t.intensitySum += runSum(row, s, e, readable, masks);
                t.sumX += (std::int64_t(s) + e) * count / 2;
                t.sumY += std::int64_t(y) * count;
                t.minX = std::min(t.minX, s);
                t.maxX = std::max(t.maxX, e);
                t.minY = std::min(t.minY, y);
                t.maxY = y; // rows come in order
                t.lastIndex = std::int64_t(y) * m_width + e; // and runs within a row
            }
        }
        return removedLevels != nullptr;
    }

private:
    // Grows v to at least `size` elements, doubling, so that frame after frame it settles.
    template<class T>
    static void growTo(std::vector<T> &v, std::size_t size)
    {
        if (v.size() < size)
            v.resize(std::max(size, v.size() * 2));
    }

    // The lit bits of row y, for -1 <= y < height.
    std::uint64_t *litRow(int y)
    {
        return m_lit.data() + std::size_t(y + 1) * (std::size_t(m_words) + 1);
    }

    // Clears the runs of the row that start at a bit of m_dropStarts, counting the grey levels
    // they held in removedLevels when it is given. Adding a run's first bit
    // to the lit bits carries through the run and stops just after it, so the bits that change
    // and were lit are the run's.
    void clearRuns(std::uint8_t *row, const std::uint64_t *lit, const ByteMasks &masks,
                   std::array<std::uint32_t, 256> *removedLevels)
    {
        std::uint64_t carry = 0;
        for (int w = 0; w < m_words; ++w) {
            const std::uint64_t bits = lit[w];
            const std::uint64_t partial = bits + m_dropStarts[std::size_t(w)];
            m_dropStarts[std::size_t(w)] = 0;
            const std::uint64_t sum = partial + carry;
            carry = std::uint64_t(partial < bits) | std::uint64_t(sum < partial);
            const std::uint64_t drop = (sum ^ bits) & bits;
            if (drop == 0)
                continue;
            const int base = w * 64;
            for (int g = 0; g < 8 && base + g * 8 < m_width; ++g) {
                const int x = base + g * 8;
                const unsigned byteBits = unsigned(drop >> (g * 8)) & 0xFF;
                if (removedLevels) {
                    for (unsigned b = byteBits; b != 0; b &= b - 1)
                        ++(*removedLevels)[row[x + lowestSetBit(b)]];
                }
                if (x + 8 <= m_width) {
                    storeWord(row + x, loadWord(row + x) & ~masks.ofBits[byteBits]);
                } else {
                    for (int k = 0; x + k < m_width; ++k)
                        row[x + k] = (byteBits >> k) & 1 ? 0 : row[x + k];
                }
            }
        }
    }

    // Writes the first and last pixel of every run of the row; returns the number of runs.
    static std::size_t findRuns(const std::uint64_t *lit, int words, RunIndex &index, int *start,
                                int *end)
    {
        std::size_t starts = 0;
        std::size_t ends = 0;
        std::uint64_t carry = 0; // last pixel of the previous word
        for (int w = 0; w < words; ++w) {
            const std::uint64_t bits = lit[w];
            // A word with nothing lit holds no run; its index entries are never read.
            if (bits == 0) {
                carry = 0;
                continue;
            }
            const std::uint64_t nextBit = lit[w + 1] & 1;
            std::uint64_t first = bits & ~((bits << 1) | carry);
            std::uint64_t last = bits & ~((bits >> 1) | (nextBit << 63));
            carry = bits >> 63;
            index.setWord(w, first, int(starts));
            const int base = w * 64;
            while (first != 0) {
                start[starts++] = base + lowestSetBit(first);
                first &= first - 1;
            }
            while (last != 0) {
                end[ends++] = base + lowestSetBit(last);
                last &= last - 1;
            }
        }
        return starts;
    }

    // Joins the runs of row y, from index `first` on, to those of the row above, from index
    // `aboveFirst` on.
    void joinRows(int y, std::size_t first, std::size_t aboveFirst)
    {
        const std::uint64_t *lit = litRow(y);
        const std::uint64_t *above = litRow(y - 1);
        // The run of the previous contact, and the label and count its component had after it:
        // a run's later contacts take them from here instead of from the stores just made.
        std::size_t lastRun = 0;
        int lastStay = 0;
        std::int64_t lastCount = 0;
        std::uint64_t carry = 0;
        for (int w = 0; w < m_words; ++w) {
            const std::uint64_t touching = lit[w] & above[w];
            std::uint64_t contacts = touching & ~((touching << 1) | carry);
            carry = touching >> 63;
            while (contacts != 0) {
                const int bit = lowestSetBit(contacts);
                contacts &= contacts - 1;
                const int x = w * 64 + bit;
                const std::size_t r = first + std::size_t(m_current.runAt(w, bit));
                const std::size_t upper = aboveFirst + std::size_t(m_above.runAt(w, bit));
                // Run r touches run `upper` of the row above, first at pixel x.
                const int s = m_start[r];
                const int e = m_end[r];
                const int up = find(m_label[upper]);
                // Where the run's first pixel touches, it simply continues the component above.
                const bool continues = x == s;
                const bool sameRun = r == lastRun;
                const int own = m_label[sameRun ? 0 : r];
                const std::int64_t ownCount = m_count[std::size_t(own)];
                const int left = continues ? up : sameRun ? lastStay : own;
                const std::int64_t upCount = m_count[std::size_t(up)] + (continues ? e - s + 1 : 0);
                const std::int64_t leftCount = continues ? upCount : sameRun ? lastCount : ownCount;
                const bool leftStays = leftCount - (e + 1 - x) > upCount;
                const int stay = leftStays ? left : up;
                const std::int64_t count = left != up ? leftCount + upCount : upCount;
                // Both get the merged count and parent: the stores' places do not wait for the
                // comparison, and the one that is gone is never read again.
                m_count[std::size_t(left)] = count;
                m_count[std::size_t(up)] = count;
                m_parent[std::size_t(left)] = stay;
                m_parent[std::size_t(up)] = stay;
                m_label[r] = stay;
                lastRun = r;
                lastStay = stay;
                lastCount = count;
            }
        }
    }

    int find(int label)
    {
        while (m_parent[std::size_t(label)] != label) {
            const int grandParent = m_parent[std::size_t(m_parent[std::size_t(label)])];
            m_parent[std::size_t(label)] = grandParent;
            label = grandParent;
        }
        return label;
    }

    int m_width = 0;
    int m_height = 0;
    int m_words = 0; // 64-bit words per row
    std::vector<std::uint64_t> m_lit; // per row: pixels above the level, one bit each
    RunIndex m_above;
    RunIndex m_current;
    std::vector<int> m_start; // per run: first pixel
    std::vector<int> m_end; // per run: last pixel
    std::vector<int> m_label; // per run: its label, once its row is done
    std::vector<std::size_t> m_rowStart; // first run of each row, and the end of the last
    std::size_t m_labels = 0;
    std::vector<int> m_parent; // per label: the label that absorbed it, or itself
    std::vector<std::int64_t> m_count; // per label: pixels so far (valid for surviving labels)
    std::vector<int> m_entry; // per label: its component's place in the list, or -1
    std::vector<int> m_keptLabels; // per kept component: its label
    std::vector<std::size_t> m_keptRuns; // the kept runs of a row
    std::vector<std::uint64_t> m_dropStarts; // the first pixels of a row's removed runs
};

// Working storage of the labelling, kept per thread between frames.
// Frames up to this size keep their labelling scratch for the next frame.
constexpr std::int64_t kKeptScratchPixels = 1280 * 1024;

struct LabelScratch
{
    RunLabeller labeller;
    std::vector<Totals> components;
};

} // namespace

namespace {

void labelComponents(std::uint8_t *buffer, int width, int height, int minSize,
                     GlowAnalysis &record, std::uint8_t level, Histogram *levels)
{
    computeHistogram(buffer, width, height, record.spectrum);
    if (levels)
        levels->fill(0);
    if (level == 255)
        level = std::uint8_t(autoThreshold(record.spectrum));
    record.threshold = level;
    record.components.clear();

    std::int64_t area = 0;
    std::int64_t removedArea = 0;
    std::int64_t intensity = 0;
    std::int64_t sumX = 0;
    std::int64_t sumY = 0;
    if (width > 0 && height > 0) {
        thread_local std::unique_ptr<LabelScratch> scratch;
        if (!scratch)
            scratch = std::make_unique<LabelScratch>();
        scratch->labeller.label(buffer, width, height, level);
        // The levels of the pixels that the threshold keeps are those of the received frame but
        // for the small components' pixels, which are counted as they are cleared.
        std::array<std::uint32_t, 256> removedLevels {};
        const std::int64_t pixels = std::int64_t(width) * height;
        const bool derive = levels && pixels <= std::numeric_limits<int>::max();
        const bool counted = scratch->labeller.collect(
                buffer, minSize, scratch->components, removedArea, derive ? &removedLevels : nullptr);
        if (counted) {
            std::int64_t lit = 0;
            for (int v = int(level) + 1; v < 256; ++v) {
                const std::size_t at = std::size_t(v);
                (*levels)[at] = record.spectrum[at] - int(removedLevels[at]);
                lit += (*levels)[at];
            }
            (*levels)[0] = int(pixels - lit);
        } else if (levels) {
            computeHistogram(buffer, width, height, *levels);
        }
        const std::vector<Totals> &found = scratch->components;
        for (const Totals &c : found) {
            GlowComponent kept;
            kept.minX = c.minX;
            kept.maxX = c.maxX;
            kept.minY = c.minY;
            kept.maxY = c.maxY;
            kept.sumX = saturate(c.sumX);
            kept.sumY = saturate(c.sumY);
            kept.pixelCount = saturate(c.pixelCount);
            kept.intensitySum = saturate(c.intensitySum);
            kept.lastIndex = saturate(c.lastIndex);
            record.components.push_back(kept);
            area += c.pixelCount;
            intensity += c.intensitySum;
            sumX += c.sumX;
            sumY += c.sumY;
        }
        // The scratch settles at the size of the camera's frames; what a far larger picture
        // needed is given back at once.
        if (std::int64_t(width) * height > kKeptScratchPixels)
            scratch.reset();
    }

    record.RemovedArea = saturate(std::int64_t(record.RemovedArea) + removedArea);
    record.Area = saturate(std::int64_t(record.Area) + area);
    record.Intensity = saturate(std::int64_t(record.Intensity) + intensity);
    record.SumX = saturate(std::int64_t(record.SumX) + sumX);
    record.SumY = saturate(std::int64_t(record.SumY) + sumY);
    if (record.Area == 0) {
        record.MidIntensity = 0.0;
        record.CX = width * 0.5;
        record.CY = height * 0.5;
    } else {
        record.MidIntensity = double(record.Intensity) / record.Area;
        record.CX = double(record.SumX) / record.Area;
        record.CY = double(record.SumY) / record.Area;
    }
}

} // namespace

void labelGlowComponents(std::uint8_t *buffer, int width, int height, int minSize,
                         GlowAnalysis &record, std::uint8_t level)
{
    labelComponents(buffer, width, height, minSize, record, level, nullptr);
}

void labelGlowComponents(std::uint8_t *buffer, int width, int height, int minSize,
                         GlowAnalysis &record, std::uint8_t level, Histogram &levels)
{
    labelComponents(buffer, width, height, minSize, record, level, &levels);
}

namespace {

// Takes the pixels p[0..n), which are about to be cleared, out of the histogram and counts them
// as black. Mostly they are black already, and blocks of those are passed over.
void forgetLevels(const std::uint8_t *p, std::size_t n, Histogram &levels)
{
    std::int64_t cleared = 0;
    forEachLitWord(
            p, n,
            [&](const std::uint8_t *q) {
                for (int k = 0; k < 8; ++k)
                    --levels[q[k]];
                cleared += 8;
            },
            [&](std::uint8_t level) {
                --levels[level];
                ++cleared;
            });
    levels[0] = int(levels[0] + cleared);
}

// Clears n pixels from p on, keeping the histogram up to date when one is given.
inline void clearPixels(std::uint8_t *p, std::size_t n, Histogram *levels)
{
    if (levels)
        forgetLevels(p, n, *levels);
    std::memset(p, 0, n);
}

void eraseCircle(std::uint8_t *buffer, int width, int height, int centreX, int centreY,
                 int radius, Histogram *levels)
{
    if (width <= 0 || height <= 0)
        return;
    const std::int64_t r2 = std::int64_t(radius) * radius;
    // A row keeps all its pixels when the one farthest from the centre column stays (its square
    // is known below 2^62).
    const std::int64_t farX = std::max(std::abs(std::int64_t(centreX)),
                                       std::abs(std::int64_t(centreX) - (width - 1)));
    const std::int64_t farX2 = farX < (std::int64_t(1) << 31) ? farX * farX : -1;
    for (int y = 0; y < height; ++y) {
        std::uint8_t *row = buffer + std::size_t(y) * std::size_t(width);
        const std::int64_t dy = std::int64_t(centreY) - y;
        const std::int64_t room = r2 - dy * dy; // a pixel stays when dx^2 < room
        if (room <= 0) {
            clearPixels(row, std::size_t(width), levels);
            continue;
        }
        if (farX2 >= 0 && farX2 < room)
            continue;
        // The largest |dx| with dx^2 <= room - 1, in exact integers.
        std::int64_t reach = std::int64_t(std::sqrt(double(room - 1)));
        while (reach * reach > room - 1)
            --reach;
        while ((reach + 1) * (reach + 1) <= room - 1)
            ++reach;
        const std::int64_t first = std::clamp<std::int64_t>(centreX - reach, 0, width);
        const std::int64_t last = std::clamp<std::int64_t>(centreX + reach + 1, first, width);
        clearPixels(row, std::size_t(first), levels);
        clearPixels(row + last, std::size_t(width - last), levels);
    }
}

} // namespace

void eraseOutsideCircle(std::uint8_t *buffer, int width, int height, int centreX, int centreY,
                        int radius)
{
    eraseCircle(buffer, width, height, centreX, centreY, radius, nullptr);
}

void eraseOutsideCircle(std::uint8_t *buffer, int width, int height, int centreX, int centreY,
                        int radius, Histogram &levels)
{
    eraseCircle(buffer, width, height, centreX, centreY, radius, &levels);
}

bool insideOuterContour(const GlowContour &contour, int rayCount, int dx, int dy)
{
    const int n = std::min(rayCount, int(contour.size()));
    if (n < 1)
        return false;
    constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
    double a = std::atan2(double(dy), double(dx));
    if (a < 0.0)
        a += kTwoPi;
    if (a > kTwoPi)
        a -= kTwoPi;
    const double r = std::sqrt(double(dx) * dx + double(dy) * dy);
    const double degrees = a * 57.29577951308232;
    const double whole = std::trunc(degrees);
    const int t = int(std::int64_t(n) * int(whole) / 360);
    const int i = std::min(t, n - 1);
    const int j = t < n - 1 ? t + 1 : 0;
    const double f = degrees - whole;
    return r <= contour[std::size_t(i)].outerRadius * (1.0 - f)
        + f * contour[std::size_t(j)].outerRadius;
}

namespace {

// The box of the outer contour's points and the least and greatest outer radius; false when the
// glow touches the border (or there is no contour), which cleaning leaves alone.
bool outerBox(const GlowAnalysis &record, int width, int height, int &minX, int &maxX, int &minY,
              int &maxY, int &rMin, int &rMax)
{
    const int n = std::min(record.CountourSize, int(record.contour.size()));
    if (n < 1 || width <= 0 || height <= 0)
        return false;
    minX = width - 1;
    maxX = 0;
    minY = height - 1;
    maxY = 0;
    rMin = width;
    rMax = 0;
    for (int k = 0; k < n; ++k) {
        const ContourRay &ray = record.contour[std::size_t(k)];
        minX = std::min(minX, ray.outerX);
        maxX = std::max(maxX, ray.outerX);
        minY = std::min(minY, ray.outerY);
        maxY = std::max(maxY, ray.outerY);
        rMin = std::min(rMin, ray.outerRadius);
        rMax = std::max(rMax, ray.outerRadius);
    }
    return !(minX < 0 || minX >= width - 1 || maxX >= width - 1 || minY < 0 || minY >= height - 1
             || maxY >= height - 1);
}

} // namespace

namespace {

void cleanOutside(std::uint8_t *buffer, int width, int height, const GlowAnalysis &record,
                  Histogram *levels)
{
    const int n = std::min(record.CountourSize, int(record.contour.size()));
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int rMin = 0;
    int rMax = 0;
    // A glow that touches the border is left as it is.
    if (!outerBox(record, width, height, minX, maxX, minY, maxY, rMin, rMax))
        return;

    const int cx = truncToInt(record.CX);
    const int cy = truncToInt(record.CY);
    const std::int64_t rMin2 = std::int64_t(rMin) * rMin;
    const std::int64_t rMax2 = std::int64_t(rMax) * rMax;
    const std::size_t w = std::size_t(width);
    // The histogram follows what is cleared while the glow's rows are at least half the frame;
    // with fewer, counting those rows afterwards reads less (the rest is black then).
    Histogram *const forgetting = 2 * (maxY - minY) >= height ? levels : nullptr;
    std::int64_t cleared = 0;
    clearPixels(buffer, std::size_t(minY) * w, forgetting);
    for (int y = minY; y < maxY; ++y) {
        std::uint8_t *row = buffer + std::size_t(y) * w;
        clearPixels(row, std::size_t(minX), forgetting);
        clearPixels(row + maxX, std::size_t(width - maxX), forgetting);
        const std::int64_t dy = std::int64_t(y) - cy;
        for (int x = minX; x < maxX; ++x) {
            // Clearing a dark pixel changes nothing.
            if (row[x] == 0)
                continue;
            const std::int64_t dx = std::int64_t(x) - cx;
            const std::int64_t d2 = dx * dx + dy * dy;
            if (d2 < rMin2)
                continue;
            if (d2 > rMax2 || !insideOuterContour(record.contour, n, int(dx), int(dy))) {
                if (forgetting)
                    --(*forgetting)[row[x]];
                ++cleared;
                row[x] = 0;
            }
        }
    }
    clearPixels(buffer + std::size_t(maxY) * w, std::size_t(height - maxY) * w, forgetting);
    if (forgetting) {
        (*forgetting)[0] = int((*forgetting)[0] + cleared);
    } else if (levels) {
        computeHistogram(buffer + std::size_t(minY) * w, width, maxY - minY, *levels);
        const std::int64_t black = (*levels)[0] + std::int64_t(height - (maxY - minY)) * width;
        (*levels)[0] = int(std::min<std::int64_t>(black, std::numeric_limits<int>::max()));
    }
}

} // namespace

void cleanOutsideGlow(std::uint8_t *buffer, int width, int height, const GlowAnalysis &record)
{
    cleanOutside(buffer, width, height, record, nullptr);
}

void cleanOutsideGlow(std::uint8_t *buffer, int width, int height, const GlowAnalysis &record,
                      Histogram &levels)
{
    cleanOutside(buffer, width, height, record, &levels);
}
