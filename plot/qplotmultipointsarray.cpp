/*
 * Holds groups of values, one group per X position, and plots every value of a group in the same
 * column. paint places each group, draws a marker and a label for each of its values, then joins
 * successive groups with a line through the mean pixel row of each group. addGroup builds the
 * records and widens the Y range. hitTest asks the groups in order and stops at the first hit.
 */
#include "qplotmultipointsarray.h"

#include "plot/qplotnumericaxis.h"

#include <QPainter>

#include <algorithm>

QPlotMultiPointsArray::QPlotMultiPointsArray(const QString &name, const QPen &pen)
    : QPlotCurve(name, pen, Points)
{ }

int QPlotMultiPointsArray::count() const
{
    return m_groups.size();
}

void QPlotMultiPointsArray::paint(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis,
                                  int, int, int x1, int y1, int x2, int y2, int, int)
{
    if (!xAxis || !yAxis || yAxis->kind() != QPlotAxis::Numeric || m_groups.isEmpty())
        return;
    const auto *valueAxis = static_cast<const QPlotNumericAxis *>(yAxis);
    const bool symbolicX = xAxis->kind() == QPlotAxis::Symbolic;
    const QRect plotRect(QPoint(x1, y1), QPoint(x2, y2));
    bool hasPrevious = false;
    QPoint previous;
    for (int g = 0; g < m_groups.size(); ++g) {
        // On a label axis, groups beyond the last label are dropped.
        if (symbolicX && g >= xAxis->tickCount())
            break;
        // On a numeric X axis every group is placed at position 0.0.
        const int x = symbolicX
            ? slotCentre(xAxis->tickCount(), g, x1, x2)
            : positionX(static_cast<const QPlotNumericAxis *>(xAxis), 0.0, x1, x2);
        QVector<PlotValue> &values = m_groups[g].values;
        // An empty group is skipped but does not break the line, so its neighbours stay joined.
        if (values.isEmpty())
            continue;
        // The mean is taken over pixel rows, not over values. For rows 100, 120 and 131 the sum is
        // 351 and the line point is at 117. long long keeps the sum from overflowing.
        long long sum = 0;
        for (PlotValue &record : values) {
            const int y = valueY(valueAxis, record.value, y1, y2);
            sum += y;
            drawPointMarker(painter, record, x, y, plotRect);
            drawPointLabel(painter, record, x, y, yAxis);
        }
        const QPoint groupPoint(x, int(sum / values.size()));
        if (hasPrevious && linesVisible()) {
            painter->setPen(m_pen);
            painter->drawLine(previous, groupPoint);
        }
        previous = groupPoint;
        hasPrevious = true;
    }
}

bool QPlotMultiPointsArray::hitTest(int x, int y, PlotValue *out) const
{
    if (!hitTestEnabled)
        return false;
    for (const PlotValueGroup &group : m_groups) {
        if (hitRecords(group.values, x, y, out))
            return true;
    }
    return false;
}

void QPlotMultiPointsArray::addGroup(const QVector<double> &values,
                                     const QList<QMap<QString, QVariant>> &attributes)
{
    PlotValueGroup group;
    group.values.reserve(values.size());
    for (int k = 0; k < values.size(); ++k) {
        PlotValue record(values.at(k));
        record.attributes = attributes.value(k);
        group.values.append(record);
    }
    // An empty group widens the range with 0 to 0.
    double low = 0.0;
    double high = 0.0;
    if (!values.isEmpty()) {
        const auto range = std::minmax_element(values.cbegin(), values.cend());
        low = *range.first;
        high = *range.second;
    }
    // Called before append so that the isEmpty test is true only for the first group.
    includeY(low, high, m_groups.isEmpty());
    m_groups.append(group);
}

void QPlotMultiPointsArray::clear()
{
    m_groups.clear();
}

void QPlotMultiPointsArray::reserve(int n)
{
    m_groups.reserve(n);
}
