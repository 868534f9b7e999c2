/*
 * Low-level drawing helpers shared by the plot items. They draw point markers, pixel-exact
 * rectangles and value label text, split a width into columns and test the missing-bar sentinel.
 */
#include "plotdrawing.h"

#include "core/imageutils.h"
#include "core/textutils.h"
#include "plot/plotvalue.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace {

// Returns the polygon's bounding rectangle as the marker's covered area.
QRect drawPolygonMarker(QPainter *painter, const QPolygon &polygon)
{
    painter->drawPolygon(polygon);
    return polygon.boundingRect();
}

} // namespace

QRect drawPlotMarker(QPainter *painter, int x, int y, int shape, int size, const QPen &pen,
                     const QBrush &brush)
{
    painter->setPen(pen);
    painter->setBrush(brush);
    // size is a half-size, so the square spans 2d pixels: with d = 4 and x = 10, columns 6 to 13.
    const int d = size;
    const int h2 = d / 2;
    // The outline of a shape drawn by QPainter reaches one pixel beyond its rectangle's right and
    // bottom edges, so the circle and the square are given one pixel less to stay within 2d.
    const QRect square(QPoint(x - d, y - d), QPoint(x + d - 1, y + d - 1));
    switch (shape) {
    case PlotMarkerSquare:
        drawPlotRect(painter, square);
        return square;
    case PlotMarkerDiamond:
        return drawPolygonMarker(painter,
                                 QPolygon({ QPoint(x, y - h2), QPoint(x + h2, y), QPoint(x, y + h2),
                                            QPoint(x - h2, y) }));
    // Fixed offsets that do not scale with size, about 8 by 8 pixels.
    case PlotMarkerTriangleUp:
        return drawPolygonMarker(
            painter,
            QPolygon({ QPoint(x - 4, y + 2), QPoint(x - 1, y - 4), QPoint(x, y - 4),
                       QPoint(x + 3, y + 2), QPoint(x + 3, y + 3), QPoint(x - 4, y + 3) }));
    case PlotMarkerTriangleDown:
        return drawPolygonMarker(painter,
                                 QPolygon({ QPoint(x - h2, y - h2), QPoint(x + h2 - 1, y - h2),
                                            QPoint(x - 1, y + h2) }));
    case PlotMarkerPlus:
        painter->drawLine(x, y - d + 1, x, y + d);
        painter->drawLine(x + 1, y - d + 1, x + 1, y + d);
        painter->drawLine(x - d + 1, y, x + d, y);
        painter->drawLine(x - d + 1, y + 1, x + d, y + 1);
        // The lines end on x + d and y + d: the rectangle covers them.
        return QRect(QPoint(x - d + 1, y - d + 1), QPoint(x + d, y + d));
    case PlotMarkerCross:
        painter->drawLine(x - d + 1, y - d + 1, x + d, y + d);
        painter->drawLine(x - d + 1, y - h2, x + d, y + d - 1);
        painter->drawLine(x - d + 1, y + d, x + d, y - d + 1);
        painter->drawLine(x - d + 1, y + d - 1, x + d, y - h2);
        return QRect(QPoint(x - d + 1, y - d + 1), QPoint(x + d, y + d));
    case PlotMarkerAsterisk:
        painter->drawLine(x - d, y - h2, x + d, y + h2);
        painter->drawLine(x - d, y + h2, x + d, y - h2);
        painter->drawLine(x, y - d, x, y + d);
        return QRect(QPoint(x - d, y - d), QPoint(x + d, y + d));
    // Two gradient ellipses with the colour pair swapped, the inner one a pixel smaller.
    case PlotMarkerBall: {
        const QColor c = pen.color();
        drawGradientEllipse(painter, x, y, d, c.darker(200), c.lighter(150));
        drawGradientEllipse(painter, x, y, d - 1, c.lighter(150), c.darker(200));
        return square;
    }
    default:
        // One pixel less again, because drawEllipse's outline reaches past its rectangle's right
        // and bottom.
        painter->drawEllipse(square.adjusted(0, 0, -1, -1));
        return square;
    }
}

QString plotValueLabelText(const PlotValue &record, const QString &format, int precision)
{
    if (record.hasLabel)
        return record.label;
    if (format.isEmpty())
        return localeDecimal(record.value, precision);
    // The format must take one double: "%.2f" with 2.5 gives "2.50".
    return QString::asprintf(format.toLatin1().constData(), record.value);
}

void drawPlotRect(QPainter *painter, const QRect &rect)
{
    // Normalised first, so a rectangle given with negative width or height still covers its
    // pixels.
    const QRect r = rect.normalized();
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    // Without a pen the brush fills the whole rectangle, edges included.
    if (pen.style() == Qt::NoPen) {
        if (brush.style() != Qt::NoBrush)
            painter->fillRect(r, brush);
        return;
    }
    const QRect inner = r.adjusted(1, 1, -1, -1);
    // A rectangle one or two pixels thick has no valid inner part, so only its edges are drawn.
    if (brush.style() != Qt::NoBrush && inner.isValid())
        painter->fillRect(inner, brush);
    // The outline as four one-pixel strips, so that it lies exactly on the edge pixels.
    const QBrush edge = pen.brush();
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), edge);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), edge);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), edge);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), edge);
}

PlotColumn plotColumn(int x1, int x2, int n, int i)
{
    const int w = x2 - x1 + 1;
    // Integer division spreads the remainder, and each column's right equals the next one's left:
    // x1 = 0, x2 = 9, n = 3 give 0..3, 3..6 and 6..10, widths 3, 3 and 4.
    const int left = x1 + i * w / n;
    const int right = x1 + (i + 1) * w / n;
    return { left, right, right - left };
}

bool isMissingPlotValue(double value)
{
    // True only within 1e-12 of the sentinel, so values near it from arithmetic still count as
    // present.
    return std::fabs(value - 9.9e100) <= 1e-12;
}
