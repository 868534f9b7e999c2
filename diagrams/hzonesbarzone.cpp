#include "hzonesbarzone.h"

#include "core/textutils.h"

#include <QtGlobal>

#include <cmath>

namespace {

HZonesBarMark makeMark(const AnalysisZone &zone, double value, bool absoluteText)
{
    // A scale mark is written as the bar's values are, in the language's digits.
    return { localeNumber(absoluteText ? std::fabs(value) : value), value,
             zone.calcValPos(value) };
}

} // namespace

HZonesBarZone::HZonesBarZone(QObject *parent)
    : AnalysisZone(parent)
{ }

HZonesBarZone::~HZonesBarZone() = default;

void HZonesBarZone::copyFrom(const AnalysisZone &zone)
{
    setMin(zone.min());
    setMax(zone.max());
    setSizek(zone.sizek());
    setPercentMin(zone.percentMin());
    setPercentMax(zone.percentMax());
    setName(zone.name());
    setValueName(zone.valueName());
    setZoneColor(zone.zoneColor());
    setSubZonePos(zone.subZonePos());
    setSubZoneWidth(zone.subZoneWidth());
    setSubZoneColor(zone.subZoneColor());
}

void HZonesBarZone::rebuildMarks(bool absoluteTexts)
{
    m_marks.clear();
    const double lower = min();
    const double upper = max();
    // A step that does not advance would never reach max: such a zone shows its two ends only.
    if (m_step > 0 && std::isfinite(m_step)) {
        for (qint64 k = 0;; ++k) {
            const double v = lower + double(k) * m_step;
            // min + k * step lands a rounding error beside max as often as on it; such a value
            // still counts as max's own mark.
            if (v > upper && !qFuzzyCompare(v, upper))
                break;
            m_marks.append(makeMark(*this, v, absoluteTexts));
        }
    } else {
        m_marks.append(makeMark(*this, lower, absoluteTexts));
    }
    // The loop stopped past max, so max gets its own mark; one of the two that crowd each other
    // at the end goes below.
    m_marks.append(makeMark(*this, upper, absoluteTexts));
    const int n = m_marks.size();
    if (n > 2 && 0.5 * m_step > m_marks.at(n - 1).value - m_marks.at(n - 2).value)
        m_marks.remove(n - 2);
}
