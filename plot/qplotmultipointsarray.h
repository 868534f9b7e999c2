#pragma once

#include "plot/qplotcurve.h"

#include <QList>
#include <QVector>

// A group of values standing on one X label; the group's own value fields are unused.
class PlotValueGroup : public PlotValue
{
public:
    QVector<PlotValue> values;
};

// One group of values per X label, each value marked, successive groups joined through their mean.
class QPlotMultiPointsArray : public QPlotCurve
{
public:
    QPlotMultiPointsArray(const QString &name, const QPen &pen);

    int count() const override;
    void paint(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int markedYTick,
               int markedXTick, int x1, int y1, int x2, int y2, int groupCount,
               int groupIndex) override;
    // Group by group, value by value.
    bool hitTest(int x, int y, PlotValue *out) const override;

    // Value k gets attribute map k, or an empty one where the list is shorter.
    void addGroup(const QVector<double> &values,
                  const QList<QMap<QString, QVariant>> &attributes = {});
    void clear();
    void reserve(int n);
    const QVector<PlotValueGroup> &groups() const { return m_groups; }

private:
    QVector<PlotValueGroup> m_groups;
};
