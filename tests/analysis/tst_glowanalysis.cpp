/*
 * Tests the glow-analysis steps and the grey-image and PNG file helpers on synthetic frames. It
 * checks a fresh record's defaults, that destroying a record frees its many components, and that
 * noise frames and glows cut off by the frame edge pass through every step. runSteps chains the
 * steps on one frame and one record. Each step reads fields that earlier ones set, such as the
 * centroid, axes and contour size, so the order of its calls matters. The PNG test checks the
 * written bytes with a Python script that walks the PNG chunks and inflates the image data.
 */
#include "analysis/glowanalysis.h"
#include "analysis/glowcomponents.h"
#include "analysis/grayimagefile.h"
#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"
#include "analysis/polarcontour.h"

#include "syntheticframes.h"

#include <QtTest>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

using Frame = std::vector<std::uint8_t>;
// The analysis steps of this library in the order a frame goes through them: components, erasure,
// a trace around the centroid, a trace around an ellipse, cleaning, the processed histogram and the
// contour measures.
void runSteps(Frame &frame, int w, int h, GlowAnalysis &record)
{
    // Level 255 asks for the automatic threshold, and 30 is the minimum component size. This call
    // sets CX and CY, which the erasure and traces below use.
    labelGlowComponents(frame.data(), w, h, 30, record, 255);
    eraseOutsideCircle(frame.data(), w, h, int(record.CX), int(record.CY), 300);
    // The first trace uses the default parameters. The axes and angle set next then steer the
    // second, ellipse-based trace: 60 by 45 at 3π/2.
    traceContour(frame.data(), w, h, record, ContourParams());
    record.AxisA = 60;
    record.AxisB = 45;
    record.Theta = 3 * kPi / 2;
    ContourParams second;
    second.useEllipse = true;
    traceContour(frame.data(), w, h, record, second);
    cleanOutsideGlow(frame.data(), w, h, record);
    // filtered is the histogram of the cleaned frame. noiseFrameRunsCleanThroughEveryStep relies
    // on its zero bin.
    computeHistogram(frame.data(), w, h, record.filtered);
    // n is 0 when no contour was traced, as can happen on noise frames, so the range calls below
    // also run with last index -1.
    const int n = record.CountourSize;
    const int cx = int(record.CX);
    const int cy = int(record.CY);
    contourRangeArea(record.contour, n, 0, n - 1, cx, cy, true, false);
    contourRangeLength(record.contour, n, 0, n - 1, false);
    contourRangeMeanRadius(record.contour, n, 0, n - 1, true);
    int first = -1;
    int last = -1;
    // Starts at Theta + 5.5 and ends at Theta + 0.3 radians, so the sector wraps past 2π. first
    // and last start at -1 and are filled by the call.
    sectorRayRange(record.contour, n, record.Theta + 5.5, record.Theta + 0.3, first, last);
    contourRangeArea(record.contour, n, first, last, cx, cy, false, true);
    // The results are discarded: the loop only exercises the point test over a grid of every fifth
    // column and seventh row.
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 5)
            insideContourByAngle(record.contour, n, cx, cy, x, y, true);
    glowWidthPerRay(frame.data(), w, h, record, 40);
}

} // namespace

class tst_GlowAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void freshRecord()
    {
        auto record = std::make_unique<GlowAnalysis>();
        // 255 is the level that asks for the automatic threshold.
        QCOMPARE(int(record->threshold), 255);
        QCOMPARE(record->CountourSize, 0);
        QCOMPARE(record->componentCount(), 0);
        QVERIFY(record->sectors.empty());
        QVERIFY(record->stat.empty());
        QCOMPARE(record->contour.size(), std::size_t(360));
        // The top sector spans π to 2π and the bottom one 0 to π.
        QCOMPARE(record->SectorTop.StartAngle, kPi);
        QCOMPARE(record->SectorTop.EndAngle, 2 * kPi);
        QCOMPARE(record->SectorBottom.StartAngle, 0.0);
        QCOMPARE(record->SectorBottom.EndAngle, kPi);
        for (const SectorResult *s : { &record->SectorTop, &record->SectorBottom }) {
            QCOMPARE(s->StartContourIndex, -1);
            QCOMPARE(s->EndContourIndex, -1);
            QVERIFY(s->Name.empty());
            QCOMPARE(s->Area, 0);
        }
        QVERIFY(record->spectrum == Histogram {});
        QVERIFY(record->filtered == Histogram {});
        QCOMPARE(record->Area, 0);
        QCOMPARE(record->CX, 0.0);
        QCOMPARE(record->AxisA, 0.0);
        QCOMPARE(record->Stress, 0.0);
        const SectorResult fresh;
        QCOMPARE(fresh.StartContourIndex, -1);
        QCOMPARE(fresh.EndContourIndex, -1);
        QCOMPARE(fresh.Energy, 0.0);
        // The finger results read rays as laid out: inner x, y, outer x, y, radii, angle.
        const GlowContourRay *rays = record->contour.data();
        // Ray radii start at -1, not 0.
        QCOMPARE(rays[0].innerRadius, -1);
        QCOMPARE(rays[0].outerRadius, -1);
    }

    void recordOwnsItsComponents()
    {
        // Many components, then the record goes: the leak checker sees that nothing stays behind.
        Frame frame = SyntheticFrames::speckles(200, 150, 0.3, 1);
        auto record = std::make_unique<GlowAnalysis>();
        // Minimum size 1 and level 10 keep every speck as its own component, which gives well over
        // 1000 at density 0.3.
        labelGlowComponents(frame.data(), 200, 150, 1, *record, 10);
        QVERIFY(record->componentCount() > 1000);
        record.reset();
    }

    void noiseFrameRunsCleanThroughEveryStep_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("uniform noise") << 0;
        QTest::newRow("camera background") << 1;
        QTest::newRow("sparse speckles") << 2;
    }
    void noiseFrameRunsCleanThroughEveryStep()
    {
        QFETCH(int, kind);
        const int w = 640;
        const int h = 480;
        Frame frame = kind == 0 ? SyntheticFrames::uniformNoise(w, h, 21)
            : kind == 1         ? SyntheticFrames::backgroundNoise(w, h, 21)
                                : SyntheticFrames::speckles(w, h, 0.05, 21);
        auto record = std::make_unique<GlowAnalysis>();
        runSteps(frame, w, h, *record);
        // The trace either finds nothing or fills all 360 rays, never a partial contour.
        QVERIFY(record->CountourSize == 0 || record->CountourSize == 360);
        long long lit = 0;
        for (std::uint8_t v : frame)
            lit += v != 0;
        // The zero bin of the histogram taken after cleaning must equal the count of dark pixels
        // in the frame runSteps leaves.
        QCOMPARE(record->filtered[0], int(w * h - lit));
    }

    void glowCutByTheFrameEdgeRunsCleanThroughEveryStep_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::newRow("left") << 10.0 << 240.0;
        QTest::newRow("right") << 635.0 << 240.0;
        QTest::newRow("top") << 320.0 << 5.0;
        QTest::newRow("bottom right corner") << 630.0 << 470.0;
        QTest::newRow("outside the frame") << -30.0 << 240.0;
    }
    void glowCutByTheFrameEdgeRunsCleanThroughEveryStep()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        const int w = 640;
        const int h = 480;
        Frame frame = SyntheticFrames::backgroundNoise(w, h, 4);
        // A ring with radii 70 to 150; for the "outside the frame" row its centre lies 30 pixels
        // left of the frame.
        SyntheticFrames::drawRing(frame, w, h, cx, cy, 70, 150);
        // A copy of the frame before any step, used to check which pixels cleaning changed.
        const Frame cut = frame;
        auto record = std::make_unique<GlowAnalysis>();
        runSteps(frame, w, h, *record);
        QCOMPARE(record->CountourSize, 360);
        // The contour runs to the border (outer points recomputed from their radii may even lie
        // beyond it).
        bool border = false;
        for (const ContourRay &ray : record->contour)
            border = border || ray.outerX < 2 || ray.outerX >= w - 2 || ray.outerY < 2
                || ray.outerY >= h - 2;
        QVERIFY(border);
        // The glow reaches the border, so cleaning left the glow pixels as they were.
        for (std::size_t i = 0; i < frame.size(); ++i)
            QVERIFY(frame[i] == 0 || frame[i] == cut[i]);
        // The ring's inner radius is 70, so the farthest contour point lies beyond it.
        QVERIFY(record->MaxDistance > 70);
    }

    void loadGrayImage()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // An indexed picture gives its colour indices as stored, whatever its colours.
        QImage indexed(5, 3, QImage::Format_Indexed8);
        // Each index's colour has a grey different from the index, so reading through the colours
        // would fail the comparison below.
        QVector<QRgb> colours(256);
        for (int i = 0; i < 256; ++i)
            colours[i] = qRgb(255 - i, i, 0);
        indexed.setColorTable(colours);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                indexed.setPixel(x, y, uint(y * 10 + x));
        const QString indexedPath = dir.filePath("finger.png");
        QVERIFY(indexed.save(indexedPath));
        std::vector<std::uint8_t> buffer;
        // Set to -1 so the checks below show the loader wrote them.
        int width = -1;
        int height = -1;
        QVERIFY(::loadGrayImage(indexedPath, buffer, width, height));
        QCOMPARE(width, 5);
        QCOMPARE(height, 3);
        QCOMPARE(
            buffer,
            (std::vector<std::uint8_t> { 0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24 }));

        // A colour picture is read as grey, one byte per pixel.
        QImage colour(4, 2, QImage::Format_RGB32);
        // All three channels are equal, so the grey value is 200 whatever the channel weights.
        colour.fill(qRgb(200, 200, 200));
        const QString colourPath = dir.filePath("colour.png");
        QVERIFY(colour.save(colourPath));
        QVERIFY(::loadGrayImage(colourPath, buffer, width, height));
        QCOMPARE(buffer, std::vector<std::uint8_t>(8, 200));

        // A file that cannot be read says so and leaves an empty image.
        QFile bad(dir.filePath("bad.png"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();
        QVERIFY(!::loadGrayImage(bad.fileName(), buffer, width, height));
        // On failure the buffer is emptied and both sizes are reset to 0.
        QVERIFY(buffer.empty());
        QCOMPARE(width, 0);
        QCOMPARE(height, 0);
        QVERIFY(!::loadGrayImage(dir.filePath("missing.png"), buffer, width, height));
    }

    void saveIndexedPng()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const int w = 6;
        const int h = 4;
        std::vector<std::uint8_t> pixels(std::size_t(w * h));
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = std::uint8_t(i % 3);
        std::array<std::uint32_t, 256> palette {};
        palette[0] = 0xFFFFFF;
        palette[1] = 0x123456;
        palette[2] = 0xFF0080;
        const QString path = dir.filePath("view.png");
        // The function returns 1 on success; 0 means nothing was written.
        QCOMPARE(::saveIndexedPng(path, pixels, w, h, palette), 1);

        // Python's own PNG chunk reading: a palette picture whose entry 0 alone is transparent,
        // compressed for speed.
        const QString script = QStringLiteral(R"(
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
pos, chunks = 8, {}
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    chunks.setdefault(kind, b'')
    chunks[kind] += data[pos + 8:pos + 8 + length]
    pos += 12 + length
width, height, depth, colour = struct.unpack('>IIBB', chunks[b'IHDR'][:10])
assert (width, height, depth, colour) == (6, 4, 8, 3), (width, height, depth, colour)
plte = chunks[b'PLTE']
assert plte[0:3] == b'\x00\x00\x00' and plte[3:6] == b'\x12\x34\x56' and plte[6:9] == b'\xff\x00\x80'
trns = chunks.get(b'tRNS', b'')
assert trns[:1] == b'\x00' and all(a == 255 for a in trns[1:]), trns
idat = chunks[b'IDAT']
# Written at zlib's fastest level (FLEVEL 0 in the header), yet compressed: not a stored block.
assert idat[0] & 15 == 8 and idat[1] >> 6 == 0, 'compression level %d' % (idat[1] >> 6)
assert (idat[2] >> 1) & 3 != 0, 'stored, not compressed'
rows = zlib.decompress(idat)
assert rows[1:7] == bytes([0, 1, 2, 0, 1, 2]), rows[:7]
print('ok')
)");
        QProcess python;
        // With -c the script sees the PNG path as sys.argv[1]. python3 must be on the PATH.
        python.start(QStringLiteral("python3"), { QStringLiteral("-c"), script, path });
        QVERIFY(python.waitForFinished(30000));
        // A failed assert prints to standard error, so empty standard error together with "ok"
        // means every check passed.
        QCOMPARE(python.readAllStandardError(), QByteArray());
        QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("ok"));

        // Too small a buffer, or a folder that does not exist: nothing written, and it says so.
        QCOMPARE(::saveIndexedPng(dir.filePath("small.png"), pixels, w, h + 1, palette), 0);
        QVERIFY(!QFile::exists(dir.filePath("small.png")));
        QCOMPARE(::saveIndexedPng(dir.filePath("no/such/folder.png"), pixels, w, h, palette), 0);
    }
};

QTEST_GUILESS_MAIN(tst_GlowAnalysis)
#include "tst_glowanalysis.moc"
