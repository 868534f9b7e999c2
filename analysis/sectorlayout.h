#pragma once

// The named angular sectors of a finger's glow, or a list of equal sectors. The same finger index
// always has the same sectors; each is linked to an organ or body zone. Angles are relative to the
// ellipse direction Theta and grow clockwise on screen: with the finger pointing up, 0 degrees is
// its top, 90 degrees its right side on screen, 180 degrees its bottom. A sector runs from its
// start to its end angle; a start above the end passes through 0.

#include "analysis/glowanalysis.h"

#include <string>
#include <vector>

class SectorLayout
{
public:
    // The sectors of the finger index (0 right thumb .. 4 right little, 5 left thumb .. 9 left
    // little); any other index gives no sectors.
    explicit SectorLayout(int finger = -1);

    // Empties the list, then appends the finger's sectors in table order.
    void setFinger(int finger);
    // Appends a sector; nameW empty means the same as name.
    void addSector(double startDegrees, double endDegrees, const std::string &name,
                   const std::string &nameW = std::string());
    // For n > 0: replaces the list by n equal sectors named "1".."n"; n <= 0 changes nothing.
    void setEqualSectors(int n);

    const std::vector<SectorResult> &sectors() const { return m_sectors; }
    // The sectors of the finger index as the constructor gives them, built once and shared by
    // every thread (they never change).
    static const std::vector<SectorResult> &fingerSectors(int finger);
    int count() const { return int(m_sectors.size()); }

private:
    std::vector<SectorResult> m_sectors;
};
