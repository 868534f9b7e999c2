#pragma once

// The checks of a finished set of finger images before the scan is calculated: the ellipse of
// every finger points up, no glow is cut at the frame edge, and the sizes of fingers that should
// match do. The checks use the analysis results of each finger only.

#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>

// One scan position's finger as the checks see it.
struct FingerCheckData
{
    int finger = -1; // finger index 0..9
    double cx = 0.0;
    double cy = 0.0;
    double axisA = 0.0;
    double axisB = 0.0;
    double theta = 0.0; // radians
    double size = 0.0; // the inner contour length
    QVector<QPoint> contour; // outer contour points in image pixels
    int width = 0; // the device image size
    int height = 0;
};

// Runs the orientation, glow-cut and size checks in that order and stops at the first that
// fails: the offending positions are appended to errorIndexes and message receives the operator's
// translated text. fingerCount 2 is a stress scan (positions 0 and 1), anything else a full scan
// (positions 0..9; positions the list lacks count as empty fingers). True when all checks pass;
// then errorIndexes is empty and message untouched.
bool checkFingerImages(const QVector<FingerCheckData> &records, int fingerCount,
                       QList<int> &errorIndexes, QString &message);

// Orientation: fails when two or more positions have theta outside 4 pi / 3 .. 5 pi / 3.
bool checkBlueLine(const QVector<FingerCheckData> &records, bool stress, QList<int> &errorIndexes,
                   QString &message);
// Glow cut: fails when a position has two or more contour points in the frame margin.
bool checkGlowCut(const QVector<FingerCheckData> &records, bool stress, QList<int> &errorIndexes,
                  QString &message);
// True when at most one point lies in the margin of 1/32 of the width and height.
bool contourInsideFrame(const QVector<QPoint> &contour, int width, int height);
// "left and right", "left", "right" or empty.
QString fingerSideText(bool left, bool right);
