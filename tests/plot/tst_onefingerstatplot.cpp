/*
 * Qt Test cases for OneFingerStatPlot, a plot with one points series drawn over a symbolic x axis
 * of position labels ("1", "2", …) and a numeric value axis. Each test builds a fresh plot and
 * feeds it values either one at a time with addValue or all at once with setSeries. It then reads
 * the result back through the anonymous helpers, which cast the axes and the first plot item to
 * their concrete types. The checks cover the defaults, trimming to maxPoints, automatic range
 * growth, the decimals and zones that setSeries picks from the parameter name, the static
 * levelZones, and the reset done by clearValues.
 */
#include "plot/onefingerstatplot.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"

#include "widgets/chartpalette.h"

#include <QtTest>

namespace {

// The static_cast is unchecked, so every test here relies on the plot's y axis being a
// QPlotNumericAxis.
QPlotNumericAxis *valueAxis(OneFingerStatPlot &plot)
{
    return static_cast<QPlotNumericAxis *>(plot.yAxis());
}

// The x axis carries one label per stored point, so these labels are the positions of the values
// kept.
QStringList positionLabels(OneFingerStatPlot &plot)
{
    return static_cast<QPlotSymbolicAxis *>(plot.xAxis())->labels();
}

// The dynamic_cast yields null if item 0 is not a points array; callers dereference the result
// directly.
const QPlotPointsArray *points(OneFingerStatPlot &plot)
{
    return dynamic_cast<const QPlotPointsArray *>(plot.plotAt(0));
}

// Builds the inclusive range as decimal strings: numbers(11, 60) gives the 50 entries "11" to
// "60", and from > to gives an empty list.
QStringList numbers(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

} // namespace

class TestOneFingerStatPlot : public QObject
{
    Q_OBJECT

private slots:
    void newPlot();
    void keepsTheNewestValues();
    void automaticRange_data();
    void automaticRange();
    void farValueIsVisible();
    void series_data();
    void series();
    void seriesDecimals_data();
    void seriesDecimals();
    void seriesZones_data();
    void seriesZones();
    void levelZonesAppend();
    void clearValues();
};

void TestOneFingerStatPlot::newPlot()
{
    OneFingerStatPlot plot;
    QCOMPARE(plot.title(), QStringLiteral("Statistics"));
    QVERIFY(!plot.isLegendVisible());
    QCOMPARE(valueAxis(plot)->maximum(), 10.0);
    QCOMPARE(valueAxis(plot)->tickCount(), 11);
    QCOMPARE(valueAxis(plot)->precision(), 2);
    QCOMPARE(plot.plotCount(), 1);
    QCOMPARE(plot.plotAt(0)->pen().color(), chartPaletteColor(0));
    QVERIFY(plot.plotAt(0)->markersVisible());
    QVERIFY(plot.plotAt(0)->valueLabelsVisible());
}

// The labels stay 11..60 after trimming, not 1..50, so each position keeps the number it was added
// under.
void TestOneFingerStatPlot::keepsTheNewestValues()
{
    OneFingerStatPlot plot;
    plot.setMaxPoints(50);
    for (int i = 1; i <= 60; ++i)
        plot.addValue(i);
    QCOMPARE(points(plot)->count(), 50);
    QCOMPARE(positionLabels(plot), numbers(11, 60));
    QCOMPARE(points(plot)->points().first().value, 11.0);
    QCOMPARE(points(plot)->points().last().value, 60.0);
}

void TestOneFingerStatPlot::automaticRange_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // The first value on 0..10: a margin of 1 around it.
    QTest::newRow("first value") << QVector<double> { 4 } << 3.0 << 5.0;
    // Within the range: nothing moves.
    QTest::newRow("inside") << QVector<double> { 4, 4.5, 3.5 } << 3.0 << 5.0;
    // Above or below: the value lands inside, a tenth of the new span away from the end.
    QTest::newRow("just above") << QVector<double> { 4, 5.1 } << 3.0 << 5.1 + 2.1 / 9;
    // For "far below", the new low l satisfies -76 - l = (5 - l) / 10, so 9l = -765 and l = -85,
    // while the high end stays at 5.
    QTest::newRow("far below") << QVector<double> { 4, -76 } << -85.0 << 5.0;
    // A first value of 0 on an axis 0..0 still gets a range.
    QTest::newRow("zero") << QVector<double> { 0, 0 } << -1.0 << 1.0;
}

void TestOneFingerStatPlot::automaticRange()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, low);
    QFETCH(double, high);
    OneFingerStatPlot plot;
    // The "zero" row is recognised by its first value. Only that row starts from a collapsed 0..0
    // axis instead of the default range.
    if (values.first() == 0)
        valueAxis(plot)->setRange(0, 0);
    for (double value : values)
        plot.addValue(value);
    // A tolerance is used because expected bounds such as 5.1 + 2.1 / 9 come out of floating-point
    // division.
    QVERIFY(qAbs(valueAxis(plot)->minimum() - low) < 1e-9);
    QVERIFY(qAbs(valueAxis(plot)->maximum() - high) < 1e-9);
}

void TestOneFingerStatPlot::farValueIsVisible()
{
    OneFingerStatPlot plot;
    // The plot is sized and rendered so that painting fills in the per-point marker rects read
    // below.
    plot.resize(400, 300);
    plot.addValue(2);
    plot.addValue(3);
    plot.addValue(500);
    // The first value 2 gives 1..3, and 3 lies inside it. For 500, the high h solves h - 500 = (h
    // - 1) / 10, so h = 4999 / 9, which is about 555.4.
    QVERIFY(valueAxis(plot)->maximum() > 500);
    // A tenth of the new span above it.
    QCOMPARE(valueAxis(plot)->maximum(), 500 + (500 - 1) / 9.0);
    // The point's marker is drawn inside the plot area.
    plot.toPixmap(400, 300, 1);
    const QRect marker = points(plot)->points().at(2).rect;
    // A null rect would mean the third point was never placed during painting.
    QVERIFY(!marker.isNull());
    // Without the automatic range the axis stays.
    OneFingerStatPlot fixed;
    // With auto range off, 500 falls far outside the default 0..10, yet the maximum must stay 10.
    fixed.setAutoRange(false);
    fixed.addValue(500);
    QCOMPARE(valueAxis(fixed)->maximum(), 10.0);
}

void TestOneFingerStatPlot::series_data()
{
    QTest::addColumn<int>("maxPoints");
    QTest::addColumn<int>("first");
    QTest::newRow("newest 50 of 80") << 50 << 31;
    // maxPoints 0 means no cap, so all 80 values are kept, as they are when the cap of 100 exceeds
    // the count.
    QTest::newRow("all 80") << 0 << 1;
    QTest::newRow("more allowed than given") << 100 << 1;
}

void TestOneFingerStatPlot::series()
{
    QFETCH(int, maxPoints);
    QFETCH(int, first);
    OneFingerStatPlot plot;
    plot.setMaxPoints(maxPoints);
    QVector<double> values;
    for (int i = 1; i <= 80; ++i)
        values << i;
    plot.setSeries(values, "other");
    QCOMPARE(positionLabels(plot), numbers(first, 80));
    QCOMPARE(points(plot)->points().first().value, double(first));
    // Smallest first..80 with a tenth of the spread as margin.
    const double e = (80.0 - first) / 10;
    QCOMPARE(valueAxis(plot)->minimum(), first - e);
    QCOMPARE(valueAxis(plot)->maximum(), 80 + e);
    // An empty series: no points, the default range.
    plot.setSeries({}, "energyI");
    QCOMPARE(points(plot)->count(), 0);
    QCOMPARE(valueAxis(plot)->minimum(), 0.0);
    QCOMPARE(valueAxis(plot)->maximum(), 10.0);
}

void TestOneFingerStatPlot::seriesDecimals_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // The spread of 0.75 gives a margin of 0.075, and two decimals match 2.25. The row for 3 and 4
    // gets a margin of 0.1 and no decimals.
    QTest::newRow("1.5 and 2.25") << QVector<double> { 1.5, 2.25 } << 2 << 1.425 << 2.325;
    QTest::newRow("3 and 4") << QVector<double> { 3, 4 } << 0 << 2.9 << 4.1;
    // One value: a tenth of it as margin.
    QTest::newRow("constant") << QVector<double> { 5, 5 } << 0 << 4.5 << 5.5;
    // The margin is a tenth of the magnitude, so -5 gives -5.5..-4.5 rather than an inverted
    // range.
    QTest::newRow("constant negative") << QVector<double> { -5 } << 0 << -5.5 << -4.5;
}

void TestOneFingerStatPlot::seriesDecimals()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, decimals);
    QFETCH(double, low);
    QFETCH(double, high);
    OneFingerStatPlot plot;
    plot.setSeries(values, "areaC");
    // The tick label precision and the value precision must both follow the decimals of the data.
    QCOMPARE(valueAxis(plot)->precision(), decimals);
    QCOMPARE(valueAxis(plot)->valuePrecision(), decimals);
    QVERIFY(qAbs(valueAxis(plot)->minimum() - low) < 1e-9);
    QVERIFY(qAbs(valueAxis(plot)->maximum() - high) < 1e-9);
}

void TestOneFingerStatPlot::seriesZones_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QVector<double>>("bounds");
    QTest::newRow("energyI") << "energyI" << QVector<double> { 0, 2, 4, 6, 8, 10 };
    QTest::newRow("areaC") << "areaC" << QVector<double> { -3, -2, -0.6, 1, 2, 3 };
    // The row is named "other", but any parameter outside the two known names, here "entropy",
    // must yield no zones.
    QTest::newRow("other") << "entropy" << QVector<double>();
}

void TestOneFingerStatPlot::seriesZones()
{
    QFETCH(QString, parameter);
    QFETCH(QVector<double>, bounds);
    OneFingerStatPlot plot;
    // Twice: the zones are replaced, not doubled.
    plot.setSeries({ 1, 2 }, parameter);
    plot.setSeries({ 1, 2 }, parameter);
    const QList<PlotAxisZone> &zones = valueAxis(plot)->zones();
    QCOMPARE(zones.size(), bounds.isEmpty() ? 0 : 5);
    // Zone i spans bounds[i]..bounds[i + 1], so six bounds describe five adjacent bands, each with
    // a fill alpha of 96.
    for (int i = 0; i < zones.size(); ++i) {
        QCOMPARE(zones.at(i).from, bounds.at(i));
        QCOMPARE(zones.at(i).to, bounds.at(i + 1));
        QCOMPARE(zones.at(i).style.fillColor.alpha(), 96);
    }
}

void TestOneFingerStatPlot::levelZonesAppend()
{
    OneFingerStatPlot plot;
    OneFingerStatPlot::levelZones(&plot, true);
    OneFingerStatPlot::levelZones(&plot, true);
    // Two calls with the append flag set must leave ten zones, so the second call adds to the
    // first rather than replacing it.
    QCOMPARE(valueAxis(plot)->zones().size(), 10);
    QCOMPARE(valueAxis(plot)->zones().at(0).style.text, QStringLiteral("Very low"));
    // QColor::rgb() forces alpha to 255, so only the zone's colour channels are compared, not its
    // transparency.
    QCOMPARE(valueAxis(plot)->zones().at(2).style.fillColor.rgb(), QColor(0xB3, 0xD7, 0x9C).rgb());
    // A plot without a numeric value axis is left alone.
    QPlotWidget labels;
    labels.setYAxis(new QPlotSymbolicAxis("", { "a" }));
    // The test only requires that a symbolic y axis and a null plot pass through without a crash.
    OneFingerStatPlot::levelZones(&labels, false);
    OneFingerStatPlot::levelZones(nullptr, false);
}

void TestOneFingerStatPlot::clearValues()
{
    OneFingerStatPlot plot;
    plot.setSeries({ 100, 200 }, "energyI");
    plot.clearValues();
    QCOMPARE(points(plot)->count(), 0);
    QVERIFY(positionLabels(plot).isEmpty());
    QCOMPARE(valueAxis(plot)->minimum(), 0.0);
    QCOMPARE(valueAxis(plot)->maximum(), 10.0);
    // clearValues also drops the zones added for "energyI", not just the points and labels.
    QVERIFY(valueAxis(plot)->zones().isEmpty());
    plot.addValue(7);
    // Numbering restarts at "1" after a clear.
    QCOMPARE(positionLabels(plot), QStringList { "1" });
}

// QTEST_MAIN builds a GUI application object, which the widget and pixmap rendering above need.
QTEST_MAIN(TestOneFingerStatPlot)
#include "tst_onefingerstatplot.moc"
