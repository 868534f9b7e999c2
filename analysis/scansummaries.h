#pragma once

// The summaries of a full scan's ten analysed fingers: the chakra file (value, asymmetry and
// alignment of seven chakras from pairs of left and right fingers), the energy-diagram file (25
// organ entries per side, each one named finger sector or the mean of two) and the stress index.

#include "analysis/glowanalysis.h"

#include <array>
#include <optional>
#include <vector>

class DeviceCalibration;
class IniFile;
class QString;

// The ten records of a scan by finger index (0 right thumb .. 9 left little); null where a
// finger is missing.
using FingerRecords = std::array<const GlowAnalysis *, 10>;

// One diagram entry: a finger and its sector (numbered from 1 in the finger's sector list), and
// optionally a second pair averaged with it (secondFinger -1 when none).
struct DiagramEntry
{
    int finger;
    int sector;
    int secondFinger;
    int secondSector;
};
constexpr int kDiagramRows = 25;
const std::array<DiagramEntry, kDiagramRows> &rightDiagramEntries();
const std::array<DiagramEntry, kDiagramRows> &leftDiagramEntries();

// The chakra of two fingers in the upper or lower image half: value the mean EnergyI, asymmetry
// the NormArea difference (second - first) limited to -2..2, alignment 100 - |asymmetry| x 100 / 3.
// False when a finger is missing.
bool chakraPairValues(const FingerRecords &records, int firstFinger, int secondFinger,
                      bool upperHalf, double &value, double &asymmetry, double &alignment);
// Writes section "common" with "Value%d", "Asymmetry%d", "Align%d" for chakras 0..6 and copies the
// 21 numbers into values. False, writing nothing, when a finger is missing; false when the file
// cannot be written.
bool writeChakraSummary(const FingerRecords &records, const QString &path,
                        std::array<double, 21> &values);

// The entry's sector Energy (or EnergyI), averaged with the second pair when there is one;
// nothing when a finger is missing or its sector list is too short.
std::optional<double> diagramEntryValue(const FingerRecords &records, const DiagramEntry &entry,
                                        bool intensity);
// Writes the row's keys "Name%d", "NameW%d" (when it differs), "Value%d", "ValueI%d", "Finger%d"
// and "Sector%d" (counted from 0). False when the entry has no value.
bool writeDiagramEntry(IniFile &ini, const FingerRecords &records, const DiagramEntry &entry,
                       int row);
// The sum of both sides' values over the 25 rows.
std::optional<double> diagramSum(const FingerRecords &records, bool intensity);
// The Energy sum plus the EnergyI sum / 3 (first generations) or x 0.25 (later), limited to
// 0..100.
std::optional<double> diagramScore(const FingerRecords &records,
                                   const DeviceCalibration &calibration);
// Sections "right" and "left" (each "count" = 25 and its rows) and "common" with "hs" = the
// score. False, writing nothing, when an entry has no value; false when the file cannot be
// written.
bool writeDiagramSummary(const FingerRecords &records, const DeviceCalibration &calibration,
                         const QString &path);

// From the second generation on the mean Stress (divided by 1.2 for ZETT); before it a measure
// of the right and left hands' VarS, 1..10. Never not a number: no records give 0.
double stressIndex(const std::vector<const GlowAnalysis *> &records,
                   const DeviceCalibration &calibration);
