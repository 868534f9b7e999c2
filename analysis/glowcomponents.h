#pragma once

// Separating the glow from the background: threshold, 4-connected glow components, small-component
// removal, totals and centroid; erasure outside a circle and cleaning outside the traced glow.
// Buffers are 8-bit, width x height bytes, changed in place; no step reads or writes outside them.

#include "analysis/glowanalysis.h"
#include "analysis/histogram.h"

#include <cstdint>

// Threshold and components: spectrum = histogram of the buffer as received; threshold = level, or
// the automatic threshold when level is 255; pixels at or below it become 0; the remaining pixels
// form 4-connected components, and those with fewer than minSize pixels are cleared from the buffer
// and counted in RemovedArea. The kept components replace the record's list; their totals are added
// to Area, Intensity, SumX and SumY; MidIntensity and the centroid CX, CY follow from the totals
// (without glow the centroid is the image centre).
void labelGlowComponents(std::uint8_t *buffer, int width, int height, int minSize,
                         GlowAnalysis &record, std::uint8_t level);
// The same, and `levels` becomes the histogram of the buffer as the labelling leaves it, known
// from the received frame's without counting the frame again.
void labelGlowComponents(std::uint8_t *buffer, int width, int height, int minSize,
                         GlowAnalysis &record, std::uint8_t level, Histogram &levels);

// Clears every pixel (x, y) with (centreX - x)^2 + (centreY - y)^2 >= radius^2.
void eraseOutsideCircle(std::uint8_t *buffer, int width, int height, int centreX, int centreY,
                        int radius);
// The same, keeping `levels`, the histogram of the buffer, up to date.
void eraseOutsideCircle(std::uint8_t *buffer, int width, int height, int centreX, int centreY,
                        int radius, Histogram &levels);

// Clears everything outside the outer contour of the record (centred on CX, CY). Does nothing
// without a contour or when the contour touches the image border.
void cleanOutsideGlow(std::uint8_t *buffer, int width, int height, const GlowAnalysis &record);
// The same, keeping `levels`, the histogram of the buffer, up to date.
void cleanOutsideGlow(std::uint8_t *buffer, int width, int height, const GlowAnalysis &record,
                      Histogram &levels);

// Whether the offset (dx, dy) from the centre lies within the outer contour, interpolating the
// outer radius between the two rays around its direction.
bool insideOuterContour(const GlowContour &contour, int rayCount, int dx, int dy);
