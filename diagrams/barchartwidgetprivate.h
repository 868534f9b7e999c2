#pragma once

#include "diagrams/barchartbar.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

// Where the parts of a bar chart go in a rectangle, and the value range they show.
struct BarChartLayout
{
    int lineHeight = 0; // of the title font
    QRect titleRect;
    QRect plotArea;
    double max = 0.0;
    double min = 0.0;
    double span = 0.0;
    int zeroY = 0;
    int slotWidth = 0;
    int barWidth = 0;
    int gap = 0;
    // Per bar, clipped to the plot area; null where the bar lies outside it and is not drawn.
    QVector<QRect> barRects;
    QVector<QRect> textRects;
};

// The bars of a bar chart and their drawing.
class BarChartWidgetPrivate
{
public:
    int selected = -1;
    QVector<BarChartBar> bars;
    QString title;
    int barGapPercent = 16;
    int precision = 0;
    bool niceRange = true;
    bool includeZero = false;

    // The layout for the rectangle, with the painter's fonts; false (and nothing laid out) when
    // the rectangle is empty or there are no bars.
    bool layout(QPainter *painter, const QRect &rect, BarChartLayout *result) const;
    void paint(QPainter *painter, const QRect &rect, const QColor &textColour) const;
};
