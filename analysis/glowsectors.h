#pragma once

// Measuring the angular sectors of a finger's glow on the processed image and the contour: glow
// area and intensity, contour lengths, areas and radii per sector, and the two image halves above
// and below the centre. Every pixel is counted at most once, for the first sector that reaches it.

#include "analysis/glowanalysis.h"

#include <cstdint>
#include <functional>
#include <string>

class ContourMeasures;
class IniFile;

// Measures the record's statistics sectors (stat) when statistics is true, else its named sectors
// followed by SectorTop and SectorBottom. Nothing happens when the ellipse is invalid (an axis
// below 0) or the chosen list is empty. Sector angles count from the ellipse direction Theta
// around the centre (trunc(CX), trunc(CY)); the counts are added to what the sectors hold.
void computeSectors(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                    bool statistics);
// The same with the measures of the record's contour (its rays up to CountourSize) set up already.
void computeSectors(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                    bool statistics, const ContourMeasures &measures);

// The form coefficient length^2 / (4 pi area), 0 without area; and the entropy coefficient
// outer / inner length, 0 without inner length.
double formCoefficient(double outerLength, int outerArea);
double entropyCoefficient(double outerLength, double innerLength);

// Scan conversion of the triangle into row spans within the width x height image: span(y, x,
// count) is called for each row's run of pixels, which always lies inside the image.
void fillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, int width, int height,
                  const std::function<void(int y, int x, int count)> &span);

// A sector result in the finger-record ini: every key is the field name followed by the suffix.
// The writer writes Name quoted, NameW only when it differs from Name, then the measures. The
// reader removes the quotes of the names; a missing Name reads as empty, a missing NameW as the
// Name, a missing number as 0.
void writeSectorIni(const SectorResult &sector, IniFile &ini, const std::string &suffix);
void readSectorIni(SectorResult &sector, IniFile &ini, const std::string &section,
                   const std::string &suffix);
