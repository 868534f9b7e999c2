/*
 * Holds the angle ranges and organ names of a finger's glow sectors and hands out fixed per-finger
 * lists. A private table per finger feeds setFinger, which empties the list and appends each row
 * through addSector; addSector turns degrees into radians and fills Name and NameW. fingerSectors
 * builds the lists of all ten fingers once into a static array and returns references into it,
 * while setEqualSectors replaces the named list with numbered slices.
 */
#include "analysis/sectorlayout.h"

#include <QtGlobal>

#include <array>

namespace {

// start and end are whole degrees in the header's angle convention; addSector receives them as
// double and converts them to radians.
struct SectorRow
{
    int start;
    int end;
    const char *name;
    const char *nameW; // null: the same as name
};

// Per finger index, in the order the sectors are added.
const std::vector<SectorRow> &sectorTable(int finger)
{
    // Row order is list order: the first row becomes element 0 of sectors(). The eight thumb
    // ranges join end to end around the full 360 degrees, the last one (315 to 45) wrapping
    // through 0.
    static const std::vector<SectorRow> thumb = {
        { 280, 315, QT_TRANSLATE_NOOP("Finger names", "Right eye"), nullptr },
        { 260, 280, QT_TRANSLATE_NOOP("Finger names", "Right ear, Nose, Maxillary sinus"),
          nullptr },
        { 225, 260, QT_TRANSLATE_NOOP("Finger names", "Jaw, Teeth right side"), nullptr },
        { 135, 225, QT_TRANSLATE_NOOP("Finger names", "Thyroid gland, Throat, Larynx, Trachea"),
          nullptr },
        { 100, 135, QT_TRANSLATE_NOOP("Finger names", "Jaw, Teeth left side"), nullptr },
        { 80, 100, QT_TRANSLATE_NOOP("Finger names", "Left ear, Nose, Maxillary sinus"), nullptr },
        { 45, 80, QT_TRANSLATE_NOOP("Finger names", "Left eye"), nullptr },
        { 315, 45, QT_TRANSLATE_NOOP("Finger names", "Cerebral zone (cortex)"), nullptr },
    };
    static const std::vector<SectorRow> rightIndex = {
        { 280, 315, QT_TRANSLATE_NOOP("Finger names", "Spine - cervical zone"), nullptr },
        { 260, 280, QT_TRANSLATE_NOOP("Finger names", "Spine - thorax zone"), nullptr },
        { 220, 260, QT_TRANSLATE_NOOP("Finger names", "Spine - lumbar zone"), nullptr },
        { 190, 220, QT_TRANSLATE_NOOP("Finger names", "Sacrum, Prostate"),
          QT_TRANSLATE_NOOP("Finger names", "Sacrum") },
        { 170, 190, QT_TRANSLATE_NOOP("Finger names", "Coccyx, Pelvis minor zone, Prostate"),
          QT_TRANSLATE_NOOP("Finger names", "Coccyx, Pelvis minor zone") },
        { 130, 170, QT_TRANSLATE_NOOP("Finger names", "Blind gut"), nullptr },
        { 100, 130, QT_TRANSLATE_NOOP("Finger names", "Appendix"), nullptr },
        { 80, 100, QT_TRANSLATE_NOOP("Finger names", "Ascending colon"), nullptr },
        { 315, 80, QT_TRANSLATE_NOOP("Finger names", "Transverse colon"), nullptr },
    };
    static const std::vector<SectorRow> rightMiddle = {
        { 280, 330, QT_TRANSLATE_NOOP("Finger names", "Thorax zone, Respiratory system"), nullptr },
        { 260, 280, QT_TRANSLATE_NOOP("Finger names", "Immune system"), nullptr },
        { 210, 260, QT_TRANSLATE_NOOP("Finger names", "Gallbladder"), nullptr },
        { 180, 210, QT_TRANSLATE_NOOP("Finger names", "Liver"), nullptr },
        { 150, 180, QT_TRANSLATE_NOOP("Finger names", "Right kidney"), nullptr },
        { 30, 150, QT_TRANSLATE_NOOP("Finger names", "Cardiovascular system"), nullptr },
        { 330, 30, QT_TRANSLATE_NOOP("Finger names", "Cerebral zone (vessels)"), nullptr },
    };
    static const std::vector<SectorRow> rightRing = {
        { 280, 315, QT_TRANSLATE_NOOP("Finger names", "Pituitary gland"), nullptr },
        { 250, 280, QT_TRANSLATE_NOOP("Finger names", "Thyroid gland"), nullptr },
        { 230, 250, QT_TRANSLATE_NOOP("Finger names", "Pancreas"), nullptr },
        { 210, 230, QT_TRANSLATE_NOOP("Finger names", "Adrenal"), nullptr },
        { 135, 210, QT_TRANSLATE_NOOP("Finger names", "Urogenital system"), nullptr },
        { 100, 135, QT_TRANSLATE_NOOP("Finger names", "Spleen"), nullptr },
        { 80, 100, QT_TRANSLATE_NOOP("Finger names", "Nervous system"), nullptr },
        { 45, 80, QT_TRANSLATE_NOOP("Finger names", "Hypothalamus"), nullptr },
        { 315, 45, QT_TRANSLATE_NOOP("Finger names", "Epiphysis"), nullptr },
    };
    static const std::vector<SectorRow> rightLittle = {
        { 270, 315, QT_TRANSLATE_NOOP("Finger names", "Duodenum"), nullptr },
        { 225, 270, QT_TRANSLATE_NOOP("Finger names", "Ileum"), nullptr },
        { 135, 225, QT_TRANSLATE_NOOP("Finger names", "Respiratory system"),
          QT_TRANSLATE_NOOP("Finger names", "Mammary glands, Respiratory system") },
        { 90, 135, QT_TRANSLATE_NOOP("Finger names", "Right kidney"), nullptr },
        { 45, 90, QT_TRANSLATE_NOOP("Finger names", "Heart"), nullptr },
        { 315, 45, QT_TRANSLATE_NOOP("Finger names", "Coronary vessels"), nullptr },
    };
    // The wrapping row (280 to 45) comes last, and the list starts at 260, so the same zone can
    // sit at a different position on each hand.
    static const std::vector<SectorRow> leftIndex = {
        { 260, 280, QT_TRANSLATE_NOOP("Finger names", "Descending colon"), nullptr },
        { 220, 260, QT_TRANSLATE_NOOP("Finger names", "Sigmoid colon"), nullptr },
        { 190, 220, QT_TRANSLATE_NOOP("Finger names", "Rectum, Prostate"),
          QT_TRANSLATE_NOOP("Finger names", "Rectum") },
        { 170, 190, QT_TRANSLATE_NOOP("Finger names", "Coccyx, Pelvis minor zone, Prostate"),
          QT_TRANSLATE_NOOP("Finger names", "Coccyx, Pelvis minor zone") },
        { 140, 170, QT_TRANSLATE_NOOP("Finger names", "Sacrum, Prostate"),
          QT_TRANSLATE_NOOP("Finger names", "Sacrum") },
        { 100, 140, QT_TRANSLATE_NOOP("Finger names", "Spine - lumbar zone"), nullptr },
        { 80, 100, QT_TRANSLATE_NOOP("Finger names", "Spine - thorax zone"), nullptr },
        { 45, 80, QT_TRANSLATE_NOOP("Finger names", "Spine - cervical zone"), nullptr },
        { 280, 45, QT_TRANSLATE_NOOP("Finger names", "Transverse colon"), nullptr },
    };
    static const std::vector<SectorRow> leftMiddle = {
        { 210, 330, QT_TRANSLATE_NOOP("Finger names", "Cardiovascular system"), nullptr },
        { 180, 210, QT_TRANSLATE_NOOP("Finger names", "Left kidney"), nullptr },
        { 150, 180, QT_TRANSLATE_NOOP("Finger names", "Liver"), nullptr },
        { 100, 150, QT_TRANSLATE_NOOP("Finger names", "Abdominal zone"), nullptr },
        { 80, 100, QT_TRANSLATE_NOOP("Finger names", "Immune system"), nullptr },
        { 30, 80, QT_TRANSLATE_NOOP("Finger names", "Thorax zone, Respiratory system"), nullptr },
        { 330, 30, QT_TRANSLATE_NOOP("Finger names", "Cerebral zone (vessels)"), nullptr },
    };
    static const std::vector<SectorRow> leftRing = {
        { 280, 315, QT_TRANSLATE_NOOP("Finger names", "Hypothalamus"), nullptr },
        { 260, 280, QT_TRANSLATE_NOOP("Finger names", "Nervous system"), nullptr },
        { 225, 260, QT_TRANSLATE_NOOP("Finger names", "Spleen"), nullptr },
        { 150, 225, QT_TRANSLATE_NOOP("Finger names", "Urogenital system"), nullptr },
        { 130, 150, QT_TRANSLATE_NOOP("Finger names", "Adrenal"), nullptr },
        { 110, 130, QT_TRANSLATE_NOOP("Finger names", "Pancreas"), nullptr },
        { 80, 110, QT_TRANSLATE_NOOP("Finger names", "Thyroid gland"), nullptr },
        { 45, 80, QT_TRANSLATE_NOOP("Finger names", "Pituitary gland"), nullptr },
        { 315, 45, QT_TRANSLATE_NOOP("Finger names", "Epiphysis"), nullptr },
    };
    static const std::vector<SectorRow> leftLittle = {
        { 270, 315, QT_TRANSLATE_NOOP("Finger names", "Left part of heart"), nullptr },
        { 225, 270, QT_TRANSLATE_NOOP("Finger names", "Left kidney"), nullptr },
        { 135, 225, QT_TRANSLATE_NOOP("Finger names", "Respiratory system"),
          QT_TRANSLATE_NOOP("Finger names", "Mammary glands, Respiratory system") },
        { 90, 135, QT_TRANSLATE_NOOP("Finger names", "Jejunum"), nullptr },
        { 45, 90, QT_TRANSLATE_NOOP("Finger names", "Right part of heart"), nullptr },
        { 315, 45, QT_TRANSLATE_NOOP("Finger names", "Coronary vessels"), nullptr },
    };
    // Any index outside 0..9 lands here and yields an empty list.
    static const std::vector<SectorRow> none;
    // Both thumbs, 0 and 5, share one table; each other finger has its own.
    switch (finger) {
    case 0:
    case 5:
        return thumb;
    case 1:
        return rightIndex;
    case 2:
        return rightMiddle;
    case 3:
        return rightRing;
    case 4:
        return rightLittle;
    case 6:
        return leftIndex;
    case 7:
        return leftMiddle;
    case 8:
        return leftRing;
    case 9:
        return leftLittle;
    default:
        return none;
    }
}

} // namespace

// Delegates to setFinger, so the default -1 leaves the list empty.
SectorLayout::SectorLayout(int finger)
{
    setFinger(finger);
}

const std::vector<SectorResult> &SectorLayout::fingerSectors(int finger)
{
    constexpr int kFingers = 10;
    // The lambda runs once, on the first call, and C++ makes that static initialisation
    // thread-safe; element 10 comes from SectorLayout(10), which falls through to the empty
    // default table.
    static const std::array<std::vector<SectorResult>, kFingers + 1> layouts = [] {
        std::array<std::vector<SectorResult>, kFingers + 1> all;
        for (int f = 0; f <= kFingers; ++f)
            all[std::size_t(f)] = SectorLayout(f).sectors(); // index 10: no sectors
        return all;
    }();
    // Example: finger 3 returns the right ring list, while -1 or 12 map to element 10, the empty
    // list, so callers always get a valid reference.
    return layouts[std::size_t(finger >= 0 && finger < kFingers ? finger : kFingers)];
}

void SectorLayout::setFinger(int finger)
{
    m_sectors.clear();
    for (const SectorRow &row : sectorTable(finger))
        addSector(row.start, row.end, row.name, row.nameW ? row.nameW : std::string());
}

void SectorLayout::addSector(double startDegrees, double endDegrees, const std::string &name,
                             const std::string &nameW)
{
    SectorResult sector;
    // 0.017453292519943295 is pi / 180, so 90 degrees become about 1.5708 radians. Angles are not
    // normalised, so a wrapping row keeps its start above its end (315 to 45 becomes 5.50 to
    // 0.79).
    sector.StartAngle = startDegrees * 0.017453292519943295;
    sector.EndAngle = endDegrees * 0.017453292519943295;
    sector.Name = name;
    // Filling NameW with name when no variant is given lets readers spot a real variant by
    // comparing the two, as writeDiagramEntry does.
    sector.NameW = nameW.empty() ? name : nameW;
    m_sectors.push_back(std::move(sector));
}

void SectorLayout::setEqualSectors(int n)
{
    // The check comes before clear, so n <= 0 keeps the previous sectors and never divides by
    // zero.
    if (n <= 0)
        return;
    m_sectors.clear();
    // Example: n = 4 gives 0-90, 90-180, 180-270 and 270-360, named "1".."4"; the last ends at
    // 360, not 0, so no equal sector wraps.
    for (int i = 0; i < n; ++i)
        addSector(i * 360.0 / n, (i + 1) * 360.0 / n, std::to_string(i + 1));
}
