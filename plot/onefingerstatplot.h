#pragma once

#include "plot/qplotwidget.h"

#include <QVector>

class QPlotNumericAxis;
class QPlotPointsArray;
class QPlotSymbolicAxis;

// One value per image of a one-finger series as a line of points along numbered positions, on a
// value axis that can carry coloured level zones.
class OneFingerStatPlot : public QPlotWidget
{
    Q_OBJECT

public:
    explicit OneFingerStatPlot(QWidget *parent = nullptr);

    // Added values widen the value axis (default on).
    void setAutoRange(bool on);
    // How many of the newest values are kept; 0 keeps all.
    void setMaxPoints(int count);
    void addValue(double value);
    // Shows a whole series (its newest values when a maximum is set); "areaC" gets the deviation
    // zones, "energyI" the 0 to 10 zones.
    void setSeries(const QVector<double> &values, const QString &parameter);
    // Removes every point, label and zone; the value axis returns to 0..10.
    void clearValues();

    // Appends the five level zones of the 0 to 10 scale or of the deviation scale to the plot's
    // numeric value axis; zones already there stay.
    static void levelZones(QPlotWidget *plot, bool tenScale);

private:
    QPlotNumericAxis *m_valueAxis;
    QPlotSymbolicAxis *m_positionAxis;
    QPlotPointsArray *m_points;
    bool m_autoRange = true;
    int m_maxPoints = 0;
};
