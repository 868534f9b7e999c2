#pragma once

// Colour tables that turn an 8-bit glow picture into its old-palette and new-palette forms. Each
// entry of the 256-entry table colours one grey level; the colours are spread over the occupied
// levels so that each covers an equal share of the glow's pixels. Levels below the first occupied
// one (level 0 never counts) are white, or alternately white and a light grey when striped. Plain
// functions of their input, safe on any thread.

#include "analysis/histogram.h"

#include <QColor>
#include <QVector>

QVector<QRgb> oldPaletteColorTable(const Histogram &histogram, bool striped);
// Like the old palette over its first nine colours; the brightest part of the glow takes six
// further colours by fixed shares of the pixels left above the ninth colour.
QVector<QRgb> newPaletteColorTable(const Histogram &histogram, bool striped);
