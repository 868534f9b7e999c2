/*
 * Tests the experiment calculator from start to finish. Fixture pictures are drawn from seeded
 * glow frames into a temporary folder, and a JSON job naming them is parsed by
 * CalculationJob::fromJson. The job is then calculated by ExperimentCalculator against the build's
 * mapping folder, and the written data file is loaded back and checked. For the full scan, the
 * same pictures also go through the file-driven finger analysis and the scan-folder analysis, and
 * their INI outputs must match the data file value by value. Other slots cover the remaining
 * experiment types, a series of drawn frames, refusals that must leave no output file, malformed
 * JSON jobs, and the command-line tool run as a separate process.
 */
#include "analysis/devicecalibration.h"
#include "analysis/deviceinfo.h"
#include "analysis/glowsequences.h"
#include "analysis/inifile.h"
#include "analysis/scanfolderanalysis.h"
#include "calc/calculationjob.h"
#include "calc/experimentcalculator.h"
#include "calc/glowframes.h"
#include "data/auraparams.h"
#include "data/auraparam.h"
#include "data/datafile.h"
#include "data/fingerdeviceinfo.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/lvddocument.h"
#include "params/analysisparams.h"
#include "params/calibrationparams.h"
#include "params/chakraparam.h"
#include "params/chakraparams.h"
#include "params/diagramparams.h"
#include "params/enneagramparams.h"
#include "params/lifestyleparams.h"
#include "params/organ.h"
#include "params/organsparams.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <random>

namespace {

// Finger codes indexed by the job's finger number 0..9, right hand first: index 0 is R1, index 2
// is R3 and index 8 is L4. The refusal texts expected below (right thumb, right middle finger,
// left ring finger) follow this order.
const char *const kCodes[10] = { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" };
// Folder of mapping files produced by the build. Every calculation in this file uses it, and
// initTestCase checks that f.map exists there.
const QString kMaps = QStringLiteral(LUMIVEX_BINARY_DIR "/projections");
// Device description used as every finger entry's text by default. The ellipse refusals put an
// ellipse{...} part in front of it.
const QString kEmulatorText = QStringLiteral("device{type=EMULATOR|chipid=%cid%E30A51C7|gain=3}");

// A glow picture of the cameras' size saved at the path: every finger of the fixture a little
// different, as real fingers are.
void savePicture(const QString &path, unsigned seed, const GlowFrames::GlowShape &shape = {})
{
    // glowFrame yields one byte per pixel, row after row with no padding, so row y starts at y *
    // width. QImage scan lines may be padded, so the rows are copied one at a time rather than as
    // a single block.
    const std::vector<std::uint8_t> frame = GlowFrames::glowFrame(
        ExperimentCalculator::frameWidth, ExperimentCalculator::frameHeight, seed, shape);
    QImage picture(ExperimentCalculator::frameWidth, ExperimentCalculator::frameHeight,
                   QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(picture.scanLine(y), frame.data() + std::size_t(y) * std::size_t(picture.width()),
                    std::size_t(picture.width()));
    // QVERIFY inside this void helper records the failure and returns from the helper only.
    QVERIFY(picture.save(path, "PNG"));
}

// Each finger index gets its own glow: band grows by 2 and brightness by 4 per index. For example,
// finger 0 gets band 26 and brightness 200, and finger 9 gets band 44 and brightness 236. Indices
// 0, 3, 6 and 9 also get one gap entry {40 * finger, 25}. Left-hand indices 5..9 therefore glow
// wider and brighter than the right hand.
GlowFrames::GlowShape fingerShape(int finger)
{
    GlowFrames::GlowShape shape;
    shape.band = 26 + 2 * finger;
    shape.brightness = 200 + 4 * finger;
    if (finger % 3 == 0)
        shape.gaps = { { 40.0 * finger, 25.0 } };
    return shape;
}

// The fixture: ten finger pictures "R1.png" .. "L5.png" in the folder.
void makePictures(const QDir &dir)
{
    // Seeds 500 + f make every picture the same on each run, so results compared across runs or
    // across files depend only on what a test changes.
    for (int f = 0; f < 10; ++f)
        savePicture(dir.filePath(QLatin1String(kCodes[f]) + QStringLiteral(".png")),
                    unsigned(500 + f), fingerShape(f));
}

// Every entry uses the same centre, cx 185 and cy 157. The text defaults to the emulator
// description, and the ellipse refusals pass a longer text here.
QJsonObject fingerEntry(int finger, const QString &picture, const QString &text = kEmulatorText)
{
    return { { "finger", finger }, { "cx", 185 }, { "cy", 157 }, { "picture", picture },
             { "text", text } };
}

// Person, timestamps and multiplier are fixed for every job. Multiplier 1.25 equals the
// EnergyMultiplier the full-scan test writes into its reference calibration and expects back in
// the data file. type is compared with the data file's experiment type, and 2 is read back as
// FULL_SCAN.
QJsonObject jobObject(int type, const QJsonArray &fingers = {})
{
    return { { "type", type },         { "name", "Ann Berg" },      { "sex", 1 },
             { "birthday", "1984-05-17" }, { "comments", "calm" },   { "created", 1700000000 },
             { "modified", 1700000100 }, { "multiplier", 1.25 },     { "fingers", fingers } };
}

// One entry per finger 0..9, naming the pictures makePictures writes. The names are relative and
// are resolved against the folder path passed to fromJson.
QJsonArray fullScanFingers()
{
    QJsonArray fingers;
    for (int f = 0; f < 10; ++f)
        fingers.append(fingerEntry(f, QLatin1String(kCodes[f]) + QStringLiteral(".png")));
    return fingers;
}

// Calculates the job (pictures relative to folder) into out; the error text, empty on success.
QString calculate(const QJsonObject &object, const QDir &folder, const QString &out)
{
    // An empty return value means success, so every failure must produce a non-empty text.
    QString error;
    const CalculationJob job =
        CalculationJob::fromJson(QJsonDocument(object).toJson(), folder.path(), &error);
    // fromJson marks a refused job with a negative type and fills error.
    if (job.type < 0)
        return QStringLiteral("job refused: ") + error;
    // An empty reason is replaced, because callers compare the result with an empty QString and
    // would otherwise take the failure for a success.
    if (!ExperimentCalculator(kMaps).calculate(job, out, &error))
        return error.isEmpty() ? QStringLiteral("failed without a reason") : error;
    return QString();
}

} // namespace

class tst_ExperimentCalculator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The check runs once before all slots, so missing mapping files fail the run here with
        // this message instead of inside each calculation.
        QVERIFY2(QFile::exists(QDir(kMaps).filePath(QStringLiteral("f.map"))),
                 "the build generates the mapping files");
    }

    // The calculated full scan carries what the program's whole-scan analysis writes for the same
    // pictures (its chakra values and its organs, as the data file's readers see them), and every
    // other result of a full scan.
    void fullScanHoldsTheAnalysisValues()
    {
        // Both temporary folders are removed when the slot returns, so they must live until the
        // last comparison.
        QTemporaryDir in;
        QTemporaryDir reference;
        const QDir pictures(in.path());
        makePictures(pictures);
        const QString out = pictures.filePath(QStringLiteral("scan.lvd"));
        // Output scan.lvd is written beside the pictures. The job's relative picture names resolve
        // against the same folder.
        QCOMPARE(calculate(jobObject(2, fullScanFingers()), pictures, out), QString());

        // The same pictures through the file-driven analysis and the scan folder.
        const QDir ref(reference.path());
        // The reference calibration uses the emulator device to match the finger texts and
        // multiplier 1.25 to match the job. It must be written before analyseFingerFile reads it
        // through calibrationPath.
        DeviceCalibration calibration;
        calibration.MidIntensity = 130;
        calibration.EnergyMultiplier = 1.25;
        calibration.Device.set(DeviceType::EMULATOR);
        const QString calibrationPath = ref.filePath(QStringLiteral("calibration.ini"));
        QVERIFY(calibration.writeIni(calibrationPath));
        // Pictures are copied so that the reference analysis writes its per-finger INI files into
        // its own folder. A negative return from analyseFingerFile means the finger failed.
        for (int f = 0; f < 10; ++f) {
            const QString code = QLatin1String(kCodes[f]);
            QVERIFY(QFile::copy(pictures.filePath(code + QStringLiteral(".png")),
                                ref.filePath(code + QStringLiteral(".png"))));
            GlowAnalysis record;
            QVERIFY(analyseFingerFile(ref.filePath(code + QStringLiteral(".png")), f,
                                      ref.filePath(code + QStringLiteral(".ini")), calibrationPath,
                                      nullptr, record)
                    >= 0);
        }
        // analyseScanFolder fills the chakra and organ INI files named here. Those files are the
        // reference values read below.
        ScanFolderOutputs outputs;
        outputs.calibrationPath = calibrationPath;
        outputs.chakraPath = ref.filePath(QStringLiteral("chakras.ini"));
        outputs.organsPath = ref.filePath(QStringLiteral("organs.ini"));
        // The folder path is passed with a trailing slash.
        QVERIFY(analyseScanFolder(reference.path() + QLatin1Char('/'), outputs));

        DataFile data;
        // The calculator's own output, read back through DataFile as the program's windows would.
        // created must equal the job's created seconds, taken as UTC.
        QVERIFY(data.load(out));
        QCOMPARE(data.expType(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(data.userName(), QStringLiteral("Ann Berg"));
        QCOMPARE(data.comments(), QStringLiteral("calm"));
        QCOMPARE(data.created(), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));

        // Keys are Value, Align and Asymmetry followed by the chakra index 0..6 in section common.
        // QCOMPARE on doubles is a fuzzy comparison, so tiny rounding differences between the two
        // paths pass.
        IniFile chakras(outputs.chakraPath, true);
        chakras.parse();
        const ChakraParams *chakraSet = data.chakraParams();
        QVERIFY(chakraSet->loaded());
        for (int i = 0; i < 7; ++i) {
            const std::string n = std::to_string(i);
            QCOMPARE(chakraSet->chakras()[i]->value(), chakras.getDouble("common", "Value" + n, -1));
            QCOMPARE(chakraSet->chakras()[i]->align(), chakras.getDouble("common", "Align" + n, -1));
            QCOMPARE(chakraSet->chakras()[i]->asymmetry(),
                     chakras.getDouble("common", "Asymmetry" + n, -1));
        }
        // A positive midValue shows the summary over the seven chakras was filled, not only the
        // individual values.
        QVERIFY(chakraSet->midValue() > 0);

        // The person is a woman: the "W" organ table, 50 organs.
        IniFile organs(outputs.organsPath, true);
        organs.parse();
        const QVector<Organ *> &organList = data.organsParams()->organs();
        // Sex 1 selects the organsW table, and the data file must hold all 50 of its organs in the
        // same order.
        QCOMPARE(organList.size(), 50);
        int pairs = 0;
        for (int i = 0; i < organList.size(); ++i) {
            const std::string n = std::to_string(i);
            QCOMPARE(organList[i]->name(),
                     QString::fromStdString(organs.getString("organsW", "Name" + n, "", true)));
            // Names are compared for every organ, while values are compared only for paired
            // organs.
            if (!organList[i]->isPair())
                continue;
            ++pairs;
            QCOMPARE(organList[i]->leftValue(), organs.getDouble("organsW", "Left_value" + n, -1));
            QCOMPARE(organList[i]->rightValue(), organs.getDouble("organsW", "Right_value" + n, -1));
            // The data file keeps balance where the reference keeps disbalance: a Disbalance of 12
            // must appear as a balance of 88.
            QCOMPARE(organList[i]->balance(),
                     100 - organs.getDouble("organsW", "Disbalance" + n, -1));
        }
        // Requiring more than 30 pairs keeps the loop from passing while comparing almost nothing.
        QVERIFY(pairs > 30);

        // Every other result is there for the windows too: fingers with pictures, the three
        // energy-field views, the summary, calibration, diagram, organ groups, lifestyle,
        // enneagram.
        const QVector<FingerParam *> fingers = data.fingerParams()->fingers();
        QCOMPARE(fingers.size(), 10);
        for (const FingerParam *finger : fingers) {
            // Each of the ten fingers must carry its picture, a positive area and energy, some
            // sectors, and the emulator device from its entry text.
            QVERIFY(!finger->picture().isNull());
            QVERIFY(finger->area() > 0);
            QVERIFY(finger->energy() > 0);
            QCOMPARE(finger->sectors().size() > 0, true);
            QCOMPARE(finger->deviceInfo()->device()->name(), QStringLiteral("EMULATOR"));
        }
        const AuraParams *field = data.auraParams();
        QVERIFY(field->loaded());
        // The three views must each have an area, an image and sectors.
        for (const AuraParam *view : { field->left(), field->front(), field->right() }) {
            QVERIFY(view->area() > 0);
            QVERIFY(!view->image().isNull());
            QVERIFY(!view->sectors().isEmpty());
        }
        const AnalysisParams *analysis = data.analysisParams();
        QVERIFY(analysis->loaded());
        QVERIFY(analysis->energy() > 0);
        QVERIFY(analysis->stress() > 0);
        // The fixture's left fingers glow wider and brighter: the left side dominates.
        QVERIFY(analysis->leftDisbalanceOrgansCount() > 0);
        QVERIFY(analysis->leftBalanceEnergyDomination() > 0);
        QVERIFY(analysis->energyReserve() > 0);
        QCOMPARE(data.calibrationParams()->energyMultiplier(), 1.25);
        QCOMPARE(data.calibrationParams()->device()->name(), QStringLiteral("EMULATOR"));
        // These sizes are fixed by the result windows' layouts: 25 diagram values per side, 12
        // meridians, 32 teeth and 3 doshas.
        QCOMPARE(data.diagramParams()->leftValues().size(), 25);
        QCOMPARE(data.organsParams()->meridians().size(), 12);
        QCOMPARE(data.organsParams()->teeths().size(), 32);
        QCOMPARE(data.organsParams()->doshas().size(), 3);
        QVERIFY(data.lifestyleParams()->loaded());
        QVERIFY(data.lifestyleParams()->value(0) > 0);
        QVERIFY(data.enneagramParams()->loaded());
    }

    // Fingers, people and days differ: another glow gives other results.
    void differentGlowsDiffer()
    {
        QTemporaryDir in;
        const QDir dir(in.path());
        makePictures(dir);
        const QString first = dir.filePath(QStringLiteral("first.lvd"));
        QCOMPARE(calculate(jobObject(2, fullScanFingers()), dir, first), QString());
        // R5 is finger index 4, whose fixture shape is band 34 and brightness 216. Its picture is
        // replaced by band 18, brightness 150 and a new seed, while the other nine pictures stay
        // identical.
        GlowFrames::GlowShape dimmer = fingerShape(4);
        dimmer.brightness = 150;
        dimmer.band = 18;
        savePicture(dir.filePath(QStringLiteral("R5.png")), 900, dimmer);
        const QString second = dir.filePath(QStringLiteral("second.lvd"));
        QCOMPARE(calculate(jobObject(2, fullScanFingers()), dir, second), QString());
        DataFile a;
        DataFile b;
        QVERIFY(a.load(first));
        QVERIFY(b.load(second));
        // The changed glow must lower the total energy and alter chakra index 3, which shows the
        // change reaches both the analysis and the chakras.
        QVERIFY(b.analysisParams()->energy() < a.analysisParams()->energy());
        QVERIFY(b.chakraParams()->chakras()[3]->value() != a.chakraParams()->chakras()[3]->value());
    }

    // The other kinds each in the form their result window reads.
    void otherKinds_data()
    {
        // Each row gives the experiment type, the finger index of each picture, the records text
        // for series types, and the number of fingers the data file must hold.
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<int>>("fingers");
        QTest::addColumn<QString>("records");
        QTest::addColumn<int>("fingerCount");
        // The stress test sends finger 8 and finger 3, which is one finger from each hand.
        QTest::newRow("stress test") << 4 << QVector<int> { 8, 3 } << QString() << 2;
        QTest::newRow("one finger") << 8 << QVector<int> { 2, 2, 2, 2, 2 } << QString() << 5;
        // Before/after sends two full sets of ten fingers, but the main finger list holds ten.
        QTest::newRow("before/after")
                << 5 << QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }
                << QString() << 10;
        // Series types send no pictures, only records joined by the !expdatasplitter! marker. One
        // of the records here is a lbl entry.
        QTest::newRow("environment")
                << 1 << QVector<int>()
                << "!expdatasplitter!1700000000;5021;101.5!expdatasplitter!1700000010;5100;99"
                   "!expdatasplitter!lbl;1;breath"
                << 0;
        QTest::newRow("meditation") << 6 << QVector<int>()
                                    << "!expdatasplitter!1700000000;4000;90" << 0;
    }
    void otherKinds()
    {
        QFETCH(int, type);
        QFETCH(QVector<int>, fingers);
        QFETCH(QString, records);
        QFETCH(int, fingerCount);
        QTemporaryDir in;
        const QDir dir(in.path());
        QJsonArray entries;
        // Pictures are named p0.png, p1.png and so on, so the same finger can appear several
        // times, as in the one-finger row. Seeds 700 + i keep these pictures different from each
        // other.
        for (int i = 0; i < fingers.size(); ++i) {
            const QString name = QStringLiteral("p%1.png").arg(i);
            savePicture(dir.filePath(name), unsigned(700 + i), fingerShape(fingers[i]));
            entries.append(fingerEntry(fingers[i], name));
        }
        QJsonObject job = jobObject(type, entries);
        // records is inserted for every row, so finger types receive an empty string.
        job.insert(QStringLiteral("records"), records);
        const QString out = dir.filePath(QStringLiteral("out.lvd"));
        QCOMPARE(calculate(job, dir, out), QString());
        DataFile data;
        QVERIFY(data.load(out));
        QCOMPARE(int(data.expType()), type);
        QCOMPARE(data.fingerParams()->fingers().size(), fingerCount);
        for (const FingerParam *finger : data.fingerParams()->fingers())
            QVERIFY(finger->energy() > 0);
        switch (type) {
        case 4:
            QVERIFY(data.analysisParams()->loaded());
            QVERIFY(data.analysisParams()->energy() > 0);
            // Looking up FINGER_4L must return the entry of that finger, which is finger index 8
            // in the stress-test row.
            QCOMPARE(data.fingerParams()->get(FingerType::FINGER_4L)->finger(),
                     int(FingerType::FINGER_4L));
            QVERIFY(data.calibrationParams()->loaded());
            break;
        case 8:
            QVERIFY(data.calibrationParams()->loaded());
            break;
        case 5:
            // The variant selected with true must also hold ten fingers with an energy field,
            // chakras and a positive analysis energy.
            QCOMPARE(data.fingerParams(true)->fingers().size(), 10);
            QVERIFY(data.auraParams(true)->loaded());
            QVERIFY(data.chakraParams(true)->loaded());
            QVERIFY(data.analysisParams(true)->energy() > 0);
            break;
        default: {
            // Type 1 keeps its series under plotdata and type 6 under meddata, and both the plots
            // and plote values must be written.
            const QString node = type == 1 ? QStringLiteral("plotdata") : QStringLiteral("meddata");
            QVERIFY(!data.getString(node, QStringLiteral("plots")).isEmpty());
            QVERIFY(!data.getString(node, QStringLiteral("plote")).isEmpty());
        }
        }
    }

    // A series of drawn frames is measured by the analysis: its areas follow the glows drawn.
    void drawnSeriesIsMeasured()
    {
        QTemporaryDir in;
        const QDir dir(in.path());
        QJsonArray frames;
        for (int i = 0; i < 3; ++i) {
            // Three frames of finger 3, each ten seconds apart, with band widening 20, 30, 40. No
            // picture file is given, only a seed and a shape.
            QJsonObject shape { { "band", 20 + 10 * i } };
            frames.append(QJsonObject { { "time", 1700000000 + 10 * i }, { "finger", 3 },
                                        { "seed", 40 + i }, { "shape", shape } });
        }
        QJsonObject job = jobObject(1);
        job.insert(QStringLiteral("frames"), frames);
        const QString out = dir.filePath(QStringLiteral("env.lvd"));
        QCOMPARE(calculate(job, dir, out), QString());
        LVDDocument document;
        QVERIFY(document.load(out));
        // plots is base64 of a QDataStream: a quint32 count, then for each point a double value, a
        // quint32 label and a qint32 time.
        const QByteArray bytes = QByteArray::fromBase64(
            document.getString(QStringLiteral("lumivex/plotdata"), QStringLiteral("plots")).toLatin1());
        QDataStream stream(bytes);
        // The precision is set explicitly so the values are read as 64-bit doubles.
        stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
        quint32 count = 0;
        stream >> count;
        QCOMPARE(count, quint32(3));
        QVector<double> areas;
        for (quint32 i = 0; i < count; ++i) {
            double value = 0;
            quint32 label = 0;
            qint32 time = 0;
            stream >> value >> label >> time;
            // Points must keep frame order, with times 1700000000, +10 and +20.
            QCOMPARE(time, qint32(1700000000 + 10 * int(i)));
            areas.append(value);
        }
        QVERIFY(areas[0] > 0);
        // Wider bands must give strictly larger measured areas, in order.
        QVERIFY(areas[0] < areas[1]);
        QVERIFY(areas[1] < areas[2]);
    }

    // What cannot be calculated is refused with its reason, and no file is written.
    void refusals_data()
    {
        // reason only needs to appear inside the returned error text, not be equal to it.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a finger missing") << "missing" << "has no picture of the left ring finger";
        QTest::newRow("no glow") << "dark" << "the picture of the right middle finger (R3) shows no glow";
        // Glow everywhere, or nothing but noise: no ring around a fingertip.
        QTest::newRow("all white") << "white"
                                   << "the picture of the right middle finger (R3) shows no glow ring";
        QTest::newRow("noise") << "noise"
                               << "the picture of the right middle finger (R3) shows no glow ring";
        QTest::newRow("half alight") << "half"
                                     << "the picture of the right middle finger (R3) shows no glow ring";
        QTest::newRow("fixed ellipse of NaN")
            << "nan ellipse" << "the ellipse sent with the right middle finger (R3) is malformed";
        QTest::newRow("fixed ellipse of Infinity")
            << "inf ellipse" << "the ellipse sent with the right middle finger (R3) is malformed";
        QTest::newRow("no image") << "garbage" << "the picture of the right middle finger (R3) is no image";
        QTest::newRow("stress test of one hand") << "one hand" << "a finger of each hand";
        QTest::newRow("series without measurement") << "empty series" << "no measurement";
        QTest::newRow("malformed measurement") << "bad series" << "malformed measurement";
        QTest::newRow("calibration run") << "calibration" << "nothing to calculate";
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir in;
        const QDir dir(in.path());
        makePictures(dir);
        QJsonArray fingers = fullScanFingers();
        QJsonObject job = jobObject(2, fingers);
        if (kind == QLatin1String("missing")) {
            // Index 8 is L4, the left ring finger, so the job has nine fingers.
            fingers.removeAt(8);
            job = jobObject(2, fingers);
        } else if (kind == QLatin1String("dark")) {
            QImage dark(ExperimentCalculator::frameWidth, ExperimentCalculator::frameHeight,
                        QImage::Format_Grayscale8);
            // A uniform picture at level 5 leaves R3 with no glow at all.
            dark.fill(5);
            QVERIFY(dark.save(dir.filePath(QStringLiteral("R3.png"))));
        } else if (kind == QLatin1String("white") || kind == QLatin1String("noise")
                   || kind == QLatin1String("half")) {
            QImage picture(ExperimentCalculator::frameWidth, ExperimentCalculator::frameHeight,
                           QImage::Format_Grayscale8);
            // White starts at 255 everywhere. Noise overwrites each pixel with the low byte of
            // mt19937 seeded 7. Half blackens the left half of every row. In each case R3 is left
            // with no glow ring.
            picture.fill(255);
            std::mt19937 random(7);
            for (int y = 0; y < picture.height(); ++y) {
                uchar *row = picture.scanLine(y);
                for (int x = 0; x < picture.width(); ++x) {
                    if (kind == QLatin1String("noise"))
                        row[x] = uchar(random() & 0xFF);
                    else if (kind == QLatin1String("half") && x < picture.width() / 2)
                        row[x] = 0;
                }
            }
            QVERIFY(picture.save(dir.filePath(QStringLiteral("R3.png"))));
        } else if (kind.endsWith(QLatin1String(" ellipse"))) {
            // The first word of kind, nan or inf, becomes the third number of R3's
            // ellipse{185|157|...|40|4.71} text.
            fingers[2] = fingerEntry(2, QStringLiteral("R3.png"),
                                     QStringLiteral("ellipse{185|157|%1|40|4.71}")
                                                 .arg(kind.section(QLatin1Char(' '), 0, 0))
                                             + kEmulatorText);
            job = jobObject(2, fingers);
        } else if (kind == QLatin1String("garbage")) {
            // R3.png holds plain text, so it decodes as no image.
            QFile file(dir.filePath(QStringLiteral("R3.png")));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("no picture");
        } else if (kind == QLatin1String("one hand")) {
            // Fingers 2 and 3 are both right-hand fingers, which a stress test must not accept.
            job = jobObject(4, { fingerEntry(2, QStringLiteral("R3.png")),
                                 fingerEntry(3, QStringLiteral("R4.png")) });
        } else if (kind == QLatin1String("empty series")) {
            job = jobObject(1);
            // The only record is a lbl entry, so the series has no measurement.
            job.insert(QStringLiteral("records"), QStringLiteral("!expdatasplitter!lbl;0;x"));
        } else if (kind == QLatin1String("bad series")) {
            job = jobObject(1);
            // The record's second field is not a number.
            job.insert(QStringLiteral("records"), QStringLiteral("!expdatasplitter!12;x;3"));
        } else {
            // Type 3 is the calibration run, which has nothing to calculate.
            job = jobObject(3, fingers);
        }
        const QString out = dir.filePath(QStringLiteral("out.lvd"));
        const QString error = calculate(job, dir, out);
        QVERIFY2(error.contains(reason), qPrintable(error));
        // Every refusal must leave no output file, not even a partial one.
        QVERIFY(!QFile::exists(out));
    }

    // Jobs that are no jobs are refused before anything is calculated.
    void malformedJobs_data()
    {
        // Each JSON must be refused by fromJson alone, with type -1 and a non-empty error.
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no object") << QByteArray("[1, 2]");
        QTest::newRow("no type") << QByteArray("{\"fingers\": []}");
        QTest::newRow("type out of range") << QByteArray("{\"type\": 12}");
        QTest::newRow("finger out of range")
                << QByteArray("{\"type\": 2, \"fingers\": [{\"finger\": 10, \"picture\": \"a.png\"}]}");
        QTest::newRow("finger without picture")
                << QByteArray("{\"type\": 2, \"fingers\": [{\"finger\": 1}]}");
        QTest::newRow("shape out of range")
                << QByteArray("{\"type\": 2, \"fingers\": [{\"finger\": 1, \"picture\": \"a.png\","
                              " \"shape\": {\"band\": 1e9}}]}");
        QTest::newRow("frame time out of range")
                << QByteArray("{\"type\": 1, \"frames\": [{\"finger\": 1, \"time\": -5}]}");
        // A zero multiplier is refused even though every other field is absent.
        QTest::newRow("multiplier zero") << QByteArray("{\"type\": 2, \"multiplier\": 0}");
    }
    void malformedJobs()
    {
        QFETCH(QByteArray, json);
        QString error;
        QCOMPARE(CalculationJob::fromJson(json, QStringLiteral("/tmp"), &error).type, -1);
        QVERIFY(!error.isEmpty());
    }

    // The command runs every job it is given, reports each failure on its own line and writes
    // the files of the jobs that succeeded.
    void command()
    {
        QTemporaryDir in;
        const QDir dir(in.path());
        makePictures(dir);
        // QVERIFY inside the lambda returns from the lambda only.
        const auto writeJob = [&](const QString &name, const QJsonObject &job) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(job).toJson());
        };
        writeJob(QStringLiteral("good.json"), jobObject(2, fullScanFingers()));
        QJsonArray missing = fullScanFingers();
        // Removing index 0 drops R1, so the bad job's error must name the right thumb.
        missing.removeAt(0);
        writeJob(QStringLiteral("bad.json"), jobObject(2, missing));
        QProcess process;
        // After --maps and its folder, the arguments come in pairs of job file and output file.
        process.start(QStringLiteral(LUMIVEX_BINARY_DIR "/lumivex_calculate"),
                      { QStringLiteral("--maps"), kMaps, dir.filePath(QStringLiteral("good.json")),
                        dir.filePath(QStringLiteral("good.lvd")),
                        dir.filePath(QStringLiteral("bad.json")),
                        dir.filePath(QStringLiteral("bad.lvd")) });
        // The process gets up to 300 seconds, since it runs two full-scan jobs.
        QVERIFY(process.waitForFinished(300000));
        // Exit code 1 when at least one job failed. The good job must still be written and the bad
        // job's output must be absent.
        QCOMPARE(process.exitCode(), 1);
        const QString errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
        // The single failure is one line on stderr, starting with the job path followed by ": ".
        QCOMPARE(errors.count(QLatin1Char('\n')), 0);
        QVERIFY2(errors.startsWith(dir.filePath(QStringLiteral("bad.json")) + QStringLiteral(": ")),
                 qPrintable(errors));
        QVERIFY(errors.contains(QStringLiteral("right thumb")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("good.lvd"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("bad.lvd"))));
        DataFile data;
        QVERIFY(data.load(dir.filePath(QStringLiteral("good.lvd"))));
        QCOMPARE(data.expType(), ExperimentTypes::FULL_SCAN);

        QProcess usage;
        // A job path without its output path is a usage error and must exit with code 2.
        usage.start(QStringLiteral(LUMIVEX_BINARY_DIR "/lumivex_calculate"),
                    { dir.filePath(QStringLiteral("good.json")) });
        QVERIFY(usage.waitForFinished(60000));
        QCOMPARE(usage.exitCode(), 2);
    }
};

QTEST_MAIN(tst_ExperimentCalculator)
#include "tst_experimentcalculator.moc"
