/*
 * Tests IsolinePlot, which shows a contour as three curves over angle in degrees: inner distance,
 * outer distance, and glow width (outer minus inner). Points are sorted by angle, an angle of 0 is
 * placed at 360, and a rotation shifts every angle. The distance axis is sized from the largest
 * outer distance, or from a fallback top when no distance is above 0. Contour data comes either
 * from a Contour loaded from an LVDNode or from plain lists, which are cut to the shortest one.
 */
#include "data/contour.h"
#include "data/lvdnode.h"
#include "plot/isolineplot.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"

#include <QtTest>

#include <cmath>

namespace {

// A small contour node given ray by ray out of order: two rays share the angle π/2, the later
// one with the larger distances. "dist" holds inner and outer distance pairs.
void fillContourNode(LVDNode &node)
{
    node.setString("dist", "30|60|21|41|10|25|22|42|40|100|5|15");
    // Written with 17 significant digits so the angles parse back to the same doubles the test
    // compares against. Read ray by ray, the pairs are: 30/60 at π, 21/41 at π/2, 10/25 at 0.25,
    // 22/42 at π/2, 40/100 at 3π/2, and 5/15 at 0.
    node.setString("angle",
                   QStringLiteral("%1|%2|0.25|%2|%3|0")
                       .arg(M_PI, 0, 'g', 17)
                       .arg(M_PI / 2, 0, 'g', 17)
                       .arg(3 * M_PI / 2, 0, 'g', 17));
}

// An unchecked static_cast. It is valid only while both of the plot's axes are numeric.
QPlotNumericAxis *axisOf(QPlotAxis *axis)
{
    return static_cast<QPlotNumericAxis *>(axis);
}

// Returns null if the item at that index is not a QPlotPointsArray.
const QPlotPointsArray *curve(const IsolinePlot &plot, int index)
{
    return dynamic_cast<const QPlotPointsArray *>(plot.plotAt(index));
}

} // namespace

class TestIsolinePlot : public QObject
{
    Q_OBJECT

private slots:
    void axesOfANewPlot();
    void distanceAxis_data();
    void distanceAxis();
    void curvesSortedByAngle();
    void rotation_data();
    void rotation();
    void listsCutToTheShortest();
};

// 13 ticks over 360 degrees, labelled 0, 30, 60 and so on. The step of 3.6 is a hundredth of the
// range, the same rule distanceAxis checks on the distance axis.
void TestIsolinePlot::axesOfANewPlot()
{
    IsolinePlot plot;
    QPlotNumericAxis *angle = axisOf(plot.xAxis());
    QCOMPARE(angle->title(), QStringLiteral("Angle (degree)"));
    QCOMPARE(angle->minimum(), 0.0);
    QCOMPARE(angle->maximum(), 360.0);
    QCOMPARE(angle->tickCount(), 13);
    QCOMPARE(angle->tickLabel(1), QStringLiteral("30"));
    QCOMPARE(angle->step(), 3.6);
    QCOMPARE(axisOf(plot.yAxis())->title(), QStringLiteral("Distance"));
    QCOMPARE(axisOf(plot.yAxis())->maximum(), 10.0);
    QVERIFY(plot.isLegendVisible());
}

// A top of 100 gives an axis of 0..110 with 12 ticks, and 32 gives 0..36 with 4 ticks. When no
// outer distance is above 0, or there are none, the fallback top is used in the same way. A
// fallback of 0 gives the range -1..1.
void TestIsolinePlot::distanceAxis_data()
{
    QTest::addColumn<QVector<int>>("outer");
    QTest::addColumn<int>("fallbackTop");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("ticks");
    QTest::newRow("top 100") << QVector<int> { 10, 100, 50 } << 7 << 0.0 << 110.0 << 12;
    QTest::newRow("top 32") << QVector<int> { 32 } << 7 << 0.0 << 36.0 << 4;
    QTest::newRow("nothing above 0 takes the fallback")
        << QVector<int> { 0, -4 } << 100 << 0.0 << 110.0 << 12;
    QTest::newRow("empty contour") << QVector<int>() << 32 << 0.0 << 36.0 << 4;
    QTest::newRow("fallback 0") << QVector<int> { 0 } << 0 << -1.0 << 1.0 << 2;
}

void TestIsolinePlot::distanceAxis()
{
    QFETCH(QVector<int>, outer);
    QFETCH(int, fallbackTop);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, ticks);
    IsolinePlot plot;
    // Zero inner distances and equal angles leave the outer distances as the only input to the
    // axis.
    const QVector<int> inner(outer.size(), 0);
    const QVector<double> angles(outer.size(), 1.0);
    plot.setContourData(inner, outer, angles, fallbackTop, 0);
    QPlotNumericAxis *distance = axisOf(plot.yAxis());
    QCOMPARE(distance->minimum(), low);
    QCOMPARE(distance->maximum(), high);
    QCOMPARE(distance->tickCount(), ticks);
    QCOMPARE(distance->step(), (high - low) / 100);
    // The three curves exist whatever the data, each with one point per ray.
    QCOMPARE(plot.plotCount(), 3);
    QCOMPARE(plot.plotAt(0)->count(), outer.size());
}

// The two rays at π/2 keep their ray order (21 before 22) after sorting. The ray at angle 0 moves
// to the end as 360 degrees.
void TestIsolinePlot::curvesSortedByAngle()
{
    LVDNode node;
    fillContourNode(node);
    Contour contour;
    contour.load(&node);
    IsolinePlot plot;
    plot.setContour(&contour, 0, 0);
    QCOMPARE(plot.plotCount(), 3);
    QCOMPARE(plot.plotAt(0)->name(), QStringLiteral("Inner contour"));
    QCOMPARE(plot.plotAt(1)->name(), QStringLiteral("Outer contour"));
    QCOMPARE(plot.plotAt(2)->name(), QStringLiteral("Glow width"));
    QCOMPARE(plot.plotAt(0)->pen().color(), QColor(0x00, 0x96, 0xD6));
    QCOMPARE(plot.plotAt(1)->pen().color(), QColor(0xD3, 0x11, 0x45));
    QCOMPARE(plot.plotAt(2)->pen().color(), QColor(0x00, 0xA1, 0x4B));
    // The inner curve draws its error part with a dotted pen.
    QCOMPARE(curve(plot, 0)->errorPen().style(), Qt::DotLine);

    // Angles 0.25 rad, π/2 twice (in ray order), π, 3π/2, and 0, which folds to 360.
    const QVector<double> degrees = { 0.25 * 180 / M_PI, 90, 90, 180, 270, 360 };
    const QVector<int> inner = { 10, 21, 22, 30, 40, 5 };
    const QVector<int> outer = { 25, 41, 42, 60, 100, 15 };
    for (int i = 0; i < degrees.size(); ++i) {
        QCOMPARE(curve(plot, 0)->points().at(i).position, degrees.at(i));
        QCOMPARE(curve(plot, 0)->points().at(i).value, double(inner.at(i)));
        QCOMPARE(curve(plot, 1)->points().at(i).value, double(outer.at(i)));
        QCOMPARE(curve(plot, 2)->points().at(i).value, double(outer.at(i) - inner.at(i)));
        QCOMPARE(curve(plot, 2)->points().at(i).position, degrees.at(i));
    }
    // The largest outer distance is 100, so the axis top is 110, as in the "top 100" row.
    QCOMPARE(axisOf(plot.yAxis())->maximum(), 110.0);
    // A second contour replaces the curves; no contour leaves three empty ones.
    plot.setContourData({ 1 }, { 2 }, { 1.0 }, 0, 0);
    QCOMPARE(plot.plotCount(), 3);
    QCOMPARE(plot.plotAt(0)->count(), 1);
    // Without a contour the three curves stay but are empty. The fallback top of 32 sets the axis
    // to 36.
    plot.setContour(nullptr, 32, 0);
    QCOMPARE(plot.plotCount(), 3);
    QCOMPARE(plot.plotAt(2)->count(), 0);
    QCOMPARE(axisOf(plot.yAxis())->maximum(), 36.0);
}

// The rotation is taken away from the angle. A quarter turn minus a quarter turn lands on 0 and is
// placed at 360. 0.5 minus 3π comes out as 0.5 rad plus half a turn. The row "0 rotated by 2π"
// yields 0 rather than 360.
void TestIsolinePlot::rotation_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("degrees");
    QTest::newRow("0 without rotation") << 0.0 << 0.0 << 360.0;
    QTest::newRow("0 rotated by 2π") << 0.0 << 2 * M_PI << 0.0;
    QTest::newRow("quarter turn back") << M_PI / 2 << M_PI / 2 << 360.0;
    QTest::newRow("negative result") << 0.5 << 3 * M_PI << 0.5 * 180 / M_PI + 180;
    QTest::newRow("far off") << 1e9 << 0.0 << std::fmod(1e9 + 2 * M_PI, 2 * M_PI) * 180 / M_PI;
}

void TestIsolinePlot::rotation()
{
    QFETCH(double, angle);
    QFETCH(double, rotation);
    QFETCH(double, degrees);
    IsolinePlot plot;
    plot.setContourData({ 1 }, { 2 }, { angle }, 0, rotation);
    // A tolerance rather than an exact compare, because the rotation and the conversion to degrees
    // round.
    QVERIFY(qAbs(curve(plot, 0)->points().at(0).position - degrees) < 1e-6);
}

void TestIsolinePlot::listsCutToTheShortest()
{
    IsolinePlot plot;
    // Lists of 3, 2 and 4 entries give 2 points per curve. The axis top, 7, comes from the largest
    // outer distance of 6, as 32 becomes 36.
    plot.setContourData({ 1, 2, 3 }, { 5, 6 }, { 0.1, 0.2, 0.3, 0.4 }, 0, 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(plot.plotAt(i)->count(), 2);
    // The largest outer distance counts whole, beyond the shortest list too.
    QCOMPARE(axisOf(plot.yAxis())->maximum(), 7.0);
}

QTEST_MAIN(TestIsolinePlot)
#include "tst_isolineplot.moc"
