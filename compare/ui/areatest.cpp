/*
 * Tests each area of a series against the equally long stretch just before it. The constructor
 * gathers both samples without missing values and runs both tests, and testAreas does this for
 * every area that areaBounds finds.
 */
#include "compare/ui/areatest.h"

#include "analysis/statisticaltests.h"
#include "compare/ui/areastatistics.h"

AreaTest::AreaTest(const PlotPoints &points, int start, int end)
{
    start = std::max(start, 0);
    end = std::min(end, int(points.size()));
    const int m = end - start;
    // Example: area 2..5 takes background indices -1..1, and index -1 reads point 0.
    for (int i = start - m; i < start; ++i) {
        const PlotPoint &point = points.at(std::max(i, 0));
        if (point.hasValue())
            background.append(point.value);
    }
    for (int i = start; i < end; ++i) {
        if (points.at(i).hasValue())
            sample.append(points.at(i).value);
    }
    // left and right are scratch outputs shared by both calls and then dropped.
    double left = 1.0;
    double right = 1.0;
    studentTTest2(background, sample, tTest, left, right);
    mannWhitneyUTest(background, sample, uTest, left, right);
}

QVector<AreaTest> testAreas(const PlotPoints &points)
{
    QVector<AreaTest> tests;
    for (const AreaBounds &bounds : areaBounds(points)) {
        AreaTest test(points, bounds.start, bounds.end);
        test.startName = bounds.startName;
        test.endName = bounds.endName;
        tests.append(test);
    }
    return tests;
}
