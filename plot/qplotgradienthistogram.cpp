/*
 * Draws histogram bars as two nested gradient rectangles, either in the item's two colours or in a
 * record's own colour and a darker shade of it. The legend sample is a bar drawn for a default
 * record, so it shows the item colours.
 */
#include "qplotgradienthistogram.h"

#include "core/imageutils.h"

#include <QPainter>

QPlotGradientHistogram::QPlotGradientHistogram(const QString &name, const QColor &firstColor,
                                               const QColor &secondColor, int tag)
    : QPlotHistogram(name, QPen(Qt::black), QBrush(Qt::black, Qt::DiagCrossPattern), tag)
    , m_firstColor(firstColor)
    , m_secondColor(secondColor)
{ }

void QPlotGradientHistogram::paintLegendSample(QPainter *painter, int x1, int y1, int x2, int y2)
{
    drawBar(painter, x1, y1, x2, y2, PlotValue());
}

void QPlotGradientHistogram::drawBar(QPainter *painter, int x1, int y1, int x2, int y2,
                                     const PlotValue &record)
{
    const QColor c1 = record.colour.isValid() ? record.colour : m_firstColor;
    const QColor c2 = record.colour.isValid() ? record.colour.darker(200) : m_secondColor;
    const QRect rect(QPoint(x1, y1), QPoint(x2, y2));
    painter->save();
    // Equal colours need no gradient, so the bar is filled flat.
    if (c1 == c2) {
        painter->fillRect(rect, c1);
    } else {
        // The outer pass runs c2 to c1 and the pass one pixel inside reverses it; a bar 2 pixels
        // wide or high or less gets only the outer pass.
        drawGradientRect(painter, rect, c2, c1, Qt::transparent);
        const QRect inner = rect.adjusted(1, 1, -1, -1);
        if (inner.isValid())
            drawGradientRect(painter, inner, c1, c2, Qt::transparent);
    }
    painter->restore();
}
