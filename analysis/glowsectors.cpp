#include "analysis/glowsectors.h"

#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"
#include "analysis/polarcontour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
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
    return v >= 0 ? v >> 16 : -((-v + 65535) >> 16);
}

// The rows from firstRow to lastRow between two edges in 16.16 fixed point: the left edge from
// left0 to left1, the right edge from right0 to right1 (x at the first and at the last row).
void fillPart(int firstRow, int lastRow, int left0, int left1, int right0, int right1, int width,
              int height, const std::function<void(int, int, int)> &span)
{
    const int rows = lastRow - firstRow;
    if (rows <= 0)
        return;
    const bool inside = std::min({ left0, left1, right0, right1 }) >= 0
        && std::max({ left0, left1, right0, right1 }) <= width - 1;
    std::int64_t left = std::int64_t(left0) * 65536;
    std::int64_t right = std::int64_t(right0) * 65536;
    const std::int64_t leftStep = (std::int64_t(left1 - left0) * 65536) / rows;
    const std::int64_t rightStep = (std::int64_t(right1 - right0) * 65536) / rows;
    for (int y = firstRow; y <= lastRow; ++y, left += leftStep, right += rightStep) {
        if (y < 0)
            continue;
        if (y > height - 1)
            break;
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
            span(y, int(from), int(to - from + 1));
    }
}

// Apex at the top, base row between the two lower x at baseRow.
void fillFlatBottom(Vertex apex, int baseRow, int baseA, int baseB, int width, int height,
                    const std::function<void(int, int, int)> &span)
{
    fillPart(apex.y, baseRow, apex.x, std::min(baseA, baseB), apex.x, std::max(baseA, baseB), width,
             height, span);
}

// Base row between the two upper x at baseRow, apex at the bottom.
void fillFlatTop(int baseRow, int baseA, int baseB, Vertex apex, int width, int height,
                 const std::function<void(int, int, int)> &span)
{
    fillPart(baseRow, apex.y, std::min(baseA, baseB), apex.x, std::max(baseA, baseB), apex.x, width,
             height, span);
}

// The pixels already counted, kept from frame to frame so that no frame pays for a fresh,
// zeroed buffer: each pass marks with a new stamp, and only when the stamps run out is the buffer
// cleared. A buffer far larger than a camera frame is given back after use.
class CountedMask
{
public:
    static CountedMask &forThread()
    {
        thread_local CountedMask mask;
        return mask;
    }
    void prepare(std::size_t size)
    {
        if (m_bytes.size() != size) {
            m_bytes.assign(size, 0);
            m_stamp = 0;
        }
    }
    std::uint8_t *data() { return m_bytes.data(); }
    std::uint8_t nextStamp()
    {
        if (++m_stamp == 0) {
            std::fill(m_bytes.begin(), m_bytes.end(), 0);
            m_stamp = 1;
        }
        return m_stamp;
    }
    void release()
    {
        if (m_bytes.size() > kKeptMaskBytes) {
            m_bytes.clear();
            m_bytes.shrink_to_fit();
        }
    }

private:
    static constexpr std::size_t kKeptMaskBytes = 1280 * 1024;
    std::vector<std::uint8_t> m_bytes;
    std::uint8_t m_stamp = 0;
};

struct SectorContext
{
    const std::uint8_t *buffer;
    std::uint8_t *mask; // a pixel is counted when its byte equals stamp
    std::uint8_t stamp;
    int width;
    int height;
    int centreX;
    int centreY;
    double reach;
    std::int64_t innerReach2; // the square of the longest inner radius, rounded up
    double innerCertain; // a pixel this close is inside in every direction; -1: none is certain
    // Per part of the directions (see directionPart), the least and the greatest mean radius of
    // the ray pairs that the inner test can choose there; unused when the contour's rays are not
    // the traced ones.
    bool hasDirectionBounds;
    std::array<double, 16> directionCertain;
    std::array<double, 16> directionReach;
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

// The bounds per part of the directions over the ray pairs that directionPartRays names.
bool directionBounds(const GlowContour &contour, int rays, std::array<double, 16> &certain,
                     std::array<double, 16> &reach)
{
    if (rays != kContourRays)
        return false;
    for (int k = 0; k < kContourRays; ++k) {
        if (contour[std::size_t(k)].angle != double(k) * 2.0 * 3.14159265358979323846 / 360.0)
            return false;
    }
    for (int part = 0; part < 16; ++part) {
        int first = 0;
        int last = 0;
        directionPartRays(part, first, last);
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        for (int i = first; i <= last; ++i) {
            const int a = (i + kContourRays) % kContourRays;
            const int b = (a + 1) % kContourRays;
            const double sum =
                double(contour[std::size_t(a)].innerRadius) + contour[std::size_t(b)].innerRadius;
            low = std::min(low, sum * 0.5);
            high = std::max(high, sum * 0.5);
        }
        certain[std::size_t(part)] = low;
        reach[std::size_t(part)] = high;
    }
    return true;
}

void measureContourRange(SectorResult &sector, const GlowAnalysis &record, double start, double end,
                         int cx, int cy)
{
    int first = -1;
    int last = -1;
    const int n = record.CountourSize;
    sectorRayRange(record.contour, n, start, end, first, last);
    if (first < 0)
        return;
    const GlowContour &c = record.contour;
    sector.StartContourIndex = first;
    sector.EndContourIndex = last;
    sector.InnerArea = contourRangeArea(c, n, first, last, cx, cy, true, true);
    sector.InnerContourLength = contourRangeLength(c, n, first, last, true);
    sector.OuterContourLength = contourRangeLength(c, n, first, last, false);
    sector.OuterContourArea = contourRangeArea(c, n, first, last, cx, cy, false, true);
    sector.InnerContourRadius = contourRangeMeanRadius(c, n, first, last, true);
    sector.OuterContourRadius = contourRangeMeanRadius(c, n, first, last, false);
    sector.OuterFormCoeff = formCoefficient(sector.OuterContourLength, sector.OuterContourArea);
    sector.CoeffEntropy = entropyCoefficient(sector.OuterContourLength, sector.InnerContourLength);
}

// halfSide 0: the sector's own triangle; -1 or +1: the image half above or below the centre row.
void measureSector(SectorResult &sector, const GlowAnalysis &record, const SectorContext &ctx,
                   int halfSide)
{
    const double s = record.Theta + sector.StartAngle;
    const double e = record.Theta + sector.EndAngle;
    const double halfCos = std::abs(std::cos((e - s) / 2.0));
    const double leg = halfCos > 1e-6 ? ctx.reach / halfCos : ctx.reach;
    const int cx = ctx.centreX;
    const int cy = ctx.centreY;
    measureContourRange(sector, record, s, e, cx, cy);

    Vertex a { cx, cy };
    Vertex b;
    Vertex c;
    if (halfSide != 0) {
        a = { cx - 2 * ctx.width, cy };
        b = { cx, cy + 2 * ctx.height * halfSide };
        c = { cx + 2 * ctx.width, cy };
    } else {
        b = { cx + truncToInt(std::cos(s) * leg), cy + truncToInt(leg * std::sin(s)) };
        c = { cx + truncToInt(leg * std::cos(e)), cy + truncToInt(leg * std::sin(e)) };
    }
    const int rayCount = record.CountourSize;
    fillTriangle(a.x, a.y, b.x, b.y, c.x, c.y, ctx.width, ctx.height, [&](int y, int x, int count) {
        const std::size_t row = std::size_t(y) * std::size_t(ctx.width);
        const std::uint8_t *levels = ctx.buffer + row;
        const int end = x + count;
        for (int i = x; i < end; ++i) {
            // The processed image is mostly dark: skip it eight pixels at a time.
            if ((i & 7) == 0 && i + 8 <= end) {
                std::uint64_t eight;
                std::memcpy(&eight, levels + i, sizeof eight);
                if (eight == 0) {
                    i += 7;
                    continue;
                }
            }
            const std::uint8_t level = levels[i];
            std::uint8_t &seen = ctx.mask[row + std::size_t(i)];
            if (level == 0 || seen == ctx.stamp)
                continue;
            seen = ctx.stamp;
            ++sector.Area;
            sector.Intencity += level;
            const std::int64_t dx = i - cx;
            const std::int64_t dy = y - cy;
            // Beyond the longest inner radius no direction can hold the pixel; within the
            // shortest of the radii that the test interpolates, every direction does.
            const std::int64_t d2 = dx * dx + dy * dy;
            if (d2 > ctx.innerReach2)
                continue;
            const double r = std::sqrt(double(d2));
            if (r <= ctx.innerCertain) {
                ++sector.InnerNoiseArea;
                continue;
            }
            if (ctx.hasDirectionBounds && d2 > 0) {
                const std::size_t m = std::size_t(directionPart(dx, dy));
                if (r > ctx.directionReach[m])
                    continue;
                if (r <= ctx.directionCertain[m]) {
                    ++sector.InnerNoiseArea;
                    continue;
                }
            }
            if (insideContourByAngle(record.contour, rayCount, cx, cy, i, y, true))
                ++sector.InnerNoiseArea;
        }
    });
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
    if ((x0 == x1 && x1 == x2) || (y0 == y1 && y1 == y2))
        return;
    Vertex v[3] = { { x0, y0 }, { x1, y1 }, { x2, y2 } };
    std::stable_sort(v, v + 3, [](const Vertex &l, const Vertex &r) { return l.y < r.y; });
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

void computeSectors(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                    bool statistics)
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
    CountedMask &mask = CountedMask::forThread();
    mask.prepare(hasImage ? std::size_t(width) * std::size_t(height) : 0);
    int innerReach = 0;
    const int rays = std::clamp(record.CountourSize, 0, kContourRays);
    for (int k = 0; k < rays; ++k)
        innerReach = std::max(innerReach, record.contour[std::size_t(k)].innerRadius);
    // The inner test compares with the mean radius of the two rays around a pixel's direction;
    // with rays from angle 0 every direction has such a pair.
    double innerCertain = -1.0;
    if (rays > 0 && record.contour[0].angle == 0.0) {
        innerCertain = std::numeric_limits<double>::max();
        for (int k = 0; k < rays; ++k) {
            const double sum = double(record.contour[std::size_t(k)].innerRadius)
                + record.contour[std::size_t((k + 1) % rays)].innerRadius;
            innerCertain = std::min(innerCertain, sum * 0.5);
        }
    }
    SectorContext ctx { buffer,
                        mask.data(),
                        mask.nextStamp(),
                        hasImage ? width : 0,
                        hasImage ? height : 0,
                        cx,
                        cy,
                        reach,
                        (std::int64_t(innerReach) + 1) * (std::int64_t(innerReach) + 1),
                        innerCertain,
                        false,
                        {},
                        {} };
    ctx.hasDirectionBounds =
        directionBounds(record.contour, rays, ctx.directionCertain, ctx.directionReach);
    for (SectorResult &sector : list)
        measureSector(sector, record, ctx, 0);
    if (!statistics) {
        ctx.stamp = mask.nextStamp(); // the halves count every pixel again
        measureSector(record.SectorTop, record, ctx, -1);
        measureSector(record.SectorBottom, record, ctx, +1);
    }
    mask.release();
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
