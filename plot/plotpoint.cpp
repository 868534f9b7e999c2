/*
 * Copies every point's value, in order, into a new vector.
 */
#include "plot/plotpoint.h"

QVector<double> pointValues(const PlotPoints &points)
{
    QVector<double> values;
    values.reserve(points.size());
    for (const PlotPoint &point : points)
        values.append(point.value);
    return values;
}
