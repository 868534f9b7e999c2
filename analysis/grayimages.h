#pragma once

// 8-bit images of the glow analysis as Qt images: their grey-level counts, and the background
// noise of an empty camera frame.

#include "analysis/histogram.h"

class QImage;

// Counts of each grey level of an 8-bit image; all zero for any other depth.
Histogram grayHistogram(const QImage &image);
// Fills every pixel of an 8-bit image, row by row, with the next bytes of the one shared table of
// background noise (1000 bytes around 10, at most 20, like an empty camera frame); the next call
// goes on where this one stopped. GUI thread only. Other depths are left as they are.
void fillImageWithNoise(QImage &image);
// Every pixel of an 8-bit image on or outside the circle becomes 0 (zero) or the next noise byte.
void maskOutsideCircle(QImage &image, int cx, int cy, int radius, bool zero);
