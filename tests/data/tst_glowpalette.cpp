/*
 * Tests the two functions that turn a 256-level brightness histogram into a 256-entry colour
 * table. Levels below the first counted glow level are background: white, or the stripe colour on
 * odd levels when striping is on. From that level up, colours are handed out through a fixed list
 * as the pixel count accumulates. The new palette also reserves two top colours for its brightest
 * levels, and the constants hold the colours the tables are expected to contain.
 */
#include "data/glowpalette.h"

#include <QtTest>

namespace {

const QRgb white = 0xFFFFFFFF;
const QRgb stripe = 0xFFFAFAFA;
const QVector<QRgb> oldList = { 0xFFF9D158, 0xFFF6B26C, 0xFFF39181, 0xFFFA5890,
                                0xFFBD58D0, 0xFF8700D5, 0xFF060BFF, 0xFF2284FF,
                                0xFF3EC6FF, 0xFF3EF1FF, 0xFF3EF1FF };
const QVector<QRgb> mainList = { 0xFFF9D158, 0xFFF6B26C, 0xFFF39181, 0xFFFA5890, 0xFFBD58D0,
                                 0xFF8700D5, 0xFF060BFF, 0xFF2284FF, 0xFF3EC6FF };
const QRgb topRed = 0xFFFF0000;
const QRgb topPink = 0xFFFF5076;

// Builds a histogram from (level, count) pairs; levels that are not listed stay at zero.
Histogram levels(std::initializer_list<std::pair<int, int>> counts)
{
    Histogram histogram {};
    for (const auto &level : counts)
        histogram[std::size_t(level.first)] = level.second;
    return histogram;
}

} // namespace

class tst_GlowPalette : public QObject
{
    Q_OBJECT

private slots:
    void background_data()
    {
        QTest::addColumn<bool>("striped");
        QTest::newRow("plain") << false;
        QTest::newRow("striped") << true;
    }

    void background()
    {
        // An empty histogram is background everywhere; level 0 never counts as glow.
        QFETCH(bool, striped);
        // An empty histogram and one with pixels only at level 0 must both give pure background.
        for (const Histogram &histogram : { Histogram {}, levels({ { 0, 500 } }) }) {
            for (const QVector<QRgb> &table : { oldPaletteColorTable(histogram, striped),
                                                newPaletteColorTable(histogram, striped) }) {
                QCOMPARE(table.size(), 256);
                for (int level = 0; level < 256; ++level)
                    QCOMPARE(table.at(level), striped && level % 2 ? stripe : white);
            }
        }
    }

    void oldPaletteOneColourPerPixelShare()
    {
        // Eleven levels of one pixel each: every level moves on to the next colour.
        Histogram histogram {};
        for (int level = 10; level <= 20; ++level)
            histogram[std::size_t(level)] = 1;
        // With eleven pixels in all, the colour advances at every counted level. Level 10 already
        // has the second entry and level 19 the last, which then holds all the way to 255.
        const QVector<QRgb> table = oldPaletteColorTable(histogram, false);
        QCOMPARE(table.at(9), white);
        QCOMPARE(table.at(10), oldList.at(1));
        QCOMPARE(table.at(18), oldList.at(9));
        QCOMPARE(table.at(19), oldList.at(10));
        QCOMPARE(table.at(20), oldList.at(10));
        QCOMPARE(table.at(255), oldList.at(10));
    }

    void oldPaletteDimLevelsShareTheFirstColour()
    {
        // 100 pixels, a share of 9: eight dim pixels stay in the first colour.
        Histogram histogram = levels({ { 255, 89 } });
        // 89 pixels at level 255 plus one each at levels 50 to 60 make 100 pixels.
        for (int level = 50; level <= 60; ++level)
            histogram[std::size_t(level)] = 1;
        // The table is striped, so the background below level 50 alternates: level 48 is white and
        // level 49 takes the stripe colour.
        const QVector<QRgb> table = oldPaletteColorTable(histogram, true);
        QCOMPARE(table.at(48), white);
        QCOMPARE(table.at(49), stripe);
        QCOMPARE(table.at(50), oldList.at(0));
        // Levels 50 to 57 keep the first colour and level 58 moves to the second, which lasts up
        // to 254; level 255 alone takes the third.
        QCOMPARE(table.at(57), oldList.at(0));
        QCOMPARE(table.at(58), oldList.at(1));
        QCOMPARE(table.at(254), oldList.at(1));
        QCOMPARE(table.at(255), oldList.at(2));
    }

    void oldPaletteFollowsItsListInOrder()
    {
        Histogram histogram {};
        // Counts spread pseudo-randomly over every level, so the table goes through many steps.
        for (int level = 1; level < 256; ++level)
            histogram[std::size_t(level)] = (level * 37) % 101;
        const QVector<QRgb> table = oldPaletteColorTable(histogram, false);
        int last = 0;
        for (int level = 1; level < 256; ++level) {
            // lastIndexOf places each colour at its last position in the list. The checks below
            // require that position never to step back as the level rises.
            const int index = oldList.lastIndexOf(table.at(level));
            QVERIFY2(index >= 0, qPrintable(QString::number(level)));
            QVERIFY(index >= last || (index == 9 && last == 10));
            last = qMax(index, last);
        }
        QCOMPARE(table.at(255), oldList.at(10));
    }

    void newPaletteTopColours()
    {
        // Ten levels of ten pixels, a share of ten: the main colours run out at level 9, and the
        // brightest 3 % of the rest (levels 10 and above) take red, the next ones pink.
        Histogram histogram {};
        for (int level = 1; level <= 10; ++level)
            histogram[std::size_t(level)] = 10;
        const QVector<QRgb> table = newPaletteColorTable(histogram, false);
        QCOMPARE(table.at(0), white);
        // Here level n takes main entry n, so the first entry is not used for these counts.
        for (int level = 1; level <= 8; ++level)
            QCOMPARE(table.at(level), mainList.at(level));
        QCOMPARE(table.at(9), topPink);
        QCOMPARE(table.at(10), topRed);
        QCOMPARE(table.at(255), topRed);
    }

    void newPaletteWithoutTop()
    {
        // A single bright pixel never uses up the main colours.
        const QVector<QRgb> table = newPaletteColorTable(levels({ { 255, 1 } }), false);
        // Every level below the single bright pixel is background.
        QCOMPARE(table.at(254), white);
        QCOMPARE(table.at(255), mainList.at(1));
    }
};

QTEST_GUILESS_MAIN(tst_GlowPalette)
#include "tst_glowpalette.moc"
