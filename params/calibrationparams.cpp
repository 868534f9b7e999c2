/*
 * Loads the device calibration of an experiment from the data file. The device type name goes into
 * the owned DeviceInfo, and the two numbers go into notifying properties.
 */
#include "calibrationparams.h"

#include "core/changerule.h"
#include "data/datafile.h"
#include "data/lvdnode.h"

CalibrationParams::CalibrationParams(DataFile *parent)
    : ParamsBase(parent)
    , m_device(new DeviceInfo(this))
{
    m_device->device().clear();
}

CalibrationParams::~CalibrationParams() = default;

void CalibrationParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const LVDNode *node = experiment()->findNode(path + QStringLiteral("/common"));
    // Without the node, loaded turns false and every earlier value stays as it was, including the
    // values of a previous load.
    if (!node) {
        setLoaded(false);
        return;
    }
    // The stored name as 8-bit text up to the first NUL, matched exactly against the device types.
    QByteArray name = node->getString(QStringLiteral("DeviceType")).toLatin1();
    // For example, stored text "A1\0junk" keeps only "A1".
    const int nul = name.indexOf('\0');
    if (nul >= 0)
        name.truncate(nul);
    m_device->device().setName(name);
    // Sent on each successful load, even when the name is unchanged.
    emit m_device->deviceChanged();

    assignChanged(this, m_energyMultiplier, node->getDouble(QStringLiteral("EnergyMultiplier"), 0),
                  &CalibrationParams::energyMultiplierChanged);
    assignChanged(this, m_midIntensity, node->getDouble(QStringLiteral("MidIntensity"), 0),
                  &CalibrationParams::midIntensityChanged);
    setLoaded(true);
}
