/*
 * Tests the grayscale image helpers. grayHistogram must count only the pixels inside each line's
 * width, ignoring padding, and must give zeros for a colour image or a null one.
 * fillImageWithNoise takes bytes from a cycle that continues across calls and keeps line padding
 * untouched. maskOutsideCircle must zero or noise-fill the pixels on and outside a circle while
 * leaving those inside as they were.
 */
#include "analysis/grayimages.h"
#include "core/imageutils.h"

#include <QtTest>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

QImage filled(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

class tst_GrayImages : public QObject
{
    Q_OBJECT

private slots:
    void grayHistogramCountsPixelsOnly();
    void noiseContinuesAcrossImages();
    void maskOutsideCircle_data();
    void maskOutsideCircle();
};

void tst_GrayImages::grayHistogramCountsPixelsOnly()
{
    // A 3-pixel Indexed8 line is padded to 4 bytes, so byte 3 of each line is padding.
    QImage image(3, 2, QImage::Format_Indexed8);
    setGrayColorTable(image);
    image.fill(0);
    for (int y = 0; y < image.height(); ++y)
        image.scanLine(y)[3] = 200; // the padding byte at the end of the 4-byte line
    image.setPixel(0, 0, 7);
    image.setPixel(2, 1, 7);
    image.setPixel(1, 1, 255);

    // Six pixels: two at 7, one at 255 and three left at 0. The padding value of 200 must not be
    // counted.
    const Histogram counts = grayHistogram(image);
    QCOMPARE(counts[7], 2);
    QCOMPARE(counts[255], 1);
    QCOMPARE(counts[0], 3);
    QCOMPARE(counts[200], 0);
    QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0), 6);

    // An ARGB32 image is not counted at all, even though it is white.
    const Histogram none = grayHistogram(filled(3, 2, Qt::white));
    QVERIFY(std::all_of(none.begin(), none.end(), [](int c) { return c == 0; }));
    const Histogram null = grayHistogram(QImage());
    QVERIFY(std::all_of(null.begin(), null.end(), [](int c) { return c == 0; }));
}

void tst_GrayImages::noiseContinuesAcrossImages()
{
    // 100 + 900 bytes use the table once round; the next 1000 bytes repeat them in order.
    QImage first(10, 10, QImage::Format_Grayscale8);
    // The first image's 100 bytes plus this one's 900 make the 1000-byte cycle.
    QImage second(10, 90, QImage::Format_Grayscale8);
    // These 1000 bytes start a second cycle, so they must equal the first two images concatenated.
    QImage third(10, 100, QImage::Format_Grayscale8);
    fillImageWithNoise(first);
    fillImageWithNoise(second);
    fillImageWithNoise(third);
    const QByteArray round = imageToRawBytes(first) + imageToRawBytes(second);
    QCOMPARE(imageToRawBytes(third), round);

    // Every noise byte is at most 20, with a mean between 7 and 12 and more than five distinct
    // values.
    double sum = 0;
    QSet<char> distinct;
    for (char byte : round) {
        QVERIFY(uchar(byte) <= 20);
        sum += uchar(byte);
        distinct.insert(byte);
    }
    QVERIFY2(sum / round.size() > 7 && sum / round.size() < 12, "noise lies around 10");
    QVERIFY(distinct.size() > 5);

    // Lines are filled up to their width only; the padding bytes stay.
    QImage narrow(3, 4, QImage::Format_Indexed8);
    // Pre-filling every byte, padding included, with 0xAA shows afterwards that the padding byte
    // was left alone.
    for (int y = 0; y < narrow.height(); ++y)
        std::fill_n(narrow.scanLine(y), narrow.bytesPerLine(), uchar(0xAA));
    fillImageWithNoise(narrow);
    for (int y = 0; y < narrow.height(); ++y) {
        QCOMPARE(narrow.constScanLine(y)[3], uchar(0xAA));
        QVERIFY(narrow.constScanLine(y)[0] <= 20);
    }
}

void tst_GrayImages::maskOutsideCircle_data()
{
    QTest::addColumn<bool>("zero");
    QTest::newRow("zero") << true;
    QTest::newRow("noise") << false;
}

void tst_GrayImages::maskOutsideCircle()
{
    QFETCH(bool, zero);
    QImage image(12, 11, QImage::Format_Grayscale8);
    image.fill(100);
    ::maskOutsideCircle(image, 5, 5, 3, zero);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int value = image.constScanLine(y)[x];
            // A distance squared of 9 or more is outside, so pixels at exactly radius 3, such as
            // (5, 8), are masked.
            const bool outside = (5 - x) * (5 - x) + (5 - y) * (5 - y) >= 9; // the edge counts
            if (!outside)
                QCOMPARE(value, 100);
            else if (zero)
                QCOMPARE(value, 0);
            else
                QVERIFY(value <= 20);
        }
    }
}

QTEST_GUILESS_MAIN(tst_GrayImages)

#include "tst_grayimages.moc"
