#pragma once

#include "plot/plotpoint.h"

#include <QColor>
#include <QString>
#include <QVector>

// Where a time series is cut into areas: every stretch from one labelled point to the next, the
// stretch before the first label and the one after the last. The last point of a series closes
// an area but never starts one.
struct AreaBounds
{
    int start = 0;
    // Exclusive.
    int end = 0;
    // The label of the first point ("Begin" for an unlabelled first point of the series).
    QString startName;
    // The label of the point that closes the area ("End" for the last area).
    QString endName;
};

QVector<AreaBounds> areaBounds(const PlotPoints &points);

// One area of a time series with the mean and sample deviation of its present values.
class AreaStatistics
{
public:
    AreaStatistics() = default;
    // Mean and deviation of points start..end-1. With window > 0 only the window points in the
    // middle count, and a shorter stretch keeps both at 0. Missing values are left out.
    AreaStatistics(const PlotPoints &points, int start, int end, int window);

    QString name;
    double mean = 0.0;
    double deviation = 0.0;
    // Seconds from the area's first point to the point that closes it.
    qint64 length = 0;
    int pointCount = 0;
};

// The areas of a series in order; window as in AreaStatistics, -1 for none.
QVector<AreaStatistics> splitIntoAreas(const PlotPoints &points, int window);

// The activity level of the environment comes from the deviation of the middle 360 points of
// an area of the Area plot; shorter areas have none.
constexpr int activityWindow = 360;
bool hasActivityLevel(const AreaStatistics &area);
double activityLevel(const AreaStatistics &area);
// The activity class 1..6 of a level; bounds belong to the lower class, and a level that is not
// a number is class 1.
int activityClass(double level);
QColor activityLevelColor(double level);
// The colour of a class 1..6, and the text colour that reads on it.
QColor activityClassColor(int activityClass);
QColor activityClassTextColor(int activityClass);

// An area's length as "hh:mm:ss", or "mm:ss" below an hour; hours do not wrap at a day.
QString areaLengthText(qint64 seconds);
