/*
 * Builds the Area, Intensity and Energy parameters of the environment cloud from two line plots
 * whose series are paired by index. Each series' present values become a CloudSeries, and
 * toDeviationPairs turns them into (deviation, value) points. Energy values come only from
 * measurements present in both plots at the same index. Once every cloud is appended, updateBounds
 * turns each parameter's points into widened axis ranges.
 */
#include "diagrams/cloudparameter.h"

#include "core/textutils.h"
#include "plot/lineplotwidget.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The present values of a series, in order.
QVector<double> presentValues(const PlotPoints &points)
{
    QVector<double> values;
    values.reserve(points.size());
    for (const PlotPoint &point : points)
        if (point.hasValue())
            values.append(point.value);
    return values;
}

// With deviationWindow 20, a series of 25 values leaves 5 points and one of exactly 20 leaves
// none; one of 19 keeps all 19 values with no deviations, so they sit at deviation 0.
CloudSeries cloudOf(const PlotSeries &series, const QVector<double> &values)
{
    CloudSeries cloud;
    cloud.name = series.name;
    cloud.color = series.color;
    cloud.comments = series.comment;
    cloud.values = values;
    cloud.toDeviationPairs(CloudParameter::deviationWindow);
    return cloud;
}

void widenToNiceRange(double *minimum, double *maximum)
{
    // Adds a tenth of the span on each side, so 2..12 becomes 1..13 before rounding; a zero span
    // uses a tenth of the maximum instead, so 5..5 becomes 4.5..5.5.
    double margin = (*maximum - *minimum) / 10.0;
    if (std::fabs(margin) <= 1e-12)
        margin = *maximum / 10.0;
    *maximum = roundToNiceStep(*maximum + margin, true, 1);
    *minimum = roundToNiceStep(*minimum - margin, false, 1);
}

CloudParameter parameter(const char *name, const char *unit, int valuePrecision)
{
    CloudParameter p;
    // Both strings are translated at run time in the context that their QT_TRANSLATE_NOOP markers
    // register them under.
    p.name = QCoreApplication::translate("EnvironmentCloudWidget", name);
    p.unit = QCoreApplication::translate("EnvironmentCloudWidget", unit);
    p.deviationPrecision = 3;
    p.valuePrecision = valuePrecision;
    return p;
}

} // namespace

void CloudParameter::updateBounds()
{
    double devMin = std::numeric_limits<double>::max();
    double devMax = -devMin;
    double valMin = devMin;
    double valMax = -devMin;
    // Stays false when every cloud is empty, including clouds that toDeviationPairs emptied.
    bool any = false;
    for (const CloudSeries &cloud : qAsConst(clouds)) {
        for (int i = 0; i < cloud.values.size(); ++i) {
            // Values past the end of deviations count as deviation 0, so a cloud shorter than the
            // window pulls the deviation range down to include 0.
            const double deviation = cloud.deviationAt(i);
            devMin = std::min(devMin, deviation);
            devMax = std::max(devMax, deviation);
            valMin = std::min(valMin, cloud.values.at(i));
            valMax = std::max(valMax, cloud.values.at(i));
            any = true;
        }
    }
    if (!any) {
        deviationMinimum = valueMinimum = 0.0;
        deviationMaximum = valueMaximum = 10.0;
        return;
    }
    widenToNiceRange(&devMin, &devMax);
    widenToNiceRange(&valMin, &valMax);
    deviationMinimum = devMin;
    deviationMaximum = devMax;
    valueMinimum = valMin;
    valueMaximum = valMax;
}

QVector<CloudParameter> CloudParameter::fromPlots(const LinePlotWidget &areaPlot,
                                                  const LinePlotWidget &intensityPlot)
{
    CloudParameter area = parameter(QT_TRANSLATE_NOOP("EnvironmentCloudWidget", "Area"),
                                    QT_TRANSLATE_NOOP("EnvironmentCloudWidget", "px"), 0);
    CloudParameter intensity = parameter(QT_TRANSLATE_NOOP("EnvironmentCloudWidget", "Intensity"),
                                         QT_TRANSLATE_NOOP("EnvironmentCloudWidget", "r.u."), 0);
    CloudParameter energy = parameter(QT_TRANSLATE_NOOP("EnvironmentCloudWidget", "Energy"),
                                      QT_TRANSLATE_NOOP("EnvironmentCloudWidget", "10E-2 J"), 2);

    // Series are matched by index, and the extra series of the longer plot are left out.
    const int n = std::min(areaPlot.seriesCount(), intensityPlot.seriesCount());
    for (int i = 0; i < n; ++i) {
        const PlotSeries &a = *areaPlot.series(i);
        const PlotSeries &b = *intensityPlot.series(i);
        area.clouds.append(cloudOf(a, presentValues(a.points)));
        intensity.clouds.append(cloudOf(b, presentValues(b.points)));
        QVector<double> energies;
        // Energy pairs the raw measurements index by index before any filtering, so a point
        // missing in either plot drops that energy; for example area 1000 and intensity 50 give
        // 1000·50·4·0.000001 = 0.2.
        const int count = std::min(a.points.size(), b.points.size());
        for (int k = 0; k < count; ++k) {
            const PlotPoint &pa = a.points.at(k);
            const PlotPoint &pb = b.points.at(k);
            if (pa.hasValue() && pb.hasValue())
                energies.append(pa.value * pb.value * 4 * 0.000001);
        }
        // The energy cloud takes the area series' name, colour and comment.
        energy.clouds.append(cloudOf(a, energies));
    }
    QVector<CloudParameter> parameters { area, intensity, energy };
    for (CloudParameter &p : parameters)
        p.updateBounds();
    return parameters;
}
