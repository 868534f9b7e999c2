/*
 * Finishes the glow measures from the record's contour and the image. computeEnergy lays 16 equal
 * statistics sectors into stat, counts them through computeSectors, then derives the variation
 * coefficients, whole-contour measures and noise shares; it reads record.sectors, so those must
 * already be counted. computeStress uses stressLevel's grey level to measure the glow band width
 * per ray and turns the width's wobble and its long thin runs into Stress.
 */
#include "analysis/glowenergy.h"

#include "analysis/contourmeasures.h"
#include "analysis/devicecalibration.h"
#include "analysis/glowsectors.h"
#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"
#include "analysis/polarcontour.h"
#include "analysis/sectorlayout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr int kStatisticsSectors = 16;

// Sample standard deviation in percent of the mean; 100 when the mean is (nearly) 0.
double coefficientOfVariation(const double *values, int n)
{
    double stdDev = 0.0;
    double mean = 0.0;
    meanAndSampleStdDev(values, n, stdDev, mean);
    return percentOfReference(mean, stdDev);
}

// The equal statistics sectors, laid out once.
const std::vector<SectorResult> &statisticsSectors()
{
    // Built on first use and shared by every later call; computeEnergy copies it into stat each
    // time, so earlier stat contents are replaced.
    static const std::vector<SectorResult> sectors = [] {
        SectorLayout layout;
        layout.setEqualSectors(kStatisticsSectors);
        return layout.sectors();
    }();
    return sectors;
}

} // namespace

void computeEnergy(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record)
{
    record.stat = statisticsSectors();
    // The statistics sectors and the whole contour take their contour measures from one set-up.
    const int n = std::clamp(record.CountourSize, 0, kContourRays);
    const ContourMeasures measures(record.contour, n);
    computeSectors(buffer, width, height, record, true, measures);

    std::array<double, kStatisticsSectors> areas;
    std::array<double, kStatisticsSectors> intensities;
    // Reads exactly kStatisticsSectors entries of stat, so the equal layout must yield at least
    // that many sectors.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        areas[i] = record.stat[i].Area;
        intensities[i] = record.stat[i].MidIntencity;
    }
    std::array<double, kContourRays> radii;
    std::int64_t radiusSum = 0;
    for (int i = 0; i < n; ++i) {
        const int radius = record.contour[std::size_t(i)].innerRadius;
        radii[std::size_t(i)] = radius;
        radiusSum += radius;
    }
    record.VarS = coefficientOfVariation(areas.data(), kStatisticsSectors);
    record.VarI = coefficientOfVariation(intensities.data(), kStatisticsSectors);
    // Whole radii sum to the same value in doubles as in integers, so the mean needs no second
    // pass of additions.
    const double meanRadius = n > 0 ? double(radiusSum) / n : 0.0;
    record.VarR = percentOfReference(meanRadius, stdDevAround(radii.data(), n, meanRadius));

    // With no rays there is no range 0..n-1, so an empty Range is set instead.
    setContourMeasures(record, n > 0 ? measures.range(0, n - 1, false, 0, 0)
                                     : ContourMeasures::Range());
    record.NormArea = record.InnerArea > 0.0 ? record.Area / record.InnerArea : 0.0;
    record.InnerNoiseArea = 0;
    // Sums the named sectors, not the statistics ones just counted.
    for (const SectorResult &s : record.sectors)
        record.InnerNoiseArea += s.InnerNoiseArea;
    // Capped at 100, and 0 when there is no inner area, so no division by zero.
    record.InnerNoiseAreaPercent = record.InnerArea > 0.0
            ? std::min(100.0, record.InnerNoiseArea * 100.0 / record.InnerArea)
            : 0.0;
}

void computeVarSCal(GlowAnalysis &record, const DeviceCalibration &calibration)
{
    // Also keeps n below from being 0 in the division.
    if (record.stat.empty())
        return;
    std::vector<double> areas;
    double ringSum = 0.0;
    for (const SectorResult &s : record.stat) {
        areas.push_back(s.Area);
        ringSum += calibration.referenceRingArea(record, s);
    }
    const int n = int(areas.size());
    record.VarSCal = stdDevAround(areas.data(), n, ringSum / n);
}

int stressLevel(const GlowAnalysis &record, const DeviceCalibration &calibration)
{
    if (calibration.deviceType() == DeviceType::LUMIVEX3)
        return 1;
    // Scaled by 41 and compared with target / 100, so no fractions are needed. A weighted sum of 2
    // or less gives a target below 100, and 1 is returned.
    const std::int64_t target = histogramWeightedSum(record.filtered, 1, 255) * 41;
    if (target < 100)
        return 1;
    // At each level the sum covers levels 1..level - 1. Example: 10 pixels at 1 and 10 at 100 give
    // weighted sum 1010 and threshold 41410 / 100 = 414; the sum stays 10 until level 100 is
    // added, so 101 is returned.
    std::int64_t sum = record.filtered[1];
    for (int level = 2; level <= 255; ++level) {
        if (sum >= target / 100)
            return level;
        sum += std::int64_t(level) * record.filtered[std::size_t(level)];
    }
    return -1;
}

void computeStress(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                   const DeviceCalibration &calibration)
{
    const int level = stressLevel(record, calibration);
    std::vector<double> widths = glowWidthPerRay(buffer, width, height, record,
                                                 std::uint8_t(level < 0 ? 255 : level));
    const int n = int(widths.size());
    if (n == 0) {
        record.Stress = 0.0;
        return;
    }
    // The trend is copied from the already 3-smoothed widths, so both curves share that smoothing.
    movingAverage(widths.data(), n, 3);
    std::vector<double> trend = widths;
    movingAverage(trend.data(), n, 60);
    std::vector<double> deviations(widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i)
        deviations[i] = widths[i] - trend[i];
    record.Stress = sampleStdDev(deviations.data(), n);

    // Long runs of a thin band: from a ray below 10 pixels to the next one above 10 (or the last).
    int i = 0;
    while (i < n) {
        // A width of exactly 10 cannot start a run but does not end one either; a NaN width
        // neither starts nor ends a run.
        if (!(widths[std::size_t(i)] < 10.0)) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < n - 1 && !(widths[std::size_t(end)] > 10.0))
            ++end;
        end = std::min(end, n - 1);
        const int length = end - i;
        // Example: rays 100..149 below 10 and ray 150 above gives length 50, adding 50 / 36 ≈
        // 1.39.
        if (length > 36)
            record.Stress += length / 36.0;
        i = end + 1;
    }
}
