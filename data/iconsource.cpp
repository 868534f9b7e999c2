/*
 * Keeps a hash from experiment type to an icon path and a lazily made icon. setIcon records or
 * replaces a path together with a null icon. icon() builds the icon through IconCache on first
 * request and stores it in the mutable hash, so later calls reuse it.
 */
#include "data/iconsource.h"

#include "core/iconcache.h"
#include "data/experimenttypes.h"

IconSource::IconSource() = default;

IconSource::~IconSource() = default;

void IconSource::registerExperimentTypeIcons()
{
    setIcon(ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral(":/images/icons/environment.svg"));
    setIcon(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
    setIcon(ExperimentTypes::STRESSTEST_SCAN, QStringLiteral(":/images/icons/fingers.svg"));
    setIcon(ExperimentTypes::BA_SCAN, QStringLiteral(":/images/icons/aura_double.svg"));
    setIcon(ExperimentTypes::MEDITATION_SCAN, QStringLiteral(":/images/icons/meditation.svg"));
    setIcon(ExperimentTypes::ONEFINGER_SCAN, QStringLiteral(":/images/icons/one_finger.svg"));
    setIcon(ExperimentTypes::CALIBRATION_SCAN, QStringLiteral(":/images/icons/calibration.svg"));
}

void IconSource::setIcon(int type, const QString &path)
{
    // Replacing an entry also drops any icon already built for the old path.
    instance()->m_entries.insert(type, Entry { path, QIcon() });
}

QString IconSource::path(int expType) const
{
    // value() on a missing key gives a default Entry, hence the empty path.
    return m_entries.value(expType).path;
}

QIcon IconSource::icon(int expType) const
{
    const auto entry = m_entries.find(expType);
    if (entry == m_entries.end())
        return QIcon();
    // If the cache gives a null icon, nothing is stored and the next call tries again.
    if (entry->icon.isNull())
        entry->icon = IconCache::icon(entry->path);
    return entry->icon;
}
