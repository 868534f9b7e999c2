/*
 * Holds the calibration tuning values as dynamic properties on the object, so the known settings
 * and any names added from a map are stored the same way. load names the settings group after
 * prefix, device type and chip id, and reads each known setting with a default picked from one of
 * three columns by device generation. applyMap may overwrite or add properties after that, and
 * save writes back every dynamic property present at that time, so it only works after load has
 * set the group.
 */
#include "devicecontrol/calibrationdata.h"

#include "core/appconfig.h"

#include <QVariant>

namespace {

// One known setting with its defaults for the third generation, the first generation and every
// other device type.
struct Setting
{
    const char *name;
    bool isDouble;
    double third;
    double first;
    double other;
};

// The column is chosen per device type, so the same name can start from different values: for
// example startBlackLevel is 140 on the third generation, 32 on the first and 32 on any other.
const Setting settings[] = {
    { "delayTime", false, 1000, 5000, 1000 },
    { "numImages", false, 4, 10, 4 },
    { "numImagesFirstCheck", false, 2, 2, 2 },
    { "delay", false, 18, 0, 0 },
    { "startBrightness", false, 0, 0, 0 },
    { "startContrast", false, 0, 0, 0 },
    { "startBlackLevel", false, 140, 32, 32 },
    { "spectrumMin", false, 23, 23, 23 },
    { "spectrumMinDelta", false, 2, 2, 2 },
    { "blackLevelStep", true, 1.3, 1.0, 1.0 },
    { "blackLevelStepContrast", true, 2.2, 2.0, 2.0 },
    { "spectrumWidth", false, 180, 227, 227 },
    { "contrastStep", true, 1.1, 1.3, 1.3 },
    { "maxRetriesCount", false, 5, 5, 5 },
    { "targetArea", false, 12300, 12300, 12300 },
    { "lowAreaBound", false, 12049, 13000, 12049 },
    { "highAreaBound", false, 12551, 14000, 12551 },
    { "lowAreaBoundFirst", false, 11800, 11800, 11800 },
    { "highAreaBoundFirst", false, 12800, 12800, 12800 },
    { "pulseK", false, 75, 200, 500 },
    { "lowPowerLevel", false, 160, 100, 18 },
    { "midPowerLevel", false, 300, 155, 30 },
    { "highPowerLevel", false, 500, 210, 45 },
    { "powerDelta", false, 15, 0, 0 },
};

} // namespace

CalibrationData::CalibrationData(QObject *parent)
    : QObject(parent)
{
    // The type starts cleared, so deviceType() reports no device until load runs.
    m_deviceType.clear();
}

void CalibrationData::load(DeviceType type, const QString &chipId, const QString &prefix)
{
    m_deviceType = type;
    // For a prefix "cal" and chip id "A1", the group is "cal_" followed by the type name and
    // "_A1", which gives one group per device.
    m_group = prefix + QLatin1Char('_') + QString::fromLatin1(type.name()) + QLatin1Char('_')
        + chipId;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(m_group);
    for (const Setting &setting : settings) {
        // The third-generation test comes first, so LUMIVEX only gets the first column when it is
        // not third generation; every other type gets the last one.
        const double fallback = type.isThirdGeneration()   ? setting.third
            : type.type() == DeviceType::LUMIVEX ? setting.first
                                                 : setting.other;
        const QString key = QLatin1String(setting.name);
        setProperty(setting.name,
                    setting.isDouble ? QVariant(config->doubleValue(key, fallback))
                                     : QVariant(config->intValue(key, int(fallback))));
    }
    config->endGroup();
}

void CalibrationData::save()
{
    if (m_group.isEmpty())
        return;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(m_group);
    for (const QByteArray &name : dynamicPropertyNames())
        config->setValue(QString::fromLatin1(name), property(name.constData()));
    config->endGroup();
}

void CalibrationData::applyMap(const QVariantMap &map)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        setProperty(it.key().toLatin1().constData(), it.value());
}

int CalibrationData::intValue(const char *name) const
{
    return property(name).toInt();
}

double CalibrationData::doubleValue(const char *name) const
{
    return property(name).toDouble();
}
