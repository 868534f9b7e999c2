#pragma once

// Paints plot items into a white picture and finds what they drew.

#include "plot/qplotaxis.h"
#include "plot/qplotbase.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <functional>

inline QFont plotTestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

inline QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Paints the item over the plot rectangle (edges included) of a white picture of the given size.
inline QImage paintItem(QPlotBase &item, const QPlotAxis &xAxis, const QPlotAxis &yAxis,
                        const QRect &plot, const QSize &size, int markedYTick = 0,
                        int groupCount = 1, int groupIndex = 0)
{
    QImage image = whiteImage(size.width(), size.height());
    QPainter painter(&image);
    painter.setFont(plotTestFont());
    item.paint(&painter, &xAxis, &yAxis, markedYTick, 0, plot.left(), plot.top(), plot.right(),
               plot.bottom(), groupCount, groupIndex);
    return image;
}

// The smallest rectangle holding every pixel that passes the test; null when none does.
inline QRect pixelBounds(const QImage &image, const std::function<bool(QRgb)> &test)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

inline QRect paintedBounds(const QImage &image)
{
    return pixelBounds(image, [](QRgb p) { return p != qRgb(255, 255, 255); });
}

inline QRect boundsOfColour(const QImage &image, const QColor &colour)
{
    return pixelBounds(image, [colour](QRgb p) { return p == colour.rgb(); });
}

inline bool anyPixelOf(const QImage &image, const QRect &area, const QColor &colour)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}
