/*
 * Paints nothing. Each paint call appends one PaintCall to a vector the caller owns, holding the
 * item's name, the group count and index it was given, and the rectangle spanned by its two
 * corners. Tests read that vector back to see how a widget laid out its items.
 */
#pragma once

// A plot item that records how the widget paints it.

#include "plot/qplotbase.h"

#include <QPainter>
#include <QVector>

struct PaintCall
{
    QString name;
    int groupCount;
    int groupIndex;
    QRect plot;
};

class RecordingPlotItem : public QPlotBase
{
public:
    RecordingPlotItem(const QString &name, int kind, QVector<PaintCall> *calls, int points = 1)
        : QPlotBase(name, QPen(Qt::black), kind)
        , m_calls(calls)
        , m_points(points)
    { }

    int count() const override { return m_points; }
    void paintLegendSample(QPainter *, int, int, int, int) override { }
    void paint(QPainter *, const QPlotAxis *, const QPlotAxis *, int, int, int x1, int y1, int x2,
               int y2, int groupCount, int groupIndex) override
    {
        m_calls->append({ name(), groupCount, groupIndex, QRect(QPoint(x1, y1), QPoint(x2, y2)) });
    }
    bool hitTest(int, int, PlotValue *) const override { return false; }

private:
    // Not owned. The vector must outlive every paint of this item, since each paint call appends
    // to it.
    QVector<PaintCall> *m_calls;
    int m_points;
};
