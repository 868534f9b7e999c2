#pragma once

#include <QRect>
#include <QString>

class QPainter;
class QPointF;
class QStaticText;

// Charts for right-to-left readers. A chart is painted as always, through a painter whose x axis
// runs from right to left within the chart's rectangle (apply): its first x value lands at the
// right, its value axis and the legend's first entry on the right. Text drawn through the
// functions below reads left to right at the mirrored place of its box, its horizontal alignment
// swapped, so that a label keeps to its axis and a legend name follows its sample for a reader
// from the right. In a painter that is not mirrored they draw as Qt does.
class PlotMirror
{
public:
    // Mirrors the painter's x axis within the columns left..right: column x is painted at column
    // left + right - x.
    static void apply(QPainter *painter, int left, int right);
    static bool isMirrored(const QPainter *painter);
    // The column of a chart painted mirrored within left..right that shows widget column x (the
    // mapping is its own inverse).
    static int column(int x, int left, int right) { return left + right - x; }
    // The horizontal alignment that keeps a text at the same side of its box in the painter.
    static int flags(const QPainter *painter, int flags);

    static void drawText(QPainter *painter, const QRect &rect, int flags, const QString &text);
    // Text with its baseline starting at (x, y).
    static void drawText(QPainter *painter, int x, int y, const QString &text);
    // A laid-out text whose left end is at position.x() and whose width is advance.
    static void drawStaticText(QPainter *painter, const QPointF &position, const QStaticText &text,
                               int advance);
    // drawRotatableText and drawFittedText (core/imageutils.h) for a mirrored painter.
    static void drawRotatableText(QPainter *painter, int x, int y, int width, const QString &text,
                                  bool vertical);
    static void drawFittedText(QPainter *painter, const QRect &rect, int flags,
                               const QString &text);

private:
    // While it lives, what the painter draws between left and left + width reads as in an
    // unmirrored painter, at the mirrored place.
    class Readable
    {
    public:
        Readable(QPainter *painter, double left, double width);
        ~Readable();
        Readable(const Readable &) = delete;
        Readable &operator=(const Readable &) = delete;

    private:
        QPainter *m_painter;
        bool m_active;
    };
};
