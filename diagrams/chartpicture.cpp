/*
 * Makes the blank pixmap a chart renders into, and paints the style's widget background under a
 * chart.
 */
#include "chartpicture.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

QPixmap blankChartPicture(QSize *size, const QSize &defaultSize, double scale,
                          const QColor &background)
{
    if (size->width() < 0 || size->height() < 0)
        *size = defaultSize;
    // At 900 x 650 and scale 2 this is an 1800 x 1300 pixmap with ratio 2.
    QPixmap picture(qRound(size->width() * scale), qRound(size->height() * scale));
    picture.fill(background);
    picture.setDevicePixelRatio(scale);
    return picture;
}

void drawStyledBackground(QWidget *widget, QPainter *painter)
{
    QStyleOption option;
    option.initFrom(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, painter, widget);
}
