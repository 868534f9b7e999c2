#include "analysis/histogram.h"

#include "syntheticframes.h"

#include <QtTest>

#include <map>

Q_DECLARE_METATYPE(Histogram)

namespace {

Histogram makeHistogram(const std::map<int, int> &counts)
{
    Histogram h {};
    for (const auto &entry : counts)
        h[std::size_t(entry.first)] = entry.second;
    return h;
}

} // namespace

class tst_Histogram : public QObject
{
    Q_OBJECT

private slots:
    void computeHistogramCountsEveryPixel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("litEvery"); // 1: every pixel as drawn; n: only every n-th pixel lit
        QTest::addColumn<int>("levels"); // the levels drawn are those below this
        QTest::newRow("odd size") << 37 << 13 << 1 << 256;
        QTest::newRow("one pixel") << 1 << 1 << 1 << 256;
        QTest::newRow("640x480") << 640 << 480 << 1 << 256;
        QTest::newRow("a block, a word and a tail") << 45 << 1 << 1 << 256;
        // Single lit pixels at every place of a black block and of a black word.
        QTest::newRow("sparse, mostly black") << 640 << 48 << 29 << 256;
        QTest::newRow("sparse, block, word and tail") << 45 << 3 << 11 << 256;
        // Dark pixels, as the camera's background has them, are counted in pairs: every pair of
        // levels 0..31, blocks of dark words among words with a level just above them, and dark
        // words among black ones.
        QTest::newRow("dark levels") << 370 << 285 << 1 << 32;
        QTest::newRow("dark levels and 32, 33") << 101 << 37 << 1 << 34;
        QTest::newRow("dark levels, sparse") << 93 << 21 << 3 << 32;
    }
    void computeHistogramCountsEveryPixel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, litEvery);
        QFETCH(int, levels);
        auto frame = SyntheticFrames::uniformNoise(width, height, 7);
        for (std::size_t i = 0; i < frame.size(); ++i) {
            if (i % std::size_t(litEvery) != 0)
                frame[i] = 0;
            else if (litEvery > 1)
                frame[i] = std::uint8_t(1 + i % std::size_t(levels - 1)); // never black
            else
                frame[i] = std::uint8_t(frame[i] % levels);
        }
        Histogram expected {};
        for (std::uint8_t v : frame)
            ++expected[v];
        Histogram h;
        h.fill(-5); // old contents are discarded
        computeHistogram(frame.data(), width, height, h);
        QVERIFY(h == expected);
    }

    void computeHistogramOfCameraFrame()
    {
        const int width = 370;
        const int height = 285;
        const auto frame = SyntheticFrames::glowFrame(width, height, 3);
        Histogram expected {};
        for (std::uint8_t v : frame)
            ++expected[v];
        Histogram h;
        computeHistogram(frame.data(), width, height, h);
        QVERIFY(h == expected);
    }

    void computeHistogramOfNothing()
    {
        Histogram h;
        h.fill(3);
        computeHistogram(nullptr, 0, 10, h);
        QVERIFY(h == Histogram {});
    }

    void autoThreshold_data()
    {
        QTest::addColumn<Histogram>("histogram");
        QTest::addColumn<int>("threshold");
        QTest::newRow("empty histogram") << Histogram {} << 0;
        QTest::newRow("all black") << makeHistogram({ { 0, 105450 } }) << 1;
        QTest::newRow("all white: level 255 never enters the test")
            << makeHistogram({ { 255, 105450 } }) << 0;
        QTest::newRow("white and black") << makeHistogram({ { 255, 9000 }, { 0, 1000 } }) << 1;
        // The first rise seen from the bright end: level 50 holds 1 % and is background.
        QTest::newRow("rise at 50")
            << makeHistogram({ { 50, 100 }, { 40, 1000 }, { 0, 8900 } }) << 51;
        // A rise above level 157 is not taken there: it holds until level 157 unless the counts
        // fall again before, and then the next rise counts.
        QTest::newRow("rise above 157 held until 157")
            << makeHistogram({ { 200, 500 }, { 100, 300 }, { 99, 600 }, { 0, 8600 } }) << 158;
        QTest::newRow("rise above 157 falls again")
            << makeHistogram({ { 200, 500 }, { 170, 100 }, { 100, 300 }, { 0, 9100 } }) << 101;
        // Rises at levels holding less than 1 % of the pixels do not count.
        QTest::newRow("rises under 1 percent")
            << makeHistogram({ { 120, 50 }, { 60, 80 }, { 30, 500 }, { 0, 9370 } }) << 31;
        QTest::newRow("rise at 157 taken") << makeHistogram({ { 157, 500 }, { 0, 9500 } }) << 158;
        QTest::newRow("rise at 158 taken at 157")
            << makeHistogram({ { 158, 500 }, { 0, 9500 } }) << 158;
    }
    void autoThreshold()
    {
        QFETCH(Histogram, histogram);
        QFETCH(int, threshold);
        QCOMPARE(::autoThreshold(histogram), threshold);
    }

    void helpers()
    {
        const Histogram h = makeHistogram({ { 0, 10 }, { 3, 5 }, { 7, 5 }, { 9, 2 } });
        QCOMPARE(histogramMaxLevel(h), 9);
        QCOMPARE(histogramPeakCount(h), 5);
        QCOMPARE(histogramMinLevel(h, false), 3);
        QCOMPARE(histogramMinLevel(h, true), 0);
        QCOMPARE(histogramMeanLevel(h), 5); // 68 / 12, truncated; level 0 ignored
        QCOMPARE(histogramModeLevel(h, false), 3); // the lower of two equal counts
        QCOMPARE(histogramModeLevel(h, true), 0);
        QCOMPARE(histogramWeightedSum(h, 0, 255), std::int64_t(68));
        QCOMPARE(histogramWeightedSum(h, 4, 9), std::int64_t(53));
        QCOMPARE(histogramWeightedSum(h, 5, 4), std::int64_t(0));
        QCOMPARE(histogramCountSum(h, 0, 255), std::int64_t(22));
        QCOMPARE(histogramCountSum(h, 3, 7), std::int64_t(10));
        QCOMPARE(histogramCountSum(h, 8, 3), std::int64_t(0));
        QCOMPARE(histogramFirstLevel(h, false), 3);
        QCOMPARE(histogramFirstLevel(h, true), 0);
    }

    void helpersOnEdgeHistograms()
    {
        const Histogram black = makeHistogram({ { 0, 50 } });
        QCOMPARE(histogramMeanLevel(black), 0);
        QCOMPARE(histogramMaxLevel(black), 0);
        QCOMPARE(histogramPeakCount(black), 0);
        QCOMPARE(histogramMinLevel(black, false), 0);
        QCOMPARE(histogramModeLevel(black, false), 0);
        QCOMPARE(histogramFirstLevel(black, false), 255);

        // Counts that a histogram cannot hold (below 0) are left out of the mean.
        const Histogram odd = makeHistogram({ { 0, 9 }, { 3, -5 }, { 10, 4 }, { 20, 1 } });
        QCOMPARE(histogramMeanLevel(odd), 12); // 60 / 5
        QCOMPARE(histogramMeanLevel(makeHistogram({ { 200, -3 } })), 0);
        // Full counts at every level: the sums pass 2^32.
        Histogram full;
        full.fill(2147483647);
        QCOMPARE(histogramMeanLevel(full), 128);

        const Histogram white = makeHistogram({ { 255, 50 } });
        QCOMPARE(histogramMaxLevel(white), 255);
        QCOMPARE(histogramMinLevel(white, false), 255);
        QCOMPARE(histogramMeanLevel(white), 255);
        QCOMPARE(histogramFirstLevel(white, true), 255);

        // Sums of a full 640 x 480 frame at 255, times the weights a caller applies, stay exact.
        const Histogram bright = makeHistogram({ { 255, 640 * 480 } });
        QCOMPARE(histogramWeightedSum(bright, 1, 255) * 41, std::int64_t(255) * 640 * 480 * 41);
    }
};

QTEST_GUILESS_MAIN(tst_Histogram)
#include "tst_histogram.moc"
