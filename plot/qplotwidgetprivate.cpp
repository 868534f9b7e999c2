/*
 * Lays out and paints the chart for QPlotWidget. A paint applies the plot font and, for a
 * right-to-left reader, the mirroring transform, then recomputes the layout only when the painted
 * rectangle differs from the cached layoutRect. It then draws the axes (frame, titles, zones,
 * ticks, labels and legend) and finally the items, clipped to plotRect. The layout measures tick
 * labels, titles and the legend to place plotRect and the title and legend rectangles, and the
 * axis painters read those cached sizes back. updateBounds gathers the data range of every item
 * that has points, falling back to 0..1 when none has.
 */
#include "qplotwidgetprivate.h"

#include "core/imageutils.h"
#include "plot/qplotbase.h"
#include "plot/plotmirror.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

QSize textSize(const QFontMetrics &metrics, const QString &text)
{
    // An empty text yields 0 × 0, so an axis or plot without a title reserves no height or width
    // in the layout.
    return text.isEmpty() ? QSize(0, 0) : singleLineTextSize(metrics, text);
}

// The largest width and height of an axis' tick labels; 0 × 0 when its labels are off.
QSize largestTickLabel(const QFontMetrics &metrics, const QPlotAxis &axis)
{
    QSize largest(0, 0);
    if (!axis.labelsVisible())
        return largest;
    for (int i = 0; i < axis.tickCount(); ++i)
        largest = largest.expandedTo(singleLineTextSize(metrics, axis.tickLabel(i)));
    return largest;
}

// Null for any other kind, which sends the axis painters down their symbolic path. The static_cast
// relies on kind() reporting Numeric only for a QPlotNumericAxis.
const QPlotNumericAxis *numeric(const std::unique_ptr<QPlotAxis> &axis)
{
    return axis->kind() == QPlotAxis::Numeric ? static_cast<const QPlotNumericAxis *>(axis.get())
                                              : nullptr;
}

// The pixel offsets first..last (inclusive) of a zone's band along an axis of that length, inside
// the frame. The zone is clipped to the axis range first, so that a band reaching past the axis
// neither spills over the frame nor covers the bands beside it. False when nothing is left.
bool zoneSpan(const QPlotNumericAxis &axis, const PlotAxisZone &zone, int length, int *first,
              int *last)
{
    // Clipping example: on an axis of 0..10, a zone of -5..3 becomes 0..3. Taking min and max of
    // the axis ends lets a reversed axis clip the same way.
    const double lo = qMax(zone.lower(), qMin(axis.minimum(), axis.maximum()));
    const double hi = qMin(zone.upper(), qMax(axis.minimum(), axis.maximum()));
    // Also false for a zone lying wholly outside the axis, and for NaN bounds, since every
    // comparison with NaN is false.
    if (!(lo < hi))
        return false;
    int pLo = 0;
    int pHi = 0;
    axis.position(length, lo, &pLo);
    axis.position(length, hi, &pHi);
    // A reversed axis, or one that counts its offsets the other way, can map the lower value to
    // the larger offset.
    if (pLo > pHi)
        std::swap(pLo, pHi);
    *first = qMax(pLo, 1);
    *last = qMin(pHi, length - 1) - 1;
    // False when clipping leaves no pixel, for example a zone narrower than one pixel.
    return *first <= *last;
}

// The tick labels of an axis that has no room for all of them, taken in axis order: a label is
// drawn only where it keeps the gap to the last one drawn, so that fewer labels show and none
// runs into another. An empty label takes no room.
class LabelThinning
{
public:
    explicit LabelThinning(int gap)
        : m_gap(gap)
    { }

    // The label spans from..to along the axis' direction of travel; true when it is drawn.
    bool take(int from, int to)
    {
        // An empty or zero-width label takes no room and leaves the last drawn end where it was.
        if (to <= from)
            return false;
        // Only accepted labels move m_end. With a gap of 4 and the last label ending at 50, a
        // label starting at 52 is skipped and one starting at 54 is drawn.
        if (m_any && from < m_end + m_gap)
            return false;
        m_any = true;
        m_end = to;
        return true;
    }

private:
    int m_gap;
    bool m_any = false;
    int m_end = 0;
};

// Symbolic axes may give each label its own colour; an index past the end of the colour list, or
// any other kind of axis, falls back to the axis pen.
QPen labelPen(const QPlotAxis &axis, int index, const QPen &axisPen)
{
    if (axis.kind() != QPlotAxis::Symbolic)
        return axisPen;
    const auto &colours = static_cast<const QPlotSymbolicAxis &>(axis).labelColors();
    return index < colours.size() ? QPen(colours.at(index)) : axisPen;
}

} // namespace

// Both default axes are numeric over 0..1, so a new widget paints a framed empty chart before any
// axis is set.
QPlotWidgetPrivate::QPlotWidgetPrivate(const QString &title)
    : title(title)
    , xAxis(std::make_unique<QPlotNumericAxis>(QStringLiteral("X"), 0, 1, 10, 0, 1, false))
    , yAxis(std::make_unique<QPlotNumericAxis>(QStringLiteral("Y"), 0, 1, 10, 0, 1, true))
{ }

QPlotWidgetPrivate::~QPlotWidgetPrivate() = default;

void QPlotWidgetPrivate::applyFont(QPainter *painter) const
{
    // -1 asks fontForDevice for a 10-point font. Any other value keeps the painter's current font
    // and only changes its size, clamped to at least 1 point, so 0 or other negatives paint at 1
    // point.
    if (fontPointSize == -1) {
        painter->setFont(fontForDevice(painter, 10));
        return;
    }
    QFont font = painter->font();
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPointSize(qMax(1, fontPointSize));
    painter->setFont(font);
}

void QPlotWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark)
{
    // The save and restore pair keeps the font, the mirroring transform, the clip and the render
    // hint from leaking into the caller's painter.
    painter->save();
    // The font must be set before the layout, because the layout measures every text with the
    // painter's font metrics.
    applyFont(painter);
    if (mirrored)
        PlotMirror::apply(painter, rect.left(), rect.right());
    // The layout is cached per rectangle. invalidateLayout nulls layoutRect, so the next paint
    // always recomputes, even for the same rectangle.
    if (rect != layoutRect) {
        layoutRect = rect;
        updateLayout(painter, rect);
    }
    // Antialiasing is switched on only for devices with a pixel ratio above 1.
    if (painter->device() && painter->device()->devicePixelRatioF() > 1)
        painter->setRenderHint(QPainter::Antialiasing);
    // Axes come first so that zones and grid lines lie under the items.
    paintAxes(painter, dark);
    paintItems(painter);
    painter->restore();
}

void QPlotWidgetPrivate::paintItems(QPainter *painter)
{
    std::vector<QPlotBase *> shown;
    for (const auto &item : items) {
        if (item->isVisible())
            shown.push_back(item.get());
    }
    // A selected item is painted last, on top of the others.
    std::stable_sort(shown.begin(), shown.end(), [](const QPlotBase *a, const QPlotBase *b) {
        return !a->isSelected() && b->isSelected();
    });
    // Items may paint outside the plot area; the clip keeps them inside the frame.
    painter->setClipRect(plotRect);
    for (size_t i = 0; i < shown.size(); ++i) {
        QPlotBase *item = shown[i];
        int groupCount = 0;
        int groupIndex = 0;
        // Only visible items of the same kind form a group. With visible kinds A, B, A, the second
        // A gets a count of 2 and an index of 1, so series of one kind can stand side by side.
        for (size_t j = 0; j < shown.size(); ++j) {
            if (shown[j]->kind() != item->kind())
                continue;
            if (j < i)
                ++groupIndex;
            ++groupCount;
        }
        // Overlaid bars all paint as a single group at index 0, so they share one position.
        if (item->kind() == QPlotBase::Bars && barsOverlaid) {
            groupCount = 1;
            groupIndex = 0;
        }
        // Each item is painted inside its own save and restore, so a pen, brush or transform one
        // item sets never reaches the next.
        painter->save();
        item->paint(painter, xAxis.get(), yAxis.get(), markedYTick, markedXTick, plotRect.left(),
                    plotRect.top(), plotRect.right(), plotRect.bottom(), groupCount, groupIndex);
        painter->restore();
    }
}

void QPlotWidgetPrivate::updateLayout(QPainter *painter, const QRect &rect)
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int s = spacing;
    const int L0 = rect.left();
    const int T0 = rect.top();
    const int R0 = rect.right();
    const int B0 = rect.bottom();

    // These sizes are stored because paintXAxis and paintYAxis size their label boxes and decide
    // on thinning from them.
    const QSize xLabel = largestTickLabel(metrics, *xAxis);
    const QSize yLabel = largestTickLabel(metrics, *yAxis);
    xLabelWidth = xLabel.width();
    xLabelHeight = xLabel.height();
    yLabelWidth = yLabel.width();
    yLabelHeight = yLabel.height();

    const QSize xTitle = textSize(metrics, xAxis->title());
    const QSize yTitle = textSize(metrics, yAxis->title());
    const QSize plotTitle = titleVisible ? textSize(metrics, title) : QSize(0, 0);

    // The legend is measured first because its height is reserved at the bottom below.
    layoutLegend(painter, rect);

    const bool xNumeric = xAxis->kind() == QPlotAxis::Numeric;
    const bool yNumeric = yAxis->kind() == QPlotAxis::Numeric;
    // Room on the left goes to the vertical title's height plus a spacing, then the wider of the y
    // labels plus a spacing or half the widest x label, since a numeric X axis centres its first
    // label on the left edge. Example: title height 14, spacing 4, y labels 30 wide and x labels
    // 40 wide give 14 + 4 + max(34, 20) = 52.
    const int left = L0 + yTitle.height() + (yAxis->title().isEmpty() ? 0 : s)
        + qMax(yLabelWidth + (yLabelWidth > 0 ? s : 0), xNumeric ? xLabelWidth / 2 : 0);
    // Half the widest x label is kept free on the right because the last numeric label is centred
    // on the right edge.
    const int right = R0 - 1 - (xNumeric ? xLabelWidth / 2 : 0);
    const int top = T0 + plotTitle.height() + s + 1;
    // The frame is drawn around the plot rectangle, its bottom line one pixel below it; with
    // nothing under the plot that line is the painted rectangle's last row.
    int bottom = B0 - 1;
    if (xLabelHeight > 0)
        bottom -= xLabelHeight + s;
    if (!xAxis->title().isEmpty())
        bottom -= xTitle.height() + s;
    if (legendHeight > 0)
        bottom -= legendHeight + s;
    // A numeric Y axis centres its bottom label on the bottom tick, so half a label hangs below
    // the frame. Room is reserved for it only when neither x labels nor an x title already make
    // that room.
    if (yNumeric && xAxis->title().isEmpty() && yLabelHeight > 0 && xLabelHeight == 0)
        bottom -= yLabelHeight / 2;
    plotRect = QRect(QPoint(left, top), QPoint(right, bottom));

    // The plot title is centred over the plot area, not over the whole widget.
    titleRect = QRect(QPoint((left + right) / 2 - plotTitle.width() / 2, T0), plotTitle);
    // The x title sits just above the legend, or at the bottom when no legend is shown.
    const int xTitleBottom = B0 - s - legendHeight - 1;
    xTitleRect = QRect((left + right) / 2 - xTitle.width() / 2, xTitleBottom - xTitle.height() + 1,
                       xTitle.width(), xTitle.height());
    yTitleRect =
        QRect(L0, (top + bottom) / 2 + yTitle.width() / 2, yTitle.width(), yTitle.height());

    // The legend is centred on the whole painted rectangle.
    legendX = (L0 + R0) / 2 - legendWidth / 2;
    legendY = legendHeight > 0 ? B0 - legendHeight - s : B0;
    // Entry positions from layoutLegend are relative to the legend's corner; here they become
    // chart coordinates.
    for (QPoint &position : legendEntryPositions)
        position += QPoint(legendX, legendY);
}

void QPlotWidgetPrivate::layoutLegend(QPainter *painter, const QRect &rect)
{
    legendEntryWidths.clear();
    legendEntryPositions.clear();
    legendHeight = legendRowHeight = legendWidth = 0;
    if (!legendVisible)
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    const int s = spacing;
    // Rows wrap against the full painted width, not the plot width.
    const int available = rect.right() - rect.left();
    int largestMarker = 0;
    int rows = 0;
    int rowWidth = 0;
    for (const auto &item : items) {
        if (!item->inLegend)
            continue;
        // Each entry holds a 50-pixel sample between two spacings, then the name. A name 60 pixels
        // wide with a spacing of 4 gives an entry of 118.
        const int entry = metrics.horizontalAdvance(item->name()) + 2 * s + 50;
        // An entry opens a new row when it does not fit on the current one; a row never stays
        // empty, however wide its entry.
        if (rows == 0 || (rowWidth > 0 && rowWidth + entry > available)) {
            // With an available width of 200, a second entry of 118 after one of 118 opens a
            // second row.
            ++rows;
            rowWidth = 0;
        }
        legendEntryWidths.append(entry);
        // Relative to the legend's corner for now; the row index is kept in y until the row
        // height is known.
        legendEntryPositions.append(QPoint(rowWidth, rows - 1));
        rowWidth += entry;
        legendWidth = qMax(legendWidth, rowWidth);
        largestMarker = qMax(largestMarker, item->markerSize);
    }
    if (rows == 0)
        return;
    // The row height is at least twice the largest marker, so a big marker sample never overflows
    // its row.
    legendRowHeight = qMax(metrics.height(), 2 * largestMarker);
    // Rows are separated by one spacing: two rows of 16 with a spacing of 4 make the legend 36
    // high.
    legendHeight = rows * legendRowHeight + (rows - 1) * s;
    // The row index kept in y becomes a pixel offset: row 1 moves to 16 + 4 = 20.
    for (QPoint &position : legendEntryPositions)
        position.setY(position.y() * (legendRowHeight + s));
}

void QPlotWidgetPrivate::paintAxes(QPainter *painter, bool dark)
{
    // Light grey on a dark background and dark grey on a light one.
    const QColor colour = dark ? QColor(0xE7, 0xE7, 0xE7) : QColor(0x55, 0x55, 0x55);
    const QPen axisPen(colour, 1, Qt::SolidLine);
    const QPen gridPen(colour, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(axisPen);
    painter->drawRect(plotRect);

    if (titleVisible && !title.isEmpty())
        PlotMirror::drawRotatableText(painter, titleRect.left(), titleRect.top(), titleRect.width(), title,
                          false);
    if (!xAxis->title().isEmpty())
        PlotMirror::drawRotatableText(painter, xTitleRect.left(), xTitleRect.top(), xTitleRect.width(),
                          xAxis->title(), false);
    if (!yAxis->title().isEmpty())
        PlotMirror::drawRotatableText(painter, yTitleRect.left(), yTitleRect.top(), yTitleRect.width(),
                          yAxis->title(), true);

    // Zones are filled after the frame, but inside it, and before the ticks and grid lines, so
    // those stay visible over the bands.
    paintZones(painter);
    paintXAxis(painter, axisPen, gridPen);
    paintYAxis(painter, axisPen, gridPen);
    paintLegend(painter, axisPen);
}

void QPlotWidgetPrivate::paintZones(QPainter *painter)
{
    if (const QPlotNumericAxis *axis = numeric(xAxis)) {
        for (const PlotAxisZone &zone : axis->zones()) {
            int first = 0;
            int last = 0;
            // X offsets count rightward from the frame's left edge.
            if (zoneSpan(*axis, zone, plotRect.width(), &first, &last))
                painter->fillRect(QRect(QPoint(plotRect.left() + first, plotRect.top() + 1),
                                        QPoint(plotRect.left() + last, plotRect.bottom() - 1)),
                                  zone.style.fillColor);
        }
    }
    if (const QPlotNumericAxis *axis = numeric(yAxis)) {
        // A plot area with no height has no room for a horizontal band.
        if (plotRect.top() >= plotRect.bottom())
            return;
        for (const PlotAxisZone &zone : axis->zones()) {
            int first = 0;
            int last = 0;
            if (zoneSpan(*axis, zone, plotRect.height(), &first, &last))
                painter->fillRect(QRect(QPoint(plotRect.left() + 1, plotRect.bottom() - last),
                                        QPoint(plotRect.right() - 1, plotRect.bottom() - first)),
                                  zone.style.fillColor);
        }
    }
}

void QPlotWidgetPrivate::paintInnerTick(QPainter *painter, bool vertical, int at, bool marked,
                                        bool grid, const QPen &axisPen, const QPen &gridPen)
{
    // A marked tick is always drawn solid with the axis pen, even when the grid is dotted.
    painter->setPen(grid && !marked ? gridPen : axisPen);
    // A grid or marked line spans the whole plot; otherwise a short mark reaches 4 pixels to each
    // side of the frame edge.
    if (vertical) {
        if (grid || marked)
            painter->drawLine(at, plotRect.top(), at, plotRect.bottom());
        else
            painter->drawLine(at, plotRect.bottom() - 4, at, plotRect.bottom() + 4);
    } else {
        if (grid || marked)
            painter->drawLine(plotRect.left(), at, plotRect.right(), at);
        else
            painter->drawLine(plotRect.left() - 4, at, plotRect.left() + 4, at);
    }
}

void QPlotWidgetPrivate::paintXAxis(QPainter *painter, const QPen &axisPen, const QPen &gridPen)
{
    const QPlotAxis &axis = *xAxis;
    const int n = axis.tickCount();
    const int W = plotRect.width();
    const int left = plotRect.left();
    const int bottom = plotRect.bottom();
    const int s = spacing;
    const bool grid = axis.isGridVisible();
    const QFontMetrics metrics = painter->fontMetrics();
    LabelThinning thinning(s);
    if (const QPlotNumericAxis *numericAxis = numeric(xAxis)) {
        // Numeric ticks include both ends of the axis: with a width of 300 and 4 ticks, they fall
        // at offsets 0, 100, 200 and 300.
        const auto x = [&](int k) { return left + W * k / (n - 1); };
        const int m = numericAxis->minorTicks();
        // All labels are drawn when the widest one is narrower than a tick interval, or when the
        // axis forces them; otherwise LabelThinning picks them from left to right.
        const bool all = xLabelWidth < W / n || axis.labelsForced();
        for (int k = 0; k < n; ++k) {
            painter->setPen(axisPen);
            if (axis.labelsVisible()) {
                const QString label = axis.tickLabel(k);
                const int w = metrics.horizontalAdvance(label);
                // Thinning measures each label's own width centred on its tick, but drawing uses
                // the widest label's box centred on the same tick.
                if (all || thinning.take(x(k) - w / 2, x(k) - w / 2 + w))
                    PlotMirror::drawRotatableText(painter, x(k) - xLabelWidth / 2, bottom + s,
                                                  xLabelWidth, label, false);
            }
            if (k >= 1) {
                for (int j = 1; j <= m; ++j) {
                    // Minor ticks split each interval evenly: between 100 and 200 with 3 minor
                    // ticks they fall at 125, 150 and 175.
                    const int minor = x(k - 1) + j * (x(k) - x(k - 1)) / (m + 1);
                    painter->drawLine(minor, bottom - 4, minor, bottom);
                }
            }
            // The first and last ticks lie on the frame, so only inner ticks get a mark or grid
            // line.
            if (k >= 1 && k <= n - 2)
                paintInnerTick(painter, true, x(k), k == markedXTick, grid, axisPen, gridPen);
        }
        return;
    }
    if (n <= 0)
        return;
    for (int i = 1; i <= n; ++i) {
        // A symbolic axis splits the width into n equal categories, and b is the right edge of
        // category i. With a width of 300 and 3 categories, the first ends at 100 and its label is
        // centred at 50.
        const int b = left + W * i / n;
        // Lines are drawn between categories only; the last boundary is the frame.
        if (i <= n - 1)
            paintInnerTick(painter, true, b, i == markedXTick, grid, axisPen, gridPen);
        if (!axis.labelsVisible())
            continue;
        const QString label = axis.tickLabel(i - 1);
        painter->setPen(labelPen(axis, i - 1, axisPen));
        const int w = metrics.horizontalAdvance(label);
        const int from = b - W / (2 * n) - w / 2;
        // When labels fit they are all drawn and thinning is not consulted. When they do not fit,
        // unforced labels are thinned, and forced labels go to the branch below and are squeezed
        // into their category cell.
        if (xLabelWidth < W / n || (!axis.labelsForced() && thinning.take(from, from + w))) {
            PlotMirror::drawRotatableText(painter, from, bottom + s, w, label, false);
        } else if (axis.labelsForced()) {
            PlotMirror::drawFittedText(painter,
                           QRect(QPoint(b - W / n, bottom + s),
                                 QPoint(b - 1, bottom + s + metrics.height() - 1)),
                           Qt::AlignCenter, label);
        }
    }
}

void QPlotWidgetPrivate::paintYAxis(QPainter *painter, const QPen &axisPen, const QPen &gridPen)
{
    const QPlotAxis &axis = *yAxis;
    const int n = axis.tickCount();
    const int H = plotRect.height();
    const int left = plotRect.left();
    const int top = plotRect.top();
    const int s = spacing;
    const bool grid = axis.isGridVisible();
    // Labels are taken from the bottom up: along the way up a label's lower edge comes first.
    LabelThinning thinning(s);
    // Negating both ends makes upward travel increasing, as LabelThinning expects. A label centred
    // at 100 and 10 high spans 95..105 on the screen and is taken as -105..-95, lower edge first.
    const auto takeUpward = [&thinning](int centre, int height) {
        return thinning.take(-(centre - height / 2 + height), -(centre - height / 2));
    };
    if (const QPlotNumericAxis *numericAxis = numeric(yAxis)) {
        // Tick 0 is at the bottom: with a height of 300 and 4 ticks, ticks 0..3 sit 300, 200, 100
        // and 0 pixels below the top.
        const auto y = [&](int k) { return top + H * (n - 1 - k) / (n - 1); };
        const int m = numericAxis->minorTicks();
        const bool all = yLabelHeight < H / n || axis.labelsForced();
        for (int k = 0; k < n; ++k) {
            painter->setPen(axisPen);
            if (axis.labelsVisible() && (all || takeUpward(y(k), yLabelHeight)))
                PlotMirror::drawRotatableText(painter, left - s - yLabelWidth,
                                              y(k) - yLabelHeight / 2, yLabelWidth,
                                              axis.tickLabel(k), false);
            if (k >= 1) {
                for (int j = 1; j <= m; ++j) {
                    // Minor ticks step upward from the lower tick, so j counts away from tick k -
                    // 1.
                    const int minor = y(k - 1) - j * (y(k - 1) - y(k)) / (m + 1);
                    painter->drawLine(left, minor, left + 4, minor);
                }
            }
            if (k >= 1 && k <= n - 2)
                paintInnerTick(painter, false, y(k), k == markedYTick, grid, axisPen, gridPen);
        }
        return;
    }
    if (n <= 0)
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    // Here a category's height is compared with the label width, since fitting labels are drawn
    // rotated along the axis.
    const bool fits = yLabelWidth < H / n;
    for (int i = 1; i <= n; ++i) {
        // c is the upper edge of category i counted from the bottom, and cy is its middle. With a
        // height of 300, 3 categories and top 0, the bottom category spans 200..300 and its label
        // is centred at 250.
        const int c = top + H * (n - i) / n;
        if (i <= n - 1)
            paintInnerTick(painter, false, c, i == markedYTick, grid, axisPen, gridPen);
        if (!axis.labelsVisible())
            continue;
        const QString label = axis.tickLabel(i - 1);
        const int cy = c + H / (2 * n);
        // Rotated labels need only a column as wide as one label's height; horizontal ones need
        // the widest label's width.
        const int x0 = fits ? left - s - yLabelHeight : left - s - yLabelWidth;
        painter->setPen(labelPen(axis, i - 1, axisPen));
        // Fitting labels are rotated and centred on their category by their own width. Forced
        // labels that do not fit are rotated in the widest-label box. All other labels are drawn
        // horizontally, either all of them when their height fits a category, or those kept by
        // upward thinning.
        if (fits || axis.labelsForced()) {
            const int w = metrics.horizontalAdvance(label);
            if (fits)
                PlotMirror::drawRotatableText(painter, x0, cy + w / 2, w, label, true);
            else
                PlotMirror::drawRotatableText(painter, x0, cy - yLabelHeight / 2, yLabelWidth, label, true);
        } else if (yLabelHeight < H / n
                   || (!label.isEmpty() && takeUpward(cy, yLabelHeight))) {
            PlotMirror::drawRotatableText(painter, x0, cy - yLabelHeight / 2, yLabelWidth, label,
                                          false);
        }
    }
}

void QPlotWidgetPrivate::paintLegend(QPainter *painter, const QPen &axisPen)
{
    if (!legendVisible || legendEntryWidths.isEmpty())
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    const int s = spacing;
    int entry = 0;
    for (const auto &item : items) {
        if (!item->inLegend)
            continue;
        // Guards against items added to the legend since the last layout, which have no position
        // yet.
        if (entry >= legendEntryPositions.size())
            break;
        const QPoint at = legendEntryPositions.at(entry++);
        painter->save();
        // The sample fills the 50 pixels after the first spacing, matching the entry width used in
        // layoutLegend.
        item->paintLegendSample(painter, at.x() + s, at.y(), at.x() + s + 49,
                                at.y() + legendRowHeight - 1);
        painter->restore();
        painter->setPen(axisPen);
        const int nameWidth = metrics.horizontalAdvance(item->name());
        PlotMirror::drawText(
            painter, QRect(QPoint(at.x() + 2 * s + 50, at.y()),
                  QPoint(at.x() + 2 * s + 50 + nameWidth - 1, at.y() + legendRowHeight - 3)),
            Qt::AlignCenter, item->name());
    }
}

void QPlotWidgetPrivate::updateBounds()
{
    // The bounds start inverted, so the first item with points sets them.
    dataLowX = dataLowY = std::numeric_limits<double>::max();
    dataHighX = dataHighY = -std::numeric_limits<double>::max();
    bool any = false;
    for (const auto &item : items) {
        // Items without points are skipped whether visible or not; hidden items with points still
        // widen the bounds.
        if (item->count() <= 0)
            continue;
        any = true;
        dataLowX = qMin(dataLowX, item->xMin);
        dataHighX = qMax(dataHighX, item->xMax);
        dataLowY = qMin(dataLowY, item->yMin);
        dataHighY = qMax(dataHighY, item->yMax);
    }
    // Without any points the range falls back to 0..1, the same as the defaults.
    if (!any) {
        dataLowX = dataLowY = 0.0;
        dataHighX = dataHighY = 1.0;
    }
}

int QPlotWidgetPrivate::widestItemName(QPainter *painter) const
{
    // The plot font is applied inside a save and restore, so the measurement matches painting and
    // the caller's painter is left unchanged. Every item counts, including those kept out of the
    // legend.
    painter->save();
    applyFont(painter);
    const QFontMetrics metrics = painter->fontMetrics();
    int widest = 0;
    for (const auto &item : items)
        widest = qMax(widest, metrics.horizontalAdvance(item->name()));
    painter->restore();
    return widest;
}
