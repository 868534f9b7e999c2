/*
 * Draws the legend sample of point series: a horizontal line through the middle when lines are
 * shown, and a centred marker in the pen colour when markers are shown.
 */
#include "qplotcurve.h"

#include "plot/plotdrawing.h"

#include <QPainter>

QPlotCurve::QPlotCurve(const QString &name, const QPen &pen, int kind)
    : QPlotBase(name, pen, kind)
{ }

void QPlotCurve::paintLegendSample(QPainter *painter, int x1, int y1, int x2, int y2)
{
    const int y = (y1 + y2) / 2;
    if (linesVisible()) {
        painter->setPen(m_pen);
        painter->drawLine(x1, y, x2, y);
    }
    if (markersVisible())
        drawPlotMarker(painter, (x1 + x2) / 2, y, markerShape, markerSize, QPen(m_pen.color(), 1),
                       QBrush(m_pen.color()));
}
