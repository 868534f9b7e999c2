/*
 * Tests writeScanSummaryIni, which reads the finger record files of a folder, plus any organs ini,
 * diagram ini and calibration file there, and writes one summary ini. The helpers write finger
 * records whose energies add up to a chosen total, raw ini text, and a calibration file holding
 * only a device type. The tests cover energy scaling for a two-finger scan, resilience and balance
 * values taken from the organs ini, the energy reserve taken from the diagram hs, and failure on a
 * missing finger or an unwritable path.
 */
#include "analysis/devicecalibration.h"
#include "analysis/inifile.h"
#include "analysis/scansummaryini.h"
#include "analysis/sectorlayout.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Finger-record files whose energies add up to `total`, in the folder.
void writeFingers(const QDir &dir, bool fullScan, double total)
{
    // A full scan has ten records, R1 to L5 for fingers 0 to 9. Otherwise there are two, L for
    // finger 5 and R for finger 0. Each record gets an equal share of the total, so 40 over ten is
    // 4 apiece.
    const QStringList names = fullScan
            ? QStringList { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" }
            : QStringList { "L", "R" };
    for (int i = 0; i < names.size(); ++i) {
        GlowAnalysis record;
        record.Finger = fullScan ? i : (i == 0 ? 5 : 0);
        record.sectors = SectorLayout(record.Finger).sectors();
        record.Energy = total / names.size();
        QVERIFY(record.writeIni(dir.filePath(names[i] + QStringLiteral(".ini"))));
    }
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Writes calibration.ini with only the device type set and returns its path for
// writeScanSummaryIni.
QString calibrationOf(const QDir &dir, DeviceType::Type type)
{
    DeviceCalibration calibration;
    calibration.Device.set(type);
    const QString path = dir.filePath(QStringLiteral("calibration.ini"));
    calibration.writeIni(path);
    return path;
}

} // namespace

class tst_ScanSummaryIni : public QObject
{
    Q_OBJECT

private slots:
    // Two fingers count five times their sum; ZETT moves the energy towards the middle band.
    void energy_data()
    {
        // A two-finger sum of 9.98 gives 5 × 9.98 = 49.9. ZETT then gives 56.9 for 49.9, keeps 50
        // and 67 (13.4 × 5), and turns 70 (14 × 5) into 62.
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("twoFingerSum");
        QTest::addColumn<double>("energy");
        QTest::newRow("five times the sum") << int(DeviceType::LUMIVEX) << 9.98 << 49.9;
        QTest::newRow("ZETT below 50") << int(DeviceType::ZETT) << 9.98 << 56.9;
        QTest::newRow("ZETT at 50") << int(DeviceType::ZETT) << 10.0 << 50.0;
        QTest::newRow("ZETT at 67") << int(DeviceType::ZETT) << 13.4 << 67.0;
        QTest::newRow("ZETT above 67") << int(DeviceType::ZETT) << 14.0 << 62.0;
    }
    void energy()
    {
        QFETCH(int, type);
        QFETCH(double, twoFingerSum);
        QFETCH(double, energy);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        writeFingers(dir, false, twoFingerSum);
        // A two-finger scan never reads these.
        writeText(dir.filePath(QStringLiteral("organs.ini")), "[organs]\nresiliencek=1\n");
        writeText(dir.filePath(QStringLiteral("diagram.ini")), "[common]\nhs=5\n");
        const QString out = dir.filePath(QStringLiteral("summary.ini"));
        // false selects the two-finger reading of the folder.
        QVERIFY(writeScanSummaryIni(tmp.path(), out, false,
                                    calibrationOf(dir, DeviceType::Type(type))));
        IniFile ini(out, true);
        ini.parse();
        // A tolerance is used because 5 × 9.98 need not equal 49.9 exactly.
        QVERIFY(qAbs(ini.getDouble("common", "Energy", -1) - energy) < 1e-9);
        // No glow area: the first generation's floor 1; the mean Stress 0 for ZETT.
        QCOMPARE(ini.getDouble("common", "Stress", -1), type == DeviceType::ZETT ? 0.0 : 1.0);
        // Both read getDouble's default of −1, so neither key was written and the organs and
        // diagram files in the folder were not used.
        QCOMPARE(ini.getDouble("common", "Resilience", -1), -1.0);
        QCOMPARE(ini.getDouble("common", "EnergyReserve", -1), -1.0);
    }

    // Resilience from base = Energy - Stress x 10 = 40 - 10 and the organs ini's coefficients.
    void fullScan_data()
    {
        // With k = 13.5 both resiliences are 50. With k = 100 they fall to 5 and 0, and with k =
        // −25 both are held at 100.
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("kW");
        QTest::addColumn<double>("resilience");
        QTest::addColumn<double>("resilienceW");
        QTest::newRow("half way") << 13.5 << 13.5 << 50.0 << 50.0;
        QTest::newRow("negative") << 100.0 << 100.0 << 5.0 << 0.0;
        QTest::newRow("above 100") << -25.0 << -25.0 << 100.0 << 100.0;
    }
    void fullScan()
    {
        QFETCH(double, k);
        QFETCH(double, kW);
        QFETCH(double, resilience);
        QFETCH(double, resilienceW);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        // Ten records of 4 each. A full scan's Energy is their sum of 40, with no factor of five.
        writeFingers(dir, true, 40.0);
        // The organsW section has no rightbalanceenergydomination, so
        // RightBalanceEnergyDominationW reads 0. Its other keys override the organs values in the
        // W results.
        writeText(dir.filePath(QStringLiteral("organs.ini")),
                  QStringLiteral("[organs]\nleftbalanceenergydomination=1.5\n"
                                 "rightbalanceenergydomination=2.5\nleftdisbalanceorganscount=3\n"
                                 "rightdisbalanceorganscount=4\nresiliencek=%1\n"
                                 "[organsW]\nleftbalanceenergydomination=5.5\n"
                                 "rightdisbalanceorganscount=7\nresiliencek=%2\n")
                          .arg(k)
                          .arg(kW)
                          .toUtf8());
        writeText(dir.filePath(QStringLiteral("diagram.ini")), "[common]\nhs=42.25\n");
        const QString out = dir.filePath(QStringLiteral("summary.ini"));
        QVERIFY(writeScanSummaryIni(tmp.path(), out, true,
                                    calibrationOf(dir, DeviceType::LUMIVEX)));
        IniFile ini(out, true);
        ini.parse();
        QVERIFY(qAbs(ini.getDouble("common", "Energy", -1) - 40.0) < 1e-9);
        QCOMPARE(ini.getDouble("common", "LeftBalanceEnergyDomination", -1), 1.5);
        QCOMPARE(ini.getDouble("common", "LeftBalanceEnergyDominationW", -1), 5.5);
        QCOMPARE(ini.getDouble("common", "RightBalanceEnergyDominationW", -1), 0.0);
        QCOMPARE(ini.getInt("common", "RightDisbalanceOrgansCount", -1), 4);
        QCOMPARE(ini.getInt("common", "RightDisbalanceOrgansCountW", -1), 7);
        QVERIFY(qAbs(ini.getDouble("common", "Resilience", -1) - resilience) < 1e-9);
        QVERIFY(qAbs(ini.getDouble("common", "ResilienceW", -1) - resilienceW) < 1e-9);
        // The energy reserve is the diagram's hs, copied unchanged.
        QCOMPARE(ini.getDouble("common", "EnergyReserve", -1), 42.25);
    }

    void diagramWithoutOrgansWritesNoReserve()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        writeFingers(dir, true, 40.0);
        writeText(dir.filePath(QStringLiteral("diagram.ini")), "[common]\nhs=42.25\n");
        const QString out = dir.filePath(QStringLiteral("summary.ini"));
        // With no organs ini and no calibration path, the hs in the diagram does not become an
        // energy reserve, although the energy is still written.
        QVERIFY(writeScanSummaryIni(tmp.path(), out, true, QString()));
        IniFile ini(out, true);
        ini.parse();
        QCOMPARE(ini.getDouble("common", "EnergyReserve", -1), -1.0);
        QVERIFY(ini.getDouble("common", "Energy", -1) > 0);
    }

    void missingFingerWritesNothing()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        writeFingers(dir, true, 40.0);
        // Without R3.ini the call fails and no summary file is created.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("R3.ini"))));
        const QString out = dir.filePath(QStringLiteral("summary.ini"));
        QVERIFY(!writeScanSummaryIni(tmp.path(), out, true, QString()));
        QVERIFY(!QFile::exists(out));
    }

    void unwritableSummaryIsReported()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        writeFingers(dir, false, 10.0);
        // The output path lies in folders that do not exist, so the call must return false.
        QVERIFY(!writeScanSummaryIni(tmp.path(), dir.filePath(QStringLiteral("no/such/out.ini")),
                                     false, QString()));
    }
};

QTEST_GUILESS_MAIN(tst_ScanSummaryIni)
#include "tst_scansummaryini.moc"
