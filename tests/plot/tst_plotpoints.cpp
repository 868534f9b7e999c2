/*
 * Qt Test cases for the plot's point series: how QPlotPointsArray stores deviations and bounds,
 * where painted points land in pixels against numeric and symbolic axes, marker shapes and sizes,
 * hit testing, value labels, grouped and vertical series, and legend samples. Most cases build
 * axes and a series and paint them through paintItem from the canvas helpers into an image. They
 * then read back the rectangle stored on each record, or scan the image for coloured pixels.
 * Records get their rectangles from painting, so every rect or hitTest check follows a paintItem
 * call.
 */
#include "plotcanvas.h"

#include "plot/plotdrawing.h"
#include "plot/qplotmultipointsarray.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotpointsarrayvertical.h"
#include "plot/qplotsymbolicaxis.h"

#include <QtTest>

// Each private slot is one test case; the slots ending in _data feed the table rows read with
// QFETCH in the slot of the same name.
class TestPlotPoints : public QObject
{
    Q_OBJECT

private slots:
    void deviationsAreNormalised_data();
    void deviationsAreNormalised();
    void boundsFollowPoints();
    void pointsLandOnTheirPixels();
    void symbolicAxisDrawsOnePointPerLabel();
    void markerShapePaintsInsideItsRectangle_data();
    void markerShapePaintsInsideItsRectangle();
    void markerSizes();
    void hitTestFindsTheLastDrawnRectangle();
    void pointOutsideThePlotKeepsItsRectangle();
    void valueLabelText_data();
    void valueLabelText();
    void valueLabelIsDrawnAboveThePoint();
    void symbolicValueAxis();
    void emptyGroupDoesNotBreakTheLine();
    void gapKeepsLaterValuesOnTheirLabels();
    void groupsReportTheirValues();
    void legendSample();
};

// A deviation of zero or less counts as absent. An absent side copies the other side, and both
// become zero when both are absent, as in the "down negative" row, where 2 and -1 become 2 and 2.
void TestPlotPoints::deviationsAreNormalised_data()
{
    QTest::addColumn<double>("up");
    QTest::addColumn<double>("down");
    QTest::addColumn<double>("storedUp");
    QTest::addColumn<double>("storedDown");
    QTest::newRow("both negative") << -1.0 << -1.0 << 0.0 << 0.0;
    QTest::newRow("down negative") << 2.0 << -1.0 << 2.0 << 2.0;
    QTest::newRow("up zero") << 0.0 << 3.0 << 3.0 << 3.0;
    QTest::newRow("both positive") << 2.0 << 3.0 << 2.0 << 3.0;
}

// addPoint takes the value first, then X, then the up and down deviations. The Y bounds take in
// the stored deviations: for the "down negative" row, 5 - 2 = 3 and 5 + 2 = 7.
void TestPlotPoints::deviationsAreNormalised()
{
    QFETCH(double, up);
    QFETCH(double, down);
    QFETCH(double, storedUp);
    QFETCH(double, storedDown);
    QPlotPointsArray points("p", QPen(Qt::blue), QPen(Qt::black));
    points.addPoint(5, 1, up, down);
    QCOMPARE(points.points().at(0).up, storedUp);
    QCOMPARE(points.points().at(0).down, storedDown);
    QCOMPARE(points.yMin, 5 - storedDown);
    QCOMPARE(points.yMax, 5 + storedUp);
}

// Y bounds in this case: the first point spans 5 - 3 = 2 to 5 + 2 = 7, the second adds 1, and the
// third adds nothing, so the range is 1..7. X bounds come from the second argument and give -4..9.
void TestPlotPoints::boundsFollowPoints()
{
    QPlotPointsArray points("p", QPen(Qt::blue), QPen(Qt::black));
    points.addPoint(5, 3, 2, 3);
    points.addPoint(1, -4, -1, -1);
    points.addPoint(4, 9, -1, -1);
    QCOMPARE(points.xMin, -4.0);
    QCOMPARE(points.xMax, 9.0);
    QCOMPARE(points.yMin, 1.0);
    QCOMPARE(points.yMax, 7.0);
    // Cleared, the next point sets the bounds afresh.
    points.clear();
    QCOMPARE(points.count(), 0);
    points.addPoint(100, 50, -1, -1);
    QCOMPARE(points.xMin, 50.0);
    QCOMPARE(points.yMin, 100.0);
    // Indexes -1 and 1 are out of range for a single point and must leave the count unchanged.
    points.removeAt(-1);
    points.removeAt(1);
    QCOMPARE(points.count(), 1);
    points.removeAt(0);
    QCOMPARE(points.count(), 0);
}

// The plot rectangle starts at 10,10 and is 101 by 201 pixels, so one X unit is 10.1 pixels and
// one Y unit is 10.05 pixels.
void TestPlotPoints::pointsLandOnTheirPixels()
{
    // Plot 0..100 wide, 0..200 high over X 0..10 and Y 0..20.
    QPlotNumericAxis xAxis("x", 0, 10, 11, 0, 0, false);
    QPlotNumericAxis yAxis("y", 0, 20, 11, 0, 0, false);
    QPlotPointsArray points("p", QPen(Qt::blue), QPen(Qt::black));
    points.setMarkersVisible(true);
    points.setLinesVisible(false);
    points.markerShape = PlotMarkerSquare;
    points.markerSize = 2;
    points.addPoint(5, 2.5, -1, -1);
    points.addPoint(15, 7.5, -1, -1);
    const QImage image = paintItem(points, xAxis, yAxis, QRect(10, 10, 101, 201), QSize(130, 230));
    // x = 10 + 2.5 * 101 / 10 = 35 (truncated), y = 210 - 5 * 201 / 20 = 159 (truncated).
    QCOMPARE(points.points().at(0).rect.center(), QPoint(34, 158));
    // A square of markerSize 2 covers x-2..x+1 and y-2..y+1. For x = 35 that is 33..36, and
    // QRect's centre rounds (33+36)/2 down to 34, one short of the mapped pixel.
    QCOMPARE(points.points().at(0).rect, QRect(QPoint(33, 157), QPoint(36, 160)));
    // The copy starts at row 120, so it holds only the first marker, moved up by 120 rows from
    // 157..160 to 37..40.
    QCOMPARE(boundsOfColour(image.copy(0, 120, 130, 110), Qt::blue),
             QRect(QPoint(33, 37), QPoint(36, 40)));
    // Second point: x = 10 + 7.5 * 10.1 = 85 and y = 210 - 15 * 10.05 = 59 (truncated), giving
    // 83..86 by 57..60.
    QCOMPARE(points.points().at(1).rect, QRect(QPoint(83, 57), QPoint(86, 60)));
}

// Three labels over 300 pixels give columns 100 wide. Records past the last label get no place and
// stay undrawn.
void TestPlotPoints::symbolicAxisDrawsOnePointPerLabel()
{
    QPlotSymbolicAxis xAxis("x", QStringList { "a", "b", "c" });
    QPlotNumericAxis yAxis("y", 0, 10, 11, 0, 0, false);
    QPlotPointsArray points("p", QPen(Qt::blue), QPen(Qt::black));
    points.setMarkersVisible(true);
    points.markerSize = 3;
    for (int i = 0; i < 5; ++i)
        points.addPoint(5, 0, -1, -1);
    const QImage image = paintItem(points, xAxis, yAxis, QRect(0, 0, 300, 100), QSize(300, 100));
    // Column centres 50, 150 and 250; the fourth and fifth points are not drawn.
    QCOMPARE(points.points().at(0).rect.center().x(), 49);
    QCOMPARE(points.points().at(1).rect.center().x(), 149);
    QCOMPARE(points.points().at(2).rect.center().x(), 249);
    QVERIFY(points.points().at(3).rect.isNull());
    QVERIFY(points.points().at(4).rect.isNull());
    // No line leaves the third point.
    QVERIFY(!anyPixelOf(image, QRect(254, 0, 46, 100), Qt::blue));
    // The lines join the three.
    QVERIFY(anyPixelOf(image, QRect(100, 49, 1, 3), Qt::blue));
}

// Ten shape codes, 0 to 9, each at three sizes, give thirty rows.
void TestPlotPoints::markerShapePaintsInsideItsRectangle_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("size");
    for (int shape = 0; shape <= 9; ++shape) {
        for (int size : { 2, 4, 7 }) {
            QTest::addRow("shape %d size %d", shape, size) << shape << size;
        }
    }
}

// drawPlotMarker returns the rectangle it claims for the marker. The painted pixels must fall
// inside it and touch its left and top edges, so the rectangle is neither too small nor loosely
// padded on those sides.
void TestPlotPoints::markerShapePaintsInsideItsRectangle()
{
    QFETCH(int, shape);
    QFETCH(int, size);
    QImage image = whiteImage(40, 40);
    QRect rect;
    {
        QPainter painter(&image);
        rect = drawPlotMarker(&painter, 20, 20, shape, size, QPen(QColor(200, 0, 0), 1),
                              QBrush(QColor(200, 0, 0)));
    }
    const QRect painted = paintedBounds(image);
    QVERIFY(!painted.isNull());
    QVERIFY2(rect.contains(painted),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4 outside %5,%6 %7x%8")
                            .arg(painted.x())
                            .arg(painted.y())
                            .arg(painted.width())
                            .arg(painted.height())
                            .arg(rect.x())
                            .arg(rect.y())
                            .arg(rect.width())
                            .arg(rect.height())));
    // The rectangle is the marker's own: the painting reaches its edges.
    QCOMPARE(painted.left(), rect.left());
    QCOMPARE(painted.top(), rect.top());
}

// The upward triangle has a fixed 8 by 8 rectangle whatever the size. Circle, square, ball and the
// unknown code 42 get a square of twice the size, e.g. size 5 gives 10 by 10.
void TestPlotPoints::markerSizes()
{
    for (int size : { 2, 5, 9 }) {
        QImage image = whiteImage(40, 40);
        QPainter painter(&image);
        const QPen pen(Qt::red);
        QCOMPARE(drawPlotMarker(&painter, 20, 20, PlotMarkerTriangleUp, size, pen, Qt::red).size(),
                 QSize(8, 8));
        for (int shape : { int(PlotMarkerCircle), int(PlotMarkerSquare), int(PlotMarkerBall), 42 })
            QCOMPARE(drawPlotMarker(&painter, 20, 20, shape, size, pen, Qt::red).size(),
                     QSize(2 * size, 2 * size));
    }
}

// Both records sit at 5,5, so their markers share one spot.
void TestPlotPoints::hitTestFindsTheLastDrawnRectangle()
{
    QPlotNumericAxis xAxis("x", 0, 10, 11, 0, 0, false);
    QPlotNumericAxis yAxis("y", 0, 10, 11, 0, 0, false);
    QPlotPointsArray points("p", QPen(Qt::blue), QPen(Qt::black));
    points.setMarkersVisible(true);
    points.addPoint(5, 5, -1, -1, { { "exptype", 7 } });
    points.addPoint(5, 5, -1, -1, { { "exptype", 8 } });
    const QRect plot(0, 0, 101, 101);
    paintItem(points, xAxis, yAxis, plot, QSize(110, 110));
    const QPoint first = points.points().at(0).rect.center();
    PlotValue out(-1);
    // hitTest answers false while hitTestEnabled is off and leaves the output record as it was.
    QVERIFY(!points.hitTest(first.x(), first.y(), &out));
    QCOMPARE(out.value, -1.0);
    points.hitTestEnabled = true;
    // Two records on one spot: the first in order wins.
    QVERIFY(points.hitTest(first.x(), first.y(), &out));
    QCOMPARE(out.value, 5.0);
    QCOMPARE(out.attributes.value("exptype").toInt(), 7);
    QCOMPARE(out.rect, points.points().at(0).rect);
    // After the axis moves, the old spot is empty and the new one answers.
    xAxis.setRange(0, 20);
    paintItem(points, xAxis, yAxis, plot, QSize(110, 110));
    QVERIFY(!points.hitTest(first.x(), first.y(), &out));
    const QPoint moved = points.points().at(0).rect.center();
    QVERIFY(moved.x() < first.x() - 10);
    QVERIFY(points.hitTest(moved.x(), moved.y(), &out));
    // A record never drawn is never hit.
    QPlotPointsArray fresh("q", QPen(Qt::blue), QPen(Qt::black));
    fresh.hitTestEnabled = true;
    fresh.addPoint(1, 1, -1, -1);
    QVERIFY(!fresh.hitTest(0, 0, &out));
}

// Each addPoint call gives the value first and X second, so the middle point is value 8 at X 5.
void TestPlotPoints::pointOutsideThePlotKeepsItsRectangle()
{
    QPlotNumericAxis xAxis("x", 0, 10, 11, 0, 0, false);
    QPlotNumericAxis yAxis("y", 0, 10, 11, 0, 0, false);
    QPlotPointsArray points("p", QPen(Qt::blue), QPen(Qt::black));
    points.setMarkersVisible(true);
    points.addPoint(2, 2, -1, -1);
    points.addPoint(8, 5, -1, -1);
    points.addPoint(2, 8, -1, -1);
    const QRect plot(20, 20, 101, 101);
    paintItem(points, xAxis, yAxis, plot, QSize(140, 140));
    const QRect before = points.points().at(1).rect;
    QVERIFY(!before.isNull());
    // The middle point leaves the plot upwards: no marker, its rectangle stays, lines still run.
    yAxis.setRange(0, 4);
    const QImage image = paintItem(points, xAxis, yAxis, plot, QSize(140, 140));
    QCOMPARE(points.points().at(1).rect, before);
    // Row 40, at columns 40..70, lies between the first point and the middle point's column, where
    // the rising line toward the off-plot point must pass.
    QVERIFY(anyPixelOf(image, QRect(40, 40, 31, 1), Qt::blue));
}

// A record's own label wins over everything. Otherwise a non-empty format string decides the text,
// and failing that the precision gives the number of decimals.
void TestPlotPoints::valueLabelText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    QTest::newRow("precision") << 3.14159 << QString() << QString() << 2 << "3.14";
    QTest::newRow("no decimals") << 2.4 << QString() << QString() << 0 << "2";
    QTest::newRow("format") << 3.14159 << QString() << "%.3f" << 2 << "3.142";
    QTest::newRow("own label wins") << 3.14159 << "Liver"
                                    << "%.3f" << 2 << "Liver";
}

void TestPlotPoints::valueLabelText()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QFETCH(QString, format);
    QFETCH(int, precision);
    QFETCH(QString, text);
    PlotValue record(value);
    if (!label.isEmpty()) {
        record.hasLabel = true;
        record.label = label;
    }
    QCOMPARE(plotValueLabelText(record, format, precision), text);
}

// The point at 5,5 on a 201-pixel square plot maps to 100,100.
void TestPlotPoints::valueLabelIsDrawnAboveThePoint()
{
    QPlotNumericAxis xAxis("x", 0, 10, 11, 0, 0, false);
    QPlotNumericAxis yAxis("y", 0, 10, 11, 0, 2, false);
    QPlotPointsArray points("p", QPen(Qt::red), QPen(Qt::black));
    points.setLinesVisible(false);
    points.setValueLabelsVisible(true);
    points.addPoint(5, 5, -1, -1);
    const QImage image = paintItem(points, xAxis, yAxis, QRect(0, 0, 201, 201), QSize(201, 201));
    const QRect text = paintedBounds(image);
    QVERIFY(!text.isNull());
    // Centred on x = 100, ending above y = 100 - markerSize.
    QVERIFY(text.bottom() < 100 - points.markerSize);
    QVERIFY(qAbs(text.center().x() - 100) <= 2);
    QVERIFY(text.width() > 15);
}

// Plain points and groups paint nothing against a symbolic value axis; only the vertical series
// can use one.
void TestPlotPoints::symbolicValueAxis()
{
    QPlotSymbolicAxis labels("y", QStringList { "a", "b", "c", "d" });
    QPlotNumericAxis xAxis("x", 0, 10, 11, 0, 0, false);
    QPlotPointsArray points("p", QPen(Qt::blue), QPen(Qt::black));
    points.setMarkersVisible(true);
    points.addPoint(5, 5, -1, -1);
    QVERIFY(paintedBounds(paintItem(points, xAxis, labels, QRect(0, 0, 100, 100), QSize(100, 100)))
                .isNull());
    QPlotMultiPointsArray groups("g", QPen(Qt::blue));
    groups.addGroup({ 1, 2 });
    QVERIFY(paintedBounds(paintItem(groups, xAxis, labels, QRect(0, 0, 100, 100), QSize(100, 100)))
                .isNull());
    // The vertical series stands value i on Y label i (slots counted from the bottom, as the
    // plot draws the labels), at its X value.
    QPlotPointsArrayVertical vertical("v", QPen(Qt::blue));
    vertical.setMarkersVisible(true);
    vertical.setLinesVisible(false);
    vertical.markerShape = PlotMarkerSquare;
    vertical.markerSize = 2;
    vertical.addValue(2);
    vertical.addValue(8);
    paintItem(vertical, xAxis, labels, QRect(0, 0, 100, 100), QSize(100, 100));
    // Four labels over 100 rows give slots 25 high. Slot 0 from the bottom is centred at 87.5,
    // truncated to 87; the 2-size square spans 85..88 with centre 86. X = 2 maps to 20, giving
    // 18..21 with centre 19.
    QCOMPARE(vertical.values().at(0).rect.center(), QPoint(19, 86));
    QCOMPARE(vertical.values().at(1).rect.center(), QPoint(79, 61));
}

// addGap takes a slot of its own, so the value after it stands on the third label, not the second.
void TestPlotPoints::gapKeepsLaterValuesOnTheirLabels()
{
    QPlotSymbolicAxis labels("y", QStringList { "a", "b", "c", "d" });
    QPlotNumericAxis xAxis("x", 0, 10, 11, 0, 0, false);
    QPlotPointsArrayVertical vertical("v", QPen(Qt::blue));
    vertical.setMarkersVisible(true);
    vertical.markerShape = PlotMarkerSquare;
    vertical.markerSize = 2;
    vertical.addValue(2);
    vertical.addGap();
    vertical.addValue(8);
    const QImage image = paintItem(vertical, xAxis, labels, QRect(0, 0, 100, 100), QSize(100, 100));
    // The third value stands on the third label; the gap draws nothing and breaks the line.
    QCOMPARE(vertical.values().at(0).rect.center(), QPoint(19, 86));
    QVERIFY(vertical.values().at(1).rect.isNull());
    // Slot 2 from the bottom is centred at 37.5, truncated to 37, and the square spans 35..38 with
    // centre 36.
    QCOMPARE(vertical.values().at(2).rect.center(), QPoint(79, 36));
    // Nothing blue half way between the two points, where a joining line would pass.
    QVERIFY(boundsOfColour(image.copy(40, 55, 20, 12), Qt::blue).isNull());
}

// An empty group is skipped, so the line joins the first and third groups instead of stopping.
void TestPlotPoints::emptyGroupDoesNotBreakTheLine()
{
    QPlotSymbolicAxis xAxis("x", QStringList { "a", "b", "c" });
    QPlotNumericAxis yAxis("y", 0, 10, 11, 0, 0, false);
    QPlotMultiPointsArray groups("g", QPen(Qt::blue));
    groups.addGroup({ 5 });
    groups.addGroup({});
    groups.addGroup({ 5 });
    const QImage image = paintItem(groups, xAxis, yAxis, QRect(0, 0, 300, 101), QSize(300, 101));
    // One straight line at the mean row from the first to the third column centre.
    const QRect line = boundsOfColour(image, Qt::blue);
    // Three columns over 300 pixels put the first and third centres at 50 and 250; both groups
    // hold 5, so the line lies flat, one row high.
    QCOMPARE(line.left(), 50);
    QCOMPARE(line.right(), 250);
    QCOMPARE(line.height(), 1);
}

// The value bounds span every value of every group: -3 from the second group and 8 from the first.
void TestPlotPoints::groupsReportTheirValues()
{
    QPlotSymbolicAxis xAxis("x", QStringList { "a", "b" });
    QPlotNumericAxis yAxis("y", 0, 10, 11, 0, 0, false);
    QPlotMultiPointsArray groups("g", QPen(Qt::blue));
    groups.setMarkersVisible(true);
    groups.hitTestEnabled = true;
    // Attributes are given per value; here only the first value of the first group has a map.
    groups.addGroup({ 2, 8 }, { { { "exptype", 1 } } });
    groups.addGroup({ -3 });
    QCOMPARE(groups.yMin, -3.0);
    QCOMPARE(groups.yMax, 8.0);
    paintItem(groups, xAxis, yAxis, QRect(0, 0, 200, 101), QSize(200, 101));
    const PlotValue &high = groups.groups().at(0).values.at(1);
    PlotValue out;
    QVERIFY(groups.hitTest(high.rect.center().x(), high.rect.center().y(), &out));
    QCOMPARE(out.value, 8.0);
    // The second value has no attribute map of its own, so the hit returns an empty one.
    QVERIFY(out.attributes.isEmpty());
    const PlotValue &low = groups.groups().at(0).values.at(0);
    QVERIFY(groups.hitTest(low.rect.center().x(), low.rect.center().y(), &out));
    QCOMPARE(out.attributes.value("exptype").toInt(), 1);
}

void TestPlotPoints::legendSample()
{
    QPlotPointsArray points("p", QPen(Qt::blue), QPen(Qt::black));
    QImage image = whiteImage(60, 20);
    {
        QPainter painter(&image);
        points.paintLegendSample(&painter, 5, 2, 54, 17);
    }
    QCOMPARE(boundsOfColour(image, Qt::blue), QRect(5, 9, 50, 1));
    points.setLinesVisible(false);
    points.setMarkersVisible(true);
    image = whiteImage(60, 20);
    {
        QPainter painter(&image);
        points.paintLegendSample(&painter, 5, 2, 54, 17);
    }
    // With only markers, the sample is an 8 by 8 block around the box centre, 29.5,9.5.
    QCOMPARE(paintedBounds(image), QRect(QPoint(25, 5), QPoint(32, 12)));
}

QTEST_MAIN(TestPlotPoints)
#include "tst_plotpoints.moc"
