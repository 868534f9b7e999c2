#pragma once

// Calculates an experiment with the program's own analysis and writes its data file, in the form
// the data file's readers take. For a full scan: every finger picture is analysed as its finger
// (the ellipse the user fixed, else a fit; the energies with the device's calibration), then the
// whole scan (chakras, energy diagram, the three energy-field views, organs and systems, lifestyle,
// enneagram) and its summary (stress, energy, balance, resilience, energy reserve); the finger
// records, pictures and every result go into the file. A stress test, a one-finger series and each
// half of a before/after scan take the parts of this that their kind holds; an environment or
// meditation series becomes the area and intensity series of its measurements.

#include <QString>

struct CalculationJob;

class ExperimentCalculator
{
public:
    // mapsFolder holds the mapping files of the energy-field views ("r.map", "f.map", "l.map").
    explicit ExperimentCalculator(const QString &mapsFolder);

    // Writes the data file of the job to outPath (replaced only when written whole). False, with
    // the reason in error and nothing written, when the job cannot be calculated: a picture that
    // cannot be read or shows no glow, a finger missing from a scan, a series without
    // measurements, or a kind that has nothing to calculate.
    bool calculate(const CalculationJob &job, const QString &outPath, QString *error) const;

    // The frame size of the cameras, at which demo pictures are drawn.
    static constexpr int frameWidth = 370;
    static constexpr int frameHeight = 285;

private:
    QString m_maps;
};
