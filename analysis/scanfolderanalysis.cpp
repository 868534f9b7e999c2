#include "analysis/scanfolderanalysis.h"

#include "analysis/devicecalibration.h"
#include "analysis/grayimagefile.h"
#include "analysis/lifestyleindices.h"
#include "analysis/organvalues.h"
#include "analysis/projectionfiles.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

bool analyseScanFolder(const QString &folder, const ScanFolderOutputs &outputs,
                       QStringList *failedOutputs)
{
    static const char *const codes[10] = { "R1", "R2", "R3", "R4", "R5",
                                           "L1", "L2", "L3", "L4", "L5" };
    const QDir dir(folder);
    const bool projections =
        !outputs.mappingTemplate.isEmpty() && !outputs.outputTemplate.isEmpty();
    std::array<std::unique_ptr<GlowAnalysis>, 10> owned;
    FingerRecords records {};
    std::array<std::vector<std::uint8_t>, 10> pixels;
    FingerImages images {};
    for (std::size_t f = 0; f < 10; ++f) {
        const QString code = QLatin1String(codes[f]);
        const QString path = dir.filePath(code + QStringLiteral(".ini"));
        if (!QFileInfo::exists(path))
            return false;
        owned[f] = std::make_unique<GlowAnalysis>();
        owned[f]->readIni(path);
        records[f] = owned[f].get();
        if (projections) {
            FingerImage &image = images[f];
            if (!loadGrayImage(dir.filePath(code + QStringLiteral(".png")), pixels[f], image.width,
                               image.height))
                return false;
            image.pixels = pixels[f].data();
        }
    }
    DeviceCalibration calibration;
    calibration.readIni(outputs.calibrationPath);

    bool ok = true;
    const auto report = [&](bool written, const QString &path) {
        if (!written) {
            ok = false;
            if (failedOutputs)
                failedOutputs->append(path);
        }
    };
    ChakraTriples chakras {};
    if (!outputs.chakraPath.isEmpty())
        report(writeChakraSummary(records, outputs.chakraPath, chakras), outputs.chakraPath);
    if (!outputs.diagramPath.isEmpty())
        report(writeDiagramSummary(records, calibration, outputs.diagramPath), outputs.diagramPath);
    if (projections)
        report(
            writeProjectionFiles(records, images, outputs.mappingTemplate, outputs.outputTemplate),
            outputs.outputTemplate);
    // The lifestyle spheres need the organ tables whether or not the organs ini is wanted.
    std::vector<OrganMapEntry> organs;
    std::vector<OrganMapEntry> organsW;
    OrganBalanceSummary summary;
    OrganBalanceSummary summaryW;
    if (!outputs.organsPath.isEmpty())
        report(writeOrgansIni(records, outputs.organsPath, organs, organsW, summary, summaryW),
               outputs.organsPath);
    else if (!outputs.lifestylePath.isEmpty())
        report(computeOrganTables(records, organs, organsW, summary, summaryW),
               outputs.lifestylePath);
    if (!outputs.lifestylePath.isEmpty())
        report(writeLifestyleIndices(records, chakras, organs, organsW, summary, summaryW,
                                     calibration, outputs.lifestylePath),
               outputs.lifestylePath);
    if (!outputs.enneagramPath.isEmpty())
        report(writeEnneagramIndices(chakras, outputs.enneagramPath), outputs.enneagramPath);
    return ok;
}
