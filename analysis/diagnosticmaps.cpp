/*
 * Builds the organ list and the group tables (systems, meridians, doshas, vertebras, teeth), whose
 * lists name organs by their row in the organ list, in a plain and a forWomen variant. Each plain
 * table is a function-local static made once on first use and returned by reference.
 * buildDiagnosticMaps and toothChart copy the tables out; for forWomen they erase the prostate row
 * from the organs, drop vertebra row L4, and renumber every organ index above 42 down by one with
 * withoutIndex, so each list keeps naming the same organs. QT_TRANSLATE_NOOP only marks the names
 * under one context; they stay untranslated source text here.
 */
#include "analysis/diagnosticmaps.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// The organ the W variant leaves out, and the vertebra that only it occupied.
constexpr int kProstate = 42;
// Row 22 of the vertebra table is L4, whose only organ is 42; without the prostate it would be
// empty, and the tooth chart's vertebra lists are renumbered against this row.
constexpr int kVertebraL4 = 22;

// One row of a group table: its name and the organ rows it gathers, numbered as in plainOrgans.
struct GroupRow
{
    const char *name;
    std::vector<int> organs;
};

// Fifty-one rows: rows 0..42 are listed as organs, and rows 43..50 are left and right parts that
// only the group tables use; the teeth rows reach 50.
const std::vector<OrganMapEntry> &plainOrgans()
{
    // A function-local static is initialised once, even when first calls run concurrently; later
    // calls return the same vector, which callers copy.
    static const std::vector<OrganMapEntry> rows = [] {
        struct Row
        {
            const char *name;
            // Each pair is copied unchanged into fingersSectors; organs may share a pair, as
            // Thyroid gland and Throat, larynx, trachea share (5, 3) and (0, 3).
            std::vector<std::pair<int, int>> pairs;
        };
        // The order of this table is the organ numbering that every group list uses, so inserting
        // or moving a row shifts every index after it, kProstate included.
        const std::vector<Row> table = {
            { QT_TRANSLATE_NOOP("Organs and systems names", "Cardiovascular system"),
              { { 7, 0 }, { 2, 5 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Heart"),
              { { 9, 0 }, { 9, 4 }, { 4, 4 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Colon - descending"), { { 6, 0 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Colon - sigmoid"), { { 6, 1 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Rectum"), { { 6, 2 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Blind gut"), { { 1, 5 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Colon - ascending"), { { 1, 7 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Colon - transverse"),
              { { 6, 8 }, { 1, 8 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Duodenum"), { { 4, 0 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Ileum"), { { 4, 1 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Jejunum"), { { 9, 3 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Pancreas"), { { 8, 5 }, { 3, 2 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Liver"), { { 7, 2 }, { 2, 3 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Gallbladder"), { { 2, 2 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Pituitary gland"),
              { { 8, 7 }, { 3, 0 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Thyroid gland"),
              { { 8, 6 }, { 3, 1 }, { 0, 3 }, { 5, 3 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Adrenals"), { { 8, 4 }, { 3, 3 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Spine - cervical zone"),
              { { 6, 7 }, { 1, 0 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Spine - thorax zone"),
              { { 6, 6 }, { 1, 1 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Spine - lumbar zone"),
              { { 6, 5 }, { 1, 2 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Sacrum"), { { 6, 4 }, { 1, 3 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Coccyx, Pelvis minor zone"),
              { { 6, 3 }, { 1, 4 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Urogenital system"),
              { { 8, 3 }, { 3, 4 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Kidneys"),
              { { 7, 1 }, { 2, 4 }, { 9, 1 }, { 4, 3 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Ears, nose, maxillary sinus"),
              { { 5, 1 }, { 5, 5 }, { 0, 1 }, { 0, 5 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Throat, larynx, trachea"),
              { { 5, 3 }, { 0, 3 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Appendix"), { { 1, 6 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Cerebral zone (vessels)"),
              { { 7, 6 }, { 2, 6 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Respiratory system"),
              { { 9, 2 }, { 4, 2 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Coronary vessels"),
              { { 9, 5 }, { 4, 5 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Thorax zone"),
              { { 7, 5 }, { 2, 0 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Epiphysis"), { { 8, 8 }, { 3, 8 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Hypothalamus"),
              { { 8, 0 }, { 3, 7 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Nervous system"),
              { { 8, 1 }, { 3, 6 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Immune system"),
              { { 7, 4 }, { 2, 1 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Spleen"), { { 8, 2 }, { 3, 5 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Right eye"), { { 5, 0 }, { 0, 0 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Left eye"), { { 5, 6 }, { 0, 6 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Jaw, Teeth"),
              { { 5, 2 }, { 0, 2 }, { 5, 4 }, { 0, 4 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Cerebral zone (cortex)"),
              { { 5, 7 }, { 0, 7 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Abdominal zone"), { { 7, 3 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Eyes"),
              { { 5, 6 }, { 0, 6 }, { 5, 0 }, { 0, 0 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Prostate"),
              { { 6, 2 }, { 6, 3 }, { 6, 4 }, { 1, 3 }, { 1, 4 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Urogenital system (left)"),
              { { 8, 3 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Urogenital system (right)"),
              { { 3, 4 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Left kidney"),
              { { 7, 1 }, { 9, 1 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Right kidney"),
              { { 2, 4 }, { 4, 3 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Respiratory system (left)"),
              { { 9, 2 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Respiratory system (right)"),
              { { 4, 2 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Thorax zone (left)"), { { 7, 5 } } },
            { QT_TRANSLATE_NOOP("Organs and systems names", "Thorax zone (right)"), { { 2, 0 } } },
        };
        // Each table row becomes one entry in the same order, so an entry's index equals its row
        // number.
        std::vector<OrganMapEntry> organs;
        for (std::size_t i = 0; i < table.size(); ++i) {
            OrganMapEntry entry;
            entry.name = table[i].name;
            entry.shownInOrgans = i < 43; // the last eight serve the group tables only
            entry.fingersSectors = table[i].pairs;
            organs.push_back(std::move(entry));
        }
        return organs;
    }();
    return rows;
}

// Example: Cardiovascular system {0, 1, 27, 29} gathers the Cardiovascular system, Heart, Cerebral
// zone (vessels) and Coronary vessels rows, and Urogenital system {22, 23, 42} loses 42 in the
// forWomen variant.
const std::vector<GroupRow> &plainSystems()
{
    static const std::vector<GroupRow> rows = {
        { QT_TRANSLATE_NOOP("Organs and systems names", "Head"),
          { 41, 24, 38, 39, 27, 32, 31, 14 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Cardiovascular system"),
          { 0, 1, 27, 29 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Respiratory system"), { 25, 28, 30 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Endocrine system"),
          { 32, 31, 14, 15, 11, 16, 35 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Musculoskeletal system"),
          { 17, 18, 19, 20, 21 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Digestive system"),
          { 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 13, 26, 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Urogenital system"), { 22, 23, 42 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Nervous system"), { 33 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Immune system"), { 34 } },
    };
    return rows;
}

// No meridian lists 42 or a higher row, so withoutIndex leaves these lists as they are.
const std::vector<GroupRow> &plainMeridians()
{
    static const std::vector<GroupRow> rows = {
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Heart"), { 1 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Lungs"), { 25, 28, 30 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Liver"), { 12 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Spleen"), { 11, 35 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Kidneys"), { 23 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yin of Pericardium"), { 0 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Small intestine"), { 8, 9, 10 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Large intestine"),
          { 6, 7, 2, 3, 4, 5 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Gallbladder"), { 13 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Stomach"), { 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Triple warmer"),
          { 32, 31, 14, 15, 11, 16, 35 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Yang of Bladder"), { 22 } },
    };
    return rows;
}

// The doshas also use the group-only rows: in the forWomen variant Vata loses 42 and its 44
// becomes 43, and Kapha's 43 becomes 42.
const std::vector<GroupRow> &plainDoshas()
{
    static const std::vector<GroupRow> rows = {
        { QT_TRANSLATE_NOOP("Organs and systems names", "Vata"),
          { 38, 39, 17, 18, 19, 20, 21, 42, 2, 3, 5, 6, 7, 26, 33, 44, 4, 3 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Pitta"),
          { 41, 0, 1, 27, 29, 8, 9, 10, 12, 13, 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Kapha"),
          { 24, 25, 28, 30, 11, 23, 34, 32, 31, 14, 43, 15, 16, 35 } },
    };
    return rows;
}

// Rows follow the vertebrae in order, so row 22 is L4; C1 repeats the Head system's list, and
// since L4 lists only the prostate, the forWomen variant drops the whole row and L5 moves up to
// row 22.
const std::vector<GroupRow> &plainVertebras()
{
    static const std::vector<GroupRow> rows = {
        { QT_TRANSLATE_NOOP("Organs and systems names", "C1"), { 41, 24, 38, 39, 27, 32, 31, 14 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "C2"), { 41 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "C3"), { 38 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "C4"), { 24 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "C5"), { 25 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "C6"), { 30 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "C7"), { 15 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T1"), { 0 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T2"), { 1 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T3"), { 25, 28, 30 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T4"), { 13 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T5"), { 12 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T6"), { 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T7"), { 11 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T8"), { 35 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T9"), { 16 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T10"), { 23 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T11"), { 23 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "T12"), { 7 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "L1"), { 2 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "L2"), { 5 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "L3"), { 22 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "L4"), { 42 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "L5"), { 0, 1, 27, 29 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Sacrum"), { 20 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Coccyx"), { 21 } },
    };
    return rows;
}

// Rows are told apart by position, since names repeat, such as the four Third Molar rows; their
// lists reach the group-only rows 45..50.
const std::vector<GroupRow> &plainTeeth()
{
    // Example for forWomen: {22, 23, 24, 31, 42, 46} becomes {22, 23, 24, 31, 45}, where 45 is
    // Right kidney after the erase, as 46 was before it.
    static const std::vector<GroupRow> rows = {
        { QT_TRANSLATE_NOOP("Organs and systems names", "First Incisor (Right Upper Central)"),
          { 22, 23, 24, 31, 42, 46 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Second Incisor (Right Upper Lateral)"),
          { 22, 23, 24, 31, 42, 46 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Canine (Right Upper Cuspid)"),
          { 0, 12, 13, 14, 29, 41 } },
        { QT_TRANSLATE_NOOP("Organs and systems names",
                            "First Premolar (Right Upper 1st Bicuspid)"),
          { 2, 3, 4, 5, 6, 7, 11, 12, 14, 15, 24, 26, 40, 41, 48, 50 } },
        { QT_TRANSLATE_NOOP("Organs and systems names",
                            "Second Premolar (Right Upper 2nd Bicuspid)"),
          { 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 24, 26, 34, 48, 50 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "First Molar (Right Upper)"),
          { 11, 12, 14, 15, 24, 40, 46 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Second Molar (Right Upper)"),
          { 11, 15, 16, 22, 24, 31, 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Third Molar (Wisdom Tooth)"),
          { 0, 14, 24, 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "First Incisor (Left Upper Central)"),
          { 22, 23, 24, 31, 45 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "First Incisor (Left Upper Lateral)"),
          { 22, 23, 24, 31, 45 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Canine (Cuspid)"),
          { 0, 12, 13, 14, 29, 41 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "First Premolar (Left Upper 1st Bicuspid)"),
          { 2, 3, 4, 5, 6, 7, 11, 12, 14, 15, 24, 26, 40, 41, 47, 49 } },
        { QT_TRANSLATE_NOOP("Organs and systems names",
                            "Second Premolar (Left Upper 2nd Bicuspid)"),
          { 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 24, 26, 34, 47, 49 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "First Molar (Left Upper)"),
          { 12, 14, 15, 23, 24, 35, 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Second Molar (Left Upper)"),
          { 15, 16, 22, 24, 31, 35, 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Third Molar (Wisdom Tooth)"),
          { 0, 8, 9, 10, 14, 24 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Incisor (Left Lower Central)"),
          { 16, 22, 23, 24, 42, 45 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Incisor (Left Lower Lateral)"),
          { 16, 22, 23, 24, 42, 45 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Canine (Left Lower Cuspid)"),
          { 11, 12, 13, 22, 28, 30, 41 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "First Premolar (Left Lower Biscupid)"),
          { 11, 12, 22, 24, 40, 35 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Second Premolar (Left Lower Biscupid)"),
          { 15, 24, 35, 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "First Molar (Left Lower)"),
          { 2, 3, 4, 7, 14, 24, 47, 49 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Second Molar (Left Lower)"),
          { 2, 3, 4, 7, 24, 31, 47, 49 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Third Molar (Wisdom Tooth)"),
          { 0, 8, 9, 10, 12, 24, 29 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Incisor (Righ Lower Central)"),
          { 16, 22, 23, 24, 42, 46 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Second Incisor (Righ Lower Lateral)"),
          { 16, 22, 23, 24, 42, 46 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Canine (Right Lower Cuspid)"),
          { 11, 12, 13, 22, 28, 30, 41 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "First Premolar (Right Lower Biscupid)"),
          { 11, 12, 22, 24, 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Second Premolar (Right Lower Biscupid)"),
          { 1, 15, 24, 40 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "First Molar (Right Lower)"),
          { 5, 6, 7, 14, 14, 26 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Second Molar (Right Lower)"),
          { 5, 6, 7, 24, 26, 28, 30, 31 } },
        { QT_TRANSLATE_NOOP("Organs and systems names", "Third Molar (Wisdom Tooth)"),
          { 0, 5, 8, 9, 10, 24, 29, 41 } },
    };
    return rows;
}

// Each row holds a leading number and two lists; toothChart renumbers only the vertebra list,
// against the vertebra table without L4, and keeps the rest as given.
const std::vector<ToothLink> &plainToothChart()
{
    // Vertebra indices here follow the plain vertebra table, where 22 is L4 and 23 is L5; in the
    // forWomen variant 22 is removed and 23 becomes 22.
    static const std::vector<ToothLink> rows = {
        { 11, { 4, 11 }, { 20, 21, 24, 25 } },
        { 12, { 11 }, { 20, 21, 24 } },
        { 13, { 2, 8 }, { 15, 16 } },
        { 14, { 7 }, { 4, 5, 6, 7, 9, 10, 23, 22 } },
        { 15, { 7 }, { 4, 5, 6, 7, 9, 10, 23, 22 } },
        { 16, { 9 }, { 17, 18, 19 } },
        { 17, { 9 }, { 17, 18, 19 } },
        { 18, { 6 }, { 6, 7, 11, 12, 24 } },
        { 21, { 4, 11 }, { 20, 21, 24, 25 } },
        { 22, { 11 }, { 20, 21, 24, 25 } },
        { 23, { 2, 8 }, { 15, 16 } },
        { 24, { 7 }, { 4, 5, 6, 7, 9, 10, 23, 22 } },
        { 25, { 7 }, { 4, 5, 6, 7, 9, 10, 23, 22 } },
        { 26, { 9 }, { 17, 18, 19 } },
        { 27, { 9 }, { 17, 18, 19 } },
        { 28, { 6 }, { 6, 7, 11, 12, 24 } },
        { 31, { 11 }, { 0, 2, 24, 25 } },
        { 32, { 11 }, { 20, 21, 24, 25 } },
        { 33, { 2, 8 }, { 15, 16 } },
        { 34, { 9 }, { 17, 18, 19 } },
        { 35, { 9 }, { 17, 18, 19 } },
        { 36, { 7 }, { 4, 5, 6, 9, 10, 23, 22 } },
        { 37, { 7 }, { 4, 5, 6, 9, 10, 23, 22 } },
        { 38, { 6 }, { 2, 7, 11, 12, 24 } },
        { 41, { 11 }, { 20, 21, 24, 25 } },
        { 42, { 11 }, { 20, 21, 24, 25 } },
        { 43, { 2, 8 }, { 15, 16 } },
        { 44, { 9 }, { 17, 18, 19 } },
        { 45, { 9 }, { 17, 18, 19 } },
        { 46, { 7 }, { 4, 5, 6, 9, 10, 23, 22 } },
        { 47, { 7 }, { 4, 5, 6, 9, 10, 23, 22 } },
        { 48, { 6 }, { 6, 7, 11, 12, 24 } },
    };
    return rows;
}

// A list in the W numbering: `removed` is left out and every index above it is lowered by one.
std::vector<int> withoutIndex(const std::vector<int> &list, int removed)
{
    // Order and repeats are kept; only entries equal to removed disappear. Example with removed
    // 22: {4, 5, 6, 7, 9, 10, 23, 22} gives {4, 5, 6, 7, 9, 10, 22}.
    std::vector<int> result;
    for (int i : list) {
        // An index above removed moves down one: with removed 42, 46 becomes 45 while 41 stays 41.
        if (i != removed)
            result.push_back(i > removed ? i - 1 : i);
    }
    return result;
}

// Copies each row's name and, for forWomen, its organ list through withoutIndex with kProstate;
// leftOutRow defaults to -1, which no row matches, and is skipped only in that variant.
std::vector<OrganGroupEntry> groupTable(const std::vector<GroupRow> &rows, bool forWomen,
                                        int leftOutRow = -1)
{
    std::vector<OrganGroupEntry> table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Skipping a row moves the later rows up, which is why toothChart must renumber vertebra
        // indices in the same way.
        if (forWomen && int(i) == leftOutRow)
            continue;
        OrganGroupEntry entry;
        entry.name = rows[i].name;
        // The plain variant copies lists unchanged, so they index plainOrgans directly.
        entry.organs = forWomen ? withoutIndex(rows[i].organs, kProstate) : rows[i].organs;
        table.push_back(std::move(entry));
    }
    return table;
}

} // namespace

// Fills all six outputs, replacing whatever they held; each is copied from the static tables, so
// callers may change the results without touching the tables.
void buildDiagnosticMaps(std::vector<OrganMapEntry> &organs, std::vector<OrganGroupEntry> &systems,
                         std::vector<OrganGroupEntry> &meridians,
                         std::vector<OrganGroupEntry> &doshas,
                         std::vector<OrganGroupEntry> &vertebras,
                         std::vector<OrganGroupEntry> &teeth, bool forWomen)
{
    // The copy is taken before the erase, so the static table keeps its 51 rows for later calls.
    organs = plainOrgans();
    if (forWomen) {
        // Erasing row 42 moves the eight group-only rows to 42..49 and ends the shown rows at 41,
        // matching the renumbering that groupTable applies with kProstate.
        organs.erase(organs.begin() + kProstate);
        // Row 28 is Respiratory system; it lies below 42, so its index is the same before and
        // after the erase.
        organs[28].name =
            QT_TRANSLATE_NOOP("Organs and systems names", "Mammary glands, Respiratory system");
    }
    systems = groupTable(plainSystems(), forWomen);
    meridians = groupTable(plainMeridians(), forWomen);
    doshas = groupTable(plainDoshas(), forWomen);
    // Only the vertebra table drops a row; the other tables keep all their rows and just lose
    // index 42.
    vertebras = groupTable(plainVertebras(), forWomen, kVertebraL4);
    teeth = groupTable(plainTeeth(), forWomen);
}

std::vector<ToothLink> toothChart(bool forWomen)
{
    // Copying first keeps the static chart in the plain numbering for later calls.
    std::vector<ToothLink> chart = plainToothChart();
    if (forWomen) {
        // Each link's vertebra indices are renumbered as if row 22, L4, were removed, matching the
        // vertebra table that buildDiagnosticMaps gives for the same flag.
        for (ToothLink &link : chart)
            link.vertebra = withoutIndex(link.vertebra, kVertebraL4);
    }
    return chart;
}
