#pragma once

#include "plot/plotaxiszone.h"
#include "plot/qplotaxis.h"

#include <QList>

// An axis over a value range with evenly spaced ticks and optional coloured value bands.
class QPlotNumericAxis : public QPlotAxis
{
public:
    QPlotNumericAxis(const QString &title, double minimum, double maximum, int tickCount,
                     int minorTicks, int precision, bool plusSign);
    QPlotNumericAxis(const QPlotNumericAxis &other) = default;

    QPlotAxis *clone() const override;
    // The stored count, at least 2.
    int tickCount() const override;
    QString tickLabel(int index) const override;

    double minimum() const { return m_minimum; }
    void setMinimum(double value) { m_minimum = value; }
    double maximum() const { return m_maximum; }
    void setMaximum(double value) { m_maximum = value; }
    void setRange(double low, double high);
    void setTickCount(int count) { m_tickCount = count; }
    int minorTicks() const { return m_minorTicks; }
    void setMinorTicks(int count) { m_minorTicks = count; }
    int precision() const { return m_precision; }
    void setPrecision(int decimals) { m_precision = decimals; }
    bool plusSign() const { return m_plusSign; }
    void setPlusSign(bool on) { m_plusSign = on; }
    double step() const { return m_step; }
    void setStep(double step) { m_step = step; }

    // Drawn in list order; callers append and edit entries in place.
    QList<PlotAxisZone> &zones() { return m_zones; }
    const QList<PlotAxisZone> &zones() const { return m_zones; }
    // Index of the first zone with from <= value <= to, or -1.
    int zoneIndexAt(double value) const;

    // Where the value lies between the two ends, 0 at the minimum and 1 at the maximum. A range of
    // zero length puts every value at the minimum instead of dividing by zero.
    double fraction(double value) const;
    // Pixel offset of the value along a length (nearest whole pixel); nothing without out.
    void position(int length, double value, int *out) const;
    // Value at a pixel offset along a length; nothing without out.
    void valueAt(int length, int offset, double *out) const;

private:
    double m_minimum;
    double m_maximum;
    int m_tickCount;
    int m_minorTicks;
    int m_precision;
    bool m_plusSign;
    double m_step = 0.1;
    QList<PlotAxisZone> m_zones;
};

// A real pixel coordinate taken to an int, its fraction dropped, kept within a range that any
// painter handles (values far off the plot land far off it, never overflow).
int plotPixel(double coordinate);
