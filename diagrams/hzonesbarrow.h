#pragma once

#include <QColor>
#include <QRect>
#include <QString>

// One value row of a zone bar: a bar from the scale's zero to the value, or, in a range row, a
// second bar from zero to a second value. The positions are set by the bar's recalculation and
// the rectangles by its last paint.
struct HZonesBarRow
{
    QString name;
    QColor color;
    double value = 0;
    QString suffix;
    QString description;
    double position = 0;
    QRect barRect;
    bool isRange = false;
    QColor color2;
    double value2 = 0;
    double position2 = 0;
    QString suffix2;
    QRect barRect2;
};
