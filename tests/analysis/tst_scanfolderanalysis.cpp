#include "analysis/inifile.h"
#include "analysis/numerichelpers.h"
#include "analysis/projectionfiles.h"
#include "analysis/scanfolderanalysis.h"
#include "analysis/sectorlayout.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char *const kCodes[10] = { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" };

// A scan folder: ten finger records whose sectors all have EnergyI 5, and their pictures.
void makeScan(const QDir &dir)
{
    for (int f = 0; f < 10; ++f) {
        GlowAnalysis record;
        record.Finger = f;
        record.Area = 100;
        record.sectors = SectorLayout(f).sectors();
        for (SectorResult &s : record.sectors)
            s.EnergyI = 5.0;
        record.CountourSize = kContourRays;
        for (int k = 0; k < kContourRays; ++k) {
            record.contour[std::size_t(k)].angle = k * 2 * kPi / kContourRays;
            record.contour[std::size_t(k)].innerRadius = 10;
            record.contour[std::size_t(k)].outerRadius = 30;
        }
        record.CX = record.CY = 40;
        record.Theta = 3 * kPi / 2;
        record.filtered[100] = 50;
        QVERIFY(record.writeIni(dir.filePath(QLatin1String(kCodes[f]) + QStringLiteral(".ini"))));
        QImage picture(80, 80, QImage::Format_Grayscale8);
        picture.fill(100);
        QVERIFY(picture.save(dir.filePath(QLatin1String(kCodes[f]) + QStringLiteral(".png"))));
    }
    // A mapping that shows finger 1 at one pixel of every view.
    QByteArray mapping(kProjectionMappingBytes, char(255));
    mapping[0] = char(1 << 4);
    mapping[2] = char(5);
    for (const char *view : { "r", "f", "l" }) {
        QFile file(dir.filePath(QStringLiteral("map_") + QLatin1String(view)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mapping);
    }
}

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

QStringList written(const QDir &out)
{
    return out.entryList(QDir::Files, QDir::Name);
}

} // namespace

class tst_ScanFolderAnalysis : public QObject
{
    Q_OBJECT

private slots:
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
        QCOMPARE(view.getInt("common", "area", -1), 1);
        IniFile organs(QDir(out.path()).filePath(QStringLiteral("organs.ini")), true);
        organs.parse();
        QCOMPARE(organs.getDouble("organs", "Value0", -1), 5.0);
    }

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

    // The lifestyle spheres get the organ tables even without an organs ini.
    void lifestyleWithoutOrgansIni()
    {
        QTemporaryDir in;
        QTemporaryDir out;
        makeScan(QDir(in.path()));
        ScanFolderOutputs o;
        o.lifestylePath = QDir(out.path()).filePath(QStringLiteral("lifestyle.ini"));
        QVERIFY(analyseScanFolder(in.path(), o));
        QCOMPARE(written(QDir(out.path())), QStringList({ "lifestyle.ini" }));
        IniFile ini(o.lifestylePath, true);
        ini.parse();
        QCOMPARE(ini.getDouble("common", "physical", -1), 100.0);
        QCOMPARE(ini.getDouble("common", "sleepingW", -1), 100.0);
    }

    void missingFingerWritesNothing()
    {
        QTemporaryDir in;
        QTemporaryDir out;
        makeScan(QDir(in.path()));
        QVERIFY(QFile::remove(QDir(in.path()).filePath(QStringLiteral("L3.ini"))));
        QVERIFY(!analyseScanFolder(in.path(), allOutputs(QDir(out.path()), QDir(in.path()))));
        QVERIFY(written(QDir(out.path())).isEmpty());
    }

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

    void unwritableOutputIsReported()
    {
        QTemporaryDir in;
        QTemporaryDir out;
        makeScan(QDir(in.path()));
        ScanFolderOutputs o;
        o.chakraPath = QDir(out.path()).filePath(QStringLiteral("missing/chakras.ini"));
        o.enneagramPath = QDir(out.path()).filePath(QStringLiteral("enneagram.ini"));
        QStringList failed;
        QVERIFY(!analyseScanFolder(in.path(), o, &failed));
        QCOMPARE(failed, QStringList({ o.chakraPath }));
        QVERIFY(QFile::exists(o.enneagramPath));
    }
};

QTEST_GUILESS_MAIN(tst_ScanFolderAnalysis)
#include "tst_scanfolderanalysis.moc"
