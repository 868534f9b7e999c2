#pragma once

#include <QPainterPath>
#include <QPixmap>

class QPainter;
class QRect;

// The data and the painting of YinYangWidget.
class YinYangWidgetPrivate
{
public:
    YinYangWidgetPrivate();

    void setBalance(double yin, double yang);
    double yin() const { return m_yin; }
    double yang() const { return m_yang; }

    // Draws the figure in the largest square that fits the rectangle less 10 pixels; nothing
    // when that leaves no room.
    void paint(QPainter *painter, const QRect &rect) const;
    QPixmap renderPixmap(int width, int height, double ratio) const;

private:
    double m_yin = 0.0;
    double m_yang = 0.0;
    // One half of the figure in unit coordinates (a circle of diameter 1 round the origin, y
    // down): the right half disc with its head at the bottom.
    QPainterPath m_half;
};
