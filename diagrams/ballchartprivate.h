#pragma once

#include "diagrams/radardiagramwidget.h"

#include <QHash>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QVector>

class QPainter;

// Where the ball chart's parts fall in a rectangle; valid only when `fits`.
struct BallChartLayout
{
    bool fits = false;
    int top = 0;
    int left = 0;
    int right = 0;
    int bottom = 0;
    int rowHeight = 0;
    int radius = 0;
    int iconWidth = -1;
    QRect scale; // the rectangle the values are placed in
    QVector<double> ticks;
};

// The data and painting of BallChart.
class BallChartPrivate
{
public:
    // The offset from the scale's left end of a value across a scale `width` wide: the value's
    // share of the range to the power 1.3. Values below the minimum sit at the left end.
    int ballOffset(int width, double value) const;
    QString valueText(double value) const;
    // The layout for the rectangle; the font height is that of the scale texts.
    BallChartLayout layout(const QRect &rect, int fontHeight) const;
    void paint(QPainter *painter, const QRect &rect, bool dark);
    // The chart alone on white in the light theme; 900 x 650 when a size is negative.
    QPixmap toPixmap(int width, int height, double scale);

    int margin = 8;
    QString unit;
    int rowCount = 1;
    int selected = -1;
    double minimum = 0;
    double maximum = 100;
    double step = 10;
    int decimals = 0;
    QPen axisPen;
    int iconWidth = -1;
    int iconHeight = -1;
    // Key: the row, plus darkIconKey for the dark theme's icon.
    QHash<int, QPixmap> rowIcons;
    QVector<RadarSeries> items;

    static constexpr int darkIconKey = 1000000;

private:
    void drawItem(QPainter *painter, const RadarSeries &item, const BallChartLayout &layout,
                  bool selected);
};
