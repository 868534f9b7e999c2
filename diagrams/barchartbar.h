#pragma once

#include <QColor>
#include <QString>

// One named value of a bar chart.
struct BarChartBar
{
    QColor colour;
    QString name;
    double value = 0.0;
    QString description;
};
