/*
 * The histogram is drawn in two stages. paint lays out the captions and the plot from the font
 * height and the width of the largest count's label. drawBars then renders the bars and the
 * palette strip into an offscreen pixmap at a whole number of pixels per level, and that pixmap is
 * stretched into the plot. paint keeps plotRect, and setHoverBin maps a mouse x back to a level
 * through that same rectangle, so hover follows the last paint's layout.
 */
#include "views/imagehistogramwidgetprivate.h"

#include "core/textutils.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

void ImageHistogramWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark)
{
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(font);
    const QFontMetrics metrics = painter->fontMetrics();
    const int fh = metrics.height();
    const QColor textColor = dark ? QColor(0xE7, 0xE7, 0xE7) : QColor(0x55, 0x55, 0x55);
    const QColor gridColor = dark ? QColor(0x55, 0x55, 0x55) : QColor(0xE7, 0xE7, 0xE7);

    // Level 0 is the background around the glow: it would dwarf every other bar.
    int max = 0;
    for (int i = 1; i < 256; ++i)
        max = qMax(max, counts[std::size_t(i)]);
    // The top label is the largest count, so the left margin widens with its digits.
    const QString topLabel = localeInteger(max);
    const int topWidth = metrics.horizontalAdvance(topLabel);

    plotRect = rect;
    plotRect.setLeft(rect.left() + topWidth + 2);
    // The 2.5 font heights below the plot hold the axis row, starting a quarter font height down,
    // and the two-colour strip in the last font height.
    plotRect.setBottom(rect.bottom() - fh * 5 / 2);

    painter->setPen(textColor);
    painter->drawText(QPoint(plotRect.left() - topWidth - 2, rect.top() + fh), topLabel);
    const QString zero = QStringLiteral("0");
    painter->drawText(
        QPoint(plotRect.left() - metrics.horizontalAdvance(zero) - 2, plotRect.bottom()), zero);

    // The y-axis caption reads from bottom to top in the left margin.
    painter->save();
    painter->translate(rect.left(), plotRect.bottom());
    // After the translation to the plot's bottom left and a -90 degree rotation, x runs upward, so
    // the caption box is as long as the plot is high and as wide as the margin.
    painter->rotate(-90);
    painter->drawText(QRect(0, 0, plotRect.height(), plotRect.left() - rect.left()),
                      Qt::AlignCenter, tr("Pixel count"));
    painter->restore();

    // When the label leaves no room for a plot, only the captions are drawn, and setHoverBin then
    // changes nothing.
    if (plotRect.right() < plotRect.left())
        return;

    // The bars are drawn once at a whole width per level and then scaled into the plot, so that
    // their edges stay crisp where the plot is a multiple of 256 wide.
    const int b = plotRect.width() <= 255 ? 1 : plotRect.width() / 256;
    const int height = rect.bottom() - rect.top() + 1;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The pixmap is sized in device pixels and tagged with the ratio, so its logical size stays
    // 256*b by the full height while it stays sharp on dense screens.
    QPixmap bars(qRound(256 * b * ratio), qRound(height * ratio));
    bars.fill(Qt::transparent);
    bars.setDevicePixelRatio(ratio);
    {
        QPainter barPainter(&bars);
        // The bar area ends 2.5 font heights above the pixmap's bottom, the same layout as the
        // plot in the widget, which leaves room for the strip.
        drawBars(&barPainter, QRect(QPoint(0, 0), QPoint(256 * b - 1, height - fh * 5 / 2 - 1)), b,
                 max, fh);
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Only the width is stretched; the target height equals the pixmap's logical height.
    painter->drawPixmap(QRect(plotRect.left(), plotRect.top(), plotRect.width(), height), bars);

    painter->setPen(gridColor);
    painter->setBrush(Qt::NoBrush);
    // A stroked rectangle extends past the rect's right and bottom by the pen width, so the shrink
    // keeps the frame inside the plot.
    painter->drawRect(plotRect.adjusted(0, 0, -1, -1));
    painter->setPen(textColor);
    const QRect row(plotRect.left(), plotRect.bottom() + fh / 4, plotRect.width(), fh);
    painter->drawText(row, Qt::AlignLeft | Qt::AlignVCenter, zero);
    painter->drawText(row, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("255"));
    painter->drawText(row, Qt::AlignHCenter | Qt::AlignVCenter, tr("Intensity"));
}

void ImageHistogramWidgetPrivate::drawBars(QPainter *painter, const QRect &area, int b, int max,
                                           int fh) const
{
    // The palette half and the grey half each take half a font height and end 2.5 font heights
    // below the area, on the pixmap's last row.
    const int stripTop = area.bottom() + fh * 3 / 2;
    const int stripHeight = fh / 2;
    for (int i = 0; i < 256; ++i) {
        const int x = area.left() + i * b;
        painter->fillRect(QRect(x, stripTop, b, stripHeight), colors[std::size_t(i)]);
        painter->fillRect(QRect(x, stripTop + stripHeight, b, stripHeight), QColor(i, i, i));
    }
    // Without counts above level 0, only the strip is drawn, and the division by max below is
    // never reached.
    if (max <= 0)
        return;

    const QColor bar(0x00, 0x46, 0x93);
    const QColor hover(0xD3, 0x11, 0x45, 128);
    // A count times the area's height passes 32 bits for large pictures.
    const qint64 span = qint64(area.bottom()) - area.top() + 1;
    for (int i = 1; i < 256; ++i) {
        const int count = counts[std::size_t(i)];
        if (count <= 0)
            continue;
        const int x = area.left() + i * b;
        // The bar's height is count/max of the span: span 100, max 400 and count 100 put the top
        // 25 pixels above the bottom.
        const int top = int(area.bottom() - (qint64(count) * span) / max);
        painter->fillRect(QRect(QPoint(x, top), QPoint(x + b - 1, area.bottom())), bar);
    }
    // The translucent hover column is drawn after the bars, so it tints them over the full area
    // height.
    if (hoverIndex >= 0 && hoverIndex <= 255) {
        const int x = area.left() + hoverIndex * b;
        painter->fillRect(QRect(QPoint(x, area.top()), QPoint(x + b - 1, area.bottom())), hover);
    }
}

bool ImageHistogramWidgetPrivate::setHoverBin(int x)
{
    // Before the first paint plotRect is null, with right below left, so nothing can be hovered.
    if (plotRect.right() < plotRect.left())
        return false;
    int bin = -1;
    if (x >= plotRect.left()) {
        const qint64 width = qint64(plotRect.right()) - plotRect.left() + 1;
        // x is spread over the plot's inclusive width in 256 levels: for a plot 512 wide at left
        // 30, x = 31 gives level 0, x = 541 gives 255, and x = 542 gives -1.
        const qint64 level = ((qint64(x) - plotRect.left()) * 256) / width;
        bin = level > 255 ? -1 : int(level);
    }
    // An unchanged level returns false, so the caller skips both the repaint and the signal.
    if (bin == hoverIndex)
        return false;
    hoverIndex = bin;
    return true;
}
