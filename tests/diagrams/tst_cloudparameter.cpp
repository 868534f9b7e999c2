/*
 * Tests how CloudSeries turns a run of measurements into value–deviation pairs, and how
 * CloudParameter::fromPlots builds three parameters from an area plot and an intensity plot. It
 * also tests how updateBounds pads their ranges. The fill and ramp helpers below build the inputs,
 * so each expected number can be recomputed from the same values with sampleStdDev.
 */
#include "analysis/numerichelpers.h"
#include "diagrams/cloudparameter.h"
#include "plot/lineplotwidget.h"

#include <QtTest>

namespace {

// Adds a named series and fills it. Each point gets the value, a second field counting up from
// 1000, and an empty string. The new series is taken as the last one, so series must be added in
// order.
void fill(LinePlotWidget *plot, const QString &name, const QVector<double> &values)
{
    plot->addSeries(name);
    PlotSeries *series = plot->series(plot->seriesCount() - 1);
    for (int i = 0; i < values.size(); ++i)
        series->appendPoint({ values.at(i), 1000 + i, QString() });
}

// The uneven steps (i times 1, 2 or 3) make the spreads differ between windows. With base 10 the
// values run 10, 12, 16, 13, 18, 25.
QVector<double> ramp(int count, double base)
{
    QVector<double> values;
    for (int i = 0; i < count; ++i)
        values << base + i * (i % 3 + 1);
    return values;
}

} // namespace

class TestCloudParameter : public QObject
{
    Q_OBJECT

private slots:
    void deviationPairs_data();
    void deviationPairs();
    void cloudsFromPlots();
    void missingValuesLeftOut();
    void bounds();
};

void TestCloudParameter::deviationPairs_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("deviations");
    // With 20 or more values, the first 20 only feed the first spread: 25 values leave 5 pairs and
    // exactly 20 leave none. With fewer than 20, the values stay as they are and no deviations are
    // made.
    QTest::newRow("25 measurements") << 25 << 5 << 5;
    QTest::newRow("20 measurements") << 20 << 0 << 0;
    QTest::newRow("12 measurements") << 12 << 12 << 0;
}

void TestCloudParameter::deviationPairs()
{
    QFETCH(int, count);
    QFETCH(int, points);
    QFETCH(int, deviations);
    CloudSeries cloud;
    cloud.values = ramp(count, 10);
    const QVector<double> original = cloud.values;
    cloud.toDeviationPairs(20);
    QCOMPARE(cloud.values.size(), points);
    QCOMPARE(cloud.deviations.size(), deviations);
    for (int k = 0; k < points; ++k) {
        // Each value keeps its own measurement and the spread of the 20 before it.
        const int source = count >= 20 ? k + 20 : k;
        QCOMPARE(cloud.values.at(k), original.at(source));
        // The spread of pair k is the sample standard deviation of original values k to k + 19,
        // the window just before its own value. Without deviations, deviationAt is expected to
        // give 0.
        const double expected = count >= 20 ? sampleStdDev(original.constData() + k, 20) : 0.0;
        QCOMPARE(cloud.deviationAt(k), expected);
    }
}

void TestCloudParameter::cloudsFromPlots()
{
    LinePlotWidget area;
    LinePlotWidget intensity;
    fill(&area, QStringLiteral("first"), ramp(30, 1000));
    fill(&area, QStringLiteral("second"), ramp(25, 800));
    fill(&area, QStringLiteral("third"), ramp(25, 900));
    area.series(0)->comment = QStringLiteral("note");
    fill(&intensity, QStringLiteral("first"), QVector<double>(26, 50));
    fill(&intensity, QStringLiteral("second"), ramp(25, 40));

    // Area holds three series and intensity two, yet every parameter is expected to hold two
    // clouds. The first area cloud keeps 30 - 20 = 10 values and takes its name, colour and
    // comment from the plot series.
    const QVector<CloudParameter> parameters = CloudParameter::fromPlots(area, intensity);
    QCOMPARE(parameters.size(), 3);
    QCOMPARE(parameters.at(0).name, QStringLiteral("Area"));
    QCOMPARE(parameters.at(2).unit, QStringLiteral("10E-2 J"));
    QCOMPARE(parameters.at(2).valuePrecision, 2);
    for (const CloudParameter &p : parameters)
        QCOMPARE(p.clouds.size(), 2);
    const CloudSeries &areaCloud = parameters.at(0).clouds.at(0);
    QCOMPARE(areaCloud.name, QStringLiteral("first"));
    QCOMPARE(areaCloud.color, area.series(0)->color);
    QCOMPARE(areaCloud.comments, QStringLiteral("note"));
    QCOMPARE(areaCloud.values.size(), 10);
    // The energy cloud stops with the shorter intensity series: 26 - 20 points.
    const CloudSeries &energy = parameters.at(2).clouds.at(0);
    QCOMPARE(energy.values.size(), 6);
    // Energy multiplies the area and intensity points at the same position by 4e-6. Its first
    // value uses point 20, the first one past the 20-value window.
    QCOMPARE(energy.values.first(), area.series(0)->points.at(20).value * 50 * 4e-6);
    QCOMPARE(energy.name, QStringLiteral("first"));
}

void TestCloudParameter::missingValuesLeftOut()
{
    LinePlotWidget area;
    LinePlotWidget intensity;
    // The values -1e6 and -2e6 count as missing. Two of the 25 area values go, leaving 23 values
    // and so 3 pairs.
    QVector<double> values = ramp(25, 100);
    values[3] = -1e6;
    values[24] = -2e6;
    fill(&area, QStringLiteral("gaps"), values);
    QVector<double> light(25, 50);
    light[10] = -1e6;
    fill(&intensity, QStringLiteral("gaps"), light);
    const QVector<CloudParameter> parameters = CloudParameter::fromPlots(area, intensity);
    const CloudSeries &areaCloud = parameters.at(0).clouds.first();
    QCOMPARE(areaCloud.values.size(), 3);
    for (double v : areaCloud.values)
        QVERIFY(v > 0);
    // Missing values are kept out of the bounds as well, so the minimum stays near the real data.
    QVERIFY(parameters.at(0).valueMinimum > -1000);
    // Energy: a point needs both measurements; 22 remain, 2 of them points.
    QCOMPARE(parameters.at(2).clouds.first().values.size(), 2);
}

void TestCloudParameter::bounds()
{
    // No values at all: the default ranges.
    LinePlotWidget area;
    LinePlotWidget intensity;
    // Whatever parameters come from empty plots must fall back to 0..10 for both ranges.
    const QVector<CloudParameter> empty = CloudParameter::fromPlots(area, intensity);
    for (const CloudParameter &p : empty) {
        QCOMPARE(p.deviationMinimum, 0.0);
        QCOMPARE(p.deviationMaximum, 10.0);
        QCOMPARE(p.valueMinimum, 0.0);
        QCOMPARE(p.valueMaximum, 10.0);
    }

    // A constant series has zero span in both values and deviations. updateBounds must still open
    // a range around 5 and one that contains 0.
    CloudParameter flat;
    CloudSeries cloud;
    cloud.values = QVector<double>(30, 5.0);
    cloud.toDeviationPairs(20);
    flat.clouds.append(cloud);
    flat.updateBounds();
    QVERIFY(flat.valueMinimum < 5.0 && flat.valueMaximum > 5.0);
    QVERIFY(flat.deviationMinimum <= 0.0 && flat.deviationMaximum >= 0.0);

    // Values from 120 to 480 and deviations from 0.2 to 0.6: widened by a tenth of their span
    // (84..516 and 0.16..0.64), then moved out to nice steps.
    CloudParameter spread;
    CloudSeries pairs;
    pairs.values = { 120, 480 };
    pairs.deviations = { 0.2, 0.6 };
    spread.clouds.append(pairs);
    spread.updateBounds();
    QCOMPARE(spread.valueMinimum, 80.0);
    QCOMPARE(spread.valueMaximum, 520.0);
    QCOMPARE(spread.deviationMinimum, 0.0);
    QCOMPARE(spread.deviationMaximum, 1.0);
}

QTEST_MAIN(TestCloudParameter)
#include "tst_cloudparameter.moc"
