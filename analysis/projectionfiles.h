#pragma once

// The composite projections of a full scan: three pictures of a 600 x 950 figure (views "r", "f",
// "l") whose every pixel shows the glow of one finger, in a direction from that finger's ellipse
// and at a distance beyond its inner contour that a mapping file names. Each view gives a colour
// picture, a grey picture and an ini file with area, intensity, symmetry, bounding box, the
// figure's glow contour and the view's zone table.
//
// Mapping file: 950 rows of 600 pixels of 3 bytes (b0, b1, b2). b0 = 255 is an empty pixel;
// otherwise the finger is b0 >> 4, the direction ((b0 & 15) x 256 + b1) tenths of a degree from
// the finger's ellipse direction, and b2 the distance in pixels beyond its inner contour.

#include "analysis/scansummaries.h"

#include <array>
#include <cstdint>
#include <vector>

class QString;

constexpr int kProjectionWidth = 600;
constexpr int kProjectionHeight = 950;
constexpr int kProjectionMappingBytes = kProjectionWidth * kProjectionHeight * 3;

// One zone of a view: the arc angle1..angle2 (radians, after the one-time conversion) of the
// figure that shows a finger's sector (position in its sector list).
struct ProjectionZone
{
    double angle1;
    double angle2;
    int finger;
    int fingerSector;
};

// The zone table of view 0 "r", 1 "f" or 2 "l", its angles converted to radians around the figure.
const std::vector<ProjectionZone> &projectionZones(int view);
// The letter of a view: "r", "f" or "l".
char projectionViewLetter(int view);
// The first zone whose arc holds the angle; -1 when none does.
int findProjectionZone(const std::vector<ProjectionZone> &zones, double angle);

// An 8-bit finger image: width x height bytes, rows one after the other.
struct FingerImage
{
    const std::uint8_t *pixels = nullptr;
    int width = 0;
    int height = 0;
};
using FingerImages = std::array<FingerImage, 10>;

// The per-finger tables a run prepares: a colour for every grey level, and the inner and outer
// radius of the contour ray that covers each tenth of a degree.
struct ProjectionFinger
{
    std::array<std::uint32_t, 256> colours {};
    std::array<int, 3600> inner {};
    std::array<int, 3600> outer {};
};
ProjectionFinger prepareProjectionFinger(const GlowAnalysis &record);

// One view from its mapping file: the pictures outputBase + ".png" and outputBase + "_bw.png"
// (written on Qt's global thread pool) and the ini outputBase + ".ini". False when the mapping
// cannot be read (nothing is written) or an output cannot be written.
bool writeProjection(const FingerRecords &records, const FingerImages &images,
                     const std::array<ProjectionFinger, 10> &fingers, const QString &mappingPath,
                     const QString &outputBase, int view);

// All three views, composed in parallel on Qt's global thread pool; every "%s" of the templates
// becomes the view's letter. A failing view does not stop the others. True when all three were
// written.
bool writeProjectionFiles(const FingerRecords &records, const FingerImages &images,
                          const QString &mappingTemplate, const QString &outputTemplate);
