#pragma once

// The records of the glow analysis. Every step of the analysis reads and writes one GlowAnalysis
// per image and works on one 8-bit image buffer in place: one byte per pixel, rows top to bottom
// with no padding, pixel (x, y) at y * width + x. x grows to the right and y downwards; angles are
// radians growing clockwise on screen from +x, so a point at angle a and distance r from (cx, cy)
// is (cx + r cos a, cy + r sin a).

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class QString;

// One connected group of glow pixels.
struct GlowComponent
{
    int minX = std::numeric_limits<int>::max();
    int maxX = 0;
    int minY = std::numeric_limits<int>::max();
    int maxY = 0;
    int sumX = 0;
    int sumY = 0;
    int pixelCount = 0;
    int intensitySum = 0;
    int lastIndex = 0; // largest linear pixel index y * width + x of the component
};

// One ray of the polar contour; ray k has the angle k * 2 pi / 360.
struct ContourRay
{
    int innerX = 0; // where the ray leaves the finger and enters the glow
    int innerY = 0;
    int outerX = 0; // where the glow ends
    int outerY = 0;
    int innerRadius = -1; // distance of the inner point from the centre; -1 until found
    int outerRadius = -1;
    double angle = 0.0;
};
// The name under which the finger results read a ray.
using GlowContourRay = ContourRay;

// Number of rays of a contour, one per degree.
constexpr int kContourRays = 360;
using GlowContour = std::array<ContourRay, kContourRays>;

// One angular sector of the glow. The angles are relative to the ellipse direction Theta.
struct SectorResult
{
    double StartAngle = 0.0;
    double EndAngle = 0.0;
    std::string Name;
    std::string NameW; // the name used when the person's sex is not 0
    int Area = 0;
    int InnerArea = 0;
    int InnerNoiseArea = 0;
    double InnerNoiseAreaPercent = 0.0;
    int Intencity = 0;
    double MidIntencity = 0.0;
    double NormArea = 0.0;
    double CoeffEntropy = 0.0;
    double InnerContourLength = 0.0;
    double OuterContourLength = 0.0;
    double InnerContourRadius = 0.0;
    double OuterContourRadius = 0.0;
    int OuterContourArea = 0;
    double OuterFormCoeff = 0.0;
    double Energy = 0.0;
    double EnergyI = 0.0;
    double EnergyAbs = 0.0;
    int StartContourIndex = -1;
    int EndContourIndex = -1;
};
// The name under which the finger results read a sector.
using GlowSector = SectorResult;

// The analysis of one image, filled step by step. A new record is in the initial state every step
// starts from. Records are not copied.
struct GlowAnalysis
{
    GlowAnalysis();
    GlowAnalysis(const GlowAnalysis &) = delete;
    GlowAnalysis &operator=(const GlowAnalysis &) = delete;

    int componentCount() const { return int(components.size()); }

    // The finger-record ini: sections "common", "contour", "ellipse", "spectrum", "sectors" and
    // "stat". Returns whether the file was written.
    bool writeIni(const QString &path) const;
    // Fills the record from a finger-record ini: the finger's sector list is rebuilt from "Finger"
    // before the sector groups are read; the stat list reads as many groups as it holds. A contour
    // size above the record's rays is bounded; list items missing from the file leave the rays as
    // they were. Returns whether the file could be read.
    bool readIni(const QString &path);

    std::vector<GlowComponent> components; // the retained glow components, in order of discovery
    double MidIntensity = 0.0;
    int Intensity = 0;
    double Energy = 0.0;
    int Area = 0;
    int RemovedArea = 0;
    int InnerNoiseArea = 0;
    double InnerNoiseAreaPercent = 0.0;
    int SumX = 0;
    int SumY = 0;
    int MaxDistance = 0;
    int CountourSize = 0; // valid rays in contour: kContourRays, or 0 without a contour
    GlowContour contour;
    double InnerContourLength = 0.0;
    double OuterContourLength = 0.0;
    double InnerContourRadius = 0.0;
    double OuterContourRadius = 0.0;
    int OuterContourArea = 0;
    double OuterFormCoeff = 0.0;
    double CoeffEntropy = 0.0;
    double InnerArea = 0.0;
    double NormArea = 0.0;
    double CX = 0.0;
    double CY = 0.0;
    double AxisA = 0.0; // semi-axis along Theta; -1 marks a failed fit
    double AxisB = 0.0;
    double Theta = 0.0;
    std::array<int, 256> spectrum {}; // histogram of the frame as received
    std::array<int, 256> filtered {}; // histogram of the processed buffer
    std::uint8_t threshold = 255;
    int Finger = 0;
    std::vector<SectorResult> sectors;
    std::vector<SectorResult> stat;
    SectorResult SectorTop;
    SectorResult SectorBottom;
    double VarS = 0.0;
    double VarSCal = 0.0;
    double VarI = 0.0;
    double VarR = 0.0;
    double Stress = 0.0;
};
