#pragma once

#include "plot/qplotwidget.h"

#include <QVector>

class Contour;

// The glow contour of one finger image unrolled around its centre: inner and outer contour
// distance and the glow width between them, over the ray angle from 0 to 360 degrees.
class IsolinePlot : public QPlotWidget
{
    Q_OBJECT

public:
    explicit IsolinePlot(QWidget *parent = nullptr);

    // Replaces the three curves with the rays of a contour (none for a null one). rotation
    // (radians, the fitted ellipse's angle) is subtracted from every ray angle; fallbackTop
    // scales the distance axis when no outer distance is above 0.
    void setContour(const Contour *contour, int fallbackTop, double rotation);
    // The same from the contour's lists: the inner and outer distance along each ray and the
    // ray's angle in radians, read up to the shortest list.
    void setContourData(const QVector<int> &iDist, const QVector<int> &oDist,
                        const QVector<double> &angles, int fallbackTop, double rotation);
};
