/*
 * Pixel-level tests for plain and gradient histograms and for box-whisker glyphs. Each test draws
 * on a symbolic x axis of four labels over a numeric y axis 0..10. The helpers from plotcanvas.h
 * render one item against two axes into an image the size of Plot and then search that image for
 * pixels of a given colour. Every test compares the rect the item records for each bar or box with
 * the pixels actually drawn. Because the four labels split 400 pixels, each label owns a 100-pixel
 * column. The last test checks that bars need a symbolic x axis and that boxes need a numeric y
 * axis.
 */
#include "plotcanvas.h"

#include "plot/qgradienplotboxwhiskers.h"
#include "plot/qplotboxwhiskers.h"
#include "plot/qplotgradienthistogram.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"

#include <QtTest>

namespace {

// Each colour is distinctive, so colour searches find only the bar pixels or only the label text.
const QColor BarColour(0, 150, 214);
const QColor LabelColour(255, 0, 0);

// Four labels over a width of 400 put column k at x = 100k..100k+99.
QPlotSymbolicAxis fourLabels()
{
    return QPlotSymbolicAxis("organ", QStringList { "a", "b", "c", "d" });
}

// A plot 400 wide (x 0..399) and 101 high (y 0..100) over the value range 0..10.
const QRect Plot(0, 0, 400, 101);
const QSize Canvas(400, 101);

} // namespace

class TestPlotBars : public QObject
{
    Q_OBJECT

private slots:
    void barSpans_data();
    void barSpans();
    void minSlotsZeroFillsTheColumn();
    void missingBarLeavesAGap();
    void barsBeyondTheLabelsAreNotDrawn();
    void barHeights_data();
    void barHeights();
    void valueLabelPlacement_data();
    void valueLabelPlacement();
    void barBounds();
    void gradientBars();
    void boxCaps();
    void boxWithoutBox();
    void missingBoxIsSkipped();
    void boxBounds();
    void otherAxesDrawNothing();
};

void TestPlotBars::barSpans_data()
{
    QTest::addColumn<int>("groupCount");
    QTest::addColumn<int>("groupIndex");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // A lone bar is 33 pixels wide and centred in its column. Two series split the centre, with
    // bars at 18..50 and 51..83, so neither overlaps the other.
    QTest::newRow("one series") << 1 << 0 << 34 << 66;
    QTest::newRow("first of two") << 2 << 0 << 18 << 50;
    QTest::newRow("second of two") << 2 << 1 << 51 << 83;
}

void TestPlotBars::barSpans()
{
    QFETCH(int, groupCount);
    QFETCH(int, groupIndex);
    QFETCH(int, left);
    QFETCH(int, right);
    const QPlotSymbolicAxis xAxis = fourLabels();
    const QPlotNumericAxis yAxis("e", 0, 10, 11, 0, 1, false);
    QPlotHistogram bars("e", QPen(BarColour), QBrush(BarColour), 0);
    for (int i = 0; i < 4; ++i)
        bars.addBar(5);
    // In this call, the sixth argument is the marked tick, and the last two give the number of
    // series and this item's place among them.
    const QImage image = paintItem(bars, xAxis, yAxis, Plot, Canvas, 0, groupCount, groupIndex);
    QCOMPARE(bars.bars().at(0).rect.left(), left);
    QCOMPARE(bars.bars().at(0).rect.right(), right);
    // The next bar sits exactly one 100-pixel column to the right.
    QCOMPARE(bars.bars().at(1).rect.left(), left + 100);
    QCOMPARE(bars.bars().at(1).rect.right(), right + 100);
    // The painted pixels of the first column are exactly the bar's.
    QCOMPARE(boundsOfColour(image.copy(0, 0, 100, 101), BarColour),
             QRect(QPoint(left, 49), QPoint(right, 99)));
}

void TestPlotBars::minSlotsZeroFillsTheColumn()
{
    const QPlotSymbolicAxis xAxis = fourLabels();
    const QPlotNumericAxis yAxis("e", 0, 10, 11, 0, 1, false);
    QPlotHistogram bars("e", QPen(BarColour), QBrush(BarColour), 0);
    bars.setMinSlots(0);
    // A minimum of zero slots reads back as 1. One slot makes the bar fill its whole column,
    // 0..99.
    QCOMPARE(bars.minSlots(), 1);
    bars.addBar(5);
    paintItem(bars, xAxis, yAxis, Plot, Canvas);
    QCOMPARE(bars.bars().at(0).rect.left(), 0);
    QCOMPARE(bars.bars().at(0).rect.right(), 99);
}

void TestPlotBars::missingBarLeavesAGap()
{
    const QPlotSymbolicAxis xAxis = fourLabels();
    const QPlotNumericAxis yAxis("e", 0, 10, 11, 0, 1, false);
    QPlotHistogram bars("e", QPen(BarColour), QBrush(BarColour), 0);
    // The value 9.9e100 marks a missing bar. It gets a null rect and no pixels.
    bars.addBar(9.9e100);
    bars.addBar(4);
    const QImage image = paintItem(bars, xAxis, yAxis, Plot, Canvas);
    QVERIFY(!anyPixelOf(image, QRect(0, 0, 100, 101), BarColour));
    QVERIFY(bars.bars().at(0).rect.isNull());
    // The second bar still starts at 100 + 34, so a missing bar keeps its column rather than
    // closing the gap.
    QCOMPARE(bars.bars().at(1).rect.left(), 134);
    QCOMPARE(boundsOfColour(image, BarColour).left(), 134);
}

void TestPlotBars::barsBeyondTheLabelsAreNotDrawn()
{
    const QPlotSymbolicAxis xAxis = fourLabels();
    const QPlotNumericAxis yAxis("e", 0, 10, 11, 0, 1, false);
    QPlotHistogram bars("e", QPen(BarColour), QBrush(BarColour), 0);
    for (int i = 0; i < 6; ++i)
        bars.addBar(3);
    paintItem(bars, xAxis, yAxis, Plot, Canvas);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!bars.bars().at(i).rect.isNull());
    QVERIFY(bars.bars().at(4).rect.isNull());
    QVERIFY(bars.bars().at(5).rect.isNull());
}

void TestPlotBars::barHeights_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("markedTick");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    // h = 101: the value 5 lies at trunc(100 - 50.5) = 49.
    QTest::newRow("middle") << 5.0 << 0 << 49 << 99;
    // The bottom is normally 99. A value at the low end collapses to the single row 100.
    QTest::newRow("at the low end") << 0.0 << 0 << 100 << 100;
    QTest::newRow("full height") << 10.0 << 0 << 0 << 99;
    // Values above the range are clamped to the top row, 0.
    QTest::newRow("above the range") << 30.0 << 0 << 0 << 99;
    // Below the axis: clamped to the bottom row, not mirrored upwards.
    QTest::newRow("below the range") << -5.0 << 0 << 100 << 100;
    // Tick 5 of 11 is the base at 100 - 101 * 5 / 10 = 50.
    QTest::newRow("above a marked base") << 8.0 << 5 << 19 << 49;
    QTest::newRow("on a marked base") << 5.0 << 5 << 49 << 49;
    // Below the base, the bar hangs from row 51 down to the value: 2 gives trunc(100 - 20.2) = 79,
    // and -20 is clamped to 100.
    QTest::newRow("below a marked base") << 2.0 << 5 << 51 << 79;
    QTest::newRow("far below a marked base") << -20.0 << 5 << 51 << 100;
}

void TestPlotBars::barHeights()
{
    QFETCH(double, value);
    QFETCH(int, markedTick);
    QFETCH(int, top);
    QFETCH(int, bottom);
    const QPlotSymbolicAxis xAxis = fourLabels();
    const QPlotNumericAxis yAxis("e", 0, 10, 11, 0, 1, false);
    QPlotHistogram bars("e", QPen(BarColour), QBrush(BarColour), 0);
    bars.addBar(value);
    const QImage image = paintItem(bars, xAxis, yAxis, Plot, Canvas, markedTick);
    QCOMPARE(bars.bars().at(0).rect.top(), top);
    QCOMPARE(bars.bars().at(0).rect.bottom(), bottom);
    // The painted pixels are compared as well as the recorded rect, so drawing and hit geometry
    // cannot drift apart.
    const QRect painted = boundsOfColour(image, BarColour);
    QCOMPARE(painted.top(), top);
    QCOMPARE(painted.bottom(), bottom);
}

void TestPlotBars::valueLabelPlacement_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("labelsAbove");
    QTest::addColumn<bool>("expectAbove");
    QTest::newRow("tall bar, label inside") << 8.0 << false << false;
    QTest::newRow("tall bar, labels above") << 8.0 << true << true;
    // A bar of 0.5 is too short for its label, so the label goes above even though labelsAbove is
    // off.
    QTest::newRow("short bar") << 0.5 << false << true;
}

void TestPlotBars::valueLabelPlacement()
{
    QFETCH(double, value);
    QFETCH(bool, labelsAbove);
    QFETCH(bool, expectAbove);
    const QPlotSymbolicAxis xAxis = fourLabels();
    const QPlotNumericAxis yAxis("e", 0, 10, 11, 0, 1, false);
    QPlotHistogram bars("e", QPen(LabelColour), QBrush(BarColour), 0);
    bars.setValueLabelsVisible(true);
    bars.setLabelsAbove(labelsAbove);
    // The format is printf-style, so a value of 8 is shown as "8.00".
    bars.setLabelFormat("%.2f");
    // The bar in a colour of its own, so that only the label is in the pen colour.
    bars.addBar(value, QColor(0, 160, 0));
    // A taller canvas, 301 rows, leaves room for text above a short bar.
    const QImage image = paintItem(bars, xAxis, yAxis, QRect(0, 0, 400, 301), QSize(400, 301));
    const QRect bar = bars.bars().at(0).rect;
    // Text is antialiased: every reddish pixel belongs to it.
    const QRect label = pixelBounds(
        image, [](QRgb p) { return qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60; });
    QVERIFY(!label.isNull());
    if (expectAbove) {
        QVERIFY(label.bottom() < bar.top());
    } else {
        QVERIFY(label.top() > bar.top());
        QVERIFY(label.bottom() < bar.bottom());
    }
    // The label's centre must be within two pixels of the bar's centre.
    QVERIFY(qAbs(label.center().x() - bar.center().x()) <= 2);
}

void TestPlotBars::barBounds()
{
    QPlotHistogram bars("e", QPen(BarColour), QBrush(BarColour), 0);
    bars.addBar(4);
    // With one bar, the x bounds are both 0 and the y bounds are both the single value.
    QCOMPARE(bars.xMin, 0.0);
    QCOMPARE(bars.xMax, 0.0);
    QCOMPARE(bars.yMin, 4.0);
    QCOMPARE(bars.yMax, 4.0);
    bars.addBar(-2);
    bars.addBar(7);
    QCOMPARE(bars.xMax, 3.0);
    QCOMPARE(bars.yMin, -2.0);
    QCOMPARE(bars.yMax, 7.0);
    // Index 5 is past the three bars, and setting it leaves yMax at 7.
    bars.setBar(5, 100);
    QCOMPARE(bars.yMax, 7.0);
    // Replacing bar 1 with 12 raises yMax.
    bars.setBar(1, 12);
    QCOMPARE(bars.barValue(1), 12.0);
    QCOMPARE(bars.yMax, 12.0);
}

void TestPlotBars::gradientBars()
{
    const QPlotSymbolicAxis xAxis = fourLabels();
    const QPlotNumericAxis yAxis("e", 0, 10, 11, 0, 1, false);
    const QColor orange(232, 125, 29);
    QPlotGradientHistogram bars("left", orange, orange.darker(200), 0);
    bars.addBar(5);
    // A record colour of its own with alpha is shaded from it to its darker form.
    QColor pale = orange;
    pale.setAlpha(64);
    bars.addBar(5, pale);
    QImage image = paintItem(bars, xAxis, yAxis, Plot, Canvas);
    const QRect bar = bars.bars().at(0).rect;
    // The outer ring is darker at the top, the inside lighter at the top.
    QVERIFY(qGray(image.pixel(bar.center().x(), bar.top()))
            < qGray(image.pixel(bar.center().x(), bar.top() + 1)));
    QVERIFY(qGray(image.pixel(bar.center().x(), bar.bottom()))
            > qGray(image.pixel(bar.center().x(), bar.bottom() - 1)));
    // The pale bar shows the white background through it.
    const QRect paleBar = bars.bars().at(1).rect;
    // The alpha of 64 lets the white background lighten the second bar, so its centre is paler
    // than the opaque bar's centre.
    QVERIFY(qGray(image.pixel(paleBar.center())) > qGray(image.pixel(bar.center())));

    // Two equal colours: a flat fill without outline.
    QPlotGradientHistogram flat("flat", orange, orange, 0);
    flat.addBar(5);
    image = paintItem(flat, xAxis, yAxis, Plot, Canvas);
    const QRect flatBar = flat.bars().at(0).rect;
    // The painted area equals the recorded rect exactly, so no outline extends past it, and every
    // pixel inside is the plain colour.
    QCOMPARE(boundsOfColour(image, orange), flatBar);
    for (int y = flatBar.top(); y <= flatBar.bottom(); ++y)
        for (int x = flatBar.left(); x <= flatBar.right(); ++x)
            QCOMPARE(image.pixel(x, y), orange.rgb());
}

void TestPlotBars::boxCaps()
{
    const QPlotSymbolicAxis xAxis = fourLabels();
    const QPlotNumericAxis yAxis("e", 0, 10, 11, 0, 1, false);
    const QColor whisker(255, 0, 0);
    QPlotBoxWhiskers boxes("stat", QPen(BarColour));
    boxes.whiskerColor = whisker;
    // Whiskers end on the box: caps one above the top and two below the bottom.
    boxes.addBox(5, 2, 2, 2, 2, BarColour);
    // Whiskers beyond the box on both sides.
    boxes.addBox(5, 1, 1, 3, 3, BarColour);
    const QImage image = paintItem(boxes, xAxis, yAxis, Plot, Canvas);
    // Row for value v is py(v) = 100 - round(10.1 * v). The box covers 5 ± 2, from py(7) to py(3).
    const QRect box = boxes.boxes().at(0).rect;
    // py(7) = 100 - round(70.7) = 29, py(3) = 100 - round(30.3) = 70.
    QCOMPARE(box.top(), 29);
    QCOMPARE(box.bottom(), 70);
    const QRect caps = boundsOfColour(image.copy(0, 0, 100, 101), whisker);
    QCOMPARE(caps.top(), box.top() - 1);
    QCOMPARE(caps.bottom(), box.bottom() + 2);
    // The second glyph: caps at the whisker ends, 3 apart from the box ends.
    const QRect second = boxes.boxes().at(1).rect;
    const QRect secondCaps = boundsOfColour(image.copy(100, 0, 100, 101), whisker);
    // The second box covers 5 ± 1 and its whiskers reach 5 ± 3. The caps therefore sit at py(8) =
    // 19 and py(2) = 80, beyond the box ends at 4 and 6.
    QCOMPARE(secondCaps.top(), 100 - qRound(80.8));
    QCOMPARE(secondCaps.bottom(), 100 - qRound(20.2));
    QVERIFY(secondCaps.top() < second.top());
    QVERIFY(secondCaps.bottom() > second.bottom());
    // The box outline is in the record's colour, the box is t = 33 - 4 = 29 wide around 50.
    QCOMPARE(box.width(), 29);
    QCOMPARE(box.left(), 50 - 14);
    // The box's left edge at row 40 is drawn in the record's colour, which is separate from the
    // red whiskers.
    QVERIFY(anyPixelOf(image, QRect(box.left(), 40, 1, 1), BarColour));
}

void TestPlotBars::boxWithoutBox()
{
    const QPlotSymbolicAxis xAxis = fourLabels();
    const QPlotNumericAxis yAxis("e", 0, 10, 11, 0, 1, false);
    QPlotBoxWhiskers boxes("stat", QPen(BarColour));
    boxes.whiskerColor = Qt::red;
    boxes.hitTestEnabled = true;
    // A negative box extent means no box is drawn. The rect stays null and a hit test at the
    // centre finds nothing, though the whiskers still reach 8 and 2.
    boxes.addBox(5, 2, -1, 3, 3, BarColour);
    const QImage image = paintItem(boxes, xAxis, yAxis, Plot, Canvas);
    QVERIFY(boxes.boxes().at(0).rect.isNull());
    PlotValue out;
    QVERIFY(!boxes.hitTest(50, 50, &out));
    // Whisker line and caps, and the centre mark.
    QVERIFY(anyPixelOf(image, QRect(50, 20, 1, 10), Qt::red));
    QVERIFY(anyPixelOf(image, QRect(45, 48, 10, 5), BarColour));
}

void TestPlotBars::missingBoxIsSkipped()
{
    const QPlotSymbolicAxis xAxis = fourLabels();
    const QPlotNumericAxis yAxis("e", 0, 10, 11, 0, 1, false);
    QPlotBoxWhiskers boxes("stat", QPen(BarColour));
    // A centre of 9.9e100 marks the whole glyph as missing, so column 0 stays blank while column 1
    // is drawn.
    boxes.addBox(9.9e100, 1, 1, 1, 1);
    boxes.addBox(5, 1, 1, 1, 1);
    const QImage image = paintItem(boxes, xAxis, yAxis, Plot, Canvas);
    QVERIFY(paintedBounds(image.copy(0, 0, 100, 101)).isNull());
    QVERIFY(!paintedBounds(image.copy(100, 0, 100, 101)).isNull());
}

void TestPlotBars::boxBounds()
{
    QPlotBoxWhiskers boxes("stat", QPen(BarColour));
    boxes.addBox(5, 1, 2, 3, 1);
    // With centre 5 and extents 1, 2, 3 and 1, the y bounds cover the farthest reach, 3..8. The
    // second box reaches down to 0 - 4.
    QCOMPARE(boxes.yMin, 3.0);
    QCOMPARE(boxes.yMax, 8.0);
    boxes.addBox(0, 1, 1, 1, 4);
    QCOMPARE(boxes.yMin, -4.0);
    QCOMPARE(boxes.xMax, 2.0);
}

void TestPlotBars::otherAxesDrawNothing()
{
    const QPlotNumericAxis numeric("e", 0, 10, 11, 0, 1, false);
    QPlotHistogram bars("e", QPen(BarColour), QBrush(BarColour), 0);
    bars.addBar(5);
    // A histogram drawn with a numeric x axis puts nothing on the canvas.
    QVERIFY(paintedBounds(paintItem(bars, numeric, numeric, Plot, Canvas)).isNull());
    QGradienPlotBoxWhiskers boxes("g", Qt::white, BarColour);
    boxes.addBox(5, 1, 1, 1, 1);
    // The gradient boxes draw nothing with a symbolic y axis, but they do draw with a symbolic x
    // axis and a numeric y axis.
    QVERIFY(paintedBounds(paintItem(boxes, fourLabels(), fourLabels(), Plot, Canvas)).isNull());
    QVERIFY(!paintedBounds(paintItem(boxes, fourLabels(), numeric, Plot, Canvas)).isNull());
}

// QTEST_MAIN creates the GUI application object that text rendering into images depends on.
QTEST_MAIN(TestPlotBars)
#include "tst_plotbars.moc"
