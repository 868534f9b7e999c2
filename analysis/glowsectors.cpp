#include "analysis/glowsectors.h"

#include "analysis/contourmeasures.h"
#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"
#include "analysis/pixelrows.h"
#include "analysis/polarcontour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

struct Vertex
{
    int x;
    int y;
};

// v >> 16 rounding toward minus infinity, also for negative v.
std::int64_t floorShift16(std::int64_t v)
{
    // For negative v, ~v = -v - 1 is not negative: the form compilers turn into one arithmetic
    // shift.
    return v >= 0 ? v >> 16 : ~(~v >> 16);
}

// The rows from firstRow to lastRow between two edges in 16.16 fixed point: the left edge from
// left0 to left1, the right edge from right0 to right1 (x at the first and at the last row).
template<class Span>
void fillPart(int firstRow, int lastRow, int left0, int left1, int right0, int right1, int width,
              int height, Span &span)
{
    const int rows = lastRow - firstRow;
    if (rows <= 0)
        return;
    // A copy of a small span function lives in registers: the spans it writes cannot change it.
    using Local = std::conditional_t<std::is_trivially_copyable_v<Span>, Span, Span &>;
    Local spanOf = span;
    const bool inside = std::min({ left0, left1, right0, right1 }) >= 0
        && std::max({ left0, left1, right0, right1 }) <= width - 1;
    const std::int64_t leftStep = (std::int64_t(left1 - left0) * 65536) / rows;
    const std::int64_t rightStep = (std::int64_t(right1 - right0) * 65536) / rows;
    // Rows above the image are passed over at once: the edges move by whole steps.
    const int start = std::max(firstRow, 0);
    std::int64_t left = std::int64_t(left0) * 65536 + leftStep * (start - firstRow);
    std::int64_t right = std::int64_t(right0) * 65536 + rightStep * (start - firstRow);
    const int endRow = std::min(lastRow, height - 1);
    for (int y = start; y <= endRow; ++y, left += leftStep, right += rightStep) {
        std::int64_t from;
        std::int64_t to;
        if (inside) {
            from = floorShift16(left + 32768);
            to = from + floorShift16(right - left + 32768);
        } else {
            if (left + 32768 < 0 && right + 32768 < 0)
                continue;
            from = std::max<std::int64_t>(0, floorShift16(left + 32768));
            to = floorShift16(right + 32768);
        }
        // Rounding the two edges apart can reach one pixel past the last column: keep every span
        // inside its row.
        from = std::max<std::int64_t>(0, from);
        to = std::min<std::int64_t>(width - 1, to);
        if (from <= to)
            spanOf(y, int(from), int(to - from + 1));
    }
}

// Apex at the top, base row between the two lower x at baseRow.
template<class Span>
void fillFlatBottom(Vertex apex, int baseRow, int baseA, int baseB, int width, int height,
                    Span &span)
{
    fillPart(apex.y, baseRow, apex.x, std::min(baseA, baseB), apex.x, std::max(baseA, baseB), width,
             height, span);
}

// Base row between the two upper x at baseRow, apex at the bottom.
template<class Span>
void fillFlatTop(int baseRow, int baseA, int baseB, Vertex apex, int width, int height, Span &span)
{
    fillPart(baseRow, apex.y, std::min(baseA, baseB), apex.x, std::max(baseA, baseB), apex.x, width,
             height, span);
}

template<class Span>
void fillTriangleSpans(int x0, int y0, int x1, int y1, int x2, int y2, int width, int height,
                       Span &span)
{
    if ((x0 == x1 && x1 == x2) || (y0 == y1 && y1 == y2))
        return;
    Vertex v[3] = { { x0, y0 }, { x1, y1 }, { x2, y2 } };
    // By row, equal rows keeping their order: an insertion sort in place (a library stable sort
    // would take a buffer from the heap for every triangle).
    for (int i = 1; i < 3; ++i) {
        const Vertex moving = v[i];
        int j = i;
        for (; j > 0 && v[j - 1].y > moving.y; --j)
            v[j] = v[j - 1];
        v[j] = moving;
    }
    const Vertex top = v[0];
    const Vertex middle = v[1];
    const Vertex bottom = v[2];
    if (bottom.y < 0 || top.y >= height || (x0 < 0 && x1 < 0 && x2 < 0)
        || std::min({ x0, x1, x2 }) >= width)
        return;
    if (top.y == middle.y) {
        fillFlatTop(top.y, top.x, middle.x, bottom, width, height, span);
    } else if (middle.y == bottom.y) {
        fillFlatBottom(top, middle.y, middle.x, bottom.x, width, height, span);
    } else {
        const int split = top.x
            + truncToInt(double(middle.y - top.y) * double(bottom.x - top.x)
                             / double(bottom.y - top.y)
                         + 0.5);
        fillFlatBottom(top, middle.y, middle.x, split, width, height, span);
        fillFlatTop(middle.y, middle.x, split, bottom, width, height, span);
    }
}

struct SectorContext
{
    const std::uint8_t *buffer;
    int width;
    int height;
    int centreX;
    int centreY;
    double reach;
    std::int64_t innerReach2; // the square of the longest inner radius, rounded up
    double innerCertain; // a pixel this close is inside in every direction; -1: none is certain
    std::int64_t innerCertain2; // the largest squared distance within innerCertain; -1: none
    // Per part of the directions (see directionPart), the least and the greatest mean radius of
    // the ray pairs that the inner test can choose there; unused when the contour's rays are not
    // the traced ones.
    bool hasDirectionBounds;
    // Each is kept as the largest squared distance within it (see squaredWithin).
    std::array<std::int64_t, 16> directionCertain2;
    std::array<std::int64_t, 16> directionReach2;
    // Per ray pair (k, k + 1), the last one (359, 0): the mean of their inner radii, as the
    // largest squared distance within it.
    std::array<std::int64_t, kContourRays> pairMean2;
    // pairMean2 by the entries of the quadrant table (see quadrantRayPairs), for the directions
    // right and left of the centre (dx >= 0, dx < 0) below it (dy > 0) and above it; kUndecided
    // for kNoPair.
    std::array<std::array<std::int64_t, 256>, 4> quadrantMean2;
    // The rays' unit vectors for k = -2 .. kContourRays + 2 (at k + 2), so that the ray ranges of
    // the direction parts need no wrapping.
    std::array<double, kContourRays + 5> rayCosine;
    std::array<double, kContourRays + 5> raySine;
};

// The octant 0..7 of the direction (dx, dy), counted from +x toward +y: octant m holds the angles
// from 45 m to 45 (m + 1) degrees, both ends included up to rounding. Integer comparisons only.
inline int octantOf(std::int64_t dx, std::int64_t dy)
{
    const std::int64_t ax = dx < 0 ? -dx : dx;
    const std::int64_t ay = dy < 0 ? -dy : dy;
    if (dy >= 0 && dx > 0)
        return ay <= ax ? 0 : 1;
    if (dx <= 0 && dy > 0)
        return ax <= ay ? 2 : 3;
    if (dx < 0 && dy <= 0)
        return ay <= ax ? 4 : 5;
    return ax <= ay ? 6 : 7;
}

// Octants split in two by the slope 1/2: 2 m + 0 for the directions within atan(1/2) (26.57
// degrees) of the axis that bounds octant m, 2 m + 1 for those nearer its diagonal.
inline int directionPart(std::int64_t dx, std::int64_t dy)
{
    const std::int64_t ax = dx < 0 ? -dx : dx;
    const std::int64_t ay = dy < 0 ? -dy : dy;
    const bool nearAxis = 2 * std::min(ax, ay) <= std::max(ax, ay);
    return 2 * octantOf(dx, dy) + (nearAxis ? 0 : 1);
}

// The first and last ray pair (i, i + 1) whose span can hold a direction of the part, with a margin
// of rays that absorbs any rounding of the angles. Even octants start at an axis, odd ones end at
// one.
void directionPartRays(int part, int &first, int &last)
{
    const int m = part / 2;
    const bool nearAxis = part % 2 == 0;
    const int start = 45 * m;
    if (m % 2 == 0) {
        first = nearAxis ? start - 2 : start + 25;
        last = nearAxis ? start + 28 : start + 46;
    } else {
        first = nearAxis ? start + 17 : start - 2;
        last = nearAxis ? start + 46 : start + 20;
    }
}

// The least and the greatest sum of the inner radii of the ray pairs that directionPartRays names,
// per part of the directions; pairSums[k] is the sum of the pair (k, k + 1), the last one (359, 0).
void directionBounds(const std::array<std::int64_t, kContourRays> &pairSums,
                     std::array<std::int64_t, 16> &least, std::array<std::int64_t, 16> &greatest)
{
    for (int part = 0; part < 16; ++part) {
        int first = 0;
        int last = 0;
        directionPartRays(part, first, last);
        std::int64_t low = std::numeric_limits<std::int64_t>::max();
        std::int64_t high = std::numeric_limits<std::int64_t>::min();
        for (int i = first; i <= last; ++i) {
            const int k = i < 0 ? i + kContourRays : i >= kContourRays ? i - kContourRays : i;
            low = std::min(low, pairSums[std::size_t(k)]);
            high = std::max(high, pairSums[std::size_t(k)]);
        }
        least[std::size_t(part)] = low;
        greatest[std::size_t(part)] = high;
    }
}

void measureContourRange(SectorResult &sector, const ContourMeasures &measures, double start,
                         double end, int cx, int cy)
{
    int first = -1;
    int last = -1;
    measures.sectorRays(start, end, first, last);
    if (first < 0)
        return;
    sector.StartContourIndex = first;
    sector.EndContourIndex = last;
    setContourMeasures(sector, measures.range(first, last, true, cx, cy));
}

struct Triangle
{
    Vertex a;
    Vertex b;
    Vertex c;
};

// A sector bound's direction. Neighbouring sectors share a bound (one's end is the next one's
// start, or its start the next one's end), so the bounds of the sector before are kept for the
// next one.
struct Bound
{
    double angle = std::numeric_limits<double>::quiet_NaN();
    double cosine = 0.0;
    double sine = 0.0;
};
using SectorBounds = std::array<Bound, 2>;

Bound boundOf(double angle, const SectorBounds &before)
{
    for (const Bound &b : before) {
        if (std::memcmp(&b.angle, &angle, sizeof angle) == 0)
            return b;
    }
    Bound b;
    b.angle = angle;
    ::sincos(angle, &b.sine, &b.cosine);
    return b;
}

// The contour measures of the sector, and the triangle that holds its pixels. halfSide 0: the
// sector's own triangle, whose bounds replace those in `bounds`; -1 or +1: the image half above
// or below the centre row.
Triangle prepareSector(SectorResult &sector, const GlowAnalysis &record, const SectorContext &ctx,
                       const ContourMeasures &measures, int halfSide, SectorBounds &bounds)
{
    const double s = record.Theta + sector.StartAngle;
    const double e = record.Theta + sector.EndAngle;
    const int cx = ctx.centreX;
    const int cy = ctx.centreY;
    measureContourRange(sector, measures, s, e, cx, cy);
    if (halfSide != 0)
        return { { cx - 2 * ctx.width, cy },
                 { cx, cy + 2 * ctx.height * halfSide },
                 { cx + 2 * ctx.width, cy } };
    const double halfCos = std::abs(std::cos((e - s) / 2.0));
    const double leg = halfCos > 1e-6 ? ctx.reach / halfCos : ctx.reach;
    const Bound start = boundOf(s, bounds);
    const Bound end = boundOf(e, bounds);
    bounds = { start, end };
    return { { cx, cy },
             { cx + truncToInt(start.cosine * leg), cy + truncToInt(leg * start.sine) },
             { cx + truncToInt(leg * end.cosine), cy + truncToInt(leg * end.sine) } };
}

// The measures that follow from the counts.
void finishSector(SectorResult &sector)
{
    if (sector.Area > 0)
        sector.MidIntencity = double(sector.Intencity) / sector.Area;
    if (sector.InnerArea < 1) {
        sector.InnerNoiseAreaPercent = 0.0;
    } else {
        sector.NormArea = double(sector.Area) / sector.InnerArea;
        sector.InnerNoiseAreaPercent =
            std::min(100.0, sector.InnerNoiseArea * 100.0 / sector.InnerArea);
    }
}

// The ray pair (k, k + 1) whose angles enclose the direction (dx, dy) of the given part, with the
// traced rays: the pair that the exact inner test picks from the direction's angle. The sides are
// told by cross products, with a margin far above their rounding error; a direction within the
// margin of a ray, or outside the rays of its part, is left to the exact test (false).
bool rayPairOf(const SectorContext &ctx, std::int64_t dx, std::int64_t dy, int part, int &pair)
{
    const double x = double(dx);
    const double y = double(dy);
    const double margin = 1e-9 * (std::abs(x) + std::abs(y));
    // Positive when the direction lies beyond ray k (counting toward growing angles).
    auto side = [&](int k) {
        return ctx.rayCosine[std::size_t(k + 2)] * y - ctx.raySine[std::size_t(k + 2)] * x;
    };
    int low = 0;
    int high = 0;
    directionPartRays(part, low, high);
    ++high;
    if (!(side(low) > margin) || !(side(high) < -margin))
        return false;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        const double s = side(middle);
        if (s > margin)
            low = middle;
        else if (s < -margin)
            high = middle;
        else
            return false;
    }
    pair = low < 0 ? low + kContourRays : low >= kContourRays ? low - kContourRays : low;
    return true;
}

// The largest squared distance d2 >= 0 with sqrt(d2) <= limit (the rounded square root, as the
// inner test takes it), so that the test needs no square root per pixel; -1 when there is none.
// The limit is at most the size of an int, so its square fits.
std::int64_t squaredWithin(double limit)
{
    if (!(limit >= 0.0))
        return -1;
    std::int64_t d2 = std::int64_t(limit * limit);
    while (std::sqrt(double(d2 + 1)) <= limit)
        ++d2;
    while (d2 >= 0 && !(std::sqrt(double(d2)) <= limit))
        --d2;
    return d2;
}

// Whether the pixel at (dx, dy) from the centre, farther than innerCertain and not beyond the
// longest inner radius, lies within the inner contour in its direction.
bool insideInnerContour(const GlowAnalysis &record, const SectorContext &ctx, std::int64_t dx,
                        std::int64_t dy)
{
    const std::int64_t d2 = dx * dx + dy * dy;
    if (ctx.hasDirectionBounds && d2 > 0) {
        const std::size_t m = std::size_t(directionPart(dx, dy));
        if (d2 > ctx.directionReach2[m])
            return false;
        if (d2 <= ctx.directionCertain2[m])
            return true;
        int pair = 0;
        if (rayPairOf(ctx, dx, dy, int(m), pair))
            return d2 <= ctx.pairMean2[std::size_t(pair)];
    }
    return insideContourByAngle(record.contour, record.CountourSize, ctx.centreX, ctx.centreY,
                                int(ctx.centreX + dx), int(ctx.centreY + dy), true);
}

// The ray pair (k, k + 1) around each direction (dx, dy) with 0 <= dx, 0 < dy, both below
// kQuadrantSize, with the traced rays (ray k at k degrees): pair 0..89, or kNoPair where the
// pixel lies so near a ray that only the exact test may decide. The other quadrants mirror it.
constexpr int kQuadrantSize = 512;
constexpr std::uint8_t kNoPair = 0xFF;
static_assert(kContourRays == 360, "the quadrant holds the pairs of rays one degree apart");

const std::uint8_t *quadrantRayPairs()
{
    static std::array<std::uint8_t, std::size_t(kQuadrantSize) * kQuadrantSize> table;
    static const bool filled = [] {
        const RayDirections &directions = rayDirections();
        // Ray k (1..90) crosses row dy at dx = dy * cos / sin; along the row the pairs run from
        // 89 (right of ray 90) down to 0 (right of ray 1; ray 0 runs along the row).
        std::array<double, kContourRays / 4 + 1> cotangent {};
        for (std::size_t k = 1; k < cotangent.size(); ++k)
            cotangent[k] = directions.cosine[k] / directions.sine[k];
        for (int dy = 0; dy < kQuadrantSize; ++dy) {
            std::uint8_t *row = table.data() + std::size_t(dy) * kQuadrantSize;
            if (dy == 0) {
                std::fill(row, row + kQuadrantSize, kNoPair);
                continue;
            }
            int pair = kContourRays / 4 - 1;
            for (int dx = 0; dx < kQuadrantSize; ++dx) {
                while (pair > 0 && dx > dy * cotangent[std::size_t(pair)])
                    --pair;
                const double left = dy * cotangent[std::size_t(pair) + 1];
                const double right = pair > 0 ? dy * cotangent[std::size_t(pair)]
                                              : std::numeric_limits<double>::max();
                // This far from both crossings the cross products with the two rays lie far
                // beyond rayPairOf's margin and any rounding (|sin| >= sin 1 degree), so the
                // angle of the direction falls between the two rays.
                const double slack = 1e-6 * (dx + dy + 1);
                row[dx] = dx - left > slack && right - dx > slack ? std::uint8_t(pair) : kNoPair;
            }
        }
        return true;
    }();
    (void)filled;
    return table.data();
}

// squaredWithin(sum / 2) of an integer sum, by integers: below 2^22 the rounded square root of
// every integer up to sum^2 / 4 is within sum / 2, and that of the next one is not.
std::int64_t squaredWithinHalf(std::int64_t sum)
{
    if (sum < 0)
        return -1;
    return sum < (std::int64_t(1) << 22) ? (sum * sum) >> 2 : squaredWithin(double(sum) * 0.5);
}

constexpr std::int64_t kUndecided = std::numeric_limits<std::int64_t>::min();

// A row span of a sector's triangle; `owner` is the sector's place in its group.
struct OwnedSpan
{
    int from;
    int to;
    int owner;
};

// The lit pixels of a row, their sum and those within the inner contour, for any columns of the
// row: running totals taken once per row, so that each piece of a row costs the same whatever
// its length, however many sectors share the row.
class RowTotals
{
public:
    explicit RowTotals(int width)
        : m_width(width)
        , m_innerBefore(std::size_t((width + 63) / 64 + 2), 0)
        , m_totalsBefore(std::size_t(2 * (width / 16 + 2)), 0)
    { }

    // The pixels of columns from..to of the row, and as bits those of litFrom..litTo (within
    // from..to; none when litFrom > litTo): bit k of litBlocks[b] is column 16 b + k, the other
    // blocks left as they were.
    void take(const std::uint8_t *row, int from, int to, int litFrom, int litTo,
              std::uint16_t *litBlocks)
    {
        m_row = row;
        m_firstBlock = from >> 4;
        const int wholeBlocks = ((to + 1) >> 4) - m_firstBlock;
        const bool anyLit = litFrom <= litTo;
        blockRunningTotals(row + m_firstBlock * 16, wholeBlocks, m_totalsBefore.data(),
                           anyLit ? (litFrom >> 4) - m_firstBlock : 0,
                           anyLit ? (litTo >> 4) - m_firstBlock : -1, litBlocks + m_firstBlock);
        // The block past the whole ones, where it holds columns of litFrom..litTo.
        const int tail = m_firstBlock + wholeBlocks;
        if (anyLit && litTo >= tail * 16) {
            unsigned bits = 0;
            for (int c = std::max(litFrom, tail * 16); c <= litTo; ++c)
                bits |= unsigned(row[c] != 0) << (c - tail * 16);
            litBlocks[tail] = std::uint16_t(bits);
        }
        m_all = before(to + 1) - before(from);
        m_anyInner = false;
    }

    // The packed totals of all the taken columns.
    std::uint64_t all() const { return m_all; }

    // The pixels within the inner contour as bits over columns from..to (words from / 64 ..
    // to / 64), when any is set; the row has none outside these columns.
    void takeInner(int from, int to, const std::uint64_t *inner)
    {
        m_inner = inner;
        m_anyInner = true;
        m_innerFrom = from;
        m_innerTo = to;
        m_firstWord = from >> 6;
        const int lastWord = to >> 6;
        int count = 0;
        for (int w = m_firstWord; w <= lastWord; ++w) {
            m_innerBefore[std::size_t(w - m_firstWord)] = count;
            count += bitCount(inner[w]);
        }
        m_innerBefore[std::size_t(lastWord + 1 - m_firstWord)] = count;
    }

    // The packed totals (see packedSum) of the taken columns before column c (from <= c <= to + 1).
    // A column that starts a block reads nothing of it.
    std::uint64_t before(int c) const
    {
        const int start = c & ~15;
        const std::size_t block = std::size_t((c >> 4) - m_firstBlock);
        return m_totalsBefore[2 * block] + m_totalsBefore[2 * block + 1]
            + blockHeadTotals(m_row + start, c - start, start + 16 <= m_width);
    }
    int inner(int from, int to) const
    {
        return m_anyInner ? innerBefore(to + 1) - innerBefore(from) : 0;
    }

private:
    int innerBefore(int column) const
    {
        const int c = std::clamp(column, m_innerFrom, m_innerTo + 1);
        const int w = c >> 6;
        const int head = c & 63;
        return m_innerBefore[std::size_t(w - m_firstWord)]
            + (head != 0 ? bitCount(m_inner[w] & lowBits(head)) : 0);
    }

    int m_width;
    std::vector<int> m_innerBefore;
    std::vector<std::uint64_t> m_totalsBefore; // packed, see packedSum
    const std::uint8_t *m_row = nullptr;
    std::uint64_t m_all = 0;
    const std::uint64_t *m_inner = nullptr;
    bool m_anyInner = false;
    int m_firstWord = 0;
    int m_innerFrom = 0;
    int m_innerTo = -1;
    int m_firstBlock = 0;
};

// The rows of the image that lie whole within the triangle when it is the half plane above or
// below the centre row (apex 2 h above or below (cx, cy), base from cx - 2 w to cx + 2 w), with
// the centre inside the image: then the triangle's edges pass more than a pixel beyond both ends
// of every row it reaches, so its spans are the whole rows 0..cy or cy..h - 1.
bool wholeRowsOf(const Triangle &t, int width, int height, int &firstRow, int &lastRow)
{
    const std::int64_t cx = t.b.x;
    const std::int64_t cy = t.a.y;
    // The edges' slopes and rounding keep the bound only up to this size.
    constexpr int kLargest = 32767;
    if (width > kLargest || height > kLargest || cx < 0 || cx >= width || cy < 0 || cy >= height
        || t.c.y != cy || t.a.x != cx - 2 * std::int64_t(width)
        || t.c.x != cx + 2 * std::int64_t(width))
        return false;
    if (t.b.y == cy - 2 * std::int64_t(height)) {
        firstRow = 0;
        lastRow = int(cy);
        return true;
    }
    if (t.b.y == cy + 2 * std::int64_t(height)) {
        firstRow = int(cy);
        lastRow = height - 1;
        return true;
    }
    return false;
}

// Sectors whose pixels are counted together: a pixel reached by several of them counts for the
// first. The spans of each row lie together, in the order of the sectors.
class SectorGroup
{
public:
    SectorGroup(std::vector<SectorResult *> sectors, const std::vector<Triangle> &triangles,
                int width, int height)
        : m_sectors(std::move(sectors))
        , m_area(m_sectors.size(), 0)
        , m_intensity(m_sectors.size(), 0)
        , m_inner(m_sectors.size(), 0)
        , m_width(width)
    {
        // The image halves cover whole rows: their rows are kept, not their spans.
        m_wholeRows.resize(triangles.size());
        m_whole = !triangles.empty();
        for (std::size_t k = 0; k < triangles.size() && m_whole; ++k)
            m_whole = wholeRowsOf(triangles[k], width, height, m_wholeRows[k].first,
                                  m_wholeRows[k].second);
        if (m_whole)
            return;
        // The triangles are taken around the fan by the direction of their middle, from -x over
        // -y (atan2's order), so that the spans of a row mostly lie in the order of their
        // columns: rising above the centre, falling below it.
        std::vector<std::pair<double, int>> fanOrder;
        for (std::size_t k = 0; k < triangles.size(); ++k) {
            const Triangle &t = triangles[k];
            fanOrder.emplace_back(std::atan2(double(t.b.y + t.c.y) - 2.0 * t.a.y,
                                             double(t.b.x + t.c.x) - 2.0 * t.a.x),
                                  int(k));
        }
        std::sort(fanOrder.begin(), fanOrder.end());
        // Each row has room for two spans of every triangle (a split triangle hands out its
        // middle row twice), so that the spans go straight to their rows.
        m_capacity = 2 * int(triangles.size());
        m_spans.reset(new OwnedSpan[std::size_t(height) * std::size_t(m_capacity)]);
        m_count.assign(std::size_t(height), 0);
        // Through local pointers: the spans' stores cannot then change where they go.
        OwnedSpan *const spans = m_spans.get();
        int *const rowCount = m_count.data();
        const std::size_t capacity = std::size_t(m_capacity);
        for (const auto &entry : fanOrder) {
            const int k = entry.second;
            const Triangle &t = triangles[std::size_t(k)];
            auto add = [spans, rowCount, capacity, k](int y, int x, int count) {
                spans[std::size_t(y) * capacity + std::size_t(rowCount[y]++)] = { x, x + count - 1,
                                                                                  k };
            };
            fillTriangleSpans(t.a.x, t.a.y, t.b.x, t.b.y, t.c.x, t.c.y, width, height, add);
        }
    }

    // The columns that the spans of row y reach; false when none.
    bool rowRange(int y, int &from, int &to) const
    {
        if (m_whole) {
            for (const auto &rows : m_wholeRows) {
                if (rows.first <= y && y <= rows.second) {
                    from = 0;
                    to = m_width - 1;
                    return true;
                }
            }
            return false;
        }
        const int first = y * m_capacity;
        const int last = first + m_count[std::size_t(y)];
        if (first == last)
            return false;
        for (int i = first; i < last; ++i) {
            from = std::min(from, m_spans[std::size_t(i)].from);
            to = std::max(to, m_spans[std::size_t(i)].to);
        }
        return true;
    }

    // Counts the pixels of row y from its totals.
    void countRow(int y, const RowTotals &totals)
    {
        if (m_whole) {
            // A row that several reach counts for the first.
            for (std::size_t k = 0; k < m_wholeRows.size(); ++k) {
                if (m_wholeRows[k].first <= y && y <= m_wholeRows[k].second) {
                    // Whole rows are the row's taken columns.
                    addCounts(int(k), 0, m_width - 1, totals.all(), totals);
                    return;
                }
            }
            return;
        }
        const int first = y * m_capacity;
        const int last = first + m_count[std::size_t(y)];
        if (first == last)
            return;
        if (last - first == 1) {
            const OwnedSpan &span = m_spans[std::size_t(first)];
            countColumns(span.owner, span.from, span.to, totals);
            return;
        }
        if (countChain(first, last, totals))
            return;
        // Cut the row where a span starts or ends; each piece belongs to the first span over it.
        // A row holds few spans: their cuts are sorted by insertion in place.
        const std::size_t cutCount = std::size_t(last - first) * 2;
        if (m_cuts.size() < cutCount)
            m_cuts.resize(cutCount);
        int *cuts = m_cuts.data();
        std::size_t sorted = 0;
        auto insert = [&](int cut) {
            std::size_t at = sorted++;
            for (; at > 0 && cuts[at - 1] > cut; --at)
                cuts[at] = cuts[at - 1];
            cuts[at] = cut;
        };
        for (int i = first; i < last; ++i) {
            insert(m_spans[std::size_t(i)].from);
            insert(m_spans[std::size_t(i)].to + 1);
        }
        int pieceOwner = -1;
        int pieceFrom = 0;
        int pieceTo = -1;
        for (std::size_t c = 0; c + 1 < cutCount; ++c) {
            const int from = cuts[c];
            const int to = cuts[c + 1] - 1;
            if (to < from)
                continue;
            // The sector first in the list among the spans over the piece.
            int owner = -1;
            for (int i = first; i < last; ++i) {
                const OwnedSpan &span = m_spans[std::size_t(i)];
                if (span.from <= from && from <= span.to && (owner < 0 || span.owner < owner))
                    owner = span.owner;
            }
            if (owner == pieceOwner && from == pieceTo + 1) {
                pieceTo = to;
                continue;
            }
            if (pieceOwner >= 0)
                countColumns(pieceOwner, pieceFrom, pieceTo, totals);
            pieceOwner = owner;
            pieceFrom = from;
            pieceTo = to;
        }
        if (pieceOwner >= 0)
            countColumns(pieceOwner, pieceFrom, pieceTo, totals);
    }

    // Adds the counts to the sectors.
    void finish()
    {
        for (std::size_t k = 0; k < m_sectors.size(); ++k) {
            SectorResult &sector = *m_sectors[k];
            sector.Area = int(std::uint32_t(sector.Area) + std::uint32_t(m_area[k]));
            sector.Intencity = int(std::uint32_t(sector.Intencity) + std::uint32_t(m_intensity[k]));
            sector.InnerNoiseArea =
                int(std::uint32_t(sector.InnerNoiseArea) + std::uint32_t(m_inner[k]));
        }
    }

private:
    // The usual row: its spans, read forward or backward, rise in both ends, and each overlaps
    // at most its neighbours. Then the columns that two spans share go to the one first in the
    // list, and each span is counted as one piece. False, with nothing counted, for other rows.
    bool countChain(int first, int last, const RowTotals &totals)
    {
        const int n = last - first;
        const bool backward =
            m_spans[std::size_t(first)].from > m_spans[std::size_t(last) - 1].from;
        const OwnedSpan *firstSpan = &m_spans[std::size_t(backward ? last - 1 : first)];
        const std::ptrdiff_t step = backward ? -1 : 1;
        auto spanAt = [&](int i) -> const OwnedSpan & { return firstSpan[i * step]; };
        for (int i = 0; i + 1 < n; ++i) {
            const OwnedSpan &a = spanAt(i);
            const OwnedSpan &b = spanAt(i + 1);
            if (!(a.from < b.from && a.to < b.to) || (i + 2 < n && !(a.to < spanAt(i + 2).from)))
                return false;
        }
        int start = spanAt(0).from;
        // The totals before each piece's first column: where a piece starts right after the
        // previous one, its end's totals serve again.
        std::uint64_t before = totals.before(start);
        for (int i = 0; i < n; ++i) {
            const OwnedSpan &a = spanAt(i);
            int end = a.to;
            int nextStart = 0;
            if (i + 1 < n) {
                const OwnedSpan &b = spanAt(i + 1);
                nextStart = b.from;
                if (b.from <= a.to) {
                    if (a.owner < b.owner)
                        nextStart = a.to + 1;
                    else
                        end = b.from - 1;
                }
            }
            const std::uint64_t through = totals.before(end + 1);
            addCounts(a.owner, start, end, through - before, totals);
            if (i + 1 < n)
                before = nextStart == end + 1 ? through : totals.before(nextStart);
            start = nextStart;
        }
        return true;
    }

    [[gnu::always_inline]] void countColumns(int owner, int from, int to, const RowTotals &totals)
    {
        addCounts(owner, from, to, totals.before(to + 1) - totals.before(from), totals);
    }

    // Adds the packed totals of columns from..to and their pixels within the inner contour.
    [[gnu::always_inline]] void addCounts(int owner, int from, int to, std::uint64_t lit,
                                          const RowTotals &totals)
    {
        // The counts and sums, each field on its own: neither borrows.
        const int count = packedCount(lit);
        if (count == 0)
            return;
        m_area[std::size_t(owner)] += count;
        m_intensity[std::size_t(owner)] += packedSum(lit);
        m_inner[std::size_t(owner)] += totals.inner(from, to);
    }

    std::vector<SectorResult *> m_sectors;
    std::vector<std::int64_t> m_area;
    std::vector<std::int64_t> m_intensity;
    std::vector<std::int64_t> m_inner;
    std::unique_ptr<OwnedSpan[]> m_spans;
    int m_capacity = 0;
    std::vector<int> m_count;
    std::vector<int> m_cuts;
    int m_width;
    bool m_whole = false; // every sector covers whole rows, m_wholeRows
    std::vector<std::pair<int, int>> m_wholeRows; // first and last row per sector
};

// Counts the lit pixels of the groups' sectors in one sweep over the rows. Whether a pixel lies
// within the inner contour is found once, whichever groups reach it.
void countSectorPixels(const GlowAnalysis &record, const SectorContext &ctx,
                       std::vector<SectorGroup *> groups)
{
    const int words = (ctx.width + 63) / 64 + 1;
    std::vector<std::uint16_t> litBits(std::size_t(words) * 4, 0); // per block of sixteen
    std::uint16_t *litBlocks = litBits.data();
    std::vector<std::uint64_t> inner(std::size_t(words), 0);
    RowTotals totals(ctx.width);
    const std::int64_t cx = ctx.centreX;
    for (int y = 0; y < ctx.height; ++y) {
        int from = ctx.width;
        int to = -1;
        bool any = false;
        for (const SectorGroup *group : groups)
            any |= group->rowRange(y, from, to);
        if (!any)
            continue;
        // Within the longest inner radius, columns reachLo..reachHi; within the distance that is
        // inside in every direction, certainLo..certainHi; the pixels between are tested.
        const std::int64_t dy = std::int64_t(y) - ctx.centreY;
        const std::int64_t reachRoom = ctx.innerReach2 - dy * dy;
        std::int64_t reachLo = 0;
        std::int64_t reachHi = -1;
        if (reachRoom >= 0) {
            const std::int64_t reach = integerSqrt(reachRoom);
            reachLo = std::max<std::int64_t>(cx - reach, from);
            reachHi = std::min<std::int64_t>(cx + reach, to);
        }
        // The lit pixels as bits where the inner contour can reach come with the row's totals.
        const std::uint8_t *row = ctx.buffer + std::size_t(y) * std::size_t(ctx.width);
        totals.take(row, from, to, int(reachLo), int(reachHi), litBlocks);
        if (packedCount(totals.all()) == 0)
            continue;

        std::uint64_t anyInner = 0;
        if (reachRoom >= 0) {
            const std::int64_t certainRoom = std::min(ctx.innerCertain2, ctx.innerReach2) - dy * dy;
            std::int64_t certainLo = reachHi + 1; // empty unless set below
            std::int64_t certainHi = reachHi;
            if (certainRoom >= 0) {
                const std::int64_t certain = integerSqrt(certainRoom);
                certainLo = std::max<std::int64_t>(cx - certain, reachLo);
                certainHi = std::min<std::int64_t>(cx + certain, reachHi);
            }
            // The ray pairs of the row's directions, mirrored from the quadrant below the centre.
            const std::int64_t ay = dy < 0 ? -dy : dy;
            const std::uint8_t *pairRow = ctx.hasDirectionBounds && ay < kQuadrantSize
                ? quadrantRayPairs() + std::size_t(ay) * kQuadrantSize
                : nullptr;
            const std::int64_t *meansRight = ctx.quadrantMean2[dy > 0 ? 0 : 2].data();
            const std::int64_t *meansLeft = ctx.quadrantMean2[dy > 0 ? 1 : 3].data();
            const int firstWord = int(reachLo >> 6);
            const int lastWord = int(reachHi >> 6);
            for (int w = firstWord; w <= lastWord && reachLo <= reachHi; ++w) {
                inner[std::size_t(w)] = 0;
                // Blocks of the word outside the reach hold other rows' bits.
                const std::uint16_t *blocks = litBlocks + 4 * w;
                const std::uint64_t inReach =
                    (blocks[0] | std::uint64_t(blocks[1]) << 16 | std::uint64_t(blocks[2]) << 32
                     | std::uint64_t(blocks[3]) << 48)
                    & wordRangeMask(w, int(reachLo), int(reachHi));
                if (inReach == 0)
                    continue;
                const std::uint64_t certainBits = certainLo <= certainHi
                    ? inReach & wordRangeMask(w, int(certainLo), int(certainHi))
                    : 0;
                std::uint64_t result = certainBits;
                std::uint64_t tested = inReach & ~certainBits;
                // Where the whole word lies within the quadrant table on one side of the centre,
                // each pixel's pair comes straight from the table, the side known.
                const std::int64_t wordStart = std::int64_t(w) * 64;
                if (pairRow && tested != 0) {
                    const std::int64_t dy2 = dy * dy;
                    // The pixels of the word at ax = base + side * bit from the centre column.
                    const auto decideWord = [&](const std::int64_t *means, std::int64_t base,
                                                std::int64_t side) {
                        std::uint64_t undecided = 0;
                        for (std::uint64_t bits = tested; bits != 0; bits &= bits - 1) {
                            const int bit = lowestSetBit(bits);
                            const std::int64_t ax = base + side * bit;
                            const std::int64_t mean2 = means[pairRow[ax]];
                            if (mean2 == kUndecided)
                                undecided |= std::uint64_t(1) << bit;
                            else if (ax * ax + dy2 <= mean2)
                                result |= std::uint64_t(1) << bit;
                        }
                        tested = undecided;
                    };
                    if (wordStart >= cx && wordStart + 63 - cx < kQuadrantSize)
                        decideWord(meansRight, wordStart - cx, 1);
                    else if (wordStart + 63 < cx && cx - wordStart < kQuadrantSize)
                        decideWord(meansLeft, cx - wordStart, -1);
                }
                while (tested != 0) {
                    const int bit = lowestSetBit(tested);
                    tested &= tested - 1;
                    const std::int64_t dx = std::int64_t(w) * 64 + bit - cx;
                    const std::int64_t ax = dx < 0 ? -dx : dx;
                    const std::int64_t mean2 = pairRow && ax < kQuadrantSize
                        ? (dx < 0 ? meansLeft : meansRight)[pairRow[ax]]
                        : kUndecided;
                    const bool inside = mean2 != kUndecided
                        ? dx * dx + dy * dy <= mean2
                        : insideInnerContour(record, ctx, dx, dy);
                    if (inside)
                        result |= std::uint64_t(1) << bit;
                }
                inner[std::size_t(w)] = result;
                anyInner |= result;
            }
            if (anyInner != 0)
                totals.takeInner(int(reachLo), int(reachHi), inner.data());
        }
        for (SectorGroup *group : groups)
            group->countRow(y, totals);
    }
    for (SectorGroup *group : groups)
        group->finish();
}

} // namespace

double formCoefficient(double outerLength, int outerArea)
{
    return outerArea >= 1 ? outerLength * outerLength / (outerArea * 12.566370614359172) : 0.0;
}

double entropyCoefficient(double outerLength, double innerLength)
{
    return innerLength > 0.0 ? outerLength / innerLength : 0.0;
}

void fillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, int width, int height,
                  const std::function<void(int y, int x, int count)> &span)
{
    fillTriangleSpans(x0, y0, x1, y1, x2, y2, width, height, span);
}

void computeSectors(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                    bool statistics)
{
    if (record.AxisA < 0.0 || record.AxisB < 0.0
        || (statistics ? record.stat : record.sectors).empty())
        return;
    computeSectors(buffer, width, height, record, statistics,
                   ContourMeasures(record.contour, record.CountourSize));
}

void computeSectors(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                    bool statistics, const ContourMeasures &measures)
{
    if (record.AxisA < 0.0 || record.AxisB < 0.0)
        return;
    std::vector<SectorResult> &list = statistics ? record.stat : record.sectors;
    if (list.empty())
        return;
    const int cx = truncToInt(record.CX);
    const int cy = truncToInt(record.CY);
    double reach;
    if (record.MaxDistance > 0) {
        reach = record.MaxDistance * 1.1;
    } else {
        const double dx = width / 2 < cx ? cx : width - cx;
        const double dy = height / 2 < cy ? cy : height - cy;
        reach = std::trunc(std::sqrt(dx * dx + dy * dy));
    }
    const bool hasImage = buffer && width > 0 && height > 0;
    // The sums of the inner radii of the ray pairs (k, k + 1), the last one (rays - 1, 0): the
    // inner test compares a pixel's distance with half the sum of the two rays around its
    // direction, so the bounds below are halves of such sums, exact in doubles.
    std::array<std::int64_t, kContourRays> pairSums;
    int innerReach = 0;
    std::int64_t leastPair = std::numeric_limits<std::int64_t>::max();
    const int rays = std::clamp(record.CountourSize, 0, kContourRays);
    for (int k = 0; k < rays; ++k) {
        const int radius = record.contour[std::size_t(k)].innerRadius;
        innerReach = std::max(innerReach, radius);
        const std::int64_t sum = std::int64_t(radius)
            + record.contour[std::size_t(k + 1 < rays ? k + 1 : 0)].innerRadius;
        pairSums[std::size_t(k)] = sum;
        leastPair = std::min(leastPair, sum);
    }
    // With rays from angle 0 every direction has such a pair.
    double innerCertain = -1.0;
    std::int64_t innerCertain2 = -1;
    if (rays > 0 && record.contour[0].angle == 0.0) {
        innerCertain = double(leastPair) * 0.5;
        innerCertain2 = squaredWithinHalf(leastPair);
    }
    SectorContext ctx { buffer,
                        hasImage ? width : 0,
                        hasImage ? height : 0,
                        cx,
                        cy,
                        reach,
                        (std::int64_t(innerReach) + 1) * (std::int64_t(innerReach) + 1),
                        innerCertain,
                        innerCertain2,
                        false,
                        {},
                        {},
                        {},
                        {},
                        {},
                        {} };
    // The direction bounds need the traced rays (all of them, at their own angles).
    ctx.hasDirectionBounds = measures.traced();
    if (ctx.hasDirectionBounds) {
        std::array<std::int64_t, 16> leastSums;
        std::array<std::int64_t, 16> greatestSums;
        directionBounds(pairSums, leastSums, greatestSums);
        for (std::size_t m = 0; m < 16; ++m) {
            ctx.directionCertain2[m] = squaredWithinHalf(leastSums[m]);
            ctx.directionReach2[m] = squaredWithinHalf(greatestSums[m]);
        }
        const RayDirections &directions = rayDirections();
        for (int k = -2; k <= kContourRays + 2; ++k) {
            const std::size_t wrapped = std::size_t((k + kContourRays) % kContourRays);
            ctx.rayCosine[std::size_t(k + 2)] = directions.cosine[wrapped];
            ctx.raySine[std::size_t(k + 2)] = directions.sine[wrapped];
        }
        for (std::size_t k = 0; k < std::size_t(kContourRays); ++k)
            ctx.pairMean2[k] = squaredWithinHalf(pairSums[k]);
        constexpr int kQuarter = kContourRays / 4;
        for (std::array<std::int64_t, 256> &means : ctx.quadrantMean2)
            std::fill(means.begin() + kQuarter, means.end(), kUndecided);
        for (int q = 0; q < kQuarter; ++q) {
            const std::size_t at = std::size_t(q);
            ctx.quadrantMean2[0][at] = ctx.pairMean2[at];
            ctx.quadrantMean2[1][at] = ctx.pairMean2[std::size_t(2 * kQuarter - 1 - q)];
            ctx.quadrantMean2[2][at] = ctx.pairMean2[std::size_t(4 * kQuarter - 1 - q)];
            ctx.quadrantMean2[3][at] = ctx.pairMean2[std::size_t(2 * kQuarter + q)];
        }
    }

    std::vector<SectorResult *> sectors;
    std::vector<Triangle> triangles;
    sectors.reserve(list.size());
    triangles.reserve(list.size());
    SectorBounds bounds;
    for (SectorResult &sector : list) {
        triangles.push_back(prepareSector(sector, record, ctx, measures, 0, bounds));
        sectors.push_back(&sector);
    }
    std::vector<SectorResult *> halves;
    std::vector<Triangle> halfTriangles;
    if (!statistics) {
        halfTriangles = { prepareSector(record.SectorTop, record, ctx, measures, -1, bounds),
                          prepareSector(record.SectorBottom, record, ctx, measures, +1, bounds) };
        halves = { &record.SectorTop, &record.SectorBottom };
    }
    if (hasImage) {
        // The halves count every pixel again, independently of the sectors.
        SectorGroup sectorGroup(sectors, triangles, width, height);
        SectorGroup halfGroup(halves, halfTriangles, width, height);
        countSectorPixels(record, ctx, { &sectorGroup, &halfGroup });
    }
    for (SectorResult *sector : sectors)
        finishSector(*sector);
    for (SectorResult *sector : halves)
        finishSector(*sector);
}

void writeSectorIni(const SectorResult &sector, IniFile &ini, const std::string &suffix)
{
    ini.writeString("Name" + suffix, sector.Name, true);
    if (sector.NameW != sector.Name)
        ini.writeString("NameW" + suffix, sector.NameW, true);
    ini.writeDouble("StartAngle" + suffix, sector.StartAngle);
    ini.writeDouble("EndAngle" + suffix, sector.EndAngle);
    ini.writeInt("Area" + suffix, sector.Area);
    ini.writeInt("InnerNoiseArea" + suffix, sector.InnerNoiseArea);
    ini.writeDouble("InnerNoiseAreaPercent" + suffix, sector.InnerNoiseAreaPercent);
    ini.writeInt("InnerArea" + suffix, sector.InnerArea);
    ini.writeInt("Intencity" + suffix, sector.Intencity);
    ini.writeDouble("MidIntencity" + suffix, sector.MidIntencity);
    ini.writeDouble("NormArea" + suffix, sector.NormArea);
    ini.writeDouble("CoeffEntropy" + suffix, sector.CoeffEntropy);
    ini.writeDouble("OuterFormCoeff" + suffix, sector.OuterFormCoeff);
    ini.writeDouble("InnerContourLength" + suffix, sector.InnerContourLength);
    ini.writeDouble("OuterContourLength" + suffix, sector.OuterContourLength);
    ini.writeDouble("InnerContourRadius" + suffix, sector.InnerContourRadius);
    ini.writeDouble("OuterContourRadius" + suffix, sector.OuterContourRadius);
    ini.writeInt("OuterContourArea" + suffix, sector.OuterContourArea);
    ini.writeDouble("Energy" + suffix, sector.Energy);
    ini.writeDouble("EnergyI" + suffix, sector.EnergyI);
    ini.writeDouble("EnergyAbs" + suffix, sector.EnergyAbs);
    ini.writeInt("StartContourIndex" + suffix, sector.StartContourIndex);
    ini.writeInt("EndContourIndex" + suffix, sector.EndContourIndex);
}

void readSectorIni(SectorResult &sector, IniFile &ini, const std::string &section,
                   const std::string &suffix)
{
    const auto d = [&](const char *key) { return ini.getDouble(section, key + suffix, 0.0); };
    const auto i = [&](const char *key) { return ini.getInt(section, key + suffix, 0); };
    sector.Name = ini.getString(section, "Name" + suffix, std::string(), true);
    sector.NameW = ini.getString(section, "NameW" + suffix, sector.Name, true);
    sector.StartAngle = d("StartAngle");
    sector.EndAngle = d("EndAngle");
    sector.Area = i("Area");
    sector.InnerNoiseArea = i("InnerNoiseArea");
    sector.InnerNoiseAreaPercent = d("InnerNoiseAreaPercent");
    sector.InnerArea = i("InnerArea");
    sector.Intencity = i("Intencity");
    sector.MidIntencity = d("MidIntencity");
    sector.NormArea = d("NormArea");
    sector.CoeffEntropy = d("CoeffEntropy");
    sector.OuterFormCoeff = d("OuterFormCoeff");
    sector.InnerContourLength = d("InnerContourLength");
    sector.OuterContourLength = d("OuterContourLength");
    sector.InnerContourRadius = d("InnerContourRadius");
    sector.OuterContourRadius = d("OuterContourRadius");
    sector.OuterContourArea = i("OuterContourArea");
    sector.Energy = d("Energy");
    sector.EnergyI = d("EnergyI");
    sector.EnergyAbs = d("EnergyAbs");
    sector.StartContourIndex = i("StartContourIndex");
    sector.EndContourIndex = i("EndContourIndex");
}
