#pragma once

// The last measures of the glow analysis: 16 equal statistics sectors, the measures of the whole
// contour and the variation coefficients; and, for the analysis of image files, the spread of the
// sector areas around the calibration's reference ring and the stress measure of the contour.

#include "analysis/glowanalysis.h"

#include <cstdint>

class DeviceCalibration;

// Measures 16 equal statistics sectors into stat, the whole contour (lengths, areas, radii, form
// and entropy coefficients), NormArea, InnerNoiseArea (the sum over the named sectors) and the
// variation coefficients VarS (sector areas), VarI (sector mean intensities) and VarR (inner
// radii), in percent; a variation whose mean is 0 is 100.
void computeEnergy(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record);

// VarSCal: the sample spread of the statistics sectors' areas around their mean reference ring
// share. Nothing without statistics sectors.
void computeVarSCal(GlowAnalysis &record, const DeviceCalibration &calibration);

// The grey level below which 41 percent of the intensity-weighted filtered histogram lies; 1 for
// the third generation and for a nearly dark histogram, -1 when the walk ends without reaching it.
int stressLevel(const GlowAnalysis &record, const DeviceCalibration &calibration);

// Stress: the spread of the glow band width around its slow trend along the contour, grown by the
// long runs of rays where the band is thinner than 10 pixels.
void computeStress(const std::uint8_t *buffer, int width, int height, GlowAnalysis &record,
                   const DeviceCalibration &calibration);
