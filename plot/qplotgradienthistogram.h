#pragma once

#include "plot/qplothistogram.h"

// Bars filled with a vertical two-colour gradient.
class QPlotGradientHistogram : public QPlotHistogram
{
public:
    QPlotGradientHistogram(const QString &name, const QColor &firstColor, const QColor &secondColor,
                           int tag);

    void paintLegendSample(QPainter *painter, int x1, int y1, int x2, int y2) override;
    // A record with its own colour c is shaded from c to c.darker(200).
    void drawBar(QPainter *painter, int x1, int y1, int x2, int y2,
                 const PlotValue &record) override;

    QColor firstColor() const { return m_firstColor; }
    QColor secondColor() const { return m_secondColor; }

private:
    QColor m_firstColor;
    QColor m_secondColor;
};
