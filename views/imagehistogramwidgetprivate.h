#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRect>

#include <array>

class QPainter;

// The data and drawing half of the brightness histogram: the 256 counts, the palette colour of
// each level, the hovered level and the bar area of the last paint, which the hover test uses.
class ImageHistogramWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(ImageHistogramWidgetPrivate)

public:
    // Draws the captions, the bars and the palette strip into the rectangle (right and bottom
    // inclusive) and keeps the bar area.
    void paint(QPainter *painter, const QRect &rect, bool dark);
    // The bars of the levels 1..255 scaled to max, the hovered column and, below the area, the
    // strip of palette and grey colours; b is the width of one level's column.
    void drawBars(QPainter *painter, const QRect &area, int b, int max, int fh) const;
    // Maps a widget x onto a level (-1 outside the bars); true when the hovered level changed.
    // Nothing is hovered before the first paint has laid out the bars.
    bool setHoverBin(int x);

    QRect plotRect;
    QFont font;
    std::array<int, 256> counts {};
    std::array<QColor, 256> colors;
    int hoverIndex = -1;
};
