#include "analysis/scanfolderanalysis.h"

#include "analysis/devicecalibration.h"
#include "analysis/grayimagefile.h"
#include "analysis/lifestyleindices.h"
#include "analysis/organvalues.h"
#include "analysis/projectionfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>

ScanFolderOutputs allScanFolderOutputs(const QString &outFolder, const QString &mapsFolder,
                                       const QString &calibrationPath)
{
    const QDir out(outFolder);
    ScanFolderOutputs o;
    o.calibrationPath = calibrationPath;
    o.chakraPath = out.filePath(QStringLiteral("chakras.ini"));
    o.diagramPath = out.filePath(QStringLiteral("diagram.ini"));
    o.mappingTemplate = QDir(mapsFolder).filePath(QStringLiteral("%s.map"));
    o.outputTemplate = out.filePath(QStringLiteral("view_%s"));
    o.organsPath = out.filePath(QStringLiteral("organs.ini"));
    o.lifestylePath = out.filePath(QStringLiteral("lifestyle.ini"));
    o.enneagramPath = out.filePath(QStringLiteral("enneagram.ini"));
    return o;
}

bool analyseScanFolder(const QString &folder, const ScanFolderOutputs &outputs,
                       QStringList *failedOutputs)
{
    static const char *const codes[10] = { "R1", "R2", "R3", "R4", "R5",
                                           "L1", "L2", "L3", "L4", "L5" };
    const QDir dir(folder);
    const bool projections =
        !outputs.mappingTemplate.isEmpty() && !outputs.outputTemplate.isEmpty();
    std::array<QString, 10> fingerBases; // the finger's files without their extension
    for (std::size_t f = 0; f < 10; ++f) {
        fingerBases[f] = dir.filePath(QLatin1String(codes[f]));
        if (!QFileInfo::exists(fingerBases[f] + QStringLiteral(".ini")))
            return false;
    }
    // The ten fingers are read side by side: fingers 1 to 9 on Qt's global pool, finger 0 on the
    // calling thread. Each job fills only its own finger's entries. A job no pool thread has
    // started yet runs on the caller when it waits for it (QFuture takes a queued job over), so a
    // caller that is itself a pool thread cannot starve on a full pool; the same holds for the
    // outputs below.
    std::array<std::unique_ptr<GlowAnalysis>, 10> owned;
    std::array<std::vector<std::uint8_t>, 10> pixels;
    FingerImages images {};
    std::array<bool, 10> pictureRead {};
    const auto readFinger = [&](std::size_t f) {
        owned[f] = std::make_unique<GlowAnalysis>();
        owned[f]->readIni(fingerBases[f] + QStringLiteral(".ini"));
        if (projections) {
            FingerImage &image = images[f];
            pictureRead[f] = loadGrayImage(fingerBases[f] + QStringLiteral(".png"), pixels[f],
                                           image.width, image.height);
            image.pixels = pixels[f].data();
        }
    };
    std::array<QFuture<void>, 10> reading;
    for (std::size_t f = 1; f < 10; ++f)
        reading[f] = QtConcurrent::run([&readFinger, f] { readFinger(f); });
    readFinger(0);
    for (std::size_t f = 1; f < 10; ++f)
        reading[f].waitForFinished();
    if (projections
        && !std::all_of(pictureRead.begin(), pictureRead.end(), [](bool b) { return b; }))
        return false;
    FingerRecords records {};
    for (std::size_t f = 0; f < 10; ++f)
        records[f] = owned[f].get();
    DeviceCalibration calibration;
    calibration.readIni(outputs.calibrationPath);

    // The outputs that no other one needs are written beside the rest on the pool: the
    // projections (most of the work, their views again in parallel), the diagram and the organ
    // tables. They only read the records, the images and the calibration; the organ tables are
    // read once their job has finished. The organ tables are filled only with the organs ini:
    // without it the lifestyle spheres get them empty, as they get the chakra triples 0 without
    // the chakra file.
    const bool organTables = !outputs.organsPath.isEmpty();
    QFuture<bool> projected;
    if (projections)
        projected = QtConcurrent::run([&] {
            return writeProjectionFiles(records, images, outputs.mappingTemplate,
                                        outputs.outputTemplate);
        });
    QFuture<bool> diagram;
    if (!outputs.diagramPath.isEmpty())
        diagram = QtConcurrent::run(
            [&] { return writeDiagramSummary(records, calibration, outputs.diagramPath); });
    std::vector<OrganMapEntry> organs;
    std::vector<OrganMapEntry> organsW;
    OrganBalanceSummary summary;
    OrganBalanceSummary summaryW;
    QFuture<bool> organValues;
    if (organTables)
        organValues = QtConcurrent::run([&] {
            return writeOrgansIni(records, outputs.organsPath, organs, organsW, summary, summaryW);
        });

    ChakraTriples chakras {};
    const bool chakrasWritten =
        outputs.chakraPath.isEmpty() || writeChakraSummary(records, outputs.chakraPath, chakras);
    const bool enneagramWritten =
        outputs.enneagramPath.isEmpty() || writeEnneagramIndices(chakras, outputs.enneagramPath);
    const bool organsWritten = !organTables || organValues.result();
    const bool lifestyleWritten = outputs.lifestylePath.isEmpty()
        || writeLifestyleIndices(records, chakras, organs, organsW, summary, summaryW, calibration,
                                 outputs.lifestylePath);
    const bool diagramWritten = outputs.diagramPath.isEmpty() || diagram.result();
    const bool projectionsWritten = !projections || projected.result();

    // Failures are listed in the order the outputs are named.
    bool ok = true;
    const auto report = [&](bool written, const QString &path) {
        if (!written) {
            ok = false;
            if (failedOutputs)
                failedOutputs->append(path);
        }
    };
    report(chakrasWritten, outputs.chakraPath);
    report(diagramWritten, outputs.diagramPath);
    report(projectionsWritten, outputs.outputTemplate);
    report(organsWritten, outputs.organsPath);
    report(lifestyleWritten, outputs.lifestylePath);
    report(enneagramWritten, outputs.enneagramPath);
    return ok;
}
