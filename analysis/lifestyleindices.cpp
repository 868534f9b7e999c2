/*
 * Turns organ readings, finger glow records, chakra triples and an organ-balance asymmetry into
 * six sphere scores, and chakra triples alone into nine enneagram scores, writing each set as
 * doubles into a "common" section of an ini file. spheres runs once per organ table, the second
 * time with forWomen set, and writeSpheres gives that second set keys ending in "W". The
 * LifestyleScore functions map raw numbers onto scores, and lowPair joins several scores into the
 * mean of the two lowest.
 */
#include "analysis/lifestyleindices.h"

#include "analysis/devicecalibration.h"
#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Organ positions the formulas use (the same positions in either table).
constexpr int kCardiovascular = 0;
constexpr int kPancreas = 11;
constexpr int kLiver = 12;
constexpr int kGallbladder = 13;
constexpr int kAdrenals = 16;
constexpr int kUrogenital = 22;
constexpr int kKidneys = 23;
constexpr int kThroat = 25;
constexpr int kProstate = 42; // in the W table this position holds another organ
// sideMean leaves out left or right values at or below this one.
constexpr double kNoValue = -90000.0;

class OrganScores
{
public:
    // Keeps a reference, so the table must outlive the object.
    explicit OrganScores(const std::vector<OrganMapEntry> &organs)
        : m_organs(organs)
    { }

    // A position past the end of a shorter table counts as absent, and its value and disbalance
    // scores are 0.
    bool has(int i) const { return i >= 0 && i < int(m_organs.size()); }
    double valueScore(int i) const
    {
        // A value of 3.5 becomes 35, and closeness then gives 70.
        return has(i) ? LifestyleScore::closeness(10.0 * m_organs[std::size_t(i)].value) : 0.0;
    }
    double disbalanceScore(int i) const
    {
        // A disbalance of 30 gives 70, which adjust turns into 70 / 1.1, about 63.6.
        return has(i) ? LifestyleScore::adjust(100.0 - m_organs[std::size_t(i)].disbalance) : 0.0;
    }
    double organScore(int i) const { return rmsOfTwo(valueScore(i), disbalanceScore(i)); }
    std::vector<double> organScores(std::initializer_list<int> list) const
    {
        std::vector<double> scores;
        for (int i : list)
            scores.push_back(organScore(i));
        return scores;
    }
    double sideMean(std::initializer_list<int> list, bool left) const
    {
        double sum = 0.0;
        int count = 0;
        for (int i : list) {
            if (!has(i))
                continue;
            const OrganMapEntry &organ = m_organs[std::size_t(i)];
            const double v = left ? organ.leftValue : organ.rightValue;
            if (v > kNoValue) {
                sum += v;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    }

private:
    const std::vector<OrganMapEntry> &m_organs;
};

struct Spheres
{
    double physical;
    double nutrition;
    double sleeping;
    double hormonal;
    double environment;
    double psychology;
};

Spheres spheres(const FingerRecords &fingers, const ChakraTriples &chakras,
                const std::vector<OrganMapEntry> &table, const OrganBalanceSummary &balance,
                const DeviceCalibration &calibration, bool forWomen)
{
    using namespace LifestyleScore;
    const OrganScores organs(table);
    Spheres s {};
    s.physical = lowPair(organs.organScores({ 19, 20, 21, 32 }));

    const auto digestive = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 26, 40 };
    // Ten times the mean of the left-side and right-side averages over the digestive organs.
    const double digestion = closeness(
            10.0 * (organs.sideMean(digestive, true) + organs.sideMean(digestive, false)) / 2.0);
    const double sides = adjust(100.0
                                - asymmetryPercent(organs.sideMean({ 2, 3, 4, 10, 40 }, true),
                                                   organs.sideMean({ 5, 6, 8, 9, 26 }, false),
                                                   true));
    std::vector<double> nutrition { rmsOfTwo(digestion, sides) };
    // Organs beyond the table are left out of the list rather than scored 0; the gallbladder adds
    // only its value score.
    if (organs.has(kPancreas))
        nutrition.push_back(organs.organScore(kPancreas));
    if (organs.has(kLiver))
        nutrition.push_back(organs.organScore(kLiver));
    if (organs.has(kGallbladder))
        nutrition.push_back(organs.valueScore(kGallbladder));
    if (organs.has(kKidneys))
        nutrition.push_back(organs.organScore(kKidneys));
    s.nutrition = lowPair(nutrition);

    s.sleeping = lowPair(organs.organScores({ 29, 31, 39, 41, kCardiovascular }));
    // The women's score uses only the urogenital position, since kProstate holds another organ in
    // the W table.
    s.hormonal = forWomen ? organs.organScore(kUrogenital)
                          : lowPair(organs.organScores({ kUrogenital, kProstate }));

    const auto noise = [&](int finger) {
        const GlowAnalysis *record = fingers[std::size_t(finger)];
        // A missing finger record counts as 0 percent noise, so it scores 100.
        return noiseScore(record ? record->InnerNoiseAreaPercent : 0.0);
    };
    s.environment = rmsOfTwo(organs.organScore(kThroat),
                             (noise(2) + noise(3) + noise(7) + noise(8)) / 4.0);

    double align = 0.0;
    for (int k = 0; k < 7; ++k)
        align += chakras[std::size_t(3 * k + 2)];
    const double asymmetry = std::abs(balance.asymmetry);
    const std::vector<const GlowAnalysis *> list(fingers.begin(), fingers.end());
    // An asymmetry of 10 scores 60; from 15 upward the score stays at 40.
    s.psychology = lowPair({ align / 7.0, asymmetry < 15.0 ? 100.0 - 4.0 * asymmetry : 40.0,
                             stressScore(stressIndex(list, calibration)),
                             organs.organScore(kAdrenals) });
    return s;
}

void writeSpheres(IniFile &ini, const Spheres &s, const std::string &suffix)
{
    ini.writeDouble("physical" + suffix, s.physical);
    ini.writeDouble("nutrition" + suffix, s.nutrition);
    ini.writeDouble("sleeping" + suffix, s.sleeping);
    ini.writeDouble("hormonal" + suffix, s.hormonal);
    ini.writeDouble("environment" + suffix, s.environment);
    ini.writeDouble("psychology" + suffix, s.psychology);
}

} // namespace

namespace LifestyleScore {

double closeness(double x)
{
    if (x < 0.0 || x > 100.0)
        return 0.0;
    // Highest at 50, giving 100; both 30 and 70 give 60, and anything outside 0..100 gives 0.
    return 2.0 * std::min(x, 100.0 - x);
}

double adjust(double y)
{
    // The bands are not continuous: 59 gives about 49.2, while 60 gives about 54.5.
    if (y < 60.0)
        return y / 1.2;
    if (y < 80.0)
        return y / 1.1;
    return y;
}

double lowPair(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // {80, 40, 60} sorts to {40, 60, 80} and gives 50.
    return values.size() == 1 ? values[0] : (values[0] + values[1]) / 2.0;
}

double noiseScore(double x)
{
    if (x < 40.0)
        return 100.0;
    // 65 gives 50, and 90 or more gives 0.
    return std::clamp(100.0 - 2.0 * (x - 40.0), 0.0, 100.0);
}

double stressScore(double stressIndex)
{
    const double f = 10.0 * stressIndex;
    if (f > 100.0)
        return 0.0;
    if (f < 0.0)
        return 200.0 / 3.0;
    // An index of 2.5 (f = 25) gives 100, an index of 0 gives about 66.7, the same as any negative
    // index, and f = 100 gives 0.
    return 100.0 - std::abs(f - 25.0) / 0.75;
}

} // namespace LifestyleScore

bool writeLifestyleIndices(const FingerRecords &fingers, const ChakraTriples &chakras,
                           const std::vector<OrganMapEntry> &organs,
                           const std::vector<OrganMapEntry> &organsW,
                           const OrganBalanceSummary &balance,
                           const OrganBalanceSummary &balanceW,
                           const DeviceCalibration &calibration, const QString &path)
{
    // If the file cannot be opened, every write is ignored and commit returns false.
    IniFile ini(path, false);
    ini.writeSection("common");
    writeSpheres(ini, spheres(fingers, chakras, organs, balance, calibration, false), "");
    writeSpheres(ini, spheres(fingers, chakras, organsW, balanceW, calibration, true), "W");
    return ini.commit();
}

double enneagramChakraScore(double value, double align)
{
    const double a = value * 0.01 * align;
    // A value of 50 with an align of 16 gives a = 8 and a score of 100; a = 4 gives 50.
    return a > 8.0 ? 100.0 : 12.5 * a;
}

bool writeEnneagramIndices(const ChakraTriples &chakras, const QString &path)
{
    const auto c = [&](int k) {
        // The first element of triple k holds the value and the third the align.
        return enneagramChakraScore(chakras[std::size_t(3 * k)], chakras[std::size_t(3 * k + 2)]);
    };
    IniFile ini(path, false);
    ini.writeSection("common");
    ini.writeDouble("reformer", c(0));
    ini.writeDouble("helper", c(1));
    ini.writeDouble("archiever", c(2));
    ini.writeDouble("individualist", c(3));
    ini.writeDouble("investigator", c(4));
    // This key reuses chakra 0, and the one below reuses chakra 2, so only seven chakras feed the
    // nine scores.
    ini.writeDouble("loyalist", c(0));
    ini.writeDouble("enthusiast", c(5));
    ini.writeDouble("chalennger", c(2));
    ini.writeDouble("peacemaker", c(6));
    return ini.commit();
}
