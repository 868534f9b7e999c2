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
// The chart for a page area of that shape: rendered at three times its preferred height and the
// width that keeps the area's shape, then scaled to three times the area's width. Null for an
// area without width or height.
QPixmap pictureForPageShape(const QSize &size, int preferredHeight,
                            const std::function<QPixmap(int width, int height)> &render);
