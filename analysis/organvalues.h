#pragma once

// The values of the diagnostic maps from the ten analysed fingers of a full scan: per organ the
// mean sector energies of the left and the right hand and how far they differ, which side
// dominates and how far the organs lie outside the middle band; per system, meridian, dosha,
// vertebra and tooth the mean of its organs; and the organs ini that holds all of it for both
// variants.

#include "analysis/diagnosticmaps.h"
#include "analysis/scansummaries.h"

class IniFile;
class QString;

// The value of a side that no finger contributed to; sides above kPresentSide count.
constexpr double kMissingSide = -1000000.0;
constexpr double kPresentSide = -900000.0;

struct OrganBalanceSummary
{
    double leftDomination = 0.0; // the mean excess of the left side over the organs it dominates
    double rightDomination = 0.0;
    int leftDisbalanceCount = 0; // organs whose disbalance above 20 the left side dominates
    int rightDisbalanceCount = 0;
    double asymmetry = 0.0; // signed asymmetry of the right against the left hand, all organs
    double resilienceK = 0.0; // how far the organ means lie outside 4..6, summed
};

// Fills value, leftValue, rightValue and disbalance of every organ from the fingers' sector
// EnergyI (fingers 0..4 the right side, 5..9 the left) and adds into the summary. False, with the
// table and summary in an unspecified state, when a finger is missing or its sector list lacks a
// position the table names.
bool computeOrganValues(const FingerRecords &fingers, std::vector<OrganMapEntry> &organs,
                        OrganBalanceSummary &summary);
// Fills every group row from the organs it lists (each occurrence counts) and gives the mean
// disbalance of the rows that have both sides.
void computeGroupValues(std::vector<OrganGroupEntry> &groups,
                        const std::vector<OrganMapEntry> &organs, double &meanDisbalance);

void writeOrgansSection(IniFile &ini, const std::vector<OrganMapEntry> &organs,
                        const OrganBalanceSummary &summary, const std::string &section);
void writeGroupSection(IniFile &ini, const std::vector<OrganGroupEntry> &groups,
                       double meanDisbalance, const std::string &section);
void writeTeethChart(IniFile &ini, bool forWomen);
// "dev%d" of every dosha, then "perc%d": its mean against 5, and its share of the mean of all.
void writeDoshaDeviations(IniFile &ini, const std::vector<OrganGroupEntry> &doshas);

// Writes the organs ini (plain sections, then the W ones) and leaves both organ tables and
// summaries filled for the caller. False, writing nothing, when the fingers cannot fill the
// tables; false when the file cannot be written.
bool writeOrgansIni(const FingerRecords &fingers, const QString &path,
                    std::vector<OrganMapEntry> &organs, std::vector<OrganMapEntry> &organsW,
                    OrganBalanceSummary &summary, OrganBalanceSummary &summaryW);
