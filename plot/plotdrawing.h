#pragma once

// Drawing shared by the plot items.

#include <QString>

class PlotValue;
class QBrush;
class QPainter;
class QPen;
class QRect;

// Marker shapes of the point series; any other number draws a circle.
enum PlotMarkerShape {
    PlotMarkerCircle = 0,
    PlotMarkerSquare,
    PlotMarkerDiamond,
    PlotMarkerTriangleUp,
    PlotMarkerTriangleDown,
    PlotMarkerPlus,
    PlotMarkerCross,
    PlotMarkerAsterisk,
    PlotMarkerBall
};

// Draws one marker centred on (x, y) with half-size `size`; returns the rectangle it covers.
QRect drawPlotMarker(QPainter *painter, int x, int y, int shape, int size, const QPen &pen,
                     const QBrush &brush);

// The record's own label, else its value printed with the format, or with `precision` decimals
// when the format is empty.
QString plotValueLabelText(const PlotValue &record, const QString &format, int precision);

// The rectangle in the painter's pen and brush, covering exactly its pixels, edges included.
void drawPlotRect(QPainter *painter, const QRect &rect);

// Column i of n equal columns of the plot width [x1, x2]: left and right ends, width right - left.
struct PlotColumn
{
    int left;
    int right;
    int width;
};
PlotColumn plotColumn(int x1, int x2, int n, int i);

// A bar value that stands for no value: the bar keeps its place and draws nothing.
bool isMissingPlotValue(double value);
