/*
 * Keeps points that each have a value, an X position and up and down deviations. paint places them
 * by value on the numeric Y axis and by position on a numeric X axis, or by index on a label axis.
 * It joins each point to the one before and draws its marker and label. addPoint normalises the
 * deviations and updates the X bounds and the Y range.
 */
#include "qplotpointsarray.h"

#include "plot/qplotnumericaxis.h"

#include <QPainter>

QPlotPointsArray::QPlotPointsArray(const QString &name, const QPen &pen, const QPen &errorPen)
    : QPlotCurve(name, pen, Points)
    , m_errorPen(errorPen)
{ }

int QPlotPointsArray::count() const
{
    return m_points.size();
}

void QPlotPointsArray::setPen(const QPen &pen)
{
    QPlotCurve::setPen(pen);
    // Only the colour is copied; the error pen keeps its own width and style.
    m_errorPen.setColor(pen.color());
}

void QPlotPointsArray::paint(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int,
                             int, int x1, int y1, int x2, int y2, int, int)
{
    if (!xAxis || !yAxis || yAxis->kind() != QPlotAxis::Numeric || m_points.isEmpty())
        return;
    const auto *valueAxis = static_cast<const QPlotNumericAxis *>(yAxis);
    const bool symbolicX = xAxis->kind() == QPlotAxis::Symbolic;
    const int labelCount = xAxis->tickCount();
    const QRect plotRect(QPoint(x1, y1), QPoint(x2, y2));
    QPoint previous;
    for (int i = 0; i < m_points.size(); ++i) {
        // On a label axis, points beyond the last label are dropped.
        if (symbolicX && i >= labelCount)
            break;
        PlotPointValue &point = m_points[i];
        const int y = valueY(valueAxis, point.value, y1, y2);
        const int x = symbolicX
            ? slotCentre(labelCount, i, x1, x2)
            : positionX(static_cast<const QPlotNumericAxis *>(xAxis), point.position, x1, x2);
        // Each point after the first is joined to the one placed before it.
        if (i > 0 && linesVisible()) {
            painter->setPen(m_pen);
            painter->drawLine(previous, QPoint(x, y));
        }
        drawPointMarker(painter, point, x, y, plotRect);
        drawPointLabel(painter, point, x, y, yAxis);
        previous = QPoint(x, y);
    }
}

bool QPlotPointsArray::hitTest(int x, int y, PlotValue *out) const
{
    return hitRecords(m_points, x, y, out);
}

void QPlotPointsArray::addPoint(double value, double position, double up, double down,
                                const QMap<QString, QVariant> &attributes)
{
    // With up -1 and down -2, both become 0. With up 3 and down -1, the product is at most 0, so
    // both become 3. With up 0 and down 2, both become 2.
    if (up < 0 && down < 0) {
        up = 0;
        down = 0;
    } else if (up * down <= 0) {
        up = down = qMax(up, down);
    }
    PlotPointValue point(value, position, up, down);
    point.attributes = attributes;
    const bool first = m_points.isEmpty();
    m_points.append(point);
    // The first point resets the X bounds instead of widening old ones.
    if (first) {
        xMin = xMax = position;
    } else {
        xMin = qMin(xMin, position);
        xMax = qMax(xMax, position);
    }
    // The Y range covers the error bars, from value - down to value + up.
    includeY(value - down, value + up, first);
}

void QPlotPointsArray::clear()
{
    m_points.clear();
}

void QPlotPointsArray::removeAt(int index)
{
    if (index >= 0 && index < m_points.size())
        m_points.remove(index);
}

void QPlotPointsArray::reserve(int n)
{
    m_points.reserve(n);
}
