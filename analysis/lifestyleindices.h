#pragma once

// The local calculation of the six lifestyle-sphere indices and the nine enneagram-type scores from
// the analysed fingers of a full scan, written as the "common" section of an ini file under the
// keys that the lifestyle and enneagram parameters read from experiment data files.

#include "analysis/organvalues.h"

#include <array>

class DeviceCalibration;
class QString;

// The chakra summary: Value, Asymmetry and Align of chakras 0..6, in that order.
using ChakraTriples = std::array<double, 21>;

// Scores the lifestyle formulas are built from.
namespace LifestyleScore {
// 2 x min(x, 100 - x) for x in 0..100 (100 at 50), else 0.
double closeness(double x);
// y / 1.2 below 60, y / 1.1 below 80, else y.
double adjust(double y);
// The mean of the two smallest values; one value is itself; none gives 0.
double lowPair(std::vector<double> values);
// 100 below 40 percent of noise inside the finger, then 2 points less per percent, at least 0.
double noiseScore(double innerNoiseAreaPercent);
// The stress component of "psychology" from the finger stress index.
double stressScore(double stressIndex);
} // namespace LifestyleScore

// Writes "physical", "nutrition", "sleeping", "hormonal", "environment", "psychology" from the
// plain organ table and balance, then the same keys with "W" from the W ones. False when the file
// cannot be written.
bool writeLifestyleIndices(const FingerRecords &fingers, const ChakraTriples &chakras,
                           const std::vector<OrganMapEntry> &organs,
                           const std::vector<OrganMapEntry> &organsW,
                           const OrganBalanceSummary &balance,
                           const OrganBalanceSummary &balanceW,
                           const DeviceCalibration &calibration, const QString &path);

// The score of one chakra: a = Value x 0.01 x Align; 100 above 8, else 12.5 a.
double enneagramChakraScore(double value, double align);
// Writes the nine type scores "reformer" .. "peacemaker". False when the file cannot be written.
bool writeEnneagramIndices(const ChakraTriples &chakras, const QString &path);
