#pragma once

#include "plot/qplotbase.h"

#include <QVector>

// A box-and-whisker record: the value is the centre; extents are measured from it. The box is
// drawn only when both box extents are 0 or more, the whiskers likewise.
class PlotBoxValue : public PlotValue
{
public:
    PlotBoxValue(double centre = 0.0, double boxUp = 0.0, double boxDown = 0.0,
                 double whiskerUp = 0.0, double whiskerDown = 0.0)
        : PlotValue(centre)
        , boxUp(boxUp)
        , boxDown(boxDown)
        , whiskerUp(whiskerUp)
        , whiskerDown(whiskerDown)
    { }

    double boxUp;
    double boxDown;
    double whiskerUp;
    double whiskerDown;

    bool hasBox() const { return boxUp >= 0 && boxDown >= 0; }
    bool hasWhiskers() const { return whiskerUp >= 0 && whiskerDown >= 0; }
};

// Box-and-whisker glyphs over the labels of a symbolic X axis, glyph i on label i.
class QPlotBoxWhiskers : public QPlotBase
{
public:
    QPlotBoxWhiskers(const QString &name, const QPen &pen);

    int count() const override;
    void paintLegendSample(QPainter *painter, int x1, int y1, int x2, int y2) override;
    void paint(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int markedYTick,
               int markedXTick, int x1, int y1, int x2, int y2, int groupCount,
               int groupIndex) override;
    bool hitTest(int x, int y, PlotValue *out) const override;
    virtual void drawBox(QPainter *painter, int x1, int y1, int x2, int y2);
    virtual void drawWhiskerLine(QPainter *painter, int x1, int y1, int x2, int y2);
    virtual void drawCentre(QPainter *painter, int x, int y, int radius);

    // A centre of 9.9e100 is a missing glyph.
    void addBox(double centre, double boxUp, double boxDown, double whiskerUp, double whiskerDown,
                const QColor &colour = QColor(), const QMap<QString, QVariant> &attributes = {});
    const QVector<PlotBoxValue> &boxes() const { return m_boxes; }
    // As for bars: at least this many slots per column, 0 or less stored as 1.
    void setMinSlots(int slotCount);
    int minSlots() const { return m_minSlots; }

    // Whiskers and value labels; the record's colour while invalid.
    QColor whiskerColor;

private:
    QVector<PlotBoxValue> m_boxes;
    int m_minSlots = 3;
};
