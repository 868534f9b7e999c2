#include "analysis/glowcomponents.h"

#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

int saturate(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// A component while the frame is scanned; merged components point to the one that absorbed them.
struct Provisional
{
    int parent;
    int minX;
    int maxX;
    int minY;
    int maxY;
    std::int64_t pixelCount;
    std::int64_t intensitySum;
    std::int64_t sumX;
    std::int64_t sumY;
    std::int64_t lastIndex;
};

// A horizontal run of glow pixels and the component it belongs to.
struct Run
{
    int y;
    int start;
    int end; // inclusive
    int label;
};

// Connected-component labelling by runs. The result is the same as labelling pixel by pixel in
// raster order with the rule "a pixel joins its left and upper neighbour; when they belong to two
// components, the one with more pixels so far absorbs the other (the upper one on a tie)": pixels
// are added in raster order, and a merge happens at the first pixel of a run that touches a run of
// another component above, with both pixel counts exactly as the pixel-wise scan has them there.
// Working on runs keeps the cost per glow run, not per pixel, and frees the scan from a label map.
class RunLabeller
{
public:
    RunLabeller(int width, int height)
        : m_width(width)
        , m_height(height)
    {
        m_runs.reserve(std::size_t(height) * 4);
        m_components.reserve(256);
    }

    void scan(std::uint8_t *buffer, std::uint8_t level)
    {
        std::size_t previousBegin = 0;
        std::size_t previousEnd = 0;
        for (int y = 0; y < m_height; ++y) {
            std::uint8_t *row = buffer + std::size_t(y) * std::size_t(m_width);
            for (int x = 0; x < m_width; ++x)
                row[x] = row[x] > level ? row[x] : 0;

            const std::size_t currentBegin = m_runs.size();
            std::size_t above = previousBegin;
            int x = 0;
            while (x < m_width) {
                x = skipZeros(row, x);
                if (x >= m_width)
                    break;
                const int start = x;
                while (x < m_width && row[x] != 0)
                    ++x;
                const int end = x - 1;
                const int label = labelRun(row, y, start, end, above, previousEnd);
                m_runs.push_back(Run { y, start, end, label });
            }
            previousBegin = currentBegin;
            previousEnd = m_runs.size();
        }
    }

    int find(int label)
    {
        while (m_components[std::size_t(label)].parent != label) {
            Provisional &c = m_components[std::size_t(label)];
            c.parent = m_components[std::size_t(c.parent)].parent;
            label = c.parent;
        }
        return label;
    }

    std::vector<Provisional> &components() { return m_components; }
    const std::vector<Run> &runs() const { return m_runs; }

private:
    int skipZeros(const std::uint8_t *row, int x) const
    {
        while (x + 8 <= m_width) {
            std::uint64_t word;
            std::memcpy(&word, row + x, sizeof word);
            if (word != 0)
                break;
            x += 8;
        }
        while (x < m_width && row[x] == 0)
            ++x;
        return x;
    }

    int labelRun(const std::uint8_t *row, int y, int start, int end, std::size_t &above,
                 std::size_t aboveEnd)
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
                current = addSegment(current, row, y, position, from - 1);
            const int u = find(upper.label);
            if (current < 0)
                current = u;
            else if (u != current)
                current = merge(current, u);
            current = addSegment(current, row, y, from, to);
            position = to + 1;
        }
        // The last run above that touched this one may touch the next run of this row as well.
        if (next > above)
            above = next - 1;
        if (position <= end)
            current = addSegment(current, row, y, position, end);
        return current;
    }

    // Adds the pixels from..to of row y to the component, creating one when there is none.
    int addSegment(int label, const std::uint8_t *row, int y, int from, int to)
    {
        if (label < 0) {
            label = int(m_components.size());
            m_components.push_back(Provisional { label, std::numeric_limits<int>::max(), 0,
                                                 std::numeric_limits<int>::max(), 0, 0, 0, 0, 0,
                                                 0 });
        }
        std::int64_t intensity = 0;
        for (int x = from; x <= to; ++x)
            intensity += row[x];
        const std::int64_t count = to - from + 1;
        Provisional &c = m_components[std::size_t(label)];
        c.pixelCount += count;
        c.intensitySum += intensity;
        c.sumX += (std::int64_t(from) + to) * count / 2;
        c.sumY += std::int64_t(y) * count;
        c.minX = std::min(c.minX, from);
        c.maxX = std::max(c.maxX, to);
        c.minY = std::min(c.minY, y);
        c.maxY = std::max(c.maxY, y);
        c.lastIndex = std::max(c.lastIndex, std::int64_t(y) * m_width + to);
        return label;
    }

    // left is the component of the pixel's left neighbour, up that of its upper neighbour.
    int merge(int left, int up)
    {
        const bool leftStays =
            m_components[std::size_t(left)].pixelCount > m_components[std::size_t(up)].pixelCount;
        const int stay = leftStays ? left : up;
        const int gone = leftStays ? up : left;
        Provisional &s = m_components[std::size_t(stay)];
        Provisional &g = m_components[std::size_t(gone)];
        s.pixelCount += g.pixelCount;
        s.intensitySum += g.intensitySum;
        s.sumX += g.sumX;
        s.sumY += g.sumY;
        s.minX = std::min(s.minX, g.minX);
        s.maxX = std::max(s.maxX, g.maxX);
        s.minY = std::min(s.minY, g.minY);
        s.maxY = std::max(s.maxY, g.maxY);
        s.lastIndex = std::max(s.lastIndex, g.lastIndex);
        g.parent = stay;
        return stay;
    }

    int m_width;
    int m_height;
    std::vector<Provisional> m_components;
    std::vector<Run> m_runs;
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
        RunLabeller labeller(width, height);
        labeller.scan(buffer, level);

        std::vector<Provisional> &components = labeller.components();
        std::vector<char> removed(components.size(), 0);
        bool anyRemoved = false;
        for (std::size_t i = 0; i < components.size(); ++i) {
            const Provisional &c = components[i];
            if (c.parent != int(i))
                continue;
            if (c.pixelCount < minSize) {
                removed[i] = 1;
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
        if (anyRemoved) {
            for (const Run &run : labeller.runs()) {
                if (removed[std::size_t(labeller.find(run.label))]) {
                    std::memset(buffer + std::size_t(run.y) * std::size_t(width)
                                    + std::size_t(run.start),
                                0, std::size_t(run.end - run.start + 1));
                }
            }
        }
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
