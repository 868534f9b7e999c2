#pragma once

// Charts made of zone bars one under another with one shared legend (analysis values, lifestyle
// comparison, doshas): their height and their pictures.

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QVector>

#include <functional>

class HZonesBarWidget;
class LegendWidget;

// The bars' size-hint heights plus one legend line per row (comments not counted).
int zoneBarStackHeight(const QVector<HZonesBarWidget *> &bars, const LegendWidget *legend);
// The bar's picture at device pixel ratio 1, ready to be joined.
QPixmap zoneBarPart(const HZonesBarWidget *bar, int width, int height, double scale);
// The parts and, when there is one with rows, the legend's picture, top to bottom without space
// on white, at device pixel ratio scale.
QPixmap joinZoneBarParts(QList<QPixmap> parts, const LegendWidget *legend, double scale,
                         bool withComments, Qt::Alignment alignment);
// The chart for a page area of that shape, three times the area's width: render draws it at the
// width that keeps the area's shape for the preferred height, at the least whole scale (three at
// most) that reaches three times the area's width, and the result is scaled to that width. Null
// for an area without width or height.
QPixmap
pictureForPageShape(const QSize &size, int preferredHeight,
                    const std::function<QPixmap(int width, int height, double scale)> &render);
