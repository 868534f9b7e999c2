/*
 * Tests Spectrum as a 256-level table of counts: each case builds a TSpectrum from (level, count)
 * pairs, sets it, and checks the derived values, the properties scripts read, the change signal,
 * and loading from an LVDNode child whose "filtered" leaf holds "|"-separated numbers. The
 * expectations leave level 0 and counts of zero or below out of every derived value.
 */
#include "data/lvdnode.h"
#include "data/spectrum.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Levels = QList<QPair<int, int>>; // (level, count)

// Levels not listed stay 0 because the array is value-initialised; each level must lie inside the
// array, and a level listed twice keeps its last count.
TSpectrum countsOf(const Levels &levels)
{
    TSpectrum counts {};
    for (const auto &level : levels)
        counts[std::size_t(level.first)] = level.second;
    return counts;
}

// Joins count consecutive numbers starting at first, e.g. numbers(3) gives "1|2|3" and
// numbers(300) runs from 1 to 300.
QString numbers(int count, int first = 1)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::number(first + i);
    return parts.join(QLatin1Char('|'));
}

} // namespace

class tst_Spectrum : public QObject
{
    Q_OBJECT

private slots:
    void derivedValues_data()
    {
        QTest::addColumn<Levels>("levels");
        // Order of the six values as the test reads them. In the expectations, width is maxI minus
        // minI, peakI is the level holding max, and midI is the count-weighted mean level with the
        // fraction dropped.
        QTest::addColumn<QList<int>>("expected"); // max, maxI, minI, midI, peakI, width
        QTest::newRow("empty") << Levels() << QList<int>({ 0, 0, 0, 0, 0, 0 });
        QTest::newRow("only level 0") << Levels({ { 0, 1000 } })
                                      << QList<int>({ 0, 0, 0, 0, 0, 0 });
        QTest::newRow("tie goes to the lower level")
            << Levels({ { 10, 5 }, { 20, 5 } }) << QList<int>({ 5, 20, 10, 15, 10, 10 });
        // (3·1 + 4·2) / 3 = 11/3, truncated to 3; peak is 4, the level with count 2.
        QTest::newRow("mean truncated") << Levels({ { 3, 1 }, { 4, 2 } })
                                        << QList<int>({ 2, 4, 3, 3, 4, 1 });
        // Only level 9 is occupied, so it is minimum, maximum, mean and peak alike, and the width
        // is 0.
        QTest::newRow("negative counts are not occupied")
            << Levels({ { 5, -4 }, { 9, 2 }, { 200, -1 } }) << QList<int>({ 2, 9, 9, 9, 9, 0 });
        // Level 0's 50 is ignored, so max is 3 at level 255; the mean is (1·1 + 255·3) / 4 = 766/4
        // = 191.5, giving 191, and the width is 255 − 1 = 254.
        QTest::newRow("full range") << Levels({ { 1, 1 }, { 255, 3 }, { 0, 50 } })
                                    << QList<int>({ 3, 255, 1, 191, 255, 254 });
    }

    void derivedValues()
    {
        QFETCH(Levels, levels);
        QFETCH(QList<int>, expected);
        Spectrum spectrum;
        spectrum.setSpectrum(countsOf(levels));
        const QList<int> actual { spectrum.max(),         spectrum.maxIntencity(),
                                  spectrum.minIntencity(), spectrum.midIntencity(),
                                  spectrum.peakIntencity(), spectrum.width() };
        QCOMPARE(actual, expected);
        // Scripts read the same values through the properties.
        QCOMPARE(spectrum.property("midIntencity").toInt(), expected.at(3));
        QCOMPARE(spectrum.property("width").toInt(), expected.at(5));
    }

    void signals_()
    {
        Spectrum spectrum;
        QSignalSpy changed(&spectrum, &Spectrum::spectrumChanged);
        const TSpectrum counts = countsOf({ { 7, 3 } });
        spectrum.setSpectrum(counts);
        QCOMPARE(changed.count(), 1);
        spectrum.setSpectrum(counts);
        // Setting counts equal to the current ones emits nothing, while each reset emits even when
        // nothing changes, so the count goes from 1 to 3 after two resets.
        QCOMPARE(changed.count(), 1); // the same counts say nothing
        spectrum.reset();
        spectrum.reset();
        QCOMPARE(changed.count(), 3); // a reset always does
        QCOMPARE(spectrum.maxIntencity(), 0);
    }

    void spectrumData()
    {
        Spectrum spectrum;
        spectrum.setSpectrum(countsOf({ { 0, 4 }, { 255, 9 } }));
        // The list property holds one entry per level, from level 0 to level 255.
        const QVariantList data = spectrum.property("spectrumData").toList();
        QCOMPARE(data.size(), 256);
        QCOMPARE(data.first().toInt(), 4);
        QCOMPARE(data.last().toInt(), 9);
        QCOMPARE(spectrum.property("spectrum").value<TSpectrum>(), spectrum.spectrum());
    }

    void load_data()
    {
        QTest::addColumn<QString>("filtered"); // null: no leaf
        QTest::addColumn<Levels>("expected");
        QTest::addColumn<int>("occupied"); // levels with a count
        QTest::newRow("three numbers")
            << QStringLiteral("5|0|7") << Levels({ { 0, 5 }, { 2, 7 } }) << 2;
        // Only the first 256 numbers are kept, so level i holds i + 1 and every level is occupied.
        QTest::newRow("more than 256 numbers")
            << numbers(300) << Levels({ { 0, 1 }, { 255, 256 } }) << 256;
        // The unreadable first entry still takes level 0, which is why 3 lands at level 1.
        QTest::newRow("not a number counts 0") << QStringLiteral("x|3") << Levels({ { 1, 3 } }) << 1;
        // A child without the leaf still loads, succeeds and signals, but leaves every level at 0.
        QTest::newRow("no leaf") << QString() << Levels() << 0;
    }

    void load()
    {
        QFETCH(QString, filtered);
        QFETCH(Levels, expected);
        QFETCH(int, occupied);
        LVDNode finger;
        LVDNode *node = finger.addChild(QStringLiteral("spectrum"));
        if (!filtered.isNull())
            node->setString(QStringLiteral("filtered"), filtered);

        Spectrum spectrum;
        // A count set beforehand at level 100 must be gone afterwards, so the count of occupied
        // levels proves that load replaces the table and does not merge into it.
        spectrum.setSpectrum(countsOf({ { 100, 1 } })); // replaced whatever the leaf holds
        QSignalSpy changed(&spectrum, &Spectrum::spectrumChanged);
        QVERIFY(spectrum.load(&finger, QStringLiteral("spectrum")));
        QCOMPARE(changed.count(), 1);
        const TSpectrum counts = spectrum.spectrum();
        for (const auto &level : expected)
            QCOMPARE(counts[std::size_t(level.first)], level.second);
        int nonZero = 0;
        for (int count : counts)
            nonZero += count != 0;
        QCOMPARE(nonZero, occupied);
    }

    void loadWithoutChild()
    {
        LVDNode finger;
        finger.addChild(QStringLiteral("contour"));
        Spectrum spectrum;
        spectrum.setSpectrum(countsOf({ { 100, 1 } }));
        QSignalSpy changed(&spectrum, &Spectrum::spectrumChanged);
        // Loading fails without a "spectrum" child and with a null node; both leave the earlier
        // counts in place and emit nothing.
        QVERIFY(!spectrum.load(&finger, QStringLiteral("spectrum")));
        QVERIFY(!spectrum.load(nullptr, QStringLiteral("spectrum")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(spectrum.maxIntencity(), 100);
    }
};

QTEST_GUILESS_MAIN(tst_Spectrum)
#include "tst_spectrum.moc"
