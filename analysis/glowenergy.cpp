#include "analysis/glowenergy.h"

#include "analysis/devicecalibration.h"
#include "analysis/glowsectors.h"
#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"
#include "analysis/polarcontour.h"
#include "analysis/sectorlayout.h"

#include <algorithm>
#include <vector>

namespace {

// Sample standard deviation in percent of the mean; 100 when the mean is (nearly) 0.
double coefficientOfVariation(const std::vector<double> &values)
{
    double stdDev = 0.0;
    double mean = 0.0;
    meanAndSampleStdDev(values.data(), int(values.size()), stdDev, mean);
    return percentOfReference(mean, stdDev);
}

} // namespace

void computeEnergy(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record)
{
    SectorLayout statistics;
    statistics.setEqualSectors(16);
    record.stat = statistics.sectors();
    computeSectors(buffer, width, height, record, true);

    std::vector<double> areas;
    std::vector<double> intensities;
    for (const SectorResult &s : record.stat) {
        areas.push_back(s.Area);
        intensities.push_back(s.MidIntencity);
    }
    const int n = std::clamp(record.CountourSize, 0, kContourRays);
    std::vector<double> radii;
    for (int i = 0; i < n; ++i)
        radii.push_back(record.contour[std::size_t(i)].innerRadius);
    record.VarS = coefficientOfVariation(areas);
    record.VarI = coefficientOfVariation(intensities);
    record.VarR = coefficientOfVariation(radii);

    const GlowContour &c = record.contour;
    const bool any = n > 0;
    record.OuterContourLength = any ? contourRangeLength(c, n, 0, n - 1, false) : 0.0;
    record.InnerContourLength = any ? contourRangeLength(c, n, 0, n - 1, true) : 0.0;
    record.OuterContourArea = any ? contourRangeArea(c, n, 0, n - 1, 0, 0, false, false) : 0;
    record.InnerArea = any ? contourRangeArea(c, n, 0, n - 1, 0, 0, true, false) : 0.0;
    record.InnerContourRadius = any ? contourRangeMeanRadius(c, n, 0, n - 1, true) : 0.0;
    record.OuterContourRadius = any ? contourRangeMeanRadius(c, n, 0, n - 1, false) : 0.0;

    record.OuterFormCoeff = formCoefficient(record.OuterContourLength, record.OuterContourArea);
    record.CoeffEntropy = entropyCoefficient(record.OuterContourLength, record.InnerContourLength);
    record.NormArea = record.InnerArea > 0.0 ? record.Area / record.InnerArea : 0.0;
    record.InnerNoiseArea = 0;
    for (const SectorResult &s : record.sectors)
        record.InnerNoiseArea += s.InnerNoiseArea;
    record.InnerNoiseAreaPercent = record.InnerArea > 0.0
            ? std::min(100.0, record.InnerNoiseArea * 100.0 / record.InnerArea)
            : 0.0;
}

void computeVarSCal(GlowAnalysis &record, const DeviceCalibration &calibration)
{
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
    const std::int64_t target = histogramWeightedSum(record.filtered, 1, 255) * 41;
    if (target < 100)
        return 1;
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
        if (!(widths[std::size_t(i)] < 10.0)) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < n - 1 && !(widths[std::size_t(end)] > 10.0))
            ++end;
        end = std::min(end, n - 1);
        const int length = end - i;
        if (length > 36)
            record.Stress += length / 36.0;
        i = end + 1;
    }
}
