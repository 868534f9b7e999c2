#pragma once

#include "analysis/deviceinfo.h"
#include "data/paramsbase.h"

// The device calibration an experiment was scanned with: the device type, the energy multiplier
// and the mid intensity.
class CalibrationParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(DeviceInfo *device READ device CONSTANT)
    Q_PROPERTY(double energyMultiplier READ energyMultiplier NOTIFY energyMultiplierChanged)
    Q_PROPERTY(double midIntensity READ midIntensity NOTIFY midIntensityChanged)

public:
    explicit CalibrationParams(DataFile *parent);
    ~CalibrationParams() override;

    // Reads path + "/common". Missing leaves give "UNKNOWN", 0 and 0, unlike the values after
    // construction (1.0 and 130.0).
    void load(const QString &path, ExperimentTypes::Type type) override;

    DeviceInfo *device() const { return m_device; }
    double energyMultiplier() const { return m_energyMultiplier; }
    double midIntensity() const { return m_midIntensity; }

signals:
    void energyMultiplierChanged();
    void midIntensityChanged();

private:
    DeviceInfo *m_device;
    double m_energyMultiplier = 1.0;
    double m_midIntensity = 130.0;
};
