/*
 * Tests the scan summaries computed from ten finger records. These cover the names of the diagram
 * rows, chakra pair values and the chakra ini, diagram entry values, the clamped diagram score and
 * the diagram ini, and the stress index across device types. Scan owns the records and exposes
 * them as FingerRecords; a test can null an entry to stand for a missing finger. The written files
 * are read back through PythonIni, so the output is also checked as Python's ini reader sees it.
 */
#include "analysis/devicecalibration.h"
#include "analysis/scansummaries.h"
#include "analysis/sectorlayout.h"

#include "pythonini.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Ten records with their fingers' sectors; sector i (from 0) of finger f has Energy f + i / 10
// and EnergyI 10 f + i.
struct Scan
{
    // Fills every finger's sectors with distinct values. For example, finger 4's sector index 5
    // has Energy 4 + 5/10 = 4.5 and EnergyI 40 + 5 = 45.
    Scan()
    {
        for (int f = 0; f < 10; ++f) {
            owned[std::size_t(f)] = std::make_unique<GlowAnalysis>();
            GlowAnalysis &r = *owned[std::size_t(f)];
            r.Finger = f;
            r.Area = 1000;
            r.sectors = SectorLayout(f).sectors();
            for (std::size_t i = 0; i < r.sectors.size(); ++i) {
                r.sectors[i].Energy = f + i / 10.0;
                r.sectors[i].EnergyI = 10.0 * f + double(i);
            }
            // records points into owned, so nulling an entry models a missing finger while owned
            // still keeps the record alive.
            records[std::size_t(f)] = &r;
        }
    }
    GlowAnalysis &operator[](int finger) { return *owned[std::size_t(finger)]; }
    // Copies the ten pointers for calls that take a vector.
    std::vector<const GlowAnalysis *> list() const
    {
        return std::vector<const GlowAnalysis *>(records.begin(), records.end());
    }

    std::array<std::unique_ptr<GlowAnalysis>, 10> owned;
    FingerRecords records {};
};

// The names each diagram row stands for, right and left.
const char *const kRightNames[kDiagramRows] = {
    "Coronary vessels", "Cerebral zone (vessels)", "Jaw, Teeth right side",
    "Thyroid gland, Throat, Larynx, Trachea", "Cardiovascular system", "Transverse colon",
    "Ascending colon", "Appendix", "Blind gut", "Duodenum", "Liver", "Right kidney",
    "Spine - cervical zone", "Spine - thorax zone", "Spine - lumbar zone", "Sacrum, Prostate",
    "Urogenital system", "Nervous system", "Immune system", "Thyroid gland", "Epiphysis",
    "Pituitary gland", "Hypothalamus", "Spleen", "Respiratory system",
};
const char *const kLeftNames[kDiagramRows] = {
    "Coronary vessels", "Cerebral zone (vessels)", "Jaw, Teeth left side",
    "Thyroid gland, Throat, Larynx, Trachea", "Cardiovascular system", "Transverse colon",
    "Descending colon", "Sigmoid colon", "Rectum, Prostate", "Liver", "Right part of heart",
    "Left kidney", "Spine - cervical zone", "Spine - thorax zone", "Spine - lumbar zone",
    "Sacrum, Prostate", "Urogenital system", "Nervous system", "Immune system", "Thyroid gland",
    "Epiphysis", "Pituitary gland", "Hypothalamus", "Spleen", "Respiratory system",
};

// For each row, the entry's sector number counts from 1, and the sector's Name must equal the
// listed name. A second finger is checked only when secondFinger is not negative.
void checkNames(const std::array<DiagramEntry, kDiagramRows> &entries,
                const char *const (&names)[kDiagramRows])
{
    for (int row = 0; row < kDiagramRows; ++row) {
        const DiagramEntry &e = entries[std::size_t(row)];
        const SectorLayout layout(e.finger);
        QCOMPARE(layout.sectors().at(std::size_t(e.sector - 1)).Name, std::string(names[row]));
        if (e.secondFinger >= 0) {
            const SectorLayout second(e.secondFinger);
            QCOMPARE(second.sectors().at(std::size_t(e.secondSector - 1)).Name,
                     std::string(names[row]));
        }
    }
}

} // namespace

class tst_ScanSummaries : public QObject
{
    Q_OBJECT

private slots:
    void diagramRowsNameTheirSectors()
    {
        checkNames(rightDiagramEntries(), kRightNames);
        checkNames(leftDiagramEntries(), kLeftNames);
    }

    // The asymmetry is the second norm minus the first, clamped to ±2, so 5 − 0 gives −2. The
    // alignment rows fit 100 − 100/3 × |asymmetry|: 1.5 gives 50 and 2 gives 33.3.
    void chakraPairs_data()
    {
        QTest::addColumn<double>("firstNorm");
        QTest::addColumn<double>("secondNorm");
        QTest::addColumn<double>("asymmetry");
        QTest::addColumn<double>("alignment");
        QTest::newRow("equal") << 1.5 << 1.5 << 0.0 << 100.0;
        QTest::newRow("second larger by 1.5") << 0.5 << 2.0 << 1.5 << 50.0;
        QTest::newRow("second larger by 2") << 0.0 << 2.0 << 2.0 << 100.0 / 3;
        QTest::newRow("first larger by 5, limited") << 5.0 << 0.0 << -2.0 << 100.0 / 3;
    }
    void chakraPairs()
    {
        QFETCH(double, firstNorm);
        QFETCH(double, secondNorm);
        QFETCH(double, asymmetry);
        QFETCH(double, alignment);
        // The pair is finger 6 first and finger 1 second, compared on their SectorBottom halves.
        Scan scan;
        scan[6].SectorBottom.NormArea = firstNorm;
        scan[1].SectorBottom.NormArea = secondNorm;
        scan[6].SectorBottom.EnergyI = 3;
        scan[1].SectorBottom.EnergyI = 5;
        scan[6].SectorTop.NormArea = 100; // the other half plays no part
        double value = 0;
        double a = 0;
        double align = 0;
        QVERIFY(chakraPairValues(scan.records, 6, 1, false, value, a, align));
        // The value is the mean of the two EnergyI values, (3 + 5) / 2 = 4.
        QCOMPARE(value, 4.0);
        QCOMPARE(a, asymmetry);
        QCOMPARE(align, alignment);
    }

    void chakraFile()
    {
        Scan scan;
        scan[5].SectorTop.EnergyI = 2; // chakra 5: left and right thumbs, upper half
        scan[0].SectorTop.EnergyI = 4;
        scan[0].SectorTop.NormArea = 1;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chakras.ini"));
        // The 21 values are seven chakra triples of value, asymmetry and alignment. Chakra 5 sits
        // at 15, 16 and 17.
        std::array<double, 21> values {};
        QVERIFY(writeChakraSummary(scan.records, path, values));
        // The value is (2 + 4) / 2 = 3. The asymmetry is 1, and the alignment is 100 − 100/3 for
        // that asymmetry.
        QCOMPARE(values[15], 3.0);
        QCOMPARE(values[16], 1.0);
        QCOMPARE(values[17], 100.0 - 100.0 / 3);
        // Python sees a single section, common, with 21 keys. The numbers are written with fifteen
        // decimals.
        const QString output = PythonIni::run(
                QStringLiteral("c = p['common']\n"
                               "print(','.join(p.sections()), len(c))\n"
                               "print(c['Value5'], c['Asymmetry5'], c['Align0'])\n"),
                path);
        QCOMPARE(output,
                 QStringLiteral("common 21\n3.000000000000000 1.000000000000000 "
                                "100.000000000000000\n"));

        // With record 3 nulled the summary fails and no file is left at the new path.
        scan.records[3] = nullptr;
        const QString missing = dir.filePath(QStringLiteral("missing.ini"));
        QVERIFY(!writeChakraSummary(scan.records, missing, values));
        QVERIFY(!QFile::exists(missing));
    }

    void diagramValues()
    {
        Scan scan;
        // Row 0 right: finger 4, sector 6 (index 5).
        QCOMPARE(*diagramEntryValue(scan.records, rightDiagramEntries()[0], false), 4.5);
        QCOMPARE(*diagramEntryValue(scan.records, rightDiagramEntries()[0], true), 45.0);
        // Row 11 right: the mean of finger 2 sector 5 and finger 4 sector 4.
        QCOMPARE(*diagramEntryValue(scan.records, rightDiagramEntries()[11], false),
                 ((2 + 0.4) + (4 + 0.3)) / 2);
        // A short sector list is an error, not a read beside it.
        scan[4].sectors.resize(3);
        QVERIFY(!diagramEntryValue(scan.records, rightDiagramEntries()[0], false));
        QVERIFY(!diagramSum(scan.records, false));
        // Nulling finger 4 makes right row 9 fail as well.
        scan.records[4] = nullptr;
        QVERIFY(!diagramEntryValue(scan.records, rightDiagramEntries()[9], true));
    }

    // Each row sets every sector alike.
    void diagramScoreIsLimited_data()
    {
        QTest::addColumn<double>("energy"); // every sector's Energy
        QTest::addColumn<double>("energyI"); // every sector's EnergyI
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("score");
        // 50 values per sum.
        QTest::newRow("first generation") << 0.5 << 0.6 << int(DeviceType::LUMIVEX)
                                          << 25.0 + 30.0 / 3;
        QTest::newRow("later generation") << 0.5 << 0.6 << int(DeviceType::LUMIVEX3)
                                          << 25.0 + 30.0 * 0.25;
        // The Energy sum 50 × 3 = 150 already lies above 100, and the score is held at 100. An
        // Energy sum of −150 is held at 0.
        QTest::newRow("above 100") << 3.0 << 10.0 << int(DeviceType::UNKNOWN) << 100.0;
        QTest::newRow("below 0") << -3.0 << 0.0 << int(DeviceType::ZETT) << 0.0;
    }
    void diagramScoreIsLimited()
    {
        QFETCH(double, energy);
        QFETCH(double, energyI);
        QFETCH(int, type);
        QFETCH(double, score);
        Scan scan;
        for (int f = 0; f < 10; ++f) {
            for (SectorResult &s : scan[f].sectors) {
                s.Energy = energy;
                s.EnergyI = energyI;
            }
        }
        DeviceCalibration calibration;
        calibration.Device.set(DeviceType::Type(type));
        // A tolerance is used because 30/3 and the summing order need not give exact doubles.
        QVERIFY(qAbs(*diagramScore(scan.records, calibration) - score) < 1e-9);
    }

    void diagramFile()
    {
        Scan scan;
        DeviceCalibration calibration;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("diagram.ini"));
        QVERIFY(writeDiagramSummary(scan.records, calibration, path));
        const QString output = PythonIni::run(
                QStringLiteral("r = p['right']\n"
                               "l = p['left']\n"
                               "print(','.join(p.sections()), r['count'], l['count'])\n"
                               "print(r['Name15'], r['NameW15'], 'NameW0' in r)\n"
                               "print(r['Finger11'], r['Sector11'], r['Value0'], l['ValueI24'])\n"
                               "print(float(p['common']['hs']))\n"),
                path);
        const QStringList lines = output.split(QLatin1Char('\n'));
        // Both sides have 25 rows, and the summary score goes into a common section.
        QCOMPARE(lines.value(0), QStringLiteral("right,left,common 25 25"));
        // Python keeps the quotes around the written names. Row 15 has a short NameW, and row 0
        // has none.
        QCOMPARE(lines.value(1), QStringLiteral("\"Sacrum, Prostate\" \"Sacrum\" False"));
        QCOMPARE(lines.value(2), QStringLiteral("2 4 4.500000000000000 92.000000000000000"));
        // hs in the file is the same number that diagramScore returns.
        QCOMPARE(lines.value(3).toDouble(), *diagramScore(scan.records, calibration));

        // A two-sector list on finger 8 is too short for the diagram, so writing fails and leaves
        // no file.
        scan[8].sectors.resize(2);
        const QString shortList = dir.filePath(QStringLiteral("short.ini"));
        QVERIFY(!writeDiagramSummary(scan.records, calibration, shortList));
        QVERIFY(!QFile::exists(shortList));
    }

    void stressIndex_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count"); // records 0..count-1
        QTest::addColumn<double>("index");
        // First generation: VarS 20 on every right finger, 10 on every left one.
        QTest::newRow("ten fingers") << int(DeviceType::LUMIVEX) << 10 << 3.0;
        QTest::newRow("nine fingers scale by 10 / 9")
                << int(DeviceType::UNKNOWN) << 9 << (2.0 / 3 + 14.0 / 9 + 1);
        QTest::newRow("none") << int(DeviceType::LUMIVEX) << 0 << 1.0;
        // Later generations: the mean Stress, which is finger + 1.
        QTest::newRow("third generation") << int(DeviceType::LUMIVEX3) << 10 << 5.5;
        QTest::newRow("ZETT") << int(DeviceType::ZETT) << 4 << 2.5 / 1.2;
        QTest::newRow("no records is not NaN") << int(DeviceType::CORVANE) << 0 << 0.0;
    }
    void stressIndex()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(double, index);
        Scan scan;
        std::vector<const GlowAnalysis *> list;
        // Only records 0 to count−1 are passed. Right fingers 0 to 4 get VarS 20 and left fingers
        // get 10.
        for (int f = 0; f < count; ++f) {
            scan[f].VarS = f < 5 ? 20 : 10;
            scan[f].Stress = f + 1;
            list.push_back(scan.records[std::size_t(f)]);
        }
        DeviceCalibration calibration;
        calibration.Device.set(DeviceType::Type(type));
        // The global qualifier reaches the library function, which would otherwise be hidden by
        // this slot of the same name.
        const double result = ::stressIndex(list, calibration);
        // A NaN is checked on its own so that a failure names it, rather than showing only as a
        // failed difference.
        QVERIFY(!std::isnan(result));
        QVERIFY2(qAbs(result - index) < 1e-12, qPrintable(QString::number(result)));
    }

    // With the default calibration, VarS 300 on the right and 0 on the left is held at the ceiling
    // of 10.
    void stressIndexLimits()
    {
        Scan scan;
        for (int f = 0; f < 10; ++f)
            scan[f].VarS = f < 5 ? 300 : 0;
        const DeviceCalibration calibration;
        QCOMPARE(::stressIndex(scan.list(), calibration), 10.0);
        // Fingers without glow do not count.
        for (int f = 0; f < 10; ++f) {
            scan[f].VarS = 50;
            // Only finger 0 has glow area, so the other fingers' VarS 50 is ignored and the index
            // is 2.0.
            scan[f].Area = f == 0 ? 1 : 0;
        }
        QCOMPARE(::stressIndex(scan.list(), calibration), 2.0);
    }
};

QTEST_GUILESS_MAIN(tst_ScanSummaries)
#include "tst_scansummaries.moc"
