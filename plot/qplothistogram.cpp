/*
 * Draws one bar series on a symbolic X axis against a numeric Y axis. addBar and setBar fill
 * m_bars. paint works out each bar's rectangle inside its label's column, shifts it into the slot
 * for its series index, writes the rectangle back into the stored bar and draws it through
 * drawColumn. drawColumn fills the bar with drawBar and may add a value label. hitTest searches
 * the rectangles stored by the last paint, so a bar can only be hit after it has been painted.
 */
#include "qplothistogram.h"

#include "core/imageutils.h"
#include "plot/plotdrawing.h"
#include "plot/plotmirror.h"
#include "plot/qplotnumericaxis.h"

#include <QFontMetrics>
#include <QPainter>

QPlotHistogram::QPlotHistogram(const QString &name, const QPen &pen, const QBrush &brush, int tag)
    : QPlotBase(name, pen, Bars)
    , m_brush(brush)
    , m_tag(tag)
{ }

int QPlotHistogram::count() const
{
    return m_bars.size();
}

void QPlotHistogram::paintLegendSample(QPainter *painter, int x1, int y1, int x2, int y2)
{
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    // The sample is inset by one pixel at the top and bottom so that neighbouring legend rows do
    // not touch.
    drawPlotRect(painter, QRect(QPoint(x1, y1 + 1), QPoint(x2, y2 - 1)));
}

void QPlotHistogram::paint(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis,
                           int markedYTick, int, int x1, int y1, int x2, int y2, int groupCount,
                           int groupIndex)
{
    // Any other pairing of axis kinds draws nothing.
    if (!xAxis || !yAxis || xAxis->kind() != QPlotAxis::Symbolic
        || yAxis->kind() != QPlotAxis::Numeric)
        return;
    const auto *valueAxis = static_cast<const QPlotNumericAxis *>(yAxis);
    const int n = xAxis->tickCount();
    const int h = y2 - y1 + 1;
    // Columns keep at least m_minSlots slots, so a lone series stays narrow. With a column width
    // of 90 and 3 slots, each slot is 30 pixels wide.
    const int slotCount = qMax(m_minSlots, groupCount);
    // The base the bars grow from: the bottom, or the marked tick of the value axis.
    const int base = markedYTick > 0 ? y2 - h * markedYTick / (valueAxis->tickCount() - 1) : y2;
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    // Bars beyond the last X label are not drawn.
    for (int i = 0; i < m_bars.size() && i < n; ++i) {
        PlotValue &bar = m_bars[i];
        // A missing bar is skipped, so no rectangle is computed for it.
        if (isMissingPlotValue(bar.value))
            continue;
        const PlotColumn column = plotColumn(x1, x2, n, i);
        const int sw = column.width / slotCount;
        // The group of slots is centred on the middle of the column. With right 99, width 90, sw
        // 30 and groupCount 2, the middle is 54 and the group start is 39. Index 0 then spans
        // 24..53 and index 1 spans 54..83.
        const int centre =
            column.right - column.width / 2 - (groupCount - 1) * sw / 2 + groupIndex * sw;
        const int left = centre - sw / 2;
        const int right = left + sw - 1;
        // A value below the axis' low end lands on the bottom row (or grows down from a marked
        // base), never mirrored above it.
        const int top = qBound(y1, valueY(valueAxis, bar.value, y1, y2), y2);
        int upper = top;
        int lower = top;
        // Without a marked tick the bar stops one row above the bottom. A bar whose top is already
        // on the bottom row is one pixel high.
        if (markedYTick <= 0) {
            lower = top == y2 ? y2 : y2 - 1;
        } else if (top < base) {
            lower = base - 1;
        } else if (top > base) {
            upper = base + 1;
        }
        // Stored back into m_bars so that hitTest finds the bar where it was last drawn.
        bar.rect = QRect(QPoint(left, upper), QPoint(right, lower));
        drawColumn(painter, bar.rect, bar, yAxis->valuePrecision(), valueLabelsVisible());
    }
}

bool QPlotHistogram::hitTest(int x, int y, PlotValue *out) const
{
    return hitRecords(m_bars, x, y, out);
}

void QPlotHistogram::drawBar(QPainter *painter, int x1, int y1, int x2, int y2,
                             const PlotValue &record)
{
    // save and restore keep a record's own colour from carrying over to the next bar, which should
    // get the item's pen and brush again.
    painter->save();
    if (record.colour.isValid()) {
        painter->setPen(QPen(record.colour));
        painter->setBrush(record.colour);
    } else {
        painter->setPen(m_pen);
        painter->setBrush(m_brush);
    }
    drawPlotRect(painter, QRect(QPoint(x1, y1), QPoint(x2, y2)));
    painter->restore();
}

void QPlotHistogram::drawColumn(QPainter *painter, const QRect &rect, const PlotValue &record,
                                int precision, bool showLabel)
{
    drawBar(painter, rect.left(), rect.top(), rect.right(), rect.bottom(), record);
    if (!showLabel)
        return;
    const QString text = plotValueLabelText(record, labelFormat(), precision);
    const QFontMetrics metrics = painter->fontMetrics();
    const int th = metrics.height();
    const int tw = metrics.horizontalAdvance(text);
    // Bars too short for the text plus 10 pixels get the label above. For example, with a text
    // height of 14, a bar 20 pixels high puts its label above.
    const bool above = rect.bottom() - rect.top() < th + 10 || m_labelsAbove;
    const int y = above ? rect.top() - th - 4 : (rect.top() + rect.bottom()) / 2 - th / 2;
    // The label is drawn in the item's pen, and the caller's pen is put back afterwards.
    const QPen previous = painter->pen();
    painter->setPen(m_pen);
    PlotMirror::drawRotatableText(painter, (rect.left() + rect.right()) / 2 - tw / 2, y, tw, text, false);
    painter->setPen(previous);
}

void QPlotHistogram::addBar(double value, const QColor &colour,
                            const QMap<QString, QVariant> &attributes)
{
    m_bars.append(PlotValue(value, colour, attributes));
    // Hands the new bar count and the value to the base's range bookkeeping.
    includeColumnRecord(m_bars.size(), value, value);
}

void QPlotHistogram::setBar(int index, double value, const QColor &colour,
                            const QMap<QString, QVariant> &attributes)
{
    if (index < 0 || index >= m_bars.size())
        return;
    m_bars[index] = PlotValue(value, colour, attributes);
    // The new value is added to the Y range. Nothing is taken out for the value it replaces.
    includeY(value, value, false);
}

double QPlotHistogram::barValue(int index) const
{
    // An index outside the list gives the value of a default-constructed PlotValue.
    return m_bars.value(index).value;
}

void QPlotHistogram::setMinSlots(int slotCount)
{
    m_minSlots = atLeastOneSlot(slotCount);
}
