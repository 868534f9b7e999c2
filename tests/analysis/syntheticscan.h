#pragma once

// A whole full scan for the tests and benchmarks of the scan-folder analysis: ten synthetic glow
// frames saved as the finger pictures "R1.png" .. "L5.png", each analysed as its finger with the
// device calibration "calibration.ini" into the finger-record ini beside it, as the file-driven
// analysis leaves a scan folder. Deterministic for a given size.

#include "analysis/devicecalibration.h"
#include "analysis/glowsequences.h"
#include "analysis/scanfolderanalysis.h"

#include "syntheticframes.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstring>

namespace SyntheticScan {

inline const char *const kFingerCodes[10] = { "R1", "R2", "R3", "R4", "R5",
                                              "L1", "L2", "L3", "L4", "L5" };

inline QString calibrationPath(const QDir &dir)
{
    return dir.filePath(QStringLiteral("calibration.ini"));
}

// Writes the calibration, the ten pictures and their records into the folder; false when a file
// could not be written or a frame could not be analysed.
inline bool writeFolder(const QDir &dir, int width = 640, int height = 480)
{
    // A third-generation camera with its energy scale, whose fingers also get a stress value.
    DeviceCalibration calibration;
    calibration.MidIntensity = 130.0;
    calibration.EnergyMultiplier = 1.25;
    calibration.Device.set(DeviceType::LUMIVEX3);
    if (!calibration.writeIni(calibrationPath(dir)))
        return false;
    for (int f = 0; f < 10; ++f) {
        const std::vector<std::uint8_t> frame =
            SyntheticFrames::glowFrame(width, height, unsigned(101 + f));
        QImage picture(width, height, QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y)
            std::memcpy(picture.scanLine(y), frame.data() + std::size_t(y) * std::size_t(width),
                        std::size_t(width));
        const QString code = QLatin1String(kFingerCodes[f]);
        const QString png = dir.filePath(code + QStringLiteral(".png"));
        if (!picture.save(png, "PNG"))
            return false;
        GlowAnalysis record;
        if (analyseFingerFile(png, f, dir.filePath(code + QStringLiteral(".ini")),
                              calibrationPath(dir), nullptr, record)
            < 0)
            return false;
    }
    return true;
}

// Every output of the whole scan of the folder in into the folder out; the projections read the
// mapping files "<maps>/r.map", "f.map" and "l.map".
inline ScanFolderOutputs allOutputs(const QDir &in, const QDir &out, const QString &maps)
{
    return allScanFolderOutputs(out.path(), maps, calibrationPath(in));
}

} // namespace SyntheticScan
