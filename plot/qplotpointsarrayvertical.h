#pragma once

#include "plot/qplotcurve.h"

#include <QVector>

// One value per axis label, laid out along the label axis; markers lie on top of lines and labels.
class QPlotPointsArrayVertical : public QPlotCurve
{
public:
    QPlotPointsArrayVertical(const QString &name, const QPen &pen);

    int count() const override;
    void paint(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int markedYTick,
               int markedXTick, int x1, int y1, int x2, int y2, int groupCount,
               int groupIndex) override;
    bool hitTest(int x, int y, PlotValue *out) const override;

    // A non-empty label is shown in place of the value.
    void addValue(double value, const QMap<QString, QVariant> &attributes = {},
                  const QString &label = QString());
    // Takes the next label's place without a point (its value is NaN): nothing is drawn there
    // and the line breaks, so later values stay on their own labels.
    void addGap();
    void clear();
    void reserve(int n);
    // Ignored outside the list.
    void removeAt(int index);
    const QVector<PlotValue> &values() const { return m_values; }

private:
    QVector<PlotValue> m_values;
};
