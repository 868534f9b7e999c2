/*
 * Turns the ten finger records of a full scan into the chakra ini, the energy-diagram ini and the
 * stress number. Fixed tables drive the first two: kChakras gives each chakra's finger pair and
 * image half, and the two diagram tables give, per side and row, the sector read from a record's
 * sector list through entrySector. Both writers compute every number before opening their file, so
 * a missing record leaves no partial file behind.
 */
#include "analysis/scansummaries.h"

#include "analysis/devicecalibration.h"
#include "analysis/inifile.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// In kChakras each first is a left finger and each second the matching right finger (6 with 1, 8
// with 3); upper chooses SectorTop over SectorBottom.
struct ChakraPair
{
    int first;
    int second;
    bool upper;
};

// Row i becomes chakra i in the written keys; the thumbs serve chakras 4 and 5 (lower, then upper
// half) and the ring fingers chakras 1 and 6.
const ChakraPair kChakras[7] = {
    { 6, 1, false }, { 8, 3, false }, { 7, 2, false }, { 9, 4, false },
    { 5, 0, false }, { 5, 0, true },  { 8, 3, true },
};

// Sector numbers count from 1, so a 9-sector finger accepts 1..9 and gives null for 0 and 10; a
// finger outside 0..9 or a null record also gives null.
const SectorResult *entrySector(const FingerRecords &records, int finger, int sector)
{
    if (finger < 0 || finger >= int(records.size()) || !records[std::size_t(finger)])
        return nullptr;
    const std::vector<SectorResult> &list = records[std::size_t(finger)]->sectors;
    if (sector < 1 || sector > int(list.size()))
        return nullptr;
    return &list[std::size_t(sector - 1)];
}

} // namespace

// Right rows read only fingers 0..4; row 11 is the only averaged row (finger 2 sector 5 with
// finger 4 sector 4). Row r here is added to row r of the left table in diagramSum.
const std::array<DiagramEntry, kDiagramRows> &rightDiagramEntries()
{
    static const std::array<DiagramEntry, kDiagramRows> entries = { {
            { 4, 6, -1, 0 }, { 2, 7, -1, 0 }, { 0, 3, -1, 0 }, { 0, 4, -1, 0 }, { 2, 6, -1, 0 },
            { 1, 9, -1, 0 }, { 1, 8, -1, 0 }, { 1, 7, -1, 0 }, { 1, 6, -1, 0 }, { 4, 1, -1, 0 },
            { 2, 4, -1, 0 }, { 2, 5, 4, 4 },  { 1, 1, -1, 0 }, { 1, 2, -1, 0 }, { 1, 3, -1, 0 },
            { 1, 4, -1, 0 }, { 3, 5, -1, 0 }, { 3, 7, -1, 0 }, { 2, 2, -1, 0 }, { 3, 2, -1, 0 },
            { 3, 9, -1, 0 }, { 3, 1, -1, 0 }, { 3, 8, -1, 0 }, { 3, 6, -1, 0 }, { 4, 3, -1, 0 },
    } };
    return entries;
}

const std::array<DiagramEntry, kDiagramRows> &leftDiagramEntries()
{
    static const std::array<DiagramEntry, kDiagramRows> entries = { {
            { 9, 6, -1, 0 }, { 7, 7, -1, 0 }, { 5, 5, -1, 0 }, { 5, 4, -1, 0 }, { 7, 1, -1, 0 },
            { 6, 9, -1, 0 }, { 6, 1, -1, 0 }, { 6, 2, -1, 0 }, { 6, 3, -1, 0 }, { 7, 3, -1, 0 },
            { 9, 5, -1, 0 }, { 7, 2, 9, 2 },  { 6, 8, -1, 0 }, { 6, 7, -1, 0 }, { 6, 6, -1, 0 },
            { 6, 5, -1, 0 }, { 8, 4, -1, 0 }, { 8, 2, -1, 0 }, { 7, 5, -1, 0 }, { 8, 7, -1, 0 },
            { 8, 9, -1, 0 }, { 8, 8, -1, 0 }, { 8, 1, -1, 0 }, { 8, 3, -1, 0 }, { 9, 3, -1, 0 },
    } };
    return entries;
}

// records.at range-checks the indices and throws std::out_of_range outside 0..9 instead of
// returning false. Example: NormArea 0.5 (first) and 1.2 (second) give asymmetry 0.7 and alignment
// 100 - 70 / 3 = 76.67; a difference of 3 is clamped to 2, so alignment never drops below 33.33.
bool chakraPairValues(const FingerRecords &records, int firstFinger, int secondFinger,
                      bool upperHalf, double &value, double &asymmetry, double &alignment)
{
    const GlowAnalysis *first = records.at(std::size_t(firstFinger));
    const GlowAnalysis *second = records.at(std::size_t(secondFinger));
    if (!first || !second)
        return false;
    const SectorResult &a = upperHalf ? first->SectorTop : first->SectorBottom;
    const SectorResult &b = upperHalf ? second->SectorTop : second->SectorBottom;
    value = (a.EnergyI + b.EnergyI) / 2.0;
    asymmetry = std::clamp(b.NormArea - a.NormArea, -2.0, 2.0);
    alignment = 100.0 - std::abs(asymmetry) * 100.0 / 3.0;
    return true;
}

bool writeChakraSummary(const FingerRecords &records, const QString &path,
                        std::array<double, 21> &values)
{
    // The numbers go to a local array first, so values stays untouched on failure; index 3i is
    // chakra i's value, 3i+1 its asymmetry, 3i+2 its alignment.
    std::array<double, 21> computed {};
    for (int i = 0; i < 7; ++i) {
        const ChakraPair &pair = kChakras[i];
        if (!chakraPairValues(records, pair.first, pair.second, pair.upper, computed[std::size_t(3 * i)],
                              computed[std::size_t(3 * i + 1)], computed[std::size_t(3 * i + 2)]))
            return false;
    }
    values = computed;
    IniFile ini(path, false);
    ini.writeSection("common");
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i);
        ini.writeDouble("Value" + n, computed[std::size_t(3 * i)]);
        ini.writeDouble("Asymmetry" + n, computed[std::size_t(3 * i + 1)]);
        ini.writeDouble("Align" + n, computed[std::size_t(3 * i + 2)]);
    }
    return ini.commit();
}

// Example: sectors with Energy 3 and 5 give 4; if the second sector is missing the entry has no
// value at all, not the first sector's alone.
std::optional<double> diagramEntryValue(const FingerRecords &records, const DiagramEntry &entry,
                                        bool intensity)
{
    const SectorResult *first = entrySector(records, entry.finger, entry.sector);
    if (!first)
        return std::nullopt;
    const double value = intensity ? first->EnergyI : first->Energy;
    if (entry.secondFinger < 0)
        return value;
    const SectorResult *second = entrySector(records, entry.secondFinger, entry.secondSector);
    if (!second)
        return std::nullopt;
    return (value + (intensity ? second->EnergyI : second->Energy)) / 2.0;
}

bool writeDiagramEntry(IniFile &ini, const FingerRecords &records, const DiagramEntry &entry,
                       int row)
{
    const std::optional<double> value = diagramEntryValue(records, entry, false);
    const std::optional<double> valueI = diagramEntryValue(records, entry, true);
    if (!value || !valueI)
        return false;
    // Not null here, because both value lookups above already found this sector; the names come
    // from the first sector even in an averaged row.
    const SectorResult *sector = entrySector(records, entry.finger, entry.sector);
    const std::string n = std::to_string(row);
    ini.writeString("Name" + n, sector->Name, true);
    if (sector->NameW != sector->Name)
        ini.writeString("NameW" + n, sector->NameW, true);
    ini.writeDouble("Value" + n, *value);
    ini.writeDouble("ValueI" + n, *valueI);
    ini.writeInt("Finger" + n, entry.finger);
    ini.writeInt("Sector" + n, entry.sector - 1);
    return true;
}

std::optional<double> diagramSum(const FingerRecords &records, bool intensity)
{
    double sum = 0.0;
    for (int row = 0; row < kDiagramRows; ++row) {
        const auto right = diagramEntryValue(records, rightDiagramEntries()[std::size_t(row)],
                                             intensity);
        const auto left = diagramEntryValue(records, leftDiagramEntries()[std::size_t(row)],
                                            intensity);
        if (!right || !left)
            return std::nullopt;
        sum += *right + *left;
    }
    return sum;
}

std::optional<double> diagramScore(const FingerRecords &records,
                                   const DeviceCalibration &calibration)
{
    const std::optional<double> energy = diagramSum(records, false);
    const std::optional<double> intensity = diagramSum(records, true);
    if (!energy || !intensity)
        return std::nullopt;
    // Example: an Energy sum of 40 and an EnergyI sum of 90 give 40 + 30 = 70 before LUMIVEX2 and
    // 40 + 22.5 = 62.5 from it on; anything above 100 is stored as 100.
    const double weight = calibration.deviceType() < DeviceType::LUMIVEX2 ? 1.0 / 3.0 : 0.25;
    return std::clamp(*energy + *intensity * weight, 0.0, 100.0);
}

bool writeDiagramSummary(const FingerRecords &records, const DeviceCalibration &calibration,
                         const QString &path)
{
    // Every value is known before the file is touched, so a short record writes nothing.
    const std::optional<double> score = diagramScore(records, calibration);
    if (!score)
        return false;
    IniFile ini(path, false);
    const auto writeSide = [&](const char *side,
                               const std::array<DiagramEntry, kDiagramRows> &entries) {
        ini.writeSection(side);
        ini.writeInt("count", kDiagramRows);
        // The score above already needed every entry of both sides, so each row here finds its
        // value.
        for (int row = 0; row < kDiagramRows; ++row)
            writeDiagramEntry(ini, records, entries[std::size_t(row)], row);
    };
    writeSide("right", rightDiagramEntries());
    writeSide("left", leftDiagramEntries());
    ini.writeSection("common");
    ini.writeDouble("hs", *score);
    return ini.commit();
}

double stressIndex(const std::vector<const GlowAnalysis *> &records,
                   const DeviceCalibration &calibration)
{
    std::vector<const GlowAnalysis *> present;
    for (const GlowAnalysis *record : records) {
        if (record)
            present.push_back(record);
    }
    const int n = int(present.size());
    // Devices after LUMIVEX in the enum use the mean Stress: records with Stress 3, 4 and 5 give
    // 4, or 3.33 on ZETT.
    if (calibration.deviceType() > DeviceType::LUMIVEX) {
        if (n == 0)
            return 0.0;
        double sum = 0.0;
        for (const GlowAnalysis *record : present)
            sum += record->Stress;
        const double mean = sum / n;
        return calibration.deviceType() == DeviceType::ZETT ? mean / 1.2 : mean;
    }
    double right = 0.0;
    double left = 0.0;
    for (const GlowAnalysis *record : present) {
        if (record->Area <= 0)
            continue;
        if (record->Finger >= 0 && record->Finger < 5)
            right += record->VarS;
        else if (record->Finger >= 5 && record->Finger <= 9)
            left += record->VarS;
    }
    // n counts every present record, including those skipped for Area, so with 2 records each
    // hand's sum is scaled by 5 as if ten fingers were there; n = 10 leaves the sums unchanged.
    if (n >= 1 && n <= 9) {
        right *= 10.0 / n;
        left *= 10.0 / n;
    }
    right /= 100.0;
    left /= 100.0;
    // |right - left| + right + left is twice the larger hand: VarS sums of 150 and 100 with n = 10
    // give 1.5 and 1.0, so 3.0 + 1.0 = 4.0; results above 10 become 10.
    return std::min(10.0, std::abs(right - left) + (right + left) + 1.0);
}
