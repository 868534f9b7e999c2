/*
 * Draws box-and-whisker glyphs with gradient boxes and a white centre outlined in the second
 * colour, through the base class's drawing hooks. setColors also rebuilds the centre pen and
 * brush, so colours should be changed through it and not field by field.
 */
#include "qgradienplotboxwhiskers.h"

#include "core/imageutils.h"

#include <QPainter>

QGradienPlotBoxWhiskers::QGradienPlotBoxWhiskers(const QString &name, const QColor &firstColor,
                                                 const QColor &secondColor)
    : QPlotBoxWhiskers(name, QPen(Qt::black))
{
    setColors(firstColor, secondColor);
}

void QGradienPlotBoxWhiskers::setColors(const QColor &firstColor, const QColor &secondColor)
{
    m_firstColor = firstColor;
    m_secondColor = secondColor;
    m_centrePen = QPen(secondColor);
    m_centreBrush = QBrush(Qt::white);
}

void QGradienPlotBoxWhiskers::drawBox(QPainter *painter, int x1, int y1, int x2, int y2)
{
    painter->save();
    const QRect rect(QPoint(x1, y1), QPoint(x2, y2));
    drawGradientRect(painter, rect, m_firstColor, m_secondColor, Qt::transparent);
    // A second pass one pixel inside, with the colours swapped; it is skipped when the box has no
    // interior, e.g. a box 2 pixels wide.
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (inner.isValid())
        drawGradientRect(painter, inner, m_secondColor, m_firstColor, Qt::transparent);
    painter->restore();
}

void QGradienPlotBoxWhiskers::drawCentre(QPainter *painter, int x, int y, int radius)
{
    painter->save();
    painter->setPen(m_centrePen);
    painter->setBrush(m_centreBrush);
    painter->drawEllipse(QRect(x - radius, y - radius, 2 * radius, 2 * radius));
    painter->restore();
}
