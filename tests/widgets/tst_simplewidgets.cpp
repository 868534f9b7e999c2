/*
 * Checks three small widgets one at a time: SimpleImagePanel's fixed size from its pixmap and
 * zoom, and its clicked signal; SimpleLabel's textChanged, sent only on a real change, and its
 * drawing; and LensWidget's round mask, rings, placement over a source widget and repaint count.
 * Most checks render a widget into a QImage and read single pixels. PaintCounter is an event
 * filter that counts the Paint events reaching the lens.
 */
#include "widgets/lenswidget.h"
#include "widgets/simpleimagepanel.h"
#include "widgets/simplelabel.h"

#include <QtTest>

class TestSimpleWidgets : public QObject
{
    Q_OBJECT

private slots:
    void panelSizeFollowsPixmapAndZoom_data();
    void panelSizeFollowsPixmapAndZoom();
    void panelReportsClicks();
    void labelSignalsOnlyChanges();
    void lensIsRoundWithItsRings();
    void lensShowsThePointUnderTheMouse_data();
    void lensShowsThePointUnderTheMouse();
    void lensRepaintsOncePerPoint();
};

void TestSimpleWidgets::panelSizeFollowsPixmapAndZoom_data()
{
    QTest::addColumn<QSize>("pixmap");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("size");
    // A 100 x 50 pixmap at zoom 3 gives a 300 x 150 panel. A zoom of zero or below leaves it at
    // 1x, and a null pixmap gives 0 x 0.
    QTest::newRow("zoom 3") << QSize(100, 50) << 3 << QSize(300, 150);
    QTest::newRow("zoom 0 ignored") << QSize(100, 50) << 0 << QSize(100, 50);
    QTest::newRow("negative zoom ignored") << QSize(100, 50) << -2 << QSize(100, 50);
    QTest::newRow("null pixmap") << QSize() << 2 << QSize(0, 0);
}

void TestSimpleWidgets::panelSizeFollowsPixmapAndZoom()
{
    QFETCH(QSize, pixmap);
    QFETCH(int, zoom);
    QFETCH(QSize, size);
    SimpleImagePanel panel;
    QPixmap picture(pixmap.isValid() ? pixmap : QSize());
    if (!picture.isNull())
        picture.fill(Qt::blue);
    panel.setPixmap(picture);
    panel.setZoom(zoom);
    // Equal minimum and maximum mean the panel's size is fixed.
    QCOMPARE(panel.minimumSize(), size);
    QCOMPARE(panel.maximumSize(), size);
    if (!picture.isNull()) {
        panel.resize(size);
        QImage image(size, QImage::Format_RGB32);
        panel.render(&image);
        // A blue bottom-right pixel shows the picture stretched over the whole zoomed panel.
        QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::blue));
    }
}

void TestSimpleWidgets::panelReportsClicks()
{
    SimpleImagePanel panel;
    QSignalSpy clicked(&panel, &SimpleImagePanel::clicked);
    // A right click counts as a click as well.
    QTest::mouseClick(&panel, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
}

void TestSimpleWidgets::labelSignalsOnlyChanges()
{
    SimpleLabel label;
    QSignalSpy changed(&label, &SimpleLabel::textChanged);
    label.setText(QStringLiteral("12.5"));
    // The same text a second time sends no signal, so one in all.
    label.setText(QStringLiteral("12.5"));
    QCOMPARE(changed.count(), 1);
    label.resize(80, 30);
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image);
    bool inked = false;
    for (int x = 0; x < 80; ++x)
        inked = inked || image.pixelColor(x, 15) != QColor(Qt::white);
    QVERIFY(inked); // the text is drawn across the middle
}

void TestSimpleWidgets::lensIsRoundWithItsRings()
{
    LensWidget lens;
    lens.resize(199, 199);
    QPixmap picture(400, 400);
    picture.fill(Qt::black);
    lens.setPixmap(picture);
    lens.show(); // resize events reach a shown window only
    // The centre lies inside the round mask, and (5, 5) near the corner lies outside the circle.
    QVERIFY(lens.mask().contains(QPoint(99, 99)));
    QVERIFY(!lens.mask().contains(QPoint(5, 5)));
    QImage image(lens.size(), QImage::Format_RGB32);
    // Without DrawWindowBackground, only what the lens paints itself reaches the image.
    lens.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // k = 100: the white ring of radius 97 is 5 wide, the grey ring of radius 99 lies over its
    // outer edge, and the picture's point (0, 0) shows in the middle.
    QCOMPARE(image.pixelColor(100, 0), QColor(196, 196, 196));
    QCOMPARE(image.pixelColor(100, 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(100, 100), QColor(Qt::black));
}

void TestSimpleWidgets::lensShowsThePointUnderTheMouse_data()
{
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<QPoint>("shown"); // in the source's coordinates
    QTest::newRow("inside") << QPoint(30, 40) << QPoint(30, 40);
    // The mouse is held to the source's 100 x 80 area: (500, 300) becomes (99, 79), and (-20, -5)
    // becomes (0, 0).
    QTest::newRow("beyond the bottom-right") << QPoint(500, 300) << QPoint(99, 79);
    QTest::newRow("before the top-left") << QPoint(-20, -5) << QPoint(0, 0);
}

void TestSimpleWidgets::lensShowsThePointUnderTheMouse()
{
    QFETCH(QPoint, mouse);
    QFETCH(QPoint, shown);
    QWidget source;
    source.resize(100, 80);
    source.show();
    LensWidget lens;
    lens.setSourceWidget(&source);
    lens.setZoom(3);
    lens.resize(199, 199);
    lens.setCenter(mouse.x(), mouse.y());
    // sourcePoint is in zoomed pixels: (30, 40) at zoom 3 gives (90, 120).
    QCOMPARE(lens.sourcePoint(), shown * 3);
    // The lens's centre lies over the point: half of 199 is 99 px in from its top-left.
    QCOMPARE(lens.pos(), source.mapToGlobal(shown) - QPoint(99, 99));
}

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

void TestSimpleWidgets::lensRepaintsOncePerPoint()
{
    QWidget source;
    source.resize(100, 80);
    LensWidget lens;
    lens.setSourceWidget(&source);
    lens.resize(99, 99);
    lens.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lens));
    // Paints still pending from showing are handled before counting starts, so they are not
    // counted.
    QCoreApplication::processEvents();
    PaintCounter counter;
    lens.installEventFilter(&counter);
    lens.setCenter(10, 10);
    // The same point again must not repaint.
    lens.setCenter(10, 10);
    QCOMPARE(counter.paints, 1);
    lens.setCenter(11, 10);
    QCOMPARE(counter.paints, 2);
}

QTEST_MAIN(TestSimpleWidgets)
#include "tst_simplewidgets.moc"
