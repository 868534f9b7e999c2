/*
 * Tests fitEllipse, which reads the inner contour points of a GlowAnalysis record and writes its
 * centre CX and CY, its semi-axes AxisA and AxisB, and its angle Theta. sampledEllipse builds the
 * contours from known ellipses rounded to pixels. The checks show that Theta is turned so the
 * fitted ellipse points up the image and that AxisA is the semi-axis along Theta. Points on a
 * vertical line give -1 axes with the centre left as it was, points on a slanting line give half
 * the box of the points, a tiny ellipse gives -1 axes, and with five rays nothing is written.
 */
#include "analysis/ellipsefit.h"
#include "analysis/numerichelpers.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A record whose 360 inner points lie on the ellipse with the given centre, semi-axis a along the
// direction `angle` and b across it, rounded to pixels as the contour trace stores them.
std::unique_ptr<GlowAnalysis> sampledEllipse(double cx, double cy, double a, double b,
                                             double angle)
{
    auto record = std::make_unique<GlowAnalysis>();
    record->CountourSize = kContourRays;
    for (int k = 0; k < kContourRays; ++k) {
        // Ray k sits at parameter angle 2 pi k / kContourRays, so the points go once around the
        // ellipse.
        const double t = k * 2.0 * kPi / kContourRays;
        // The point is first placed on an axis-aligned ellipse as (u, v), then rotated by angle
        // and moved to the centre; lround rounds it to a pixel.
        const double u = a * std::cos(t);
        const double v = b * std::sin(t);
        ContourRay &ray = record->contour[std::size_t(k)];
        ray.innerX = int(std::lround(cx + u * std::cos(angle) - v * std::sin(angle)));
        ray.innerY = int(std::lround(cy + u * std::sin(angle) + v * std::cos(angle)));
    }
    return record;
}

} // namespace

class tst_EllipseFit : public QObject
{
    Q_OBJECT

private slots:
    void recoversSampledEllipses_data()
    {
        QTest::addColumn<double>("a"); // semi-axis along `angle`
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("theta");
        QTest::addColumn<double>("axisA");
        QTest::addColumn<double>("axisB");
        // Angles grow clockwise on screen; 3 pi / 2 points up the image.
        QTest::newRow("upright finger") << 40.0 << 90.0 << 0.0 << 3 * kPi / 2 << 90.0 << 40.0;
        // A circle has no long axis, and its Theta falls back to 3 pi / 2.
        QTest::newRow("circle") << 60.0 << 60.0 << 0.7 << 3 * kPi / 2 << 60.0 << 60.0;
        // 65 / 60 is about 1.08, so the two fitted axes may come out in either order; -1 tells the
        // slot to compare them by min and max only.
        QTest::newRow("within ten percent of round")
                << 60.0 << 65.0 << 0.3 << 3 * kPi / 2 << -1.0 << -1.0;
        // Long axis horizontal: turned across, so AxisA is the short, vertical semi-axis.
        QTest::newRow("horizontal") << 90.0 << 40.0 << 0.0 << 3 * kPi / 2 << 40.0 << 90.0;
        // Screen y grows downward, so pi / 3 points down-right; adding pi gives 4 pi / 3, which
        // points up-left.
        QTest::newRow("tilted down-right, reversed to point up-left")
                << 90.0 << 40.0 << kPi / 3 << 4 * kPi / 3 << 90.0 << 40.0;
        // The angle -pi / 3 already points up, and it is written as 5 pi / 3 within the range 0 to
        // 2 pi.
        QTest::newRow("tilted up-right") << 90.0 << 40.0 << -kPi / 3 << 5 * kPi / 3 << 90.0 << 40.0;
        // At 20 degrees the long axis is nearly horizontal, so it is turned 90 degrees and
        // reversed by 180 to point up: Theta is 290 degrees and AxisA is the short 40.
        QTest::newRow("nearly horizontal, tilted 20 degrees")
                << 90.0 << 40.0 << 20 * kPi / 180 << (20 + 90 + 180) * kPi / 180 << 40.0 << 90.0;
    }
    void recoversSampledEllipses()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, angle);
        QFETCH(double, theta);
        QFETCH(double, axisA);
        QFETCH(double, axisB);
        // The centre lies well inside the image, so all rounded points stay positive.
        const double cx = 180.0;
        const double cy = 140.0;
        auto record = sampledEllipse(cx, cy, a, b, angle);
        fitEllipse(*record);
        // The tolerances are 0.1 pixel for the centre, 0.01 radian for the angle and 0.5 pixel for
        // the axes, to allow for the rounding of points to pixels.
        QVERIFY2(qAbs(record->CX - cx) < 0.1, qPrintable(QString::number(record->CX)));
        QVERIFY2(qAbs(record->CY - cy) < 0.1, qPrintable(QString::number(record->CY)));
        QVERIFY2(qAbs(record->Theta - theta) < 0.01, qPrintable(QString::number(record->Theta)));
        if (axisA < 0) { // nearly round: the two fitted axes, whichever is which
            QVERIFY(qAbs(qMin(record->AxisA, record->AxisB) - qMin(a, b)) < 0.5);
            QVERIFY(qAbs(qMax(record->AxisA, record->AxisB) - qMax(a, b)) < 0.5);
            return;
        }
        QVERIFY2(qAbs(record->AxisA - axisA) < 0.5, qPrintable(QString::number(record->AxisA)));
        QVERIFY2(qAbs(record->AxisB - axisB) < 0.5, qPrintable(QString::number(record->AxisB)));
    }

    void pointsOnALineFail()
    {
        auto record = std::make_unique<GlowAnalysis>();
        record->CountourSize = kContourRays;
        for (int k = 0; k < kContourRays; ++k) {
            record->contour[std::size_t(k)].innerX = 100;
            // x is fixed at 100 and y cycles through 20 to 139, so all 360 points lie on one
            // vertical line.
            record->contour[std::size_t(k)].innerY = 20 + k % 120;
        }
        record->CX = 12.5;
        record->CY = 34.5;
        fitEllipse(*record);
        // The fit fails, so both axes are -1 and Theta falls back to upright.
        QCOMPARE(record->AxisA, -1.0);
        QCOMPARE(record->AxisB, -1.0);
        QCOMPARE(record->Theta, 3 * kPi / 2);
        QCOMPARE(record->CX, 12.5); // the centre is left as it was
        QCOMPARE(record->CY, 34.5);
    }

    // Points on a slanting line fit no ellipse: the box of the points stands in.
    void slantingLineGivesItsBox()
    {
        auto record = std::make_unique<GlowAnalysis>();
        record->CountourSize = kContourRays;
        for (int k = 0; k < kContourRays; ++k) {
            ContourRay &ray = record->contour[std::size_t(k)];
            ray.innerX = 55 + k % 90; // 55..144
            ray.innerY = 20 + k % 90; // 20..109
        }
        // A centre is set beforehand so the checks below can show that this case leaves it alone.
        record->CX = 7.0;
        record->CY = 9.0;
        fitEllipse(*record);
        QCOMPARE(record->AxisA, 44.0); // (109 - 20) / 2 rows, truncated
        QCOMPARE(record->AxisB, 44.0); // (144 - 55) / 2 columns, truncated
        QCOMPARE(record->Theta, 3 * kPi / 2);
        QCOMPARE(record->CX, 7.0);
        QCOMPARE(record->CY, 9.0);
    }

    void tinyEllipseFails()
    {
        // Semi-axes of 2.5 and 8 are too small to fit, and both axes come back as -1.
        auto record = sampledEllipse(50, 50, 2.5, 8.0, 0.0);
        fitEllipse(*record);
        QCOMPARE(record->AxisA, -1.0);
        QCOMPARE(record->AxisB, -1.0);
    }

    void fiveRaysAreNotEnough()
    {
        auto record = sampledEllipse(50, 50, 20, 30, 0.0);
        // The contour still holds 360 points, but only CountourSize counts; nothing is written, so
        // CX keeps 1 and AxisA and Theta keep their 0.
        record->CountourSize = 5;
        record->CX = 1.0;
        fitEllipse(*record);
        QCOMPARE(record->CX, 1.0);
        QCOMPARE(record->AxisA, 0.0);
        QCOMPARE(record->Theta, 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_EllipseFit)
#include "tst_ellipsefit.moc"
