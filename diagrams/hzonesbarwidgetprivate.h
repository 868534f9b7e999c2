#pragma once

#include "diagrams/hzonesbarrow.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QVector>

class HZonesBarZone;
class QPainter;

// The horizontal axis of a zone bar: where a fraction of the bar lies in pixels, measured from
// the left edge, or from the right edge under a right-to-left layout.
struct HZonesBarAxis
{
    int x1 = 0;
    int x2 = -1;
    bool rightToLeft = false;

    int width() const { return x2 - x1 + 1; }
    int x(double fraction) const
    {
        const int offset = int(width() * fraction);
        return rightToLeft ? x2 - offset : x1 + offset;
    }
    // A pixel that lies `distance` further along the bar (towards larger values).
    int along(int x, int distance) const { return rightToLeft ? x - distance : x + distance; }
    // The end of the bar where the scale starts, and where it ends.
    int startEdge() const { return rightToLeft ? x2 : x1; }
    int endEdge() const { return rightToLeft ? x1 : x2; }
};

// Where one value bar and its text go in a row's band.
struct HZonesBarValueLayout
{
    QRect bar; // left to right, the gap below it taken off
    bool filled = false;
    QRect textBox;
    int textAlignment = 0; // logical: the painter mirrors it under right to left
    bool textInside = false;
};

// The data, layout, painting and hit tests of a zone bar. No picture is cached: every paint draws
// anew.
class HZonesBarWidgetPrivate
{
public:
    double zeroPosition = 0.0;
    QString title;
    bool absoluteValues = false;
    bool absoluteScale = false;
    int precision = 2;
    bool showSingleRowTitle = true;
    bool showZoneStrip = true;
    bool highlightValue = false;
    bool centeredLabels = false;
    QVector<HZonesBarZone *> zones; // Qt children of the widget
    QVector<HZonesBarRow> rows;
    int rowHeight = 30;
    int bottomMargin = 20;
    int currentRow = -1;

    // Title line, the rows and the zone strip when it is shown.
    int bandCount() const;
    int preferredHeight() const;

    // The first zone whose max is not below the value, else the last; null without zones.
    HZonesBarZone *zoneForValue(double value) const;
    // The colour of a value about to be added as a new row. The first row keeps the caller's
    // colour, or takes its zone's; from the second row on every row wears the chart colour of
    // its index, and the first row is recoloured here.
    QColor newValueColor(double value, const QColor &requested);
    void recalculate();
    // A row whose value sits on the scale's lower bound (and, for a range row, whose second
    // value on its upper bound) carries no value.
    bool rowAtScaleBounds(const HZonesBarRow &row) const;
    bool allRowsAtScaleBounds() const;

    QString valueText(double value, const QString &suffix) const;
    // Lays out a bar from the zero edge to the value in the band from top to bottom.
    static HZonesBarValueLayout layoutValueBar(const HZonesBarAxis &axis, int top, int bottom,
                                               double zeroPosition, double position,
                                               bool rangeStart, int textWidth);

    // Paints into the rectangle. With recordBars the bars' rectangles are kept for the hit tests
    // (the widget on screen); pictures leave them alone. highlightRow -1 highlights no row.
    void paint(QPainter *painter, const QRect &rect, bool dark, int highlightRow, bool recordBars);

    // The first row whose bar contains the point; -1 for none.
    int rowAtPoint(const QPoint &point) const;
    // The first row whose bar spans the height y, whatever the x; -1 for none.
    int rowAtHeight(int y) const;

private:
    void paintTitle(QPainter *painter, const QRect &band, const HZonesBarAxis &axis,
                    const QColor &textColor, const QColor &valueColor) const;
    QRect paintValueBar(QPainter *painter, const HZonesBarAxis &axis, int top, int bottom,
                        bool highlighted, double value, double position, const QColor &colour,
                        const QString &suffix, bool rangeStart, const QColor &textColor) const;
    void paintZoneStrip(QPainter *painter, const HZonesBarAxis &axis, int top, int bottom) const;
    void paintScaleTexts(QPainter *painter, const HZonesBarAxis &axis, int top, int bottom) const;
};
