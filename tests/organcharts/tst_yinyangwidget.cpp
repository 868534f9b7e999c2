/*
 * Tests the yin-yang chart. textsOf paints the private drawing class into a text-recording device
 * and returns the strings it draws. figureBounds finds the non-white pixels of a rendered pixmap.
 * The tests check the percentage labels for a yang value and the digits of the locale, that the
 * yin value does not change the picture, the pixmap sizes and device pixel ratio, and that areas
 * that are too small stay blank.
 */
#include "organcharts/yinyangwidget.h"
#include "organcharts/yinyangwidgetprivate.h"
#include "tests/textrecorder.h"

#include <QtTest>

#include <QPicture>

namespace {

QStringList textsOf(double yang, int size, int dpi = 96)
{
    YinYangWidgetPrivate drawing;
    // Yin is 0 and only yang varies; the widget test below shows that yin has no effect on the
    // picture.
    drawing.setBalance(0.0, yang);
    // The device is always 400 × 400, and the chart is painted into a size × size square at its
    // top left.
    TextRecordingDevice device(QSize(400, 400), dpi);
    QPainter painter(&device);
    drawing.paint(&painter, QRect(0, 0, size, size));
    painter.end();
    return device.strings();
}

// The bounding box of the pixels that are not white.
QRect figureBounds(const QImage &image)
{
    // A null QRect united with one-pixel rectangles. It stays null when every pixel is white,
    // which smallAreasDrawNothing relies on.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class tst_YinYangWidget : public QObject
{
    Q_OBJECT

private slots:
    void eyesShowTheBalance_data();
    void eyesShowTheBalance();
    void pixmapSizes();
    void smallAreasDrawNothing();
};

void tst_YinYangWidget::eyesShowTheBalance_data()
{
    QTest::addColumn<double>("yang");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QStringList>("texts");
    const QLocale english(QLocale::English);
    // 37.9 gives "37%" and "63%": the value is truncated, and the other label is 100 − 37.
    QTest::newRow("37.9") << 37.9 << 96 << english << QStringList { "37%", "63%", "Yang", "Yin" };
    // -5.5 truncates toward zero to -5, and the other label is 100 − (−5) = 105.
    QTest::newRow("-5.5") << -5.5 << 96 << english << QStringList { "-5%", "105%", "Yang", "Yin" };
    QTest::newRow("100") << 100.0 << 96 << english << QStringList { "100%", "0%", "Yang", "Yin" };
    // A resolution of 0 must give the same labels as 96.
    QTest::newRow("no resolution")
        << 37.9 << 0 << english << QStringList { "37%", "63%", "Yang", "Yin" };
    // The percentages in the digits of the language, as its other numbers.
    QTest::newRow("Arabic") << 37.9 << 96 << QLocale(QLocale::Arabic, QLocale::Egypt)
                            << QStringList { "\u0663\u0667%", "\u0666\u0663%", "Yang", "Yin" };
}

void tst_YinYangWidget::eyesShowTheBalance()
{
    QFETCH(double, yang);
    QFETCH(int, dpi);
    QFETCH(QLocale, language);
    QFETCH(QStringList, texts);
    const QLocale before;
    QLocale::setDefault(language);
    const QStringList painted = textsOf(yang, 300, dpi);
    QLocale::setDefault(before);
    // The painter draws a text in runs of one direction: Arabic-Indic digits are a run of their
    // own, apart from the percent sign.
    if (language.zeroDigit() == QLatin1Char('0'))
        QCOMPARE(painted, texts);
    else
        QCOMPARE(painted.join(QString()), texts.join(QString()));

    // The yin value has no effect on the picture.
    YinYangWidget widget;
    // Yin 10 and yin 90 must produce identical images.
    widget.setBalance(10, yang);
    const QImage a = widget.renderPixmap(120, 120, 1).toImage();
    widget.setBalance(90, yang);
    QCOMPARE(widget.renderPixmap(120, 120, 1).toImage(), a);
}

void tst_YinYangWidget::pixmapSizes()
{
    YinYangWidget widget;
    widget.setBalance(50, 50);
    // Sizes of -1 give the 500 × 500 default.
    const QPixmap standard = widget.renderPixmap(-1, -1, 1);
    QCOMPARE(standard.size(), QSize(500, 500));
    // At a ratio of 2, 300 × 200 logical pixels become 600 × 400 device pixels.
    const QPixmap doubled = widget.renderPixmap(300, 200, 2);
    QCOMPARE(doubled.size(), QSize(600, 400));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    // 190 logical pixels across (and a few for the outline's width), centred.
    const QRect figure = figureBounds(doubled.toImage());
    // 190 logical pixels are 380 device pixels, with a tolerance of 6 for the outline.
    QVERIFY2(qAbs(figure.width() - 2 * 190) <= 6 && qAbs(figure.height() - 2 * 190) <= 6,
             qPrintable(QStringLiteral("%1 x %2").arg(figure.width()).arg(figure.height())));
    // Centred: the middle of 600 device pixels is 300.
    QVERIFY(qAbs(figure.center().x() - 300) <= 3);
}

void tst_YinYangWidget::smallAreasDrawNothing()
{
    // A 10 × 10 square draws no text.
    QVERIFY(textsOf(37.9, 10).isEmpty());
    YinYangWidget widget;
    widget.setBalance(50, 50);
    // The cut-off lies between 10 and 11 pixels of width, even at 300 pixels high.
    QVERIFY(figureBounds(widget.renderPixmap(10, 300, 1).toImage()).isNull());
    QVERIFY(!figureBounds(widget.renderPixmap(11, 300, 1).toImage()).isNull());
}

QTEST_MAIN(tst_YinYangWidget)
#include "tst_yinyangwidget.moc"
