#pragma once

// The results of a whole full scan from a folder with its ten finger-record ini files ("R1".."R5",
// "L1".."L5" + ".ini") and, for the projections, its ten finger pictures (same names, ".png"):
// chakra values, energy diagram, composite projections, organs, lifestyle and enneagram files.

#include <QString>
#include <QStringList>

// The outputs to produce; an empty path (or template) switches its output off.
struct ScanFolderOutputs
{
    QString calibrationPath; // the device calibration ini to read
    QString chakraPath;
    QString diagramPath;
    QString mappingTemplate; // both templates: the projections; "%s" is the view's letter
    QString outputTemplate;
    QString organsPath;
    QString lifestylePath;
    QString enneagramPath;
};

// Every output into outFolder under the names the scan summary reads ("chakras.ini",
// "diagram.ini", "organs.ini", "lifestyle.ini", "enneagram.ini", the views "view_r", "view_f",
// "view_l"), the projections from the mapping files "r.map", "f.map", "l.map" of mapsFolder.
ScanFolderOutputs allScanFolderOutputs(const QString &outFolder, const QString &mapsFolder,
                                       const QString &calibrationPath);

// Produces every requested output. False, writing nothing, when a finger file is missing or a
// finger picture the projections need cannot be read; false also when an output could not be
// written, whose path is then listed in failedOutputs (when given). The fingers are read and the
// outputs written side by side on Qt's global thread pool; the call returns when all are done, and
// may itself run on a pool thread.
bool analyseScanFolder(const QString &folder, const ScanFolderOutputs &outputs,
                       QStringList *failedOutputs = nullptr);
