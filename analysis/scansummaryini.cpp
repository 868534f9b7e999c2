/*
 * Builds one scan's summary ini from finger-record files already in the folder. Every record is
 * loaded first, and the function returns before the output is opened if one is missing; then the
 * total energy and, through stressIndex, the stress are derived. A full scan also copies balance
 * and disbalance numbers from organs.ini, computes resilience from energy, stress and that file's
 * coefficients, and, only when organs.ini exists, takes the energy reserve from diagram.ini.
 */
#include "analysis/scansummaryini.h"

#include "analysis/devicecalibration.h"
#include "analysis/inifile.h"
#include "analysis/scansummaries.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace {

// 0..100; below 0 the given floor.
double resilience(double base, double k, double floorValue)
{
    // Example: base 40 and k 6 give 45 / 55 x 100 = 81.8; base 50 and k 0 give 110.9, which is
    // capped at 100.
    const double r = (base - k + 11.0) / 55.0 * 100.0;
    if (r < 0.0)
        return floorValue;
    return r > 100.0 ? 100.0 : r;
}

} // namespace

bool writeScanSummaryIni(const QString &folder, const QString &outPath, bool fullScan,
                         const QString &calibrationPath)
{
    const QDir dir(folder);
    const QStringList files = fullScan
        ? QStringList { QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"),
                        QStringLiteral("R4"), QStringLiteral("R5"), QStringLiteral("L1"),
                        QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L4"),
                        QStringLiteral("L5") }
        : QStringList { QStringLiteral("L"), QStringLiteral("R") };
    std::vector<std::unique_ptr<GlowAnalysis>> records;
    for (const QString &name : files) {
        const QString path = dir.filePath(name + QStringLiteral(".ini"));
        if (!QFileInfo::exists(path))
            return false;
        records.push_back(std::make_unique<GlowAnalysis>());
        records.back()->readIni(path);
    }
    DeviceCalibration calibration;
    calibration.readIni(calibrationPath);

    double energy = 0.0;
    std::vector<const GlowAnalysis *> list;
    for (const auto &record : records) {
        energy += record->Energy;
        list.push_back(record.get());
    }
    // Brings two fingers to a ten-finger scale as ten times their mean: Energy 6 and 8 give 14 x 5
    // = 70.
    if (!fullScan)
        energy = energy * 0.5 * 10.0;
    // On ZETT, 45 becomes 52 and 70 becomes 62; values from 50 to 67 stay as they are.
    if (calibration.deviceType() == DeviceType::ZETT) {
        if (energy < 50.0)
            energy += 7.0;
        else if (energy > 67.0)
            energy -= 8.0;
    }
    const double stress = stressIndex(list, calibration);

    IniFile out(outPath, false);
    out.writeSection("common");
    out.writeDouble("Stress", stress);
    out.writeDouble("Energy", energy);
    const QString organsPath = dir.filePath(QStringLiteral("organs.ini"));
    if (fullScan && QFileInfo::exists(organsPath)) {
        IniFile organs(organsPath, true);
        organs.parse();
        struct Copied
        {
            const char *out;
            const char *in;
            bool integer;
        };
        const Copied copied[] = {
            { "LeftBalanceEnergyDomination", "leftbalanceenergydomination", false },
            { "RightBalanceEnergyDomination", "rightbalanceenergydomination", false },
            { "LeftDisbalanceOrgansCount", "leftdisbalanceorganscount", true },
            { "RightDisbalanceOrgansCount", "rightdisbalanceorganscount", true },
        };
        for (const Copied &c : copied) {
            // Each key is written twice: from section "organs" under its plain name and from
            // "organsW" with W appended; a key absent from the file writes 0.
            for (const char *variant : { "", "W" }) {
                const std::string section = std::string("organs") + variant;
                const std::string key = std::string(c.out) + variant;
                if (c.integer)
                    out.writeInt(key, organs.getInt(section, c.in, 0));
                else
                    out.writeDouble(key, organs.getDouble(section, c.in, 0.0));
            }
        }
        // Example: energy 70 and stress 2.5 give base 45; below 0, Resilience falls back to 5 and
        // ResilienceW to 0.
        const double base = energy - stress * 10.0;
        out.writeDouble("Resilience",
                        resilience(base, organs.getDouble("organs", "resiliencek", 0.0), 5.0));
        out.writeDouble("ResilienceW",
                        resilience(base, organs.getDouble("organsW", "resiliencek", 0.0), 0.0));
        const QString diagramPath = dir.filePath(QStringLiteral("diagram.ini"));
        // This check sits inside the organs branch, so a diagram.ini without organs.ini, or any
        // two-finger scan, writes no EnergyReserve.
        if (QFileInfo::exists(diagramPath)) {
            IniFile diagram(diagramPath, true);
            diagram.parse();
            out.writeDouble("EnergyReserve", diagram.getDouble("common", "hs", 0.0));
        }
    }
    return out.commit();
}
