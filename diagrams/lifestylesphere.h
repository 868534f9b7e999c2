#pragma once

#include <QColor>
#include <QRect>
#include <QString>

// One sphere of the lifestyle picture: where its icon sits on the body picture (fractions of the
// body's width and height) and where it was last drawn, its title, score and status.
struct LifestyleSphere
{
    QRect area; // null until the first paint
    double posX = 0;
    double posY = 0;
    int number = 0; // icon number, sphere index + 1
    QString caption;
    double value = 0; // percent
    bool hovered = false;
    int status = 0; // 0 below the norm, 1 within it, 2 above it
    QColor color;
};
