#include "analysis/glowcomponents.h"

#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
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

// A horizontal run of glow pixels of one row and the component label it was given.
struct Run
{
    int start;
    int end; // inclusive
    int label;
    int intensity; // sum of the run's grey levels
};

// Pixels at or below the level become 0; bit x of `bits` tells whether pixel x is above it.
void thresholdRow(std::uint8_t *row, int width, std::uint8_t level, std::uint64_t *bits)
{
    std::memset(bits, 0, std::size_t((width + 63) / 64) * sizeof(std::uint64_t));
    int x = 0;
#if defined(__SSE2__)
    // Unsigned v > level as a signed compare of both with the top bit flipped.
    const __m128i flip = _mm_set1_epi8(char(0x80));
    const __m128i limit = _mm_set1_epi8(char(level ^ 0x80));
    for (; x + 16 <= width; x += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x));
        const __m128i above = _mm_cmpgt_epi8(_mm_xor_si128(v, flip), limit);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(row + x), _mm_and_si128(v, above));
        const std::uint64_t mask = std::uint32_t(_mm_movemask_epi8(above));
        bits[x >> 6] |= mask << (x & 63);
    }
#endif
    for (; x < width; ++x) {
        const bool above = row[x] > level;
        row[x] = above ? row[x] : 0;
        bits[x >> 6] |= std::uint64_t(above) << (x & 63);
    }
}

// The first pixel at or after x whose bit equals `set`, or width when there is none.
int nextPixel(const std::uint64_t *bits, int x, int width, bool set)
{
    if (x >= width)
        return width;
    const int words = (width + 63) / 64;
    const std::uint64_t invert = set ? 0 : ~std::uint64_t(0);
    int word = x >> 6;
    std::uint64_t w = (bits[word] ^ invert) & (~std::uint64_t(0) << (x & 63));
    while (w == 0) {
        if (++word >= words)
            return width;
        w = bits[word] ^ invert;
    }
    return std::min(width, word * 64 + __builtin_ctzll(w));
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

// Connected-component labelling by runs. The result is the same as labelling pixel by pixel in
// raster order with the rule "a pixel joins its left and upper neighbour; when they belong to two
// components, the one with more pixels so far absorbs the other (the upper one on a tie)": pixels
// are counted in raster order, and a merge happens at the first pixel of a run that touches a run
// of another component above, with both pixel counts exactly as the pixel-wise scan has them there.
// The surviving label of each merge is the component that stays, so the components keep the order
// in which the pixel-wise scan lists them. Totals are summed from the runs at the end.
// Working on runs keeps the cost per glow run instead of per pixel, and needs no label map. The
// working storage is kept per thread, so that frame after frame reuses it.
class RunLabeller
{
public:
    void label(std::uint8_t *buffer, int width, int height, std::uint8_t level)
    {
        m_width = width;
        m_runs.clear();
        m_rowStart.assign(std::size_t(height) + 1, 0);
        m_parent.clear();
        m_count.clear();
        m_bits.resize(std::size_t((width + 63) / 64));
        std::size_t previousBegin = 0;
        for (int y = 0; y < height; ++y) {
            std::uint8_t *row = buffer + std::size_t(y) * std::size_t(width);
            thresholdRow(row, width, level, m_bits.data());

            const std::size_t currentBegin = m_runs.size();
            const std::size_t previousEnd = currentBegin;
            std::size_t above = previousBegin;
            for (int x = nextPixel(m_bits.data(), 0, width, true); x < width;) {
                const int start = x;
                const int end = nextPixel(m_bits.data(), start, width, false) - 1;
                const int label = labelRun(start, end, above, previousEnd);
                int intensity = 0;
                for (int i = start; i <= end; ++i)
                    intensity += row[i];
                m_runs.push_back(Run { start, end, label, intensity });
                x = nextPixel(m_bits.data(), end + 1, width, true);
            }
            m_rowStart[std::size_t(y) + 1] = m_runs.size();
            previousBegin = currentBegin;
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

    // The components in the order of their labels, with their totals; labels that were absorbed
    // get no entry. index[label] is the position of a surviving label's entry.
    void totals(std::vector<Totals> &components, std::vector<int> &index)
    {
        index.assign(m_parent.size(), -1);
        components.clear();
        for (std::size_t label = 0; label < m_parent.size(); ++label) {
            if (m_parent[label] == int(label)) {
                index[label] = int(components.size());
                components.emplace_back();
            }
        }
        const std::size_t rows = m_rowStart.size() - 1;
        for (std::size_t y = 0; y < rows; ++y) {
            for (std::size_t r = m_rowStart[y]; r < m_rowStart[y + 1]; ++r) {
                Run &run = m_runs[r];
                run.label = index[std::size_t(find(run.label))]; // from now on the entry
                Totals &t = components[std::size_t(run.label)];
                const std::int64_t count = run.end - run.start + 1;
                t.pixelCount += count;
                t.intensitySum += run.intensity;
                t.sumX += (std::int64_t(run.start) + run.end) * count / 2;
                t.sumY += std::int64_t(y) * count;
                t.minX = std::min(t.minX, run.start);
                t.maxX = std::max(t.maxX, run.end);
                t.minY = std::min(t.minY, int(y));
                t.maxY = int(y); // rows come in order
                t.lastIndex = std::int64_t(y) * m_width + run.end; // and runs within a row
            }
        }
    }

    // Clears the runs of the components whose entry is marked in `removed` (after totals()).
    void clearRuns(std::uint8_t *buffer, const std::vector<char> &removed) const
    {
        const std::size_t rows = m_rowStart.size() - 1;
        for (std::size_t y = 0; y < rows; ++y) {
            std::uint8_t *row = buffer + y * std::size_t(m_width);
            for (std::size_t r = m_rowStart[y]; r < m_rowStart[y + 1]; ++r) {
                const Run &run = m_runs[r];
                if (removed[std::size_t(run.label)])
                    std::memset(row + run.start, 0, std::size_t(run.end - run.start + 1));
            }
        }
    }

private:
    int labelRun(int start, int end, std::size_t &above, std::size_t aboveEnd)
    {
        while (above < aboveEnd && m_runs[above].end < start)
            ++above;
        int current = -1;
        int position = start;
        std::size_t next = above;
        for (; next < aboveEnd && m_runs[next].start <= end; ++next) {
            const Run upper = m_runs[next];
            const int from = std::max(start, upper.start);
            const int to = std::min(end, upper.end);
            if (from > position)
                current = addPixels(current, from - position);
            const int u = find(upper.label);
            if (current < 0)
                current = u;
            else if (u != current)
                current = merge(current, u);
            current = addPixels(current, to - from + 1);
            position = to + 1;
        }
        // The last run above that touched this one may touch the next run of this row as well.
        if (next > above)
            above = next - 1;
        if (position <= end)
            current = addPixels(current, end - position + 1);
        return current;
    }

    // Counts pixels to the component, creating one when there is none.
    int addPixels(int label, int count)
    {
        if (label < 0) {
            label = int(m_parent.size());
            m_parent.push_back(label);
            m_count.push_back(0);
        }
        m_count[std::size_t(label)] += count;
        return label;
    }

    // left is the component of the pixel's left neighbour, up that of its upper neighbour.
    int merge(int left, int up)
    {
        const bool leftStays = m_count[std::size_t(left)] > m_count[std::size_t(up)];
        const int stay = leftStays ? left : up;
        const int gone = leftStays ? up : left;
        m_count[std::size_t(stay)] += m_count[std::size_t(gone)];
        m_parent[std::size_t(gone)] = stay;
        return stay;
    }

    int m_width = 0;
    std::vector<Run> m_runs;
    std::vector<std::size_t> m_rowStart; // first run of each row, and the end of the last
    std::vector<int> m_parent; // per label: the label that absorbed it, or itself
    std::vector<std::int64_t> m_count; // per label: pixels so far (valid for surviving labels)
    std::vector<std::uint64_t> m_bits; // the current row, one bit per pixel above the level
};

// Working storage of the labelling, kept per thread between frames.
struct LabelScratch
{
    RunLabeller labeller;
    std::vector<Totals> components;
    std::vector<int> index;
    std::vector<char> removed;
};

} // namespace

void labelGlowComponents(std::uint8_t *buffer, int width, int height, int minSize,
                         GlowAnalysis &record, std::uint8_t level)
{
    computeHistogram(buffer, width, height, record.spectrum);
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
        thread_local LabelScratch scratch;
        scratch.labeller.label(buffer, width, height, level);
        scratch.labeller.totals(scratch.components, scratch.index);

        scratch.removed.assign(scratch.components.size(), 0);
        bool anyRemoved = false;
        for (std::size_t i = 0; i < scratch.components.size(); ++i) {
            const Totals &c = scratch.components[i];
            if (c.pixelCount < minSize) {
                scratch.removed[i] = 1;
                anyRemoved = true;
                removedArea += c.pixelCount;
                continue;
            }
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
        if (anyRemoved)
            scratch.labeller.clearRuns(buffer, scratch.removed);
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

void eraseOutsideCircle(std::uint8_t *buffer, int width, int height, int centreX, int centreY,
                        int radius)
{
    if (width <= 0 || height <= 0)
        return;
    const std::int64_t r2 = std::int64_t(radius) * radius;
    for (int y = 0; y < height; ++y) {
        std::uint8_t *row = buffer + std::size_t(y) * std::size_t(width);
        const std::int64_t dy = std::int64_t(centreY) - y;
        const std::int64_t dy2 = dy * dy;
        for (int x = 0; x < width; ++x) {
            const std::int64_t dx = std::int64_t(centreX) - x;
            if (dx * dx + dy2 >= r2)
                row[x] = 0;
        }
    }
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

void cleanOutsideGlow(std::uint8_t *buffer, int width, int height, const GlowAnalysis &record)
{
    const int n = std::min(record.CountourSize, int(record.contour.size()));
    if (n < 1 || width <= 0 || height <= 0)
        return;
    int minX = width - 1;
    int maxX = 0;
    int minY = height - 1;
    int maxY = 0;
    int rMin = width;
    int rMax = 0;
    for (int k = 0; k < n; ++k) {
        const ContourRay &ray = record.contour[std::size_t(k)];
        minX = std::min(minX, ray.outerX);
        maxX = std::max(maxX, ray.outerX);
        minY = std::min(minY, ray.outerY);
        maxY = std::max(maxY, ray.outerY);
        rMin = std::min(rMin, ray.outerRadius);
        rMax = std::max(rMax, ray.outerRadius);
    }
    // A glow that touches the border is left as it is.
    if (minX < 0 || minX >= width - 1 || maxX >= width - 1 || minY < 0 || minY >= height - 1
        || maxY >= height - 1)
        return;

    const int cx = truncToInt(record.CX);
    const int cy = truncToInt(record.CY);
    const std::int64_t rMin2 = std::int64_t(rMin) * rMin;
    const std::int64_t rMax2 = std::int64_t(rMax) * rMax;
    const std::size_t w = std::size_t(width);
    std::memset(buffer, 0, std::size_t(minY) * w);
    for (int y = minY; y < maxY; ++y) {
        std::uint8_t *row = buffer + std::size_t(y) * w;
        std::memset(row, 0, std::size_t(minX));
        std::memset(row + maxX, 0, std::size_t(width - maxX));
        const std::int64_t dy = std::int64_t(y) - cy;
        for (int x = minX; x < maxX; ++x) {
            const std::int64_t dx = std::int64_t(x) - cx;
            const std::int64_t d2 = dx * dx + dy * dy;
            if (d2 < rMin2)
                continue;
            if (d2 > rMax2 || !insideOuterContour(record.contour, n, int(dx), int(dy)))
                row[x] = 0;
        }
    }
    std::memset(buffer + std::size_t(maxY) * w, 0, std::size_t(height - maxY) * w);
}
