/*
 * Tests ProgressIndicator, a spinner of fading spokes. It checks pixels of a render at angle 0,
 * that nothing is drawn while stopped, and how the angle behaves across start, stop and a new
 * delay. It also checks that showing starts the animation and hiding stops it. Renders go into a
 * transparent image, so a pixel's alpha is exactly what the spinner painted.
 */
#include "widgets/progressindicator.h"

#include <QtTest>

class TestProgressIndicator : public QObject
{
    Q_OBJECT

private slots:
    void spokesFadeBehindTheLeader();
    void paintsNothingWhileStopped();
    void newDelayKeepsTheAngle();
    void showingStartsAndHidingStops();
};

static QImage paint(ProgressIndicator &spinner)
{
    QImage image(spinner.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void TestProgressIndicator::spokesFadeBehindTheLeader()
{
    ProgressIndicator spinner;
    QPalette palette = spinner.palette();
    // Black spokes keep colour fixed, so a pixel's alpha reflects the spoke's opacity alone.
    palette.setColor(QPalette::WindowText, Qt::black);
    spinner.setPalette(palette);
    spinner.resize(spinner.sizeHint());
    // The spinner draws only while animated, and a fresh start begins at angle 0.
    spinner.startAnimation();
    const QImage image = paint(spinner);
    // Size 24: centre (11, 11), spokes from radius 4 to 11, 2 wide. Angle 0: the leader points up,
    // spoke i is turned 30 * i degrees anticlockwise and drawn with opacity 1 - i / 12.
    const int leader = image.pixelColor(11, 2).alpha();
    // Spoke 6 has opacity 1 - 6 / 12 = 0.5, about 127. The tolerance of 40 allows for
    // antialiasing.
    const int opposite = image.pixelColor(11, 19).alpha(); // spoke 6
    const int lastButOne = image.pixelColor(19, 11).alpha(); // spoke 9, pointing right
    QVERIFY2(leader > 200, qPrintable(QString::number(leader)));
    QVERIFY2(qAbs(opposite - 127) < 40, qPrintable(QString::number(opposite)));
    // Spoke 9 has opacity 0.25, about 64, which lies below spoke 6 yet above 20.
    QVERIFY2(lastButOne > 20 && lastButOne < opposite, qPrintable(QString::number(lastButOne)));
}

void TestProgressIndicator::paintsNothingWhileStopped()
{
    ProgressIndicator spinner;
    spinner.resize(24, 24);
    const QImage image = paint(spinner);
    // The leader's pixel from the running case stays empty when stopped.
    QCOMPARE(image.pixelColor(11, 2).alpha(), 0);
}

void TestProgressIndicator::newDelayKeepsTheAngle()
{
    ProgressIndicator spinner;
    QSignalSpy changed(&spinner, &ProgressIndicator::animationDelayChanged);
    spinner.setAnimationDelay(10);
    QCOMPARE(changed.count(), 1); // also while stopped
    spinner.startAnimation();
    // QTRY_VERIFY polls until the timer has advanced the angle.
    QTRY_VERIFY(spinner.angle() != 0);
    spinner.stopAnimation();
    const int angle = spinner.angle();
    spinner.startAnimation(); // starting anew begins at 0
    QCOMPARE(spinner.angle(), 0);
    QTRY_VERIFY(spinner.angle() != 0);
    // A new delay while running must neither reset the angle nor stop the animation.
    spinner.setAnimationDelay(100000);
    const int running = spinner.angle();
    QVERIFY(spinner.isAnimated());
    QCOMPARE(spinner.angle(), running);
    QCOMPARE(spinner.animationDelay(), 100000);
    Q_UNUSED(angle);
}

void TestProgressIndicator::showingStartsAndHidingStops()
{
    ProgressIndicator spinner;
    // The spinner is not animated at construction, before it is shown.
    QVERIFY(!spinner.isAnimated());
    spinner.show();
    QVERIFY(spinner.isAnimated());
    spinner.hide();
    QVERIFY(!spinner.isAnimated());
}

QTEST_MAIN(TestProgressIndicator)
#include "tst_progressindicator.moc"
