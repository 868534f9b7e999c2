#pragma once

#include "plot/qplotbase.h"

// Base of the point series: the legend sample is a line and a marker.
class QPlotCurve : public QPlotBase
{
public:
    QPlotCurve(const QString &name, const QPen &pen, int kind);

    void paintLegendSample(QPainter *painter, int x1, int y1, int x2, int y2) override;
};
