/*
 * Tests the organ-balance computations: per-organ left and right values with their disbalance, the
 * summary counts built from them, group averages over organs, and the organs ini that bundles all
 * of it. Each case starts from a Scan whose ten finger records hold EnergyI 5 in every sector,
 * changes a few sectors, then checks computeOrganValues, computeGroupValues, writeOrgansIni or
 * writeDoshaDeviations. Ini output is read back with the project's IniFile or with a separate
 * Python reader run through PythonIni, so key names and formatting are checked independently.
 * darkRingFingers also writes finger records and a calibration file so writeScanSummaryIni can
 * copy the organ counts into a scan summary.
 */
#include "analysis/devicecalibration.h"
#include "analysis/inifile.h"
#include "analysis/organvalues.h"
#include "analysis/scansummaryini.h"
#include "analysis/sectorlayout.h"

#include "pythonini.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Ten records with their fingers' sectors, every sector's EnergyI 5 (an organ mean inside 4..6,
// both sides alike).
struct Scan
{
    // Builds one GlowAnalysis per finger index 0..9 with the sector list SectorLayout gives that
    // finger, so every record starts with its full sector list.
    Scan()
    {
        for (int f = 0; f < 10; ++f) {
            owned[std::size_t(f)] = std::make_unique<GlowAnalysis>();
            owned[std::size_t(f)]->sectors = SectorLayout(f).sectors();
            for (SectorResult &s : owned[std::size_t(f)]->sectors)
                s.EnergyI = 5.0;
            // records holds only raw pointers, while owned keeps the objects alive, so a test can
            // null or shrink one entry without touching the others.
            records[std::size_t(f)] = owned[std::size_t(f)].get();
        }
    }
    // No bounds check: finger must be 0..9 and sector must lie within that finger's layout.
    void set(int finger, int sector, double energyI)
    {
        owned[std::size_t(finger)]->sectors[std::size_t(sector)].EnergyI = energyI;
    }
    std::array<std::unique_ptr<GlowAnalysis>, 10> owned;
    FingerRecords records {};
};

// buildDiagnosticMaps fills six tables at once; only the organs are returned and the group tables
// are dropped.
std::vector<OrganMapEntry> organTable(bool forWomen = false)
{
    std::vector<OrganMapEntry> organs;
    std::vector<OrganGroupEntry> systems, meridians, doshas, vertebras, teeth;
    buildDiagnosticMaps(organs, systems, meridians, doshas, vertebras, teeth, forWomen);
    return organs;
}

} // namespace

class tst_OrganValues : public QObject
{
    Q_OBJECT

private slots:
    // Organ 0 ("Cardiovascular system") is the only one on (7, 0), left, and (2, 5), right.
    void organBalance_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("disbalance");
        QTest::addColumn<int>("leftCount");
        QTest::addColumn<int>("rightCount");
        QTest::addColumn<double>("leftDomination");
        QTest::addColumn<double>("rightDomination");
        QTest::addColumn<double>("resilienceK");
        // Disbalance is |left - right| / mean * 100: 5.6 and 4.4 differ by 1.2 around mean 5,
        // giving 24, and 3 and 5 differ by 2 around 4, giving 50. An organ counts toward a side
        // only when disbalance is strictly above 20, and that side's domination is then the
        // difference, 1.2 or 2.0.
        QTest::newRow("alike") << 5.0 << 5.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("disbalance exactly 20 counts for neither")
                << 5.5 << 4.5 << 20.0 << 0 << 0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("left dominates above 20")
                << 5.6 << 4.4 << 24.0 << 1 << 0 << 1.2 << 0.0 << 0.0;
        QTest::newRow("right dominates") << 3.0 << 5.0 << 50.0 << 0 << 1 << 0.0 << 2.0 << 0.0;
        // With both sides 0 there is no mean to divide by; the expected result is disbalance 100
        // and one right-dominated organ with domination 0.
        QTest::newRow("both sides 0: largest disbalance, right-dominated by 0")
                << 0.0 << 0.0 << 100.0 << 0 << 1 << 0.0 << 0.0 << 4.0;
        QTest::newRow("mean exactly 4") << 4.0 << 4.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("mean exactly 6") << 6.0 << 6.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << 0.0;
        // resilienceK grows with how far organ 0's mean lies outside 4..6: 3.5 gives 0.5, 7 gives
        // 1.0 and 0 gives 4.0, while 4 and 6 themselves give 0. Every other organ stays at 5 and
        // adds nothing.
        QTest::newRow("mean 3.5") << 3.5 << 3.5 << 0.0 << 0 << 0 << 0.0 << 0.0 << 0.5;
        QTest::newRow("mean 7") << 7.0 << 7.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << 1.0;
    }
    void organBalance()
    {
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(double, disbalance);
        QFETCH(int, leftCount);
        QFETCH(int, rightCount);
        QFETCH(double, leftDomination);
        QFETCH(double, rightDomination);
        QFETCH(double, resilienceK);
        Scan scan;
        // Finger 7 sector 0 is organ 0's only left sector and finger 2 sector 5 its only right
        // one, so leftValue and rightValue equal the row inputs exactly.
        scan.set(7, 0, left);
        scan.set(2, 5, right);
        std::vector<OrganMapEntry> organs = organTable();
        OrganBalanceSummary summary;
        QVERIFY(computeOrganValues(scan.records, organs, summary));
        QCOMPARE(organs[0].leftValue, left);
        QCOMPARE(organs[0].rightValue, right);
        QCOMPARE(organs[0].value, (left + right) / 2);
        // Disbalance and domination come from division, so they are compared with a tolerance
        // rather than QCOMPARE.
        QVERIFY(qAbs(organs[0].disbalance - disbalance) < 1e-9);
        QCOMPARE(summary.leftDisbalanceCount, leftCount);
        QCOMPARE(summary.rightDisbalanceCount, rightCount);
        QVERIFY(qAbs(summary.leftDomination - leftDomination) < 1e-9);
        QVERIFY(qAbs(summary.rightDomination - rightDomination) < 1e-9);
        QVERIFY(qAbs(summary.resilienceK - resilienceK) < 1e-9);
    }

    void disbalanceJustAboveTwentyCounts()
    {
        Scan scan;
        // A difference of 1.000006 over mean 5.000003 gives about 20.00008, just above the strict
        // threshold that the exact-20 row stays under.
        scan.set(7, 0, 5.500006);
        scan.set(2, 5, 4.5);
        std::vector<OrganMapEntry> organs = organTable();
        OrganBalanceSummary summary;
        QVERIFY(computeOrganValues(scan.records, organs, summary));
        QVERIFY(organs[0].disbalance > 20.0);
        QCOMPARE(summary.leftDisbalanceCount, 1);
    }

    void oneHandOrgans()
    {
        Scan scan;
        scan.set(6, 0, 9.0); // "Colon - descending": left only
        scan.set(1, 5, 1.0); // "Blind gut": right only
        std::vector<OrganMapEntry> organs = organTable();
        OrganBalanceSummary summary;
        QVERIFY(computeOrganValues(scan.records, organs, summary));
        // A one-sided organ takes the present side's value, keeps kMissingSide on the other side
        // and gets disbalance 0 instead of a ratio against the marker.
        QCOMPARE(organs[2].value, 9.0);
        QCOMPARE(organs[2].leftValue, 9.0);
        QCOMPARE(organs[2].rightValue, kMissingSide);
        QCOMPARE(organs[2].disbalance, 0.0);
        QCOMPARE(organs[5].value, 1.0);
        QCOMPARE(organs[5].leftValue, kMissingSide);
        // Neither counts for resilience (9 and 1 lie far outside 4..6) or domination.
        QCOMPARE(summary.resilienceK, 0.0);
        QCOMPARE(summary.leftDisbalanceCount + summary.rightDisbalanceCount, 0);
    }

    void shortSectorListIsAnError()
    {
        Scan scan;
        // Finger 3 is cut to four sectors, which must make computeOrganValues return false.
        scan.owned[3]->sectors.resize(4);
        std::vector<OrganMapEntry> organs = organTable();
        OrganBalanceSummary summary;
        QVERIFY(!computeOrganValues(scan.records, organs, summary));
        Scan missing;
        // A null record must also make computeOrganValues return false.
        missing.records[8] = nullptr;
        QVERIFY(!computeOrganValues(missing.records, organs, summary));
    }

    void groupValues()
    {
        std::vector<OrganMapEntry> organs(4);
        organs[0].leftValue = 2;
        organs[0].rightValue = 4;
        organs[1].leftValue = kMissingSide;
        organs[1].rightValue = 6;
        organs[2].leftValue = 4;
        organs[2].rightValue = 4;
        organs[3].leftValue = kMissingSide;
        organs[3].rightValue = kMissingSide;
        std::vector<OrganGroupEntry> groups(5);
        groups[0].organs = { 0, 1 }; // left only from organ 0
        groups[1].organs = { 1 }; // no left side at all
        groups[2].organs = { 0, 0, 2 }; // organ 0 weighs twice
        groups[3].organs = {};
        groups[4].organs = { 3 };
        double mean = -1;
        // Each group side is the mean of its members' present values on that side, skipping
        // kMissingSide: group 0's left uses only organ 0 (2), its right averages 4 and 6 to 5, and
        // its value is (2 + 5) / 2 = 3.5.
        computeGroupValues(groups, organs, mean);
        QCOMPARE(groups[0].leftValue, 2.0);
        QCOMPARE(groups[0].rightValue, 5.0);
        QCOMPARE(groups[0].value, 3.5);
        // 3 / 3.5 * 100 = 600/7, about 85.71.
        QVERIFY(qAbs(groups[0].disbalance - 3 * 200.0 / 7) < 1e-9);
        QCOMPARE(groups[1].leftValue, kMissingSide);
        QCOMPARE(groups[1].value, 6.0);
        QCOMPARE(groups[1].disbalance, 0.0);
        // Group 2's left is (2 + 2 + 4) / 3 = 8/3; with right 4 its disbalance is (4/3) / (10/3) *
        // 100 = 40.
        QCOMPARE(groups[2].leftValue, 8.0 / 3);
        QCOMPARE(groups[2].rightValue, 4.0);
        QCOMPARE(groups[3].leftValue, kMissingSide);
        // A group with no member values gets value 0 and keeps kMissingSide on both sides.
        QCOMPARE(groups[3].value, 0.0);
        QCOMPARE(groups[4].value, 0.0);
        QCOMPARE(groups[4].rightValue, kMissingSide);
        // The mean averages disbalance only over groups that have both sides, here groups 0 and 2;
        // one-sided and empty groups are left out.
        QVERIFY(qAbs(mean - (groups[0].disbalance + groups[2].disbalance) / 2) < 1e-12);

        std::vector<OrganGroupEntry> oneSided(1);
        oneSided[0].organs = { 1 };
        computeGroupValues(oneSided, organs, mean);
        // With no two-sided group the mean is 0 rather than a division by zero.
        QCOMPARE(mean, 0.0);
    }

    // The organs ini of a full scan, read by an independent ini reader.
    void organsIni()
    {
        Scan scan;
        // Doshas: Pitta's organs all get 6 on both sides; the others stay at 5.
        std::vector<OrganMapEntry> organs = organTable();
        // Every finger/sector pair listed for these organ indices is set to 6.
        for (int organ : { 41, 0, 1, 27, 29, 8, 9, 10, 12, 13, 40 })
            for (const auto &[finger, sector] : organs[std::size_t(organ)].fingersSectors)
                scan.set(finger, sector, 6.0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("organs.ini"));
        std::vector<OrganMapEntry> organsW;
        OrganBalanceSummary summary;
        OrganBalanceSummary summaryW;
        // writeOrgansIni fills organs and organsW itself (darkRingFingers passes them empty) along
        // with one summary per variant.
        QVERIFY(writeOrgansIni(scan.records, path, organs, organsW, summary, summaryW));
        QCOMPARE(int(organs.size()), 51);
        QCOMPARE(int(organsW.size()), 50);
        // The script prints one line per check in order, so each index of lines below matches one
        // print call.
        const QString output = PythonIni::run(
                QStringLiteral(
                        "print(','.join(p.sections()))\n"
                        "def rows(s): return len([k for k in p[s] if k.startswith('Name')])\n"
                        "print(rows('organs'), rows('organsW'), rows('vertebras'), rows('vertebrasW'))\n"
                        "o = p['organs']\n"
                        "print(o['Name0'], o['ShowInOrgans0'], o['FingersSectors0'], o['ShowInOrgans50'])\n"
                        "print(p['systems']['Organs0'], p['teeth']['index0'], p['teeth']['meridians0'])\n"
                        "print(p['teeth']['vertebra0'], p['teethW']['vertebra0'])\n"
                        "d = p['doshas']\n"
                        "print(round(sum(float(d['perc%d' % i]) for i in range(3)), 9), d['dev0'], d['dev1'])\n"
                        "print(list(d)[-6:])\n"
                        "print(p['organsW']['Name28'], p['organs']['resiliencek'])\n"),
                path);
        const QStringList lines = output.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0),
                 QStringLiteral("organs,systems,meridians,vertebras,teeth,doshas,organsW,systemsW,"
                                "meridiansW,vertebrasW,teethW,doshasW"));
        // Rows are counted by their Name keys: 51 and 50 organs, 26 and 25 vertebras.
        QCOMPARE(lines.value(1), QStringLiteral("51 50 26 25"));
        // Strings are written in quotes; FingersSectors joins finger/sector pairs with '|', left
        // pair (7, 0) first, and organ 50 has ShowInOrgans 0.
        QCOMPARE(lines.value(2), QStringLiteral("\"Cardiovascular system\" 1 \"7|0|2|5\" 0"));
        // Group sections list their members as '|'-joined organ indices; teeth link to meridians
        // the same way.
        QCOMPARE(lines.value(3), QStringLiteral("\"41|24|38|39|27|32|31|14\" 11 \"4|11\""));
        QCOMPARE(lines.value(4), QStringLiteral("\"20|21|24|25\" \"20|21|23|24\""));
        // Vata sits at 5 (dev 0), Pitta at 6 (dev 20); the three shares add up to 300.
        QCOMPARE(lines.value(5), QStringLiteral("300.0 0.000000000000000 20.000000000000000"));
        // The dev keys come before the perc keys, and the six together end the doshas section.
        QCOMPARE(lines.value(6),
                 QStringLiteral("['dev0', 'dev1', 'dev2', 'perc0', 'perc1', 'perc2']"));
        // Numbers are written with fifteen decimals; resiliencek is 0 because every organ mean
        // here is 5 or 6.
        QCOMPARE(lines.value(7),
                 QStringLiteral("\"Mammary glands, Respiratory system\" 0.000000000000000"));

        // Shrinking finger 0 makes the computation fail, and writeOrgansIni must then return false
        // and leave no file at the target path.
        scan.owned[0]->sectors.resize(2);
        const QString failed = dir.filePath(QStringLiteral("short.ini"));
        QVERIFY(!writeOrgansIni(scan.records, failed, organs, organsW, summary, summaryW));
        QVERIFY(!QFile::exists(failed));
    }

    // Dark ring fingers: the eight organs shown only on fingers 3 and 8 have 0 on both sides, a
    // disbalance of 100, and count as right-dominated in both variants, up to the scan summary.
    void darkRingFingers()
    {
        Scan scan;
        // Zeroing every sector of fingers 3 and 8 puts organs mapped only there into the both-zero
        // case from organBalance.
        for (int finger : { 3, 8 })
            for (SectorResult &s : scan.owned[std::size_t(finger)]->sectors)
                s.EnergyI = 0.0;
        QTemporaryDir dir;
        const QDir folder(dir.path());
        std::vector<OrganMapEntry> organs;
        std::vector<OrganMapEntry> organsW;
        OrganBalanceSummary summary;
        OrganBalanceSummary summaryW;
        QVERIFY(writeOrgansIni(scan.records, folder.filePath(QStringLiteral("organs.ini")), organs,
                               organsW, summary, summaryW));
        QStringList dark;
        // An exact comparison works because the both-zero case yields exactly 100.
        for (const OrganMapEntry &organ : organs)
            if (organ.disbalance == 100.0)
                dark.append(QString::fromStdString(organ.name));
        QCOMPARE(dark,
                 QStringList({ "Pancreas", "Pituitary gland", "Adrenals", "Urogenital system",
                               "Epiphysis", "Hypothalamus", "Nervous system", "Spleen" }));
        IniFile ini(folder.filePath(QStringLiteral("organs.ini")), true);
        ini.parse();
        for (const char *section : { "organs", "organsW" }) {
            // The organs ini uses lower-case keys; the summary exposes the same counts under
            // mixed-case keys in its common section.
            QCOMPARE(ini.getInt(section, "rightdisbalanceorganscount", -1), 8);
            QCOMPARE(ini.getInt(section, "leftdisbalanceorganscount", -1), 0);
            QCOMPARE(ini.getDouble(section, "rightbalanceenergydomination", -1), 0.0);
        }

        // The scan summary copies the counts from the organs ini beside the finger records.
        for (int f = 0; f < 10; ++f)
            QVERIFY(scan.owned[std::size_t(f)]->writeIni(
                    folder.filePath(QLatin1String(f < 5 ? "R" : "L") + QString::number(f % 5 + 1)
                                    + QStringLiteral(".ini"))));
        // The finger records above are named R1..R5 for fingers 0..4 and L1..L5 for 5..9; a
        // calibration file with a device type is also written and passed to the summary call.
        DeviceCalibration calibration;
        calibration.Device.set(DeviceType::LUMIVEX3);
        const QString calibrationPath = folder.filePath(QStringLiteral("calibration.ini"));
        QVERIFY(calibration.writeIni(calibrationPath));
        const QString summaryPath = folder.filePath(QStringLiteral("summary.ini"));
        // The folder is passed with a trailing slash and holds the finger records, the calibration
        // file and the organs ini.
        QVERIFY(writeScanSummaryIni(dir.path() + QLatin1Char('/'), summaryPath, true,
                                    calibrationPath));
        IniFile written(summaryPath, true);
        written.parse();
        QCOMPARE(written.getInt("common", "RightDisbalanceOrgansCount", -1), 8);
        // The women's variant count goes into a key ending in W.
        QCOMPARE(written.getInt("common", "RightDisbalanceOrgansCountW", -1), 8);
    }

    // A dosha whose organs lack one side is the mean of the side present, not of the marker.
    void doshaDeviationsIgnoreMissingSides()
    {
        // Dosha 0 has only a right side of 6.
        std::vector<OrganGroupEntry> doshas(3);
        doshas[0].leftValue = kMissingSide;
        doshas[0].rightValue = 6;
        doshas[0].value = 6;
        doshas[1].leftValue = doshas[1].rightValue = doshas[1].value = 5;
        doshas[2].leftValue = doshas[2].rightValue = doshas[2].value = 4;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("d.ini"));
        {
            // Scoping destroys the writer before the same path is opened for reading.
            IniFile ini(path, false);
            ini.writeSection("doshas");
            writeDoshaDeviations(ini, doshas);
        }
        IniFile ini(path, true);
        ini.parse();
        // Dosha values 6, 5 and 4 average 5, so their shares are 6/5 and 4/5 of it: perc0 120 and
        // perc2 80, with dev0 at 20.
        QCOMPARE(ini.getDouble("doshas", "dev0", 0), 20.0);
        QCOMPARE(ini.getDouble("doshas", "perc0", 0), 120.0);
        QCOMPARE(ini.getDouble("doshas", "perc2", 0), 80.0);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_OrganValues)
#include "tst_organvalues.moc"
