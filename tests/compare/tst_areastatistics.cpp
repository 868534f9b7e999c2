/*
 * Checks how plot points are split into areas at their labels, and what each area reports: bounds
 * and names, statistics, tests against the points before it, the windowed activity level, missing
 * values, activity classes, colors and length text. Each test builds points with labelled(), then
 * reads them back through splitIntoAreas() and testAreas(). describe() cross-checks the two
 * results, so one row string covers bounds, names and their agreement.
 */
#include "analysis/statisticaltests.h"
#include "compare/ui/areastatistics.h"
#include "compare/ui/areatest.h"

#include <QtTest>

#include <cmath>

namespace {

// Each point is one second after the one before it, so describe() can demand that an area's length
// equal its point count.
constexpr qint64 startTime = 1700000000;

// count points one second apart with values 10, 11, ... and labels "index=text,...".
PlotPoints labelled(int count, const QString &labels)
{
    PlotPoints points;
    for (int i = 0; i < count; ++i)
        points.append({ 10.0 + i, startTime + i, QString() });
    // Each entry is "index=text": "0=a,10=b" labels point 0 "a" and point 10 "b". Each entry needs
    // an "=" and an index below count. Empty entries from a stray comma are skipped.
    for (const QString &entry : labels.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        points[parts.at(0).toInt()].label = parts.at(1);
    }
    return points;
}

// "start-end name>endName" per area, joined by ";".
QString describe(const PlotPoints &points)
{
    const QVector<AreaStatistics> areas = splitIntoAreas(points, -1);
    const QVector<AreaTest> tests = testAreas(points);
    // A size mismatch returns a text that no expected row holds, so the comparison fails visibly.
    if (areas.size() != tests.size())
        return QStringLiteral("areas and tests differ");
    QStringList parts;
    int start = 0;
    for (int k = 0; k < areas.size(); ++k) {
        // The areas follow each other, so each starts where the one before it ended.
        const AreaStatistics &area = areas.at(k);
        parts << QStringLiteral("%1-%2 %3>%4")
                     .arg(start)
                     .arg(start + area.pointCount)
                     .arg(area.name, tests.at(k).endName);
        // Both results must give the area the same name, and its length must equal its point
        // count; otherwise the failing area index is reported.
        if (tests.at(k).startName != area.name || area.length != area.pointCount)
            return QStringLiteral("area %1 disagrees").arg(k);
        start += area.pointCount;
    }
    // With no areas the list is empty, so one point and no points both describe as the empty
    // string.
    return parts.join(QLatin1Char(';'));
}

} // namespace

class TestAreaStatistics : public QObject
{
    Q_OBJECT

private slots:
    // Before any test, the statistics code is pointed at the module file named by
    // LUMIVEX_STATISTICS_MODULE.
    void initTestCase() { setStatisticsModuleFile(QStringLiteral(LUMIVEX_STATISTICS_MODULE)); }
    void areas_data();
    void areas();
    void backgroundRepeatsTheFirstValue();
    void meanAndDeviation();
    void window_data();
    void window();
    void missingValuesStayOut();
    void activityClasses_data();
    void activityClasses();
    void lengthText_data();
    void lengthText();
};

void TestAreaStatistics::areas_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("expected");
    // The last point only closes the final area, so 30 points labelled at 0, 10 and 20 give areas
    // of 10, 10 and 9 points. Points before the first label form a "Begin" area, and the area
    // after the last label ends in "End".
    QTest::newRow("labels on 0, 10, 20 of 30") << 30 << "0=a,10=b,20=c"
                                               << "0-10 a>b;10-20 b>c;20-29 c>End";
    QTest::newRow("first label on 5") << 30 << "5=x"
                                      << "0-5 Begin>x;5-29 x>End";
    QTest::newRow("label on the last point only closes") << 30 << "0=a,29=z"
                                                         << "0-29 a>z";
    QTest::newRow("adjacent labels make a one-point area") << 10 << "3=p,4=q"
                                                           << "0-3 Begin>p;3-4 p>q;4-9 q>End";
    // With no label, the single area has an empty name.
    QTest::newRow("no label") << 5 << ""
                              << "0-4 >End";
    QTest::newRow("one point") << 1 << "0=a"
                               << "";
    QTest::newRow("no point") << 0 << ""
                              << "";
}

void TestAreaStatistics::areas()
{
    QFETCH(int, count);
    QFETCH(QString, labels);
    QFETCH(QString, expected);
    QCOMPARE(describe(labelled(count, labels)), expected);
}

void TestAreaStatistics::backgroundRepeatsTheFirstValue()
{
    const QVector<AreaTest> tests = testAreas(labelled(30, QStringLiteral("5=x")));
    QCOMPARE(tests.size(), 2);
    // Nothing precedes the first area, so its background is its own length filled with the first
    // value, 10.
    QCOMPARE(tests.at(0).background, QVector<double>(5, 10.0));
    QCOMPARE(tests.at(0).sample, (QVector<double> { 10, 11, 12, 13, 14 }));
    // The second area (24 points) is compared with the 24 points before it.
    QCOMPARE(tests.at(1).sample.size(), 24);
    // Only five points precede the second area, so its background starts at 10 and ends with 14,
    // the value just before the area.
    QCOMPARE(tests.at(1).background.first(), 10.0);
    QCOMPARE(tests.at(1).background.last(), 14.0);
    double both = 0;
    double left = 0;
    double right = 0;
    // The stored value must equal the two-sided studentTTest2 result. A sample of 15 to 38 against
    // a background of 10 to 14 gives a value far below 0.001.
    studentTTest2(tests.at(1).background, tests.at(1).sample, both, left, right);
    QCOMPARE(tests.at(1).tTest, both);
    QVERIFY(tests.at(1).tTest < 0.001);
}

void TestAreaStatistics::meanAndDeviation()
{
    PlotPoints points = labelled(6, QStringLiteral("0=a,4=b"));
    const double values[] = { 2, 4, 4, 6, 100, 100 };
    for (int i = 0; i < 6; ++i)
        points[i].value = values[i];
    // The first area holds values 2, 4, 4, 6, and the 100s fall in area b. The mean is 16 / 4 = 4;
    // the squared deviations 4, 0, 0, 4 sum to 8, and 8 / (n - 1) = 8 / 3 gives sqrt(8/3).
    const AreaStatistics area = splitIntoAreas(points, -1).first();
    QCOMPARE(area.mean, 4.0);
    QCOMPARE(area.deviation, std::sqrt(8.0 / 3.0));
    QCOMPARE(area.pointCount, 4);
    QCOMPARE(area.length, qint64(4));
}

void TestAreaStatistics::window_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("level");
    QTest::addColumn<double>("mean");
    // One point short of the window: the area gets no activity level, and its mean and deviation
    // stay 0.
    QTest::newRow("359 points") << 359 << false << 0.0;
    QTest::newRow("360 points") << 360 << true << 2.0;
    QTest::newRow("1000 points") << 1000 << true << 2.0;
}

void TestAreaStatistics::window()
{
    QFETCH(int, count);
    QFETCH(bool, level);
    QFETCH(double, mean);
    // The middle 360 points alternate between 1 and 3; the points around them are far off.
    const int first = (count - activityWindow) / 2;
    PlotPoints points;
    // count + 1 points are built because the last point only closes the area, which then holds
    // count points.
    for (int i = 0; i <= count; ++i) {
        const bool middle = i >= first && i < first + activityWindow;
        // Odd indices get 1 and even ones 3, so the window's mean is 2 and every squared deviation
        // is 1.
        points.append({ middle ? (i % 2 ? 1.0 : 3.0) : 1000.0, startTime + i, QString() });
    }
    const QVector<AreaStatistics> areas = splitIntoAreas(points, activityWindow);
    QCOMPARE(areas.size(), 1);
    QCOMPARE(areas.first().pointCount, count);
    QCOMPARE(hasActivityLevel(areas.first()), level);
    QCOMPARE(areas.first().mean, mean);
    // The sample deviation of the 360 window values is sqrt(360 / 359), and the expected level
    // divides it by 2.96. The 1000-point row must give the same value, so the far-off points
    // outside the window play no part.
    if (level)
        QCOMPARE(activityLevel(areas.first()), std::sqrt(360.0 / 359.0) / 2.96);
    else
        QCOMPARE(areas.first().deviation, 0.0);
}

void TestAreaStatistics::missingValuesStayOut()
{
    // Area [6, 12) holds a missing value at 8 and one exactly at the marker at 10.
    PlotPoints points = labelled(20, QStringLiteral("6=in,12=out"));
    // This value is expected to be left out, just like PlotPoint::missingValue.
    points[8].value = -1000001;
    points[10].value = PlotPoint::missingValue;
    // Point 3 lies in the area's background and removes 13 from it.
    points[3].value = PlotPoint::missingValue;
    const AreaStatistics area = splitIntoAreas(points, -1).at(1);
    // Of values 16 to 21, the ones at points 8 and 10 drop out. The mean is 73 / 4, yet pointCount
    // still counts all six points.
    const QVector<double> present { 16, 17, 19, 21 };
    QCOMPARE(area.mean, (16 + 17 + 19 + 21) / 4.0);
    QCOMPARE(area.pointCount, 6);
    const AreaTest test = testAreas(points).at(1);
    QCOMPARE(test.sample, present);
    QCOMPARE(test.background, (QVector<double> { 10, 11, 12, 14, 15 }));
    double both = 0;
    double left = 0;
    double right = 0;
    studentTTest2(test.background, present, both, left, right);
    QCOMPARE(test.tTest, both);
    // Both tests must match their two-sided results computed on the present values alone.
    mannWhitneyUTest(test.background, present, both, left, right);
    QCOMPARE(test.uTest, both);
}

void TestAreaStatistics::activityClasses_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("activity");
    QTest::addColumn<QString>("color");
    // Upper bounds are inclusive: 25 is still class 1, while 25.01 is class 2. NaN falls into
    // class 1.
    QTest::newRow("25") << 25.0 << 1 << "#004693";
    QTest::newRow("25.01") << 25.01 << 2 << "#00a14b";
    QTest::newRow("55") << 55.0 << 3 << "#6cb33e";
    QTest::newRow("75") << 75.0 << 4 << "#fff353";
    QTest::newRow("100") << 100.0 << 5 << "#e87d1d";
    QTest::newRow("100.5") << 100.5 << 6 << "#d31145";
    QTest::newRow("not a number") << qQNaN() << 1 << "#004693";
}

void TestAreaStatistics::activityClasses()
{
    QFETCH(double, level);
    QFETCH(int, activity);
    QFETCH(QString, color);
    QCOMPARE(activityClass(level), activity);
    QCOMPARE(activityLevelColor(level), QColor(color));
    QCOMPARE(activityLevelColor(level).alpha(), 255);
}

void TestAreaStatistics::lengthText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // Hours appear only from one hour on and do not wrap at a day: 90000 s is 25:00:00, while 125
    // s is 02:05.
    QTest::newRow("hour and a half") << qint64(5400) << "01:30:00";
    QTest::newRow("two minutes") << qint64(125) << "02:05";
    QTest::newRow("over a day") << qint64(90000) << "25:00:00";
    QTest::newRow("nothing") << qint64(0) << "00:00";
}

void TestAreaStatistics::lengthText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(areaLengthText(seconds), text);
}

// No widget is built, so a core application is enough.
QTEST_GUILESS_MAIN(TestAreaStatistics)

#include "tst_areastatistics.moc"
