/*
 * Plots a contour's inner distance, outer distance and glow width as three point series over the
 * ray angle in degrees. Each call rescales the distance axis to the largest outer distance plus 10
 * %, turns every ray angle into 0..360 degrees after removing the rotation, sorts the rays by
 * angle and rebuilds the three series from them.
 */
#include "isolineplot.h"

#include "data/contour.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"

#include <algorithm>
#include <cmath>

namespace {

// One contour ray: its angle in degrees, its two distances and width, which is outer minus inner.
struct Ray
{
    double degrees;
    int inner;
    int outer;
    double width;
};

QPlotPointsArray *curve(const QString &name, const QColor &colour, int size)
{
    auto *item = new QPlotPointsArray(name, QPen(colour), QPen(Qt::black, 1, Qt::DotLine));
    item->reserve(size);
    return item;
}

} // namespace

IsolinePlot::IsolinePlot(QWidget *parent)
    : QPlotWidget(QString(), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setLegendVisible(true);
    double low = 0;
    double high = 359;
    int divisions = 0;
    niceRange(&low, true, &high, false, &divisions);
    auto *angleAxis = new QPlotNumericAxis(tr("Angle (degree)"), low, high, 13, 0, 0, false);
    angleAxis->setGridVisible(true);
    angleAxis->setLabelsVisible(true);
    angleAxis->setStep((high - low) / 100);
    setXAxis(angleAxis);
    auto *distanceAxis = new QPlotNumericAxis(tr("Distance"), 0, 10, 11, 0, 0, false);
    distanceAxis->setGridVisible(true);
    distanceAxis->setLabelsVisible(true);
    setYAxis(distanceAxis);
}

void IsolinePlot::setContour(const Contour *contour, int fallbackTop, double rotation)
{
    if (!contour) {
        setContourData({}, {}, {}, fallbackTop, rotation);
        return;
    }
    setContourData(contour->iDist(), contour->oDist(), contour->angles(), fallbackTop, rotation);
}

void IsolinePlot::setContourData(const QVector<int> &iDist, const QVector<int> &oDist,
                                 const QVector<double> &angles, int fallbackTop, double rotation)
{
    clearPlots();
    const int largestOuter = oDist.isEmpty() ? 0 : *std::max_element(oDist.cbegin(), oDist.cend());
    // Example: a largest outer distance of 200 gives high 220 before niceRange rounds it; with no
    // positive outer distance, fallbackTop takes its place.
    const double top = largestOuter > 0 ? largestOuter : fallbackTop;
    double low = 0;
    double high = top + top * 0.1;
    int divisions = 0;
    niceRange(&low, false, &high, false, &divisions);
    auto *distanceAxis = static_cast<QPlotNumericAxis *>(yAxis());
    distanceAxis->setRange(low, high);
    // One tick every 10; bounded, so that a stray huge distance cannot size the tick loop.
    distanceAxis->setTickCount(int(qBound(0.0, high / 10, 1000.0)) + 1);
    distanceAxis->setStep((high - low) / 100);

    // Entries beyond the shortest of the three lists are ignored.
    const int count = std::min({ iDist.size(), oDist.size(), angles.size() });
    QVector<Ray> rays;
    rays.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Adding 2π first keeps small negative results of the rotation positive. Example: angle
        // 0.5 with rotation 1.0 gives 2π − 0.5, about 5.78 radians or 331 degrees. A non-finite
        // angle or rotation drops the ray.
        double a = angles.at(i) + 2 * M_PI - rotation;
        if (!std::isfinite(a))
            continue;
        // Folded into 0..2π, 2π itself kept (a ray at 0 without rotation plots at 360); far-off
        // angles are reduced first, so that they take no long loops.
        if (std::fabs(a) > 64 * M_PI)
            a = std::fmod(a, 2 * M_PI);
        while (a < 0)
            a += 2 * M_PI;
        while (a > 2 * M_PI)
            a -= 2 * M_PI;
        // Width is computed in 64 bits so that extreme distances cannot overflow the int
        // subtraction.
        rays.append({ a * 180 / M_PI, iDist.at(i), oDist.at(i),
                      double(qint64(oDist.at(i)) - iDist.at(i)) });
    }
    // stable_sort keeps rays with equal angles in their input order, so the curves join them the
    // same way on every call.
    std::stable_sort(rays.begin(), rays.end(),
                     [](const Ray &a, const Ray &b) { return a.degrees < b.degrees; });

    QPlotPointsArray *inner = curve(tr("Inner contour"), QColor(0x00, 0x96, 0xD6), rays.size());
    QPlotPointsArray *outer = curve(tr("Outer contour"), QColor(0xD3, 0x11, 0x45), rays.size());
    QPlotPointsArray *width = curve(tr("Glow width"), QColor(0x00, 0xA1, 0x4B), rays.size());
    // Each ray adds one point to all three curves, so the curves share their angles.
    for (const Ray &ray : rays) {
        inner->addPoint(ray.inner, ray.degrees, -1, -1);
        outer->addPoint(ray.outer, ray.degrees, -1, -1);
        width->addPoint(ray.width, ray.degrees, -1, -1);
    }
    addPlot(inner);
    addPlot(outer);
    addPlot(width);
    setLegendVisible(true);
}
