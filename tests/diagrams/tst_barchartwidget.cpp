/*
 * Tests BarChartWidget by comparing the pictures it paints with the geometry
 * BarChartWidgetPrivate::layout computes for the same bars and size. layoutFor builds that
 * geometry with a throwaway painter. The tests check the value range, the zero line, bar and
 * value-text rectangles, slot widths, and bars clipped away outside the plot. They also cover the
 * selection outline driven by a legend, how setBarValue treats indices, and saved PNG files.
 * initTestCase sets one application font first so that line heights, and with them the plot area,
 * match from run to run.
 */
#include "diagrams/barchartwidget.h"
#include "diagrams/barchartwidgetprivate.h"
#include "widgets/chartpalette.h"
#include "widgets/legendwidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A fixed family and 12-pixel size keep text metrics, and so every layout in this file, the same
// wherever the tests run.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

BarChartLayout layoutFor(const BarChartWidgetPrivate &chart, const QSize &size)
{
    // The image only gives the painter a device to measure text on; its pixels are never read.
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    BarChartLayout layout;
    // A lineHeight of -1 marks a failed layout, so later comparisons fail instead of passing on
    // default values.
    if (!chart.layout(&painter, QRect(QPoint(0, 0), size), &layout))
        layout.lineHeight = -1;
    return layout;
}

// Bounds are inclusive, using right() and bottom(); any pixel other than opaque white fails.
bool allWhite(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != 0xFFFFFFFF)
                return false;
    return true;
}

// Each channel is mirrored, so (0x00, 0x96, 0xd6) becomes (0xff, 0x69, 0x29); the selected bar's
// outline is expected in this colour.
QColor complement(const QColor &colour)
{
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

} // namespace

class TestBarChartWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void range_data();
    void range();
    void slotsOfTenBars();
    void negativeBarOutsideThePlotIsNotDrawn();
    void noBarsPaintsOnlyTheFrame();
    void selectionFollowsBarsAndLegend();
    void setBarValueOutOfRange();
    void saveImage();
};

void TestBarChartWidget::initTestCase()
{
    QApplication::setFont(testFont());
}

void TestBarChartWidget::range_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("nice");
    QTest::addColumn<bool>("includeZero");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // Where the zero line lies, in plot heights from the top of the plot area.
    QTest::addColumn<double>("zeroAt");

    // All-zero values with a nice range are expected to open out to -5..5, which puts zero half
    // way down.
    QTest::newRow("all zero, nice")
        << QVector<double> { 0, 0 } << true << false << -5.0 << 5.0 << 0.5;
    // Positive values with zero included start at 0, so the zero line is the plot's bottom edge.
    QTest::newRow("positive, zero included")
        << QVector<double> { 3, 7 } << false << true << 0.0 << 7.0 << 1.0;
    // Negative values with zero included end at 0, so the zero line is the plot's top edge.
    QTest::newRow("negative, zero included")
        << QVector<double> { -3, -7 } << false << true << -7.0 << 0.0 << 0.0;
    // The range starts at 0 here, not at -2, so the -2 bar lies below the plot and its null
    // rectangle is skipped further down.
    QTest::newRow("mixed, zero included")
        << QVector<double> { -2, 8 } << false << true << 0.0 << 8.0 << 1.0;
    // A nice range rounds 3..7 out to 0..10.
    QTest::newRow("nice") << QVector<double> { 3, 7 } << true << false << 0.0 << 10.0 << 1.0;
    // Left as 3..7, the range puts zero below the plot: (7 - 0) / (7 - 3) = 1.75 plot heights from
    // its top.
    QTest::newRow("plain") << QVector<double> { 3, 7 } << false << false << 3.0 << 7.0 << 1.75;
    // Equal values with the range left as it is would give a span of 0.
    QTest::newRow("equal positive values")
        << QVector<double> { 4, 4 } << false << false << 0.0 << 4.0 << 1.0;
    QTest::newRow("equal negative values")
        << QVector<double> { -4, -4 } << false << false << -4.0 << 0.0 << 0.0;
    // A single value is widened to reach zero.
    QTest::newRow("single value") << QVector<double> { 2.5 } << false << false << 0.0 << 2.5 << 1.0;
}

void TestBarChartWidget::range()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, nice);
    QFETCH(bool, includeZero);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, zeroAt);

    BarChartWidgetPrivate chart;
    chart.niceRange = nice;
    chart.includeZero = includeZero;
    // Every bar gets the same colour and label, since only the values matter for the range.
    for (double value : values)
        chart.bars << BarChartBar { Qt::red, QStringLiteral("bar"), value, QString() };

    const BarChartLayout layout = layoutFor(chart, QSize(400, 300));
    QCOMPARE(layout.min, min);
    QCOMPARE(layout.max, max);
    // span is max minus min, the divisor for bar heights.
    QCOMPARE(layout.span, max - min);
    const QRect plot = layout.plotArea;
    // The plot starts two text lines from the top and ends half a line, truncated, above the last
    // pixel row.
    QCOMPARE(plot.top(), 2 * layout.lineHeight);
    QCOMPARE(plot.bottom(), 299 - layout.lineHeight / 2);
    // zeroY is the plot's top plus zeroAt plot heights, truncated; in the plain case it lands
    // below the plot.
    QCOMPARE(layout.zeroY, plot.top() + int(plot.height() * zeroAt));

    // Every bar that is drawn reaches from the zero line to its value.
    for (int i = 0; i < values.size(); ++i) {
        const QRect bar = layout.barRects.at(i);
        // A null rectangle means the bar lies wholly outside the plot and is not drawn.
        if (bar.isNull())
            continue;
        // The expected height is truncated the same way and runs from the zero line toward the
        // value. normalized turns a negative bar's rectangle the right way up, and intersected
        // clips it to the plot.
        const int height = int(plot.height() * values.at(i) / (max - min));
        const QRect expected =
            QRect(QPoint(bar.left(), layout.zeroY - height), QPoint(bar.right(), layout.zeroY))
                .normalized()
                .intersected(plot);
        QCOMPARE(bar, expected);
        // The value text sits just above a positive bar and starts at the bottom edge of a
        // negative one.
        if (values.at(i) >= 0)
            QCOMPARE(layout.textRects.at(i).bottom(), bar.top() - 1);
        else
            QCOMPARE(layout.textRects.at(i).top(), bar.bottom());
    }

    // And the picture is painted without trouble.
    BarChartWidget widget;
    widget.setNiceRange(nice);
    widget.setIncludeZero(includeZero);
    for (double value : values)
        widget.addBar(QStringLiteral("bar"), value);
    const QImage picture = widget.toPixmap(400, 300).toImage();
    QVERIFY(!allWhite(picture, picture.rect()));
    // The zero line is drawn across the full width in 0x555555; it is checked at both outer
    // columns whenever it falls inside the picture.
    if (layout.zeroY < 300) {
        for (int x : { 0, 399 })
            QCOMPARE(picture.pixel(x, layout.zeroY), QColor(0x555555).rgb());
    }
}

void TestBarChartWidget::slotsOfTenBars()
{
    BarChartWidgetPrivate chart;
    for (int i = 0; i < 10; ++i)
        chart.bars << BarChartBar { Qt::red, QString::number(i), double(i + 1), QString() };
    const BarChartLayout layout = layoutFor(chart, QSize(500, 500));
    // 500 pixels shared by ten bars give 50-pixel slots. Each bar is 37 wide after a 5-pixel gap
    // from its slot's left edge, so bar 3 starts at 155.
    QCOMPARE(layout.slotWidth, 50);
    QCOMPARE(layout.barWidth, 37);
    QCOMPARE(layout.gap, 5);
    QCOMPARE(layout.barRects.at(3).left(), 3 * 50 + 5);
    QCOMPARE(layout.barRects.at(3).right(), 3 * 50 + 5 + 37);
    // The value text spans the whole slot, 150 to 199 for bar 3.
    QCOMPARE(layout.textRects.at(3).left(), 150);
    QCOMPARE(layout.textRects.at(3).right(), 199);
}

void TestBarChartWidget::negativeBarOutsideThePlotIsNotDrawn()
{
    BarChartWidget widget;
    widget.setNiceRange(false);
    widget.setIncludeZero(true);
    widget.addBar(QStringLiteral("below"), -2);
    widget.addBar(QStringLiteral("above"), 8);
    const QImage picture = widget.toPixmap(500, 300).toImage();

    BarChartWidgetPrivate chart;
    chart.niceRange = false;
    chart.includeZero = true;
    chart.bars << BarChartBar { Qt::red, QString(), -2, QString() }
               << BarChartBar { Qt::red, QString(), 8, QString() };
    const BarChartLayout layout = layoutFor(chart, QSize(500, 300));
    // With the range starting at 0, the zero line falls one row past the plot's bottom.
    QCOMPARE(layout.zeroY, layout.plotArea.bottom() + 1);
    QVERIFY(layout.barRects.at(0).isNull());
    QVERIFY(!layout.barRects.at(1).isNull());

    // Neither the negative bar nor its value: its slot is white apart from the zero line.
    QVERIFY(allWhite(picture, QRect(QPoint(0, 0), QPoint(249, layout.zeroY - 1))));
    QVERIFY(allWhite(picture, QRect(QPoint(0, layout.zeroY + 1), QPoint(249, 299))));
    // The right half holds the 8 bar, so it must not be all white.
    QVERIFY(!allWhite(picture, QRect(QPoint(250, 0), QPoint(499, layout.zeroY - 1))));
}

void TestBarChartWidget::noBarsPaintsOnlyTheFrame()
{
    BarChartWidget widget;
    widget.setTitle(QStringLiteral("Title"));
    // A title alone, with no bars, paints nothing.
    QVERIFY(allWhite(widget.toPixmap(300, 200).toImage(), QRect(0, 0, 300, 200)));
    // A negative width falls back to a 500 by 500 picture, ignoring the height given.
    QCOMPARE(widget.toPixmap(-1, 10).size(), QSize(500, 500));

    // On screen the frame is still drawn, with the chart's contents left blank inside it.
    widget.setFrameShape(QFrame::Box);
    widget.resize(200, 100);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    const QImage screen = widget.grab().toImage();
    // The top pixel row is part of the Box frame.
    QVERIFY(!allWhite(screen, QRect(0, 0, 200, 1))); // the frame
    QVERIFY(allWhite(screen, widget.contentsRect()));
}

void TestBarChartWidget::selectionFollowsBarsAndLegend()
{
    LegendWidget legend;
    BarChartWidget widget;
    // With a legend attached, updateLegend fills one row per bar and makes the last bar the
    // current row.
    widget.setLegendWidget(&legend);
    widget.addBar(QStringLiteral("first"), 5, QStringLiteral("one"));
    widget.addBar(QStringLiteral("second"), 5, QStringLiteral("two"));
    widget.updateLegend();
    QCOMPARE(legend.rowCount(), 2);
    QCOMPARE(legend.currentRow(), 1);

    // A private chart with the same two values is expected to give the widget's geometry, so its
    // bar corners show where to look in the picture.
    BarChartWidgetPrivate chart;
    chart.bars << BarChartBar { Qt::red, QString(), 5, QString() }
               << BarChartBar { Qt::red, QString(), 5, QString() };
    const BarChartLayout layout = layoutFor(chart, QSize(400, 300));
    const QPoint first = layout.barRects.at(0).topLeft();
    const QPoint second = layout.barRects.at(1).topLeft();

    // The last added bar is outlined in its colour's complement.
    QImage picture = widget.toPixmap(400, 300).toImage();
    // The top-left corner of the selected bar holds its outline, drawn in the complement of its
    // palette colour.
    QCOMPARE(QColor(picture.pixel(second)), complement(chartPaletteColor(1)));
    QVERIFY(QColor(picture.pixel(first)) != complement(chartPaletteColor(0)));

    // Changing the legend row moves the selection, and with it the outline, to the first bar.
    legend.setCurrentRow(0);
    picture = widget.toPixmap(400, 300).toImage();
    QCOMPARE(QColor(picture.pixel(first)), complement(chartPaletteColor(0)));
    QVERIFY(QColor(picture.pixel(second)) != complement(chartPaletteColor(1)));

    // A row that is no bar selects none.
    widget.currentLegendRowChanged(7);
    picture = widget.toPixmap(400, 300).toImage();
    QVERIFY(QColor(picture.pixel(first)) != complement(chartPaletteColor(0)));
    QVERIFY(QColor(picture.pixel(second)) != complement(chartPaletteColor(1)));

    widget.clear();
    // Clearing the chart also empties the attached legend.
    QCOMPARE(legend.rowCount(), 0);
}

void TestBarChartWidget::setBarValueOutOfRange()
{
    BarChartWidget widget;
    // On a chart with no bars the call changes nothing.
    widget.setBarValue(3); // an empty chart: nothing
    QVERIFY(allWhite(widget.toPixmap(200, 200).toImage(), QRect(0, 0, 200, 200)));

    widget.setNiceRange(false);
    widget.setIncludeZero(true);
    widget.addBar(QStringLiteral("a"), 2);
    widget.addBar(QStringLiteral("b"), 4);
    const QImage before = widget.toPixmap(200, 200).toImage();
    // Indices 2 and -2 are outside the two bars, so the picture must not change.
    widget.setBarValue(9, 2);
    widget.setBarValue(9, -2);
    QCOMPARE(widget.toPixmap(200, 200).toImage(), before);
    // Without an index the last bar takes the value, so bar b goes from 4 to 2.
    widget.setBarValue(2); // the last bar
    QVERIFY(widget.toPixmap(200, 200).toImage() != before);
    // Giving bar 1 its old value back restores the first picture exactly.
    widget.setBarValue(4, 1);
    QCOMPARE(widget.toPixmap(200, 200).toImage(), before);
}

void TestBarChartWidget::saveImage()
{
    BarChartWidget widget;
    widget.addBar(QStringLiteral("a"), 2);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Writing into a folder that does not exist must fail.
    QVERIFY(!widget.saveImage(dir.filePath(QStringLiteral("missing/chart.png")), 120, 80));
    const QString file = dir.filePath(QStringLiteral("chart.png"));
    QVERIFY(widget.saveImage(file, 120, 80));

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The header check needs python3, so without it the rest of the test is skipped.
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    // The PNG's own header, read without Qt: signature, then the IHDR size.
    QProcess check;
    check.start(python,
                { QStringLiteral("-c"),
                  QStringLiteral("import struct,sys\n"
                                 "d=open(sys.argv[1],'rb').read()\n"
                                 "assert d[:8]==b'\\x89PNG\\r\\n\\x1a\\n' and d[12:16]==b'IHDR'\n"
                                 "print('%dx%d'%struct.unpack('>II',d[16:24]))"),
                  file });
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.exitCode(), 0);
    // Width and height come from the file itself, so they must match the 120 by 80 that was
    // requested.
    QCOMPARE(check.readAllStandardOutput().trimmed(), QByteArray("120x80"));
}

// QTEST_MAIN provides main; the moc include is needed for the Q_OBJECT class in this file.
QTEST_MAIN(TestBarChartWidget)
#include "tst_barchartwidget.moc"
