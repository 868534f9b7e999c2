#pragma once

#include "plot/qplotcurve.h"

#include <QVector>

// A point of QPlotPointsArray: its value, X position and deviations (0 or positive).
class PlotPointValue : public PlotValue
{
public:
    PlotPointValue(double value = 0.0, double position = 0.0, double up = 0.0, double down = 0.0)
        : PlotValue(value)
        , position(position)
        , up(up)
        , down(down)
    { }

    double position;
    double up;
    double down;
};

// Points placed by value (Y) and position (X), joined by lines, with markers and value labels.
// On a symbolic X axis point i stands on label i.
class QPlotPointsArray : public QPlotCurve
{
public:
    QPlotPointsArray(const QString &name, const QPen &pen, const QPen &errorPen);

    int count() const override;
    // The error pen follows the new pen's colour.
    void setPen(const QPen &pen) override;
    void paint(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int markedYTick,
               int markedXTick, int x1, int y1, int x2, int y2, int groupCount,
               int groupIndex) override;
    bool hitTest(int x, int y, PlotValue *out) const override;

    // Deviations: both negative become 0; one of them 0 or negative, both the larger of the two.
    void addPoint(double value, double position, double up, double down,
                  const QMap<QString, QVariant> &attributes = {});
    // The bounds stay until the next point is added.
    void clear();
    // Ignored outside the list.
    void removeAt(int index);
    void reserve(int n);
    const QVector<PlotPointValue> &points() const { return m_points; }

    QPen errorPen() const { return m_errorPen; }
    bool errorBarsVisible() const { return m_errorBarsVisible; }
    void setErrorBarsVisible(bool visible) { m_errorBarsVisible = visible; }
    int errorBarSpacing() const { return m_errorBarSpacing; }
    void setErrorBarSpacing(int pixels) { m_errorBarSpacing = pixels; }

private:
    QVector<PlotPointValue> m_points;
    QPen m_errorPen;
    bool m_errorBarsVisible = false;
    int m_errorBarSpacing = 0;
};
