/*
 * Maps a value inside one zone to a bar position and a colour. fraction gives the value's place in
 * the zone's range, calcValPos scales it into the zone's stretch of the bar, and valueColor tests
 * it against the sub-zone. The percent bounds are set by AnalysisZones::recalcPercents, so
 * positions are 0 until that runs.
 */
#include "analysiszone.h"

#include "core/changerule.h"

#include <QtMath>

AnalysisZone::AnalysisZone(QObject *parent)
    : QObject(parent)
{ }

AnalysisZone::~AnalysisZone() = default;

void AnalysisZone::setMin(double value)
{
    assignChanged(this, m_min, value, &AnalysisZone::minChanged);
}

void AnalysisZone::setMax(double value)
{
    assignChanged(this, m_max, value, &AnalysisZone::maxChanged);
}

void AnalysisZone::setSizek(double value)
{
    assignChanged(this, m_sizek, value, &AnalysisZone::sizekChanged);
}

void AnalysisZone::setPercentMin(double value)
{
    assignChanged(this, m_percentMin, value, &AnalysisZone::percentMinChanged);
}

void AnalysisZone::setPercentMax(double value)
{
    assignChanged(this, m_percentMax, value, &AnalysisZone::percentMaxChanged);
}

void AnalysisZone::setName(const QString &value)
{
    assignChanged(this, m_name, value, &AnalysisZone::nameChanged);
}

void AnalysisZone::setValueName(const QString &value)
{
    assignChanged(this, m_valueName, value, &AnalysisZone::valueNameChanged);
}

void AnalysisZone::setZoneColor(const QColor &value)
{
    assignChanged(this, m_zoneColor, value, &AnalysisZone::zoneColorChanged);
}

void AnalysisZone::setSubZonePos(double value)
{
    assignChanged(this, m_subZonePos, value, &AnalysisZone::subZonePosChanged);
}

void AnalysisZone::setSubZoneWidth(double value)
{
    assignChanged(this, m_subZoneWidth, value, &AnalysisZone::subZoneWidthChanged);
}

void AnalysisZone::setSubZoneColor(const QColor &value)
{
    assignChanged(this, m_subZoneColor, value, &AnalysisZone::subZoneColorChanged);
}

double AnalysisZone::fraction(double value) const
{
    const double range = delta();
    // A zone whose bounds coincide has no inside: its values sit at its start.
    return range == 0.0 ? 0.0 : (value - m_min) / range;
}

double AnalysisZone::calcValPos(double value) const
{
    // Example: the stress zone 2..3 spans 2/14..5/14 of the bar, so 2.5 lands at 0.1429 + 0.2143 ×
    // 0.5 = 0.25. Values outside the range overshoot the zone's stretch; the bound only keeps them
    // on the bar.
    const double position = m_percentMin + (m_percentMax - m_percentMin) * fraction(value);
    return qBound(0.0, position, 1.0);
}

QColor AnalysisZone::valueColor(double value) const
{
    // Both ends of the sub-zone count: with start 0.5 and width 0.5 on the zone 2..3, values from
    // 2.5 through 3 take the sub-zone colour.
    if (qAbs(m_subZoneWidth) > 1e-12) {
        const double r = fraction(value);
        if (r >= m_subZonePos && r <= m_subZonePos + m_subZoneWidth)
            return m_subZoneColor;
    }
    return m_zoneColor;
}
