/*
 * Holds the scan timings as notifying properties, seeded from per-account options and from a named
 * settings group. The active delay and energy wait are copies of one of two stored per-generation
 * pairs, and applyDefaults() chooses which pair. The skip points are always the skip time divided
 * by the active delay, so every path that changes either value ends in updateSkipPoints().
 * loadFromConfig() and saveToConfig() each bracket the same set of keys with their own
 * beginGroup/endGroup pair.
 */
#include "scan/capturetimes.h"

#include "core/appconfig.h"
#include "web/userdata.h"

namespace {

const QString scanFunction = QStringLiteral("scan");

int accountSkipTime()
{
    // Per-account skip time in milliseconds, with 180000 passed as the fallback to the user-data
    // lookup. It seeds the constructor and is the default for a missing or invalid stored value in
    // loadFromConfig().
    return UserData::instance()->getFunctionOptionInt(
        scanFunction, QStringLiteral("environment_skip_time"), 180000);
}

int accountOneFingerMinImages()
{
    // The same lookup for the minimum image count of a one-finger series, with 4 as the fallback.
    return UserData::instance()->getFunctionOptionInt(scanFunction,
                                                      QStringLiteral("one_finger_min_images"), 4);
}

// Stored values outside the range fall back to the default rather than breaking the timings.
int storedInt(const AppConfig *config, const QString &key, int defaultValue, bool zeroAllowed)
{
    const int value = config->intValue(key, defaultValue);
    // Only the later-generation energy wait accepts zero. For example, a stored 0 for
    // captureDelayTimeLX1 is refused and 5000 comes back, while a stored 0 for energyWaitTimeLX2
    // is kept. A stored -3 falls back to the default in both cases.
    const bool outOfRange = zeroAllowed ? value < 0 : value <= 0;
    return outOfRange ? defaultValue : value;
}

} // namespace

CaptureTimes::CaptureTimes(QObject *parent)
    : QObject(parent)
    , m_numSkipTime(accountSkipTime())
    , m_oneFingerMinImages(accountOneFingerMinImages())
{
    // At construction the active delay is still its initial 5000, so the default skip time gives
    // 180000 / 5000 = 36 points.
    updateSkipPoints();
}

void CaptureTimes::updateSkipPoints()
{
    // Integer division truncates: a 180000 ms skip time gives 180 points at 1000 ms and 36 at 5000
    // ms, and 7000 ms gives 25. The divisor is never zero because the delay setter refuses values
    // below 1.
    setNumSkipPoints(m_numSkipTime / m_captureDelayTime);
}

void CaptureTimes::setCaptureDelayTime(int ms)
{
    // A refused or unchanged delay leaves both the skip points and the signal untouched.
    if (ms <= 0 || m_captureDelayTime == ms)
        return;
    m_captureDelayTime = ms;
    updateSkipPoints();
    emit captureDelayTimeChanged();
}

void CaptureTimes::setCaptureDelayTimeLX2(int ms)
{
    // Stored only: the active delay changes only when applyDefaults() is next called with a number
    // other than 1.
    if (ms <= 0 || m_captureDelayTimeLX2 == ms)
        return;
    m_captureDelayTimeLX2 = ms;
    emit captureDelayTimeLX2Changed();
}

void CaptureTimes::setEnergyWaitTime(int ms)
{
    if (m_energyWaitTime == ms)
        return;
    m_energyWaitTime = ms;
    emit energyWaitTimeChanged();
}

void CaptureTimes::setNumSkipTime(int ms)
{
    if (m_numSkipTime == ms)
        return;
    m_numSkipTime = ms;
    // The skip points follow the new time against the active delay, e.g. 60000 ms at 1000 ms gives
    // 60.
    updateSkipPoints();
    emit numSkipTimeChanged();
}

void CaptureTimes::setNumSkipPoints(int points)
{
    if (m_numSkipPoints == points)
        return;
    m_numSkipPoints = points;
    emit numSkipPointsChanged();
}

void CaptureTimes::setNumSkipPreviewPointsEnvironment(int points)
{
    if (m_numSkipPreviewPointsEnvironment == points)
        return;
    m_numSkipPreviewPointsEnvironment = points;
    emit numSkipPreviewPointsEnvironmentChanged();
}

void CaptureTimes::setOneFingerMinImages(int images)
{
    if (m_oneFingerMinImages == images)
        return;
    m_oneFingerMinImages = images;
    emit oneFingerMinImagesChanged();
}

void CaptureTimes::loadFromConfig(const QString &section)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(section);
    // These members are assigned directly, so their own changed signals are not emitted here. Only
    // the setters reached through updateSkipPoints() and applyDefaults() notify.
    m_numSkipTime = storedInt(config, QStringLiteral("numSkipTime"), accountSkipTime(), false);
    m_captureDelayTimeLX1 = storedInt(config, QStringLiteral("captureDelayTimeLX1"), 5000, false);
    m_energyWaitTimeLX1 = storedInt(config, QStringLiteral("energyWaitTimeLX1"), 5000, false);
    m_energyWaitTimeLX2 = storedInt(config, QStringLiteral("energyWaitTimeLX2"), 0, true);
    m_captureDelayTimeLX2 = storedInt(config, QStringLiteral("captureDelayTimeLX2"), 1000, false);
    m_numSkipPreviewPointsEnvironment =
        storedInt(config, QStringLiteral("numSkipPreviewPointsEnvironment"), 5, false);
    m_oneFingerMinImages =
        storedInt(config, QStringLiteral("oneFingerMinImages"), accountOneFingerMinImages(), false);
    // Needed before applyDefaults(). If the active delay already equals the first-generation
    // delay, setCaptureDelayTime() returns early and would not recompute the points for a newly
    // loaded skip time.
    updateSkipPoints();
    // Always activates the first-generation pair. Scanner::deviceConnected() switches to the
    // connected device's pair later.
    applyDefaults(1);
    config->endGroup();
}

void CaptureTimes::saveToConfig(const QString &section) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(section);
    // Writes the stored per-generation pairs, not the active copies, so a delay set only through
    // setCaptureDelayTime() is not saved.
    config->setValue(QStringLiteral("numSkipTime"), m_numSkipTime);
    config->setValue(QStringLiteral("captureDelayTimeLX1"), m_captureDelayTimeLX1);
    config->setValue(QStringLiteral("energyWaitTimeLX1"), m_energyWaitTimeLX1);
    config->setValue(QStringLiteral("energyWaitTimeLX2"), m_energyWaitTimeLX2);
    config->setValue(QStringLiteral("captureDelayTimeLX2"), m_captureDelayTimeLX2);
    config->setValue(QStringLiteral("numSkipPreviewPointsEnvironment"),
                     m_numSkipPreviewPointsEnvironment);
    config->setValue(QStringLiteral("oneFingerMinImages"), m_oneFingerMinImages);
    config->endGroup();
}

void CaptureTimes::applyDefaults(int deviceVersion)
{
    // Any number other than 1 picks the later pair, e.g. 2 or 3.
    if (deviceVersion == 1) {
        setCaptureDelayTime(m_captureDelayTimeLX1);
        setEnergyWaitTime(m_energyWaitTimeLX1);
    } else {
        setCaptureDelayTime(m_captureDelayTimeLX2);
        setEnergyWaitTime(m_energyWaitTimeLX2);
    }
}
