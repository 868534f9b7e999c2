#pragma once

#include "plot/qplotbase.h"

#include <QBrush>
#include <QVector>

// Bars of one series over the labels of a symbolic X axis, bar i on label i, on a numeric Y axis.
// Several bar series stand side by side in each label's column.
class QPlotHistogram : public QPlotBase
{
public:
    QPlotHistogram(const QString &name, const QPen &pen, const QBrush &brush, int tag);

    int count() const override;
    void paintLegendSample(QPainter *painter, int x1, int y1, int x2, int y2) override;
    void paint(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int markedYTick,
               int markedXTick, int x1, int y1, int x2, int y2, int groupCount,
               int groupIndex) override;
    bool hitTest(int x, int y, PlotValue *out) const override;
    // Fills the bar's rectangle: in the record's colour when valid, else in the item's pen and
    // brush.
    virtual void drawBar(QPainter *painter, int x1, int y1, int x2, int y2,
                         const PlotValue &record);

    // 9.9e100 is a missing bar.
    void addBar(double value, const QColor &colour = QColor(),
                const QMap<QString, QVariant> &attributes = {});
    // Ignored outside the bars.
    void setBar(int index, double value, const QColor &colour = QColor(),
                const QMap<QString, QVariant> &attributes = {});
    double barValue(int index) const;
    const QVector<PlotValue> &bars() const { return m_bars; }
    // Each column holds at least this many bar slots; 0 or less is stored as 1.
    void setMinSlots(int slotCount);
    int minSlots() const { return m_minSlots; }
    // Value labels always above the bars.
    void setLabelsAbove(bool above) { m_labelsAbove = above; }
    bool labelsAbove() const { return m_labelsAbove; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QBrush brush() const { return m_brush; }

protected:
    void drawColumn(QPainter *painter, const QRect &rect, const PlotValue &record, int precision,
                    bool showLabel);

private:
    QBrush m_brush;
    bool m_labelsAbove = false;
    int m_tag;
    QVector<PlotValue> m_bars;
    int m_minSlots = 3;
};
