#pragma once

// The diagnostic maps: the organs and body systems tied to the finger sectors of the glow
// analysis. An organ table names for each organ the (finger, sector) places that show it; five
// group tables (systems, meridians, doshas, vertebras, teeth) list organs by their position in the
// organ table; a tooth chart links each tooth to meridians and vertebrae. Every table has a plain
// variant and a "W" variant for women, which follows from the plain one by a fixed rule. Names are
// the English texts stored in files; positions are part of their meaning.

#include <string>
#include <utility>
#include <vector>

struct OrganMapEntry
{
    std::string name;
    bool shownInOrgans = true;
    double value = 0.0;
    double leftValue = 0.0;
    double rightValue = 0.0;
    double disbalance = 0.0;
    std::vector<std::pair<int, int>> fingersSectors; // (finger 0..9, sector position from 0)
};

struct OrganGroupEntry
{
    std::string name;
    double value = 0.0;
    double leftValue = 0.0;
    double rightValue = 0.0;
    double disbalance = 0.0;
    std::vector<int> organs; // positions in the organ table of the same variant
};

struct ToothLink
{
    int index = 0; // tooth number: quadrant digit, then the position from the front
    std::vector<int> meridians; // positions in the meridian table
    std::vector<int> vertebra; // positions in the vertebra table of the same variant
};

// Empties the six lists and fills them with the rows of the plain or the W variant, every real 0.
void buildDiagnosticMaps(std::vector<OrganMapEntry> &organs, std::vector<OrganGroupEntry> &systems,
                         std::vector<OrganGroupEntry> &meridians,
                         std::vector<OrganGroupEntry> &doshas,
                         std::vector<OrganGroupEntry> &vertebras,
                         std::vector<OrganGroupEntry> &teeth, bool forWomen);

// The 32 rows of the tooth chart in the variant's vertebra numbering.
std::vector<ToothLink> toothChart(bool forWomen);
