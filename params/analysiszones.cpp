/*
 * Keeps an ordered list of zones that it parents, lays them out along the bar and answers lookups
 * by value. addZone creates zones, a later recalcPercents positions them, and clear removes them
 * all together. Every lookup starts from findZoneByValue.
 */
#include "analysiszones.h"

#include "core/changerule.h"
#include "data/readonlylistproperty.h"
#include "params/analysiszone.h"

#include <algorithm>

AnalysisZones::AnalysisZones(QObject *parent)
    : QObject(parent)
{ }

AnalysisZones::~AnalysisZones() = default;

void AnalysisZones::setName(const QString &name)
{
    assignChanged(this, m_name, name, &AnalysisZones::nameChanged);
}

QQmlListProperty<AnalysisZone> AnalysisZones::zonesProperty()
{
    return readOnlyListProperty(this, &m_zones);
}

void AnalysisZones::addZone(double min, double max, double sizek, const QString &name,
                            const QColor &zoneColor, const QString &valueName, double subZonePos,
                            double subZoneWidth, const QColor &subZoneColor)
{
    // The scale is the zone's Qt parent, so zones left in the list are deleted with the scale.
    auto *zone = new AnalysisZone(this);
    zone->setMin(min);
    zone->setMax(max);
    zone->setSizek(sizek);
    zone->setName(name);
    zone->setZoneColor(zoneColor);
    zone->setValueName(valueName);
    zone->setSubZonePos(subZonePos);
    zone->setSubZoneWidth(subZoneWidth);
    zone->setSubZoneColor(subZoneColor);
    m_zones.append(zone);
    // zonesChanged is emitted once per added zone, before the bar percents exist.
    emit zonesChanged();
}

void AnalysisZones::recalcPercents()
{
    double total = 0;
    for (const AnalysisZone *zone : qAsConst(m_zones))
        total += zone->sizek();
    // Each zone starts where the previous one ended: energy's five weights of 1 give 0..0.2,
    // 0.2..0.4 and so on up to 1.
    double start = 0;
    for (AnalysisZone *zone : qAsConst(m_zones)) {
        zone->setPercentMin(start);
        // Weights that add up to nothing give every zone an empty stretch at the start of the bar.
        const double share = total > 0 ? zone->sizek() / total : 0.0;
        zone->setPercentMax(start + share);
        start = zone->percentMax();
    }
}

void AnalysisZones::clear()
{
    // The zones are deleted before the list is emptied, so no pointer to a deleted zone remains in
    // it.
    qDeleteAll(m_zones);
    m_zones.clear();
    emit zonesChanged();
}

AnalysisZone *AnalysisZones::findZoneByValue(double value) const
{
    if (m_zones.isEmpty())
        return nullptr;
    const auto it =
        std::find_if(m_zones.cbegin(), m_zones.cend(),
                     [value](const AnalysisZone *zone) { return zone->max() >= value; });
    return it != m_zones.cend() ? *it : m_zones.last();
}

double AnalysisZones::calcValPos(double value) const
{
    const AnalysisZone *zone = findZoneByValue(value);
    return zone ? zone->calcValPos(value) : 0.0;
}

QString AnalysisZones::findZoneNameByValue(double value) const
{
    const AnalysisZone *zone = findZoneByValue(value);
    if (!zone)
        return QString();
    // The zone's valueName wins when set. The scales in AnalysisZonesList leave it empty, so they
    // show name.
    return zone->valueName().isEmpty() ? zone->name() : zone->valueName();
}

QColor AnalysisZones::findZoneColorByValue(double value) const
{
    const AnalysisZone *zone = findZoneByValue(value);
    return zone ? zone->valueColor(value) : QColor();
}

double AnalysisZones::minBound() const
{
    if (m_zones.isEmpty())
        return 0;
    // Every zone is scanned, so the bounds do not depend on the list's order.
    const auto it = std::min_element(
        m_zones.cbegin(), m_zones.cend(),
        [](const AnalysisZone *a, const AnalysisZone *b) { return a->min() < b->min(); });
    return (*it)->min();
}

double AnalysisZones::maxBound() const
{
    if (m_zones.isEmpty())
        return 0;
    const auto it = std::max_element(
        m_zones.cbegin(), m_zones.cend(),
        [](const AnalysisZone *a, const AnalysisZone *b) { return a->max() < b->max(); });
    return (*it)->max();
}
