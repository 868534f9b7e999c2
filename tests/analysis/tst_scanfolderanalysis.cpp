/*
 * Builds scan folders on disk and checks what analyseScanFolder writes from them. makeScan writes
 * ten finger records, grey pictures and three mapping files, and allOutputs names every output
 * path. The tests then check which files appear, a few values read back through IniFile, and how a
 * missing or unreadable input or an unwritable output is reported. Two tests run SyntheticScan's
 * generated folder instead. One compares every output with the reference ini files and picture
 * digests, and the other runs the scan from inside a one-thread global pool.
 */
#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"
#include "analysis/projectionfiles.h"
#include "analysis/scanfolderanalysis.h"
#include "analysis/sectorlayout.h"

#include "syntheticscan.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

namespace {

// File name stems, indexed by finger number: fingers 0 to 4 are R1 to R5 and fingers 5 to 9 are L1
// to L5.
const char *const kCodes[10] = { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" };

// A scan folder: ten finger records whose sectors all have EnergyI 5, and their pictures.
void makeScan(const QDir &dir)
{
    // Every finger gets the same record apart from its Finger number and its own sector list from
    // SectorLayout, so each organ and lifestyle figure comes from sectors that all hold EnergyI 5.
    for (int f = 0; f < 10; ++f) {
        GlowAnalysis record;
        record.Finger = f;
        record.Area = 100;
        record.sectors = SectorLayout(f).sectors();
        for (SectorResult &s : record.sectors)
            s.EnergyI = 5.0;
        record.CountourSize = kContourRays;
        // The contour rays are spread evenly over a full turn, ray k at angle k·2π/kContourRays.
        // Each spans radius 10 to 30 around the centre 40,40, which is the middle of the 80×80
        // picture.
        for (int k = 0; k < kContourRays; ++k) {
            record.contour[std::size_t(k)].angle = k * 2 * kPi / kContourRays;
            record.contour[std::size_t(k)].innerRadius = 10;
            record.contour[std::size_t(k)].outerRadius = 30;
        }
        record.CX = record.CY = 40;
        record.Theta = 3 * kPi / 2;
        record.filtered[100] = 50;
        // The record is saved as <code>.ini beside a picture <code>.png with the same stem, filled
        // with grey level 100.
        QVERIFY(record.writeIni(dir.filePath(QLatin1String(kCodes[f]) + QStringLiteral(".ini"))));
        QImage picture(80, 80, QImage::Format_Grayscale8);
        picture.fill(100);
        QVERIFY(picture.save(dir.filePath(QLatin1String(kCodes[f]) + QStringLiteral(".png"))));
    }
    // A mapping that shows finger 1 at one pixel of every view.
    QByteArray mapping(kProjectionMappingBytes, char(255));
    mapping[0] = char(1 << 4);
    mapping[2] = char(5);
    // The same mapping is written three times as map_r, map_f and map_l, the names that the
    // "map_%s" template in allOutputs points at.
    for (const char *view : { "r", "f", "l" }) {
        QFile file(dir.filePath(QStringLiteral("map_") + QLatin1String(view)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mapping);
    }
}

// Fills in every output path, so the analysis writes all of them. The mapping template points into
// the input folder, where makeScan left the maps, and every output goes to out.
ScanFolderOutputs allOutputs(const QDir &out, const QDir &in)
{
    ScanFolderOutputs o;
    o.chakraPath = out.filePath(QStringLiteral("chakras.ini"));
    o.diagramPath = out.filePath(QStringLiteral("diagram.ini"));
    o.mappingTemplate = in.filePath(QStringLiteral("map_%s"));
    o.outputTemplate = out.filePath(QStringLiteral("view_%s"));
    o.organsPath = out.filePath(QStringLiteral("organs.ini"));
    o.lifestylePath = out.filePath(QStringLiteral("lifestyle.ini"));
    o.enneagramPath = out.filePath(QStringLiteral("enneagram.ini"));
    return o;
}

// Sorting by name makes the comparison with a fixed list independent of the order the directory
// returns.
QStringList written(const QDir &out)
{
    return out.entryList(QDir::Files, QDir::Name);
}

// The reference outputs of the generated scan: the ini files in tests/data/scanfolder, and the
// SHA-256 of each projection picture decoded (its index rows, then its palette as red, green,
// blue, alpha per entry).
const QString kReferenceFolder = QStringLiteral(LUMIVEX_TEST_DATA_DIR "/scanfolder");

// Hashes only width bytes of each row. For a one-byte-per-pixel indexed picture this skips the
// padding Qt adds to each scan line, so the digest depends on the pixel indices and palette alone
// and not on how the PNG was compressed.
QByteArray decodedDigest(const QImage &picture)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < picture.height(); ++y)
        hash.addData(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width());
    for (const QRgb colour : picture.colorTable()) {
        const char rgba[4] = { char(qRed(colour)), char(qGreen(colour)), char(qBlue(colour)),
                               char(qAlpha(colour)) };
        hash.addData(rgba, 4);
    }
    return hash.result().toHex();
}

// Python's own reading of the picture (zlib and struct only): its summary line and its digest.
QStringList pythonDigest(const QString &path)
{
    // Runs indexedpng.py with --digest on the picture. It is expected to print a summary line and
    // then the digest.
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                  { QStringLiteral(LUMIVEX_SOURCE_DIR "/tests/analysis/indexedpng.py"),
                    QStringLiteral("--digest"), path });
    // On a timeout after 60 s or a nonzero exit, the result is the script's error output as a
    // single entry, so the comparison shows that text in place of the expected two lines.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return { QString::fromUtf8(process.readAllStandardError()) };
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
}

// An unreadable file yields one placeholder line that names its path, so a missing output appears
// as a differing line instead of passing as an empty file.
QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("(cannot read %1)").arg(path) };
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The whole scan of a generated folder, every output into out.
bool analyseGeneratedScan(const QDir &in, const QDir &out)
{
    // The projection maps come from the build, and r.map is checked as the sign that they exist.
    // Without them the scan is not started and the test fails with a warning.
    const QString maps = QStringLiteral(LUMIVEX_BINARY_DIR "/projections");
    if (!QFile::exists(QDir(maps).filePath(QStringLiteral("r.map")))) {
        qWarning("the projection mapping files are missing: the build generates them");
        return false;
    }
    QStringList failed;
    // Counts as success only when the call returns true and no output path ends up in failed.
    return analyseScanFolder(in.path() + QLatin1Char('/'), SyntheticScan::allOutputs(in, out, maps),
                             &failed)
        && failed.isEmpty();
}

} // namespace

class tst_ScanFolderAnalysis : public QObject
{
    Q_OBJECT

private slots:
    // With every path set, three views each give an ini, a picture and a _bw picture, which with
    // the five summaries makes fourteen files.
    void everyOutput()
    {
        QTemporaryDir in;
        QTemporaryDir out;
        makeScan(QDir(in.path()));
        QStringList failed;
        QVERIFY(analyseScanFolder(in.path(), allOutputs(QDir(out.path()), QDir(in.path())), &failed));
        QVERIFY(failed.isEmpty());
        QCOMPARE(written(QDir(out.path())),
                 QStringList({ "chakras.ini", "diagram.ini", "enneagram.ini", "lifestyle.ini",
                               "organs.ini", "view_f.ini", "view_f.png", "view_f_bw.png",
                               "view_l.ini", "view_l.png", "view_l_bw.png", "view_r.ini",
                               "view_r.png", "view_r_bw.png" }));
        IniFile view(QDir(out.path()).filePath(QStringLiteral("view_f.ini")), true);
        view.parse();
        // The view ini reports an area of 1, and organ Value0 is 5.0 because every sector's
        // EnergyI is 5.
        QCOMPARE(view.getInt("common", "area", -1), 1);
        IniFile organs(QDir(out.path()).filePath(QStringLiteral("organs.ini")), true);
        organs.parse();
        QCOMPARE(organs.getDouble("organs", "Value0", -1), 5.0);
    }

    // Only organsPath is set and the other paths stay empty, so only organs.ini may appear. No
    // failed list is passed here.
    void onlyTheNamedOutputs()
    {
        QTemporaryDir in;
        QTemporaryDir out;
        makeScan(QDir(in.path()));
        ScanFolderOutputs o;
        o.organsPath = QDir(out.path()).filePath(QStringLiteral("organs.ini"));
        QVERIFY(analyseScanFolder(in.path(), o));
        QCOMPARE(written(QDir(out.path())), QStringList({ "organs.ini" }));
    }

    // Without the organs ini the lifestyle spheres get empty organ tables (as they get chakra
    // triples of 0 without the chakra file): the organ scores are 0, while the same folder with
    // the organs ini scores its organs, every one at the middle of its band, 100.
    void lifestyleWithoutOrgansIni_data()
    {
        // Each row gives the expected physical and sleepingW scores with and without the organs
        // ini.
        QTest::addColumn<bool>("withOrgans");
        QTest::addColumn<double>("physical");
        QTest::addColumn<double>("sleepingW");
        QTest::newRow("lifestyle alone") << false << 0.0 << 0.0;
        QTest::newRow("with the organs ini") << true << 100.0 << 100.0;
    }
    void lifestyleWithoutOrgansIni()
    {
        QFETCH(bool, withOrgans);
        QFETCH(double, physical);
        QFETCH(double, sleepingW);
        QTemporaryDir in;
        QTemporaryDir out;
        makeScan(QDir(in.path()));
        ScanFolderOutputs o;
        o.lifestylePath = QDir(out.path()).filePath(QStringLiteral("lifestyle.ini"));
        if (withOrgans)
            o.organsPath = QDir(out.path()).filePath(QStringLiteral("organs.ini"));
        // lifestylePath is always set and organsPath only in the second row, so the written list
        // holds one or two files.
        QVERIFY(analyseScanFolder(in.path(), o));
        QCOMPARE(written(QDir(out.path())),
                 withOrgans ? QStringList({ "lifestyle.ini", "organs.ini" })
                            : QStringList({ "lifestyle.ini" }));
        IniFile ini(o.lifestylePath, true);
        ini.parse();
        QCOMPARE(ini.getDouble("common", "physical", -1), physical);
        QCOMPARE(ini.getDouble("common", "sleepingW", -1), sleepingW);
    }

    // A missing L3.ini makes the whole call fail, and the check on the output folder shows that no
    // output was left behind.
    void missingFingerWritesNothing()
    {
        QTemporaryDir in;
        QTemporaryDir out;
        makeScan(QDir(in.path()));
        QVERIFY(QFile::remove(QDir(in.path()).filePath(QStringLiteral("L3.ini"))));
        QVERIFY(!analyseScanFolder(in.path(), allOutputs(QDir(out.path()), QDir(in.path()))));
        QVERIFY(written(QDir(out.path())).isEmpty());
    }

    // R4.png is overwritten with text that is not a picture. The run must fail and write nothing.
    void unreadablePictureIsAnError()
    {
        QTemporaryDir in;
        QTemporaryDir out;
        makeScan(QDir(in.path()));
        QFile picture(QDir(in.path()).filePath(QStringLiteral("R4.png")));
        QVERIFY(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
        picture.write("no picture");
        picture.close();
        QVERIFY(!analyseScanFolder(in.path(), allOutputs(QDir(out.path()), QDir(in.path()))));
        QVERIFY(written(QDir(out.path())).isEmpty());
    }

    // The whole scan of a generated folder of ten glow frames writes exactly the reference ini
    // files and pictures: every ini line, and every decoded pixel and palette entry, as read both
    // by Qt and by Python's own PNG reading.
    void generatedScanMatchesTheReference()
    {
        // SyntheticScan writes the ten glow frames, and analyseGeneratedScan runs them with the
        // build's projection maps.
        QTemporaryDir in;
        QTemporaryDir out;
        QVERIFY(SyntheticScan::writeFolder(QDir(in.path())));
        QVERIFY(analyseGeneratedScan(QDir(in.path()), QDir(out.path())));
        const QDir outputs(out.path());
        const QDir reference(kReferenceFolder);
        const QStringList inis = reference.entryList({ QStringLiteral("*.ini") }, QDir::Files);
        // The reference folder holds eight ini files, and each is compared with the output of the
        // same name.
        QCOMPARE(inis.size(), 8);
        for (const QString &name : inis) {
            const QStringList expected = lines(reference.filePath(name));
            const QStringList actual = lines(outputs.filePath(name));
            // Runs to the longer of the two lists. QStringList::value gives an empty string past
            // the end, so an extra or missing line fails with its line number.
            for (int i = 0; i < std::max(expected.size(), actual.size()); ++i)
                QVERIFY2(actual.value(i) == expected.value(i),
                         qPrintable(QStringLiteral("%1 line %2: %3 instead of %4")
                                        .arg(name)
                                        .arg(i + 1)
                                        .arg(actual.value(i), expected.value(i))));
        }
        // Expected lit-pixel count and SHA-256 of the decoded picture for each projection output.
        const struct
        {
            const char *name;
            int lit; // pixels of an index other than 0
            const char *digest;
        } pictures[] = {
            { "view_r.png", 56365,
              "1e2eba9dee42cb04c565f2b44183770274e0b26437c1ca683aef5ddeb16553ad" },
            { "view_r_bw.png", 58850,
              "0f7f909951d78dace29bb69db03ffcb9e1559697a269679997f4d128560f811b" },
            { "view_f.png", 53284,
              "50f1cbb05c3a79c1de7aa70dd10f9ae07e7e58e40281e5a8dadd9850c671e8c3" },
            { "view_f_bw.png", 55527,
              "9ccb9e533a7f7fee8e9d80b4dd1ec4999382828ce96d696c222503649503098d" },
            { "view_l.png", 56335,
              "338fb9446624135212f9c10ac3d910eb6cc921acefc564629b11e2647069a1e6" },
            { "view_l_bw.png", 58823,
              "c5c4c6dc92117275f3ed106ddd4e6c8e2c37990f48d4a607cd295e2c7761587c" },
        };
        for (const auto &picture : pictures) {
            const QString path = outputs.filePath(QLatin1String(picture.name));
            const QImage image(path);
            // The pictures must be indexed, since decodedDigest reads one byte per pixel.
            QCOMPARE(image.format(), QImage::Format_Indexed8);
            QVERIFY2(decodedDigest(image) == picture.digest, picture.name);
            // Python must agree independently: its summary line ends with the lit count, and its
            // digest must equal the one Qt's decoding gave.
            QCOMPARE(pythonDigest(path),
                     QStringList({ QStringLiteral("600 950 0 %1").arg(picture.lit),
                                   QLatin1String(picture.digest) }));
        }
    }

    // A caller that is itself the only thread of a full pool: the work it hands to the pool runs
    // on it rather than waiting for a thread that never comes.
    void callerOnAFullPool()
    {
        // Runs the generated scan as a task on the global pool after limiting the pool to one
        // thread, so that one thread is the task itself.
        QTemporaryDir in;
        QTemporaryDir out;
        QVERIFY(SyntheticScan::writeFolder(QDir(in.path())));
        QThreadPool *pool = QThreadPool::globalInstance();
        const int previous = pool->maxThreadCount();
        // The previous limit is kept so it can be restored.
        pool->setMaxThreadCount(1);
        const QFuture<bool> scan = QtConcurrent::run(
            pool, [&] { return analyseGeneratedScan(QDir(in.path()), QDir(out.path())); });
        // qWaitFor keeps processing events while it polls, for up to 120 s. A scan stuck waiting
        // on the pool then shows up as a timeout instead of hanging the test run.
        const bool finished = QTest::qWaitFor([&scan] { return scan.isFinished(); }, 120000);
        // The limit is restored before the checks, because a failing QVERIFY returns at once and
        // would leave the global pool at one thread for the tests that follow.
        pool->setMaxThreadCount(previous);
        QVERIFY(finished);
        QVERIFY(scan.result());
        // The same fourteen files as everyOutput.
        QCOMPARE(written(QDir(out.path())).size(), 14);
    }

    void unwritableOutputIsReported()
    {
        QTemporaryDir in;
        QTemporaryDir out;
        makeScan(QDir(in.path()));
        ScanFolderOutputs o;
        // The chakra path lies in a subfolder that does not exist, so only that output can fail.
        o.chakraPath = QDir(out.path()).filePath(QStringLiteral("missing/chakras.ini"));
        o.enneagramPath = QDir(out.path()).filePath(QStringLiteral("enneagram.ini"));
        QStringList failed;
        // The call fails and lists exactly that path, while the enneagram ini is still written, so
        // one failed output does not stop the others.
        QVERIFY(!analyseScanFolder(in.path(), o, &failed));
        QCOMPARE(failed, QStringList({ o.chakraPath }));
        QVERIFY(QFile::exists(o.enneagramPath));
    }
};

QTEST_GUILESS_MAIN(tst_ScanFolderAnalysis)
#include "tst_scanfolderanalysis.moc"
