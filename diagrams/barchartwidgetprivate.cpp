/*
 * Computes and draws a bar chart. layout finds the value range of the bars, widened and extended
 * to 0 as the options ask, and turns it into pixel rectangles for the title, the plot area, each
 * bar and each value text; paint then draws from that layout. Both take their font sizes from the
 * constants below through fontForDevice, so the line height used in the layout matches the title
 * text that is drawn.
 */
#include "barchartwidgetprivate.h"

#include "core/imageutils.h"
#include "core/textutils.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int titlePixelSize = 12;
constexpr int valuePixelSize = 10;

} // namespace

bool BarChartWidgetPrivate::layout(QPainter *painter, const QRect &rect,
                                   BarChartLayout *result) const
{
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    if (x2 < x1 || y2 < y1 || bars.isEmpty())
        return false;

    BarChartLayout &l = *result;
    l = BarChartLayout();
    const QFont titleFont = fontForDevice(painter, titlePixelSize);
    const int g = QFontMetrics(titleFont, painter->device()).height();
    l.lineHeight = g;
    l.titleRect = QRect(QPoint(x1, y1), QPoint(x2, y1 + g - 1));
    // The plot area starts two title lines down, leaving a blank line under the title, and ends
    // half a line above the bottom; a line height of 15 in 0..499 gives a title at 0..14 and a
    // plot at 30..492.
    l.plotArea = QRect(QPoint(x1, y1 + 2 * g), QPoint(x2, y2 - g / 2));

    double max = -1000000.0;
    double min = 1000000.0;
    for (const BarChartBar &bar : bars) {
        max = std::max(max, bar.value);
        min = std::min(min, bar.value);
    }
    if (niceRange) {
        max = roundToNiceStep(max, true, 1.0);
        min = roundToNiceStep(min, false, 1.0);
    }
    // When every value is negative the top of the range is raised to 0; otherwise the bottom is
    // set to 0.
    if (includeZero) {
        if (max < 0)
            max = 0;
        else
            min = 0;
    }
    double span;
    // A range that lies entirely near zero is shown as -5..5.
    if (std::fabs(max) <= 0.0001 && std::fabs(min) <= 0.0001) {
        max = 5;
        min = -5;
        span = 10;
    } else {
        span = max - min;
    }
    // Equal values with the range left as it is: show them from 0, so that nothing divides by a
    // zero span.
    if (std::fabs(span) <= 0.0001) {
        if (max < 0) {
            min = max;
            max = 0;
        } else {
            min = 0;
        }
        // Example: bars that are all 3 give min 0, max 3 and span 3.
        span = max - min;
    }
    l.max = max;
    l.min = min;
    l.span = span;

    const int plotTop = l.plotArea.top();
    const int h = l.plotArea.bottom() - plotTop + 1;
    // The zero line lies max/span of the plot height below the plot's top: with height 463, max 10
    // and min -5 it is int(463 * 10 / 15) = 308 pixels down.
    const int baseline = int(h * max / span);
    l.zeroY = plotTop + baseline;

    const int n = bars.size();
    l.slotWidth = (x2 - x1 + 1) / n;
    // Each slot holds a bar with a gap of barGapPercent of the bar's width on each side: a
    // 100-pixel slot at 16% gives a bar of 100 * 100 / 132 = 75 and gaps of 12.
    l.barWidth = l.slotWidth * 100 / (2 * barGapPercent + 100);
    l.gap = l.barWidth * barGapPercent / 100;

    for (int i = 0; i < n; ++i) {
        const double value = bars.at(i).value;
        const int left = x1 + i * l.slotWidth;
        const int height = int(h * value / span);
        // Bars grow up from the zero line for positive values and down for negative ones.
        // Normalizing makes the downward rectangle valid, and clipping to the plot area either
        // keeps a bar that runs past the range inside it or leaves it empty.
        const QRect bar = QRect(QPoint(left + l.gap, l.zeroY - height),
                                QPoint(left + l.gap + l.barWidth, l.zeroY))
                              .normalized()
                              .intersected(l.plotArea);
        // The text rectangle is one line high across the bar's whole slot, above a positive bar
        // and below a negative one. A clipped-away bar gets an empty rectangle, so both lists keep
        // one entry per bar.
        QRect text;
        if (!bar.isNull()) {
            if (value >= 0)
                text = QRect(QPoint(left, bar.top() - g),
                             QPoint(left + l.slotWidth - 1, bar.top() - 1));
            else
                text = QRect(QPoint(left, bar.bottom()),
                             QPoint(left + l.slotWidth - 1, bar.bottom() + g - 1));
        }
        l.barRects << bar;
        l.textRects << text;
    }
    return true;
}

void BarChartWidgetPrivate::paint(QPainter *painter, const QRect &rect,
                                  const QColor &textColour) const
{
    const QPen textPen(textColour);
    // Bars are drawn without antialiasing so their edges stay on whole pixels, while text stays
    // smooth.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QFont titleFont = fontForDevice(painter, titlePixelSize);
    QFont valueFont = fontForDevice(painter, valuePixelSize);
    painter->setFont(titleFont);

    BarChartLayout l;
    if (!layout(painter, rect, &l))
        return;

    painter->setPen(textPen);
    painter->drawText(l.titleRect, Qt::AlignCenter, title);
    painter->setFont(valueFont);

    for (int i = 0; i < bars.size(); ++i) {
        const QRect &bar = l.barRects.at(i);
        if (bar.isNull())
            continue;
        const BarChartBar &b = bars.at(i);
        // The lighter end of the gradient is the end away from the zero line.
        const QColor top = b.value >= 0 ? b.colour.lighter(120) : b.colour.darker(120);
        const QColor bottom = b.value >= 0 ? b.colour.darker(120) : b.colour.lighter(120);
        QColor outline = Qt::transparent;
        if (i == selected) {
            // The selected bar's outline is its colour with each channel inverted, so it stands
            // out against the fill.
            outline = QColor(255 - b.colour.red(), 255 - b.colour.green(), 255 - b.colour.blue());
            // valueFont is reused for every bar, so its weight is set on each pass.
            valueFont.setWeight(QFont::Bold);
        } else {
            valueFont.setWeight(QFont::Normal);
        }
        painter->setFont(valueFont);
        drawGradientRect(painter, bar, top, bottom, outline);
        painter->setPen(textPen);
        painter->drawText(l.textRects.at(i), Qt::AlignCenter, localeDecimal(b.value, precision));
    }

    painter->setPen(textPen);
    // Drawn last and across the whole rectangle's width, so the zero line lies over the ends of
    // the bars.
    painter->drawLine(rect.left(), l.zeroY, rect.right(), l.zeroY);
}
