/*
 * Paints box-and-whisker records against a symbolic X axis and a numeric Y axis, one glyph per
 * tick. addBox stores each record and widens the item bounds by the larger of the box and whisker
 * extents; paint maps values to rows, places the glyphs of grouped items side by side in each
 * column by group index, and stores each box's rectangle for hit tests. Box, whisker and centre
 * drawing go through virtual hooks that subclasses may replace.
 */
#include "qplotboxwhiskers.h"

#include "core/imageutils.h"
#include "plot/plotdrawing.h"
#include "plot/plotmirror.h"
#include "plot/qplotnumericaxis.h"

#include <QPainter>

#include <cmath>

QPlotBoxWhiskers::QPlotBoxWhiskers(const QString &name, const QPen &pen)
    : QPlotBase(name, pen, Bars)
{ }

int QPlotBoxWhiskers::count() const
{
    return m_boxes.size();
}

void QPlotBoxWhiskers::paintLegendSample(QPainter *painter, int x1, int y1, int x2, int y2)
{
    painter->setPen(m_pen);
    painter->setBrush(m_pen.color());
    // The box takes the middle half, and whiskers stand at both edges with stubs to it; e.g. x1=0,
    // x2=39 gives q=10 and a box from 10 to 29.
    const int q = (x2 - x1 + 1) / 4;
    const int m = (y1 + y2) / 2;
    drawBox(painter, x1 + q, y1 + 1, x2 - q, y2 - 1);
    drawWhiskerLine(painter, x2, y1, x2, y2);
    drawWhiskerLine(painter, x2 - q, m, x2, m);
    drawWhiskerLine(painter, x1, y1, x1, y2);
    drawWhiskerLine(painter, x1, m, x1 + q, m);
    drawCentre(painter, (x1 + x2) / 2, m, 3);
}

void QPlotBoxWhiskers::paint(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int,
                             int, int x1, int y1, int x2, int y2, int groupCount, int groupIndex)
{
    // Any other axis pairing, or a missing axis, draws nothing.
    if (!xAxis || !yAxis || xAxis->kind() != QPlotAxis::Symbolic
        || yAxis->kind() != QPlotAxis::Numeric)
        return;
    const auto *valueAxis = static_cast<const QPlotNumericAxis *>(yAxis);
    const int n = xAxis->tickCount();
    const int h = y2 - y1 + 1;
    // The column is split into at least m_minSlots slots, so a lone item still gets a narrow
    // glyph.
    const int slotCount = qMax(m_minSlots, groupCount);
    // Rows of values, halves rounded up.
    const auto py = [&](double v) {
        // The fraction becomes a row counted up from y2; e.g. h=100 and fraction 0.255 give 25.5,
        // rounded to 26 before plotPixel.
        return y2 - plotPixel(std::floor(valueAxis->fraction(v) * h + 0.5));
    };
    painter->setPen(m_pen);
    // Records past the tick count are not drawn; missing records are skipped without touching
    // their rect.
    for (int i = 0; i < m_boxes.size() && i < n; ++i) {
        PlotBoxValue &box = m_boxes[i];
        if (isMissingPlotValue(box.value))
            continue;
        const PlotColumn column = plotColumn(x1, x2, n, i);
        // Glyph width is the slot width less 4, at least 2; e.g. column width 60 with 3 slots
        // gives t=16.
        const int t = qMax(column.width / slotCount - 4, 2);
        // Centres the group on the column and steps by groupIndex: with groupCount 3 and t=16,
        // index 0 sits 16 left of the middle and index 2 sits 16 right.
        const int centre =
            column.right - column.width / 2 - (groupCount - 1) * t / 2 + groupIndex * t;
        const int boxLeft = centre - t / 2;
        const QColor colour = box.colour.isValid() ? box.colour : m_pen.color();
        painter->setPen(QPen(colour));
        painter->setBrush(Qt::NoBrush);
        const int mid = py(box.value);
        const bool withBox = box.hasBox();
        int top = 0;
        int bottom = 0;
        // rect is set only when a box is drawn, so a whisker-only record keeps its earlier rect
        // for hit tests.
        if (withBox) {
            top = py(box.value + box.boxUp);
            bottom = py(box.value - box.boxDown);
            box.rect = QRect(QPoint(boxLeft, top), QPoint(boxLeft + t - 1, bottom));
            drawBox(painter, boxLeft, top, boxLeft + t - 1, bottom);
            // A horizontal line at the centre value across the box.
            drawWhiskerLine(painter, boxLeft, mid, centre + t / 2, mid);
        }
        if (box.hasWhiskers()) {
            const QPen previous = painter->pen();
            painter->setPen(QPen(whiskerColor.isValid() ? whiskerColor : colour));
            const int wt = py(box.value + box.whiskerUp);
            const int wb = py(box.value - box.whiskerDown);
            const int cap = t / 4;
            // A cap that would land on the box top is moved one row above it.
            const int topCap = withBox && wt == top ? top - 1 : wt;
            drawWhiskerLine(painter, centre - cap, topCap, centre + cap, topCap);
            // The upper stem is drawn only for the part above the box.
            if (withBox && wt < top)
                drawWhiskerLine(painter, centre, wt, centre, top - 1);
            // A cap that would land on the box bottom is moved two rows below it.
            const int bottomCap = withBox && wb == bottom ? bottom + 2 : wb;
            drawWhiskerLine(painter, centre - cap, bottomCap, centre + cap, bottomCap);
            if (withBox && wb > bottom)
                drawWhiskerLine(painter, centre, wb, centre, bottom + 2);
            // A full stem between both whisker ends is drawn when there is no box, or when either
            // whisker end lies inside the box.
            if (!(withBox && wt <= top && wb >= bottom))
                drawWhiskerLine(painter, centre, wb, centre, wt);
            painter->setPen(previous);
        }
        // The dot is filled with the record colour and outlined by the current pen, which is again
        // the record colour once the whisker pen has been put back.
        painter->setBrush(colour);
        drawCentre(painter, centre, mid, 3);
        if (valueLabelsVisible()) {
            const QString text = plotValueLabelText(box, labelFormat(), yAxis->valuePrecision());
            const QSize size = singleLineTextSize(painter->fontMetrics(), text);
            const QPen previous = painter->pen();
            // The label uses the whisker colour when it is valid, else the record colour.
            painter->setPen(whiskerColor.isValid() ? whiskerColor : colour);
            PlotMirror::drawRotatableText(painter, centre - size.width() / 2, mid - size.height() - markerSize,
                              size.width(), text, false);
            painter->setPen(previous);
        }
    }
}

bool QPlotBoxWhiskers::hitTest(int x, int y, PlotValue *out) const
{
    return hitRecords(m_boxes, x, y, out);
}

void QPlotBoxWhiskers::drawBox(QPainter *painter, int x1, int y1, int x2, int y2)
{
    drawPlotRect(painter, QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void QPlotBoxWhiskers::drawWhiskerLine(QPainter *painter, int x1, int y1, int x2, int y2)
{
    painter->drawLine(x1, y1, x2, y2);
}

void QPlotBoxWhiskers::drawCentre(QPainter *painter, int x, int y, int radius)
{
    painter->drawEllipse(QRect(x - radius, y - radius, 2 * radius, 2 * radius));
}

void QPlotBoxWhiskers::addBox(double centre, double boxUp, double boxDown, double whiskerUp,
                              double whiskerDown, const QColor &colour,
                              const QMap<QString, QVariant> &attributes)
{
    PlotBoxValue box(centre, boxUp, boxDown, whiskerUp, whiskerDown);
    box.colour = colour;
    box.attributes = attributes;
    m_boxes.append(box);
    // The low bound uses the larger of the two downward extents; e.g. centre 10, boxDown 2 and
    // whiskerDown 5 give 5.
    includeColumnRecord(m_boxes.size(), centre - qMax(whiskerDown, boxDown),
                        centre + qMax(whiskerUp, boxUp));
}

void QPlotBoxWhiskers::setMinSlots(int slotCount)
{
    // Non-positive counts are stored as 1.
    m_minSlots = atLeastOneSlot(slotCount);
}
