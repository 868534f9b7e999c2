/*
 * Loads and saves the calibration values and turns intensity sums and glow areas into energies.
 * energyFromIntensity scales a raw sum by the multiplier or by the reference mean intensity;
 * applyToSector compares a sector's area with its slice of the reference ring from
 * referenceRingArea and converts its intensity through energyFromIntensity.
 */
#include "analysis/devicecalibration.h"

#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"

#include <QString>

#include <algorithm>
#include <cmath>

bool DeviceCalibration::readIni(const QString &path)
{
    IniFile ini(path, true);
    ini.parse();
    MidIntensity = ini.getDouble("common", "MidIntensity", 130.0);
    EnergyMultiplier = ini.getDouble("common", "EnergyMultiplier", -1.0);
    Device.setName(QByteArray::fromStdString(ini.getString("common", "DeviceType", "LUMIVEX")));
    TestObjectArea = ini.getDouble("common", "TestObjectArea", 11070.0);
    return ini.isOpen();
}

bool DeviceCalibration::writeIni(const QString &path) const
{
    IniFile ini(path, false);
    ini.writeSection("common");
    ini.writeDouble("MidIntensity", MidIntensity);
    ini.writeDouble("EnergyMultiplier", EnergyMultiplier);
    ini.writeString("DeviceType", Device.name().toStdString(), false);
    ini.writeDouble("TestObjectArea", TestObjectArea);
    return ini.commit();
}

double DeviceCalibration::energyFromIntensity(double intensitySum) const
{
    // Example: a sum of 1,000,000 gives 4; with multiplier 1.5 that is 6, and without one, at
    // MidIntensity 260, it is 2.
    const double energy = intensitySum * 4.0 / 1000000.0;
    if (EnergyMultiplier > 0.0)
        return energy * EnergyMultiplier;
    if (MidIntensity > 0.0)
        return energy * 130.0 / MidIntensity;
    return energy;
}

void DeviceCalibration::applyToFinger(GlowAnalysis &record) const
{
    record.Energy = energyFromIntensity(record.Intensity);
}

double DeviceCalibration::referenceRingArea(const GlowAnalysis &record,
                                            const SectorResult &sector) const
{
    // The squared diameter of a disc of the reference area; fixed for the first two generations.
    const double d2 = deviceType() < DeviceType::LUMIVEX2 ? 13750.987083139758
                                                            : TestObjectArea * 0.9 * 4.0 / kPi;
    const double s = record.AxisA + record.AxisB;
    // f solves f (f + s) = d2 / 4, so widening both semi-axes by f grows an ellipse's area pi A B
    // by pi d2 / 4, the reference disc; for later devices that is 0.9 x TestObjectArea, 9963 with
    // the default.
    const double f = (std::sqrt(d2 + s * s) - s) / 2.0;
    return ellipseSectorArea(record.AxisA + f, record.AxisB + f, sector.StartAngle,
                             sector.EndAngle, kPi / 360.0)
            - ellipseSectorArea(record.AxisA, record.AxisB, sector.StartAngle, sector.EndAngle,
                                kPi / 360.0);
}

void DeviceCalibration::applyToSector(const GlowAnalysis &record, SectorResult &sector,
                                      double limit) const
{
    const double bound = std::abs(limit);
    // No glow area gives the lowest score, an empty reference ring the highest.
    if (sector.Area <= 0) {
        sector.Energy = -bound;
        return;
    }
    const double ring = referenceRingArea(record, sector);
    if (ring <= 0.0) {
        sector.Energy = bound;
        return;
    }
    // An area equal to the ring scores 0, twice the ring 3, half of it -1.5, before the limit.
    sector.Energy = std::clamp(3.0 * sector.Area / ring - 3.0, -bound, bound);
    const double start = normalizeAngle(sector.StartAngle);
    double end = normalizeAngle(sector.EndAngle);
    // A sector through angle 0 gets its end moved up a full turn so that its width is positive.
    if (end < start)
        end += 2.0 * kPi;
    const double width = end - start;
    if (width > 0.00001) {
        sector.EnergyAbs = energyFromIntensity(sector.Intencity);
        // Scaling by 2 pi / width treats the sector as the whole circle: a quarter-circle sector's
        // intensity is multiplied by 4; widths up to 0.00001 give 0 instead.
        sector.EnergyI = energyFromIntensity(sector.Intencity * 2.0 * kPi / width);
    } else {
        sector.EnergyAbs = 0.0;
        sector.EnergyI = 0.0;
    }
}
