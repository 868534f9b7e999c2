#pragma once

// What the calculation of one experiment starts from: the experiment's kind, person, times and
// comments, and what was taken: the finger pictures with what the program sent with each, or the
// measurements of a series. Read from a JSON job file, in which picture paths are relative to the
// file's folder:
//
//   {"type": 2, "name": "Ann", "sex": 1, "birthday": "1984-05-17", "comments": "",
//    "created": 1700000000, "modified": 1700000100, "multiplier": 1.25,
//    "fingers": [{"finger": 3, "cx": 185, "cy": 142, "picture": "fingers/3.png",
//                 "text": "ellipse{...}device{type=EMULATOR|...}", "shape": {...}}, ...],
//    "records": "!expdatasplitter!1700000000;5021;101.5...",
//    "frames": [{"time": 1700000000, "finger": 3, "seed": 7, "shape": {...}}, ...]}
//
// A finger with a "shape" has its picture drawn first (the demo data's glow frames, see
// GlowFrames::GlowShape: "centreX", "centreY", "halfWidth", "halfLength", "band", "brightness",
// "fade", "raggedMin", "raggedSpread", "specks", "gaps" as [[start, width], ...], and "seed");
// "frames" are such drawn frames of a series, measured as the camera's frames are.

#include "calc/glowframes.h"

#include <QByteArray>
#include <QString>
#include <QVector>

struct CalculationFinger
{
    int finger = -1; // FingerType index 0..9
    double cx = 0.0; // the ellipse centre the program sent
    double cy = 0.0;
    QString picture; // absolute path of the PNG
    QString text; // the capture text: an ellipse the user fixed and the device's settings
    bool drawn = false; // the picture is to be drawn from shape and seed first
    unsigned seed = 0;
    GlowFrames::GlowShape shape;
};

struct CalculationFrame
{
    qint64 time = 0; // seconds since the epoch
    int finger = 0;
    unsigned seed = 0;
    GlowFrames::GlowShape shape;
};

struct CalculationJob
{
    int type = -1; // ExperimentTypes::Type
    QString name;
    int sex = 0;
    QString birthday; // yyyy-MM-dd or empty
    QString comments;
    qint64 created = 0; // seconds since the epoch
    qint64 modified = 0;
    double multiplier = 1.0; // the device's calibrated energy multiplier
    QVector<CalculationFinger> fingers;
    QString records; // the measurements of a series as the program uploads them
    QVector<CalculationFrame> frames;

    // The job of a JSON text; pictures are resolved against folder. An empty type (-1) and the
    // reason in error when the text is no job.
    static CalculationJob fromJson(const QByteArray &json, const QString &folder, QString *error);
};
