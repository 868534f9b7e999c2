#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

class QPainter;
class QWidget;

// The picture a chart is rendered into, filled with the background (white for saved and exported
// pictures): size (replaced by defaultSize when either side is negative) times the scale in device
// pixels, each rounded, at device pixel ratio scale. The logical size used is handed back through
// size.
QPixmap blankChartPicture(QSize *size, const QSize &defaultSize, double scale,
                          const QColor &background = Qt::white);
// What the style paints under a painted chart (the style sheet's background of its class).
void drawStyledBackground(QWidget *widget, QPainter *painter);
