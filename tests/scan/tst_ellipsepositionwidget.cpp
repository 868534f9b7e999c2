/*
 * Checks the ellipse-placement widget against a 370 x 285 picture. Each test builds a Fixture,
 * which ties an EllipsePosSettings object to a widget and sets a known upright ellipse. The test
 * then drives the widget in three ways: direct calls, synthetic presses, moves and releases, and
 * grabbed renderings. It reads back the ellipse stored in the settings, the grabbed handle, the
 * changed flag and the pixels drawn. Picture coordinates are turned into widget coordinates
 * through the widget's scale, so the same drags can be checked at several zoom levels.
 */
#include "analysis/ellipse.h"
#include "devicecontrol/ellipsepossettings.h"
#include "scan/ui/ellipsepositionwidget.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// Full-precision pi, so theta can be compared with values such as 3 * Pi / 2 and 2 * Pi; QCOMPARE
// on doubles is a fuzzy comparison.
constexpr double Pi = 3.14159265358979323846;

// A settings object whose ellipse is a plain, valid one inside a 370 x 285 picture.
struct Fixture
{
    EllipsePosSettings settings;
    // Members are built in declaration order, so the settings object exists before the widget
    // receives its address.
    EllipsePositionWidget widget { &settings, QSize(370, 285) };

    // The centre (185, 142.5) is half of 370 x 285, so the ellipse starts inside every margin the
    // tests probe.
    Fixture() { settings.ellipse()->set(185, 142.5, 60, 40, Ellipse::upright); }
    Ellipse *ellipse() { return settings.ellipse(); }
    QPoint widgetPoint(const QPointF &picture) const
    {
        // Converts picture coordinates into widget pixels, e.g. at scale 2 the centre (185, 142.5)
        // becomes (370, 285).
        return QPoint(qRound(picture.x() * widget.scale()), qRound(picture.y() * widget.scale()));
    }
};

// A pointer move as the window system delivers it, with the buttons held.
void move(QWidget *widget, const QPoint &position, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // A move carries no changing button, only the held ones; without LeftButton in buttons the
    // widget would see a hover, not a drag.
    QMouseEvent event(QEvent::MouseMove, position, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestEllipsePositionWidget : public QObject
{
    Q_OBJECT

private slots:
    void resetGivesUprightCircleAndRadius()
    {
        // The erase radius 300 is set above what reset leaves, so the test can see reset lower it
        // to 120.
        Fixture f;
        f.settings.setEraseRadius(300);
        f.widget.resetEllipse();
        QCOMPARE(f.ellipse()->cx(), 185.0);
        QCOMPARE(f.ellipse()->cy(), 142.5);
        QCOMPARE(f.ellipse()->axisA(), 57.0);
        QCOMPARE(f.ellipse()->axisB(), 57.0);
        // After reset the widget is expected to produce an upright circle: both axes 57, centred
        // on the picture, theta 3 * Pi / 2.
        QCOMPARE(f.ellipse()->theta(), 3 * Pi / 2);
        QCOMPARE(f.settings.eraseRadius(), 120u);
        QVERIFY(f.widget.changed());
    }

    // Each row gives a stored ellipse and the values expected after the widget clamps it: the
    // centre is kept 10 pixels inside each picture edge and each axis is kept at or above 10.
    void storedEllipseIsClampedToThePicture_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<double>("axisA");
        QTest::addColumn<double>("axisB");
        QTest::addColumn<double>("wantCx");
        QTest::addColumn<double>("wantCy");
        QTest::addColumn<double>("wantA");
        QTest::addColumn<double>("wantB");
        // Axes of 900 are cut down to 360 and 275, the same values as the centre's far bounds: 370
        // - 10 and 285 - 10.
        QTest::newRow("too large")
            << 185.0 << 142.5 << 900.0 << 900.0 << 185.0 << 142.5 << 360.0 << 275.0;
        // The centre (400, 300) lies beyond the right and bottom edges and is pulled back to (360,
        // 275).
        QTest::newRow("centre beyond right and bottom")
            << 400.0 << 300.0 << 50.0 << 50.0 << 360.0 << 275.0 << 50.0 << 50.0;
        // A negative x and a y of 3 both rise to the margin of 10.
        QTest::newRow("centre before left and top")
            << -5.0 << 3.0 << 50.0 << 50.0 << 10.0 << 10.0 << 50.0 << 50.0;
        // The axes 2 and 0 are raised to the minimum of 10; the centre is already inside and
        // stays.
        QTest::newRow("axes too short")
            << 100.0 << 100.0 << 2.0 << 0.0 << 100.0 << 100.0 << 10.0 << 10.0;
    }
    void storedEllipseIsClampedToThePicture()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(double, axisA);
        QFETCH(double, axisB);
        Fixture f;
        // The clamp happens through the settings' ellipse alone, with no call on the widget; theta
        // 1.0 is arbitrary, because only position and axes are checked.
        f.ellipse()->set(cx, cy, axisA, axisB, 1.0);
        QTEST(f.ellipse()->cx(), "wantCx");
        QTEST(f.ellipse()->cy(), "wantCy");
        QTEST(f.ellipse()->axisA(), "wantA");
        QTEST(f.ellipse()->axisB(), "wantB");
        QVERIFY(f.widget.changed());
    }

    void axisEndDraggedOntoCentreLeavesMargin_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<double>("zoom");
        QTest::newRow("axis A, zoom 1") << 0 << 1.0;
        QTest::newRow("axis B, zoom 2") << 2 << 2.0;
    }
    // An axis end dropped onto the centre would give a zero-length axis; the widget is expected to
    // keep it at 10. Zoom 2 checks that the drag distance is measured in picture units, not widget
    // pixels.
    void axisEndDraggedOntoCentreLeavesMargin()
    {
        QFETCH(int, handle);
        QFETCH(double, zoom);
        Fixture f;
        f.widget.setScale(zoom);
        // setScale clears the changed flag (see zoomSizesWidgetAndClearsChanged), so any change
        // seen at the end comes from the drag.
        QVERIFY(!f.widget.changed());
        QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.widgetPoint(f.widget.handle(handle)));
        QCOMPARE(f.widget.grabbedHandle(), handle);
        move(&f.widget, f.widgetPoint(QPointF(185, 142.5)));
        QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, f.widgetPoint(QPointF(185, 142.5)));
        QCOMPARE(handle == 0 ? f.ellipse()->axisA() : f.ellipse()->axisB(), 10.0);
        QCOMPARE(f.widget.grabbedHandle(), int(EllipsePositionWidget::NoHandle));
        QVERIFY(f.widget.changed());
    }

    void draggingTheCentreAndAnAxisEnd()
    {
        Fixture f;
        // (185, 142) is half a pixel from the centre (185, 142.5), within reach of handle 4, the
        // centre handle.
        QTest::mousePress(&f.widget, Qt::LeftButton, {}, QPoint(185, 142));
        QCOMPARE(f.widget.grabbedHandle(), 4);
        // (500, 5) lies beyond the right margin and above the top one, so the centre is clamped to
        // x = 370 - 10 and y = 10.
        move(&f.widget, QPoint(500, 5)); // beyond the margins
        QCOMPARE(f.ellipse()->cx(), 360.0);
        QCOMPARE(f.ellipse()->cy(), 10.0);
        QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, QPoint(500, 5));
        // Restores the starting ellipse, because the centre drag above moved it.
        f.ellipse()->set(185, 142.5, 60, 40, Ellipse::upright);
        // Handle 0 (axis A at theta) dragged straight right of the centre: theta becomes 0.
        QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.widgetPoint(f.widget.handle(0)));
        // The pointer is 100 right of the centre and 0.5 above it, because the widget y is the
        // integer 142 against 142.5.
        move(&f.widget, QPoint(285, 142));
        // The axis length is the distance from the centre: hypot(100, 0.5) ≈ 100.00125.
        QCOMPARE(f.ellipse()->axisA(), std::hypot(100.0, 0.5));
        // Theta is expected to stay within [0, 2 * Pi] and not wrap to a negative value.
        QVERIFY(f.ellipse()->theta() >= 0 && f.ellipse()->theta() <= 2 * Pi);
        QVERIFY(std::abs(std::sin(f.ellipse()->theta())) < 0.01);
        // Handle 1 is axis A's other end: pulled to the left, theta stays near 0 (mod 2 pi).
        QTest::mouseRelease(&f.widget, Qt::LeftButton, {}, QPoint(285, 142));
        // Handle 1 is the end opposite handle 0, so dragging it must keep the axis direction
        // rather than flip theta by pi.
        QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.widgetPoint(f.widget.handle(1)));
        QCOMPARE(f.widget.grabbedHandle(), 1);
        // (105, 142) is 80 left of the centre, on the opposite side, so theta stays near 0 and its
        // cosine near 1.
        move(&f.widget, QPoint(105, 142));
        QVERIFY(std::abs(std::sin(f.ellipse()->theta())) < 0.02);
        QVERIFY(std::cos(f.ellipse()->theta()) > 0.99);
    }

    void pressGrabsTheHandleWithinReach()
    {
        Fixture f;
        // Each handle is hit within 4 picture pixels in both directions, at any zoom.
        f.widget.setScale(2.0);
        const QPointF end = f.widget.handle(2);
        // At scale 2, an offset of 4 picture pixels is 8 widget pixels and still hits; 4.5 (9
        // widget pixels) misses on x alone.
        QCOMPARE(f.widget.handleAt(f.widgetPoint(end + QPointF(4, -4))), 2);
        QCOMPARE(f.widget.handleAt(f.widgetPoint(end + QPointF(4.5, 0))),
                 int(EllipsePositionWidget::NoHandle));
        QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.widgetPoint(f.widget.handle(3)));
        QCOMPARE(f.widget.grabbedHandle(), 3);
        // A second press while one is held changes nothing.
        QTest::mousePress(&f.widget, Qt::LeftButton, {}, f.widgetPoint(f.widget.handle(4)));
        // The first grab stays while the button is held, even when a press lands on another
        // handle.
        QCOMPARE(f.widget.grabbedHandle(), 3);
        // Leaving the widget lets go.
        QEvent leave(QEvent::Leave);
        // A Leave event drops the grab, so a drag that exits the widget does not stay attached.
        QApplication::sendEvent(&f.widget, &leave);
        QCOMPARE(f.widget.grabbedHandle(), int(EllipsePositionWidget::NoHandle));
    }

    void tinyPictureDoesNotLoopTheClamp()
    {
        EllipsePosSettings settings;
        settings.ellipse()->set(5, 5, 50, 50, 0);
        // In a 12 x 12 picture the lower bound 10 exceeds the upper bound 12 - 10 = 2. The
        // constructor is expected to return with the lower bound applied: cx 10 and both axes 10.
        EllipsePositionWidget widget(&settings, QSize(12, 12));
        QCOMPARE(settings.ellipse()->cx(), 10.0);
        QCOMPARE(settings.ellipse()->axisA(), 10.0);
        QCOMPARE(settings.ellipse()->axisB(), 10.0);
    }

    void rightPressGrabsNothing()
    {
        Fixture f;
        // A right press on the centre handle grabs nothing, so the later left-button move leaves
        // cx at 185.
        QTest::mousePress(&f.widget, Qt::RightButton, {}, f.widgetPoint(f.widget.handle(4)));
        QCOMPARE(f.widget.grabbedHandle(), int(EllipsePositionWidget::NoHandle));
        // Uses the default LeftButton held state to show that a move alone cannot start a drag.
        move(&f.widget, QPoint(50, 50));
        QCOMPARE(f.ellipse()->cx(), 185.0);
    }

    void zoomSizesWidgetAndClearsChanged()
    {
        Fixture f;
        f.ellipse()->setCx(100);
        QVERIFY(f.widget.changed());
        QSignalSpy changed(&f.widget, &EllipsePositionWidget::changedChanged);
        f.widget.setScale(1.5);
        // 370 x 1.5 = 555 and 285 x 1.5 = 427.5, which is expected to round up to 428 for both
        // size and sizeHint.
        QCOMPARE(f.widget.size(), QSize(555, 428));
        QCOMPARE(f.widget.sizeHint(), QSize(555, 428));
        QVERIFY(!f.widget.changed());
        QCOMPARE(changed.count(), 1);
        // The picture is drawn into 555 x 427: the last widget row stays black.
        QImage shot = f.widget.grab().toImage();
        // A white picture makes the drawn area stand out from the black background, so the 427
        // drawn rows can be told apart from row 427.
        QImage bright(370, 285, QImage::Format_Grayscale8);
        bright.fill(255);
        f.widget.setImage(bright);
        shot = f.widget.grab().toImage();
        QCOMPARE(shot.size(), QSize(555, 428));
        QCOMPARE(QColor(shot.pixel(3, 426)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(3, 427)), QColor(Qt::black));
    }

    void sectorsAreDrawnOnlyWhenShown()
    {
        Fixture f;
        QImage black(370, 285, QImage::Format_Grayscale8);
        black.fill(0);
        f.widget.setImage(black);
        // Hides the erase radius so that sectors are the only overlay that can change the grab.
        f.widget.setShowEraseRadius(false);
        const QImage plain = f.widget.grab().toImage();
        f.widget.setShowSectors(true);
        // Turning sectors on with an empty list must leave the rendering identical.
        QCOMPARE(f.widget.grab().toImage(), plain); // no sectors: nothing drawn
        // Two quarter-circle sectors, the second with an empty name, so drawing must also handle a
        // sector without a label.
        f.widget.setSectors({ { 0.0, Pi / 2, QStringLiteral("a") }, { Pi / 2, Pi, QString() } });
        const QImage withSectors = f.widget.grab().toImage();
        QVERIFY(withSectors != plain);
        f.widget.setShowSectors(false);
        QCOMPARE(f.widget.grab().toImage(), plain);
    }
};

QTEST_MAIN(TestEllipsePositionWidget)
#include "tst_ellipsepositionwidget.moc"
