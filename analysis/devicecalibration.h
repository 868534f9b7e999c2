#pragma once

// The device calibration of the glow energies: intensity sums become energies with the device's
// multiplier (or a reference mean intensity), and each sector's glow area is scored against the
// ring that the calibration test object would produce around the finger's ellipse.

#include "analysis/devicetype.h"
#include "analysis/glowanalysis.h"

class QString;

class DeviceCalibration
{
public:
    // The values of a calibration made on the spot; a calibration ini gives other defaults
    // (readIni).
    DeviceCalibration() = default;

    // Reads section "common" of the ini; missing keys, or a file that cannot be read, give
    // MidIntensity 130, EnergyMultiplier -1, DeviceType "LUMIVEX" and TestObjectArea 11070. Returns
    // whether the file could be read.
    bool readIni(const QString &path);
    // Writes section "common" with the four values. Returns whether the file was written.
    bool writeIni(const QString &path) const;

    void setEnergyMultiplier(double value) { EnergyMultiplier = value; }
    DeviceType::Type deviceType() const { return Device.type(); }

    // I x 4 / 1000000, times EnergyMultiplier when it is above 0, else times 130 / MidIntensity
    // when that is above 0.
    double energyFromIntensity(double intensitySum) const;
    // Energy of the finger from its Intensity.
    void applyToFinger(GlowAnalysis &record) const;
    // The share of the reference ring around the record's ellipse that the sector's angles cut.
    double referenceRingArea(const GlowAnalysis &record, const SectorResult &sector) const;
    // Energy: the sector's glow area against its reference share, 3 x Area / ring - 3 limited to
    // -|limit|..|limit|; EnergyAbs and EnergyI (the intensity as if the whole circle glowed like the
    // sector) from the intensity sum.
    void applyToSector(const GlowAnalysis &record, SectorResult &sector, double limit) const;

    double MidIntensity = 0.0; // reference mean intensity, used without a multiplier
    double EnergyMultiplier = -1.0; // the device's calibrated scale; <= 0: none
    DeviceType Device; // the camera the calibration belongs to
    double TestObjectArea = 11070.0; // glow area (pixels) of the calibration test object
};
