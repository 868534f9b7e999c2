#pragma once

// Legend rows drawn on screen and into pictures, and the legend side panel.

#include <QColor>
#include <QPixmap>
#include <QSize>

class LegendWidget;
class QPainter;
class QStandardItem;
class QWidget;

// Text colour of legend rows in pictures.
constexpr QRgb legendTextColor = 0xFF555555;

// Height of the row's comment laid out at the text width: 0 without a comment, at most 200.
int legendCommentHeight(const QStandardItem *row, int textWidth);
// The row into the rectangle (edges included): colour square, elided name, and the comment
// below it when asked for.
void paintLegendRow(QPainter *painter, const QStandardItem *row, int left, int top, int right,
                    int bottom, const QColor &textColor, bool withComment);
QSize legendRowSize(const QStandardItem *row, int width, bool withComment);
// A "Legend" caption over a new legend, which is handed back through `legend`.
QWidget *createLegendPanel(LegendWidget **legend);
// Every row, one under another on white, at the scale; a null picture for an empty legend.
QPixmap renderLegendPixmap(const LegendWidget *legend, double scale, bool withComments);
// The chart picture with the legend picture joined to its right, 10 pixels apart on white, top
// aligned, at device pixel ratio 1; the chart picture alone without a legend or rows.
QPixmap joinLegendPicture(const QPixmap &chart, const LegendWidget *legend, double scale,
                          bool withComments);
