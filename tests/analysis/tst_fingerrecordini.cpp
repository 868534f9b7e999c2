/*
 * Checks that a GlowAnalysis record survives being written to and read back from an ini file, and
 * how the reader handles short, oversized, negative or missing input. A synthetic glow frame is
 * analysed live to fill a record. That record is written with writeIni, read back into a fresh
 * record with readIni, and compared field by field, with doubles compared to a relative tolerance.
 * One test runs a Python ini parser over the written file to check section order, quoting and list
 * lengths. The others hand-write small files to check finger-dependent sector lists, clamping of
 * the contour size, and fields left as they were or read empty when keys are absent.
 */
#include "analysis/glowsequences.h"
#include "analysis/sectorlayout.h"

#include "pythonini.h"
#include "syntheticframes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Analyses a 370 x 285 synthetic glow frame (seed 4) for the given finger. VarSCal gets a value
// with 17 significant digits and Stress gets 0.1, which has no exact binary form, so the round
// trip tests the precision of the written numbers.
std::unique_ptr<GlowAnalysis> analysedRecord(int finger)
{
    std::vector<std::uint8_t> frame = SyntheticFrames::glowFrame(370, 285, 4);
    auto record = std::make_unique<GlowAnalysis>();
    LiveAnalysisSettings settings;
    settings.currentFinger = finger;
    // 1000 exceeds the frame's diagonal of about 467, so a circle of this radius around any point
    // in the frame covers all of it.
    settings.eraseRadius = 1000;
    analyseLiveFrame(frame.data(), 370, 285, settings, *record);
    record->VarSCal = 12.345678901234567;
    record->Stress = 0.1;
    return record;
}

// QVERIFY returns only from this helper, so a failed open records a test failure but the calling
// test carries on.
void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Below magnitude 1 the tolerance is an absolute 1e-15. For a = 12.345678901234567 it is about
// 1.2e-14, a few units in the last place, so the text form must keep nearly every digit.
bool sameDouble(double a, double b)
{
    return qAbs(a - b) <= 1e-15 * qMax(1.0, qAbs(a));
}

// Integer fields must match exactly; angles and derived ratios go through sameDouble.
void compareSectors(const SectorResult &a, const SectorResult &b)
{
    QCOMPARE(a.Name, b.Name);
    QCOMPARE(a.NameW, b.NameW);
    QVERIFY(sameDouble(a.StartAngle, b.StartAngle));
    QVERIFY(sameDouble(a.EndAngle, b.EndAngle));
    QCOMPARE(a.Area, b.Area);
    QCOMPARE(a.InnerArea, b.InnerArea);
    QCOMPARE(a.Intencity, b.Intencity);
    QCOMPARE(a.OuterContourArea, b.OuterContourArea);
    QVERIFY(sameDouble(a.MidIntencity, b.MidIntencity));
    QVERIFY(sameDouble(a.OuterFormCoeff, b.OuterFormCoeff));
    QVERIFY(sameDouble(a.Energy, b.Energy));
    QVERIFY(sameDouble(a.EnergyI, b.EnergyI));
    QCOMPARE(a.StartContourIndex, b.StartContourIndex);
    QCOMPARE(a.EndContourIndex, b.EndContourIndex);
}

} // namespace

class tst_FingerRecordIni : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        auto written = analysedRecord(1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("R2.ini"));
        QVERIFY(written->writeIni(path));

        auto read = std::make_unique<GlowAnalysis>();
        read->stat = written->stat; // the reader reads as many statistics groups as the list holds
        // Clearing every group means any matching value after the read can only have come from the
        // file.
        for (SectorResult &s : read->stat)
            s = SectorResult();
        QVERIFY(read->readIni(path));
        QCOMPARE(read->Intensity, written->Intensity);
        QCOMPARE(read->Area, written->Area);
        QCOMPARE(read->RemovedArea, written->RemovedArea);
        QCOMPARE(read->SumX, written->SumX);
        QCOMPARE(read->Finger, 1);
        QVERIFY(sameDouble(read->MidIntensity, written->MidIntensity));
        QVERIFY(sameDouble(read->Energy, written->Energy));
        QVERIFY(sameDouble(read->InnerArea, written->InnerArea));
        QCOMPARE(read->MaxDistance, written->MaxDistance);
        QCOMPARE(read->CountourSize, written->CountourSize);
        QCOMPARE(read->OuterContourArea, written->OuterContourArea);
        QVERIFY(sameDouble(read->OuterContourLength, written->OuterContourLength));
        // Compares all kContourRays rays, not only the first CountourSize of them.
        for (int k = 0; k < kContourRays; ++k) {
            const ContourRay &a = read->contour[std::size_t(k)];
            const ContourRay &b = written->contour[std::size_t(k)];
            QCOMPARE(a.innerX, b.innerX);
            QCOMPARE(a.outerY, b.outerY);
            QCOMPARE(a.innerRadius, b.innerRadius);
            QCOMPARE(a.outerRadius, b.outerRadius);
            QVERIFY(sameDouble(a.angle, b.angle));
        }
        QVERIFY(sameDouble(read->CX, written->CX));
        QVERIFY(sameDouble(read->Theta, written->Theta));
        // The histograms are compared as whole arrays, every bin included.
        QVERIFY(read->spectrum == written->spectrum);
        QVERIFY(read->filtered == written->filtered);
        QCOMPARE(read->sectors.size(), written->sectors.size());
        for (std::size_t i = 0; i < written->sectors.size(); ++i)
            compareSectors(read->sectors[i], written->sectors[i]);
        // read->stat has the same length as written->stat because of the copy above, so indexing
        // it by written's size stays in range.
        for (std::size_t i = 0; i < written->stat.size(); ++i)
            compareSectors(read->stat[i], written->stat[i]);
        compareSectors(read->SectorTop, written->SectorTop);
        compareSectors(read->SectorBottom, written->SectorBottom);
        QVERIFY(sameDouble(read->VarSCal, written->VarSCal));
        QVERIFY(sameDouble(read->VarR, written->VarR));
        QVERIFY(sameDouble(read->Stress, written->Stress));
    }

    // The file's sections, in order, as an independent ini reader sees them; a sector whose two
    // names are equal has no "NameW" key.
    void sectionsSeenByConfigParser()
    {
        auto record = analysedRecord(1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("R2.ini"));
        QVERIFY(record->writeIni(path));
        // The script refers to the parsed file as p; each print gives one line, and those lines
        // are checked in order below.
        const QString output = PythonIni::run(
                QStringLiteral("s = p['sectors']\n"
                               "print(','.join(p.sections()))\n"
                               "print(s['Name3'], s['NameW3'], 'NameW0' in s)\n"
                               "print(len(p['contour']['inner'].strip('\"').split('|')))\n"
                               "print(p['common']['Finger'], p['contour']['CountourSize'])\n"),
                path);
        const QStringList lines =
                output.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("common,contour,ellipse,spectrum,sectors,stat"));
        // The values come back with their double quotes, so the writer quotes names. NameW3
        // differs from Name3, so it is written.
        QCOMPARE(lines.value(1), QStringLiteral("\"Sacrum, Prostate\" \"Sacrum\" False"));
        // 720 items for 360 rays: two per ray, x then y (the indexing checked in
        // contourSizeIsBounded).
        QCOMPARE(lines.value(2), QStringLiteral("720"));
        QCOMPARE(lines.value(3), QStringLiteral("1 360"));
    }

    void withoutContourTheRaysStayUntouched()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("L1.ini"));
        // The inner list would set ray 0 if the zero contour size allowed any rays to be read.
        writeText(path, "[common]\nFinger=5\n[contour]\nCountourSize=0\ninner=\"1|2\"\n");
        auto record = std::make_unique<GlowAnalysis>();
        record->contour[0].innerX = 77;
        QVERIFY(record->readIni(path));
        QCOMPARE(record->contour[0].innerX, 77);
        QCOMPARE(record->CountourSize, 0);
        QCOMPARE(int(record->sectors.size()), 8); // the thumb's sectors
    }

    // A contour size beyond the record's rays, with lists to match, is read within the 360 rays; a
    // list shorter than the size leaves the remaining rays as they were.
    void contourSizeIsBounded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.ini"));
        QByteArray inner = "inner=\"";
        // Item j of the list is j % 50. Ray k's inner y is item 2k + 1, so ray 359 gets 719 % 50 =
        // 19.
        for (int i = 0; i < 100000; ++i)
            inner += QByteArray::number(i % 50) + '|';
        // Finger 9 gives a 6-sector list, and a 20000-character Name0 tests a very long value.
        writeText(path, "[contour]\nCountourSize=100000\n" + inner + "\"\nouter=\"5|6\"\n"
                        "[common]\nFinger=9\n[sectors]\nName0=\"" + QByteArray(20000, 'n')
                        + "\"\nArea0=12\n");
        auto record = std::make_unique<GlowAnalysis>();
        // The outer list has only two items, which fill ray 0, so ray 1 must keep this -7.
        record->contour[1].outerX = -7;
        QVERIFY(record->readIni(path));
        QCOMPARE(record->CountourSize, kContourRays);
        QCOMPARE(record->contour[359].innerY, (2 * 359 + 1) % 50);
        QCOMPARE(record->contour[0].outerX, 5);
        QCOMPARE(record->contour[0].outerY, 6);
        QCOMPARE(record->contour[1].outerX, -7);
        QCOMPARE(int(record->sectors.size()), 6);
        QCOMPARE(record->sectors[0].Area, 12);
        QCOMPARE(record->sectors[1].Name, std::string()); // a group the file lacks reads empty

        // The file is overwritten with a negative size alone; it clamps to 0.
        writeText(path, "[contour]\nCountourSize=-5\n");
        auto negative = std::make_unique<GlowAnalysis>();
        QVERIFY(negative->readIni(path));
        QCOMPARE(negative->CountourSize, 0);
    }

    void fingerRebuildsTheSectorList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("R5.ini"));
        writeText(path, "[common]\nFinger=4\n[sectors]\nName5=\"Coronary vessels\"\nArea5=3\n");
        auto record = std::make_unique<GlowAnalysis>();
        // Starts from finger 1's layout so that the Finger=4 read must replace the list. Name5 and
        // Area5 then land in the new 6-sector list.
        record->sectors = SectorLayout(1).sectors();
        record->Finger = 1;
        QVERIFY(record->readIni(path));
        QCOMPARE(record->Finger, 4);
        QCOMPARE(int(record->sectors.size()), 6);
        QCOMPARE(record->sectors[5].Area, 3);
        QCOMPARE(record->sectors[2].NameW, std::string()); // absent groups read empty
        // A file that does not exist makes readIni return false.
        QVERIFY(!record->readIni(dir.filePath(QStringLiteral("none.ini"))));
    }
};

QTEST_GUILESS_MAIN(tst_FingerRecordIni)
#include "tst_fingerrecordini.moc"
