/*
 * Tests QPlotWidget in three ways: its static range helpers divisionCount and niceRange with data
 * rows; its layout and painting, by painting into images or a text-recording device and checking
 * pixels, paint calls and drawn strings; and its mouse handling on a shown widget. Painting fills
 * in the rectangles that the items, bars and points keep, so a test paints or repaints before it
 * reads them. Hover tests watch the hoverPoint signal with a QSignalSpy. Click tests queue a check
 * with onNextDialog before the click, because the scale dialog is modal and the click returns only
 * after it closes. The right-to-left tests build the same chart twice with twoPointChart and
 * compare the two pictures.
 */
#include "plotcanvas.h"
#include "recordingplotitem.h"
#include "tests/textrecorder.h"
#include "tests/fulldisk.h"

#include "plot/loneplotscaledialog.h"
#include "plot/plotmirror.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotpointsarrayvertical.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QImageReader>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Paints the widget into a white picture of the given size, as a printout would.
QImage paintWidget(QPlotWidget &widget, int width, int height)
{
    // Setting the test font on the painter, as initTestCase does for the application, keeps text
    // widths, and with them the laid-out plotRect, the same from run to run.
    QImage image = whiteImage(width, height);
    QPainter painter(&image);
    painter.setFont(plotTestFont());
    // The last argument false picks the light colours, with the frame in #555555; newWidget passes
    // true for the dark ones.
    widget.paintTo(&painter, QRect(0, 0, width, height), false);
    return image;
}

// Runs `check` on the modal dialog the next event loop pass opens.
void onNextDialog(const std::function<void(LonePlotScaleDialog *)> &check)
{
    // A zero-delay timer fires on the next pass of the event loop, which is the modal loop the
    // click opens, so the check sees the dialog as the active modal widget before mouseClick
    // returns.
    QTimer::singleShot(0, [check] {
        auto *dialog = qobject_cast<LonePlotScaleDialog *>(QApplication::activeModalWidget());
        // On failure QVERIFY returns only from this lambda; the caller's shown flag then stays
        // false, and its own check fails too.
        QVERIFY(dialog);
        check(dialog);
    });
}

} // namespace

// QTest runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name without it.
class TestPlotWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void divisionCount_data();
    void divisionCount();
    void niceRange_data();
    void niceRange();
    void niceRangeWithoutOutputs();
    void newWidget();
    void itemsAndBounds();
    void selectedItemIsPaintedLast();
    void groupsOfBars();
    void hiddenLegendTakesNoSpace();
    void wideLegendEntryLeavesNoEmptyRow();
    void layoutIsCachedUntilInvalidated();
    void markedTicksOutOfRange();
    void zonesAreClippedToTheAxis();
    void labelValuesStandBesideTheirLabels();
    void crowdedLabelsAreThinned_data();
    void crowdedLabelsAreThinned();
    void toPixmapSize_data();
    void toPixmapSize();
    void saveImageWritesPng();
    void hoverReachesTheItemUnderThePointer();
    void clickBesideTheValueAxisSetsItsRange();
    void scaleDialogAcceptsOnlyOrderedRanges();
    void clickWithSymbolicValueAxisDoesNothing();
    void rightToLeftMirrorsTheChart();
    void rightToLeftHoverFindsTheMirroredItem();
};

void TestPlotWidget::initTestCase()
{
    // Shown widgets in the hover and click tests then measure text with the same font that
    // paintWidget sets on its painter.
    QApplication::setFont(plotTestFont());
}

void TestPlotWidget::divisionCount_data()
{
    // Each row gives the two range ends and the expected division count. For example, 0..360 gives
    // 10, 0..14 gives 7, and the reversed 14..0 gives the same 7 as 0..14, so the order of the
    // ends does not matter.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("divisions");
    QTest::newRow("0..0.5") << 0.0 << 0.5 << 1;
    QTest::newRow("0..360") << 0.0 << 360.0 << 10;
    QTest::newRow("0..14") << 0.0 << 14.0 << 7;
    QTest::newRow("0..7") << 0.0 << 7.0 << 7;
    QTest::newRow("0..1") << 0.0 << 1.0 << 1;
    QTest::newRow("zero length") << 3.0 << 3.0 << 1;
    QTest::newRow("reversed") << 14.0 << 0.0 << 7;
}

void TestPlotWidget::divisionCount()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, divisions);
    // Starting at -1 shows that the call wrote the output.
    int out = -1;
    QPlotWidget::divisionCount(a, b, &out);
    QCOMPARE(out, divisions);
    // A null output pointer must be accepted; this call has nothing to check beyond not failing.
    QPlotWidget::divisionCount(a, b, nullptr);
}

void TestPlotWidget::niceRange_data()
{
    // keepLow and keepHigh pin an end. limitLow and limitHigh, with their limit values, bound how
    // far an end may move. The last three columns are the expected range and division count.
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("keepLow");
    QTest::addColumn<bool>("keepHigh");
    QTest::addColumn<bool>("limitLow");
    QTest::addColumn<double>("lowLimit");
    QTest::addColumn<bool>("limitHigh");
    QTest::addColumn<double>("highLimit");
    QTest::addColumn<double>("newLow");
    QTest::addColumn<double>("newHigh");
    QTest::addColumn<int>("divisions");
    // With the low end kept, only the top is rounded: 359 goes up to 360 in 10 divisions of 36.
    QTest::newRow("0..359 keeping the low end")
        << 0.0 << 359.0 << true << false << false << 0.0 << false << 0.0 << 0.0 << 360.0 << 10;
    // 0..1.1 widens to 0..2 in 2 divisions, while 0..110 already splits into 10 divisions of 11
    // and is left as it is.
    QTest::newRow("0..1.1") << 0.0 << 1.1 << false << false << false << 0.0 << false << 0.0 << 0.0
                            << 2.0 << 2;
    QTest::newRow("0..110") << 0.0 << 110.0 << false << false << false << 0.0 << false << 0.0 << 0.0
                            << 110.0 << 10;
    // With only the high end kept, 3 drops to 2, so 2..20 splits into 9 divisions of 2.
    QTest::newRow("keeping the high end")
        << 3.0 << 20.0 << false << true << false << 0.0 << false << 0.0 << 2.0 << 20.0 << 9;
    // With both ends kept, the range is returned unchanged in a single division.
    QTest::newRow("both kept") << 0.3 << 7.0 << true << true << false << 0.0 << false << 0.0 << 0.3
                               << 7.0 << 1;
    QTest::newRow("negatives") << -7.5 << -2.1 << false << false << false << 0.0 << false << 0.0
                               << -8.0 << -2.0 << 6;
    // -12..37 grows to -15..40, 55 wide, in 5 divisions of 11.
    QTest::newRow("across zero") << -12.0 << 37.0 << false << false << false << 0.0 << false << 0.0
                                 << -15.0 << 40.0 << 5;
    // The same range with limits -10 and 36 stops each end at its limit, and the count falls to 2.
    QTest::newRow("limits") << -12.0 << 37.0 << false << false << true << -10.0 << true << 36.0
                            << -10.0 << 36.0 << 2;
    // A zero-width range is opened around its value: 0 becomes -1..1, 25 becomes 24..30, and with
    // both ends kept and a high limit of 28 it becomes 25..28.
    QTest::newRow("zero range at 0")
        << 0.0 << 0.0 << false << false << false << 0.0 << false << 0.0 << -1.0 << 1.0 << 1;
    QTest::newRow("zero range at 25")
        << 25.0 << 25.0 << false << false << false << 0.0 << false << 0.0 << 24.0 << 30.0 << 1;
    QTest::newRow("zero range with limits")
        << 25.0 << 25.0 << true << true << true << 25.0 << true << 28.0 << 25.0 << 28.0 << 1;
}

void TestPlotWidget::niceRange()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, keepLow);
    QFETCH(bool, keepHigh);
    QFETCH(bool, limitLow);
    QFETCH(double, lowLimit);
    QFETCH(bool, limitHigh);
    QFETCH(double, highLimit);
    QFETCH(double, newLow);
    QFETCH(double, newHigh);
    QFETCH(int, divisions);
    int out = -1;
    // low and high are passed by pointer and are overwritten in place with the new range.
    QPlotWidget::niceRange(&low, keepLow, &high, keepHigh, &out, limitLow, lowLimit, limitHigh,
                           highLimit);
    QCOMPARE(low, newLow);
    QCOMPARE(high, newHigh);
    QCOMPARE(out, divisions);
}

void TestPlotWidget::niceRangeWithoutOutputs()
{
    double low = 0;
    double high = 359;
    int divisions = -1;
    // Each call leaves out one output: the first has no division count, the second no low end.
    QPlotWidget::niceRange(&low, true, &high, false, nullptr);
    QPlotWidget::niceRange(nullptr, true, &high, false, &divisions);
    // With a low end, the same arguments give 360 and 10 (see the first niceRange row), so a null
    // low end leaves high and the division count untouched.
    QCOMPARE(high, 359.0);
    QCOMPARE(divisions, -1);
}

void TestPlotWidget::newWidget()
{
    // The test expects a new widget to have numeric X and Y axes titled X and Y, 0..1 data bounds
    // on both axes, and mouse tracking on.
    QPlotWidget widget("Title");
    QCOMPARE(widget.xAxis()->title(), QStringLiteral("X"));
    QCOMPARE(widget.yAxis()->title(), QStringLiteral("Y"));
    QCOMPARE(widget.xAxis()->kind(), int(QPlotAxis::Numeric));
    QCOMPARE(widget.yAxis()->tickCount(), 10);
    QCOMPARE(widget.dataMinX(), 0.0);
    QCOMPARE(widget.dataMaxX(), 1.0);
    QCOMPARE(widget.dataMinY(), 0.0);
    QCOMPARE(widget.dataMaxY(), 1.0);
    QVERIFY(widget.hasMouseTracking());
    QImage image = paintWidget(widget, 300, 200);
    const QRect frame = widget.plotRect();
    QVERIFY(frame.width() > 200);
    // The pixel on the frame's left edge, half-way down, has the light frame colour.
    QCOMPARE(QColor(image.pixel(frame.left(), frame.center().y())), QColor(0x55, 0x55, 0x55));
    // The axis titles stand beside and under the frame.
    QVERIFY(frame.left() > 5);
    QVERIFY(frame.bottom() < 190);
    // With nothing under the plot the frame's bottom line is the last row, still painted.
    widget.xAxis()->setTitle(QString());
    // Changing the title does not lay the widget out again; invalidateLayout drops the cached
    // layout so the next paint uses the freed room.
    widget.invalidateLayout();
    image = paintWidget(widget, 300, 200);
    // plotRect's bottom is 198, and the frame's bottom line is drawn on the row after it, 199,
    // which is the last row of the 200-row picture.
    QCOMPARE(widget.plotRect().bottom() + 1, 199);
    QCOMPARE(QColor(image.pixel(widget.plotRect().center().x(), 199)), QColor(0x55, 0x55, 0x55));
    // The dark colours draw the frame light.
    QImage dark(300, 200, QImage::Format_ARGB32);
    // The black fill comes first, then the widget is painted over it with the dark flag true.
    dark.fill(Qt::black);
    {
        QPainter painter(&dark);
        widget.paintTo(&painter, dark.rect(), true);
    }
    // On the same row the frame is now #E7E7E7, so the dark flag changes the frame colour.
    QCOMPARE(QColor(dark.pixel(widget.plotRect().center().x(), 199)), QColor(0xE7, 0xE7, 0xE7));
}

void TestPlotWidget::itemsAndBounds()
{
    QPlotWidget widget;
    QVector<PaintCall> calls;
    auto *points = new QPlotPointsArray("p", QPen(Qt::blue), QPen(Qt::black));
    // The expected bounds, X -3..8 and Y 1..7, come from these two points; Y reaching 7, above
    // both first arguments, comes from the first point's extra arguments.
    points->addPoint(5, -3, 2, 1);
    points->addPoint(1, 8, -1, -1);
    widget.addPlot(points);
    // Adding the same item a second time keeps a single entry.
    widget.addPlot(points);
    QCOMPARE(widget.plotCount(), 1);
    QCOMPARE(widget.dataMinX(), -3.0);
    QCOMPARE(widget.dataMaxX(), 8.0);
    QCOMPARE(widget.dataMinY(), 1.0);
    QCOMPARE(widget.dataMaxY(), 7.0);
    // An item without points does not move the bounds, visible or not.
    widget.addPlot(new RecordingPlotItem("empty", 0, &calls, 0));
    QCOMPARE(widget.dataMaxX(), 8.0);
    RecordingPlotItem stranger("stranger", 0, &calls);
    // Removing an item that was never added leaves the count at 2.
    widget.removePlot(&stranger);
    QCOMPARE(widget.plotCount(), 2);
    QCOMPARE(widget.plotAt(0), points);
    // An index outside 0..count-1, on either side, gives null.
    QCOMPARE(widget.plotAt(2), nullptr);
    QCOMPARE(widget.plotAt(-1), nullptr);
    QCOMPARE(widget.visiblePlotCount(), 2);
    widget.removePlot(points);
    QCOMPARE(widget.plotCount(), 1);
    // With only the empty item left, the bounds fall back to 0..1, as in a new widget.
    QCOMPARE(widget.dataMinX(), 0.0);
    QCOMPARE(widget.dataMaxY(), 1.0);
    widget.clearPlots();
    QCOMPARE(widget.plotCount(), 0);
    // Axes: a null one is ignored.
    QPlotAxis *before = widget.yAxis();
    widget.setYAxis(nullptr);
    QCOMPARE(widget.yAxis(), before);
}

void TestPlotWidget::selectedItemIsPaintedLast()
{
    QPlotWidget widget;
    QVector<PaintCall> calls;
    for (const char *name : { "a", "b", "c", "d" })
        widget.addPlot(new RecordingPlotItem(name, 0, &calls));
    // Selecting index 1 moves b to the end of the paint order, and the other items keep their
    // order.
    widget.setSelectedPlot(1);
    paintWidget(widget, 300, 200);
    QStringList order;
    for (const PaintCall &call : calls)
        order << call.name;
    QCOMPARE(order, QStringList({ "a", "c", "d", "b" }));
    QVERIFY(widget.plotAt(1)->isSelected());
    QVERIFY(!widget.plotAt(0)->isSelected());
    // The painted colours agree: the selected line lies on top where the lines cross.
    QPlotWidget lines;
    auto *red = new QPlotPointsArray("red", QPen(Qt::red, 5), QPen(Qt::black));
    auto *blue = new QPlotPointsArray("blue", QPen(Qt::blue, 5), QPen(Qt::black));
    // Both lines join the same two points, so they cover the same pixels, and the colour in the
    // middle shows which line was painted last.
    for (auto *item : { red, blue }) {
        item->addPoint(0.5, 0, -1, -1);
        item->addPoint(0.5, 1, -1, -1);
        lines.addPlot(item);
    }
    lines.setLegendVisible(false);
    QImage image = paintWidget(lines, 300, 200);
    const QPoint middle = lines.plotRect().center();
    // This row is half the frame's height up from its bottom edge, where both lines pass.
    const int row = lines.plotRect().bottom() - lines.plotRect().height() / 2;
    // With nothing selected, blue, which was added later, lies over red.
    QCOMPARE(QColor(image.pixel(middle.x(), row)), QColor(Qt::blue));
    lines.setSelectedPlot(0);
    image = paintWidget(lines, 300, 200);
    QCOMPARE(QColor(image.pixel(middle.x(), row)), QColor(Qt::red));
    // An index outside the list deselects every item.
    lines.setSelectedPlot(5);
    QVERIFY(!lines.plotAt(0)->isSelected());
}

void TestPlotWidget::groupsOfBars()
{
    QPlotWidget widget;
    QVector<PaintCall> calls;
    widget.addPlot(new RecordingPlotItem("bars 1", QPlotBase::Bars, &calls));
    widget.addPlot(new RecordingPlotItem("points", QPlotBase::Points, &calls));
    widget.addPlot(new RecordingPlotItem("bars 2", QPlotBase::Bars, &calls));
    paintWidget(widget, 300, 200);
    // There is one paint call per item. The two bars items share a group of 2, with indices
    // counted over the bars only, so the points item in between does not take a slot; the points
    // item gets a group of its own, of count 1.
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls.at(0).groupCount, 2);
    QCOMPARE(calls.at(0).groupIndex, 0);
    QCOMPARE(calls.at(1).groupCount, 1);
    QCOMPARE(calls.at(2).groupCount, 2);
    QCOMPARE(calls.at(2).groupIndex, 1);
    // Each item is painted into exactly the frame rectangle that the widget reports.
    QCOMPARE(calls.at(0).plot, widget.plotRect());
    calls.clear();
    // Overlaid bars no longer share a group: each bars item becomes a group of one at index 0.
    widget.setBarsOverlaid(true);
    paintWidget(widget, 300, 200);
    QCOMPARE(calls.at(2).groupCount, 1);
    QCOMPARE(calls.at(2).groupIndex, 0);

    // Real bars through the widget: the two series of the first column stand side by side.
    QPlotWidget bars;
    // Four symbolic labels give four columns; the value axis runs 0..10 with 11 ticks.
    bars.setXAxis(new QPlotSymbolicAxis("", QStringList { "a", "b", "c", "d" }));
    bars.setYAxis(new QPlotNumericAxis("", 0, 10, 11, 0, 0, false));
    bars.setLegendVisible(false);
    auto *first = new QPlotHistogram("1", QPen(Qt::red), QBrush(Qt::red), 0);
    auto *second = new QPlotHistogram("2", QPen(Qt::blue), QBrush(Qt::blue), 0);
    first->addBar(5);
    second->addBar(5);
    bars.addPlot(first);
    bars.addPlot(second);
    paintWidget(bars, 600, 300);
    // Side by side with no gap: QRect's right is inclusive, so the first bar ends on the column
    // just before the second bar's left. Both rects were set by the paint above.
    QCOMPARE(first->bars().at(0).rect.right() + 1, second->bars().at(0).rect.left());
}

void TestPlotWidget::hiddenLegendTakesNoSpace()
{
    QPlotWidget widget;
    paintWidget(widget, 300, 200);
    const QRect empty = widget.plotRect();
    widget.addPlot(new QPlotPointsArray("series", QPen(Qt::blue), QPen(Qt::black)));
    paintWidget(widget, 300, 200);
    // An item that goes into the legend makes the frame's bottom rise to leave room below.
    QVERIFY(widget.plotRect().bottom() < empty.bottom());
    widget.setLegendVisible(false);
    QVERIFY(!widget.isLegendVisible());
    paintWidget(widget, 300, 200);
    // Hiding the legend gives back exactly the frame of the empty widget.
    QCOMPARE(widget.plotRect(), empty);
    // An item kept out of the legend reserves nothing either.
    widget.setLegendVisible(true);
    widget.plotAt(0)->inLegend = false;
    // inLegend is a plain field that the widget does not watch, so its layout has to be
    // invalidated by hand.
    widget.invalidateLayout();
    paintWidget(widget, 300, 200);
    QCOMPARE(widget.plotRect(), empty);
}

void TestPlotWidget::wideLegendEntryLeavesNoEmptyRow()
{
    QPlotWidget shortName;
    shortName.addPlot(new QPlotPointsArray("short", QPen(Qt::blue), QPen(Qt::black)));
    paintWidget(shortName, 300, 200);
    QPlotWidget wideName;
    wideName.addPlot(
        new QPlotPointsArray(QString(80, QLatin1Char('W')), QPen(Qt::blue), QPen(Qt::black)));
    paintWidget(wideName, 300, 200);
    // One row each, however wide its entry.
    QCOMPARE(wideName.plotRect(), shortName.plotRect());
    // Two entries that do not fit side by side take two rows.
    QPlotWidget twoRows;
    twoRows.addPlot(
        new QPlotPointsArray(QString(20, QLatin1Char('W')), QPen(Qt::blue), QPen(Qt::black)));
    twoRows.addPlot(
        new QPlotPointsArray(QString(20, QLatin1Char('W')), QPen(Qt::red), QPen(Qt::black)));
    paintWidget(twoRows, 300, 200);
    // Two 20-letter names side by side take more than one row, so the frame's bottom rises above
    // its place in the one-row case.
    QVERIFY(twoRows.plotRect().bottom() < shortName.plotRect().bottom());
}

void TestPlotWidget::layoutIsCachedUntilInvalidated()
{
    QPlotWidget widget;
    auto *axis = new QPlotNumericAxis("value", 0, 10, 11, 0, 0, false);
    // With its labels shown, the width of the value labels is part of the left margin.
    axis->setLabelsVisible(true);
    widget.setYAxis(axis);
    paintWidget(widget, 400, 300);
    const QRect before = widget.plotRect();
    // Much wider labels: the cached layout stays until it is invalidated.
    axis->setRange(0, 1e12);
    axis->setPrecision(2);
    paintWidget(widget, 400, 300);
    // Same rectangle and no invalidation: the cached layout is reused, although labels up to 1e12
    // at precision 2 are much wider.
    QCOMPARE(widget.plotRect(), before);
    widget.invalidateLayout();
    paintWidget(widget, 400, 300);
    // Once invalidated, the wider labels push the frame's left edge to the right.
    QVERIFY(widget.plotRect().left() > before.left());
    // Another rectangle is laid out afresh.
    paintWidget(widget, 500, 300);
    // A new rectangle is laid out without an explicit invalidation; right() is 498, and the
    // frame's right line falls on column 499, the last column, as the bottom line does in
    // newWidget.
    QCOMPARE(widget.plotRect().right(), 500 - 1 - 1);
}

void TestPlotWidget::markedTicksOutOfRange()
{
    QPlotWidget widget;
    // Out-of-range values are ignored and the previous mark is kept: on Y, 3 is taken while -1 and
    // 11 are refused; on X, 10 is taken and 42 is refused.
    widget.setMarkedYTick(3);
    QCOMPARE(widget.markedYTick(), 3);
    widget.setMarkedYTick(-1);
    widget.setMarkedYTick(11);
    QCOMPARE(widget.markedYTick(), 3);
    widget.setMarkedXTick(10);
    QCOMPARE(widget.markedXTick(), 10);
    widget.setMarkedXTick(42);
    QCOMPARE(widget.markedXTick(), 10);
}

void TestPlotWidget::zonesAreClippedToTheAxis()
{
    const QColor high(0xFB, 0xF9, 0xD2);
    const QColor veryHigh(0xFC, 0x40, 0x40);
    QPlotWidget widget;
    // Value axis 0..4 with 5 ticks.
    auto *axis = new QPlotNumericAxis("", 0, 4, 5, 0, 0, false);
    // zones() gives the axis's own list, since the appended zones show up in the painting.
    axis->zones().append(PlotAxisZone(2, 4, PlotZoneStyle("High", high, Qt::white)));
    // The top zone after the axis shrank below its lower end: 8..4.
    axis->zones().append(PlotAxisZone(8, 4, PlotZoneStyle("Very high", veryHigh, Qt::white)));
    widget.setYAxis(axis);
    widget.setLegendVisible(false);
    QImage image = paintWidget(widget, 300, 200);
    // The 8..4 zone lies wholly above the axis's top value of 4, so no pixel of its colour is
    // drawn.
    QVERIFY(!anyPixelOf(image, image.rect(), veryHigh));
    const QRect frame = widget.plotRect();
    const QRect highBand = boundsOfColour(image, high);
    // The 2..4 band fills the inside of the frame, one pixel in from each frame line, from value 4
    // at the top.
    QCOMPARE(highBand.top(), frame.top() + 1);
    QCOMPARE(highBand.left(), frame.left() + 1);
    QCOMPARE(highBand.right(), frame.right() - 1);
    // A zone reaching past the axis stops at the frame.
    axis->zones()[1] = PlotAxisZone(3, 10, PlotZoneStyle("Very high", veryHigh, Qt::white));
    image = paintWidget(widget, 300, 200);
    const QRect clipped = boundsOfColour(image, veryHigh);
    QCOMPARE(clipped.top(), frame.top() + 1);
    // The zone's low end, 3, is above the axis's 0, so its band ends above the frame's bottom.
    QVERIFY(clipped.bottom() < frame.bottom());
    // 2.5 on a 0..4 axis is 5/8 of the way up from the bottom; there the 2..4 band still shows,
    // because the 3..10 zone covers only 3..4.
    const int valueTwoAndAHalf = frame.bottom() - frame.height() * 5 / 8;
    QVERIFY(anyPixelOf(image, QRect(frame.center().x(), valueTwoAndAHalf, 1, 1), high));
    // Zones of the horizontal axis, given in reverse order.
    widget.setXAxis(new QPlotNumericAxis("", 0, 10, 11, 0, 0, false));
    static_cast<QPlotNumericAxis *>(widget.xAxis())
        ->zones()
        .append(PlotAxisZone(10, 5, PlotZoneStyle("x", Qt::green, Qt::white)));
    image = paintWidget(widget, 300, 200);
    const QRect xBand = boundsOfColour(image, Qt::green);
    // The 10..5 zone, given high end first, starts at value 5, the middle of 0..10, within two
    // pixels of the frame's centre, and runs to one pixel inside the right frame line.
    QVERIFY(qAbs(xBand.left() - widget.plotRect().center().x()) <= 2);
    QCOMPARE(xBand.right(), widget.plotRect().right() - 1);
}

void TestPlotWidget::labelValuesStandBesideTheirLabels()
{
    QPlotWidget widget;
    widget.setXAxis(new QPlotNumericAxis("", 0, 10, 11, 0, 0, false));
    auto *labels = new QPlotSymbolicAxis("", QStringList { "first", "second", "third" });
    labels->setLabelsVisible(true);
    // The two colours let the first two labels be found by colour in the picture.
    labels->labelColors() << QColor(255, 0, 0) << QColor(0, 0, 255);
    widget.setYAxis(labels);
    widget.setLegendVisible(false);
    auto *values = new QPlotPointsArrayVertical("v", QPen(Qt::black));
    values->setMarkersVisible(true);
    // Both values are 5, yet they must be drawn at different heights, each level with the label of
    // its own index.
    values->addValue(5);
    values->addValue(5);
    widget.addPlot(values);
    const QImage image = paintWidget(widget, 400, 300);
    // The margin of 80 leaves black text and the grey frame out of both tests.
    const auto reddish = [](QRgb p) { return qRed(p) > qGreen(p) + 80 && qRed(p) > qBlue(p) + 80; };
    const auto bluish = [](QRgb p) { return qBlue(p) > qRed(p) + 80 && qBlue(p) > qGreen(p) + 80; };
    const QRect first = pixelBounds(image, reddish);
    const QRect second = pixelBounds(image, bluish);
    QVERIFY(!first.isNull() && !second.isNull());
    // Label 0 is the lowest; each value's marker stands level with its own label.
    QVERIFY(first.top() > second.bottom());
    // The marker's centre row lies within 3 pixels of its label's centre row.
    QVERIFY(qAbs(values->values().at(0).rect.center().y() - first.center().y()) <= 3);
    QVERIFY(qAbs(values->values().at(1).rect.center().y() - second.center().y()) <= 3);
}

// Tick labels that have no room for all of them: every axis draws fewer of them, at its own size
// and from its first, and never one over another; with room, all of them.
void TestPlotWidget::crowdedLabelsAreThinned_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("roomForAll");
    for (const char *axis : { "numeric x", "numeric y", "symbolic x", "symbolic y" }) {
        // Each axis kind is tried at 260x160 and at 90x70, and neither size is expected to hold
        // all 24 labels.
        QTest::newRow(qPrintable(QStringLiteral("%1, crowded").arg(axis)))
            << QString::fromLatin1(axis) << QSize(260, 160) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, very crowded").arg(axis)))
            << QString::fromLatin1(axis) << QSize(90, 70) << false;
    }
    // A very wide and a very tall picture, each large enough for all 24 labels of its axis.
    QTest::newRow("symbolic x, roomy") << "symbolic x" << QSize(2400, 160) << true;
    QTest::newRow("numeric y, roomy") << "numeric y" << QSize(300, 1400) << true;
}

void TestPlotWidget::crowdedLabelsAreThinned()
{
    QFETCH(QString, axis);
    QFETCH(QSize, size);
    QFETCH(bool, roomForAll);
    QStringList hours;
    // Labels 00:00 to 23:00, zero-padded to two digits, for the symbolic axis.
    for (int hour = 0; hour < 24; ++hour)
        hours.append(QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
    const bool horizontal = axis.endsWith(QLatin1String(" x"));
    // The numeric axis has 24 ticks on 0..2300. Its expected strings are read back through
    // tickLabel, so the test does not depend on their format.
    QPlotAxis *labelled = axis.startsWith(QLatin1String("numeric"))
        ? static_cast<QPlotAxis *>(new QPlotNumericAxis("", 0, 2300, 24, 0, 0, false))
        : new QPlotSymbolicAxis("", hours);
    labelled->setLabelsVisible(true);
    // The other axis's labels are not turned on. Since every drawn string must belong to the
    // labelled axis, nothing else in the chart may draw text.
    auto *other = new QPlotNumericAxis("", 0, 1, 2, 0, 0, false);
    QPlotWidget widget;
    widget.setLegendVisible(false);
    widget.setXAxis(horizontal ? labelled : other);
    widget.setYAxis(horizontal ? other : labelled);

    // The checks read the strings this device records and the rectangle of each one, not pixels.
    TextRecordingDevice device(size);
    QPainter painter(&device);
    painter.setFont(plotTestFont());
    widget.paintTo(&painter, QRect(QPoint(0, 0), size), false);
    // The painter is ended before the recorded texts are read.
    painter.end();
    const QVector<RecordedText> &texts = device.texts();

    QStringList expected;
    for (int i = 0; i < 24; ++i)
        expected.append(labelled->tickLabel(i));
    QStringList drawn = device.strings();
    QVERIFY2(!drawn.isEmpty(), "no label at all");
    // Thinning starts from the first label, so the first label is always drawn.
    QCOMPARE(drawn.first(), expected.first());
    if (roomForAll)
        QCOMPARE(drawn, expected);
    else
        QVERIFY2(drawn.size() < expected.size(), qPrintable(drawn.join(' ')));
    // In axis order, each one a label of the axis.
    int next = 0;
    for (const QString &label : drawn) {
        // The search starts just past the previous match, so a label drawn out of order or twice
        // is not found and fails.
        next = expected.indexOf(label, next);
        QVERIFY2(next >= 0, qPrintable(label));
        ++next;
    }
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts.at(i).rect.adjusted(0.5, 0.5, -0.5, -0.5).intersects(texts.at(j).rect),
                     qPrintable(texts.at(i).text + QStringLiteral(" runs into ")
                                + texts.at(j).text));
}

void TestPlotWidget::toPixmapSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels");
    // Width -1 gives the default 900x650 pixels whatever the height. 450x325 at ratio 2 gives
    // 900x650 pixels. 101x51 at 1.5 is 151.5x76.5, which rounds up to 152x77. A zero width gives
    // an empty pixmap.
    QTest::newRow("default size") << -1 << 100 << 1.0 << QSize(900, 650);
    QTest::newRow("twice the pixels") << 450 << 325 << 2.0 << QSize(900, 650);
    QTest::newRow("rounded") << 101 << 51 << 1.5 << QSize(152, 77);
    QTest::newRow("empty") << 0 << 100 << 1.0 << QSize(0, 0);
}

void TestPlotWidget::toPixmapSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);
    QPlotWidget widget("title");
    const QPixmap pixmap = widget.toPixmap(width, height, ratio);
    QCOMPARE(pixmap.size(), pixels);
    // An empty pixmap has no pixels to check.
    if (pixels.isEmpty())
        return;
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    const QImage image = pixmap.toImage();
    // Pixel (1,1), just inside the picture's edge, shows the white background.
    QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::white));
    // The light colours whatever the theme: the frame is drawn in #555555.
    QVERIFY(anyPixelOf(image, image.rect(), QColor(0x55, 0x55, 0x55)));
}

void TestPlotWidget::saveImageWritesPng()
{
    QTemporaryDir dir;
    QPlotWidget widget("title");
    const QString file = dir.filePath("plot.png");
    // A successful save returns true, and the file read back is a PNG of exactly the size asked
    // for.
    QVERIFY(widget.saveImage(file, 320, 240));
    QImageReader reader(file);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), QSize(320, 240));
    // A directory that does not exist makes saveImage return false.
    QVERIFY(!widget.saveImage(dir.filePath("missing/plot.png"), 320, 240));

    // A disk that fills up while the picture is written leaves the earlier picture whole.
    const auto readAll = [](const QString &path) {
        QFile bytes(path);
        // A file that cannot be opened reads as an empty array.
        return bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : QByteArray();
    };
    const QByteArray before = readAll(file);
    QVERIFY(before.size() > 64);
    {
        FullDisk disk(64);
        QVERIFY(disk.isValid());
        // While the disk is full, the save must report failure.
        QVERIFY(!widget.saveImage(file, 640, 480));
    }
    // The earlier picture is still there, byte for byte.
    QCOMPARE(readAll(file), before);
    // The directory holds only the original file, hidden files included, so the failed save leaves
    // no partial or extra file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "plot.png" });
}

void TestPlotWidget::hoverReachesTheItemUnderThePointer()
{
    QPlotWidget widget;
    // The widget is shown on screen so that synthetic mouse events reach it. Repainting after
    // exposure sets each point's rect, which the test reads below.
    widget.resize(400, 300);
    widget.setXAxis(new QPlotNumericAxis("", 0, 10, 11, 0, 0, false));
    widget.setYAxis(new QPlotNumericAxis("", 0, 10, 11, 0, 0, false));
    auto *first = new QPlotPointsArray("first", QPen(Qt::blue), QPen(Qt::black));
    auto *second = new QPlotPointsArray("second", QPen(Qt::red), QPen(Qt::black));
    for (auto *item : { first, second }) {
        item->setMarkersVisible(true);
        item->hitTestEnabled = true;
        widget.addPlot(item);
    }
    // Each point carries an id attribute, so a reported value can be matched to its point.
    first->addPoint(2, 2, -1, -1, { { "id", 1 } });
    second->addPoint(8, 8, -1, -1, { { "id", 2 } });
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.repaint();
    QSignalSpy spy(&widget, &QPlotWidget::hoverPoint);
    const QPoint onSecond = second->points().at(0).rect.center();
    // This check shows that the rect read above was filled in by the repaint.
    QVERIFY(!second->points().at(0).rect.isNull());
    // Hover is off by default.
    QTest::mouseMove(&widget, onSecond);
    QCOMPARE(spy.count(), 0);
    widget.setHoverEnabled(true);
    // One pixel to the right is still inside the second point's mark.
    QTest::mouseMove(&widget, onSecond + QPoint(1, 0));
    QCOMPARE(spy.count(), 1);
    // The signal's first argument is the PlotValue with the point's attributes; the second is the
    // item.
    QCOMPARE(spy.at(0).at(0).value<PlotValue>().attributes.value("id").toInt(), 2);
    QCOMPARE(spy.at(0).at(1).value<const QPlotBase *>(), second);
    // The same record again: nothing new.
    QTest::mouseMove(&widget, onSecond);
    QCOMPARE(spy.count(), 1);
    // Empty plot area: nothing, the last value stays current.
    QTest::mouseMove(&widget, widget.plotRect().center());
    QCOMPARE(spy.count(), 1);
    QTest::mouseMove(&widget, first->points().at(0).rect.center());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).value<const QPlotBase *>(), first);
    // Leaving reports no item.
    QEvent leave(QEvent::Leave);
    // Leaving reports one last value, with an empty rect and a null item.
    QApplication::sendEvent(&widget, &leave);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(1).value<const QPlotBase *>(), nullptr);
    QCOMPARE(spy.at(2).at(0).value<PlotValue>().rect, QRect());
    // A second leave, with no current value left, emits nothing.
    QApplication::sendEvent(&widget, &leave);
    QCOMPARE(spy.count(), 3);
}

void TestPlotWidget::clickBesideTheValueAxisSetsItsRange()
{
    QPlotWidget widget;
    widget.resize(400, 300);
    auto *axis = new QPlotNumericAxis("value", -5, -1, 5, 0, 0, false);
    axis->setLabelsVisible(true);
    widget.setYAxis(axis);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.repaint();
    // Three pixels left of the frame, at mid height, lies in the label margin of the value axis.
    const QPoint beside(widget.plotRect().left() - 3, widget.plotRect().center().y());
    bool shown = false;
    onNextDialog([&](LonePlotScaleDialog *dialog) {
        shown = true;
        // The stored range, negative ends included; the manual switch is not offered.
        QCOMPARE(dialog->yMinEdit()->value(), -5.0);
        QCOMPARE(dialog->yMaxEdit()->value(), -1.0);
        QVERIFY(dialog->manualScaleCheck()->isHidden());
        dialog->yMinEdit()->setValue(-20);
        dialog->yMaxEdit()->setValue(-2.5);
        dialog->accept();
    });
    // mouseClick returns only once the dialog has closed, so the check was queued before the
    // click.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, beside);
    QVERIFY(shown);
    // Accepting writes both new ends to the axis.
    QCOMPARE(axis->minimum(), -20.0);
    QCOMPARE(axis->maximum(), -2.5);
    // Inside the plot a click opens nothing; the axis keeps its range.
    shown = false;
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.plotRect().center());
    // Pending events get to run before the flag is checked.
    QCoreApplication::processEvents();
    QVERIFY(!shown);
    // Cancelled, nothing changes.
    onNextDialog([&](LonePlotScaleDialog *dialog) {
        shown = true;
        dialog->yMaxEdit()->setValue(50);
        // Rejecting drops the 50 entered, and the maximum stays -2.5.
        dialog->reject();
    });
    QTest::mouseClick(&widget, Qt::LeftButton, {}, beside);
    QVERIFY(shown);
    QCOMPARE(axis->maximum(), -2.5);
}

void TestPlotWidget::scaleDialogAcceptsOnlyOrderedRanges()
{
    LonePlotScaleDialog dialog;
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Y Axis"));
    // The switch starts off, and OK starts enabled.
    QVERIFY(!dialog.manualScaleCheck()->isChecked());
    // Manual scale off, as a caller that offers the switch sees it: the values do not matter.
    QVERIFY(ok->isEnabled());
    dialog.yMaxEdit()->setValue(5);
    // Editing a value turns manual scale on by itself.
    QVERIFY(dialog.manualScaleCheck()->isChecked());
    QVERIFY(ok->isEnabled());
    dialog.yMinEdit()->setValue(5);
    // Equal ends, 5..5, disable OK. Then a minimum of -3 below the maximum of 5 enables it, and a
    // maximum of -4 below the minimum of -3 disables it again.
    QVERIFY(!ok->isEnabled());
    dialog.yMinEdit()->setValue(-3);
    QVERIFY(ok->isEnabled());
    dialog.yMaxEdit()->setValue(-4);
    QVERIFY(!ok->isEnabled());
    // With the switch off, OK is enabled whatever the values are.
    dialog.manualScaleCheck()->setChecked(false);
    QVERIFY(ok->isEnabled());
    // Without the switch on offer only an ordered pair passes.
    dialog.manualScaleCheck()->hide();
    dialog.show();
    // Shown with the switch hidden, OK follows only the order of the values: -3..-4 is refused and
    // -3..4 is accepted.
    QVERIFY(!ok->isEnabled());
    dialog.yMaxEdit()->setValue(4);
    QVERIFY(ok->isEnabled());
}

void TestPlotWidget::clickWithSymbolicValueAxisDoesNothing()
{
    QPlotWidget widget;
    widget.resize(400, 300);
    widget.setYAxis(new QPlotSymbolicAxis("", QStringList { "a", "b" }));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.repaint();
    bool shown = false;
    // Any modal widget the click opens is recorded and closed, so the test can finish and fail
    // instead of waiting on the dialog.
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget()) {
            shown = true;
            QApplication::activeModalWidget()->close();
        }
    });
    // Column 1 at mid height is beside the value axis, the spot where a numeric axis opens the
    // scale dialog.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(1, 150));
    QCoreApplication::processEvents();
    QVERIFY(!shown);
}

QTEST_MAIN(TestPlotWidget)

namespace {

// A chart with a red point near the first X value and a blue one near the last, value labels, a
// title and a legend.
std::unique_ptr<QPlotWidget> twoPointChart(Qt::LayoutDirection direction)
{
    auto widget = std::make_unique<QPlotWidget>(QStringLiteral("Glow"));
    widget->setLayoutDirection(direction);
    widget->setXAxis(new QPlotNumericAxis("", 0, 10, 11, 0, 0, false));
    // Value axis 0..10 with 3 ticks and its labels shown, so label text stands beside the frame.
    auto *values = new QPlotNumericAxis("", 0, 10, 3, 0, 0, false);
    values->setLabelsVisible(true);
    widget->setYAxis(values);
    auto *first = new QPlotPointsArray("first", QPen(Qt::red), QPen(Qt::red));
    auto *last = new QPlotPointsArray("last", QPen(Qt::blue), QPen(Qt::blue));
    for (auto *item : { first, last }) {
        item->setMarkersVisible(true);
        item->hitTestEnabled = true;
        widget->addPlot(item);
    }
    // Both points are at value 5, with X 1 and X 9, so between the two directions only their
    // columns differ.
    first->addPoint(5, 1, -1, -1, { { "id", 1 } });
    last->addPoint(5, 9, -1, -1, { { "id", 2 } });
    return widget;
}

bool reddish(QRgb p)
{
    // Red well above both green and blue: the red marker and its legend sample.
    return qRed(p) > qGreen(p) + 80 && qRed(p) > qBlue(p) + 80;
}

bool bluish(QRgb p)
{
    return qBlue(p) > qRed(p) + 80 && qBlue(p) > qGreen(p) + 80;
}

bool dark(QRgb p)
{
    // A grey below 160 that is neither reddish nor bluish: text, ticks and frame lines.
    return qGray(p) < 160 && !reddish(p) && !bluish(p);
}

// The part of the picture in the rows top..bottom and the columns left..right, the rest white.
QImage band(const QImage &image, int left, int top, int right, int bottom)
{
    QImage part = whiteImage(image.width(), image.height());
    QPainter painter(&part);
    // The rectangle is clipped to the picture, so bounds past its edges just shorten the band.
    const QRect kept = QRect(QPoint(left, top), QPoint(right, bottom)) & image.rect();
    // The part is drawn back at its own place, so columns and rows in the band match the full
    // picture.
    painter.drawImage(kept.topLeft(), image.copy(kept));
    return part;
}

} // namespace

// For a right-to-left reader: the X axis runs from right to left, the value axis with its labels
// stands on the right, the legend's first entry is the rightmost, and every text still reads left
// to right.
void TestPlotWidget::rightToLeftMirrorsTheChart()
{
    const int width = 400;
    const int height = 300;
    auto ltrChart = twoPointChart(Qt::LeftToRight);
    auto rtlChart = twoPointChart(Qt::RightToLeft);
    const QImage ltr = paintWidget(*ltrChart, width, height);
    const QImage rtl = paintWidget(*rtlChart, width, height);
    const QRect area = ltrChart->plotRect();
    // The frame is the same in both directions; only what is drawn inside it and beside it moves.
    QCOMPARE(rtlChart->plotRect(), area);
    const int last = width - 1;

    // The points: the first X value on the left, or on the right in mirror image.
    const QImage ltrPlot = band(ltr, 0, area.top(), last, area.bottom());
    const QImage rtlPlot = band(rtl, 0, area.top(), last, area.bottom());
    const QRect ltrFirst = pixelBounds(ltrPlot, reddish);
    const QRect ltrLast = pixelBounds(ltrPlot, bluish);
    const QRect rtlFirst = pixelBounds(rtlPlot, reddish);
    const QRect rtlLast = pixelBounds(rtlPlot, bluish);
    QVERIFY(!ltrFirst.isNull() && !ltrLast.isNull() && !rtlFirst.isNull() && !rtlLast.isNull());
    QVERIFY(ltrFirst.center().x() < ltrLast.center().x());
    QVERIFY(rtlFirst.center().x() > rtlLast.center().x());
    // The mirror of column x is last - x: a left-to-right point at column 100 must be at column
    // 299 in the mirrored picture, give or take a pixel.
    QVERIFY2(qAbs(rtlFirst.center().x() - (last - ltrFirst.center().x())) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(rtlFirst.center().x()).arg(ltrFirst.center().x())));
    // The vertical position does not change.
    QCOMPARE(rtlFirst.y(), ltrFirst.y());

    // The value labels beside the plot: on the left, or on the right.
    // A column with a few dark pixels between the frame's top and bottom lines holds text or a
    // tick; the frame's side runs all the way down.
    const auto labelsIn = [&](const QImage &image, int left, int right) {
        for (int x = qMax(0, left); x <= qMin(right, last); ++x) {
            int count = 0;
            for (int y = area.top() + 1; y < area.bottom(); ++y)
                count += dark(image.pixel(x, y)) ? 1 : 0;
            if (count > 0 && count < area.height() / 2)
                return true;
        }
        return false;
    };
    // The left margin is columns 0 to area.left() - 2; its mirror is columns last - area.left() +
    // 2 to last.
    QVERIFY(labelsIn(ltr, 0, area.left() - 2));
    QVERIFY(!labelsIn(ltr, last - area.left() + 2, last));
    QVERIFY(labelsIn(rtl, last - area.left() + 2, last));
    QVERIFY(!labelsIn(rtl, 0, area.left() - 2));

    // The legend under the plot: the first entry's sample on the right.
    const QImage ltrLegend = band(ltr, 0, area.bottom() + 2, last, height - 1);
    const QImage rtlLegend = band(rtl, 0, area.bottom() + 2, last, height - 1);
    QVERIFY(pixelBounds(ltrLegend, reddish).center().x() < pixelBounds(ltrLegend, bluish).center().x());
    QVERIFY(pixelBounds(rtlLegend, reddish).center().x() > pixelBounds(rtlLegend, bluish).center().x());
    // Each name stands beside its own sample, on the side a reader of its direction meets
    // first: after the sample from the left, or from the right.
    const auto nameOf = [&](const QImage &legend, const QRect &sample, bool after) {
        // after picks the columns right of the sample, otherwise those left of it; the band keeps
        // only the sample's rows.
        const int from = after ? sample.right() + 1 : 0;
        const int to = after ? last : sample.left() - 1;
        return pixelBounds(band(legend, from, sample.top(), to, sample.bottom()), dark);
    };
    const QRect ltrSample = pixelBounds(ltrLegend, reddish);
    const QRect rtlSample = pixelBounds(rtlLegend, reddish);
    // The gap between the sample and its name is under 12 pixels.
    QVERIFY(nameOf(ltrLegend, ltrSample, true).left() - ltrSample.right() < 12);
    QVERIFY(rtlSample.left() - nameOf(rtlLegend, rtlSample, false).right() < 12);

    // The title reads as it does from left to right: the same pixels, not their mirror image.
    const QRect ltrTitle =
        pixelBounds(band(ltr, area.left() + 2, 0, last - area.left() - 2, area.top() - 2), dark);
    const QRect rtlTitle =
        pixelBounds(band(rtl, area.left() + 2, 0, last - area.left() - 2, area.top() - 2), dark);
    QCOMPARE(rtlTitle.size(), ltrTitle.size());
    // The title's pixels are the same in both pictures, so the title is not mirrored.
    QCOMPARE(rtl.copy(rtlTitle), ltr.copy(ltrTitle));
    // The title differs from its own mirror image, so the comparison above could tell a mirrored
    // title apart.
    QVERIFY(ltr.copy(ltrTitle) != ltr.copy(ltrTitle).mirrored(true, false));
}

// The pointer over a mirrored point finds that point.
void TestPlotWidget::rightToLeftHoverFindsTheMirroredItem()
{
    auto widget = twoPointChart(Qt::RightToLeft);
    widget->resize(400, 300);
    widget->setHoverEnabled(true);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    widget->repaint();
    auto *first = widget->plotAt(0);
    auto *last = widget->plotAt(1);
    QSignalSpy spy(widget.get(), &QPlotWidget::hoverPoint);
    // contentsRect is the area that PlotMirror::column mirrors columns within.
    const QRect painted = widget->contentsRect();
    const auto mirrored = [&](QPlotBase *item) {
        // The point's rect is kept in left-to-right columns; mirroring its centre column gives
        // where the point appears on screen.
        const QRect mark = static_cast<QPlotPointsArray *>(item)->points().at(0).rect;
        return QPoint(PlotMirror::column(mark.center().x(), painted.left(), painted.right()),
                      mark.center().y());
    };
    QVERIFY(!static_cast<QPlotPointsArray *>(last)->points().at(0).rect.isNull());
    // The last point is drawn on the left, the first on the right.
    QVERIFY(mirrored(last).x() < mirrored(first).x());
    QTest::mouseMove(widget.get(), mirrored(first));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<const QPlotBase *>(), first);
    QTest::mouseMove(widget.get(), mirrored(last));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).value<const QPlotBase *>(), last);
    // The value reported is the last point's, with id 2.
    QCOMPARE(spy.at(1).at(0).value<PlotValue>().attributes.value("id").toInt(), 2);
}

#include "tst_plotwidget.moc"
