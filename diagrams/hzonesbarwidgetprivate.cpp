/*
 * Lays out and paints a zone bar from top to bottom in equal bands: a title band, one band per
 * row, then the zone strip when shown, with the scale texts in the space left below. Horizontal
 * places are fractions of the bar that HZonesBarAxis turns into pixels, mirrored under a
 * right-to-left painter. recalculate fills the zones' marks, the zero's fraction and the rows'
 * fractions, and paint reads them, so rows added afterwards keep the fraction 0. Each value bar
 * runs from the zero's pixel to its value's pixel, with its text inside when it fits and beside
 * the value's end otherwise. An on-screen paint stores the bars' rectangles in the rows, and the
 * two hit tests search those.
 */
#include "hzonesbarwidgetprivate.h"

#include "core/imageutils.h"
#include "core/textutils.h"
#include "diagrams/hzonesbarzone.h"
#include "widgets/chartpalette.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

const QColor valueNameColor(0x00, 0x96, 0xd6);
const QColor lightTextColor(0x55, 0x55, 0x55);

// The rectangle between two x positions given in either order.
QRect span(int xa, int xb, int top, int bottom)
{
    // A QRect built from two points includes both, so span(10, 5, 0, 9) covers x 5 to 10, six
    // pixels.
    return QRect(QPoint(qMin(xa, xb), top), QPoint(qMax(xa, xb), bottom));
}

// A line two device pixels wide, whatever the device's pixel ratio.
QPen hairlinePen(const QPainter *painter, const QColor &colour)
{
    // At device ratio 2 the pen is 1.0 logical unit wide, still two device pixels; without a
    // device the ratio is taken as 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    return QPen(colour, 2.0 / ratio, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

int HZonesBarWidgetPrivate::bandCount() const
{
    return rows.size() + 1 + (showZoneStrip ? 1 : 0);
}

int HZonesBarWidgetPrivate::preferredHeight() const
{
    // Three rows with the strip give 5 bands, so 5 × 30 + 20 = 170 pixels.
    return bandCount() * rowHeight + bottomMargin;
}

HZonesBarZone *HZonesBarWidgetPrivate::zoneForValue(double value) const
{
    // Zones are searched in the order added: with 0–10 then 10–20, the value 10 goes to the first,
    // 25 to the last and -5 to the first.
    for (HZonesBarZone *zone : zones) {
        if (zone->max() >= value)
            return zone;
    }
    return zones.isEmpty() ? nullptr : zones.last();
}

QColor HZonesBarWidgetPrivate::newValueColor(double value, const QColor &requested)
{
    if (rows.isEmpty()) {
        if (requested.isValid())
            return requested;
        const HZonesBarZone *zone = zoneForValue(value);
        return zone ? zone->valueColor(value) : QColor();
    }
    // Several experiments on one scale: zone colours would no longer tell them apart.
    rows[0].color = chartPaletteColor(0);
    rows[0].color2 = chartPaletteColor(0);
    return chartPaletteColor(unsigned(rows.size()));
}

void HZonesBarWidgetPrivate::recalculate()
{
    if (zones.isEmpty())
        return;
    // If no zone spans 0, the zero stays at fraction 0, the start edge, and every bar grows from
    // there.
    zeroPosition = 0.0;
    for (HZonesBarZone *zone : qAsConst(zones)) {
        zone->rebuildMarks(absoluteScale);
        if (zone->min() <= 0.0 && 0.0 <= zone->max())
            zeroPosition = zone->calcValPos(0.0);
    }
    for (HZonesBarRow &row : rows) {
        // zoneForValue cannot return null here, since the early return above leaves zones
        // non-empty.
        row.position = zoneForValue(row.value)->calcValPos(row.value);
        if (row.isRange)
            row.position2 = zoneForValue(row.value2)->calcValPos(row.value2);
    }
}

bool HZonesBarWidgetPrivate::rowAtScaleBounds(const HZonesBarRow &row) const
{
    if (zones.isEmpty() || !qFuzzyCompare(row.value, zones.first()->min()))
        return false;
    return !row.isRange || qFuzzyCompare(row.value2, zones.last()->max());
}

bool HZonesBarWidgetPrivate::allRowsAtScaleBounds() const
{
    if (zones.isEmpty())
        return false;
    // With zones but no rows, std::all_of returns true.
    return std::all_of(rows.cbegin(), rows.cend(),
                       [this](const HZonesBarRow &row) { return rowAtScaleBounds(row); });
}

QString HZonesBarWidgetPrivate::valueText(double value, const QString &suffix) const
{
    QString text = localeDecimal(absoluteValues ? std::fabs(value) : value, precision);
    if (!suffix.isEmpty())
        text += QLatin1Char(' ') + suffix;
    return text;
}

HZonesBarValueLayout HZonesBarWidgetPrivate::layoutValueBar(const HZonesBarAxis &axis, int top,
                                                            int bottom, double zeroPosition,
                                                            double position, bool rangeStart,
                                                            int textWidth)
{
    // Example: x1 0 and x2 699 (width 700) with zeroPosition 0.5 give zeroX 350; position 0.8
    // gives valueX 560.
    const int zeroX = axis.x(zeroPosition);
    int valueX = axis.x(position);
    // The first bar of a range row that does not get past zero is pushed one pixel before it,
    // so that its text goes to the side of the values below zero.
    const bool atOrBeforeZero = axis.rightToLeft ? valueX >= zeroX : valueX <= zeroX;
    // A range start exactly at zero: valueX 350 becomes 349, so beyondZero below is false.
    if (atOrBeforeZero && rangeStart)
        valueX = axis.along(valueX, -1);
    const bool beyondZero = axis.rightToLeft ? valueX <= zeroX : valueX >= zeroX;

    HZonesBarValueLayout layout;
    const int left = qMin(zeroX, valueX);
    const int right = qMax(zeroX, valueX);
    const int barBottom = bottom - 2;
    layout.bar = QRect(QPoint(left, top), QPoint(right, barBottom));
    // Two points always make at least a one-pixel rectangle, so a value at zero keeps a rectangle
    // for the hit tests but is not filled.
    layout.filled = right - left > 0;
    // The inside box loses 10 pixels at each end, leaving right - left - 19: the bar 350–560 takes
    // text up to 191 pixels wide inside.
    layout.textInside = textWidth <= right - left - 19;
    if (layout.textInside) {
        layout.textBox = QRect(QPoint(left + 10, top), QPoint(right - 10, barBottom));
        // At the value's end of the bar.
        layout.textAlignment = beyondZero ? Qt::AlignRight : Qt::AlignLeft;
    } else if (beyondZero) {
        // Wider text starts 10 pixels past the value and may reach the end edge: 570–699 in the
        // example.
        layout.textBox = span(axis.along(valueX, 10), axis.endEdge(), top, barBottom);
        layout.textAlignment = Qt::AlignLeft;
    } else {
        // Below zero the text ends 10 pixels before the value, right-aligned: at valueX 140 the
        // box is 0–130.
        layout.textBox = span(axis.startEdge(), axis.along(valueX, -10), top, barBottom);
        layout.textAlignment = Qt::AlignRight;
    }
    return layout;
}

void HZonesBarWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark,
                                   int highlightRow, bool recordBars)
{
    // Restored at both returns, so the caller's painter comes back unchanged.
    painter->save();
    painter->setClipRect(rect);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QColor textColor = dark ? QColor(Qt::white) : lightTextColor;
    // The zone named in the title, in its blue as far from the background as text needs.
    const QColor valueColor = legibleColor(
        valueNameColor,
        dark ? QGuiApplication::palette().color(QPalette::Window) : QColor(Qt::white));

    // Integer division: height 170, margin 20 and 5 bands give 30; any remainder goes to the scale
    // texts at the bottom.
    const int bandHeight = (rect.height() - bottomMargin) / bandCount();
    QFont small = fontForDevice(painter, 10);
    small.setCapitalization(QFont::AllUppercase);
    // When the small font is taller than a band, nothing is drawn and the rows' rectangles keep
    // those of the last full paint.
    if (QFontMetrics(small, painter->device()).height() > bandHeight) {
        painter->restore();
        return;
    }
    const HZonesBarAxis axis { rect.left(), rect.right(),
                               painter->layoutDirection() == Qt::RightToLeft };

    paintTitle(painter, QRect(rect.left(), rect.top(), rect.width(), bandHeight), axis, textColor,
               valueColor);

    // paintValueBar measures its texts with the painter's current font, the one paintTitle set, so
    // the title must be painted first.
    for (int i = 0; i < rows.size(); ++i) {
        HZonesBarRow &row = rows[i];
        // A row at the scale's bounds gets no bar or text, and its rectangles are not updated.
        if (rowAtScaleBounds(row))
            continue;
        // Band 0 holds the title, so row i takes band i + 1: with bands of 30, row 0 spans 30–59
        // below the top.
        const int top = rect.top() + (i + 1) * bandHeight;
        const int bottom = top + bandHeight - 1;
        const bool highlighted = i == highlightRow;
        const QRect first =
            paintValueBar(painter, axis, top, bottom, highlighted, row.value, row.position,
                          row.color, row.suffix, row.isRange, textColor);
        if (recordBars)
            row.barRect = first;
        if (row.isRange) {
            // The second value is never a range start, so at zero its text goes to the upper side,
            // away from the first value's.
            const QRect second =
                paintValueBar(painter, axis, top, bottom, highlighted, row.value2, row.position2,
                              row.color2, row.suffix2, false, textColor);
            if (recordBars)
                row.barRect2 = second;
        }
    }

    painter->setFont(small);
    const int stripTop = rect.top() + (rows.size() + 1) * bandHeight;
    int scaleTop = stripTop;
    if (showZoneStrip) {
        // Either way the scale texts fill the space down to rect.bottom(): the bottom margin plus
        // the division's remainder.
        paintZoneStrip(painter, axis, stripTop, stripTop + bandHeight - 1);
        scaleTop += bandHeight;
    } else {
        painter->setPen(hairlinePen(painter, textColor));
        painter->drawLine(rect.left(), stripTop, rect.right(), stripTop);
    }
    painter->setPen(textColor);
    paintScaleTexts(painter, axis, scaleTop, rect.bottom());
    painter->restore();
}

void HZonesBarWidgetPrivate::paintTitle(QPainter *painter, const QRect &band,
                                        const HZonesBarAxis &axis, const QColor &textColor,
                                        const QColor &valueColor) const
{
    QFont large = fontForDevice(painter, 15);
    large.setCapitalization(QFont::AllUppercase);
    painter->setFont(large);
    painter->setPen(textColor);
    // Centring applies to the lone title and to the zone name; "title: " is always drawn from the
    // start edge.
    const int labelAlignment = (centeredLabels ? Qt::AlignHCenter : Qt::AlignLeft)
        | Qt::AlignVCenter | Qt::TextIncludeTrailingSpaces;
    if (!showSingleRowTitle || rows.size() != 1) {
        painter->drawText(band, labelAlignment, title);
        return;
    }
    // One experiment: the title line also names the zone its value lies in.
    QRect drawn;
    // TextIncludeTrailingSpaces keeps the space after the colon inside drawn, so the zone name
    // starts after it.
    painter->drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextIncludeTrailingSpaces,
                      title + QStringLiteral(": "), &drawn);
    // Under right to left the painter puts left-aligned text at the right, so the rest lies left
    // of the drawn part.
    const QRect rest = axis.rightToLeft
        ? QRect(band.topLeft(), QPoint(drawn.left() - 1, band.bottom()))
        : QRect(QPoint(drawn.right() + 1, band.top()), band.bottomRight());
    // The value texts that follow keep the mixed case too.
    large.setCapitalization(QFont::MixedCase);
    painter->setFont(large);
    // rows.first() exists because rows.size() is 1; the zone is null only without zones, and then
    // no name is drawn.
    if (const HZonesBarZone *zone = zoneForValue(rows.first().value)) {
        painter->setPen(valueColor);
        painter->drawText(rest, labelAlignment,
                          zone->valueName().isEmpty() ? zone->name() : zone->valueName());
    }
}

QRect HZonesBarWidgetPrivate::paintValueBar(QPainter *painter, const HZonesBarAxis &axis, int top,
                                            int bottom, bool highlighted, double value,
                                            double position, const QColor &colour,
                                            const QString &suffix, bool rangeStart,
                                            const QColor &textColor) const
{
    // With absoluteValues the text shows the magnitude while the bar still runs to the signed
    // value's position.
    const QString text = valueText(value, suffix);
    const HZonesBarValueLayout layout =
        layoutValueBar(axis, top, bottom, zeroPosition, position, rangeStart,
                       painter->fontMetrics().horizontalAdvance(text));
    const QRect &bar = layout.bar;
    if (layout.filled)
        painter->fillRect(bar, colour);
    if (highlighted) {
        // XOR with the pixels below keeps the dotted outline visible on any bar colour; the mode
        // is reset straight after so later drawing blends normally.
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter->setPen(QPen(Qt::white, 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(bar.topLeft() + QPoint(1, 1), bar.bottomRight() - QPoint(1, 1)));
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // Inside the bar the text stands on the bar's colour, outside on the widget's background.
    painter->setPen(layout.textInside ? legibleColor(textColor, colour) : textColor);
    painter->drawText(
        layout.textBox,
        layout.textAlignment | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine, text);
    // Drawn at the bar's left end, or its right end under right to left; for a value past zero
    // that is the zero's pixel.
    if (highlightValue && !rangeStart) {
        painter->setPen(hairlinePen(painter, lightTextColor));
        const int x = axis.rightToLeft ? bar.right() : bar.left();
        painter->drawLine(x, bar.top(), x, bar.bottom());
    }
    return bar;
}

void HZonesBarWidgetPrivate::paintZoneStrip(QPainter *painter, const HZonesBarAxis &axis, int top,
                                            int bottom) const
{
    // Each zone runs on from where the one before it ended.
    int previousEnd = axis.startEdge();
    for (const HZonesBarZone *zone : zones) {
        // Width 700 left to right, zones ending at 0.3 and 1.0: bands 0–209 and 210–699, each
        // stopping a pixel short of where the next starts.
        const int end = axis.x(zone->percentMax());
        const QRect band = axis.rightToLeft
            ? QRect(QPoint(end + 1, top), QPoint(previousEnd, bottom))
            : QRect(QPoint(previousEnd, top), QPoint(end - 1, bottom));
        // Advanced before the empty check, so a zone of no width does not shift those after it.
        previousEnd = end;
        if (band.width() <= 0)
            continue;
        painter->fillRect(band, zone->zoneColor());
        if (qAbs(zone->subZoneWidth()) > 1e-12) {
            // Fractions of the zone's band from its start edge: band 210–699 (width 490), pos 0.5
            // and width 0.2 give offset 245 and width 98, from x 455.
            const int offset = int(band.width() * zone->subZonePos());
            const int width = int(band.width() * zone->subZoneWidth());
            const int left =
                axis.rightToLeft ? band.right() - offset - width + 1 : band.left() + offset;
            painter->fillRect(QRect(left, top, width, band.height()), zone->subZoneColor());
        }
        painter->setPen(
            legibleColor(zone->zoneColor().lightnessF() < 0.4 ? QColor(Qt::white) : lightTextColor,
                         zone->zoneColor()));
        painter->drawText(band, Qt::AlignCenter, zone->name());
    }
}

void HZonesBarWidgetPrivate::paintScaleTexts(QPainter *painter, const HZonesBarAxis &axis, int top,
                                             int bottom) const
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int flags = Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine;
    for (int z = 0; z < zones.size(); ++z) {
        const QVector<HZonesBarMark> &marks = zones.at(z)->marks();
        const bool lastZone = z == zones.size() - 1;
        for (int j = 0; j < marks.size(); ++j) {
            const HZonesBarMark &mark = marks.at(j);
            const int markX = axis.x(mark.position);
            if (j == marks.size() - 1) {
                // A zone's last mark stands where the next zone's first one does; only the
                // bar's very last mark is drawn, ending just short of the bar's end.
                if (!lastZone)
                    continue;
                // The box runs back to the previous mark, or to the start edge for a single-mark
                // zone, and ends 2 pixels before the mark so right-aligned text stays on the bar.
                const int from = j > 0 ? axis.x(marks.at(j - 1).position) : axis.startEdge();
                painter->drawText(span(from, axis.along(markX, -2), top, bottom),
                                  Qt::AlignRight | flags, mark.text);
                continue;
            }
            int start = markX;
            // The bar's first mark starts at its pixel so it does not hang past the start edge;
            // every other mark moves back half its text width, 15 pixels for text 30 wide.
            if (z > 0 || j > 0) // centred on its mark
                start = axis.along(markX, -metrics.horizontalAdvance(mark.text) / 2);
            painter->drawText(span(start, axis.x(marks.at(j + 1).position), top, bottom),
                              Qt::AlignLeft | flags, mark.text);
        }
    }
}

int HZonesBarWidgetPrivate::rowAtPoint(const QPoint &point) const
{
    // Uses the rectangles of the last on-screen paint; a row not painted since keeps its earlier
    // or empty rectangle, and an empty one contains no point.
    for (int i = 0; i < rows.size(); ++i) {
        const HZonesBarRow &row = rows.at(i);
        if (row.barRect.contains(point) || (row.isRange && row.barRect2.contains(point)))
            return i;
    }
    return -1;
}

int HZonesBarWidgetPrivate::rowAtHeight(int y) const
{
    // Rows lie in separate bands, so the first match is the row whose recorded bar covers y.
    const auto spans = [y](const QRect &bar) { return bar.top() <= y && y <= bar.bottom(); };
    for (int i = 0; i < rows.size(); ++i) {
        const HZonesBarRow &row = rows.at(i);
        if (spans(row.barRect) || (row.isRange && spans(row.barRect2)))
            return i;
    }
    return -1;
}
