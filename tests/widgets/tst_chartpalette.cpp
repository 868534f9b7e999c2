/*
 * Checks chartPaletteColor against fixed ARGB values: indices 0, 9 and 78 give base colours, and
 * the later rows show that the palette repeats every 79 indices, each further cycle lightening the
 * base colour once more by a factor of 150.
 */
#include "widgets/chartpalette.h"

#include <QtTest>

class TestChartPalette : public QObject
{
    Q_OBJECT

private slots:
    void chartColours_data();
    void chartColours();
};

void TestChartPalette::chartColours_data()
{
    QTest::addColumn<uint>("index");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("first") << 0u << QColor::fromRgba(0xFFEA7F1E);
    QTest::newRow("tenth") << 9u << QColor::fromRgba(0xFF0096D6);
    // 78 is the last index before the palette starts over.
    QTest::newRow("last") << 78u << QColor::fromRgba(0xFFFF00FF);
    QTest::newRow("second cycle") << 79u << QColor::fromRgba(0xFFEA7F1E).lighter(150);
    QTest::newRow("third cycle") << 158u << QColor::fromRgba(0xFFEA7F1E).lighter(150).lighter(150);
    QTest::newRow("second cycle, second colour")
        << 80u << QColor::fromRgba(0xFF46166B).lighter(150);
}

void TestChartPalette::chartColours()
{
    QFETCH(uint, index);
    QFETCH(QColor, colour);
    QCOMPARE(chartPaletteColor(index), colour);
}

QTEST_GUILESS_MAIN(TestChartPalette)
#include "tst_chartpalette.moc"
