/*
 * Tests buildDiagnosticMaps, which fills six lists: organ rows that each carry (finger, sector)
 * places, and five group tables (systems, meridians, doshas, vertebras, teeth) that list organ
 * indices. It also tests toothChart, which links each tooth to meridian and vertebra indices. Each
 * test builds a plain or a W (forWomen) variant and checks four things: the row counts, that every
 * index names an existing row or sector of that finger's SectorLayout, that organs sit on sectors
 * carrying their names, and how the W variant is derived from the plain one. Repeated and
 * unordered entries in the lists are expected to be kept as written.
 */
#include "analysis/diagnosticmaps.h"
#include "analysis/sectorlayout.h"

#include <QtTest>

namespace {

// Holds the six output lists so that one build call fills them all and a second call can rebuild
// into the same vectors.
struct Maps
{
    std::vector<OrganMapEntry> organs;
    std::vector<OrganGroupEntry> systems;
    std::vector<OrganGroupEntry> meridians;
    std::vector<OrganGroupEntry> doshas;
    std::vector<OrganGroupEntry> vertebras;
    std::vector<OrganGroupEntry> teeth;
    void build(bool forWomen)
    {
        buildDiagnosticMaps(organs, systems, meridians, doshas, vertebras, teeth, forWomen);
    }
    // The pointers let loops treat the five group tables alike; they point into this Maps and are
    // valid only while it lives.
    std::vector<std::vector<OrganGroupEntry> *> groups()
    {
        return { &systems, &meridians, &doshas, &vertebras, &teeth };
    }
};

// Returns the organ list of the first row whose name matches exactly, or {-1} when none does; no
// valid organ index is negative, so a failed lookup makes the comparison fail instead of indexing
// an empty list.
std::vector<int> organsOf(const std::vector<OrganGroupEntry> &table, const std::string &name)
{
    for (const OrganGroupEntry &row : table) {
        if (row.name == name)
            return row.organs;
    }
    return { -1 };
}

} // namespace

class tst_DiagnosticMaps : public QObject
{
    Q_OBJECT

private slots:
    void rowCounts_data()
    {
        QTest::addColumn<bool>("forWomen");
        // The W variant has one organ and one vertebra fewer, because Prostate and L4 are dropped:
        // 51 becomes 50 and 26 becomes 25.
        QTest::addColumn<QVector<int>>("counts"); // organs, systems, meridians, doshas, vertebras, teeth
        QTest::newRow("plain") << false << QVector<int> { 51, 9, 12, 3, 26, 32 };
        QTest::newRow("W") << true << QVector<int> { 50, 9, 12, 3, 25, 32 };
    }
    void rowCounts()
    {
        QFETCH(bool, forWomen);
        QFETCH(QVector<int>, counts);
        Maps maps;
        maps.build(!forWomen); // rebuilt into the same lists: nothing of the first build stays
        maps.organs[0].value = 7;
        maps.build(forWomen);
        QCOMPARE(QVector<int>({ int(maps.organs.size()), int(maps.systems.size()),
                                int(maps.meridians.size()), int(maps.doshas.size()),
                                int(maps.vertebras.size()), int(maps.teeth.size()) }),
                 counts);
        // The value written after the first build reads 0 again, so building resets organ values
        // as well as the row lists.
        QCOMPARE(maps.organs[0].value, 0.0);
        // The chart has one entry per tooth, 32 in both variants, which matches the teeth table.
        QCOMPARE(int(toothChart(forWomen).size()), 32);
        // Eight organ rows are hidden from the organ view; the last row, the right thorax zone, is
        // one of them.
        int hidden = 0;
        for (const OrganMapEntry &organ : maps.organs)
            hidden += organ.shownInOrgans ? 0 : 1;
        QCOMPARE(hidden, 8);
        QVERIFY(!maps.organs.back().shownInOrgans);
        QCOMPARE(maps.organs.back().name, std::string("Thorax zone (right)"));
    }

    // Every place the maps name exists: sectors of the finger's layout, organs of the variant's
    // table, meridians and vertebrae of the chart.
    void everyPlaceExists_data()
    {
        QTest::addColumn<bool>("forWomen");
        QTest::newRow("plain") << false;
        QTest::newRow("W") << true;
    }
    void everyPlaceExists()
    {
        QFETCH(bool, forWomen);
        Maps maps;
        maps.build(forWomen);
        // Tracks the highest sector index seen; it must come out at exactly 8, which shows the
        // loop really covered sectors up to that index.
        int largestSector = 0;
        for (const OrganMapEntry &organ : maps.organs) {
            QVERIFY(!organ.fingersSectors.empty());
            for (const auto &[finger, sector] : organ.fingersSectors) {
                // Fingers are numbered 0 to 9, and each sector must be below the sector count of
                // that finger's own layout; the organ name is printed when the check fails.
                QVERIFY(finger >= 0 && finger <= 9);
                QVERIFY2(sector >= 0 && sector < SectorLayout(finger).count(), organ.name.c_str());
                largestSector = std::max(largestSector, sector);
            }
        }
        QCOMPARE(largestSector, 8);
        // Organ indices in every group table must lie below the organ count of the same variant,
        // 51 or 50, so the W tables must already use the lowered indices.
        for (auto *table : maps.groups())
            for (const OrganGroupEntry &row : *table)
                for (int organ : row.organs)
                    QVERIFY(organ >= 0 && organ < int(maps.organs.size()));
        for (const ToothLink &link : toothChart(forWomen)) {
            // There are 12 meridians, matching the meridian row count, and vertebra indices must
            // fit the variant's vertebra table of 26 or 25 rows.
            for (int m : link.meridians)
                QVERIFY(m >= 0 && m < 12);
            for (int v : link.vertebra)
                QVERIFY(v >= 0 && v < int(maps.vertebras.size()));
        }
    }

    // The organ rows take the sectors that carry their names.
    void organsTakeTheirSectors()
    {
        Maps maps;
        maps.build(false);
        // Maps a (finger, sector) pair to the Name of that sector in the finger's layout.
        const auto sectorName = [](const std::pair<int, int> &place) {
            return SectorLayout(place.first).sectors()[std::size_t(place.second)].Name;
        };
        for (const auto &place : maps.organs[23].fingersSectors) // Kidneys
            QVERIFY(sectorName(place).find("kidney") != std::string::npos);
        for (const auto &place : maps.organs[42].fingersSectors) { // Prostate
            const std::string name = sectorName(place);
            // ", Prostate" is 10 characters long, so each sector name must end with it and have at
            // least one character before it.
            QVERIFY(name.size() > 10 && name.compare(name.size() - 10, 10, ", Prostate") == 0);
        }
        QCOMPARE(sectorName(maps.organs[5].fingersSectors[0]), std::string("Blind gut"));
        QCOMPARE(sectorName(maps.organs[36].fingersSectors[1]), std::string("Right eye"));
    }

    // The W variant follows from the plain one: no Prostate, no L4, indices above them lowered.
    void womenVariantRule()
    {
        Maps plain;
        plain.build(false);
        Maps women;
        women.build(true);
        // Only the organ names that change are compared; organ 42 in W has plain organ 43's
        // places, because every organ after the dropped one moves down one index.
        QCOMPARE(plain.organs[28].name, std::string("Respiratory system"));
        QCOMPARE(women.organs[28].name, std::string("Mammary glands, Respiratory system"));
        QCOMPARE(women.organs[42].name, std::string("Urogenital system (left)"));
        QCOMPARE(women.organs[42].fingersSectors, plain.organs[43].fingersSectors);
        QCOMPARE(organsOf(women.systems, "Urogenital system"), std::vector<int>({ 22, 23 }));
        QCOMPARE(organsOf(women.doshas, "Vata"),
                 std::vector<int>({ 38, 39, 17, 18, 19, 20, 21, 2, 3, 5, 6, 7, 26, 33, 43, 4, 3 }));
        // The same organ reference is 43 in plain and 42 in W, because indices above the dropped
        // organ are lowered by one.
        QCOMPARE(organsOf(plain.doshas, "Kapha")[10], 43);
        QCOMPARE(organsOf(women.doshas, "Kapha")[10], 42);
        QCOMPARE(women.teeth[0].organs, std::vector<int>({ 22, 23, 24, 31, 45 }));
        // Dropping L4 at index 22 moves L5 into its place, and Coccyx ends as the last of W's 25
        // vertebrae.
        QCOMPARE(plain.vertebras[22].name, std::string("L4"));
        QCOMPARE(women.vertebras[22].name, std::string("L5"));
        QCOMPARE(women.vertebras[24].name, std::string("Coccyx"));
        // Vertebra indices 20 and 21, below L4, stay; 24 and 25 become 23 and 24.
        QCOMPARE(toothChart(false)[0].vertebra, std::vector<int>({ 20, 21, 24, 25 }));
        QCOMPARE(toothChart(true)[0].vertebra, std::vector<int>({ 20, 21, 23, 24 }));
        QCOMPARE(toothChart(true)[3].vertebra, std::vector<int>({ 4, 5, 6, 7, 9, 10, 22 }));
        QCOMPARE(toothChart(true)[3].meridians, toothChart(false)[3].meridians);
    }

    void repeatedAndUnorderedEntriesStay()
    {
        Maps maps;
        maps.build(false);
        const std::vector<int> vata = organsOf(maps.doshas, "Vata");
        // Vata names organ 3 twice and tooth 29 names organ 14 twice; std::count returns a signed
        // difference type, so the expected value is written as a long.
        QCOMPARE(std::count(vata.begin(), vata.end(), 3), 2L);
        QCOMPARE(std::count(maps.teeth[29].organs.begin(), maps.teeth[29].organs.end(), 14), 2L);
        // The list ends with 40 and then 35, so entries keep the order in which they are written
        // and are not sorted.
        QCOMPARE(maps.teeth[19].organs, std::vector<int>({ 11, 12, 22, 24, 40, 35 }));
        QCOMPARE(organsOf(maps.doshas, "Kapha")[10], 43); // hidden organs serve the groups
        QCOMPARE(vata[15], 44);
    }
};

QTEST_GUILESS_MAIN(tst_DiagnosticMaps)
#include "tst_diagnosticmaps.moc"
