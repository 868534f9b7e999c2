/*
 * Checks the QR code generator by decoding what it draws with zbar, an independent reader, instead
 * of comparing it with the encoder's own modules. Images and SVG text, with the SVG rasterised
 * through QSvgRenderer, must read back as the input text, and the same must hold for the input's
 * UTF-8 bytes. A geometry test fixes the pixel layout: each module gets the integer quotient of
 * the requested side by the module count, so the picture can come out smaller than asked. The SVG
 * test checks the header, the view box and one unit square per dark module, and runs xmllint over
 * the file. Inputs that cannot be drawn give a null image or an empty SVG.
 */
#include "zbardecoder.h"

#include "web/qrcodegenerator.h"

#include <QtTest>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The SVG drawn on a white picture with a margin, as a viewer would show it.
QImage renderedSvg(const QString &svg, int side)
{
    QSvgRenderer renderer(svg.toUtf8());
    // The code is drawn at (20, 20) into a square 40 pixels wider than its side, so a 300-pixel
    // code sits in a 340-pixel picture with a 20-pixel white frame on every side.
    QImage image(side + 40, side + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(20, 20, side, side));
    return image;
}

// 38 bytes: a version 3 symbol (29 modules) at the medium level.
const QString LinkText = QStringLiteral("https://share.example.com/s/0123456789");

} // namespace

class tst_QrCodeGenerator : public QObject
{
    Q_OBJECT

private slots:
    // One row is plain ASCII and one is text outside ASCII, which must survive the UTF-8 round
    // trip through the encoder and the decoder.
    void readByAnIndependentDecoder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("link") << LinkText;
        QTest::newRow("outside ASCII") << QStringLiteral("Grüße, Привет, 日本");
    }
    void readByAnIndependentDecoder()
    {
        QFETCH(QString, text);
        QrCodeGenerator generator;
        // The arguments after the text are the side in pixels (300), the border in modules (4) and
        // the error-correction level.
        const QImage image = generator.imageOfText(text, 300, 4, QrCodeGenerator::Ecc::MEDIUM);
        QVERIFY(!image.isNull());
        QCOMPARE(decodeWithZbar(image), text);

        const QString svg = generator.svgOfText(text, 4, QrCodeGenerator::Ecc::MEDIUM);
        // The SVG carries no pixel size, so it is rasterised at the same 300-pixel side before
        // zbar reads it.
        QCOMPARE(decodeWithZbar(renderedSvg(svg, 300)), text);

        // Bytes are the same symbol as their text.
        QCOMPARE(
            generator.imageOfBytes(text.toUtf8(), 300, 4, QrCodeGenerator::Ecc::MEDIUM).isNull(),
            false);
        // Encoding the UTF-8 bytes directly must give a code that reads back as the original text.
        QCOMPARE(decodeWithZbar(
                     generator.imageOfBytes(text.toUtf8(), 300, 4, QrCodeGenerator::Ecc::MEDIUM)),
                 text);
    }

    void pictureGeometry()
    {
        const qrcodegen::QrCode qr = qrcodegen::QrCode::encodeText(LinkText.toUtf8().constData(),
                                                                   qrcodegen::QrCode::Ecc::MEDIUM);
        // The pixel arithmetic below depends on this 29-module size.
        QCOMPARE(qr.getSize(), 29);
        // 200 / 29 modules: 6 pixels a module.
        const QImage image = QrCodeGenerator::renderImage(qr, 0, 200);
        // 200 / 29 is 6 in integer division, and 29 × 6 = 174, so the picture is smaller than the
        // 200 pixels asked for.
        QCOMPARE(image.size(), QSize(174, 174));
        // With no border, pixels 0 to 5 are the dark top-left module of the finder pattern.
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 0));
        // The finder pattern's light ring begins at the seventh pixel of its second module.
        QCOMPARE(image.pixel(6, 6), qRgb(255, 255, 255));
        QCOMPARE(decodeWithZbar(image, 24), LinkText);

        // Every module is its own square, the same in the SVG's path.
        const QImage bordered = QrCodeGenerator::renderImage(qr, 2, 200);
        // 29 + 2 × 2 = 33 modules across, and 33 × 6 = 198 pixels.
        QCOMPARE(bordered.size(), QSize(198, 198)); // 33 modules of 6 pixels
        // The two border modules take pixels 0 to 11, so 11 is still light and 12 is the first
        // pixel of the dark finder corner.
        QCOMPARE(bordered.pixel(11, 11), qRgb(255, 255, 255));
        QCOMPARE(bordered.pixel(12, 12), qRgb(0, 0, 0));
        const QString path = QrCodeGenerator::renderSvg(qr, 2);
        for (int y = 0; y < 29; ++y) {
            for (int x = 0; x < 29; ++x) {
                // Each module is sampled at its centre pixel: for x = 0 that is (2 + 0) × 6 + 3 =
                // 15, the middle of pixels 12 to 17.
                const bool dark = bordered.pixel((2 + x) * 6 + 3, (2 + y) * 6 + 3) == qRgb(0, 0, 0);
                QCOMPARE(dark, qr.getModule(x, y));
                const QString square = QStringLiteral("M%1,%2h1v1h-1z").arg(x + 2).arg(y + 2);
                // The path holds a square exactly where the picture is dark, and the squares are
                // placed at the module's index plus the border.
                QCOMPARE(path.contains(square), dark);
            }
        }
    }

    void svgText()
    {
        const qrcodegen::QrCode qr = qrcodegen::QrCode::encodeText(LinkText.toUtf8().constData(),
                                                                   qrcodegen::QrCode::Ecc::MEDIUM);
        const QString plain = QrCodeGenerator::renderSvg(qr, 0);
        // With no border, the view box is exactly the 29 modules.
        QVERIFY(plain.contains(QLatin1String("viewBox=\"0 0 29 29\"")));
        // The squares are listed from the top-left corner along the row, so the first two are the
        // dark modules at (0,0) and (1,0).
        QVERIFY(plain.contains(QLatin1String("<path d=\"M0,0h1v1h-1z M1,0h1v1h-1z")));
        // The whole document is a single line.
        QVERIFY(!plain.contains(QLatin1Char('\n')));
        QVERIFY(
            plain.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                           "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"")));
        // The view box grows by twice the border, each module's place by the border once.
        const QString framed = QrCodeGenerator::renderSvg(qr, 3);
        // 29 + 2 × 3 = 35.
        QVERIFY(framed.contains(QLatin1String("viewBox=\"0 0 35 35\"")));
        QVERIFY(framed.contains(QLatin1String("<path d=\"M3,3h1v1h-1z M4,3h1v1h-1z")));

        // xmllint, an independent XML reader, takes it.
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("code.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(framed.toUtf8());
        file.close();
        QProcess xmllint;
        // --nonet stops xmllint from fetching the DOCTYPE's DTD over the network, so the check
        // needs no connection.
        xmllint.start(QStringLiteral("xmllint"),
                      { QStringLiteral("--noout"), QStringLiteral("--nonet"), file.fileName() });
        QVERIFY(xmllint.waitForFinished(60000));
        // A zero exit code together with empty error output means the file was read without errors
        // or warnings.
        QCOMPARE(xmllint.exitCode(), 0);
        QVERIFY(xmllint.readAllStandardError().isEmpty());
    }

    void nothingToDraw_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        // 29 modules do not fit into 28 pixels.
        QTest::newRow("size below the modules") << LinkText << 28;
        // 8000 bytes exceed the 2953-byte capacity of the largest QR version even at the low
        // level, so no symbol exists for this text.
        QTest::newRow("too long for any version") << QString(8000, QLatin1Char('x')) << 200;
    }
    void nothingToDraw()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QrCodeGenerator generator;
        QVERIFY(
            generator.imageOfText(text, quint16(size), 0, QrCodeGenerator::Ecc::MEDIUM).isNull());
        QVERIFY(generator.imageOfBytes(text.toUtf8(), quint16(size), 0, QrCodeGenerator::Ecc::HIGH)
                    .isNull());
        // Only the long row fails to encode at all, so only it yields an empty SVG. The short row
        // still draws at exactly 29 pixels, one per module, which shows that its failure at 28
        // comes from the size and not from the text.
        if (text.size() > 1000)
            QVERIFY(generator.svgOfText(text, 0, QrCodeGenerator::Ecc::LOW).isEmpty());
        else
            QVERIFY(!generator.imageOfText(text, 29, 0, QrCodeGenerator::Ecc::MEDIUM).isNull());
    }
};

QTEST_MAIN(tst_QrCodeGenerator)
#include "tst_qrcodegenerator.moc"
