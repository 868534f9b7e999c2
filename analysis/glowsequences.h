#pragma once

// The two fixed sequences of the glow-analysis steps: the live sequence that runs on every frame
// the camera sends, and the analysis of a finger image file with a calibration ini and a result
// ini.

#include "analysis/glowanalysis.h"

#include <cstdint>

class QString;

// An ellipse in the record's conventions: centre, semi-axis along theta, semi-axis across it.
struct EllipseValues
{
    double cx = 0.0;
    double cy = 0.0;
    double axisA = 0.0;
    double axisB = 0.0;
    double theta = 0.0;
};

// What the live sequence takes from its caller besides the frame.
struct LiveAnalysisSettings
{
    int currentFinger = 0; // finger index 0..9
    bool fixedNoiseLevel = false;
    int noiseLevel = 0; // only its low 8 bits are the threshold; 255 chooses it automatically
    bool autoEllipse = true; // fit the ellipse to every frame
    EllipseValues fixedEllipse; // used when autoEllipse is off
    int eraseRadius = 0; // pixels: everything outside this circle around the centre is erased
    bool hasCustomEllipse = false; // an ellipse delivered with the frame
    EllipseValues customEllipse;
    bool autoClean = false; // either one cleans the glow outside the contour
    bool manualClean = false;
    double energyMultiplier = 1.0; // the device's calibrated multiplier
};

// Analyses one camera frame in place into the record (a fresh one): threshold and components,
// erasure outside the circle, contour, named sectors (counted from the image's +x axis, before the
// ellipse is known), the ellipse (fitted, custom or fixed; a centre off the image or a failed fit
// is replaced by the image centre with axes 0 pointing up), the contour again bounded by the
// ellipse, optional cleaning, the histogram of the processed buffer, statistics and energies with
// the device's multiplier. The buffer holds the processed image afterwards.
void analyseLiveFrame(std::uint8_t *buffer, int width, int height,
                      const LiveAnalysisSettings &settings, GlowAnalysis &record);

// Results of analyseFingerFile.
enum FingerFileResult {
    FingerFileGood = 0,
    FingerFileEllipseReplaced = 1, // the ellipse was replaced by the fallback
    FingerFileWideGlow = 2, // a glow band wider than 60 pixels on some ray
    FingerFileTouchesBorder = 3, // the contour reaches the image border
    FingerFileUnreadableImage = -1, // nothing analysed, nothing written
    FingerFileMalformedEllipse = -2, // the ellipse text does not hold five numbers
    FingerFileUnreadableCalibration = -3, // a calibration ini was named but cannot be read
    FingerFileUnwritableResult = -4, // the result ini could not be written
};

// Analyses the finger image file as the given finger and writes the record to resultIniPath.
// ellipseText, when not null, holds the ellipse as five numbers (cx, cy, axisA, axisB, theta)
// instead of a fit; calibrationIniPath, when not empty, names the calibration whose energies,
// VarSCal and (from the second generation on) stress are applied. The record must be fresh.
int analyseFingerFile(const QString &imagePath, int finger, const QString &resultIniPath,
                      const QString &calibrationIniPath, const char *ellipseText,
                      GlowAnalysis &record);
