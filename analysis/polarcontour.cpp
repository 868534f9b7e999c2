#include "analysis/polarcontour.h"

#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

inline int pixelAt(const std::uint8_t *buffer, int width, int height, int x, int y)
{
    if (unsigned(x) >= unsigned(width) || unsigned(y) >= unsigned(height))
        return 0;
    return buffer[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

// Distance truncated toward zero, as every distance of the contour is.
inline int truncatedDistance(std::int64_t dx, std::int64_t dy)
{
    return truncToInt(std::sqrt(double(dx * dx + dy * dy)));
}

// The most steps of a walk after which its truncated distance from the start cannot have grown by
// more than gapLimit: n steps move at most n * sqrt(2), and trunc(d + g) = trunc(d) + g for whole
// g, so every n with 2 n^2 <= g^2 qualifies. -1 for a negative limit, which even the start point
// exceeds.
inline std::int64_t gapFreeSteps(int gapLimit)
{
    if (gapLimit < 0)
        return -1;
    const std::int64_t g2 = std::int64_t(gapLimit) * gapLimit;
    std::int64_t n = std::int64_t(gapLimit / std::sqrt(2.0));
    while (n > 0 && 2 * n * n > g2)
        --n;
    while (2 * (n + 1) * (n + 1) <= g2)
        ++n;
    return n;
}

// Highest and lowest set bit of a non-zero 16-bit mask.
inline int highestBit(unsigned mask)
{
#if defined(__GNUC__) || defined(__clang__)
    return 31 - __builtin_clz(mask);
#else
    int bit = 0;
    while (mask >>= 1)
        ++bit;
    return bit;
#endif
}
inline int lowestBit(unsigned mask)
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctz(mask);
#else
    int bit = 0;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++bit;
    }
    return bit;
#endif
}

#if defined(__SSE2__)
// The pixels above `level` among the sixteen from p on, as bits.
inline unsigned aboveMask(const std::uint8_t *p, __m128i level)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i notAbove = _mm_cmpeq_epi8(_mm_subs_epu8(v, level), _mm_setzero_si128());
    return ~unsigned(_mm_movemask_epi8(notAbove)) & 0xFFFFu;
}
#endif

// The column of from..to nearest to `from` (rightward) or to `to` (leftward) whose pixel is above
// level; -1 when none is.
int firstAboveRightward(const std::uint8_t *row, std::int64_t from, std::int64_t to, int level)
{
    std::int64_t x = from;
#if defined(__SSE2__)
    const __m128i l = _mm_set1_epi8(char(level));
    for (; x + 15 <= to; x += 16) {
        const unsigned mask = aboveMask(row + x, l);
        if (mask)
            return int(x + lowestBit(mask));
    }
#endif
    for (; x <= to; ++x) {
        if (row[x] > level)
            return int(x);
    }
    return -1;
}
int firstAboveLeftward(const std::uint8_t *row, std::int64_t from, std::int64_t to, int level)
{
    std::int64_t x = to;
#if defined(__SSE2__)
    const __m128i l = _mm_set1_epi8(char(level));
    for (; x - 15 >= from; x -= 16) {
        const unsigned mask = aboveMask(row + x - 15, l);
        if (mask)
            return int(x - 15 + highestBit(mask));
    }
#endif
    for (; x >= from; --x) {
        if (row[x] > level)
            return int(x);
    }
    return -1;
}

// The least squared distance from (cx, cy) of an image pixel above `level`; -1 when none is. The
// rows are searched outward from the centre row, each only where it can still hold a nearer
// pixel, and each from the centre column outward.
std::int64_t nearestAboveSquared(const std::uint8_t *buffer, int width, int height, int cx, int cy,
                                 int level)
{
    if (level >= 255 || width <= 0 || height <= 0)
        return -1;
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    std::int64_t best = kNone;
    std::int64_t firstDy = 0; // distance from the centre row to the nearest image row
    if (cy < 0)
        firstDy = -std::int64_t(cy);
    else if (cy >= height)
        firstDy = std::int64_t(cy) - height + 1;
    // The column distance within which a row can still hold a nearer pixel: it only shrinks as
    // the rows move away and the best distance falls, so it is followed down instead of being
    // taken afresh for every row.
    std::int64_t reach = -1;
    for (std::int64_t dy = firstDy; dy * dy < best; ++dy) {
        const std::int64_t rows[2] = { std::int64_t(cy) - dy, std::int64_t(cy) + dy };
        if (rows[0] < 0 && rows[1] >= height)
            break;
        for (int side = 0; side < (dy == 0 ? 1 : 2); ++side) {
            const std::int64_t y = rows[side];
            // The row above may have found a pixel as near as this row can hold.
            if (y < 0 || y >= height || dy * dy >= best)
                continue;
            // The columns x with (x - cx)^2 + dy^2 < best.
            std::int64_t lo = 0;
            std::int64_t hi = width - 1;
            if (best != kNone) {
                if (reach < 0)
                    reach = integerSqrt(best - dy * dy - 1);
                while (reach * reach + dy * dy >= best)
                    --reach;
                lo = std::max(lo, cx - reach);
                hi = std::min(hi, cx + reach);
            }
            const std::uint8_t *row = buffer + y * width;
            const auto take = [&](int x) {
                const std::int64_t dx = std::int64_t(x) - cx;
                if (x >= 0)
                    best = std::min(best, dx * dx + dy * dy);
            };
            if (std::max(lo, std::int64_t(cx)) <= hi)
                take(firstAboveRightward(row, std::max(lo, std::int64_t(cx)), hi, level));
            if (lo <= std::min(hi, std::int64_t(cx) - 1))
                take(firstAboveLeftward(row, lo, std::min(hi, std::int64_t(cx) - 1), level));
        }
    }
    return best == kNone ? -1 : best;
}

// Integer coordinate a + b without overflow.
inline int offsetCoordinate(int a, double b)
{
    return int(std::clamp<std::int64_t>(std::int64_t(a) + truncToInt(b),
                                        std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// a + trunc(unit * radius) for |unit| <= 1 without overflow: plain arithmetic where a and the
// radius are below 2^30 in size, so that nothing can overflow or saturate.
inline int offsetAlong(int a, double unit, double radius)
{
    if (a > -(1 << 30) && a < (1 << 30) && std::abs(radius) < 0x1p30)
        return a + int(unit * radius);
    return offsetCoordinate(a, unit * radius);
}

// Bresenham walk from a start toward an end point, one pixel per step along the longer axis. The
// step is branch-free: which axis steps every time and whether the other one follows are masks.
class LineWalk
{
public:
    LineWalk(int x0, int y0, int x1, int y1)
        : m_x(x0)
        , m_y(y0)
    {
        const std::int64_t dx = std::int64_t(x1) - x0;
        const std::int64_t dy = std::int64_t(y1) - y0;
        const std::int64_t adx = dx < 0 ? -dx : dx;
        const std::int64_t ady = dy < 0 ? -dy : dy;
        const int sx = dx < 0 ? -1 : 1;
        const int sy = dy < 0 ? -1 : 1;
        const bool xMajor = adx >= ady;
        m_major = xMajor ? adx : ady;
        m_minor = xMajor ? ady : adx;
        m_majorX = xMajor ? sx : 0;
        m_majorY = xMajor ? 0 : sy;
        m_minorX = xMajor ? 0 : sx;
        m_minorY = xMajor ? sy : 0;
        m_error = m_major / 2;
    }

    int x() const { return m_x; }
    int y() const { return m_y; }

    // Moves a walk that has not stepped yet n steps on at once.
    void advance(std::int64_t n)
    {
        if (n <= 0)
            return;
        // After n steps the error is e0 - n minor + k major with k minor moves, and it lies in
        // 0..major - 1.
        const std::int64_t behind = n * m_minor - m_major / 2;
        const std::int64_t k = behind <= 0 ? 0 : (behind + m_major - 1) / m_major;
        m_x += int(n * m_majorX + k * m_minorX);
        m_y += int(n * m_majorY + k * m_minorY);
        m_error = m_major / 2 - n * m_minor + k * m_major;
    }

    // A number of steps, at most limit - 2, all of whose points lie nearer than `distance` (as
    // truncated distances) to the start.
    std::int64_t stepsWithin(int distance, std::int64_t limit) const
    {
        if (m_major <= 0 || limit < 3)
            return 0;
        // After j steps the minor coordinate has moved within 1/2 of j * minor / major, so step j
        // lies at most j * length / major + 1/2 from the start: every step below (distance - 2) *
        // major / length lies below distance - 1.5, a margin far above the rounding of n. As
        // length <= major + minor^2 / (2 major), n = (distance - 2) * 2 major^2 / (2 major^2 +
        // minor^2) is not above that and needs no square root: the same along an axis, at most
        // 6 % less on a diagonal.
        const double major2 = 2.0 * double(m_major) * double(m_major);
        const std::int64_t n = std::int64_t(
            (distance - 2) * (major2 / (major2 + double(m_minor) * double(m_minor))));
        return std::clamp<std::int64_t>(n, 0, limit - 2);
    }
    // The point of a walk that starts at (x0, y0) after `steps` steps with `moves` minor moves.
    void pointAt(std::int64_t steps, std::int64_t moves, int x0, int y0, int &x, int &y) const
    {
        x = int(x0 + steps * m_majorX + moves * m_minorX);
        y = int(y0 + steps * m_majorY + moves * m_minorY);
    }
    // Number of steps from the start to the end point.
    std::int64_t steps() const { return m_major; }

    // For a walk that has not moved yet: the steps enter..last (inclusive) whose points lie in
    // the width x height image; false when none does. Both coordinates move monotonically, so
    // these steps are one interval.
    [[gnu::always_inline]] bool stepsInImage(int width, int height, std::int64_t &enter,
                                             std::int64_t &last) const
    {
        const bool xMajor = m_majorX != 0 || (m_majorY == 0 && m_minorY != 0);
        const std::int64_t majorStart = xMajor ? m_x : m_y;
        const std::int64_t minorStart = xMajor ? m_y : m_x;
        const std::int64_t majorSize = xMajor ? width : height;
        const std::int64_t minorSize = xMajor ? height : width;
        const int majorSign = xMajor ? m_majorX : m_majorY;
        const int minorSign = xMajor ? m_minorY : m_minorX;
        // The step numbers n at which start + sign * n lies in 0..size - 1.
        const auto along = [](std::int64_t start, int sign, std::int64_t size, std::int64_t &low,
                              std::int64_t &high) {
            if (sign >= 0) {
                low = -start;
                high = size - 1 - start;
            } else {
                low = start - (size - 1);
                high = start;
            }
        };
        std::int64_t low = 0;
        std::int64_t high = m_major;
        std::int64_t a = 0;
        std::int64_t b = 0;
        if (majorSign == 0) {
            if (majorStart < 0 || majorStart >= majorSize)
                return false;
        } else {
            along(majorStart, majorSign, majorSize, a, b);
            low = std::max(low, a);
            high = std::min(high, b);
        }
        // The minor coordinate has made k moves after n steps, k = ceil((n minor - major / 2) /
        // major) when positive; the first step with at least k moves (k >= 1):
        const auto firstWithMoves = [this](std::int64_t k) {
            return ((k - 1) * m_major + m_major / 2) / m_minor + 1;
        };
        if (minorSign == 0 || m_minor == 0) {
            if (minorStart < 0 || minorStart >= minorSize)
                return false;
        } else {
            along(minorStart, minorSign, minorSize, a, b); // the allowed numbers of moves
            if (b < 0)
                return false;
            if (a > 0)
                low = std::max(low, firstWithMoves(a));
            high = std::min(high, firstWithMoves(b + 1) - 1);
        }
        enter = low;
        last = high;
        return low <= high;
    }

    // Offset of the current point in an image of the given width, and the walk continued as
    // steps through offsets; only for points inside the image.
    std::int64_t offset(int width) const { return std::int64_t(m_y) * width + m_x; }
    std::int64_t majorOffset(int width) const { return std::int64_t(m_majorY) * width + m_majorX; }
    std::int64_t minorOffset(int width) const { return std::int64_t(m_minorY) * width + m_minorX; }
    std::int64_t error() const { return m_error; }
    std::int64_t major() const { return m_major; }
    std::int64_t minor() const { return m_minor; }

    void step()
    {
        m_x += m_majorX;
        m_y += m_majorY;
        m_error -= m_minor;
        const std::int64_t behind = m_error >> 63; // all ones when the error went negative
        m_x += m_minorX & int(behind);
        m_y += m_minorY & int(behind);
        m_error += m_major & behind;
    }

private:
    int m_x;
    int m_y;
    int m_majorX;
    int m_majorY;
    int m_minorX;
    int m_minorY;
    std::int64_t m_major;
    std::int64_t m_minor;
    std::int64_t m_error;
};

// A walk continued as steps through the offsets of a width-wide image, from where a LineWalk
// stands; only for the steps whose points lie inside the image.
struct OffsetWalk
{
    OffsetWalk() = default;
    OffsetWalk(const LineWalk &walk, int width)
        : at(walk.offset(width))
        , error(walk.error())
        , major(walk.major())
        , minor(walk.minor())
        , majorStep(walk.majorOffset(width))
        , minorStep(walk.minorOffset(width))
    {
    }

    // One step back; 1 when the minor coordinate moved back as well, else 0.
    std::int64_t stepBack()
    {
        at -= majorStep;
        error += minor;
        if (error < major)
            return 0;
        error -= major;
        at -= minorStep;
        return 1;
    }

    // One step; 1 when the minor coordinate moved as well, else 0.
    std::int64_t step()
    {
        at += majorStep;
        error -= minor;
        const std::int64_t behind = error >> 63; // all ones when the error went negative
        at += minorStep & behind;
        error += major & behind;
        return -behind;
    }

    std::int64_t at = 0;
    std::int64_t error = 0;
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t majorStep = 0;
    std::int64_t minorStep = 0;
};

// The walk of one ray toward its inner point, set up: steps from..to (none when from > to)
// through the image, and the least distance of the inner point.
struct InnerWalk
{
    OffsetWalk through;
    std::int64_t from = 0;
    std::int64_t to = -1;
    int lowerBound = 0;
};

// The walk of one ray outward from its inner point, set up: whether it crosses the image, the
// steps enter..to through it, the steps certainly within minOuterDistance, and the walk moved on
// by that many steps when it jumps there.
struct OuterWalk
{
    bool walks = false;
    std::int64_t enter = 0;
    std::int64_t to = -1;
    std::int64_t within = 0;
    LineWalk jump { 0, 0, 0, 0 };
};

inline int wrapRay(int k)
{
    k %= kContourRays;
    return k < 0 ? k + kContourRays : k;
}

// The rays first..last (wrapping round when first >= last) as indices into the contour.
template<class Visit>
int forEachRayInRange(int rayCount, int first, int last, Visit visit)
{
    if (rayCount <= 0 || first < 0 || first >= rayCount || last < 0 || last >= rayCount)
        return 0;
    const int end = first < last ? last : last + rayCount;
    for (int i = first; i <= end; ++i)
        visit(i % rayCount);
    return end - first + 1;
}

int clampedCount(const GlowContour &contour, int rayCount)
{
    return std::clamp(rayCount, 0, int(contour.size()));
}

// The end point moved onto the image rectangle (see clipLineToImage), inlined into the trace.
[[gnu::always_inline]] inline void clipToImage(int startX, int startY, int &endX, int &endY,
                                               int width, int height)
{
    const std::int64_t sx = startX;
    const std::int64_t sy = startY;
    std::int64_t ex = endX;
    std::int64_t ey = endY;
    // With the start inside, each edge is handled at most once; the bound only guards a start
    // outside the rectangle, where the rounds could go on.
    for (int round = 0; round < 8; ++round) {
        const int code = clipOutcode(int(ex), int(ey), width, height);
        if (code == 0)
            break;
        if (code & 8) {
            ex = ey == sy ? sx : sx + (height - sy) * (ex - sx) / (ey - sy);
            ey = height;
        } else if (code & 4) {
            ex = ey == sy ? sx : sx + (0 - sy) * (ex - sx) / (ey - sy);
            ey = 0;
        } else if (code & 2) {
            ey = ex == sx ? sy : sy + (width - sx) * (ey - sy) / (ex - sx);
            ex = width;
        } else {
            ey = ex == sx ? sy : sy + (0 - sx) * (ey - sy) / (ex - sx);
            ex = 0;
        }
    }
    endX = int(std::clamp<std::int64_t>(ex, 0, std::max(width, 0)));
    endY = int(std::clamp<std::int64_t>(ey, 0, std::max(height, 0)));
}

} // namespace

const RayDirections &rayDirections()
{
    static const RayDirections directions = [] {
        RayDirections d;
        for (int k = 0; k < kContourRays; ++k) {
            const double a = double(k) * 2.0 * kPi / 360.0;
            d.angle[std::size_t(k)] = a;
            d.cosine[std::size_t(k)] = std::cos(a);
            d.sine[std::size_t(k)] = std::sin(a);
        }
        return d;
    }();
    return directions;
}

int clipOutcode(int x, int y, int width, int height)
{
    int code = 0;
    if (x < 0)
        code |= 1;
    else if (x > width)
        code |= 2;
    if (y < 0)
        code |= 4;
    else if (y > height)
        code |= 8;
    return code;
}

void clipLineToImage(int startX, int startY, int &endX, int &endY, int width, int height)
{
    clipToImage(startX, startY, endX, endY, width, height);
}

void traceContour(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                  const ContourParams &params)
{
    Histogram levels;
    computeHistogram(buffer, width, height, levels);
    traceContour(buffer, width, height, record, params, levels);
}

void traceContour(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                  const ContourParams &params, const Histogram &levels)
{
    record.MaxDistance = 0;
    record.filtered = levels;
    const int meanLevel = histogramMeanLevel(record.filtered);
    const int cx = truncToInt(record.CX);
    const int cy = truncToInt(record.CY);
    const double reach = double(width) + double(height);
    // A centre further from the image than its reach sees no glow on any ray; not walking from it
    // keeps the cost of such a centre (a bad custom ellipse) bounded.
    const std::int64_t margin = std::int64_t(width) + height;
    const bool centreNearImage =
        cx >= -margin && cx <= width + margin && cy >= -margin && cy <= height + margin;

    const RayDirections &directions = rayDirections();
    const auto &cosines = directions.cosine;
    const auto &sines = directions.sine;
    std::array<int, kContourRays> endXs;
    std::array<int, kContourRays> endYs;
    GlowContour &contour = record.contour;

    // First pass: the inner point is the first pixel brighter than the mean glow level that lies at
    // least the lower bound away from the centre. Without the ellipse bound, no pixel nearer to the
    // centre than the nearest such pixel of the whole image can be one, so every walk starts where
    // that distance can first be reached (with the bound, the search costs more than it saves).
    // Without a pixel above the mean level (a black frame, or one whose glow has a single level)
    // every walk would cross the image and find nothing: none is walked.
    bool anyBright = centreNearImage && histogramMaxLevel(record.filtered) > meanLevel;
    int nearestBright = 0;
    if (anyBright && !params.useEllipse) {
        const std::int64_t nearestSquared =
            nearestAboveSquared(buffer, width, height, cx, cy, meanLevel);
        anyBright = nearestSquared >= 0;
        nearestBright = anyBright ? int(integerSqrt(nearestSquared)) : 0;
    }
    // The ellipse bound's semi-axes; the bound from the angle difference identities is used for
    // a moderate Theta and axes (the tolerance is far above their rounding error, which grows
    // with the size of Theta and of the axes).
    const double semiA = record.AxisA - params.ellipseMargin;
    const double semiB = record.AxisB - params.ellipseMargin;
    const double cosTheta = std::cos(record.Theta);
    const double sinTheta = std::sin(record.Theta);
    const double boundTolerance = 1e-9 * (1.0 + std::abs(semiA) + std::abs(semiB));
    const bool quickBound = std::abs(record.Theta) <= 1000.0 && std::abs(semiA) <= 1e8
        && std::abs(semiB) <= 1e8;
    // The rays' walks are set up first and walked after: the set-up of each is a chain of
    // divisions and square roots that the processor overlaps between rays only this way.
    std::array<InnerWalk, kContourRays> walks;
    for (int k = 0; k < kContourRays; ++k) {
        ContourRay &ray = contour[std::size_t(k)];
        const double a = directions.angle[std::size_t(k)];
        const double c = cosines[std::size_t(k)];
        const double s = sines[std::size_t(k)];
        ray.angle = a;

        int ex = offsetAlong(cx, c, reach);
        int ey = offsetAlong(cy, s, reach);
        clipToImage(cx, cy, ex, ey, width, height);
        endXs[std::size_t(k)] = ex;
        endYs[std::size_t(k)] = ey;
        ray.outerX = ex;
        ray.outerY = ey;
        ray.innerRadius = -1;
        ray.outerRadius = -1;

        InnerWalk &inner = walks[std::size_t(k)];
        int &lowerBound = inner.lowerBound;
        if (params.useEllipse) {
            // The cosine and sine of a - Theta from those of the ray and of Theta; where the
            // bound's length lies too near a whole number for their rounding to leave its
            // truncation certain, it is computed from a - Theta itself.
            const double u = semiA * (c * cosTheta + s * sinTheta);
            const double v = semiB * (s * cosTheta - c * sinTheta);
            const double length = std::sqrt(u * u + v * v);
            // The distance of the length from the nearest whole number, exact (a number less
            // its whole part, and 1 less a fraction of at least 1/2, are representable).
            const int whole = quickBound ? int(length) : 0;
            const double fraction = length - whole;
            if (quickBound && std::min(fraction, 1.0 - fraction) > boundTolerance) {
                lowerBound = whole;
            } else {
                const double phi = a - record.Theta;
                const double uExact = semiA * std::cos(phi);
                const double vExact = semiB * std::sin(phi);
                lowerBound = truncToInt(std::sqrt(uExact * uExact + vExact * vExact));
            }
        }

        LineWalk walk(cx, cy, ex, ey);
        const std::int64_t steps = centreNearImage ? walk.steps() : 0;
        // The pixels nearer than the lower bound cannot be the inner point: start where the
        // distance can first reach it. Points outside the image are black and never the inner
        // point, so only the steps inside it are walked, through offsets without bounds checks.
        std::int64_t enter = 0;
        std::int64_t last = 0;
        if (anyBright && steps >= 2 && walk.stepsInImage(width, height, enter, last)) {
            const int startBound = std::max(lowerBound, nearestBright);
            const std::int64_t first = startBound > 0 ? walk.stepsWithin(startBound, steps) : 0;
            inner.from = std::max(first, enter);
            inner.to = std::min(steps - 2, last);
            walk.advance(inner.from);
            inner.through = OffsetWalk(walk, width);
        }
    }
    // Without a lower bound the first bright pixel is the inner point whatever its distance; the
    // distances of those points are taken after all walks, where their square roots overlap.
    std::array<bool, kContourRays> distanceLater;
    for (int k = 0; k < kContourRays; ++k) {
        ContourRay &ray = contour[std::size_t(k)];
        const InnerWalk &inner = walks[std::size_t(k)];
        // A copy the compiler can keep in registers: steps through the stored walk would be
        // stored back at every step, as the pixel reads might alias it.
        OffsetWalk through = inner.through;
        distanceLater[std::size_t(k)] = false;
        for (std::int64_t i = inner.from; i <= inner.to; ++i, through.step()) {
            if (buffer[through.at] > meanLevel) {
                const int y = int(through.at / width);
                const int x = int(through.at - std::int64_t(y) * width);
                if (inner.lowerBound <= 0) {
                    ray.innerX = x;
                    ray.innerY = y;
                    distanceLater[std::size_t(k)] = true;
                    break;
                }
                const int distance = truncatedDistance(std::int64_t(x) - cx, std::int64_t(y) - cy);
                if (distance >= inner.lowerBound) {
                    ray.innerX = x;
                    ray.innerY = y;
                    ray.innerRadius = distance;
                    break;
                }
            }
        }
    }
    int validRays = 0;
    for (int k = 0; k < kContourRays; ++k) {
        ContourRay &ray = contour[std::size_t(k)];
        if (distanceLater[std::size_t(k)])
            ray.innerRadius =
                truncatedDistance(std::int64_t(ray.innerX) - cx, std::int64_t(ray.innerY) - cy);
        if (ray.innerRadius > 10)
            ++validRays;
    }

    if (validRays < 2) {
        record.CountourSize = 0;
        return;
    }

    auto setInnerPoint = [&](int k, double radius) {
        ContourRay &ray = contour[std::size_t(k)];
        ray.innerX = offsetAlong(cx, cosines[std::size_t(k)], radius);
        ray.innerY = offsetAlong(cy, sines[std::size_t(k)], radius);
    };

    // Gap filling: rays without a usable inner radius get the radius interpolated between the valid
    // rays on either side, going once round the circle from the first valid ray back to it.
    int firstValid = 0;
    while (contour[std::size_t(firstValid)].innerRadius <= 10)
        ++firstValid;
    int previous = -1;
    int previousRadius = 0;
    for (int index = firstValid; index <= firstValid + kContourRays; ++index) {
        const int k = index % kContourRays;
        const int radius = contour[std::size_t(k)].innerRadius;
        if (radius <= 10)
            continue;
        if (previous >= 0 && index - previous >= 2) {
            for (int m = previous + 1; m < index; ++m) {
                const int r = previousRadius
                    + int(std::int64_t(radius - previousRadius) * (m - previous)
                          / (index - previous));
                const int mk = m % kContourRays;
                contour[std::size_t(mk)].innerRadius = r;
                setInnerPoint(mk, r);
            }
        }
        previous = index;
        previousRadius = radius;
    }
    record.CountourSize = kContourRays;

    // Smoothing: a radius further out than the mean of its window (beyond the tolerance) is pulled
    // in to that mean; the window sees the values already changed in this pass.
    if (params.smooth && validRays > 15) {
        // A window covers at most the whole circle once.
        const int halfWindow = std::clamp(params.halfWindow, 0, kContourRays / 2 - 1);
        const double windowSize = 2.0 * halfWindow + 1.0;
        const double tolerance = params.tolerancePercent / 100.0;
        auto radiusAt = [&](int k) { return contour[std::size_t(wrapRay(k))].innerRadius; };
        for (int pass = 0; pass < params.smoothPasses; ++pass) {
            // The window sum slides along; a replaced radius enters it at once.
            std::int64_t sum = 0;
            for (int j = -halfWindow; j <= halfWindow; ++j)
                sum += radiusAt(j);
            for (int w = 0; w < kContourRays; ++w) {
                const double mean = double(sum) / windowSize;
                int &radius = contour[std::size_t(w)].innerRadius;
                if ((!params.onlyInward || mean < radius)
                    && relativeDifferenceExceeds(radius, mean, tolerance)) {
                    const int smoothed = truncToInt(mean);
                    sum += std::int64_t(smoothed) - radius;
                    radius = smoothed;
                    setInnerPoint(w, mean);
                }
                sum -= radiusAt(w - halfWindow);
                sum += radiusAt(w + halfWindow + 1);
            }
        }
    }

    // Outer pass: from the inner point outward through the glow, ending after a run of zero pixels
    // or at a bright pixel that follows a long dim or dark stretch.
    const std::int64_t minOuter = params.minOuterDistance;
    // The truncated distance s is beyond minOuter exactly when the squared distance reaches this.
    const std::int64_t farFrom = minOuter < 0 ? 0 : (minOuter + 1) * (minOuter + 1);
    const std::int64_t gapFree = gapFreeSteps(params.gapLimit);
    const int level = params.level;
    const int zeroRunLimit = params.zeroRunLimit;
    const std::int64_t gapLimit = params.gapLimit;
    // Whether a pixel between two accepted ones can never end the walk (see the outer loop).
    const bool strideTwo = gapFree >= 2 && zeroRunLimit >= 1;
    // Like the inner walks, the outer ones are set up first, walked next and finished last: the
    // set-ups and the outer points' distances are chains of divisions and square roots that the
    // processor overlaps between rays only this way, as the end of a walk cannot be foreseen.
    std::array<OuterWalk, kContourRays> outerWalks;
    for (int k = 0; k < kContourRays; ++k) {
        const ContourRay &ray = contour[std::size_t(k)];
        const LineWalk walk(ray.innerX, ray.innerY, endXs[std::size_t(k)], endYs[std::size_t(k)]);
        OuterWalk &outer = outerWalks[std::size_t(k)];
        // Points outside the image are zero pixels: before the image they only count toward the
        // zero run, after it they cannot change the outer point, so the walk ends with the image.
        const std::int64_t end = walk.steps() - 2;
        std::int64_t last = 0;
        outer.walks =
            end >= 0 && walk.stepsInImage(width, height, outer.enter, last) && outer.enter <= end;
        if (!outer.walks)
            continue;
        outer.to = std::min(end, last);
        // Within minOuterDistance nothing ends the walk and every non-zero pixel is accepted, so
        // of the steps certainly within it only the last non-zero one counts: it is looked for
        // backward from the first step after them.
        outer.within = minOuter > 2 && minOuter < (1 << 30)
            ? std::min(walk.stepsWithin(int(minOuter) + 1, walk.steps()), outer.to + 1)
            : 0;
        outer.jump = walk;
        if (outer.within > outer.enter + 1)
            outer.jump.advance(outer.within);
    }
    for (int k = 0; k < kContourRays; ++k) {
        ContourRay &ray = contour[std::size_t(k)];
        const int ix = ray.innerX;
        const int iy = ray.innerY;
        LineWalk walk(ix, iy, endXs[std::size_t(k)], endYs[std::size_t(k)]);
        const OuterWalk &outer = outerWalks[std::size_t(k)];
        // The outer point as the number of steps and minor moves from the inner point.
        std::int64_t outerSteps = 0;
        std::int64_t outerMoves = 0;
        if (outer.walks) {
            const std::int64_t enter = outer.enter;
            int zeros = 0;
            std::int64_t i = 0;
            bool ended = false;
            for (; i < enter; ++i, walk.step()) {
                const std::int64_t dx = std::int64_t(walk.x()) - ix;
                const std::int64_t dy = std::int64_t(walk.y()) - iy;
                if (++zeros > zeroRunLimit && dx * dx + dy * dy >= farFrom) {
                    ended = true;
                    break;
                }
            }
            if (!ended) {
                // Step i has made i major and `moves` minor moves, so its squared distance from the
                // inner point is i^2 + moves^2. The last accepted pixel is kept as its step and
                // squared distance; the truncated distances are taken only for the gap test.
                std::int64_t moves = std::abs(std::int64_t(walk.x()) - ix)
                    + std::abs(std::int64_t(walk.y()) - iy) - i;
                std::int64_t accepted = 0;
                std::int64_t acceptedD2 = 0;
                OffsetWalk through(walk, width);
                const std::int64_t to = outer.to;
                const std::int64_t within = outer.within;
                if (within > i + 1) {
                    const LineWalk &jump = outer.jump;
                    OffsetWalk back(jump, width);
                    const OffsetWalk ahead = back;
                    const std::int64_t aheadMoves = std::abs(std::int64_t(jump.x()) - ix)
                        + std::abs(std::int64_t(jump.y()) - iy) - within;
                    std::int64_t j = within;
                    std::int64_t backMoves = aheadMoves;
                    bool found = false;
                    while (j > i) {
                        backMoves -= back.stepBack();
                        --j;
                        if (buffer[back.at] > 0) {
                            found = true;
                            break;
                        }
                    }
                    if (found) {
                        zeros = int(within - 1 - j);
                        accepted = j;
                        acceptedD2 = j * j + backMoves * backMoves;
                        outerSteps = j;
                        outerMoves = backMoves;
                    } else {
                        zeros += int(within - i);
                    }
                    i = within;
                    moves = aheadMoves;
                    through = ahead;
                }
                for (; i <= to; ++i, moves += through.step()) {
                    const int p = buffer[through.at];
                    const std::int64_t d2 = i * i + moves * moves;
                    if (p > 0) {
                        outerSteps = i;
                        outerMoves = moves;
                        if (d2 < farFrom) {
                            zeros = 0;
                            accepted = i;
                            acceptedD2 = d2;
                        } else if (p <= level) {
                            zeros = 0;
                        } else if (i - accepted > gapFree
                                   && integerSqrt(d2) - integerSqrt(acceptedD2) > gapLimit) {
                            break;
                        } else {
                            zeros = 0;
                            accepted = i;
                            acceptedD2 = d2;
                        }
                    } else if (++zeros > zeroRunLimit && d2 >= farFrom) {
                        break;
                    }
                    if (strideTwo && accepted == i && zeros == 0) {
                        // From a pixel just accepted (not the start point, when it is zero), a
                        // pixel above level two steps on is accepted whatever lies between: one
                        // pixel is too short a zero run or gap to end the walk, and a pixel
                        // between is accepted, taken as the outer point or counted as a zero,
                        // all of which the second one overrides. So runs of bright pixels are
                        // crossed two steps at a time.
                        while (i + 2 <= to) {
                            OffsetWalk ahead = through;
                            std::int64_t aheadMoves = moves + ahead.step();
                            aheadMoves += ahead.step();
                            if (buffer[ahead.at] <= level)
                                break;
                            i += 2;
                            moves = aheadMoves;
                            through = ahead;
                        }
                        outerSteps = i;
                        outerMoves = moves;
                        accepted = i;
                        acceptedD2 = i * i + moves * moves;
                    }
                }
            }
        }
        // The outer point found, until its distance is taken below.
        walk.pointAt(outerSteps, outerMoves, ix, iy, ray.outerX, ray.outerY);
    }
    for (int k = 0; k < kContourRays; ++k) {
        ContourRay &ray = contour[std::size_t(k)];
        const int outerRadius =
            truncatedDistance(std::int64_t(ray.outerX) - cx, std::int64_t(ray.outerY) - cy) + 1;
        ray.outerRadius = outerRadius;
        ray.outerX = offsetAlong(cx, cosines[std::size_t(k)], outerRadius);
        ray.outerY = offsetAlong(cy, sines[std::size_t(k)], outerRadius);
        record.MaxDistance = std::max(record.MaxDistance, outerRadius);
    }
}

int contourPoints(std::vector<int> &xs, std::vector<int> &ys, const GlowContour &contour,
                  int rayCount, int first, int last, bool inner)
{
    xs.clear();
    ys.clear();
    return forEachRayInRange(clampedCount(contour, rayCount), first, last, [&](int k) {
        const ContourRay &ray = contour[std::size_t(k)];
        xs.push_back(inner ? ray.innerX : ray.outerX);
        ys.push_back(inner ? ray.innerY : ray.outerY);
    });
}

int contourRadii(std::vector<int> &radii, const GlowContour &contour, int rayCount, int first,
                 int last, bool inner)
{
    radii.clear();
    return forEachRayInRange(clampedCount(contour, rayCount), first, last, [&](int k) {
        const ContourRay &ray = contour[std::size_t(k)];
        radii.push_back(inner ? ray.innerRadius : ray.outerRadius);
    });
}

int contourRangeArea(const GlowContour &contour, int rayCount, int first, int last, int centreX,
                     int centreY, bool inner, bool withCentre)
{
    std::vector<int> xs;
    std::vector<int> ys;
    contourPoints(xs, ys, contour, rayCount, first, last, inner);
    if (withCentre) {
        xs.push_back(centreX);
        ys.push_back(centreY);
    }
    return polygonArea(xs.data(), ys.data(), int(xs.size()));
}

double contourRangeLength(const GlowContour &contour, int rayCount, int first, int last, bool inner)
{
    std::vector<int> xs;
    std::vector<int> ys;
    const int n = contourPoints(xs, ys, contour, rayCount, first, last, inner);
    return closedPolylineLength(xs.data(), ys.data(), n);
}

double contourRangeMeanRadius(const GlowContour &contour, int rayCount, int first, int last,
                              bool inner)
{
    std::vector<int> radii;
    const int n = contourRadii(radii, contour, rayCount, first, last, inner);
    return meanOfInts(radii.data(), n);
}

void sectorRayRange(const GlowContour &contour, int rayCount, double startAngle, double endAngle,
                    int &first, int &last)
{
    first = -1;
    last = -1;
    const int n = clampedCount(contour, rayCount);
    const double s = normalizeAngle(startAngle);
    const double e = normalizeAngle(endAngle);
    if (s <= e) {
        for (int i = 0; i < n; ++i) {
            if (angleInRange(s, e, contour[std::size_t(i)].angle)) {
                if (first < 0)
                    first = i;
                last = i;
            } else if (first >= 0) {
                break;
            }
        }
        return;
    }
    // The sector passes angle 0: find the run of rays outside it and take its two ends as bounds.
    int outsideFirst = -1;
    int outsideLast = -1;
    for (int i = 0; i < n; ++i) {
        if (angleInRange(e, s, contour[std::size_t(i)].angle)) {
            if (outsideFirst < 0)
                outsideFirst = i;
            outsideLast = i;
        } else if (outsideFirst >= 0) {
            break;
        }
    }
    if (outsideFirst >= 0) {
        first = outsideLast;
        last = outsideFirst;
    }
}

int findRayByAngle(const GlowContour &contour, int rayCount, double angle)
{
    int low = 0;
    int high = clampedCount(contour, rayCount) - 2;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const double a0 = contour[std::size_t(mid)].angle;
        const double a1 = contour[std::size_t(mid) + 1].angle;
        if (a0 <= angle && angle <= a1)
            return mid;
        if (angle < a0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return -1;
}

bool insideContourByAngle(const GlowContour &contour, int rayCount, int centreX, int centreY, int x,
                          int y, bool inner)
{
    const int n = clampedCount(contour, rayCount);
    if (n < 1)
        return false;
    const double dx = double(x) - centreX;
    const double dy = double(y) - centreY;
    double a = std::atan2(dy, dx);
    if (a < 0.0)
        a += 2.0 * kPi;
    const double r = std::sqrt(dx * dx + dy * dy);
    int i = findRayByAngle(contour, n, a);
    int j = i + 1;
    if (i < 0) {
        const double a0 = contour[0].angle;
        if (!(a >= a0 && a < a0 + 2.0 * kPi))
            return false;
        i = n - 1;
        j = 0;
    }
    const ContourRay &ri = contour[std::size_t(i)];
    const ContourRay &rj = contour[std::size_t(j)];
    const double sum =
        inner ? double(ri.innerRadius) + rj.innerRadius : double(ri.outerRadius) + rj.outerRadius;
    return r <= sum * 0.5;
}

void walkToLevel(int &x, int &y, int targetX, int targetY, std::uint8_t level,
                 const std::uint8_t *buffer, int width, int height)
{
    LineWalk walk(x, y, targetX, targetY);
    for (std::int64_t i = 0; i + 2 <= walk.steps(); ++i, walk.step()) {
        if (pixelAt(buffer, width, height, walk.x(), walk.y()) >= level)
            break;
    }
    // Without a qualifying pixel the walk has stopped one step before the target.
    x = walk.x();
    y = walk.y();
}

std::vector<double> glowWidthPerRay(const std::uint8_t *buffer, int width, int height,
                                    const GlowAnalysis &record, std::uint8_t level)
{
    std::vector<double> widths;
    const int n = clampedCount(record.contour, record.CountourSize);
    widths.reserve(std::size_t(n));
    for (int k = 0; k < n; ++k) {
        const ContourRay &ray = record.contour[std::size_t(k)];
        int x = ray.outerX;
        int y = ray.outerY;
        walkToLevel(x, y, ray.innerX, ray.innerY, level, buffer, width, height);
        const double dx = double(x) - ray.innerX;
        const double dy = double(y) - ray.innerY;
        widths.push_back(std::sqrt(dx * dx + dy * dy));
    }
    return widths;
}
