#include "calc/experimentcalculator.h"

#include "analysis/devicecalibration.h"
#include "analysis/glowsequences.h"
#include "analysis/scanfolderanalysis.h"
#include "analysis/scansummaryini.h"
#include "calc/calculationjob.h"
#include "calc/ininodes.h"
#include "core/fileutils.h"
#include "data/lvddocument.h"
#include "data/lvdnode.h"
#include "plot/plotseries.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <cstring>
#include <map>
#include <memory>

namespace {

const char *const kRecordNames[10] = { "R1", "R2", "R3", "R4", "R5",
                                       "L1", "L2", "L3", "L4", "L5" };
const char *const kFingerNames[10] = {
    "right thumb", "right forefinger", "right middle finger", "right ring finger",
    "right little finger", "left thumb", "left forefinger", "left middle finger",
    "left ring finger", "left little finger",
};

// The kinds of experiment by their value (ExperimentTypes::Type).
enum Kind { Environment = 1, FullScan = 2, StressTest = 4, BeforeAfter = 5, Meditation = 6,
            OneFinger = 8 };

// How far around the centre the program keeps a frame's glow (its default erase radius).
constexpr int kEraseRadius = 120;

// What a step failed with; empty while all is well.
struct Outcome
{
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The text between "<name>{" and the next "}" of a capture text; empty when there is none.
QString captureField(const QString &text, const QString &name)
{
    const int start = text.indexOf(name + QLatin1Char('{'));
    if (start < 0)
        return QString();
    const int from = start + name.size() + 1;
    const int end = text.indexOf(QLatin1Char('}'), from);
    return end < 0 ? QString() : text.mid(from, end - from);
}

// The device settings of a capture text ("device{type=...|chipid=...|gain=...}") by name.
std::map<QString, QString> deviceSettings(const QString &text)
{
    std::map<QString, QString> settings;
    const QStringList pairs = captureField(text, QStringLiteral("device")).split(QLatin1Char('|'));
    for (const QString &pair : pairs) {
        const int equals = pair.indexOf(QLatin1Char('='));
        const QString key = pair.left(equals).trimmed();
        // A key must make a leaf name of the data file.
        if (equals > 0 && !key.isEmpty() && key.at(0).isLetter()
            && std::all_of(key.cbegin(), key.cend(),
                           [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }))
            settings[key] = pair.mid(equals + 1).trimmed();
    }
    return settings;
}

QString fingerText(int finger)
{
    return QStringLiteral("the %1 (%2)")
        .arg(QLatin1String(kFingerNames[finger]), QLatin1String(kRecordNames[finger]));
}

// A frame of the demo data through the live sequence, as the program analyses what the camera
// sends: the record, and the processed frame in place.
void analyseDrawnFrame(std::vector<std::uint8_t> &frame, int finger, double multiplier,
                       GlowAnalysis &record)
{
    LiveAnalysisSettings settings;
    settings.currentFinger = finger;
    settings.eraseRadius = kEraseRadius;
    settings.energyMultiplier = multiplier;
    analyseLiveFrame(frame.data(), ExperimentCalculator::frameWidth,
                     ExperimentCalculator::frameHeight, settings, record);
}

// Draws a demo finger's frame and saves the processed picture where the job expects it, with the
// ellipse centre the program would send beside it.
Outcome drawPicture(CalculationFinger &finger, double multiplier)
{
    std::vector<std::uint8_t> frame =
        GlowFrames::glowFrame(ExperimentCalculator::frameWidth, ExperimentCalculator::frameHeight,
                              finger.seed, finger.shape);
    GlowAnalysis record;
    analyseDrawnFrame(frame, finger.finger, multiplier, record);
    QImage picture(ExperimentCalculator::frameWidth, ExperimentCalculator::frameHeight,
                   QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(picture.scanLine(y),
                    frame.data() + std::size_t(y) * std::size_t(picture.width()),
                    std::size_t(picture.width()));
    QDir().mkpath(QFileInfo(finger.picture).absolutePath());
    if (!picture.save(finger.picture, "PNG"))
        return { QStringLiteral("cannot write the picture %1").arg(finger.picture) };
    finger.cx = record.CX;
    finger.cy = record.CY;
    return {};
}

// Whether an analysed picture shows a glow ring: glow around the dark fingertip, whose edge is
// the inner contour. A picture all alight has glow but no such edge; one of noise has an "edge"
// around a fingertip that glows as much as the rest. At least half of the fingertip dark, as it
// is in any ring however ragged, is what tells a ring.
bool showsGlowRing(const GlowAnalysis &record)
{
    constexpr int kFewestContourPoints = 6; // fewer are no contour to fit an ellipse to
    constexpr double kMostLitFingertip = 50.0; // percent
    return record.CountourSize >= kFewestContourPoints && record.InnerArea > 0.0
            && record.InnerNoiseAreaPercent < kMostLitFingertip;
}

// Analyses one finger picture as its finger into base + ".ini", beside a copy of the picture
// (base + ".png", which the energy-field views read).
Outcome analyseFinger(const CalculationFinger &finger, const QString &base,
                      const QString &calibration)
{
    const QString copy = base + QStringLiteral(".png");
    QFile::remove(copy);
    if (!QFile::copy(finger.picture, copy))
        return { QStringLiteral("the picture of %1 cannot be read").arg(fingerText(finger.finger)) };
    const QByteArray ellipse = captureField(finger.text, QStringLiteral("ellipse")).toLatin1();
    GlowAnalysis record;
    const int result =
        analyseFingerFile(copy, finger.finger, base + QStringLiteral(".ini"), calibration,
                          ellipse.isEmpty() ? nullptr : ellipse.constData(), record);
    switch (result) {
    case FingerFileUnreadableImage:
        return { QStringLiteral("the picture of %1 is no image").arg(fingerText(finger.finger)) };
    case FingerFileMalformedEllipse:
        return { QStringLiteral("the ellipse sent with %1 is malformed")
                     .arg(fingerText(finger.finger)) };
    case FingerFileUnreadableCalibration:
    case FingerFileUnwritableResult:
        return { QStringLiteral("the analysis of %1 could not be written")
                     .arg(fingerText(finger.finger)) };
    default:
        break;
    }
    if (record.Area <= 0)
        return { QStringLiteral("the picture of %1 shows no glow").arg(fingerText(finger.finger)) };
    if (!showsGlowRing(record))
        return { QStringLiteral("the picture of %1 shows no glow ring around a finger")
                         .arg(fingerText(finger.finger)) };
    return {};
}

// Analyses the fingers side by side (one job on Qt's global pool each but the first, which the
// caller runs; a job no thread has started yet is taken over by the caller when it waits, so a
// caller on a pool thread cannot starve). The first failure in list order is returned.
Outcome analyseFingers(const QVector<const CalculationFinger *> &fingers,
                       const QStringList &bases, const QString &calibration)
{
    QVector<Outcome> outcomes(fingers.size());
    QVector<QFuture<void>> running(fingers.size());
    for (int i = 1; i < fingers.size(); ++i)
        running[i] = QtConcurrent::run([&, i] {
            outcomes[i] = analyseFinger(*fingers[i], bases[i], calibration);
        });
    if (!fingers.isEmpty())
        outcomes[0] = analyseFinger(*fingers[0], bases[0], calibration);
    for (int i = 1; i < fingers.size(); ++i)
        running[i].waitForFinished();
    for (const Outcome &outcome : qAsConst(outcomes))
        if (!outcome.ok())
            return outcome;
    return {};
}

// The device calibration of the scan: the camera's type from its capture text, the multiplier
// its calibration left (1 when it has none), the reference mean intensity of the program.
Outcome writeCalibration(const QString &path, const CalculationJob &job)
{
    DeviceCalibration calibration;
    calibration.MidIntensity = 130.0;
    calibration.EnergyMultiplier = job.multiplier;
    const std::map<QString, QString> device =
        job.fingers.isEmpty() ? std::map<QString, QString>() : deviceSettings(job.fingers[0].text);
    const auto type = device.find(QStringLiteral("type"));
    calibration.Device.setName(type == device.end() ? QByteArray() : type->second.toLatin1());
    if (!calibration.writeIni(path))
        return { QStringLiteral("cannot write the calibration") };
    return {};
}

// The finger's node: the finger record's sections, its picture and its device settings.
void addFingerNode(LVDNode *parent, const QString &name, const QString &base,
                   const CalculationFinger &finger)
{
    LVDNode *node = parent->addChild(name);
    copyIniSections(base + QStringLiteral(".ini"), node);
    node->setString(QStringLiteral("picture"), fileToBase64(finger.picture));
    const std::map<QString, QString> settings = deviceSettings(finger.text);
    if (settings.empty())
        return;
    LVDNode *device = node->addChild(QStringLiteral("device"));
    for (const auto &[key, value] : settings)
        device->setString(key, value);
}

// The ten fingers of a scan (or of one half of a before/after scan), one per finger index.
using ScanFingers = std::array<const CalculationFinger *, 10>;

Outcome completeScan(const ScanFingers &fingers, int half)
{
    for (int f = 0; f < 10; ++f)
        if (!fingers[std::size_t(f)])
            return { QStringLiteral("%1 has no picture of %2")
                         .arg(half == 1 ? QStringLiteral("the scan after")
                              : half == 0 ? QStringLiteral("the scan before")
                                          : QStringLiteral("the full scan"),
                              fingerText(f)) };
    return {};
}

// The whole scan of ten fingers in the folder: the finger records, every result file and the
// summary.
Outcome analyseScan(const ScanFingers &fingers, const QString &folder, const QString &calibration,
                    const QString &maps)
{
    QVector<const CalculationFinger *> list;
    QStringList bases;
    const QDir dir(folder);
    for (int f = 0; f < 10; ++f) {
        list.append(fingers[std::size_t(f)]);
        bases.append(dir.filePath(QLatin1String(kRecordNames[f])));
    }
    Outcome outcome = analyseFingers(list, bases, calibration);
    if (!outcome.ok())
        return outcome;
    const ScanFolderOutputs outputs = allScanFolderOutputs(folder, maps, calibration);
    QStringList failed;
    if (!analyseScanFolder(folder + QLatin1Char('/'), outputs, &failed))
        return { failed.isEmpty()
                     ? QStringLiteral("the energy-field views cannot be drawn (are the mapping "
                                      "files in %1?)")
                           .arg(maps)
                     : QStringLiteral("cannot write %1").arg(failed.join(QStringLiteral(", "))) };
    if (!writeScanSummaryIni(folder + QLatin1Char('/'), dir.filePath(QStringLiteral("summary.ini")),
                             true, calibration))
        return { QStringLiteral("cannot write the scan summary") };
    return {};
}

// The nodes of an analysed scan below "energy": fingers, energy field, summary, chakras and
// diagram, and for a whole full scan also its calibration, organs, lifestyle and enneagram.
void addScanNodes(LVDNode *energy, const QString &folder, const ScanFingers &fingers,
                  const QString &calibration, bool whole)
{
    const QDir dir(folder);
    LVDNode *fingerNodes = energy->addChild(QStringLiteral("fingers"));
    for (int f = 0; f < 10; ++f)
        addFingerNode(fingerNodes, QLatin1String(kRecordNames[f]),
                      dir.filePath(QLatin1String(kRecordNames[f])), *fingers[std::size_t(f)]);
    LVDNode *field = energy->addChild(QStringLiteral("efield"));
    for (const char *view : { "l", "f", "r" }) {
        const QString base = dir.filePath(QStringLiteral("view_") + QLatin1String(view));
        LVDNode *node = field->addChild(QStringLiteral("efield") + QLatin1String(view));
        copyIniSections(base + QStringLiteral(".ini"), node);
        node->setString(QStringLiteral("picture"), fileToBase64(base + QStringLiteral(".png")));
        node->setString(QStringLiteral("picturebw"),
                        fileToBase64(base + QStringLiteral("_bw.png")));
    }
    copyIniSection(dir.filePath(QStringLiteral("summary.ini")), "common",
                   energy->addChild(QStringLiteral("params"))->addChild(QStringLiteral("common")));
    copyIniSections(dir.filePath(QStringLiteral("chakras.ini")),
                    energy->addChild(QStringLiteral("chakras")));
    copyIniSections(dir.filePath(QStringLiteral("diagram.ini")),
                    energy->addChild(QStringLiteral("diagram")));
    if (!whole)
        return;
    copyIniSections(calibration, energy->addChild(QStringLiteral("calibration")));
    copyIniSections(dir.filePath(QStringLiteral("organs.ini")),
                    energy->addChild(QStringLiteral("organs")));
    copyIniSections(dir.filePath(QStringLiteral("lifestyle.ini")),
                    energy->addChild(QStringLiteral("lifestyle")));
    copyIniSections(dir.filePath(QStringLiteral("enneagram.ini")),
                    energy->addChild(QStringLiteral("enneagram")));
}

// A series' measurements: time, glow area and mean intensity, and the labels that follow them.
struct Measurements
{
    PlotPoints area;
    PlotPoints intensity;
};

// The measurements the program uploads ("time;area;intensity", labels "lbl;index;text", each
// entry after "!expdatasplitter!").
Outcome readRecords(const QString &records, Measurements &series)
{
    const QStringList entries =
        records.split(QStringLiteral("!expdatasplitter!"), Qt::SkipEmptyParts);
    QVector<QPair<int, QString>> labels;
    for (const QString &entry : entries) {
        const QStringList fields = entry.split(QLatin1Char(';'));
        if (fields.size() >= 3 && fields[0] == QLatin1String("lbl")) {
            bool ok = false;
            const int index = fields[1].toInt(&ok);
            if (ok)
                labels.append({ index, fields.mid(2).join(QLatin1Char(';')) });
            continue;
        }
        bool timeOk = false;
        bool areaOk = false;
        bool intensityOk = false;
        const qint64 time = fields.value(0).toLongLong(&timeOk);
        const double area = fields.value(1).toDouble(&areaOk);
        const double intensity = fields.value(2).toDouble(&intensityOk);
        if (fields.size() != 3 || !timeOk || !areaOk || !intensityOk || time < 0
            || time > std::numeric_limits<qint32>::max())
            return { QStringLiteral("the series holds a malformed measurement") };
        series.area.append({ area, time, QString() });
        series.intensity.append({ intensity, time, QString() });
    }
    for (const auto &[index, text] : labels)
        if (index >= 0 && index < series.area.size()) {
            series.area[index].label = text;
            series.intensity[index].label = text;
        }
    return {};
}

// Demo frames measured as the program measures every frame of a series.
void measureFrames(const QVector<CalculationFrame> &frames, double multiplier,
                   Measurements &series)
{
    for (const CalculationFrame &frame : frames) {
        std::vector<std::uint8_t> pixels = GlowFrames::glowFrame(
            ExperimentCalculator::frameWidth, ExperimentCalculator::frameHeight, frame.seed,
            frame.shape);
        GlowAnalysis record;
        analyseDrawnFrame(pixels, frame.finger, multiplier, record);
        series.area.append({ double(record.Area), frame.time, QString() });
        series.intensity.append({ record.MidIntensity, frame.time, QString() });
    }
}

QString seriesText(const PlotPoints &points)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    PlotSeries::writePoints(out, points);
    return QString::fromLatin1(bytes.toBase64());
}

QString isoTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

// The header of the data file: version, person and the experiment's times and comments.
LVDNode *addHeader(LVDDocument &document, const CalculationJob &job)
{
    LVDNode *root = document.node(QStringLiteral("lumivex"));
    root->setInt(QStringLiteral("version"), 1);
    LVDNode *user = root->addChild(QStringLiteral("userinfo"));
    user->setString(QStringLiteral("name"), job.name);
    user->setInt(QStringLiteral("sex"), job.sex);
    user->setString(QStringLiteral("birthday"), job.birthday);
    LVDNode *info = root->addChild(QStringLiteral("expinfo"));
    info->setString(QStringLiteral("comments"), job.comments);
    info->setString(QStringLiteral("created"), isoTime(job.created));
    info->setString(QStringLiteral("modified"), isoTime(std::max(job.modified, job.created)));
    info->setString(QStringLiteral("offline"), QStringLiteral("0"));
    return root;
}

} // namespace

ExperimentCalculator::ExperimentCalculator(const QString &mapsFolder)
    : m_maps(mapsFolder)
{
}

bool ExperimentCalculator::calculate(const CalculationJob &job, const QString &outPath,
                                     QString *error) const
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    QTemporaryDir work;
    if (!work.isValid())
        return fail(QStringLiteral("cannot make a working folder"));
    const QDir dir(work.path());

    CalculationJob own = job;
    for (CalculationFinger &finger : own.fingers) {
        if (!finger.drawn)
            continue;
        const Outcome drawn = drawPicture(finger, own.multiplier);
        if (!drawn.ok())
            return fail(drawn.error);
    }
    const QString calibration = dir.filePath(QStringLiteral("calibration.ini"));

    LVDDocument document;
    LVDNode *root = addHeader(document, own);
    switch (own.type) {
    case FullScan:
    case BeforeAfter: {
        // A finger taken again replaces the earlier picture; the second picture of a finger
        // belongs to the scan after.
        std::array<ScanFingers, 2> halves {};
        for (const CalculationFinger &finger : qAsConst(own.fingers)) {
            auto &before = halves[0][std::size_t(finger.finger)];
            auto &after = halves[1][std::size_t(finger.finger)];
            if (own.type == FullScan || !before)
                before = &finger;
            else
                after = &finger;
        }
        Outcome outcome = writeCalibration(calibration, own);
        const int count = own.type == FullScan ? 1 : 2;
        for (int h = 0; h < count && outcome.ok(); ++h)
            outcome = completeScan(halves[std::size_t(h)], own.type == FullScan ? -1 : h);
        for (int h = 0; h < count && outcome.ok(); ++h) {
            const QString folder = dir.filePath(QString::number(h));
            dir.mkpath(QString::number(h));
            outcome = analyseScan(halves[std::size_t(h)], folder, calibration, m_maps);
        }
        if (!outcome.ok())
            return fail(outcome.error);
        if (own.type == FullScan) {
            addScanNodes(root->addChild(QStringLiteral("energy")), dir.filePath(QStringLiteral("0")),
                         halves[0], calibration, true);
        } else {
            for (int h = 0; h < 2; ++h)
                addScanNodes(root->addChild(QLatin1String(h == 0 ? "before" : "after"))
                                 ->addChild(QStringLiteral("energy")),
                             dir.filePath(QString::number(h)), halves[std::size_t(h)],
                             calibration, false);
        }
        break;
    }
    case StressTest: {
        // One finger of each hand: the program takes the ring fingers.
        const CalculationFinger *left = nullptr;
        const CalculationFinger *right = nullptr;
        for (const CalculationFinger &finger : qAsConst(own.fingers))
            (finger.finger >= 5 ? left : right) = &finger;
        if (!left || !right)
            return fail(QStringLiteral("a stress test needs a picture of a finger of each hand"));
        Outcome outcome = writeCalibration(calibration, own);
        if (outcome.ok())
            outcome = analyseFingers({ left, right },
                                     { dir.filePath(QStringLiteral("L")),
                                       dir.filePath(QStringLiteral("R")) },
                                     calibration);
        if (!outcome.ok())
            return fail(outcome.error);
        if (!writeScanSummaryIni(work.path() + QLatin1Char('/'),
                                 dir.filePath(QStringLiteral("summary.ini")), false, calibration))
            return fail(QStringLiteral("cannot write the scan summary"));
        LVDNode *params = root->addChild(QStringLiteral("params"));
        copyIniSection(dir.filePath(QStringLiteral("summary.ini")), "common",
                       params->addChild(QStringLiteral("common")));
        copyIniSections(calibration, params->addChild(QStringLiteral("calibration")));
        LVDNode *fingers = params->addChild(QStringLiteral("fingers"));
        addFingerNode(fingers, QStringLiteral("fingerL"), dir.filePath(QStringLiteral("L")), *left);
        addFingerNode(fingers, QStringLiteral("fingerR"), dir.filePath(QStringLiteral("R")),
                      *right);
        break;
    }
    case OneFinger: {
        if (own.fingers.isEmpty())
            return fail(QStringLiteral("a one-finger series needs at least one picture"));
        QVector<const CalculationFinger *> list;
        QStringList bases;
        for (const CalculationFinger &finger : qAsConst(own.fingers)) {
            list.append(&finger);
            bases.append(dir.filePath(QStringLiteral("F%1").arg(bases.size())));
        }
        Outcome outcome = writeCalibration(calibration, own);
        if (outcome.ok())
            outcome = analyseFingers(list, bases, calibration);
        if (!outcome.ok())
            return fail(outcome.error);
        LVDNode *fingerList = root->addChild(QStringLiteral("fingerlist"));
        copyIniSections(calibration, fingerList->addChild(QStringLiteral("calibration")));
        LVDNode *fingers = fingerList->addChild(QStringLiteral("fingers"));
        for (int i = 0; i < list.size(); ++i)
            addFingerNode(fingers, QStringLiteral("finger%1").arg(i), bases[i], *list[i]);
        break;
    }
    case Environment:
    case Meditation: {
        Measurements series;
        const Outcome outcome = readRecords(own.records, series);
        if (!outcome.ok())
            return fail(outcome.error);
        measureFrames(own.frames, own.multiplier, series);
        if (series.area.isEmpty())
            return fail(QStringLiteral("the series holds no measurement"));
        LVDNode *node = root->addChild(QLatin1String(own.type == Environment ? "plotdata"
                                                                             : "meddata"));
        node->setString(QStringLiteral("plots"), seriesText(series.area));
        node->setString(QStringLiteral("plote"), seriesText(series.intensity));
        break;
    }
    default:
        return fail(QStringLiteral("experiments of kind %1 have nothing to calculate")
                        .arg(own.type));
    }

    QString saveError;
    if (!document.save(outPath, &saveError))
        return fail(QStringLiteral("cannot write %1: %2").arg(outPath, saveError));
    return true;
}
