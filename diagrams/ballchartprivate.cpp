/*
 * Lays out and paints the ball chart. layout turns a rectangle and the scale font's height into a
 * BallChartLayout: the rows, the ball radius, the icon column, the scale rectangle and the tick
 * values. paint then draws the scale texts, the tick lines, the row icons with their guide lines,
 * and each item's balls through drawItem. ballOffset maps a value to a horizontal offset on the
 * power-1.3 scale, and valueText formats numbers with the decimals and unit settings. paint must
 * run before drawItem, because it stores the axis pen that outlines the selected balls.
 */
#include "ballchartprivate.h"

#include "core/imageutils.h"
#include "core/textutils.h"
#include "diagrams/chartpicture.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

int BallChartPrivate::ballOffset(int width, double value) const
{
    // A range with no width, or a NaN bound, puts every value at the left end instead of dividing
    // by zero.
    if (!(maximum > minimum))
        return 0;
    // Example: with minimum 0, maximum 100 and width 400, the value 50 has share 0.5, 0.5^1.3 ≈
    // 0.406 and offset 162; the value 100 gets the full 400.
    const double share = (value - minimum) / (maximum - minimum);
    // A share below 0 has no real power; such a value sits at the left end.
    if (!(share > 0))
        return 0;
    // A value far beyond the maximum still lies in reach of the whole numbers.
    return int(std::min(width * std::pow(share, 1.3), 1e6));
}

QString BallChartPrivate::valueText(double value) const
{
    // With no decimals the value is rounded to a whole number, so 42.6 shows as 43; the unit
    // follows the number with no space.
    const QString number =
        decimals != 0 ? localeDecimal(value, decimals) : localeInteger(qRound(value));
    return number + unit;
}

BallChartLayout BallChartPrivate::layout(const QRect &rect, int fontHeight) const
{
    BallChartLayout result;
    const int m = margin;
    const int n = rowCount;
    // A range without width has no scale to place a value on.
    if (n <= 0 || !(maximum > minimum))
        return result;
    // Leaves room above the rows for one line of scale text plus a margin and a half: with margin
    // 8, font height 16 and the rectangle's top at 0, the rows start at 28.
    result.top = rect.top() + m + m / 2 + fontHeight;
    result.left = rect.left() + m;
    result.right = rect.right() - m;
    result.bottom = rect.bottom() - m;
    if (result.left > result.right || result.bottom < result.top)
        return result;
    // The rows share the height left after the n - 1 margins between them; rows from 28 to 641
    // with six rows get (614 - 40) / 6 = 95 pixels each, which gives a ball radius of 23.
    result.rowHeight = (result.bottom - result.top + 1 - (n - 1) * m) / n;
    if (result.rowHeight < 1)
        return result;
    result.radius = result.rowHeight / 4;
    // The icon column is no wider than half the chart less a margin, the largest icon width seen
    // so far, or one row's height.
    result.iconWidth =
        std::min({ (result.right - result.left + 1) / 2 - m, iconWidth, result.rowHeight });
    // The scale starts right of the icon column and at least a ball radius in, so a ball at the
    // minimum clears the icons. Its right end moves in by radius - margin when the radius exceeds
    // the margin, so a ball at the maximum stays inside.
    result.scale =
        QRect(QPoint(result.left + std::max(m, result.radius) + result.iconWidth, result.top),
              QPoint(result.right + std::min(m - result.radius, 0), result.bottom));
    if (result.scale.left() > result.scale.right())
        return result;
    // A step that does not move would never reach the maximum.
    if (step > 0) {
        // Ticks lie strictly between the two ends: 0 to 100 in steps of 10 gives 10, 20, ..., 90,
        // and the ends get their own labels.
        for (double value = minimum + step; value < maximum; value += step)
            result.ticks.append(value);
    }
    result.fits = true;
    return result;
}

void BallChartPrivate::paint(QPainter *painter, const QRect &rect, bool dark)
{
    if (rowCount == 0 || minimum > maximum)
        return;
    painter->save();
    painter->setFont(fontForDevice(painter, 10));
    const BallChartLayout box = layout(rect, QFontMetrics(painter->font()).height());
    // The painter state saved above is also restored on this early return.
    if (!box.fits) {
        painter->restore();
        return;
    }
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    const QRect &scale = box.scale;
    // The scale texts stand in the half margin above the first row.
    const int baseline = box.top - margin / 2;

    // Kept in a member so drawItem can outline the selected balls with it; this is why paint is
    // not const.
    axisPen = QPen(dark ? QColor(0xff, 0xff, 0xff) : QColor(0x55, 0x55, 0x55));
    painter->setPen(axisPen);
    const QFontMetrics metrics(painter->font());
    const QString minimumText = valueText(minimum);
    const QString maximumText = valueText(maximum);
    // The minimum's label is centred on the scale's left end, while the maximum's label ends at
    // the right end so it stays inside the chart.
    painter->drawText(scale.left() - metrics.horizontalAdvance(minimumText) / 2, baseline,
                      minimumText);
    painter->drawText(scale.right() - metrics.horizontalAdvance(maximumText), baseline,
                      maximumText);
    for (double value : box.ticks) {
        const int x = scale.left() + ballOffset(scale.width(), value);
        painter->setPen(QColor(0xe7, 0xe7, 0xe7));
        painter->drawLine(x, box.top, x, box.bottom);
        painter->setPen(axisPen);
        const QString text = valueText(value);
        painter->drawText(x - metrics.horizontalAdvance(text) / 2, baseline, text);
    }
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(scale);

    for (int row = 0; row < rowCount; ++row) {
        // Dark-theme icons are stored under row + darkIconKey.
        const QPixmap icon = rowIcons.value(row + (dark ? darkIconKey : 0));
        // A row with no icon for this theme also gets no horizontal guide line, because the
        // continue skips the drawLine below.
        if (icon.isNull())
            continue;
        const QRect cell(box.left, box.top + row * (box.rowHeight + margin), box.iconWidth,
                         box.rowHeight);
        // Sizes are in device-independent pixels. An icon is only ever shrunk, keeping its aspect
        // ratio, and never enlarged; it is then centred in its cell.
        QSize size = icon.size() / icon.devicePixelRatioF();
        if (size.width() > cell.width() || size.height() > cell.height())
            size.scale(cell.size(), Qt::KeepAspectRatio);
        const QRect target(QPoint(cell.left() + (cell.width() - size.width()) / 2,
                                  cell.top() + (cell.height() - size.height()) / 2),
                           size);
        painter->drawPixmap(target, icon);
        const int y = box.top + box.rowHeight / 2 + row * (box.rowHeight + margin);
        painter->drawLine(scale.left(), y, scale.right(), y);
    }

    painter->setFont(fontForDevice(painter, 16));
    // Unselected items are drawn first and the selected one last, so its filled balls lie on top.
    for (int i = 0; i < items.size(); ++i) {
        if (i != selected)
            drawItem(painter, items.at(i), box, false);
    }
    if (selected >= 0 && selected < items.size())
        drawItem(painter, items.at(selected), box, true);
    painter->restore();
}

void BallChartPrivate::drawItem(QPainter *painter, const RadarSeries &item,
                                const BallChartLayout &box, bool isSelected)
{
    const int r = box.radius;
    if (isSelected)
        painter->setBrush(item.color);
    else {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(item.color);
    }
    for (int row = 0; row < rowCount; ++row) {
        // A row beyond the end of the item's values is drawn as the value 0.
        const double value = item.values.value(row, 0.0);
        // Centres a ball of radius r on the value's offset; the ball's box is 2r pixels square.
        const int left =
            box.scale.left() + ballOffset(box.scale.right() - box.scale.left(), value) - r;
        const int top = box.top + box.rowHeight / 2 - r + row * (box.rowHeight + margin);
        const QRect ball(QPoint(left, top), QPoint(left + 2 * r - 1, top + 2 * r - 1));
        if (isSelected) {
            painter->setPen(axisPen);
            painter->drawEllipse(ball);
            // White on the darker colours, a dark grey where white would not read.
            painter->setPen(legibleColor(Qt::white, item.color));
            drawFittedText(painter, ball, Qt::AlignCenter, valueText(value));
        } else {
            painter->drawEllipse(ball);
        }
    }
}

QPixmap BallChartPrivate::toPixmap(int width, int height, double scale)
{
    QSize size(width, height);
    // blankChartPicture takes the size by pointer, and the painting uses the size it leaves there,
    // which is 900 x 650 when a dimension was negative.
    QPixmap picture = blankChartPicture(&size, QSize(900, 650), scale);
    QPainter painter(&picture);
    paint(&painter, QRect(0, 0, size.width(), size.height()), false);
    return picture;
}
