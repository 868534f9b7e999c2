/*
 * Computes the organ and group values of two map variants, plain and women's, from the fingers'
 * sector energies, and writes them all into one ini. writeOrgansIni drives it. computeVariant
 * builds the maps, fills the organs through computeOrganValues, then fills each of the five group
 * tables through computeGroupValues. The group step reads the organs' sides, so the organs must be
 * filled first. writeVariant then writes each table into its own section through writeRowValues
 * and key. A side that no finger reached holds kMissingSide, which present rejects, so a missing
 * side never enters a group mean.
 */
#include "analysis/organvalues.h"

#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"

#include <QString>

namespace {

// True for a real side value; kMissingSide lies below kPresentSide, so a missing side gives false.
bool present(double side)
{
    return side > kPresentSide;
}

// The sums of one row's left and right contributions.
struct SideSums
{
    void addLeft(double v)
    {
        left += v;
        ++leftCount;
    }
    void addRight(double v)
    {
        right += v;
        ++rightCount;
    }
    // Each caller checks that the side's count is above 0 before taking its mean.
    double leftMean() const { return left / leftCount; }
    double rightMean() const { return right / rightCount; }

    double left = 0.0;
    double right = 0.0;
    int leftCount = 0;
    int rightCount = 0;
};

// Builds numbered keys: key("Name", 3) gives "Name3".
std::string key(const char *name, std::size_t row)
{
    return name + std::to_string(row);
}

// The keys every organ and group row starts with.
template<typename Row>
void writeRowValues(IniFile &ini, const Row &row, std::size_t r)
{
    // Organ rows and group rows share these five fields, so one template writes either kind.
    ini.writeString(key("Name", r), row.name, true);
    ini.writeDouble(key("Value", r), row.value);
    ini.writeDouble(key("Left_value", r), row.leftValue);
    ini.writeDouble(key("Right_value", r), row.rightValue);
    ini.writeDouble(key("Disbalance", r), row.disbalance);
}

// The five group tables of one variant.
struct GroupTables
{
    std::vector<OrganGroupEntry> systems;
    std::vector<OrganGroupEntry> meridians;
    std::vector<OrganGroupEntry> doshas;
    std::vector<OrganGroupEntry> vertebras;
    std::vector<OrganGroupEntry> teeth;
    double meanSystems = 0.0;
    double meanMeridians = 0.0;
    double meanDoshas = 0.0;
    double meanVertebras = 0.0;
    double meanTeeth = 0.0;
};

bool computeVariant(const FingerRecords &fingers, bool forWomen, std::vector<OrganMapEntry> &organs,
                    OrganBalanceSummary &summary, GroupTables &groups)
{
    buildDiagnosticMaps(organs, groups.systems, groups.meridians, groups.doshas, groups.vertebras,
                        groups.teeth, forWomen);
    // On failure the group values are not computed, and writeOrgansIni returns before writing
    // anything.
    if (!computeOrganValues(fingers, organs, summary))
        return false;
    computeGroupValues(groups.systems, organs, groups.meanSystems);
    computeGroupValues(groups.meridians, organs, groups.meanMeridians);
    computeGroupValues(groups.doshas, organs, groups.meanDoshas);
    computeGroupValues(groups.vertebras, organs, groups.meanVertebras);
    computeGroupValues(groups.teeth, organs, groups.meanTeeth);
    return true;
}

void writeVariant(IniFile &ini, bool forWomen, const std::vector<OrganMapEntry> &organs,
                  const OrganBalanceSummary &summary, const GroupTables &groups)
{
    // The plain variant gets sections named organs, systems and so on; the women's variant gets
    // organsW, systemsW and so on.
    const std::string w = forWomen ? "W" : "";
    writeOrgansSection(ini, organs, summary, "organs" + w);
    writeGroupSection(ini, groups.systems, groups.meanSystems, "systems" + w);
    writeGroupSection(ini, groups.meridians, groups.meanMeridians, "meridians" + w);
    writeGroupSection(ini, groups.vertebras, groups.meanVertebras, "vertebras" + w);
    writeGroupSection(ini, groups.teeth, groups.meanTeeth, "teeth" + w);
    // writeTeethChart opens no section of its own, so its keys are written right after the teeth
    // rows. The dosha deviations likewise follow the dosha rows.
    writeTeethChart(ini, forWomen);
    writeGroupSection(ini, groups.doshas, groups.meanDoshas, "doshas" + w);
    writeDoshaDeviations(ini, groups.doshas);
}

} // namespace

bool computeOrganValues(const FingerRecords &fingers, std::vector<OrganMapEntry> &organs,
                        OrganBalanceSummary &summary)
{
    // Sums of each side over the organs that have both sides; they are used only for
    // summary.asymmetry.
    double leftTotal = 0.0;
    double rightTotal = 0.0;
    for (OrganMapEntry &organ : organs) {
        // Every organ starts from zero. An organ with no finger-sector pairs ends with value 0 and
        // both sides missing.
        organ.value = organ.leftValue = organ.rightValue = 0.0;
        if (organ.fingersSectors.empty()) {
            organ.leftValue = organ.rightValue = kMissingSide;
            organ.disbalance = 0.0;
            continue;
        }
        SideSums sums;
        for (const auto &[finger, sector] : organ.fingersSectors) {
            // Any of these aborts the whole call: a finger outside 0..9, a finger with no record,
            // or a sector beyond its list. Organs already visited keep their new values, and the
            // summary keeps what was added.
            if (finger < 0 || finger > 9 || !fingers[std::size_t(finger)])
                return false;
            const std::vector<SectorResult> &sectors = fingers[std::size_t(finger)]->sectors;
            if (sector < 0 || sector >= int(sectors.size()))
                return false;
            const double v = sectors[std::size_t(sector)].EnergyI;
            // Fingers 0..4 feed the right side and 5..9 the left; several sectors on one side are
            // averaged.
            if (finger < 5)
                sums.addRight(v);
            else
                sums.addLeft(v);
        }
        // Only organs with both sides enter the summary. For example, left 7 and right 7 give a
        // value of 7, which lies 1 above the band 4..6, so resilienceK grows by 1. Left 3 and
        // right 4 have a mean of 3.5 and add 0.5.
        if (sums.leftCount > 0 && sums.rightCount > 0) {
            organ.leftValue = sums.leftMean();
            organ.rightValue = sums.rightMean();
            organ.value = (organ.leftValue + organ.rightValue) / 2.0;
            organ.disbalance = asymmetryPercent(organ.leftValue, organ.rightValue, true);
            // Equal sides go to the right: both 0 give the largest disbalance and count as
            // right-dominated with an excess of 0.
            if (organ.disbalance > 20.0) {
                // The dominant side's count rises and its excess is summed. Two left-dominated
                // organs with excesses 1 and 3 give a count of 2, and after the division below a
                // leftDomination of 2.
                if (organ.leftValue > organ.rightValue) {
                    ++summary.leftDisbalanceCount;
                    summary.leftDomination += organ.leftValue - organ.rightValue;
                } else {
                    ++summary.rightDisbalanceCount;
                    summary.rightDomination += organ.rightValue - organ.leftValue;
                }
            }
            const double m = (organ.leftValue + organ.rightValue) / 2.0;
            if (m < 4.0)
                summary.resilienceK += 4.0 - m;
            else if (m > 6.0)
                summary.resilienceK += m - 6.0;
            leftTotal += organ.leftValue;
            rightTotal += organ.rightValue;
        } else if (sums.leftCount > 0) {
            // A one-sided organ takes that side's mean as its value, marks the other side missing
            // and adds nothing to the summary.
            organ.leftValue = organ.value = sums.leftMean();
            organ.rightValue = kMissingSide;
            organ.disbalance = 0.0;
        } else {
            // Reached only with rightCount above 0, because every pair that passed the checks
            // added to one side or the other.
            organ.rightValue = organ.value = sums.rightMean();
            organ.leftValue = kMissingSide;
            organ.disbalance = 0.0;
        }
    }
    // The counts, dominations and resilienceK are added to rather than reset, so the summary must
    // start at its defaults for these to cover one call. The domination sums become means only
    // here.
    summary.asymmetry = asymmetryPercent(rightTotal, leftTotal, false);
    if (summary.leftDisbalanceCount > 0)
        summary.leftDomination /= summary.leftDisbalanceCount;
    if (summary.rightDisbalanceCount > 0)
        summary.rightDomination /= summary.rightDisbalanceCount;
    return true;
}

void computeGroupValues(std::vector<OrganGroupEntry> &groups,
                        const std::vector<OrganMapEntry> &organs, double &meanDisbalance)
{
    double disbalanceSum = 0.0;
    int counted = 0;
    for (OrganGroupEntry &group : groups) {
        // Each row is reset. A row that lists no organs keeps value 0 with both sides missing, and
        // it stays out of the mean disbalance.
        group.value = group.leftValue = group.rightValue = 0.0;
        group.disbalance = 0.0;
        if (group.organs.empty()) {
            group.leftValue = group.rightValue = kMissingSide;
            continue;
        }
        SideSums sums;
        for (int index : group.organs) {
            // An index outside the organ table is skipped rather than failing the call.
            if (index < 0 || index >= int(organs.size()))
                continue;
            const OrganMapEntry &organ = organs[std::size_t(index)];
            // Each side counts only where present, and an organ listed twice counts twice. Take
            // organs with sides 4/6 and 6/missing: the left mean is 5 from two organs, the right
            // mean is 6 from one, and the value is 5.5.
            if (present(organ.leftValue))
                sums.addLeft(organ.leftValue);
            if (present(organ.rightValue))
                sums.addRight(organ.rightValue);
        }
        if (sums.leftCount > 0 && sums.rightCount > 0) {
            group.leftValue = sums.leftMean();
            group.rightValue = sums.rightMean();
            group.value = (group.leftValue + group.rightValue) / 2.0;
            group.disbalance = asymmetryPercent(group.leftValue, group.rightValue, true);
            disbalanceSum += group.disbalance;
            ++counted;
        } else {
            // A row with at most one side takes that side's mean as its value, or 0 when it has
            // neither. Its disbalance stays 0 and the row is not counted.
            group.leftValue = sums.leftCount > 0 ? sums.leftMean() : kMissingSide;
            group.rightValue = sums.rightCount > 0 ? sums.rightMean() : kMissingSide;
            group.value = sums.leftCount > 0 ? group.leftValue
                : sums.rightCount > 0        ? group.rightValue
                                             : 0.0;
        }
    }
    // Gives 0 when no row had both sides, so there is no division by zero.
    meanDisbalance = counted > 0 ? disbalanceSum / counted : 0.0;
}

void writeOrgansSection(IniFile &ini, const std::vector<OrganMapEntry> &organs,
                        const OrganBalanceSummary &summary, const std::string &section)
{
    ini.writeSection(section);
    for (std::size_t r = 0; r < organs.size(); ++r) {
        const OrganMapEntry &organ = organs[r];
        writeRowValues(ini, organ, r);
        ini.writeInt(key("ShowInOrgans", r), organ.shownInOrgans ? 1 : 0);
        std::vector<int> pairs;
        // The pairs are flattened as finger, sector, finger, sector: pairs (2, 5) and (7, 5) give
        // the list 2, 5, 7, 5.
        for (const auto &[finger, sector] : organ.fingersSectors) {
            pairs.push_back(finger);
            pairs.push_back(sector);
        }
        ini.writeIntList(key("FingersSectors", r), pairs.data(), int(pairs.size()));
    }
    // The summary keys follow the rows in the same section; asymmetry is not among them.
    ini.writeDouble("leftbalanceenergydomination", summary.leftDomination);
    ini.writeDouble("rightbalanceenergydomination", summary.rightDomination);
    ini.writeInt("leftdisbalanceorganscount", summary.leftDisbalanceCount);
    ini.writeInt("rightdisbalanceorganscount", summary.rightDisbalanceCount);
    ini.writeDouble("resiliencek", summary.resilienceK);
}

void writeGroupSection(IniFile &ini, const std::vector<OrganGroupEntry> &groups,
                       double meanDisbalance, const std::string &section)
{
    ini.writeSection(section);
    for (std::size_t r = 0; r < groups.size(); ++r) {
        const OrganGroupEntry &group = groups[r];
        writeRowValues(ini, group, r);
        ini.writeIntList(key("Organs", r), group.organs.data(), int(group.organs.size()));
    }
    ini.writeDouble("middisbalance", meanDisbalance);
}

void writeTeethChart(IniFile &ini, bool forWomen)
{
    const std::vector<ToothLink> chart = toothChart(forWomen);
    for (std::size_t r = 0; r < chart.size(); ++r) {
        // The chart rows are numbered from 0 under their own key names, index, meridians and
        // vertebra.
        ini.writeInt(key("index", r), chart[r].index);
        ini.writeIntList(key("meridians", r), chart[r].meridians.data(),
                         int(chart[r].meridians.size()));
        ini.writeIntList(key("vertebra", r), chart[r].vertebra.data(),
                         int(chart[r].vertebra.size()));
    }
}

void writeDoshaDeviations(IniFile &ini, const std::vector<OrganGroupEntry> &doshas)
{
    // The mean of the sides that are present: a missing side's marker never enters it.
    std::vector<double> means;
    // A dosha with neither side has value 0, and that 0 still enters the mean of all.
    for (const OrganGroupEntry &dosha : doshas)
        means.push_back(dosha.value);
    for (std::size_t r = 0; r < means.size(); ++r)
        ini.writeDouble(key("dev", r), (means[r] - 5.0) / 0.05);
    const double all = meanOfDoubles(means.data(), int(means.size()));
    for (std::size_t r = 0; r < means.size(); ++r)
        ini.writeDouble(key("perc", r), all != 0.0 ? means[r] / all * 100.0 : 0.0);
}

bool writeOrgansIni(const FingerRecords &fingers, const QString &path,
                    std::vector<OrganMapEntry> &organs, std::vector<OrganMapEntry> &organsW,
                    OrganBalanceSummary &summary, OrganBalanceSummary &summaryW)
{
    GroupTables plain;
    GroupTables women;
    // Both variants are computed before the IniFile is made, so a failure in either returns before
    // any write.
    if (!computeVariant(fingers, false, organs, summary, plain)
        || !computeVariant(fingers, true, organsW, summaryW, women))
        return false;
    IniFile ini(path, false);
    writeVariant(ini, false, organs, summary, plain);
    writeVariant(ini, true, organsW, summaryW, women);
    // A failed commit returns false, but both variants' tables and summaries are already filled by
    // then.
    return ini.commit();
}
