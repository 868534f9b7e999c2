/*
 * Saves and loads one GlowAnalysis as a finger-record ini. Each scalar section is a table that
 * pairs a key with an int or a double member pointer, so one loop writes or reads a whole section.
 * The contour's rays are stored as flat pair lists plus a list of angles, bounded by CountourSize.
 * Reading runs in a fixed order: the scalars first, then the contour lists, the ellipse and the
 * spectrum. Then comes "Finger", which rebuilds the sector list through SectorLayout before the
 * sector groups are read, and the stat scalars come last.
 */
#include "analysis/glowanalysis.h"

#include "analysis/glowsectors.h"
#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"
#include "analysis/sectorlayout.h"

#include <QString>

#include <algorithm>

// Only the two half-sectors get values here; every other field keeps its in-class initialiser.
GlowAnalysis::GlowAnalysis()
{
    // The two image halves have fixed angles; their contour ranges are found when measured.
    SectorTop.StartAngle = kPi;
    SectorTop.EndAngle = 2.0 * kPi;
    SectorBottom.StartAngle = 0.0;
    SectorBottom.EndAngle = kPi;
}

namespace {

const char *const kCommon = "common";
const char *const kContour = "contour";
const char *const kEllipse = "ellipse";
const char *const kSpectrum = "spectrum";
const char *const kSectors = "sectors";
const char *const kStat = "stat";

// A scalar key of the record: an int or a double field.
struct ScalarField
{
    // In every table entry exactly one of the two member pointers is non-null, and the loops take
    // the int path whenever integer is set.
    const char *key;
    int GlowAnalysis::*integer;
    double GlowAnalysis::*real;
};

// "Finger" is read apart from these, after the contour: it rebuilds the sector list.
const ScalarField kCommonFields[] = {
    { "Intensity", &GlowAnalysis::Intensity, nullptr },
    { "MidIntensity", nullptr, &GlowAnalysis::MidIntensity },
    { "Energy", nullptr, &GlowAnalysis::Energy },
    { "Area", &GlowAnalysis::Area, nullptr },
    { "RemovedArea", &GlowAnalysis::RemovedArea, nullptr },
    { "InnerNoiseArea", &GlowAnalysis::InnerNoiseArea, nullptr },
    { "InnerNoiseAreaPercent", nullptr, &GlowAnalysis::InnerNoiseAreaPercent },
    { "SumX", &GlowAnalysis::SumX, nullptr },
    { "SumY", &GlowAnalysis::SumY, nullptr },
    { "Finger", &GlowAnalysis::Finger, nullptr },
    { "CoeffEntropy", nullptr, &GlowAnalysis::CoeffEntropy },
    { "InnerArea", nullptr, &GlowAnalysis::InnerArea },
    { "NormArea", nullptr, &GlowAnalysis::NormArea },
};
const ScalarField kContourFields[] = {
    { "MaxDistance", &GlowAnalysis::MaxDistance, nullptr },
    { "CountourSize", &GlowAnalysis::CountourSize, nullptr },
    { "InnerContourLength", nullptr, &GlowAnalysis::InnerContourLength },
    { "OuterContourLength", nullptr, &GlowAnalysis::OuterContourLength },
    { "InnerContourRadius", nullptr, &GlowAnalysis::InnerContourRadius },
    { "OuterContourRadius", nullptr, &GlowAnalysis::OuterContourRadius },
    { "OuterContourArea", &GlowAnalysis::OuterContourArea, nullptr },
    { "OuterFormCoeff", nullptr, &GlowAnalysis::OuterFormCoeff },
};
const ScalarField kEllipseFields[] = {
    { "CX", nullptr, &GlowAnalysis::CX },
    { "CY", nullptr, &GlowAnalysis::CY },
    { "AxisA", nullptr, &GlowAnalysis::AxisA },
    { "AxisB", nullptr, &GlowAnalysis::AxisB },
    { "Theta", nullptr, &GlowAnalysis::Theta },
};
const ScalarField kStatFields[] = {
    { "VarS", nullptr, &GlowAnalysis::VarS },
    { "VarSCal", nullptr, &GlowAnalysis::VarSCal },
    { "VarI", nullptr, &GlowAnalysis::VarI },
    { "VarR", nullptr, &GlowAnalysis::VarR },
    { "Stress", nullptr, &GlowAnalysis::Stress },
};

// No section is given: each key goes under the section most recently opened with writeSection, so
// the caller must open it first.
template<std::size_t N>
void writeFields(IniFile &ini, const GlowAnalysis &record, const ScalarField (&fields)[N])
{
    for (const ScalarField &f : fields) {
        if (f.integer)
            ini.writeInt(f.key, record.*f.integer);
        else
            ini.writeDouble(f.key, record.*f.real);
    }
}

template<std::size_t N>
void readFields(IniFile &ini, const char *section, GlowAnalysis &record,
                const ScalarField (&fields)[N])
{
    for (const ScalarField &f : fields) {
        if (f.integer == &GlowAnalysis::Finger)
            continue;
        // A key missing from the file reads as 0 or 0.0, so these fields are overwritten with zero
        // rather than kept.
        if (f.integer)
            record.*f.integer = ini.getInt(section, f.key, 0);
        else
            record.*f.real = ini.getDouble(section, f.key, 0.0);
    }
}

// The two values of every ray laid out as pairs in ray order.
std::vector<int> rayPairs(const GlowContour &contour, int n, int ContourRay::*first,
                          int ContourRay::*second)
{
    // For n = 2 the result is {ray0.first, ray0.second, ray1.first, ray1.second}; n must not
    // exceed kContourRays, which both callers ensure by clamping.
    std::vector<int> pairs;
    pairs.reserve(std::size_t(2 * n));
    for (int k = 0; k < n; ++k) {
        pairs.push_back(contour[std::size_t(k)].*first);
        pairs.push_back(contour[std::size_t(k)].*second);
    }
    return pairs;
}

void readRayPairs(IniFile &ini, const char *key, GlowContour &contour, int n,
                  int ContourRay::*first, int ContourRay::*second)
{
    // Items the file lacks keep the rays' values.
    std::vector<int> pairs = rayPairs(contour, n, first, second);
    // The buffer already holds the current values, so only the items present in the file replace
    // them, up to 2n ints.
    ini.getIntList(kContour, key, pairs.data(), 2 * n);
    for (int k = 0; k < n; ++k) {
        contour[std::size_t(k)].*first = pairs[std::size_t(2 * k)];
        contour[std::size_t(k)].*second = pairs[std::size_t(2 * k + 1)];
    }
}

} // namespace

bool GlowAnalysis::writeIni(const QString &path) const
{
    IniFile ini(path, false);
    ini.writeSection(kCommon);
    writeFields(ini, *this, kCommonFields);
    ini.writeSection(kContour);
    writeFields(ini, *this, kContourFields);
    // A negative size writes no ray lists, and an oversized one is cut to 360 rays, so each pair
    // list holds at most 720 ints.
    const int n = std::clamp(CountourSize, 0, kContourRays);
    if (n > 0) {
        const auto inner = rayPairs(contour, n, &ContourRay::innerX, &ContourRay::innerY);
        const auto outer = rayPairs(contour, n, &ContourRay::outerX, &ContourRay::outerY);
        const auto dist =
                rayPairs(contour, n, &ContourRay::innerRadius, &ContourRay::outerRadius);
        ini.writeIntList("inner", inner.data(), 2 * n);
        ini.writeIntList("outer", outer.data(), 2 * n);
        ini.writeIntList("dist", dist.data(), 2 * n);
        // Angles are doubles, so they go in a list of their own with one item per ray.
        std::vector<double> angles;
        for (int k = 0; k < n; ++k)
            angles.push_back(contour[std::size_t(k)].angle);
        ini.writeDoubleList("angle", angles.data(), n);
    }

    ini.writeSection(kEllipse);
    writeFields(ini, *this, kEllipseFields);

    ini.writeSection(kSpectrum);
    // Both histograms always write all 256 bins.
    ini.writeIntList("spectrum", spectrum.data(), int(spectrum.size()));
    ini.writeIntList("filtered", filtered.data(), int(filtered.size()));

    ini.writeSection(kSectors);
    // Sector groups are keyed "0", "1", … and the stat groups "Stat0", "Stat1", …, all under the
    // "sectors" section.
    for (std::size_t i = 0; i < sectors.size(); ++i)
        writeSectorIni(sectors[i], ini, std::to_string(i));
    writeSectorIni(SectorTop, ini, "SectorTop");
    writeSectorIni(SectorBottom, ini, "SectorBottom");
    for (std::size_t i = 0; i < stat.size(); ++i)
        writeSectorIni(stat[i], ini, "Stat" + std::to_string(i));

    ini.writeSection(kStat);
    writeFields(ini, *this, kStatFields);
    return ini.commit();
}

bool GlowAnalysis::readIni(const QString &path)
{
    IniFile ini(path, true);
    // The file is parsed once here, before any get call reads from it.
    ini.parse();
    readFields(ini, kCommon, *this, kCommonFields);
    readFields(ini, kContour, *this, kContourFields);
    // This bound is set before CountourSize is used as a loop limit; for example, 500 in the file
    // becomes 360.
    CountourSize = std::clamp(CountourSize, 0, kContourRays);
    const int n = CountourSize;
    if (n > 0) {
        readRayPairs(ini, "inner", contour, n, &ContourRay::innerX, &ContourRay::innerY);
        readRayPairs(ini, "outer", contour, n, &ContourRay::outerX, &ContourRay::outerY);
        readRayPairs(ini, "dist", contour, n, &ContourRay::innerRadius, &ContourRay::outerRadius);
        // The angles are prefilled with the rays' current values, so that missing items leave them
        // unchanged.
        std::vector<double> angles;
        for (int k = 0; k < n; ++k)
            angles.push_back(contour[std::size_t(k)].angle);
        ini.getDoubleList(kContour, "angle", angles.data(), n);
        for (int k = 0; k < n; ++k)
            contour[std::size_t(k)].angle = angles[std::size_t(k)];
    }

    readFields(ini, kEllipse, *this, kEllipseFields);
    ini.getIntList(kSpectrum, "spectrum", spectrum.data(), int(spectrum.size()));
    ini.getIntList(kSpectrum, "filtered", filtered.data(), int(filtered.size()));

    // The sector list is replaced by the layout for this finger, so the number of groups read
    // equals that layout's sector count, whatever the file holds.
    Finger = ini.getInt(kCommon, "Finger", 0);
    sectors = SectorLayout(Finger).sectors();
    for (std::size_t i = 0; i < sectors.size(); ++i)
        readSectorIni(sectors[i], ini, kSectors, std::to_string(i));
    // The stat list is not resized: an empty list reads no groups.
    for (std::size_t i = 0; i < stat.size(); ++i)
        readSectorIni(stat[i], ini, kSectors, "Stat" + std::to_string(i));
    readSectorIni(SectorTop, ini, kSectors, "SectorTop");
    readSectorIni(SectorBottom, ini, kSectors, "SectorBottom");

    readFields(ini, kStat, *this, kStatFields);
    // Success reflects only whether the file could be opened; missing keys do not make this false.
    return ini.isOpen();
}
