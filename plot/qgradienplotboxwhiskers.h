#pragma once

#include "plot/qplotboxwhiskers.h"

#include <QBrush>

// Box-and-whisker glyphs with gradient boxes and a white centre ringed in the second colour.
class QGradienPlotBoxWhiskers : public QPlotBoxWhiskers
{
public:
    QGradienPlotBoxWhiskers(const QString &name, const QColor &firstColor,
                            const QColor &secondColor);

    void drawBox(QPainter *painter, int x1, int y1, int x2, int y2) override;
    void drawCentre(QPainter *painter, int x, int y, int radius) override;

    void setColors(const QColor &firstColor, const QColor &secondColor);

private:
    QColor m_firstColor;
    QColor m_secondColor;
    QPen m_centrePen;
    QBrush m_centreBrush;
};
