/*
 * Tests the projection-file code in four parts: the per-view zone tables, the colour and radius
 * tables built from one finger record, the per-view INI and PNG files written from hand-made
 * mapping files, and the mapping files made by the generator tool. A Scan supplies ten identical
 * synthetic fingers whose pixel levels follow a known formula, so level() can predict any grey
 * value. Mapping files are built with setPixel and written with writeBytes. The PNGs produced are
 * read back through a Python helper via readPng.
 */
#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"
#include "analysis/projectionfiles.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Side of each square synthetic picture, in pixels; the contour centre (50, 50) sits in its
// middle.
constexpr int kSide = 100;

// Ten identical fingers. Each contour ray has inner radius 10 and outer radius 20 around (50, 50),
// and levels 1..200 each hold one filtered count. owned keeps the records alive while records
// holds raw pointers to them, and images point into pictures, so a copied Scan would still point
// into the original.
struct Scan
{
    Scan()
    {
        for (int f = 0; f < 10; ++f) {
            auto record = std::make_unique<GlowAnalysis>();
            record->CountourSize = kContourRays;
            for (int k = 0; k < kContourRays; ++k) {
                ContourRay &ray = record->contour[std::size_t(k)];
                // Rays are spread evenly over a full turn: ray k lies at k·360/kContourRays
                // degrees.
                ray.angle = k * 2 * kPi / kContourRays;
                ray.innerRadius = 10;
                ray.outerRadius = 20;
            }
            record->CX = record->CY = 50;
            // With this Theta, mapping direction 0 reads ray 0, along +x; views() relies on this
            // when it expects (65, 50).
            record->Theta = 3 * kPi / 2;
            for (int level = 1; level <= 200; ++level)
                record->filtered[std::size_t(level)] = 1;
            // Values run 1..250 and are never 0, so every lit grey pixel carries a nonzero level.
            pictures[std::size_t(f)].resize(kSide * kSide);
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    pictures[std::size_t(f)][std::size_t(y * kSide + x)] =
                            std::uint8_t(1 + (3 * x + y) % 250);
            // The image views borrow the vector's buffer, so pictures must outlive images.
            images[std::size_t(f)] = { pictures[std::size_t(f)].data(), kSide, kSide };
            records[std::size_t(f)] = record.get();
            owned[std::size_t(f)] = std::move(record);
        }
    }
    std::array<std::unique_ptr<GlowAnalysis>, 10> owned;
    FingerRecords records {};
    std::array<std::vector<std::uint8_t>, 10> pictures;
    FingerImages images {};
};

// Predicts the value Scan stores at (x, y). For example, (65, 50) gives 1 + 245 % 250 = 246.
int level(int x, int y)
{
    return 1 + (3 * x + y) % 250;
}

// Encodes one 3-byte mapping entry. The finger goes in the high nibble of byte 0, and the 12-bit
// direction is split between the low nibble of byte 0 and all of byte 1. Byte 2 holds the step
// beyond the inner radius. For example, finger 0 with direction 900 (0x384) gives bytes 0x03,
// 0x84, then beyond.
void setPixel(QByteArray &mapping, int column, int row, int finger, int direction, int beyond)
{
    const int at = 3 * (row * kProjectionWidth + column);
    mapping[at] = char((finger << 4) | (direction >> 8));
    mapping[at + 1] = char(direction & 255);
    mapping[at + 2] = char(beyond);
}

// On a failed open, QVERIFY only returns from this helper; the failure is recorded, but the
// calling test carries on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList readPng(const QString &path, const QStringList &points)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                  QStringList { QStringLiteral(LUMIVEX_SOURCE_DIR "/tests/analysis/indexedpng.py"),
                                path }
                          + points);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
}

} // namespace

class tst_ProjectionFiles : public QObject
{
    Q_OBJECT

private slots:
    // View 0's 26 zones reappear as the sectors count of view_r in views().
    void zoneTables()
    {
        QCOMPARE(int(projectionZones(0).size()), 26);
        QCOMPARE(int(projectionZones(1).size()), 33);
        QCOMPARE(int(projectionZones(2).size()), 25);
        // 8 degrees of the table lie a quarter turn back: 278 degrees in the image frame.
        QVERIFY(qAbs(projectionZones(0)[0].angle1 - 278 * kPi / 180) < 1e-12);
        QCOMPARE(projectionZones(0)[0].finger, 3);
        // The figure's top (table 0 degrees, straight up) lies in "f"'s first zone.
        QCOMPARE(findProjectionZone(projectionZones(1), 3 * kPi / 2 + 0.01), 0);
        // "r" leaves 161..199 degrees (the figure's bottom) without a zone.
        QCOMPARE(findProjectionZone(projectionZones(0), kPi / 2), -1);
    }

    // Checks the per-finger colour table built from the filtered level counts, and that an empty
    // record gives zero inner radii at both ends of the 3600 directions.
    void colourTable()
    {
        GlowAnalysis record;
        record.filtered[3] = 5; // levels from 3 on; 11 bands of max(total, 11) / 11 = 1
        const ProjectionFinger finger = prepareProjectionFinger(record);
        // Levels below the first counted one stay black.
        QCOMPARE(finger.colours[2], 0u);
        QCOMPARE(finger.colours[3], 0xF6B26Cu); // the band grew at once
        QCOMPARE(finger.colours[255], 0xF6B26Cu);
        GlowAnalysis bright;
        for (int level = 1; level <= 255; ++level)
            bright.filtered[std::size_t(level)] = 1;
        // The bands run past the last colour at the bright end and keep it.
        QCOMPARE(prepareProjectionFinger(bright).colours[255], 0x3EF1FFu);
        GlowAnalysis none;
        const ProjectionFinger empty = prepareProjectionFinger(none);
        QCOMPARE(empty.inner[0], 0);
        QCOMPARE(empty.inner[3599], 0);
    }

    // Writes views from a hand-made r mapping, an empty f mapping and a truncated l mapping, then
    // checks the INI statistics and the PNGs. Of the six mapped pixels only three light up. Finger
    // 11 does not exist, beyond 50 gives radius 60, which leaves the 100-pixel picture, and finger
    // 7 has no contour.
    void views()
    {
        Scan scan;
        scan.owned[5]->Theta = 2 * kPi; // a quarter turn: direction 0 reads the ray at 90 degrees
        scan.owned[7]->CountourSize = 0; // no radii: every pixel of this finger stays unlit
        // A 255 first byte marks an unused pixel, so the rest of the view stays empty.
        QByteArray mapping(kProjectionMappingBytes, char(255));
        setPixel(mapping, 10, 20, 2, 0, 5); // r 15 along +x: (65, 50)
        setPixel(mapping, 400, 30, 11, 0, 5); // no such finger
        setPixel(mapping, 350, 40, 0, 900, 10); // r 20 = outer, straight down: (50, 70)
        setPixel(mapping, 351, 40, 0, 900, 50); // beyond the image
        setPixel(mapping, 20, 500, 5, 0, 5); // turned: (50, 65)
        setPixel(mapping, 30, 500, 7, 0, 5);
        QTemporaryDir dir;
        writeBytes(dir.filePath(QStringLiteral("r.map")), mapping);
        writeBytes(dir.filePath(QStringLiteral("f.map")), QByteArray(kProjectionMappingBytes, char(255)));
        writeBytes(dir.filePath(QStringLiteral("l.map")), mapping.left(1000)); // short: fails
        // One bad mapping makes the call return false, yet r and f are still written, while l
        // leaves no files.
        QVERIFY(!writeProjectionFiles(scan.records, scan.images,
                                      dir.filePath(QStringLiteral("%s.map")),
                                      dir.filePath(QStringLiteral("view_%s"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("view_l.ini"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("view_l.png"))));

        IniFile ini(dir.filePath(QStringLiteral("view_r.ini")), true);
        ini.parse();
        // The three lit pixels are (10, 20), (350, 40) and (20, 500).
        QCOMPARE(ini.getInt("common", "area", -1), 3);
        // Worked: 246 + 221 + 216 = 683, so midintencity is 683 / 3, about 227.67.
        const int sum = level(65, 50) + level(50, 70) + level(50, 65);
        QCOMPARE(ini.getInt("common", "intencity", -1), sum);
        QVERIFY(qAbs(ini.getDouble("common", "midintencity", -1) - sum / 3.0) < 1e-12);
        QVERIFY(qAbs(ini.getDouble("common", "symm", -1) - 200.0 / 3) < 1e-12);
        // The crop rect spans only the lit pixels, columns 10..350 and rows 20..500; unlit (351,
        // 40) and (400, 30) do not widen it.
        QCOMPARE(ini.getInt("croprect", "left", -1), 10);
        QCOMPARE(ini.getInt("croprect", "top", -1), 20);
        QCOMPARE(ini.getInt("croprect", "right", -1), 350);
        QCOMPARE(ini.getInt("croprect", "bottom", -1), 500);
        int contour[4] = { -1, -1, -1, -1 };
        QCOMPARE(ini.getIntList("contour", "contour", contour, 4), 2);
        QCOMPARE(contour[0], 350);
        QCOMPARE(contour[1], 40);
        // There is one sector entry per zone of view 0; sector 25, the last, belongs to finger 7.
        QCOMPARE(ini.getInt("sectors", "count", -1), 26);
        QCOMPARE(ini.getInt("sectors", "sec25_finger_sec", -1), 7);

        const QStringList colour = readPng(dir.filePath(QStringLiteral("view_r.png")),
                                           { QStringLiteral("10,20"), QStringLiteral("400,30") });
        QCOMPARE(colour.value(0), QStringLiteral("600 950 0 3")); // entry 0 fully transparent
        // A lit pixel gets a nonzero palette index, and an unlit one gets index 0.
        QVERIFY(colour.value(1).toInt() > 0);
        QCOMPARE(colour.value(2), QStringLiteral("0"));
        // The grey PNG keeps the source level of each lit pixel, as level() predicts.
        const QStringList grey = readPng(dir.filePath(QStringLiteral("view_r_bw.png")),
                                         { QStringLiteral("10,20"), QStringLiteral("350,40"),
                                           QStringLiteral("20,500") });
        QCOMPARE(grey.value(1), QString::number(level(65, 50)));
        QCOMPARE(grey.value(2), QString::number(level(50, 70)));
        QCOMPARE(grey.value(3), QString::number(level(50, 65)));

        // A view without a lit pixel.
        IniFile empty(dir.filePath(QStringLiteral("view_f.ini")), true);
        empty.parse();
        QCOMPARE(empty.getInt("common", "area", -1), 0);
        QCOMPARE(empty.getDouble("common", "symm", -1), 0.0);
        // With nothing lit, the crop rect keeps its starting bounds: left and top equal the image
        // size and right is 0.
        QCOMPARE(empty.getInt("croprect", "left", -1), 600);
        QCOMPARE(empty.getInt("croprect", "top", -1), 950);
        QCOMPARE(empty.getInt("croprect", "right", -1), 0);
        QCOMPARE(QString::fromStdString(empty.getString("contour", "contour")),
                 QStringLiteral("\"\""));
        // The header matches the colour PNG's except that its last field is 0.
        QCOMPARE(readPng(dir.filePath(QStringLiteral("view_f.png")), {}).value(0),
                 QStringLiteral("600 950 0 0"));
    }

    // The generated mapping files: every used pixel names a finger 0..9.
    void generatedMappings()
    {
        // The generator is built in the binary directory and writes r.map, f.map and l.map into
        // the directory given.
        const QString tool = QStringLiteral(LUMIVEX_BINARY_DIR "/lumivex_projectionmaps");
        QVERIFY2(QFile::exists(tool), "the mapping generator is built with the library");
        QTemporaryDir dir;
        QCOMPARE(QProcess::execute(tool, { dir.path() }), 0);
        for (const char *view : { "r", "f", "l" }) {
            QFile file(dir.filePath(QLatin1String(view) + QStringLiteral(".map")));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QCOMPARE(bytes.size(), kProjectionMappingBytes);
            int used = 0;
            // Entries are 3 bytes each. A 255 first byte marks an unused pixel; otherwise the
            // finger nibble and the 12-bit direction, decoded as in setPixel, must stay in range.
            for (int i = 0; i < bytes.size(); i += 3) {
                const auto b0 = std::uint8_t(bytes[i]);
                if (b0 == 255)
                    continue;
                ++used;
                QVERIFY((b0 >> 4) <= 9);
                QVERIFY(((b0 & 15) << 8 | std::uint8_t(bytes[i + 1])) < 3600);
            }
            // Rules out a map that is almost entirely unused.
            QVERIFY(used > 50000);
        }
    }
};

// Runs the test object without creating a GUI application.
QTEST_GUILESS_MAIN(tst_ProjectionFiles)
#include "tst_projectionfiles.moc"
