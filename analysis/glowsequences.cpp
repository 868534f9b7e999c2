#include "analysis/glowsequences.h"

#include "analysis/devicecalibration.h"
#include "analysis/ellipsefit.h"
#include "analysis/glowcomponents.h"
#include "analysis/glowenergy.h"
#include "analysis/glowsectors.h"
#include "analysis/grayimagefile.h"
#include "analysis/histogram.h"
#include "analysis/numerichelpers.h"
#include "analysis/polarcontour.h"
#include "analysis/sectorlayout.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr double kUp = 4.71238898038469; // 3 pi / 2: pointing up the image
constexpr int kMinComponentSize = 30;
// A frame whose removed components hold more than this fraction (1 / n) of its pixels is noisy.
constexpr std::int64_t kNoisyFraction = 32;

void setEllipse(GlowAnalysis &record, const EllipseValues &e)
{
    record.CX = e.cx;
    record.CY = e.cy;
    record.AxisA = e.axisA;
    record.AxisB = e.axisB;
    record.Theta = e.theta;
}

bool ellipseUsable(const GlowAnalysis &record, int width, int height)
{
    return record.AxisA >= 0.0 && record.AxisB >= 0.0 && record.CX >= 1.0 && record.CY >= 1.0
            && record.CX < width - 1 && record.CY < height - 1;
}

// Reads five numbers from the text in turn, each parse starting one character after where the
// previous number ended. False when fewer than five numbers are found, or one is not finite (NaN
// and the infinities measure nothing).
bool parseEllipseText(const char *text, EllipseValues &e)
{
    double *targets[] = { &e.cx, &e.cy, &e.axisA, &e.axisB, &e.theta };
    const char *p = text;
    const char *end = text + std::strlen(text);
    for (double *target : targets) {
        if (p > end)
            return false;
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
        bool negative = false;
        if (p < end && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        double value = 0.0;
        const auto result = std::from_chars(p, end, value, std::chars_format::general);
        if (result.ec != std::errc() || !std::isfinite(value))
            return false;
        *target = negative ? -value : value;
        p = result.ptr + 1;
    }
    return true;
}

void applyCalibration(GlowAnalysis &record, const DeviceCalibration &calibration,
                      std::vector<SectorResult> &sectors)
{
    for (SectorResult &s : sectors)
        calibration.applyToSector(record, s, 3);
}

} // namespace

void analyseLiveFrame(std::uint8_t *buffer, int width, int height,
                      const LiveAnalysisSettings &settings, GlowAnalysis &record)
{
    record.Finger = settings.currentFinger;
    record.sectors = SectorLayout::fingerSectors(settings.currentFinger);

    const std::uint8_t level =
            settings.fixedNoiseLevel ? std::uint8_t(settings.noiseLevel & 0xff) : std::uint8_t(255);
    // The histogram of the buffer follows it through labelling, erasing and cleaning, each of
    // which knows what it clears, so that no step counts the whole frame again. Counts that
    // could overflow are counted afresh instead.
    const bool followLevels =
            std::int64_t(std::max(width, 0)) * std::max(height, 0) <= std::numeric_limits<int>::max();
    Histogram levels;
    labelGlowComponents(buffer, width, height, kMinComponentSize, record, level, levels);

    const EllipseValues centre = settings.hasCustomEllipse
            ? settings.customEllipse
            : settings.autoEllipse ? EllipseValues { record.CX, record.CY, 0.0, 0.0, 0.0 }
                                   : settings.fixedEllipse;
    eraseOutsideCircle(buffer, width, height, truncToInt(centre.cx), truncToInt(centre.cy),
                       settings.eraseRadius, levels);
    if (!followLevels)
        computeHistogram(buffer, width, height, levels);

    ContourParams contour;
    traceContour(buffer, width, height, record, contour, levels);
    // The named sectors are measured around the centroid before the ellipse is known, so their
    // angles count from the image's +x axis.
    computeSectors(buffer, width, height, record, false);

    if (settings.autoEllipse && !settings.hasCustomEllipse)
        fitEllipse(record);
    else
        setEllipse(record, settings.hasCustomEllipse ? settings.customEllipse
                                                     : settings.fixedEllipse);
    if (!ellipseUsable(record, width, height))
        setEllipse(record, { double(width / 2), double(height / 2), 0.0, 0.0, kUp });

    // Nothing has changed the buffer since the first trace.
    contour.useEllipse = true;
    traceContour(buffer, width, height, record, contour, levels);
    if (settings.autoClean || settings.manualClean) {
        // Where labelling removed scattered noise by the thousands, cleaning clears as much of
        // it again, and counting what it leaves (mostly black) costs less than following it.
        const bool noisy = std::int64_t(record.RemovedArea) * kNoisyFraction
                > std::int64_t(std::max(width, 0)) * std::max(height, 0);
        if (followLevels && !noisy) {
            cleanOutsideGlow(buffer, width, height, record, record.filtered);
        } else {
            cleanOutsideGlow(buffer, width, height, record);
            computeHistogram(buffer, width, height, record.filtered);
        }
    }
    computeEnergy(buffer, width, height, record);

    DeviceCalibration calibration;
    calibration.setEnergyMultiplier(settings.energyMultiplier);
    calibration.applyToFinger(record);
    applyCalibration(record, calibration, record.sectors);
    applyCalibration(record, calibration, record.stat);
}

int analyseFingerFile(const QString &imagePath, int finger, const QString &resultIniPath,
                      const QString &calibrationIniPath, const char *ellipseText,
                      GlowAnalysis &record)
{
    std::vector<std::uint8_t> buffer;
    int w = 0;
    int h = 0;
    if (!loadGrayImage(imagePath, buffer, w, h) || w <= 0 || h <= 0)
        return FingerFileUnreadableImage;
    EllipseValues given;
    if (ellipseText && !parseEllipseText(ellipseText, given))
        return FingerFileMalformedEllipse;
    DeviceCalibration calibration;
    const bool calibrated = !calibrationIniPath.isEmpty();
    if (calibrated && !calibration.readIni(calibrationIniPath))
        return FingerFileUnreadableCalibration;

    labelGlowComponents(buffer.data(), w, h, kMinComponentSize, record, 255);
    record.spectrum.fill(0);
    ContourParams contour;
    traceContour(buffer.data(), w, h, record, contour);
    if (ellipseText)
        setEllipse(record, given);
    else
        fitEllipse(record);
    int result = FingerFileGood;
    if (!ellipseUsable(record, w, h)) {
        const double axis = std::min(w, h) / 4;
        setEllipse(record, { double(w / 2), double(h / 2), axis, axis, kUp });
        result = FingerFileEllipseReplaced;
    }
    contour.useEllipse = true;
    traceContour(buffer.data(), w, h, record, contour, Histogram(record.filtered));

    record.Finger = finger;
    record.sectors = SectorLayout::fingerSectors(finger);
    computeSectors(buffer.data(), w, h, record, false);
    computeEnergy(buffer.data(), w, h, record);

    if (calibrated) {
        applyCalibration(record, calibration, record.sectors);
        calibration.applyToSector(record, record.SectorTop, 3);
        calibration.applyToSector(record, record.SectorBottom, 3);
        computeVarSCal(record, calibration);
        applyCalibration(record, calibration, record.stat);
        calibration.applyToFinger(record);
        if (calibration.deviceType() > DeviceType::LUMIVEX)
            computeStress(buffer.data(), w, h, record, calibration);
    }
    if (!record.writeIni(resultIniPath))
        return FingerFileUnwritableResult;

    const int n = std::clamp(record.CountourSize, 0, kContourRays);
    int widest = 0;
    for (int k = 0; k < n; ++k) {
        const ContourRay &ray = record.contour[std::size_t(k)];
        const int band = ray.outerRadius - ray.innerRadius;
        if (band > widest) {
            widest = band;
            if (band > 60)
                return FingerFileWideGlow;
        }
        if (ray.outerX < 2 || ray.outerX >= w - 2 || ray.outerY < 2 || ray.outerY >= h - 2)
            return FingerFileTouchesBorder;
    }
    return result;
}
