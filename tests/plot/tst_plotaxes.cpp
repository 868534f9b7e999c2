/*
 * Qt Test cases for the axis classes and the zone value types, run without a GUI. QPlotNumericAxis
 * is built from a title, minimum, maximum, tick count, minor tick count, precision and plus-sign
 * flag, in that order, as the clone test reads each one back. The tests check the clamping of tick
 * counts, tick label formatting in the default and other locales, value-to-pixel conversion and
 * its inverse, and degenerate ranges. They also cover zone lookup, ordering, overlap and equality,
 * what clone keeps, and the editing of symbolic labels.
 */
#include "plot/plotaxiszone.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"

#include <QtTest>

#include <memory>

class TestPlotAxes : public QObject
{
    Q_OBJECT

private slots:
    void tickCountBelowTwoReadsTwo_data();
    void tickCountBelowTwoReadsTwo();
    void tickLabels_data();
    void tickLabels();
    void tickLabelsInTheInterfaceLanguage_data();
    void tickLabelsInTheInterfaceLanguage();
    void valueToPixelAndBack_data();
    void valueToPixelAndBack();
    void zeroRangeDoesNotDivideByZero();
    void conversionsWithoutOutput();
    void zoneIndexAndOrderOfBounds();
    void zoneOverlap_data();
    void zoneOverlap();
    void zoneEqualityIgnoresSecondText();
    void cloneDropsForcedLabels();
    void symbolicLabels();
};

// A stored tick count below two reads back as two, so an axis always reports at least its two
// ends.
void TestPlotAxes::tickCountBelowTwoReadsTwo_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("reported");
    QTest::newRow("zero") << 0 << 2;
    QTest::newRow("one") << 1 << 2;
    QTest::newRow("negative") << -5 << 2;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("eleven") << 11 << 11;
}

void TestPlotAxes::tickCountBelowTwoReadsTwo()
{
    QFETCH(int, stored);
    QFETCH(int, reported);
    QPlotNumericAxis axis("v", 0, 10, stored, 0, 1, false);
    QCOMPARE(axis.tickCount(), reported);
    // With two ticks the labels name the two ends.
    if (reported == 2) {
        // With precision 1 and two ticks, the labels are the formatted minimum and maximum.
        QCOMPARE(axis.tickLabel(0), QStringLiteral("0.0"));
        QCOMPARE(axis.tickLabel(1), QStringLiteral("10.0"));
    }
}

void TestPlotAxes::tickLabels_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    // A tick value is min + index * (max - min) / (ticks - 1), so 0..10 with 11 ticks puts index 3
    // at 3. With two ticks, index 1 is the maximum.
    QTest::newRow("plain") << 0.0 << 10.0 << 11 << 1 << false << 3 << "3.0";
    QTest::newRow("plus sign") << 0.0 << 10.0 << 11 << 1 << true << 3 << "+3.0";
    // With the plus flag set, zero also gets a leading "+". A negative value keeps its own "-",
    // with -2.4 rounded to "-2" at precision 0.
    QTest::newRow("zero with plus, no decimals") << 0.0 << 10.0 << 2 << 0 << true << 0 << "+0";
    QTest::newRow("zero with plus, two decimals") << 0.0 << 1.0 << 2 << 2 << true << 0 << "+0.00";
    QTest::newRow("negative rounds") << -2.4 << 0.0 << 2 << 0 << true << 0 << "-2";
    // Six characters at precision 0 still fit.
    QTest::newRow("six characters stay") << 0.0 << 123456.0 << 2 << 0 << false << 1 << "123456";
    // These rows pin where labels switch to the four-decimal exponent form. "123456" and "1234.50"
    // stay plain, while 1234567 and 123456.79 switch.
    QTest::newRow("seven digits switch")
        << 0.0 << 1234567.0 << 2 << 0 << false << 1 << "1.2346e+06";
    QTest::newRow("long decimals switch")
        << 0.0 << 123456.789 << 2 << 2 << false << 1 << "1.2346e+05";
    QTest::newRow("short decimals stay") << 0.0 << 1234.5 << 2 << 2 << false << 1 << "1234.50";
}

void TestPlotAxes::tickLabels()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, ticks);
    QFETCH(int, precision);
    QFETCH(bool, plus);
    QFETCH(int, index);
    QFETCH(QString, label);
    const QPlotNumericAxis axis("v", minimum, maximum, ticks, 0, precision, plus);
    QCOMPARE(axis.tickLabel(index), label);
}

// The labels are written as the interface language writes numbers (its decimal separator and
// digits, no group separators); which labels switch to the short form does not depend on it.
void TestPlotAxes::tickLabelsInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("label");
    QTest::newRow("German") << "de_DE" << 10.0 << 1 << false << "3,0";
    QTest::newRow("German with plus") << "de_DE" << 10.0 << 1 << true << "+3,0";
    // At 4115, tick 3 is 1234.5, so this row checks that no thousands separator is inserted.
    QTest::newRow("German, no group separator") << "de_DE" << 4115.0 << 2 << false << "1234,50";
    QTest::newRow("Russian") << "ru_RU" << 10.0 << 2 << false << "3,00";
    QTest::newRow("Arabic") << "ar_EG" << 10.0 << 1 << false
                            << QString::fromUtf8("\u0663\u066B\u0660");
    QTest::newRow("English") << "en_US" << 4115.0 << 2 << false << "1234.50";
}

void TestPlotAxes::tickLabelsInTheInterfaceLanguage()
{
    QFETCH(QString, locale);
    QFETCH(double, maximum);
    QFETCH(int, precision);
    QFETCH(bool, plus);
    QFETCH(QString, label);
    // The previous default locale is restored before QCOMPARE. A failing comparison returns from
    // the test, and restoring first means later tests never run in the borrowed locale.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // Eleven ticks over 0..maximum: tick 3 is at three tenths of the range.
    const QPlotNumericAxis axis("v", 0.0, maximum, 11, 0, precision, plus);
    const QString shown = axis.tickLabel(3);
    QLocale::setDefault(before);
    QCOMPARE(shown, label);
}

void TestPlotAxes::valueToPixelAndBack_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");
    // The pixel is round(length * (v - min) / (max - min)), counted from the low end. For example,
    // 4 on 0..10 over 400 pixels gives 160.
    QTest::newRow("low end") << 0.0 << 10.0 << 400 << 0.0 << 0;
    QTest::newRow("high end") << 0.0 << 10.0 << 400 << 10.0 << 400;
    QTest::newRow("inside a zone") << 0.0 << 10.0 << 400 << 4.0 << 160;
    // Here 4 on 0..8 over 5 pixels is 2.5, which rounds up to 3.
    QTest::newRow("half rounds up") << 0.0 << 8.0 << 5 << 4.0 << 3;
    QTest::newRow("negative range") << -5.0 << -1.0 << 100 << -3.0 << 50;
    // Values outside the range extrapolate without clamping: 12 gives 120 and -1 gives -10 on 100
    // pixels.
    QTest::newRow("beyond the range") << 0.0 << 10.0 << 100 << 12.0 << 120;
    QTest::newRow("below the range") << 0.0 << 10.0 << 100 << -1.0 << -10;
}

void TestPlotAxes::valueToPixelAndBack()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, length);
    QFETCH(double, value);
    QFETCH(int, pixel);
    const QPlotNumericAxis axis("v", minimum, maximum, 11, 0, 1, false);
    // The out value starts at a sentinel, so a call that never writes it fails the comparison.
    int out = -12345;
    axis.position(length, value, &out);
    QCOMPARE(out, pixel);
    double back = 0;
    axis.valueAt(length, out, &back);
    // Back to the value within one pixel's worth.
    QVERIFY2(std::fabs(back - value) <= (maximum - minimum) / length,
             qPrintable(QString::number(back)));
}

void TestPlotAxes::zeroRangeDoesNotDivideByZero()
{
    // With min == max == 3, position reports 0 for any value, fraction is 0, and valueAt returns
    // the minimum rather than dividing by the zero span.
    QPlotNumericAxis axis("v", 3, 3, 11, 0, 1, false);
    int out = -1;
    axis.position(200, 7, &out);
    QCOMPARE(out, 0);
    QCOMPARE(axis.fraction(3), 0.0);
    double value = -1;
    axis.valueAt(0, 0, &value);
    QCOMPARE(value, 3.0);
    // A value too far off for any pixel stays a finite offset.
    axis.setRange(0, 1);
    axis.position(1000, 1e300, &out);
    // The exact pixel for 1e300 is far beyond int range. The test only asks that it come out above
    // the axis length instead of wrapping to a negative number.
    QVERIFY(out > 1000);
}

void TestPlotAxes::conversionsWithoutOutput()
{
    // Both conversions take null output pointers, and the test passes as long as neither call
    // crashes.
    const QPlotNumericAxis axis("v", 0, 1, 2, 0, 0, false);
    axis.position(10, 0.5, nullptr);
    axis.valueAt(10, 5, nullptr);
}

void TestPlotAxes::zoneIndexAndOrderOfBounds()
{
    QPlotNumericAxis axis("v", 0, 10, 11, 0, 1, false);
    // The second zone is given reversed, from 8 down to 2.
    axis.zones().append(PlotAxisZone(0, 2, PlotZoneStyle("Very low", Qt::red, Qt::white)));
    axis.zones().append(PlotAxisZone(8, 2, PlotZoneStyle("Middle", Qt::green, Qt::white)));
    QCOMPARE(axis.zoneIndexAt(1), 0);
    // The value 2 matches zone 0 (0..2) at its upper end.
    QCOMPARE(axis.zoneIndexAt(2), 0);
    // zoneIndexAt reads the zone as given; the band for drawing is its lower..upper.
    QCOMPARE(axis.zoneIndexAt(5), -1);
    QCOMPARE(axis.zones().at(1).lower(), 2.0);
    QCOMPARE(axis.zones().at(1).upper(), 8.0);
    // Entries are edited in place.
    axis.zones()[1].to = 13;
    QCOMPARE(axis.zones().at(1).upper(), 13.0);
}

void TestPlotAxes::zoneOverlap_data()
{
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("b2");
    QTest::addColumn<bool>("overlap");
    // Overlap needs a shared span of positive length. Bands that only touch at 2, or an empty band
    // 2..2, do not overlap.
    QTest::newRow("touching") << 0.0 << 2.0 << 2.0 << 4.0 << false;
    QTest::newRow("overlapping") << 0.0 << 2.0 << 1.0 << 3.0 << true;
    QTest::newRow("inside") << 0.0 << 10.0 << 4.0 << 5.0 << true;
    // A reversed first band, 3..1, is treated as overlapping nothing, even though its values lie
    // inside 0..5.
    QTest::newRow("improper first") << 3.0 << 1.0 << 0.0 << 5.0 << false;
    QTest::newRow("empty second") << 0.0 << 5.0 << 2.0 << 2.0 << false;
}

void TestPlotAxes::zoneOverlap()
{
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, b1);
    QFETCH(double, b2);
    QFETCH(bool, overlap);
    QCOMPARE(PlotZoneBounds(a1, a2).overlaps(PlotZoneBounds(b1, b2)), overlap);
    // Both directions are checked, so overlaps must be symmetric.
    QCOMPARE(PlotZoneBounds(b1, b2).overlaps(PlotZoneBounds(a1, a2)), overlap);
}

void TestPlotAxes::zoneEqualityIgnoresSecondText()
{
    PlotZoneStyle a("High", QColor(1, 2, 3, 128), Qt::white);
    PlotZoneStyle b = a;
    b.secondText = "other";
    QVERIFY(a == b);
    b.setSecondColor(Qt::black);
    QVERIFY(a != b);
    // Bounds that differ by 1e-13 still compare equal, but a difference of 1e-9 does not. The text
    // of the style also takes part in zone equality.
    QVERIFY(PlotAxisZone(0, 1, a) == PlotAxisZone(0, 1 + 1e-13, a));
    QVERIFY(PlotAxisZone(0, 1, a) != PlotAxisZone(0, 1 + 1e-9, a));
    QVERIFY(PlotAxisZone(0, 1, a)
            != PlotAxisZone(0, 1, PlotZoneStyle("Low", a.fillColor, Qt::white)));
}

void TestPlotAxes::cloneDropsForcedLabels()
{
    // Precision 2 is set in the constructor, and the separate value precision 3 is set below, so
    // the test can tell the two apart.
    QPlotNumericAxis numeric("Energy", -1, 4, 6, 3, 2, true);
    numeric.setGridVisible(true);
    numeric.setLabelsVisible(true);
    numeric.setLabelsForced(true);
    numeric.setValuePrecision(3);
    numeric.setStep(0.05);
    numeric.zones().append(PlotAxisZone(0, 1, PlotZoneStyle("a", Qt::red, Qt::white)));
    // The clone is heap-allocated and owned here through unique_ptr.
    std::unique_ptr<QPlotAxis> copy(numeric.clone());
    auto *n = dynamic_cast<QPlotNumericAxis *>(copy.get());
    QVERIFY(n);
    // labelsForced is the one setting the clone resets. Every other property set above is expected
    // to carry over.
    QVERIFY(!n->labelsForced());
    QVERIFY(n->isGridVisible());
    QVERIFY(n->labelsVisible());
    QCOMPARE(n->title(), QStringLiteral("Energy"));
    QCOMPARE(n->minimum(), -1.0);
    QCOMPARE(n->maximum(), 4.0);
    QCOMPARE(n->tickCount(), 6);
    QCOMPARE(n->minorTicks(), 3);
    QCOMPARE(n->precision(), 2);
    QCOMPARE(n->valuePrecision(), 3);
    QVERIFY(n->plusSign());
    QCOMPARE(n->step(), 0.05);
    QCOMPARE(n->zones(), numeric.zones());

    QPlotSymbolicAxis symbolic("Organ", QStringList { "a", "b" });
    symbolic.setLabelsForced(true);
    // labelColors() returns a mutable list, so the colour appended here belongs to the original
    // and must appear in the copy.
    symbolic.labelColors().append(Qt::red);
    std::unique_ptr<QPlotAxis> symbolicCopy(symbolic.clone());
    auto *s = dynamic_cast<QPlotSymbolicAxis *>(symbolicCopy.get());
    QVERIFY(s);
    QVERIFY(!s->labelsForced());
    QCOMPARE(s->labels(), symbolic.labels());
    QCOMPARE(s->labelColors(), symbolic.labelColors());
    QCOMPARE(s->kind(), int(QPlotAxis::Symbolic));
}

void TestPlotAxes::symbolicLabels()
{
    // A null entry in the C string array becomes an empty label, but it still counts as a tick.
    const char *texts[] = { "Liver", nullptr, "Lungs" };
    QPlotSymbolicAxis axis("Organ", texts, 3);
    QCOMPARE(axis.tickCount(), 3);
    QCOMPARE(axis.tickLabel(0), QStringLiteral("Liver"));
    QCOMPARE(axis.tickLabel(1), QString());
    // Indices outside 0..count-1 yield an empty string instead of failing.
    QCOMPARE(axis.tickLabel(3), QString());
    QCOMPARE(axis.tickLabel(-1), QString());
    // Out-of-range removals are ignored and leave all three labels.
    axis.removeLabel(-1);
    axis.removeLabel(3);
    QCOMPARE(axis.tickCount(), 3);
    // Removing index 0 shifts the rest down, leaving the empty label first.
    axis.removeLabel(0);
    QCOMPARE(axis.labels(), QStringList({ QString(), "Lungs" }));
    axis.addLabel("Heart");
    QCOMPARE(axis.tickLabel(2), QStringLiteral("Heart"));
    // setLabels replaces the whole list with the first count entries of the array.
    axis.setLabels(texts, 1);
    QCOMPARE(axis.labels(), QStringList { "Liver" });
    const QPlotSymbolicAxis empty("none", QStringList());
    // Unlike the numeric axis, which never reports fewer than two ticks, a symbolic axis with no
    // labels reports zero.
    QCOMPARE(empty.tickCount(), 0);
}

// No widgets or painting are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPlotAxes)
#include "tst_plotaxes.moc"
