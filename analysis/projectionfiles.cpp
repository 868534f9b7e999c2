/*
 * Builds the three composite projection views of a scan from the per-finger glow records and
 * images. prepareProjectionFinger turns one record into a grey-to-colour table, split into
 * histogram bands, and into inner and outer radii per tenth of a degree. writeProjection walks a
 * mapping file pixel by pixel. For each pixel it finds the finger, the direction and the distance,
 * samples that finger's image, and builds a colour picture, a grey picture and the ini figures:
 * area, intensity, symmetry, crop box and outer-contour points. writeProjectionFiles prepares the
 * fingers once, then runs the three views in parallel, and the views only read the shared tables
 * and records.
 */
#include "analysis/projectionfiles.h"

#include "analysis/grayimagefile.h"
#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"

#include <QFile>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Tenths of a degree in a full turn: the size of the sine and cosine tables and of each finger's
// radius tables.
constexpr int kTenths = 3600;
// The figure's ellipse, centred at (300, 475) with axes 100 and 275; outer-contour pixels are
// taken onto it, and the same values go to the ini's contour section.
constexpr int kFigureCentreX = 300;
constexpr int kFigureCentreY = 475;
constexpr int kFigureAxisX = 100;
constexpr int kFigureAxisY = 275;

// The colours of the glow, from the dimmest band to the brightest.
constexpr std::uint32_t kGradient[11] = { 0xF9D158, 0xF6B26C, 0xF39181, 0xFA5890,
                                          0xBD58D0, 0x8700D5, 0x060BFF, 0x2284FF,
                                          0x3EC6FF, 0x3EF1FF, 0x3EF1FF };

// One zone row in whole degrees; angle2 is below angle1 for a zone through 0, as in { 352, 8 }.
struct ZoneDegrees
{
    int angle1;
    int angle2;
    int finger;
    int sector;
};

// The zone tables in degrees around the figure.
const std::vector<ZoneDegrees> &zoneDegrees(int view)
{
    // The r table has no row between 161 and 199 degrees, so angles there find no zone.
    static const std::vector<ZoneDegrees> r = {
        { 8, 22, 3, 0 },    { 22, 31, 0, 0 },   { 31, 39, 0, 1 },   { 39, 46, 0, 2 },
        { 46, 51, 0, 3 },   { 51, 59, 4, 2 },   { 59, 66, 4, 5 },   { 66, 72, 4, 0 },
        { 72, 79, 1, 8 },   { 79, 85, 1, 7 },   { 85, 92, 4, 1 },   { 92, 106, 3, 4 },
        { 106, 152, 2, 5 }, { 152, 161, 2, 1 }, { 199, 208, 2, 1 }, { 208, 223, 3, 6 },
        { 223, 261, 4, 5 }, { 261, 271, 1, 4 }, { 271, 280, 1, 3 }, { 280, 290, 1, 2 },
        { 290, 298, 1, 1 }, { 298, 307, 1, 0 }, { 307, 318, 2, 6 }, { 318, 337, 0, 7 },
        { 337, 352, 3, 8 }, { 352, 8, 3, 7 },
    };
    static const std::vector<ZoneDegrees> f = {
        { 0, 12, 5, 7 },    { 12, 23, 5, 6 },   { 23, 33, 5, 5 },   { 33, 41, 5, 3 },
        { 41, 48, 8, 6 },   { 48, 56, 9, 0 },   { 56, 63, 9, 4 },   { 63, 69, 8, 2 },
        { 69, 75, 8, 4 },   { 75, 79, 7, 1 },   { 79, 82, 9, 1 },   { 82, 90, 7, 3 },
        { 90, 98, 8, 5 },   { 98, 115, 8, 3 },  { 115, 140, 7, 0 }, { 140, 147, 8, 1 },
        { 147, 154, 7, 4 }, { 206, 213, 2, 1 }, { 213, 219, 3, 6 }, { 219, 245, 2, 5 },
        { 245, 262, 3, 4 }, { 262, 270, 3, 2 }, { 270, 275, 4, 3 }, { 275, 279, 2, 4 },
        { 279, 285, 3, 3 }, { 285, 291, 2, 2 }, { 291, 297, 2, 3 }, { 297, 312, 4, 4 },
        { 312, 318, 3, 1 }, { 318, 327, 0, 3 }, { 327, 337, 0, 1 }, { 337, 348, 0, 0 },
        { 348, 0, 0, 7 },
    };
    static const std::vector<ZoneDegrees> l = {
        { 8, 22, 8, 8 },    { 22, 41, 5, 7 },   { 41, 53, 7, 6 },   { 53, 62, 6, 7 },
        { 62, 70, 6, 6 },   { 70, 80, 6, 5 },   { 80, 89, 6, 4 },   { 89, 99, 6, 3 },
        { 99, 136, 9, 5 },  { 136, 152, 8, 1 }, { 152, 161, 7, 4 }, { 199, 208, 7, 4 },
        { 208, 253, 7, 0 }, { 253, 267, 8, 3 }, { 267, 277, 6, 0 }, { 277, 284, 6, 8 },
        { 284, 292, 9, 3 }, { 292, 301, 7, 5 }, { 301, 308, 9, 2 }, { 308, 313, 5, 3 },
        { 313, 320, 5, 4 }, { 320, 328, 5, 5 }, { 328, 337, 5, 6 }, { 337, 352, 8, 7 },
        { 352, 8, 8, 0 },
    };
    // Any view other than 0 or 1, negative ones included, gets the l table.
    return view == 0 ? r : view == 1 ? f : l;
}

// Degrees of the table to radians of the figure: a quarter turn back, into [0, 2 pi].
double zoneAngle(int degrees)
{
    // Example: 8 degrees gives -82, then 278 after the loop, so the zone starts at 278 degrees in
    // radians; 90 degrees gives 0.
    double d = degrees - 90.0;
    while (d < 0.0)
        d += 360.0;
    while (d >= 360.0)
        d -= 360.0;
    return normalizeAngle(d * kPi / 180.0);
}

struct TrigTable
{
    TrigTable()
    {
        // Entry k holds k / 10 degrees; for example k = 900 is 90 degrees, with cosine near 0 and
        // sine 1.
        for (int k = 0; k < kTenths; ++k) {
            const double a = k / 10.0 * kPi / 180.0;
            cosine[std::size_t(k)] = std::cos(a);
            sine[std::size_t(k)] = std::sin(a);
        }
    }
    std::array<double, kTenths> cosine;
    std::array<double, kTenths> sine;
};

const TrigTable &trig()
{
    // A function-local static is built once, on the first call, and the language makes that first
    // call thread-safe, so the parallel views share one table.
    static const TrigTable table;
    return table;
}

// Looks the colour up linearly and appends it when it is new; the caller starts count at 1, so
// index 0 keeps the zeroed colour of the background.
int paletteIndex(std::array<std::uint32_t, 256> &palette, int &count, std::uint32_t colour)
{
    for (int i = 0; i < count; ++i) {
        if (palette[std::size_t(i)] == colour)
            return i;
    }
    if (count >= 255)
        return 0; // a full palette draws further colours with index 0
    palette[std::size_t(count)] = colour;
    return count++;
}

} // namespace

const std::vector<ProjectionZone> &projectionZones(int view)
{
    // The degree tables are converted once, on the first call; clamp sends any view outside 0..2
    // to the nearest table.
    static const std::array<std::vector<ProjectionZone>, 3> tables = [] {
        std::array<std::vector<ProjectionZone>, 3> converted;
        for (int v = 0; v < 3; ++v) {
            for (const ZoneDegrees &z : zoneDegrees(v))
                converted[std::size_t(v)].push_back(
                    { zoneAngle(z.angle1), zoneAngle(z.angle2), z.finger, z.sector });
        }
        return converted;
    }();
    return tables[std::size_t(std::clamp(view, 0, 2))];
}

char projectionViewLetter(int view)
{
    return view == 0 ? 'r' : view == 1 ? 'f' : 'l';
}

// Zones are tried in table order, and the first one that holds the angle wins.
int findProjectionZone(const std::vector<ProjectionZone> &zones, double angle)
{
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (angleInRange(zones[i].angle1, zones[i].angle2, angle))
            return int(i);
    }
    return -1;
}

ProjectionFinger prepareProjectionFinger(const GlowAnalysis &record)
{
    ProjectionFinger finger;
    const auto &h = record.filtered;
    // start is the first non-zero level from 1 on, and level 0 is never counted; with an empty
    // histogram start stays 256, and every colour stays 0.
    int start = 256;
    if (h[1] > 0) {
        start = 1;
    } else {
        for (int level = 2; level <= 255; ++level) {
            if (h[std::size_t(level)] > 0) {
                start = level;
                break;
            }
        }
    }
    std::int64_t total = 0;
    for (int level = start; level <= 255; ++level)
        total += h[std::size_t(level)];
    // The counted pixels are split into 11 bands, and the floor of 11 keeps step at least 1; for
    // example a total of 1100 gives a step of 100.
    const std::int64_t step = std::max<std::int64_t>(total, 11) / 11;
    int band = 0;
    std::int64_t accumulated = 0;
    for (int level = 0; level <= 255; ++level) {
        if (level < start)
            continue; // black
        accumulated += h[std::size_t(level)];
        if (accumulated >= step) {
            // The band advances before the colour is set, so the level that fills a band already
            // takes the next colour; a first level that alone holds a step gets kGradient[1].
            ++band;
            accumulated = 0;
        }
        // The band can pass the last colour at the bright end; it keeps the last one.
        finger.colours[std::size_t(level)] = kGradient[std::min(band, 10)];
    }

    // Each tenth of a degree takes the radii of the ray that covers it; without rays all stay 0.
    const int n = std::clamp(record.CountourSize, 0, kContourRays);
    // The rays are taken in order. Each ray fills the tenths from where the previous one stopped
    // up to its own angle; for example a ray at 0.5 rad fills up to tenth 286, since 0.5 x 1800 /
    // pi is 286.5.
    int position = 0;
    for (int j = 0; j < n && position < kTenths; ++j) {
        const ContourRay &ray = record.contour[std::size_t(j)];
        const int last = std::min(truncToInt(ray.angle * 1800.0 / kPi), kTenths - 1);
        for (; position <= last; ++position) {
            finger.inner[std::size_t(position)] = ray.innerRadius;
            finger.outer[std::size_t(position)] = ray.outerRadius;
        }
    }
    // The tenths past the last ray's angle repeat the last filled radii; when no tenth was filled,
    // position is 0 and nothing is copied.
    for (; position > 0 && position < kTenths; ++position) {
        finger.inner[std::size_t(position)] = finger.inner[std::size_t(position - 1)];
        finger.outer[std::size_t(position)] = finger.outer[std::size_t(position - 1)];
    }
    return finger;
}

bool writeProjection(const FingerRecords &records, const FingerImages &images,
                     const std::array<ProjectionFinger, 10> &fingers, const QString &mappingPath,
                     const QString &outputBase, int view)
{
    QFile mappingFile(mappingPath);
    if (!mappingFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mapping = mappingFile.read(kProjectionMappingBytes);
    if (mapping.size() < kProjectionMappingBytes)
        return false;

    // 600 x 950 = 570000 one-byte pixels per picture.
    const std::size_t canvas = std::size_t(kProjectionWidth) * kProjectionHeight;
    std::vector<std::uint8_t> colourPicture(canvas, 0);
    std::vector<std::uint8_t> greyPicture(canvas, 0);
    std::array<std::uint32_t, 256> palette {};
    // Index 0 is reserved for the background, since palette[0] stays 0.
    int paletteCount = 1;
    std::array<std::uint32_t, 256> greys {};
    // A grey palette: index i is the colour (i, i, i), so the grey picture stores levels directly.
    for (std::uint32_t i = 0; i < 256; ++i)
        greys[i] = (i << 16) | (i << 8) | i;
    std::int64_t leftCount = 0;
    std::int64_t rightCount = 0;
    std::int64_t intensity = 0;
    // The crop box starts inverted; with no drawn pixel the ini gets left 600, top 950, right 0
    // and bottom 0.
    int left = kProjectionWidth;
    int top = kProjectionHeight;
    int right = 0;
    int bottom = 0;
    // Keyed by angle in fifths of a degree: emplace keeps the first pixel found for a key, and the
    // map yields the points in angle order.
    std::map<int, std::pair<int, int>> contour;
    const TrigTable &table = trig();
    // The mapping pixel at index at occupies bytes 3 * at to 3 * at + 2.
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(mapping.constData());

    for (int row = 0; row < kProjectionHeight; ++row) {
        for (int column = 0; column < kProjectionWidth; ++column) {
            const std::size_t at = std::size_t(row) * kProjectionWidth + std::size_t(column);
            const std::uint8_t b0 = bytes[3 * at];
            const int f = b0 >> 4;
            // An empty pixel, or a finger number the scan does not have.
            if (b0 == 255 || f > 9 || !records[std::size_t(f)])
                continue;
            const GlowAnalysis &record = *records[std::size_t(f)];
            // A 12-bit direction from 0 to 4095 tenths; values from 3600 on wrap round through the
            // modulo below.
            const int direction = (b0 & 15) * 256 + bytes[3 * at + 1];
            // Theta less 270 degrees, in tenths. For example, Theta = 3 pi / 2 adds nothing, and
            // Theta = 2 pi adds 900; a negative turn can make the modulo negative, hence the
            // correction.
            const double turn = (record.Theta - 3.0 * kPi / 2.0) * 180.0 / kPi * 10.0;
            int k = int((std::int64_t(truncToInt(turn)) + direction) % kTenths);
            if (k < 0)
                k += kTenths;
            const ProjectionFinger &finger = fingers[std::size_t(f)];
            const int inner = finger.inner[std::size_t(k)];
            // A radius of 0 means that no contour ray covers this tenth.
            if (inner <= 0)
                continue;
            // The distance b2 is counted outward from the finger's inner contour along tenth k.
            const int r = inner + bytes[3 * at + 2];
            const int x = truncToInt(r * table.cosine[std::size_t(k)] + record.CX);
            const int y = truncToInt(r * table.sine[std::size_t(k)] + record.CY);
            const FingerImage &image = images[std::size_t(f)];
            // The image's one-pixel border is excluded, as well as any finger without pixels.
            if (!image.pixels || !(0 < x && x < image.width - 1 && 0 < y && y < image.height - 1))
                continue;
            const std::uint8_t v =
                image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
            if (v == 0)
                continue;
            // A pixel exactly on the outer contour also gives a figure contour point: its offset
            // from the figure centre goes to distanceToEllipse, and the angle of the returned nx,
            // ny, turned by 3 pi / 2, is the key; for example an angle of pi gives key 900.
            if (r == finger.outer[std::size_t(k)]) {
                int iterations = 0;
                double nx = 0.0;
                double ny = 0.0;
                distanceToEllipse(column - kFigureCentreX, row - kFigureCentreY, kFigureAxisX,
                                  kFigureAxisY, 2.220446049250313e-16, 1000, iterations, nx, ny);
                // A search that did not converge gives no meaningful point.
                if (iterations >= 0) {
                    const double angle = normalizeAngle(std::atan2(ny, nx) + 3.0 * kPi / 2.0);
                    const int key = truncToInt(angle * 180.0 / kPi * 5.0);
                    contour.emplace(key, std::make_pair(column, row));
                }
            }
            // The grey level picks the finger's band colour, and that colour is then stored as a
            // shared palette index.
            colourPicture[at] =
                std::uint8_t(paletteIndex(palette, paletteCount, finger.colours[v]));
            greyPicture[at] = v;
            (column < kFigureCentreX ? leftCount : rightCount) += 1;
            intensity += v;
            left = std::min(left, column);
            top = std::min(top, row);
            right = std::max(right, column);
            bottom = std::max(bottom, row);
        }
    }

    // The two pictures are written on Qt's global pool while this thread writes the ini; they only
    // read their buffers. A picture no pool thread has started yet is written here when its result
    // is asked for.
    QFuture<int> colourWritten = QtConcurrent::run([&] {
        return saveIndexedPng(outputBase + QStringLiteral(".png"), colourPicture, kProjectionWidth,
                              kProjectionHeight, palette);
    });
    QFuture<int> greyWritten = QtConcurrent::run([&] {
        return saveIndexedPng(outputBase + QStringLiteral("_bw.png"), greyPicture, kProjectionWidth,
                              kProjectionHeight, greys);
    });

    IniFile ini(outputBase + QStringLiteral(".ini"), false);
    const std::int64_t area = leftCount + rightCount;
    ini.writeSection("common");
    // The totals are capped so that the int cast cannot overflow; midintencity is the mean grey
    // per drawn pixel and is 0 on an empty picture.
    ini.writeInt("area", int(std::min<std::int64_t>(area, INT32_MAX)));
    ini.writeInt("intencity", int(std::min<std::int64_t>(intensity, INT32_MAX)));
    ini.writeDouble("midintencity", area > 0 ? double(intensity) / area : 0.0);
    // Example: 300 pixels on the left and 700 on the right give 200 x 300 / 1000 = 60; equal
    // halves give 100.
    ini.writeDouble("symm", area > 0 ? 200.0 * std::min(leftCount, rightCount) / area : 0.0);
    ini.writeSection("croprect");
    ini.writeInt("left", left);
    ini.writeInt("top", top);
    ini.writeInt("right", right);
    ini.writeInt("bottom", bottom);
    ini.writeSection("contour");
    ini.writeInt("awidth", 200);
    ini.writeInt("acenterx", kFigureCentreX);
    ini.writeInt("acentery", kFigureCentreY);
    ini.writeInt("axisa", kFigureAxisX);
    ini.writeInt("axisb", kFigureAxisY);
    // The points are flattened to x, y pairs, in ascending key order.
    std::vector<int> points;
    for (const auto &entry : contour) {
        points.push_back(entry.second.first);
        points.push_back(entry.second.second);
    }
    ini.writeIntList("contour", points.data(), int(points.size()));
    const std::vector<ProjectionZone> &zones = projectionZones(view);
    ini.writeSection("sectors");
    ini.writeInt("count", int(zones.size()));
    for (std::size_t i = 0; i < zones.size(); ++i) {
        // Keys such as sec0_angle1, with the radians written as doubles.
        const std::string n = "sec" + std::to_string(i);
        ini.writeDouble(n + "_angle1", zones[i].angle1);
        ini.writeDouble(n + "_angle2", zones[i].angle2);
        ini.writeInt(n + "_finger", zones[i].finger);
        ini.writeInt(n + "_finger_sec", zones[i].fingerSector);
    }
    const bool iniWritten = ini.commit();
    // result() waits for each picture job. The jobs capture the local pictures and palettes by
    // reference, so both waits must come before the function returns.
    const bool colourOk = colourWritten.result() == 1;
    const bool greyOk = greyWritten.result() == 1;
    // The ini is written even when a picture fails, but all three outputs must succeed for true.
    return iniWritten && colourOk && greyOk;
}

bool writeProjectionFiles(const FingerRecords &records, const FingerImages &images,
                          const QString &mappingTemplate, const QString &outputTemplate)
{
    // Fingers without a record keep zero tables; writeProjection skips them anyway, through the
    // null record check.
    std::array<ProjectionFinger, 10> fingers;
    for (std::size_t f = 0; f < 10; ++f) {
        if (records[f])
            fingers[f] = prepareProjectionFinger(*records[f]);
    }
    // The views are composed side by side: views 1 and 2 on Qt's global pool, view 0 on the calling
    // thread. They share only what they read: the records, the images and the tables above; each
    // writes its own files. A view no pool thread has started yet runs on the caller when it waits
    // for it (QFuture takes a queued job over), so a caller that is itself a pool thread cannot
    // starve on a full pool.
    std::array<QString, 3> mappings;
    std::array<QString, 3> outputs;
    for (std::size_t view = 0; view < 3; ++view) {
        // Every "%s" becomes the letter, so "%s.map" becomes "r.map" for view 0.
        const QString letter = QString(QLatin1Char(projectionViewLetter(int(view))));
        mappings[view] = mappingTemplate;
        outputs[view] = outputTemplate;
        mappings[view].replace(QStringLiteral("%s"), letter);
        outputs[view].replace(QStringLiteral("%s"), letter);
    }
    // compose captures the locals by reference; the waits below keep them alive until every view
    // has finished.
    const auto compose = [&](std::size_t view) {
        return writeProjection(records, images, fingers, mappings[view], outputs[view], int(view));
    };
    std::array<QFuture<bool>, 3> composing;
    for (std::size_t view = 1; view < 3; ++view)
        composing[view] = QtConcurrent::run([&compose, view] { return compose(view); });
    bool all = compose(0);
    for (std::size_t view = 1; view < 3; ++view)
        all = composing[view].result() && all;
    return all;
}
