/*
 * Cuts a plotted time series into areas at its labelled points and summarises each one. areaBounds
 * finds the stretches, AreaStatistics takes the mean and sample deviation of a stretch or of a
 * centred window of it, and splitIntoAreas adds the name, length and point count. The activity
 * helpers turn an area's deviation into a level, a class 1..6 and its colours, and areaLengthText
 * formats a length.
 */
#include "compare/ui/areastatistics.h"

#include <QCoreApplication>

#include <cmath>

QVector<AreaBounds> areaBounds(const PlotPoints &points)
{
    QVector<AreaBounds> bounds;
    const int n = points.size();
    // With fewer than two points no stretch can be closed, so the list stays empty.
    if (n < 2)
        return bounds;
    int b = 0;
    // Point 0 is never a cut; its label only names the first area. Example: five points with a
    // label only at index 2 give area 0..2 ("Begin" to that label) and area 2..4 (that label to
    // "End").
    for (int i = 1; i < n; ++i) {
        if (points.at(i).label.isEmpty())
            continue;
        AreaBounds area;
        area.start = b;
        area.end = i;
        area.startName = b == 0 && points.at(0).label.isEmpty()
            ? QCoreApplication::translate("AreaStatistics", "Begin")
            : points.at(b).label;
        area.endName = points.at(i).label;
        bounds.append(area);
        b = i;
    }
    // A label on the last point already closed the last area, so no trailing area is added.
    if (b < n - 1) {
        AreaBounds area;
        area.start = b;
        area.end = n - 1;
        // The stretch after the last label is named after it; without any label it has no name.
        area.startName = points.at(b).label;
        area.endName = QCoreApplication::translate("AreaStatistics", "End");
        bounds.append(area);
    }
    return bounds;
}

AreaStatistics::AreaStatistics(const PlotPoints &points, int start, int end, int window)
{
    start = std::max(start, 0);
    end = std::min(end, int(points.size()));
    // A stretch shorter than the window keeps mean and deviation at 0. A window of -1 never
    // triggers this.
    if (end - start <= 0 || end - start < window)
        return;
    if (window > 0 && window < end - start) {
        // Centres the window. Example: start 0, end 400, window 360 gives start 20 and end 380.
        start += (end - start - window) / 2;
        end = start + window;
    }
    double sum = 0.0;
    int k = 0;
    for (int i = start; i < end; ++i) {
        if (points.at(i).hasValue()) {
            sum += points.at(i).value;
            ++k;
        }
    }
    // When no point has a value, mean and deviation stay 0.
    if (k == 0)
        return;
    mean = sum / k;
    // A single value has no sample deviation, so it stays 0.
    if (k == 1)
        return;
    double squares = 0.0;
    for (int i = start; i < end; ++i) {
        if (points.at(i).hasValue())
            squares += (points.at(i).value - mean) * (points.at(i).value - mean);
    }
    deviation = std::sqrt(squares / (k - 1));
}

QVector<AreaStatistics> splitIntoAreas(const PlotPoints &points, int window)
{
    QVector<AreaStatistics> areas;
    for (const AreaBounds &bounds : areaBounds(points)) {
        AreaStatistics area(points, bounds.start, bounds.end, window);
        area.name = bounds.startName;
        // The length runs from the first point's time to the closing point's time, while the
        // statistics stop before the closing point.
        area.length = points.at(bounds.end).time - points.at(bounds.start).time;
        area.pointCount = bounds.end - bounds.start;
        areas.append(area);
    }
    return areas;
}

bool hasActivityLevel(const AreaStatistics &area)
{
    return area.pointCount >= activityWindow;
}

double activityLevel(const AreaStatistics &area)
{
    return area.deviation / 2.96;
}

int activityClass(double level)
{
    // The comparisons are strict, so a bound goes to the lower class: 75 is class 4 and 75.1 is
    // class 5. NaN fails every test and lands in class 1.
    if (level > 100)
        return 6;
    if (level > 75)
        return 5;
    if (level > 55)
        return 4;
    if (level > 40)
        return 3;
    if (level > 25)
        return 2;
    return 1;
}

QColor activityLevelColor(double level)
{
    return activityClassColor(activityClass(level));
}

QColor activityClassColor(int activityClass)
{
    static const char *const colors[] = { "#004693", "#00a14b", "#6cb33e",
                                          "#fff353", "#e87d1d", "#d31145" };
    // Out-of-range classes are clamped, so 0 takes class 1's colour and 7 takes class 6's.
    return QColor(QLatin1String(colors[std::clamp(activityClass, 1, 6) - 1]));
}

QColor activityClassTextColor(int activityClass)
{
    // White text on classes 1 and 6 and beyond; black on the classes between.
    return activityClass <= 1 || activityClass >= 6 ? QColor(Qt::white) : QColor(Qt::black);
}

QString areaLengthText(qint64 seconds)
{
    const QLatin1Char zero('0');
    // Example: -3725 gives sign "-", total 3725, 1 hour, 2 minutes and 5 seconds, so "-01:02:05".
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    const qint64 total = std::abs(seconds);
    const qint64 hours = total / 3600;
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg((total % 3600) / 60, 2, 10, zero).arg(total % 60, 2, 10, zero);
    if (hours == 0)
        return sign + minutesAndSeconds;
    return sign + QStringLiteral("%1:%2").arg(hours, 2, 10, zero).arg(minutesAndSeconds);
}
