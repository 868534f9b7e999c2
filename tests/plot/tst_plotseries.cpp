/*
 * Qt Test cases for PlotSeries and LinePlotWidgetPrivate. Points are grouped into blocks of 300
 * with running minimum, maximum and sum, and any value at or below -1e6 is treated as missing. The
 * cases cover cut and crop with one level of undo, labels, padding, and a big-endian binary stored
 * form carried as base64 text. Damaged stored bytes must be rejected, and computed series are
 * built from point functions. Helpers in the anonymous namespace build series and hand-made bytes,
 * and describe flattens a whole series into one string so two series can be compared at once.
 */
#include "plot/lineplotwidgetprivate.h"
#include "plot/plotpointfunctions.h"
#include "plot/plotseries.h"

#include <QtTest>
#include <QBuffer>
#include <QDataStream>
#include <QProcess>

namespace {

// Builds a series with no labels whose times run on by one from firstTime.
PlotSeries seriesOf(const QVector<double> &values, qint64 firstTime = 1000)
{
    PlotSeries s(QStringLiteral("s"), Qt::red);
    for (int i = 0; i < values.size(); ++i)
        s.appendPoint({ values.at(i), firstTime + i, QString() });
    return s;
}

// Value i at time 1000 + i; each 50th point gets a label "L" plus its index, so blocks carry known
// labels.
PlotSeries rampSeries(int count)
{
    PlotSeries s(QStringLiteral("ramp"), Qt::red);
    for (int i = 0; i < count; ++i)
        s.appendPoint(
            { double(i), 1000 + i, i % 50 == 0 ? QStringLiteral("L%1").arg(i) : QString() });
    return s;
}

// Writes the points in the stored binary form that readPoints expects.
QByteArray stored(const PlotPoints &points)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PlotSeries::writePoints(out, points);
    return bytes;
}

// The copy gives QBuffer a writable array of its own. Returns whatever readPoints reports, so
// damaged input shows up as false.
bool readBytes(const QByteArray &bytes, PlotPoints *points)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    return PlotSeries::readPoints(in, points);
}

// Big-endian building blocks for hand-made stored bytes.
QByteArray be32(quint32 v)
{
    QByteArray b;
    // Most significant byte first: 0x01020304 becomes the bytes 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(char((v >> shift) & 0xFF));
    return b;
}

// Copies the double's 64 bits and writes the high word first, giving the 8-byte big-endian form of
// the value.
QByteArray beDouble(double v)
{
    quint64 bits = 0;
    memcpy(&bits, &v, sizeof bits);
    return be32(quint32(bits >> 32)) + be32(quint32(bits));
}

// What the whole series of a plot looks like, for comparing two plots.
QString describe(const PlotSeries &s)
{
    QStringList parts;
    // Each point, each block's first index, time, mean and labels, and the running statistics all
    // go into the string, so any difference in them makes two strings differ.
    for (const PlotPoint &p : s.points)
        parts << QStringLiteral("%1@%2[%3]").arg(p.value).arg(p.time).arg(p.label);
    for (const PlotBlock &b : s.blocks)
        parts << QStringLiteral("B%1/%2/%3/%4")
                     .arg(b.firstIndex)
                     .arg(b.firstTime)
                     .arg(b.mean)
                     .arg(b.labels.join(QLatin1Char(',')));
    parts << QStringLiteral("min %1 max %2 sum %3").arg(s.minValue).arg(s.maxValue).arg(s.sum);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Each private slot is one test case; the _data slots supply the rows for the slot of the same
// name.
class TestPlotSeries : public QObject
{
    Q_OBJECT

private slots:
    void blocksSplitAtThreeHundred();
    void missingValues_data();
    void missingValues();
    void allMissingLeavesNoData();
    void cutAllAndUndo();
    void cutBeyondEndKeepsPointsButDropsUndo();
    void cropThenUndo_data();
    void cropThenUndo();
    void labelOfLastPoint();
    void padWithMissingPoints();
    void storedOnePointBytes();
    void storedRoundTrip();
    void damagedStoredText_data();
    void damagedStoredText();
    void timeOutsideStoredRange();
    void wholeFormKeepsEverySeries();
    void selectionForm();
    void pointFunctions_data();
    void pointFunctions();
    void computedSeries();
};

// Values 0..299 fill exactly one block with mean 149.5. The 301st point opens a second block at
// index 300, taking that point's time and value as its own.
void TestPlotSeries::blocksSplitAtThreeHundred()
{
    PlotSeries s = rampSeries(300);
    QCOMPARE(s.blocks.size(), 1);
    QCOMPARE(s.blocks.first().mean, 149.5);
    s.appendPoint({ 1000.0, 5000, QString() });
    QCOMPARE(s.blocks.size(), 2);
    QCOMPARE(s.blocks.at(1).firstIndex, 300);
    QCOMPARE(s.blocks.at(1).firstTime, qint64(5000));
    QCOMPARE(s.blocks.at(1).mean, 1000.0);
    QCOMPARE(s.blocks.at(0).labels, QStringList({ "L0", "L50", "L100", "L150", "L200", "L250" }));

    // Built point by point and read back from the stored form: the same blocks and statistics.
    PlotSeries read(QStringLiteral("read"), Qt::blue);
    // Reading the stored points and calling rebuild must give the same blocks and statistics as
    // appending point by point.
    QVERIFY(readBytes(stored(s.points), &read.points));
    read.rebuild();
    QCOMPARE(describe(read), describe(s));
}

// Exactly -1e6 and anything lower count as missing; even a tiny step above -1e6 counts as a real
// value. In the first row the mean is (10 + 20) / 2 = 15.
void TestPlotSeries::missingValues_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::newRow("exactly -1e6 is missing")
        << QVector<double> { 10, -1e6, 20 } << 15.0 << 10.0 << 20.0;
    QTest::newRow("just above -1e6 is a value")
        << QVector<double> { -1e6 + 1e-9 } << -1e6 + 1e-9 << -1e6 + 1e-9 << -1e6 + 1e-9;
    QTest::newRow("far below is missing") << QVector<double> { -2e6, 4, 8 } << 6.0 << 4.0 << 8.0;
}

void TestPlotSeries::missingValues()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, mean);
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    const PlotSeries s = seriesOf(values);
    QCOMPARE(s.mean(), mean);
    QCOMPARE(s.blocks.first().mean, mean);
    QCOMPARE(s.minValue, minValue);
    QCOMPARE(s.maxValue, maxValue);
}

void TestPlotSeries::allMissingLeavesNoData()
{
    LinePlotWidgetPrivate plot;
    plot.addSeries(QStringLiteral("gaps"));
    plot.appendPoint(-1e6, 1);
    plot.appendPoint(-3e6, 2);
    const PlotSeries &s = plot.series.first();
    // With no values, the minimum and maximum stay at their starting values, 1e6 and -1e6, with
    // the minimum above the maximum.
    QCOMPARE(s.minValue, 1e6);
    QCOMPARE(s.maxValue, -1e6);
    QCOMPARE(s.mean(), 0.0);
    QCOMPARE(s.blocks.first().mean, 0.0);
    QVERIFY(!s.hasValues());
    double low = -1;
    double high = -1;
    // dataRange gives 0..0 when no series has values, and later ignores series without values.
    plot.dataRange(&low, &high);
    QCOMPARE(low, 0.0);
    QCOMPARE(high, 0.0);

    // Another series with values alone decides the range.
    plot.addSeries(QStringLiteral("values"));
    plot.series.last().appendPoint({ -5.0, 1, QString() });
    plot.series.last().appendPoint({ 7.0, 2, QString() });
    plot.dataRange(&low, &high);
    QCOMPARE(low, -5.0);
    QCOMPARE(high, 7.0);
}

void TestPlotSeries::cutAllAndUndo()
{
    PlotSeries s = rampSeries(400);
    const QString before = describe(s);
    // Bounds given in reverse order still cover the whole series, 0..399. The cut resets the
    // statistics to their starting values.
    s.cut(399, 0);
    QVERIFY(s.points.isEmpty());
    QVERIFY(s.blocks.isEmpty());
    QCOMPARE(s.minValue, 1e6);
    QCOMPARE(s.maxValue, -1e6);
    QCOMPARE(s.sum, 0.0);
    s.undoCut();
    QCOMPARE(describe(s), before);
    // Undo restores everything exactly once; after that no undo is left.
    QVERIFY(!s.canUndo());
}

void TestPlotSeries::cutBeyondEndKeepsPointsButDropsUndo()
{
    PlotSeries s = rampSeries(10);
    s.cut(2, 3);
    QVERIFY(s.canUndo());
    const QString before = describe(s);
    // A cut wholly past the end leaves the points alone but still drops the earlier undo.
    s.cut(20, 30);
    QCOMPARE(describe(s), before);
    QVERIFY(!s.canUndo());
}

// The selection may run backwards. Each row keeps 100 points: 100..199, 100..199 and 0..99.
void TestPlotSeries::cropThenUndo_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("selection at the end") << 200 << 100 << 199;
    QTest::newRow("selection in the middle") << 500 << 199 << 100;
    QTest::newRow("selection at the start") << 500 << 0 << 99;
}

void TestPlotSeries::cropThenUndo()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, end);
    LinePlotWidgetPrivate plot;
    plot.addSeries(QStringLiteral("a"));
    plot.addSeries(QStringLiteral("b"));
    for (int i = 0; i < count; ++i)
        plot.appendPoint(i, 1000 + i);
    const QString before = describe(plot.series.first());
    plot.setSelectionStart(start);
    plot.setSelectionEnd(end);
    // Cropping acts on every series and clears the selection; undoCut restores both series.
    QVERIFY(plot.cropToSelection());
    QVERIFY(!plot.hasSelection());
    for (const PlotSeries &s : qAsConst(plot.series)) {
        QCOMPARE(s.points.size(), 100);
        QCOMPARE(s.points.first().value, double(std::min(start, end)));
        QCOMPARE(s.points.last().value, double(std::max(start, end)));
    }
    plot.undoCut();
    for (const PlotSeries &s : qAsConst(plot.series))
        QCOMPARE(describe(s), before);
}

// Index -1 means the last point. On an empty series there is none, so setLabel fails and adds
// nothing.
void TestPlotSeries::labelOfLastPoint()
{
    PlotSeries empty;
    QVERIFY(!empty.setLabel(QStringLiteral("x"), -1));
    QVERIFY(empty.points.isEmpty());

    PlotSeries s = seriesOf(QVector<double>(301, 1.0));
    QVERIFY(s.setLabel(QStringLiteral("Start"), -1));
    QCOMPARE(s.points.at(300).label, QStringLiteral("Start"));
    // Index 300 falls in the second block, so the label shows in that block's label list. An empty
    // label removes it again, and 301 is past the end.
    QCOMPARE(s.blocks.at(1).labels, QStringList { "Start" });
    QVERIFY(s.setLabel(QString(), 300));
    QVERIFY(s.blocks.at(1).labels.isEmpty());
    QVERIFY(!s.setLabel(QStringLiteral("x"), 301));
}

void TestPlotSeries::padWithMissingPoints()
{
    LinePlotWidgetPrivate plot;
    plot.addSeries(QStringLiteral("two points"));
    plot.appendPoint(5.0, 100);
    plot.appendPoint(7.0, 101);
    plot.addSeries(QStringLiteral("empty"));
    // Padding to index 4 gives five points. The added times go on by one from the last one (102,
    // 103, 104), and the added values are missing.
    plot.padSeriesTo(4);
    const PlotSeries &first = plot.series.first();
    QCOMPARE(first.points.size(), 5);
    for (int i = 2; i < 5; ++i) {
        QCOMPARE(first.points.at(i).time, qint64(100 + i));
        QVERIFY(!first.points.at(i).hasValue());
    }
    // The padding changes neither the mean nor the range.
    QCOMPARE(first.mean(), 6.0);
    QCOMPARE(first.minValue, 5.0);
    const PlotSeries &second = plot.series.last();
    QCOMPARE(second.points.size(), 5);
    // An empty series pads from time 1.
    QCOMPARE(second.points.first().time, qint64(1));
    QVERIFY(!second.hasValues());
}

void TestPlotSeries::storedOnePointBytes()
{
    LinePlotWidgetPrivate plot;
    plot.addSeries(QStringLiteral("one"));
    plot.appendPoint(1.5, 1000);
    QString text;
    QVERIFY(plot.storedText(false, &text));

    // One point takes 20 bytes: a 4-byte count, an 8-byte value, 0xFFFFFFFF as the length of the
    // null label (QDataStream's mark for a null QString), then a 4-byte time.
    const QByteArray expected = be32(1) + beDouble(1.5) + be32(0xFFFFFFFF) + be32(1000);
    QCOMPARE(QByteArray::fromBase64(text.toLatin1()), expected);

    // An independent reading of the same text.
    const QString script =
        QStringLiteral("import base64,struct,sys\n"
                       "b=base64.b64decode(sys.argv[1],validate=True)\n"
                       "n,=struct.unpack('>I',b[:4]); v,=struct.unpack('>d',b[4:12])\n"
                       "l,=struct.unpack('>I',b[12:16]); t,=struct.unpack('>i',b[16:20])\n"
                       "print(len(b),n,v,hex(l),t)\n");
    // The python3 process decodes the text on its own, reading the time as a signed 32-bit
    // integer. This case needs /usr/bin/python3 and waits up to 30 seconds for it.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, text });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("20 1 1.5 0xffffffff 1000"));
}

// The points cover a missing value, an empty label that is not null, the largest signed 32-bit
// time and a label outside Latin-1; the null check shows that null and empty labels stay distinct.
void TestPlotSeries::storedRoundTrip()
{
    PlotPoints points;
    points.append({ -12.25, 0, QString() });
    points.append({ PlotPoint::missingValue, 1, QStringLiteral("") });
    points.append({ 3e5, 2147483647, QStringLiteral("Start \u00e9\u4e2d") });
    PlotPoints read;
    QVERIFY(readBytes(stored(points), &read));
    QCOMPARE(read.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(read.at(i).value, points.at(i).value);
        QCOMPARE(read.at(i).time, points.at(i).time);
        QCOMPARE(read.at(i).label, points.at(i).label);
        QCOMPARE(read.at(i).label.isNull(), points.at(i).label.isNull());
    }
}

// Each row damages one part. One row's count claims more points than follow, and another ends its
// bytes inside a point. One label length is odd, which UTF-16 text cannot have, and one label
// length runs past the end. In the last row the time reads as -1.
void TestPlotSeries::damagedStoredText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray point = beDouble(2.0) + be32(0xFFFFFFFF) + be32(7);
    QTest::newRow("forged count") << be32(0x7FFFFFFF) + point;
    QTest::newRow("count one too high") << be32(2) + point;
    QTest::newRow("bytes end inside a point") << be32(1) + point.left(10);
    QTest::newRow("odd label length")
        << be32(1) + beDouble(2.0) + be32(3) + QByteArray("abc") + be32(7);
    QTest::newRow("label past the end") << be32(1) + beDouble(2.0) + be32(0x7FFFFFF0) + be32(7);
    QTest::newRow("negative time") << be32(1) + beDouble(2.0) + be32(0xFFFFFFFF) + be32(0xFFFFFFFF);
}

// A failed read must leave the output empty rather than keep the points read before the fault.
void TestPlotSeries::damagedStoredText()
{
    QFETCH(QByteArray, bytes);
    PlotPoints read;
    QVERIFY(!readBytes(bytes, &read));
    QVERIFY(read.isEmpty());

    // Through the plot: the series is added, and stays empty.
    LinePlotWidgetPrivate plot;
    plot.addSeries(QStringLiteral("damaged"));
    // Through the plot, the series stays in place with no points and no blocks.
    QVERIFY(!plot.readSeries(0, QString::fromLatin1(bytes.toBase64())));
    QCOMPARE(plot.series.size(), 1);
    QVERIFY(plot.series.first().points.isEmpty());
    QVERIFY(plot.series.first().blocks.isEmpty());
}

// -1 and 2^31 fall outside the times the stored form holds. storedText then fails and empties the
// text it was given.
void TestPlotSeries::timeOutsideStoredRange()
{
    for (const qint64 time : { qint64(-1), qint64(2147483648LL) }) {
        LinePlotWidgetPrivate plot;
        plot.addSeries(QStringLiteral("s"));
        plot.appendPoint(1.0, 5);
        plot.appendPoint(2.0, time);
        QString text = QStringLiteral("old");
        QVERIFY(!plot.storedText(false, &text));
        QVERIFY(text.isEmpty());
    }
}

// The whole form holds every series. Each series is read back into its own slot and must match its
// source in full, labels and statistics included.
void TestPlotSeries::wholeFormKeepsEverySeries()
{
    LinePlotWidgetPrivate plot;
    plot.addSeries(QStringLiteral("first"));
    plot.series.last().appendPoint({ 1.0, 10, QString() });
    plot.addSeries(QStringLiteral("second"));
    plot.series.last().appendPoint({ 2.0, 20, QStringLiteral("x") });
    plot.series.last().appendPoint({ 3.0, 21, QString() });
    QString text;
    QVERIFY(plot.storedText(false, &text));

    LinePlotWidgetPrivate read;
    read.addSeries(QStringLiteral("a"));
    read.addSeries(QStringLiteral("b"));
    QVERIFY(read.readSeries(0, text, 0));
    QVERIFY(read.readSeries(1, text, 1));
    QCOMPARE(describe(read.series.at(0)), describe(plot.series.at(0)));
    QCOMPARE(describe(read.series.at(1)), describe(plot.series.at(1)));
}

void TestPlotSeries::selectionForm()
{
    LinePlotWidgetPrivate plot;
    plot.addSeries(QStringLiteral("s"));
    for (int i = 0; i < 10; ++i)
        plot.appendPoint(i, 100 + i);
    QString text = QStringLiteral("old");
    plot.setSelectionStart(7);
    // With only a start set there is no selection: storedText still succeeds but gives empty text.
    QVERIFY(plot.storedText(true, &text));
    QVERIFY(text.isEmpty());

    plot.setSelectionEnd(4);
    QVERIFY(plot.storedText(true, &text));
    // Selection 7..4 stores points 4 to 7. readSingleSeries replaces the plot's series with one
    // series and keeps the original times, so the first is 104.
    QVERIFY(plot.readSingleSeries(text));
    QCOMPARE(plot.series.size(), 1);
    QCOMPARE(pointValues(plot.series.first().points), QVector<double>({ 4, 5, 6, 7 }));
    QCOMPARE(plot.series.first().points.first().time, qint64(104));
}

void TestPlotSeries::pointFunctions_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QVector<double>>("a");
    QTest::addColumn<QVector<double>>("b");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");

    QVector<double> ramp;
    for (int i = 0; i < 30; ++i)
        ramp << i;
    // Function 0 is the energy point, which uses both series; a missing value in either, or an
    // index past the shorter series, gives noValue.
    QTest::newRow("energy") << 0 << QVector<double> { 1000 } << QVector<double> { 50 } << 0 << 0.2;
    QTest::newRow("energy, area missing")
        << 0 << QVector<double> { -1e6 } << QVector<double> { 50 } << 0 << PlotPoint::noValue;
    QTest::newRow("energy, intensity missing")
        << 0 << QVector<double> { 1000 } << QVector<double> { -1e6 } << 0 << PlotPoint::noValue;
    QTest::newRow("energy, intensity shorter")
        << 0 << QVector<double> { 1000, 1000 } << QVector<double> { 50 } << 1 << PlotPoint::noValue;
    QTest::newRow("mid area at 0") << 1 << QVector<double> { 3 } << QVector<double>() << 0 << 3.0;
    QTest::newRow("mid area at 0, zero")
        << 1 << QVector<double> { 0 } << QVector<double>() << 0 << PlotPoint::noValue;
    // Expected numbers: index 25 gives 15.5, the mean of values 6 to 25; index 2 gives 1.0, the
    // mean of 0, 1 and 2.
    QTest::newRow("mid area at 25") << 1 << ramp << QVector<double>() << 25 << 15.5;
    QTest::newRow("mid area at 2") << 1 << ramp << QVector<double>() << 2 << 1.0;
    QVector<double> gap = ramp;
    gap[10] = -1e6;
    // With value 10 missing, index 12 expects 68/12: the sum 0 to 12 less 10, over the twelve
    // values present. At the gap itself there is no value.
    QTest::newRow("mid area skips a gap") << 1 << gap << QVector<double>() << 12 << 68.0 / 12;
    QTest::newRow("mid area at a gap") << 1 << gap << QVector<double>() << 10 << PlotPoint::noValue;
}

void TestPlotSeries::pointFunctions()
{
    QFETCH(int, function);
    QFETCH(QVector<double>, a);
    QFETCH(QVector<double>, b);
    QFETCH(int, index);
    QFETCH(double, expected);
    // The mid-area rows pass an empty second series.
    const PlotPointFunction f = function == 0 ? computeEnergyPoint : computeMidAreaPoint;
    QCOMPARE(f(seriesOf(a).points, seriesOf(b).points, QVariantMap(), index), expected);
}

void TestPlotSeries::computedSeries()
{
    LinePlotWidgetPrivate plot;
    const PlotPoints area = seriesOf({ 1000, -1e6, 2000 }, 50).points;
    const PlotPoints intensity = seriesOf({ 50, 60, 100 }, 50).points;
    plot.addSeries(QStringLiteral("energy"));
    // The missing area value yields a missing computed point, and times come from the inputs, so
    // the third point's time is 52. The mean covers only the two real values: (0.2 + 0.8) / 2 =
    // 0.5.
    plot.computeLastSeries(area, intensity, QVariantMap(), computeEnergyPoint, false);
    const PlotSeries &s = plot.series.last();
    QCOMPARE(s.points.size(), 3);
    QCOMPARE(s.points.at(0).value, 0.2);
    QVERIFY(!s.points.at(1).hasValue());
    QCOMPARE(s.points.at(2).value, 0.8);
    QCOMPARE(s.points.at(2).time, qint64(52));
    QCOMPARE(s.mean(), 0.5);
    // appendComputedPoint adds one more point. Here it matches the last computed value, 0.8.
    plot.appendComputedPoint(area, intensity, QVariantMap(), computeEnergyPoint);
    QCOMPARE(s.points.size(), 4);
    QCOMPARE(s.points.last().value, 0.8);
}

QTEST_GUILESS_MAIN(TestPlotSeries)
#include "tst_plotseries.moc"
