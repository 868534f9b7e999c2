/*
 * Keeps one value per axis label, with NaN entries as gaps. paint works in two passes. The first
 * pass draws the joining lines and labels and records where each point landed. The second pass
 * draws the markers, so markers sit on top of lines and labels. A non-finite value breaks the
 * line, so the line never bridges a gap.
 */
#include "qplotpointsarrayvertical.h"

#include "plot/qplotnumericaxis.h"

#include <QPainter>
#include <QtNumeric>

QPlotPointsArrayVertical::QPlotPointsArrayVertical(const QString &name, const QPen &pen)
    : QPlotCurve(name, pen, Points)
{ }

int QPlotPointsArrayVertical::count() const
{
    return m_values.size();
}

void QPlotPointsArrayVertical::paint(QPainter *painter, const QPlotAxis *xAxis,
                                     const QPlotAxis *yAxis, int, int, int x1, int y1, int x2,
                                     int y2, int, int)
{
    if (!xAxis || !yAxis || m_values.isEmpty())
        return;
    const bool symbolicX = xAxis->kind() == QPlotAxis::Symbolic;
    const bool symbolicY = yAxis->kind() == QPlotAxis::Symbolic;
    const QRect plotRect(QPoint(x1, y1), QPoint(x2, y2));
    // Placed points remember their record index, because gaps shift it. For the values a, NaN, b
    // the indexes are 0 and 2.
    QVector<QPoint> placed;
    QVector<int> placedIndexes;
    placed.reserve(m_values.size());
    bool joined = false;
    for (int i = 0; i < m_values.size(); ++i) {
        if (symbolicX && i >= xAxis->tickCount())
            break;
        const PlotValue &record = m_values.at(i);
        // Infinite values break the line just as NaN gaps do.
        if (!qIsFinite(record.value)) {
            joined = false;
            continue;
        }
        // On a label axis value i stands on label i, whose slot the plot counts from the bottom.
        const int y = symbolicY
            ? slotCentre(yAxis->tickCount(), yAxis->tickCount() - 1 - i, y1, y2)
            : valueY(static_cast<const QPlotNumericAxis *>(yAxis), record.value, y1, y2);
        const int x = symbolicX
            ? slotCentre(xAxis->tickCount(), i, x1, x2)
            : positionX(static_cast<const QPlotNumericAxis *>(xAxis), record.value, x1, x2);
        if (joined && linesVisible()) {
            painter->setPen(m_pen);
            painter->drawLine(placed.last(), QPoint(x, y));
        }
        drawPointLabel(painter, record, x, y, yAxis);
        placed.append(QPoint(x, y));
        placedIndexes.append(i);
        joined = true;
    }
    for (int i = 0; i < placed.size(); ++i) {
        drawPointMarker(painter, m_values[placedIndexes.at(i)], placed.at(i).x(), placed.at(i).y(),
                        plotRect);
    }
}

bool QPlotPointsArrayVertical::hitTest(int x, int y, PlotValue *out) const
{
    return hitRecords(m_values, x, y, out);
}

void QPlotPointsArrayVertical::addValue(double value, const QMap<QString, QVariant> &attributes,
                                        const QString &label)
{
    PlotValue record(value);
    record.attributes = attributes;
    if (!label.isEmpty()) {
        record.hasLabel = true;
        record.label = label;
    }
    // Passes whether this is the first value. Gaps added with addGap leave the Y range alone.
    includeY(value, value, m_values.isEmpty());
    m_values.append(record);
}

void QPlotPointsArrayVertical::addGap()
{
    m_values.append(PlotValue(qQNaN()));
}

void QPlotPointsArrayVertical::clear()
{
    m_values.clear();
}

void QPlotPointsArrayVertical::reserve(int n)
{
    m_values.reserve(n);
}

void QPlotPointsArrayVertical::removeAt(int index)
{
    if (index >= 0 && index < m_values.size())
        m_values.remove(index);
}
