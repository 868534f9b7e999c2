/*
 * Checks the program's image helpers against fixed expectations: colour bands and blending, raw
 * and base64 picture bytes, reads bounded by a shared picture budget, file writes, lookup of
 * high-resolution files, the pixmap cache, composed pictures, geometry and text drawing, and
 * scaling a text document to a resolution. Most checks come in pairs: a _data slot adds named rows
 * of columns, and the slot of the same name fetches one row per run. main() asks for a scale
 * factor of 2 before the application exists, so every path that falls back to the application's
 * device pixel ratio sees 2. Tests that read through cachedPixmap clear the shared QPixmapCache,
 * so no entry carries over from one test to the next.
 */
#include "core/imageutils.h"
#include "core/picturebudget.h"
#include "../data/statedpictures.h"
#include "tests/fulldisk.h"

#include <QtTest>
#include <QtEndian>
#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace {

// Indexed by the band column of the bandColors rows, which run from 1 to 5. The invalid colour at
// index 0 only keeps those numbers counting from 1.
const QColor Band[6] = { QColor(),          QColor("#E6859F"), QColor("#F0BA8A"),
                         QColor("#B3D79C"), QColor("#FBF9D2"), QColor("#FCF5A5") };

// Picks which of the four colour functions a bandColors row exercises; Q_DECLARE_METATYPE below
// lets it be a test column.
enum class Scale { Energy, Percent, Deviation, AreaDeviation };

QColor bandFor(Scale scale, double value)
{
    switch (scale) {
    case Scale::Energy:
        return energyColor(value);
    case Scale::Percent:
        return percentColor(value);
    case Scale::Deviation:
        return deviationColor(value);
    case Scale::AreaDeviation:
        return areaDeviationColor(value);
    }
    // Reached only for a value outside the enumeration, since every case above returns.
    return QColor();
}

// ARGB32 keeps alpha, so the same helper gives both solid test pictures and transparent
// backgrounds to compare against.
QImage filled(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

bool writePng(const QString &path, const QColor &colour, int size)
{
    // Returns the result of saving, so callers can wrap the call in QVERIFY.
    return filled(size, size, colour).save(path, "PNG");
}

// Every pixel of the image that differs from the background lies inside the rectangle.
bool onlyInside(const QImage &image, const QRect &rect, QRgb background)
{
    // Checks every pixel, which stays cheap at the few hundred pixels a side used here; it answers
    // true for an image that is all background.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background && !rect.contains(x, y))
                return false;
    return true;
}

int countDifferent(const QImage &image, QRgb background)
{
    // Each comparison adds 1 when true and 0 otherwise, so the sum is the number of pixels unlike
    // the background.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background;
    return count;
}

} // namespace

// Needed so QTest::addColumn<Scale> and QFETCH can carry the enumeration through the row data.
Q_DECLARE_METATYPE(Scale)

class tst_ImageUtils : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase before any other slot, then the remaining slots in the order
    // declared here, each with every row of its _data slot.
    void initTestCase();

    void bandColors_data();
    void bandColors();
    void blendWithWhite_data();
    void blendWithWhite();

    void imageToRawBytesDropsLinePadding_data();
    void imageToRawBytesDropsLinePadding();
    void grayColorTable();

    void base64RoundTrip_data();
    void base64RoundTrip();
    void base64EmptyAndDamaged();
    void boundedReadClaimsStatedSize_data();
    void boundedReadClaimsStatedSize();
    void budgetClaimsHoldAcrossThreads();
    void refusedPictureReleasesItsShare_data();
    void refusedPictureReleasesItsShare();
    void parallelDecodingsTakeTurns();
    void honestPngsAreRead_data();
    void honestPngsAreRead();
    void pictureFileReplacesOnlyWhenWhole();

    void highDpiImagePath_data();
    void highDpiImagePath();
    void cachedPixmapUsesApplicationRatioAndCache();
    void storedPixelsAreTheRenderedPicture();
    void storedPixelsRefused_data();
    void storedPixelsRefused();

    void joinPixmaps_data();
    void joinPixmaps();
    void joinPixmapsOfOneOrNone();
    void colorSwatches();
    void derivedPixmaps();

    void lineRectIntersection_data();
    void lineRectIntersection();
    void polarPoints();

    void screenDpiHonoursFixedDpi();
    void fontForDevice_data();
    void fontForDevice();
    void drawFittedTextShrinksIntoRect_data();
    void drawFittedTextShrinksIntoRect();
    void drawRotatableTextVertical();
    void singleLineTextSize();
    void gradientShapes();
    void scaleDocumentToResolution_data();
    void scaleDocumentToResolution();

private:
    // One font shared by the text tests, so their sizes and families start from the same point.
    QFont m_font;
};

void tst_ImageUtils::initTestCase()
{
    // main() asks for a device pixel ratio of 2, so the application-ratio paths can be seen.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    // Set once here; fontForDevice compares its result's family with this font's, and the drawing
    // tests start from it.
    m_font = QFont(QStringLiteral("DejaVu Sans"));
    m_font.setPointSize(12);
}

void tst_ImageUtils::bandColors_data()
{
    QTest::addColumn<Scale>("scale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("band");
    // Every comparison with NaN is false, so the NaN row shows which band a missing value falls
    // into.
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // Rows sit on and just beside each boundary, so a change between < and <= shows: 2 stays in
    // band 1 while 2.0001 moves to band 2, and 8 is the first value in band 5.
    QTest::newRow("energy -1") << Scale::Energy << -1.0 << 1;
    QTest::newRow("energy 2") << Scale::Energy << 2.0 << 1;
    QTest::newRow("energy 2.0001") << Scale::Energy << 2.0001 << 2;
    QTest::newRow("energy 3.999") << Scale::Energy << 3.999 << 2;
    QTest::newRow("energy 4") << Scale::Energy << 4.0 << 3;
    QTest::newRow("energy 6") << Scale::Energy << 6.0 << 4;
    QTest::newRow("energy 7.999") << Scale::Energy << 7.999 << 4;
    QTest::newRow("energy 8") << Scale::Energy << 8.0 << 5;
    // The row expects NaN on the energy scale to land in the top band, 5.
    QTest::newRow("energy NaN") << Scale::Energy << nan << 5;

    // Below 40 gives band 1, 40 up to below 70 gives band 2, and 70 or more gives band 3,
    // including values past 100 such as 250.
    QTest::newRow("percent 39.99") << Scale::Percent << 39.99 << 1;
    QTest::newRow("percent 40") << Scale::Percent << 40.0 << 2;
    QTest::newRow("percent 69.99") << Scale::Percent << 69.99 << 2;
    QTest::newRow("percent 70") << Scale::Percent << 70.0 << 3;
    QTest::newRow("percent 250") << Scale::Percent << 250.0 << 3;

    // -2 already belongs to band 2 while -2.01 is band 1; -0.6 is the first value of band 3.
    QTest::newRow("deviation -2.01") << Scale::Deviation << -2.01 << 1;
    QTest::newRow("deviation -2") << Scale::Deviation << -2.0 << 2;
    QTest::newRow("deviation -0.61") << Scale::Deviation << -0.61 << 2;
    QTest::newRow("deviation -0.6") << Scale::Deviation << -0.6 << 3;
    QTest::newRow("deviation 1") << Scale::Deviation << 1.0 << 4;
    QTest::newRow("deviation 2") << Scale::Deviation << 2.0 << 5;

    // The area scale cuts differently from the plain deviation: -1.5 is band 2, both -1 and -0.6
    // are band 3, and 1.99 is still band 4.
    QTest::newRow("area -2.01") << Scale::AreaDeviation << -2.01 << 1;
    QTest::newRow("area -1.5") << Scale::AreaDeviation << -1.5 << 2;
    QTest::newRow("area -1") << Scale::AreaDeviation << -1.0 << 3;
    QTest::newRow("area -0.6") << Scale::AreaDeviation << -0.6 << 3;
    QTest::newRow("area 1") << Scale::AreaDeviation << 1.0 << 4;
    QTest::newRow("area 1.99") << Scale::AreaDeviation << 1.99 << 4;
    QTest::newRow("area 2") << Scale::AreaDeviation << 2.0 << 5;
}

void tst_ImageUtils::bandColors()
{
    QFETCH(Scale, scale);
    QFETCH(double, value);
    QFETCH(int, band);
    const QColor colour = bandFor(scale, value);
    QCOMPARE(colour, Band[band]);
    // Checked on its own so any band colour coming back partly transparent is named directly.
    QCOMPARE(colour.alpha(), 255);
}

// The rows pin whole-number blending toward white, alpha included.
void tst_ImageUtils::blendWithWhite_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("0 percent") << QColor(10, 20, 30, 40) << 0 << QColor(10, 20, 30, 40);
    QTest::newRow("100 percent") << QColor(10, 20, 30, 40) << 100 << QColor(255, 255, 255, 255);
    // 100 + 155 * 50 / 100 = 177 with the fraction dropped; alpha blends as well.
    QTest::newRow("50 percent") << QColor(100, 0, 255, 0) << 50 << QColor(177, 127, 255, 127);
    // Each channel moves 30 percent of its distance to 255, with the fraction dropped: 230 + 25 ×
    // 30 / 100 = 237.5 → 237, 133 + 122 × 0.3 = 169.6 → 169, 159 + 96 × 0.3 = 187.8 → 187.
    QTest::newRow("30 percent") << QColor(230, 133, 159) << 30 << QColor(237, 169, 187);
}

void tst_ImageUtils::blendWithWhite()
{
    QFETCH(QColor, colour);
    QFETCH(int, percent);
    QFETCH(QColor, expected);
    QCOMPARE(::blendWithWhite(colour, percent), expected);
}

// bytesPerRow is the width times the bytes of one pixel. QImage pads each line to a multiple of 4
// bytes, so a 3-wide 8-bit line is stored in 4 bytes and a 3-wide RGB888 line in 12, while the
// width-8 and 32-bit rows have no padding at all.
void tst_ImageUtils::imageToRawBytesDropsLinePadding_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("bytesPerRow");
    QTest::newRow("8-bit indexed, width 3") << QImage::Format_Indexed8 << 3 << 3;
    QTest::newRow("8-bit grey, width 5") << QImage::Format_Grayscale8 << 5 << 5;
    QTest::newRow("8-bit, width 8") << QImage::Format_Grayscale8 << 8 << 8;
    QTest::newRow("24-bit, width 3") << QImage::Format_RGB888 << 3 << 9;
    QTest::newRow("32-bit, width 3") << QImage::Format_ARGB32 << 3 << 12;
}

void tst_ImageUtils::imageToRawBytesDropsLinePadding()
{
    QFETCH(QImage::Format, format);
    QFETCH(int, width);
    QFETCH(int, bytesPerRow);
    const int height = 4;
    QImage image(width, height, format);
    // Indexed8 needs a colour table before its pixels have colours; the copy made back from the
    // raw bytes gets the same table below, so the two images compare on equal terms.
    if (format == QImage::Format_Indexed8)
        setGrayColorTable(image);
    // Every byte of every line, padding included, gets a distinct value.
    for (int y = 0; y < height; ++y) {
        // Writing the padding too means a copy that kept it would shift every following line and
        // fail the comparison. With at most 12 bytes a line and 4 lines, the largest value is 3 ×
        // 50 + 11 = 161, so no value wraps.
        uchar *line = image.scanLine(y);
        for (int i = 0; i < image.bytesPerLine(); ++i)
            line[i] = uchar(y * 50 + i);
    }

    const QByteArray raw = imageToRawBytes(image);
    // For the 3-wide Indexed8 row: 3 × 4 = 12 bytes, not the 16 the padded lines would take.
    QCOMPARE(raw.size(), bytesPerRow * height);
    for (int y = 0; y < height; ++y)
        QCOMPARE(raw.mid(y * bytesPerRow, bytesPerRow),
                 QByteArray(reinterpret_cast<const char *>(image.constScanLine(y)), bytesPerRow));

    // And back: the bytes as an unpadded image give the same picture.
    QImage back(reinterpret_cast<const uchar *>(raw.constData()), width, height, bytesPerRow,
                format);
    if (format == QImage::Format_Indexed8)
        setGrayColorTable(back);
    // back only wraps raw's buffer with its unpadded 3-byte lines; copy() gives an image with its
    // own, normally padded data before comparing.
    QCOMPARE(back.copy(), image);
}

// The table must hold 256 opaque greys whose index equals their level.
void tst_ImageUtils::grayColorTable()
{
    QImage image(2, 1, QImage::Format_Indexed8);
    setGrayColorTable(image);
    const QVector<QRgb> table = image.colorTable();
    QCOMPARE(table.size(), 256);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(table[i], qRgba(i, i, i, 255));
    // Index 77 must read back as the grey of level 77.
    image.setPixel(0, 0, 77);
    QCOMPARE(image.pixelColor(0, 0), QColor(77, 77, 77));
}

// signature is the first bytes expected in the decoded data: PNG's eight-byte signature, or "BM"
// for BMP. The rows without a format expect PNG as the default.
void tst_ImageUtils::base64RoundTrip_data()
{
    QTest::addColumn<bool>("asPixmap");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("signature");
    const QByteArray png("\x89PNG\r\n\x1a\n");
    QTest::newRow("image PNG") << false << QByteArray("PNG") << png;
    QTest::newRow("image, no format") << false << QByteArray() << png;
    QTest::newRow("image BMP") << false << QByteArray("BMP") << QByteArray("BM");
    QTest::newRow("pixmap PNG") << true << QByteArray("PNG") << png;
    QTest::newRow("pixmap, no format") << true << QByteArray() << png;
}

void tst_ImageUtils::base64RoundTrip()
{
    QFETCH(bool, asPixmap);
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, signature);
    // 7 × 5 pixels of distinct colours, channels at most 180, 200 and 24, in RGB32 so there is no
    // alpha to lose; PNG and BMP are lossless, so the round trip must be exact.
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 30, y * 50, (x * y) % 256));
    // An empty format column is passed as a null pointer rather than an empty string, as the
    // helpers' default.
    const char *name = format.isEmpty() ? nullptr : format.constData();

    const QString text =
        asPixmap ? pixmapToBase64(QPixmap::fromImage(image), name) : imageToBase64(image, name);
    QVERIFY(!text.isEmpty());
    // Decoding and re-encoding must give back the same text, so the output uses the standard
    // alphabet with its padding and no line breaks.
    QCOMPARE(QByteArray::fromBase64(text.toLatin1()).toBase64(), text.toLatin1()); // standard
    QVERIFY(QByteArray::fromBase64(text.toLatin1()).startsWith(signature));

    const QImage back = asPixmap ? pixmapFromBase64(text).toImage() : imageFromBase64(text);
    // The decoded picture may come back in another format, so it is converted before comparing
    // pixels.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
}

void tst_ImageUtils::base64EmptyAndDamaged()
{
    // A null picture gives empty text, and empty text gives a null picture, for both images and
    // pixmaps.
    QCOMPARE(pixmapToBase64(QPixmap(), "PNG"), QString());
    QCOMPARE(imageToBase64(QImage(), "PNG"), QString());
    QVERIFY(pixmapFromBase64(QString()).isNull());
    QVERIFY(imageFromBase64(QString()).isNull());
    // Valid base64 that does not hold a picture gives a null image, as does text with no base64
    // characters.
    QVERIFY(imageFromBase64(QStringLiteral("bm90IGEgcGljdHVyZQ==")).isNull());
    QVERIFY(pixmapFromBase64(QStringLiteral("%%%")).isNull());
    // A format Qt cannot write gives the empty text rather than something undecodable.
    QCOMPARE(imageToBase64(filled(2, 2, Qt::red), "NO-SUCH-FORMAT"), QString());

    // JPEG keeps the size and roughly the colour at the quality asked for.
    const QString jpeg = imageToBase64(filled(16, 16, QColor(200, 40, 40)), "JPG", 95);
    // Every JPEG starts with the bytes 0xFF 0xD8.
    QVERIFY(QByteArray::fromBase64(jpeg.toLatin1()).startsWith("\xff\xd8"));
    const QImage decoded = imageFromBase64(jpeg);
    QCOMPARE(decoded.size(), QSize(16, 16));
    // JPEG is lossy, so the red channel only has to come within 8 of the colour written.
    QVERIFY(qAbs(decoded.pixelColor(8, 8).red() - 200) < 8);
}

// A picture claims from the budget what its decoded form takes by the header's size and format,
// lines padded as QImage pads them; once the budget cannot cover a picture it is refused.
void tst_ImageUtils::boundedReadClaimsStatedSize_data()
{
    // claim is the decoded size, bytes per line times height.
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<qint64>("claim");

    const auto indexed = [](int width) {
        QImage image(width, 10, QImage::Format_Indexed8);
        setGrayColorTable(image);
        image.fill(7);
        return image;
    };
    QTest::newRow("8-bit, 100 wide") << indexed(100) << qint64(100 * 10);
    // 101 one-byte pixels are padded to 104 bytes a line, so 104 × 10 = 1040 rather than 1010.
    QTest::newRow("8-bit, lines padded to 104") << indexed(101) << qint64(104 * 10);
    QTest::newRow("32-bit colour")
        << filled(100, 10, QColor(10, 20, 30, 40)).convertToFormat(QImage::Format_ARGB32)
        << qint64(400 * 10);
    QImage mono(100, 10, QImage::Format_Mono);
    mono.fill(1);
    // 100 one-bit pixels fill 13 bytes, padded to 16 a line.
    QTest::newRow("1-bit, lines of 16 bytes") << mono << qint64(16 * 10);
}

void tst_ImageUtils::boundedReadClaimsStatedSize()
{
    QFETCH(QImage, picture);
    QFETCH(qint64, claim);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(picture.save(&buffer, "PNG"));

    // Room for two and a half pictures: in the 100-wide row the limit is 2500, so the reads claim
    // 1000 and 2000, and a third would reach 3000.
    PictureBudget budget(2 * claim + claim / 2);
    QString error;
    for (int i = 1; i <= 2; ++i) {
        const QImage read = readBoundedImage(png, &error, &budget);
        QCOMPARE(read.size(), picture.size());
        // A read that succeeds keeps its claim, so the claimed total grows by one picture each
        // time.
        QCOMPARE(budget.claimed(), i * claim);
        // The image handed back must not take more than was claimed for it.
        QVERIFY(read.sizeInBytes() <= claim);
    }
    QVERIFY(error.isEmpty());
    // The third read is refused with a null image and an error naming the stated size.
    QVERIFY(readBoundedImage(png, &error, &budget).isNull());
    QVERIFY2(error.startsWith(QStringLiteral("The picture of %1 x %2 pixels is not read")
                                  .arg(picture.width())
                                  .arg(picture.height())),
             qPrintable(error));
    // A refused claim is not kept: the total stays at two pictures.
    QCOMPARE(budget.claimed(), 2 * claim);
    // Without a budget only the size limit applies.
    QCOMPARE(readBoundedImage(png).size(), picture.size());
}

// Pictures of one file decode in parallel: however the claims interleave, the budget hands out
// exactly its limit, and every refusal is counted.
void tst_ImageUtils::budgetClaimsHoldAcrossThreads()
{
    // 8 threads of 2000 claims of 1 each make 16000 claims against a limit of 5000, so exactly
    // 5000 must be granted and 11000 refused.
    constexpr int threads = 8;
    constexpr int claimsEach = 2000;
    constexpr qint64 limit = 5000;
    PictureBudget budget(limit);
    std::atomic<int> granted { 0 };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // granted is atomic because all the threads count into it at once.
        workers.emplace_back([&budget, &granted] {
            for (int i = 0; i < claimsEach; ++i) {
                if (budget.claim(1))
                    ++granted;
                else
                    budget.addRefusal(QStringLiteral("refused"));
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    QCOMPARE(granted.load(), int(limit));
    QCOMPARE(budget.claimed(), limit);
    QCOMPARE(budget.refusalCount(), threads * claimsEach - int(limit));
    // The budget counts every refusal but keeps only keptRefusals of their messages.
    QCOMPARE(budget.refusals().size(), PictureBudget::keptRefusals);
    // A negative claim is refused and does not lower the total.
    QVERIFY(!budget.claim(-1));
    QCOMPARE(budget.claimed(), limit);
}

// A picture whose header promised a size but whose data do not decode gives its share back, so
// that the honest pictures after it are read whatever the order.
void tst_ImageUtils::refusedPictureReleasesItsShare_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("PNG without its pixels")
        << statedpictures::png(200, 100)
        << "The picture is not read: its data do not match the size of 200 x 100 pixels";
    QByteArray damaged;
    {
        QImage picture(200, 100, QImage::Format_Grayscale8);
        picture.fill(7);
        QBuffer buffer(&damaged);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "PNG"));
    }
    // The compressed pixels damaged, their check sum with them.
    const int pixels = damaged.indexOf("IDAT") + 8;
    for (int i = pixels; i < pixels + 8; ++i)
        damaged[i] = char(damaged[i] ^ 0x5A);
    QTest::newRow("PNG with damaged pixels") << damaged << "The picture cannot be decoded";
}

void tst_ImageUtils::refusedPictureReleasesItsShare()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    // 200 × 100 × 4 = 80000, room for exactly one ARGB32 picture of that size. The honest picture
    // read afterwards fits only if the refused one gave back its whole claim.
    PictureBudget budget(200 * 100 * 4);
    QString text;
    QVERIFY(readBoundedImage(bytes, &text, &budget).isNull());
    QVERIFY2(text.startsWith(error), qPrintable(text));
    QCOMPARE(budget.claimed(), qint64(0));

    QImage honest(200, 100, QImage::Format_ARGB32);
    honest.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(honest.save(&buffer, "PNG"));
    QCOMPARE(readBoundedImage(png, &text, &budget).size(), honest.size());
    // After the honest read the budget is full, which shows the refused picture left nothing
    // claimed.
    QCOMPARE(budget.claimed(), budget.limit());
}

// Pictures decoded in parallel take more room while they are decoded than once kept in their
// smaller form: a budget that holds all the kept forms but only one decoding at a time reads
// them all, each waiting for the room of the one before.
void tst_ImageUtils::parallelDecodingsTakeTurns()
{
    // Decoded, a 512 × 512 ARGB32 picture takes 1,048,576 bytes; kept as Indexed8 it takes
    // 262,144.
    QImage colour(512, 512, QImage::Format_ARGB32);
    colour.fill(QColor(200, 100, 50));
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(colour.save(&buffer, "PNG"));
    const qint64 decoded = 512 * 512 * 4;
    const qint64 kept = 512 * 512;
    constexpr int pictures = 8;
    // Limit: one decoding's room plus eight kept forms, 1,048,576 + 8 × 262,144 = 3,145,728 bytes.
    PictureBudget budget(decoded + pictures * kept);
    // Whatever format the reader states, the kept size is counted as Indexed8, so each finished
    // picture holds only 262,144 bytes of the budget.
    const auto indexed = [](const QSize &size, QImage::Format) {
        return decodedPictureBytes(size, QImage::Format_Indexed8);
    };
    std::atomic<int> read { 0 };
    std::vector<std::thread> readers;
    for (int i = 0; i < pictures; ++i) {
        readers.emplace_back([&] {
            QString error;
            const QImage picture = readBoundedImage(png, &error, &budget, indexed, indexedPicture);
            // Any picture not read in Indexed8 at full size leaves its error in the budget, so the
            // check below prints why.
            if (picture.format() == QImage::Format_Indexed8 && picture.size() == colour.size())
                ++read;
            else
                budget.addRefusal(error);
        });
    }
    for (std::thread &reader : readers)
        reader.join();
    QVERIFY2(budget.refusals().isEmpty(), qPrintable(budget.refusals().join(QLatin1Char('\n'))));
    QCOMPARE(read.load(), pictures);
    // Once every reader is done only the kept forms stay claimed: 8 × 262,144 = 2,097,152 bytes.
    QCOMPARE(budget.claimed(), pictures * kept);
}

namespace {

// A grey interlaced PNG: Qt writes none, so its seven passes are laid out here, pixel by pixel.
QByteArray interlacedPng(const QImage &grey)
{
    // Adam7's layout: the entry at [y % 8][x % 8] is the pass, 1 to 7, that carries the pixel at
    // (x, y).
    static const int passOf[8][8] = {
        { 1, 6, 4, 6, 2, 6, 4, 6 }, { 7, 7, 7, 7, 7, 7, 7, 7 }, { 5, 6, 5, 6, 5, 6, 5, 6 },
        { 7, 7, 7, 7, 7, 7, 7, 7 }, { 3, 6, 4, 6, 3, 6, 4, 6 }, { 7, 7, 7, 7, 7, 7, 7, 7 },
        { 5, 6, 5, 6, 5, 6, 5, 6 }, { 7, 7, 7, 7, 7, 7, 7, 7 },
    };
    QByteArray data;
    for (int pass = 1; pass <= 7; ++pass) {
        for (int y = 0; y < grey.height(); ++y) {
            QByteArray line;
            for (int x = 0; x < grey.width(); ++x) {
                if (passOf[y % 8][x % 8] == pass)
                    line += char(grey.constScanLine(y)[x]);
            }
            if (!line.isEmpty())
                data += '\0' + line; // filter: none
        }
    }
    // IHDR's 13 bytes: width and height as big-endian 32-bit numbers, then bit depth, colour type,
    // compression, filter and interlace method. The zeros left at bytes 9 to 11 select grey,
    // deflate and no filtering.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(grey.width()), header.data());
    qToBigEndian<quint32>(quint32(grey.height()), header.data() + 4);
    header[8] = 8; // bits per sample
    header[12] = 1; // Adam7
    // qCompress puts the uncompressed length as 4 big-endian bytes before a zlib stream; mid(4)
    // keeps only the zlib stream that IDAT holds.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + statedpictures::pngChunk("IHDR", header)
        + statedpictures::pngChunk("IDAT", qCompress(data).mid(4))
        + statedpictures::pngChunk("IEND", {});
}

} // namespace

// The check of a PNG's data against its header lets every honest PNG through: each pixel format
// and depth, lines whose pixels do not fill their last byte, and interlaced pictures.
void tst_ImageUtils::honestPngsAreRead_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QByteArray>("png"); // empty: as Qt writes the picture

    // The pattern varies every channel across the picture; qRgba keeps only the low 8 bits of each
    // value, so larger products wrap rather than clip.
    const auto pattern = [](int width, int height, QImage::Format format) {
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgba(x * 13, y * 29, (x + y) * 7, 255 - x * 3));
        return image.convertToFormat(format);
    };
    // 37 pixels a line makes lines whose length is not a multiple of 4 bytes. In the 1-bit row
    // they take four whole bytes plus 5 bits of a fifth.
    QTest::newRow("grey, 8 bits") << pattern(37, 11, QImage::Format_Grayscale8) << QByteArray();
    QTest::newRow("grey, 16 bits") << pattern(37, 11, QImage::Format_Grayscale16) << QByteArray();
    QTest::newRow("palette") << pattern(37, 11, QImage::Format_Indexed8) << QByteArray();
    QTest::newRow("colour") << pattern(37, 11, QImage::Format_RGB32) << QByteArray();
    QTest::newRow("colour and alpha") << pattern(37, 11, QImage::Format_ARGB32) << QByteArray();
    QTest::newRow("colour and alpha, 16 bits")
        << pattern(37, 11, QImage::Format_RGBA64) << QByteArray();
    QTest::newRow("1 bit, 37 pixels a line")
        << pattern(37, 11, QImage::Format_Mono) << QByteArray();
    const QImage grey = pattern(13, 7, QImage::Format_Grayscale8);
    QTest::newRow("grey, interlaced, 13 x 7") << grey << interlacedPng(grey);
    const QImage tiny = pattern(3, 2, QImage::Format_Grayscale8);
    QTest::newRow("grey, interlaced, 3 x 2 (passes without pixels)") << tiny << interlacedPng(tiny);
}

void tst_ImageUtils::honestPngsAreRead()
{
    QFETCH(QImage, picture);
    QFETCH(QByteArray, png);
    // An empty png column means the data are written here by Qt from the picture.
    if (png.isEmpty()) {
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "PNG"));
    }
    QString error;
    const QImage read = readBoundedImage(png, &error);
    QVERIFY2(!read.isNull(), qPrintable(error));
    // The reader may choose its own format, so both sides are compared as ARGB32.
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
             picture.convertToFormat(QImage::Format_ARGB32));
}

// Picture exports write through one helper: the format follows the name's suffix unless one is
// given, and an older file stays whole until the new one is.
void tst_ImageUtils::pictureFileReplacesOnlyWhenWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.jpg"));
    QString error;
    // A null picture is refused with a message, and no file is created.
    QVERIFY(!writePictureFile(QImage(), path, nullptr, -1, &error));
    QCOMPARE(error, QStringLiteral("There is no picture to write."));
    QVERIFY(!QFile::exists(path));

    // Noise compresses poorly, so the files written from it are far from small.
    QImage noise(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + y * 53) % 256));
    }
    // With no format given, the .jpg suffix picks JPEG.
    QVERIFY(writePictureFile(noise, path));
    QCOMPARE(QImageReader(path).format(), QByteArray("jpeg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    {
        // Inside this scope the PNG write is expected to fail and leave an error message.
        FullDisk disk(1024);
        QVERIFY(disk.isValid());
        error.clear();
        QVERIFY(!writePictureFile(noise.mirrored(), path, "PNG", -1, &error));
        QVERIFY(!error.isEmpty());
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The failed write leaves the earlier JPEG byte for byte as it was.
    QCOMPARE(file.readAll(), before);
    file.close();
    // Hidden files are listed too, so any leftover temporary file would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("picture.jpg") });

    // A format given outright wins over the .jpg suffix.
    QVERIFY(writePictureFile(noise, path, "PNG"));
    QCOMPARE(QImageReader(path).format(), QByteArray("png"));
}

// In the file names the ratio is written in tenths without a trailing zero: 1.5 is @15x, 2 is @2x,
// 1.0 would be @1x. The rows expect the exact name first, then the name half a step above, then
// names below in steps of 0.5 that stop above 1.0, and the plain name when none exists.
void tst_ImageUtils::highDpiImagePath_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("expected");
    const QStringList plainAnd2x { "a.png", "a@2x.png" };
    QTest::newRow("ratio 1 keeps the plain file") << plainAnd2x << 1.0 << "a.png";
    QTest::newRow("ratio 1.5 takes @2x when @15x is missing") << plainAnd2x << 1.5 << "a@2x.png";
    QTest::newRow("ratio 1.5 takes @15x first")
        << QStringList { "a@15x.png", "a@2x.png" } << 1.5 << "a@15x.png";
    QTest::newRow("ratio 2 finds @15x going down")
        << QStringList { "a.png", "a@15x.png" } << 2.0 << "a@15x.png";
    QTest::newRow("ratio 2 looks up before down")
        << QStringList { "a@15x.png", "a@25x.png" } << 2.0 << "a@25x.png";
    QTest::newRow("ratio 2 exact")
        << QStringList { "a@15x.png", "a@2x.png", "a@3x.png" } << 2.0 << "a@2x.png";
    // 1.25 is 12.5 tenths, rounded to @13x.
    QTest::newRow("ratio 1.25 rounds to @13x")
        << QStringList { "a@13x.png", "a@15x.png" } << 1.25 << "a@13x.png";
    // Above ratio 9 no file is found, so the search turns downward from 8.5.
    QTest::newRow("ratio 9 starts down at @85x")
        << QStringList { "a@9x.png", "a@85x.png" } << 9.0 << "a@85x.png";
    // @1x stands for ratio 1.0, which the downward run never reaches, so the plain file is chosen.
    QTest::newRow("downward run stops above 10")
        << QStringList { "a.png", "a@1x.png" } << 2.0 << "a.png";
    QTest::newRow("no variant") << QStringList { "a.png" } << 3.0 << "a.png";
    // Even with no file at all the plain path comes back.
    QTest::newRow("nothing exists") << QStringList() << 2.0 << "a.png";
}

void tst_ImageUtils::highDpiImagePath()
{
    QFETCH(QStringList, files);
    QFETCH(double, ratio);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only whether each file exists matters, so one red pixel is enough.
    for (const QString &file : files)
        QVERIFY(writePng(dir.filePath(file), Qt::red, 1));
    QCOMPARE(::highDpiImagePath(dir.filePath(QStringLiteral("a.png")), ratio),
             dir.filePath(expected));
    // A name without a "." is never varied.
    QCOMPARE(::highDpiImagePath(QStringLiteral("logo"), ratio), QStringLiteral("logo"));
}

void tst_ImageUtils::cachedPixmapUsesApplicationRatioAndCache()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    QVERIFY(writePng(path, Qt::red, 4));
    QVERIFY(writePng(dir.filePath(QStringLiteral("logo@2x.png")), Qt::blue, 8));

    // Without a ratio given, the application's ratio of 2 picks the @2x file.
    QCOMPARE(::highDpiImagePath(path), dir.filePath(QStringLiteral("logo@2x.png")));
    const QPixmap first = cachedPixmap(path);
    QCOMPARE(first.size(), QSize(8, 8));
    QCOMPARE(first.toImage().pixelColor(0, 0), QColor(Qt::blue));

    // Served from the cache under the name asked for, even once the files are gone.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("logo@2x.png"))));
    // The same cache key after both files are deleted shows the pixmap comes from QPixmapCache,
    // stored under the path asked for.
    QCOMPARE(cachedPixmap(path).cacheKey(), first.cacheKey());
    // A picture that could not be loaded is remembered as missing, too.
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    QVERIFY(cachedPixmap(missing).isNull());
    QVERIFY(writePng(missing, Qt::red, 4));
    // The file now exists, yet the failed load is still remembered as missing.
    QVERIFY(cachedPixmap(missing).isNull());
    QPixmapCache::clear();
    // Once the cache is cleared the file loads at 4 × 4, since no @2x file exists anymore.
    QCOMPARE(cachedPixmap(missing).size(), QSize(4, 4));
    // Cleared so no entry from this test reaches later ones.
    QPixmapCache::clear();
}

// The build renders the logo as its pixels (*.argb32) and, for the report heads, as a PNG of the
// same size: read through cachedPixmap they are the same picture.
void tst_ImageUtils::storedPixelsAreTheRenderedPicture()
{
    // Cleared first so cachedPixmap reads the stored pixels rather than an earlier cache entry.
    QPixmapCache::clear();
    const QImage png = QImage(QStringLiteral(":/images/logo@2x.png"))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QPixmap stored = cachedPixmap(QStringLiteral(":/images/logo@2x.argb32"));
    QPixmapCache::clear();
    QCOMPARE(stored.devicePixelRatio(), 2.0);
    // Both sides are compared premultiplied, the form the stored pixels are drawn in.
    const QImage pixels = stored.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(pixels.size(), QSize(500, 150));
    QCOMPARE(png.size(), pixels.size());
    // The PNG keeps its colours apart from the alpha: where a pixel is almost transparent they
    // come back a step off.
    int opaque = 0;
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QRgb a = png.pixel(x, y);
            const QRgb b = pixels.pixel(x, y);
            opaque += qAlpha(a) == 255;
            const int off =
                std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                           std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b)) });
            QVERIFY2(off <= 2, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // Demands a good share of fully opaque pixels, so the comparison cannot pass on a picture that
    // is almost all transparent.
    QVERIFY(opaque > 1000);
}

void tst_ImageUtils::storedPixelsRefused_data()
{
    // The stored form is an 8-byte kind name, then width and height as little-endian 32-bit
    // numbers, then 4 bytes a pixel.
    const auto header = [](const char *magic, quint32 width, quint32 height) {
        QByteArray data(magic, 8);
        char word[4];
        qToLittleEndian(width, word);
        data.append(word, 4);
        qToLittleEndian(height, word);
        data.append(word, 4);
        return data;
    };
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");
    // 2 × 1 pixels need exactly 2 × 4 = 8 bytes; all 0xFF reads back as opaque white.
    QTest::newRow("2 x 1") << header("ARGB32\0\0", 2, 1) + QByteArray(8, '\xff') << true;
    QTest::newRow("a pixel short") << header("ARGB32\0\0", 2, 1) + QByteArray(4, '\xff') << false;
    QTest::newRow("a pixel more") << header("ARGB32\0\0", 2, 1) + QByteArray(12, '\xff') << false;
    QTest::newRow("other kind") << header("RGBA32\0\0", 2, 1) + QByteArray(8, '\xff') << false;
    // A size of 0 × 0 with no pixel data is refused as well.
    QTest::newRow("no pixels") << header("ARGB32\0\0", 0, 0) << false;
    // A size that would overflow 32 bits when multiplied out.
    QTest::newRow("huge") << header("ARGB32\0\0", 65536, 65536) << false;
    // Eight bytes, with the width and height missing.
    QTest::newRow("header cut") << QByteArray("ARGB32\0\0", 8) << false;
}

// A file that does not hold what its header says gives no picture.
void tst_ImageUtils::storedPixelsRefused()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.argb32"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(data) == data.size());
    file.close();
    const QPixmap pixmap = cachedPixmap(path);
    // Cleared so no entry from this row, good or refused, reaches the next.
    QPixmapCache::clear();
    QCOMPARE(!pixmap.isNull(), valid);
    if (valid) {
        QCOMPARE(pixmap.size(), QSize(2, 1));
        QCOMPARE(pixmap.toImage().pixel(1, 0), qRgba(255, 255, 255, 255));
    }
}

// Worked sizes: vertical with spacing 1 is max(4, 2) = 4 wide and 1 + 1 + 3 = 5 high, B at y = 2;
// right alignment puts B at x = 4 − 2 = 2, centring at 1. Horizontal with spacing 2 is 4 + 2 + 2 =
// 8 wide and max(1, 3) = 3 high, B at x = 6; bottom alignment puts A at y = 3 − 1 = 2, centring at
// 1.
void tst_ImageUtils::joinPixmaps_data()
{
    // A is 4 x 1 red, B is 2 x 3 blue; the background is green.
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("posA");
    QTest::addColumn<QPoint>("posB");
    QTest::newRow("vertical left")
        << true << 1 << int(Qt::AlignLeft) << QSize(4, 5) << QPoint(0, 0) << QPoint(0, 2);
    QTest::newRow("vertical right")
        << true << 1 << int(Qt::AlignRight) << QSize(4, 5) << QPoint(0, 0) << QPoint(2, 2);
    QTest::newRow("vertical centre")
        << true << 0 << int(Qt::AlignHCenter) << QSize(4, 4) << QPoint(0, 0) << QPoint(1, 1);
    QTest::newRow("vertical ignores vertical alignment")
        << true << 0 << int(Qt::AlignBottom) << QSize(4, 4) << QPoint(0, 0) << QPoint(0, 1);
    QTest::newRow("horizontal top")
        << false << 2 << int(Qt::AlignTop) << QSize(8, 3) << QPoint(0, 0) << QPoint(6, 0);
    QTest::newRow("horizontal bottom")
        << false << 2 << int(Qt::AlignBottom) << QSize(8, 3) << QPoint(0, 2) << QPoint(6, 0);
    QTest::newRow("horizontal centre")
        << false << 0 << int(Qt::AlignCenter) << QSize(6, 3) << QPoint(0, 1) << QPoint(4, 0);
}

void tst_ImageUtils::joinPixmaps()
{
    QFETCH(bool, vertical);
    QFETCH(int, spacing);
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    QFETCH(QPoint, posA);
    QFETCH(QPoint, posB);
    const QImage a = filled(4, 1, Qt::red);
    const QImage b = filled(2, 3, Qt::blue);

    const QPixmap joined = ::joinPixmaps({ QPixmap::fromImage(a), QPixmap::fromImage(b) }, vertical,
                                         spacing, Qt::green, Qt::Alignment(alignment));

    // Both pictures are opaque, so painting them onto the green background gives exactly the
    // expected result.
    QImage expected = filled(size.width(), size.height(), Qt::green);
    {
        QPainter painter(&expected);
        painter.drawImage(posA, a);
        painter.drawImage(posB, b);
    }
    QCOMPARE(joined.toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

void tst_ImageUtils::joinPixmapsOfOneOrNone()
{
    // An empty list gives a null pixmap.
    QVERIFY(::joinPixmaps({}, true, 5, Qt::green, Qt::AlignLeft).isNull());

    // One picture, partly transparent: a copy of it on the background, no spacing added.
    QImage picture = filled(3, 2, Qt::transparent);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(0, 1, Qt::red);
    QImage expected = filled(3, 2, Qt::green);
    expected.setPixelColor(0, 0, Qt::red);
    expected.setPixelColor(0, 1, Qt::red);
    for (bool vertical : { true, false }) {
        const QPixmap joined =
            ::joinPixmaps({ QPixmap::fromImage(picture) }, vertical, 5, Qt::green, Qt::AlignCenter);
        QCOMPARE(joined.toImage().convertToFormat(QImage::Format_ARGB32), expected);
    }
}

void tst_ImageUtils::colorSwatches()
{
    const QColor colour(12, 34, 56);
    // A square swatch is the colour in every pixel.
    const QImage square = colorSwatchPixmap(colour, 9, false).toImage();
    QCOMPARE(square.size(), QSize(9, 9));
    QCOMPARE(countDifferent(square, colour.rgba()), 0);

    // A disc swatch leaves its corners transparent and has the colour at its centre.
    const QImage disc = colorSwatchPixmap(colour, 20, true).toImage();
    QCOMPARE(disc.size(), QSize(20, 20));
    QCOMPARE(disc.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(disc.pixelColor(19, 19).alpha(), 0);
    QCOMPARE(disc.pixelColor(10, 10), colour);

    const QIcon icon = colorSwatchIcon(colour, 16);
    QVERIFY(!icon.isNull());
    // The icon holds exactly one size, 16 × 16.
    QCOMPARE(icon.availableSizes(), QList<QSize> { QSize(16, 16) });
}

void tst_ImageUtils::derivedPixmaps()
{
    // 40 x 20: the left half red, the right half blue; the centred square is x 10..29.
    QImage wide = filled(40, 20, Qt::red);
    {
        QPainter painter(&wide);
        painter.fillRect(20, 0, 20, 20, Qt::blue);
    }
    // 10 logical pixels at ratio 2.0 give 20 device pixels. The centred square x 10..29 maps
    // 10..19 red to columns 0..9 and 20..29 blue to 10..19, hence red at x 2 and blue at x 17.
    const QPixmap square = squarePixmap(QPixmap::fromImage(wide), 10, 2.0);
    QCOMPARE(square.size(), QSize(20, 20));
    QCOMPARE(square.devicePixelRatio(), 2.0);
    QCOMPARE(square.toImage().pixelColor(2, 10), QColor(Qt::red));
    QCOMPARE(square.toImage().pixelColor(17, 10), QColor(Qt::blue));

    // The application's ratio (2) sizes the rounded picture; its corners are cut.
    const QPixmap rounded = roundedPixmap(QPixmap::fromImage(filled(5, 5, Qt::red)), 12);
    QCOMPARE(rounded.size(), QSize(24, 24));
    QCOMPARE(rounded.devicePixelRatio(), 2.0);
    QCOMPARE(rounded.toImage().pixelColor(0, 0).alpha(), 0);
    QCOMPARE(rounded.toImage().pixelColor(12, 12), QColor(Qt::red));

    const QImage faded = pixmapWithOpacity(QPixmap::fromImage(filled(3, 3, Qt::red)), 0.5)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(faded.size(), QSize(3, 3));
    // Half opacity gives alpha 127 or 128; once converted back from premultiplied storage the red
    // channel must still read 255.
    QVERIFY(qAbs(faded.pixelColor(1, 1).alpha() - 128) <= 1);
    QCOMPARE(faded.pixelColor(1, 1).red(), 255);

    const QPixmap text = textPixmap(QStringLiteral("Energy field"), 100, 14, 4, Qt::black, 2.0);
    QCOMPARE(text.devicePixelRatio(), 2.0);
    // The width of 100 at ratio 2.0 means at least 200 device pixels.
    QVERIFY(text.width() >= 200);
    const QImage textImage = text.toImage();
    QCOMPARE(textImage.pixelColor(0, 0).alpha(), 0); // the margin stays clear
    // Some pixel must differ from transparent, so the text was actually drawn.
    QVERIFY(countDifferent(textImage, qRgba(0, 0, 0, 0)) > 0);
}

void tst_ImageUtils::lineRectIntersection_data()
{
    // The rectangle (0, 0, 10, 10) has the inclusive corners (0, 0) and (9, 9).
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("right edge") << QLine(5, 5, 20, 5) << QPoint(9, 5);
    QTest::newRow("top edge") << QLine(5, 5, 5, -10) << QPoint(5, 0);
    QTest::newRow("bottom edge") << QLine(5, 5, 5, 30) << QPoint(5, 9);
    QTest::newRow("left before right") << QLine(-5, 5, 15, 5) << QPoint(0, 5);
    QTest::newRow("top before bottom") << QLine(-5, -5, 15, 15) << QPoint(0, 0);
    // The line from (4, 4) to (14, 5) meets x = 9 at y = 4.5, which rounds to 5.
    QTest::newRow("half rounds up") << QLine(4, 4, 14, 5) << QPoint(9, 5);
    // A line entirely inside gives (0, 0), the same as a line that misses the rectangle.
    QTest::newRow("inside only") << QLine(2, 2, 5, 5) << QPoint(0, 0);
    QTest::newRow("outside only") << QLine(20, 20, 30, 30) << QPoint(0, 0);
}

void tst_ImageUtils::lineRectIntersection()
{
    QFETCH(QLine, line);
    QFETCH(QPoint, expected);
    QCOMPARE(::lineRectIntersection(line, QRect(0, 0, 10, 10)), expected);
}

void tst_ImageUtils::polarPoints()
{
    // Offsets are cut toward zero: -7.07 becomes -7, not -8.
    QCOMPARE(polarPointDegrees(0, 0, 45, 10), QPoint(7, 7));
    // At 135° the x offset is -7.07, cut to -7 (100 − 7 = 93); y grows with the sine, so 50 + 7 =
    // 57. At 225° the sine is negative, giving 43.
    QCOMPARE(polarPointDegrees(100, 50, 135, 10), QPoint(93, 57));
    QCOMPARE(polarPointDegrees(100, 50, 225, 10), QPoint(93, 43));
    // The flipped form subtracts the sine, so 45° moves y up to 50 − 7 = 43.
    QCOMPARE(polarPointDegreesFlipped(100, 50, 45, 10), QPoint(107, 43));
    // The offset -5.9 is cut toward zero to -5, giving x = 5; at π/2 the cosine's tiny remainder
    // is cut to 0, leaving x at 10.
    QCOMPARE(polarPoint(10, 20, M_PI, 5.9), QPoint(5, 20));
    QCOMPARE(polarPoint(10, 20, M_PI / 2, 5.9), QPoint(10, 25));
    const QPointF exact = polarPointF(QPointF(1.5, 2.5), M_PI / 4, 2.0);
    QVERIFY(qFuzzyCompare(exact.x(), 1.5 + std::sqrt(2.0)));
    QVERIFY(qFuzzyCompare(exact.y(), 2.5 + std::sqrt(2.0)));
}

void tst_ImageUtils::screenDpiHonoursFixedDpi()
{
    // With 96 DPI forced, both calls must answer 96; the attribute is switched off again so later
    // tests see the real resolution.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QCOMPARE(screenDpi(false), 96);
    QCOMPARE(screenDpi(true), 96);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    QVERIFY(screenDpi(true) > 0);
}

void tst_ImageUtils::fontForDevice_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("points");
    // Points are pixels × 72 / dpi with the fraction dropped: 20 × 72 / 96 = 15, 20 × 72 / 144 =
    // 10, 20 × 72 / 300 = 4.8 → 4.
    QTest::newRow("96 dpi") << 96 << 20 << 15;
    QTest::newRow("144 dpi") << 144 << 20 << 10;
    QTest::newRow("300 dpi, cut") << 300 << 20 << 4;
}

void tst_ImageUtils::fontForDevice()
{
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    QFETCH(int, points);
    QImage image(10, 10, QImage::Format_ARGB32);
    // The image's resolution is given in dots per metre: 96 / 0.0254 = 3779.5, rounded to 3780,
    // which logicalDpiY reads back as 96.
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    QCOMPARE(image.logicalDpiY(), dpi);
    QPainter painter(&image);
    painter.setFont(m_font);
    const QFont font = ::fontForDevice(&painter, pixels);
    QCOMPARE(font.pointSize(), points);
    QCOMPARE(font.family(), m_font.family());
    // The returned font must ask for antialiasing.
    QVERIFY(font.styleStrategy() & QFont::PreferAntialias);
}

void tst_ImageUtils::drawFittedTextShrinksIntoRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("pixelFont");
    QTest::addColumn<bool>("fits");
    // Each case starts with a font far too large; a 6 × 3 rectangle cannot hold the text at any
    // size, yet something must still be drawn.
    QTest::newRow("shrinks to fit") << QRect(10, 10, 120, 24) << false << true;
    QTest::newRow("font set in pixels shrinks to fit") << QRect(10, 10, 120, 24) << true << true;
    QTest::newRow("cannot fit") << QRect(10, 10, 6, 3) << false << false;
}

void tst_ImageUtils::drawFittedTextShrinksIntoRect()
{
    QFETCH(QRect, rect);
    QFETCH(bool, pixelFont);
    QFETCH(bool, fits);
    QImage image = filled(300, 120, Qt::white);
    QPainter painter(&image);
    QFont big = m_font;
    if (pixelFont)
        big.setPixelSize(50);
    else
        big.setPointSize(40);
    painter.setFont(big);
    const QFont before = painter.font();
    painter.setPen(Qt::black);
    const QString text = QStringLiteral("Energy of the glow");
    // Unclipped, so that text too large for the rectangle shows outside it.
    const int flags = Qt::AlignCenter | Qt::TextDontClip;
    // Precondition: at the starting size the text is wider than the rectangle, or shrinking would
    // not be tested.
    QVERIFY(painter.boundingRect(rect, flags, text).width() > rect.width());

    drawFittedText(&painter, rect, flags, text);
    // The painter's font must be restored after drawing.
    QCOMPARE(painter.font(), before);
    painter.end();
    QVERIFY(countDifferent(image, qRgba(255, 255, 255, 255)) > 0); // drawn in any case
    if (fits)
        QVERIFY(onlyInside(image, rect, qRgba(255, 255, 255, 255)));
}

void tst_ImageUtils::drawRotatableTextVertical()
{
    QImage image = filled(100, 100, Qt::white);
    QPainter painter(&image);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    const int height = painter.fontMetrics().height();
    // Rotated a quarter turn back around (20, 90): the text runs upward from there.
    drawRotatableText(&painter, 20, 90, 80, QStringLiteral("Hz"), true);
    painter.end();
    QVERIFY(countDifferent(image, qRgba(255, 255, 255, 255)) > 0);
    // The text must stay within one line's height to the right of x = 20, from y = 10 (90 − 80)
    // down to 90.
    QVERIFY(onlyInside(image, QRect(20, 10, height, 80), qRgba(255, 255, 255, 255)));
}

void tst_ImageUtils::singleLineTextSize()
{
    const QFontMetrics metrics(m_font);
    const QSize one = ::singleLineTextSize(metrics, QStringLiteral("ab"));
    // A newline does not add a line: the height stays that of a single line.
    QCOMPARE(::singleLineTextSize(metrics, QStringLiteral("a\nb")).height(), one.height());
}

void tst_ImageUtils::gradientShapes()
{
    QImage image = filled(20, 20, Qt::white);
    QPainter painter(&image);
    drawGradientRect(&painter, QRect(0, 0, 10, 20), Qt::red, Qt::blue, Qt::transparent);
    // The second rectangle has a green outline, which covers its edge column at x = 10.
    drawGradientRect(&painter, QRect(10, 0, 9, 19), Qt::red, Qt::blue, Qt::green);
    painter.end();
    // No outline without a pen colour; the gradient runs from the top colour to the bottom one.
    QVERIFY(image.pixelColor(2, 0).red() > 240 && image.pixelColor(2, 0).blue() < 15);
    QVERIFY(image.pixelColor(2, 19).blue() > 240 && image.pixelColor(2, 19).red() < 15);
    // With no outline the first rectangle's left edge is still gradient, which has no green in it.
    QCOMPARE(image.pixelColor(0, 10).green(), 0);
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::green));

    QImage disc = filled(21, 21, Qt::white);
    QPainter discPainter(&disc);
    // A disc of radius 10 centred on (10, 10): the image corner stays white, the top is redder and
    // the bottom bluer.
    drawGradientEllipse(&discPainter, 10, 10, 10, Qt::red, Qt::blue);
    discPainter.end();
    QCOMPARE(disc.pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(disc.pixelColor(10, 2).red() > disc.pixelColor(10, 2).blue());
    QVERIFY(disc.pixelColor(10, 18).blue() > disc.pixelColor(10, 18).red());
}

// tableWidths encodes a fixed width as its value, a percentage as its negative, and a variable
// width as -1. At 72 dpi the image stays 72 × 36, the percentage table becomes a fixed 500 and the
// variable one a fixed 1000; at 144 by 216 dpi the image becomes 144 × 108 and each table width
// doubles.
void tst_ImageUtils::scaleDocumentToResolution_data()
{
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<bool>("limitToPage");
    QTest::addColumn<QSizeF>("imageSize");
    QTest::addColumn<QList<double>>("tableWidths"); // fixed 100 pt, 50 %, variable
    // The page is 600 wide with root margins of 4 on each side: tables stay within 592.
    QTest::newRow("144 dpi") << 144 << 216 << false << QSizeF(144, 108)
                             << QList<double> { 200, 1000, 2000 };
    // On the page every table is capped at 600 − 2 × 4 = 592.
    QTest::newRow("144 dpi on the page")
        << 144 << 216 << true << QSizeF(144, 108) << QList<double> { 200, 592, 592 };
    QTest::newRow("72 dpi") << 72 << 72 << false << QSizeF(72, 36)
                            << QList<double> { 100, 500, 1000 };
    // With no horizontal resolution nothing is changed, whatever the vertical one.
    QTest::newRow("no resolution")
        << 0 << 144 << true << QSizeF(72, 36) << QList<double> { 100, -50, -1 };
}

void tst_ImageUtils::scaleDocumentToResolution()
{
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(bool, limitToPage);
    QFETCH(QSizeF, imageSize);
    QFETCH(QList<double>, tableWidths);

    QTextDocument document;
    document.setPageSize(QSizeF(600, 800));
    document.setHtml(QStringLiteral("<p>x<img src=\"a.png\" width=\"72\" height=\"36\">y</p>"
                                    "<table width=\"100\"><tr><td>a</td></tr></table>"
                                    "<table width=\"50%\"><tr><td>b</td></tr></table>"
                                    "<table><tr><td>c</td></tr></table>"));
    // The 592 cap depends on this margin of 4.
    QCOMPARE(document.rootFrame()->frameFormat().leftMargin(), 4.0);

    ::scaleDocumentToResolution(&document, dpiX, dpiY, limitToPage);

    QSizeF found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                // Only one image may be found in the whole document.
                QVERIFY(!found.isValid());
                QCOMPARE(it.fragment().text().size(), 1); // only the picture was changed
                found = QSizeF(format.toImageFormat().width(), format.toImageFormat().height());
            }
        }
    }
    QCOMPARE(found, imageSize);

    QList<double> widths;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        const QTextLength width = table->format().width();
        // Each table width is turned back into the encoding of the tableWidths column.
        if (width.type() == QTextLength::VariableLength)
            widths << -1;
        else if (width.type() == QTextLength::PercentageLength)
            widths << -width.rawValue();
        else
            widths << width.rawValue();
    }
    QCOMPARE(widths, tableWidths);
}

int main(int argc, char **argv)
{
    // Pictures are looked up and sized for the application's device pixel ratio.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    // Switched off so screenDpi reports the real resolution unless a test forces 96.
    app.setAttribute(Qt::AA_Use96Dpi, false);
    tst_ImageUtils test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_imageutils.moc"
