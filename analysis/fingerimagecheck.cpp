/*
 * Screens a set of finger captures before analysis and reports the first problem found.
 * checkFingerImages runs the blue-line direction check, then the glow-cut check, then a size
 * check. For a two-finger stress capture it compares positions 0 and 1; otherwise checkSizes
 * compares ten positions, with 0 to 4 one hand and 5 to 9 the other, thumb first and little finger
 * last. Each check appends failing positions to the caller's errorIndexes, which is not cleared
 * beforehand, and writes a translated message only when it fails.
 */
#include "analysis/fingerimagecheck.h"

#include "analysis/fingertype.h"
#include "analysis/numerichelpers.h"

#include <QCoreApplication>

namespace {

constexpr double kLowestTheta = 4.1887902047863905; // 240 degrees
constexpr double kHighestTheta = 5.235987755982989; // 300 degrees
constexpr double kAsymmetryLimit = 15.0;
constexpr double kSizeFactor = 1.02;

int positionCount(bool stress)
{
    return stress ? 2 : 10;
}

double asymmetry(double a, double b)
{
    return asymmetryPercent(a, b, true);
}

// The positions failing the test, appended, and their fingers' names.
template<typename Failing>
QStringList collectFailing(const QVector<FingerCheckData> &records, bool stress,
                           QList<int> &errorIndexes, Failing failing)
{
    QStringList names;
    // Fewer records than positions only shortens the scan.
    const int count = std::min(positionCount(stress), records.size());
    for (int i = 0; i < count; ++i) {
        if (failing(records[i])) {
            errorIndexes.append(i);
            names.append(FingerType::fingerName(records[i].finger));
        }
    }
    return names;
}

bool checkSizes(const QVector<FingerCheckData> &records, QList<int> &errorIndexes, QString &message)
{
    // Positions without a record keep size 0.
    QVector<double> size(10, 0.0);
    for (int i = 0; i < 10 && i < records.size(); ++i)
        size[i] = records[i].size;

    // Positions i and i + 5 are the same finger on both hands. Every unbalanced pair is appended,
    // but the message names only the first pair.
    for (int i = 0; i < 5; ++i) {
        if (asymmetry(size[i], size[i + 5]) > kAsymmetryLimit)
            errorIndexes << i << i + 5;
    }
    if (errorIndexes.size() > 1) {
        message = QCoreApplication::translate(
                      "fingercheck",
                      "Please verify that %1 and %2 fingers are pressed with equal force and in "
                      "correct position - sizes of the images are too different.")
                      .arg(FingerType::fingerName(errorIndexes[0]),
                           FingerType::fingerName(errorIndexes[1]));
        return false;
    }

    bool left = false;
    bool right = false;
    // Example: a thumb of size 100 flags a finger of that hand at 102.5, but not one at 102.
    for (int o = 1; o <= 4; ++o) {
        if (size[o] > kSizeFactor * size[0]) {
            errorIndexes << o;
            right = true;
        }
        if (size[o + 5] > kSizeFactor * size[5]) {
            errorIndexes << o + 5;
            left = true;
        }
    }
    if (!errorIndexes.isEmpty()) {
        message = QCoreApplication::translate(
                      "fingercheck",
                      "Please check the pressure and correct positioning of the %1 fingers on the "
                      "electrode. Inscribed ellipse size of the thumb should not be smaller than "
                      "of the other fingers.")
                      .arg(fingerSideText(left, right));
        // After the offending fingers, the thumb of each flagged side is appended as well.
        if (left)
            errorIndexes << 5;
        if (right)
            errorIndexes << 0;
        return false;
    }

    // Positions 1 to 3 and 6 to 8 are each compared with the mean of the three sizes on their own
    // hand.
    const double meanRight = meanOfDoubles(size.constData() + 1, 3);
    const double meanLeft = meanOfDoubles(size.constData() + 6, 3);
    for (int k = 1; k <= 3; ++k) {
        if (asymmetry(size[k], meanRight) > kAsymmetryLimit) {
            errorIndexes << k;
            right = true;
        }
        if (asymmetry(size[k + 5], meanLeft) > kAsymmetryLimit) {
            errorIndexes << k + 5;
            left = true;
        }
    }
    if (!errorIndexes.isEmpty()) {
        message = QCoreApplication::translate(
                      "fingercheck",
                      "Please check the pressure and correct positioning of the %1 fore, middle "
                      "and ring fingers on the electrode. Sizes of the inscribed ellipse should be "
                      "almost equal.")
                      .arg(fingerSideText(left, right));
        return false;
    }

    // Each finger more than 2 percent smaller than its hand's little finger is appended, followed
    // below by the little finger of each flagged side.
    for (int e = 0; e <= 3; ++e) {
        if (size[4] > kSizeFactor * size[e]) {
            errorIndexes << e;
            right = true;
        }
        if (size[9] > kSizeFactor * size[e + 5]) {
            errorIndexes << e + 5;
            left = true;
        }
    }
    if (!errorIndexes.isEmpty()) {
        message = QCoreApplication::translate(
                      "fingercheck",
                      "Please check the pressure and correct positioning of the %1 fingers on the "
                      "electrode. Inscribed ellipse size of the little finger should not be bigger "
                      "than of the other fingers.")
                      .arg(fingerSideText(left, right));
        if (left)
            errorIndexes << 9;
        if (right)
            errorIndexes << 4;
        return false;
    }
    return true;
}

} // namespace

QString fingerSideText(bool left, bool right)
{
    if (left && right)
        return QCoreApplication::translate("fingercheck", "left and right");
    if (left)
        return QCoreApplication::translate("fingercheck", "left");
    if (right)
        return QCoreApplication::translate("fingercheck", "right");
    // Empty when neither side is flagged.
    return QString();
}

bool contourInsideFrame(const QVector<QPoint> &contour, int width, int height)
{
    // Example: a 640 x 480 frame gives margins of 20 and 15, so a point with x below 20 or above
    // 620, or y below 15 or above 465, counts as touching the edge. At most one such point passes,
    // and an empty contour passes.
    const int mx = width / 32;
    const int my = height / 32;
    int inMargin = 0;
    for (const QPoint &p : contour) {
        if (p.x() < mx || p.y() < my || p.x() > width - mx || p.y() > height - my)
            ++inMargin;
    }
    return inMargin <= 1;
}

bool checkBlueLine(const QVector<FingerCheckData> &records, bool stress, QList<int> &errorIndexes,
                   QString &message)
{
    const QStringList names =
        collectFailing(records, stress, errorIndexes, [](const FingerCheckData &r) {
            // Theta must lie within 30 degrees of the upright 3 pi / 2; for example, 4.0 radians
            // fails.
            return r.theta < kLowestTheta || r.theta > kHighestTheta;
        });
    if (names.size() >= 2) {
        message = QCoreApplication::translate(
                      "fingercheck",
                      "Please check the vertical position of the blue line of %1 finger(s).")
                      .arg(names.join(QStringLiteral(", ")));
        return false;
    }
    errorIndexes.clear(); // one finger off is tolerated
    return true;
}

bool checkGlowCut(const QVector<FingerCheckData> &records, bool stress, QList<int> &errorIndexes,
                  QString &message)
{
    const QStringList names =
        collectFailing(records, stress, errorIndexes, [](const FingerCheckData &r) {
            return !contourInsideFrame(r.contour, r.width, r.height);
        });
    // Unlike the blue-line check, a single cut finger is enough to fail.
    if (names.isEmpty())
        return true;
    message = QCoreApplication::translate(
                  "fingercheck",
                  "Part of the finger glow is cut! Please move the %1 finger(s) closer to the "
                  "center of the image frame.")
                  .arg(names.join(QStringLiteral(", ")));
    return false;
}

bool checkFingerImages(const QVector<FingerCheckData> &records, int fingerCount,
                       QList<int> &errorIndexes, QString &message)
{
    // A stress capture checks only two positions in every test.
    const bool stress = fingerCount == 2;
    if (!checkBlueLine(records, stress, errorIndexes, message))
        return false;
    if (!checkGlowCut(records, stress, errorIndexes, message))
        return false;
    if (stress) {
        // A missing record reads as size 0. The pair passes only when the asymmetry is below 15,
        // while checkSizes fails a pair only when it is above 15.
        const double a = records.size() > 0 ? records[0].size : 0.0;
        const double b = records.size() > 1 ? records[1].size : 0.0;
        if (asymmetry(a, b) < kAsymmetryLimit)
            return true;
        errorIndexes << 0 << 1;
        message = QCoreApplication::translate(
            "fingercheck",
            "Please verify that both fingers are positioned correctly - sizes of the "
            "images are too different.");
        return false;
    }
    return checkSizes(records, errorIndexes, message);
}
