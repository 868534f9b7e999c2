/*
 * Tests for the painting area: zoom sets the widget size, and mouse strokes are mapped to picture
 * pixels and recorded as undo steps. They also cover the undo limit, exact redo, and the grey
 * image taken from the blue channel. Strokes are driven by QTest presses and releases, with a
 * hand-sent move in between that has the left button held. paintedRect turns the result into a
 * bounding box that the tests can check.
 */
#include "scan/ui/imageareawidget.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

QImage blackPicture(int width = 370, int height = 285)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0);
    return image;
}

void move(QWidget *widget, const QPoint &position)
{
    // The buttons argument is set to LeftButton so the widget sees a drag in progress rather than
    // a plain hover.
    QMouseEvent event(QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void stroke(ImageAreaWidget &area, const QPoint &from, const QPoint &to)
{
    QTest::mousePress(&area, Qt::LeftButton, {}, from);
    move(&area, to);
    QTest::mouseRelease(&area, Qt::LeftButton, {}, to);
}

// The bounding box of the pixels that are not black.
QRect paintedRect(const QImage &gray)
{
    QRect box;
    for (int y = 0; y < gray.height(); ++y) {
        for (int x = 0; x < gray.width(); ++x) {
            if (gray.pixelIndex(x, y) != 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestImageAreaWidget : public QObject
{
    Q_OBJECT

private slots:
    void zoomSizesTheWidget()
    {
        ImageAreaWidget area;
        area.setImage(blackPicture());
        area.setZoom(1.5);
        // 370 * 1.5 = 555 exactly. 285 * 1.5 = 427.5, so the widget is 428 high while the drawn
        // picture fills only 427 rows.
        QCOMPARE(area.size(), QSize(555, 428));
        QImage shot = area.grab().toImage();
        // The picture covers 555 x 427; the last row is the white background.
        QCOMPARE(QColor(shot.pixel(10, 426)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(10, 427)), QColor(Qt::white));
    }

    void strokeAtZoomTwoPaintsInPicturePixels()
    {
        ImageAreaWidget area;
        area.setImage(blackPicture(40, 40));
        area.setZoom(2.0);
        area.setBrushSize(1);
        area.setPaintColor(Qt::white);
        QSignalSpy changed(&area, &ImageAreaWidget::changed);
        // At zoom 2, widget point (10, 10) lands on picture pixel (5, 5) and (21, 21) lands near
        // (10, 10). With brush 1 the painted box must stay inside 4..12.
        stroke(area, QPoint(10, 10), QPoint(21, 21));
        QCOMPARE(changed.count(), 2); // the move's segment and the release
        const QImage gray = area.grayImage();
        QVERIFY(gray.pixelIndex(5, 5) > 0);
        QVERIFY(gray.pixelIndex(11, 11) > 0);
        QVERIFY(gray.pixelIndex(8, 8) > 0);
        QVERIFY(QRect(4, 4, 9, 9).contains(paintedRect(gray)));
        QVERIFY(area.isModified());
    }

    void rightPressAddsNoUndoStep()
    {
        ImageAreaWidget area;
        area.setImage(blackPicture(40, 40));
        area.setPaintColor(Qt::white);
        // A right-button press and release must neither paint nor record a step.
        QTest::mousePress(&area, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&area, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(area.undoStack()->count(), 0);
        QVERIFY(!area.isModified());
        QVERIFY(paintedRect(area.grayImage()).isNull());
    }

    void undoKeepsTheLastFiftyStrokes()
    {
        ImageAreaWidget area;
        area.setImage(blackPicture(120, 20));
        area.setPaintColor(Qt::white);
        // The 51 clicks fall at x = 2, 4, …, 102, each one its own undo step. The stack keeps only
        // the last 50.
        for (int i = 0; i < 51; ++i)
            QTest::mouseClick(&area, Qt::LeftButton, {}, QPoint(2 + 2 * i, 10));
        int undone = 0;
        while (area.undoStack()->canUndo()) {
            area.undoStack()->undo();
            ++undone;
        }
        QCOMPARE(undone, 50);
        // The first stroke is beyond undoing and stays; the others are gone.
        const QImage gray = area.grayImage();
        QVERIFY(gray.pixelIndex(2, 10) > 0);
        // x = 40 is the 20th click, which the undos removed. The first click at x = 2 stays, so
        // the widget is still modified.
        QCOMPARE(gray.pixelIndex(40, 10), 0);
        QVERIFY(area.isModified());
    }

    void redoRestoresExactly()
    {
        ImageAreaWidget area;
        area.setImage(blackPicture(60, 60));
        area.setBrushSize(5);
        area.setPaintColor(QColor(130, 130, 130));
        // A grey stroke and then a white stroke that crosses it. Redo must reproduce both images
        // bit for bit, overlap included.
        stroke(area, QPoint(5, 5), QPoint(30, 40));
        const QImage afterFirst = area.image();
        area.setPaintColor(Qt::white);
        stroke(area, QPoint(50, 5), QPoint(10, 50));
        const QImage afterSecond = area.image();
        area.undoStack()->undo();
        area.undoStack()->undo();
        QVERIFY(paintedRect(area.grayImage()).isNull());
        area.undoStack()->redo();
        QCOMPARE(area.image(), afterFirst);
        area.undoStack()->redo();
        QCOMPARE(area.image(), afterSecond);
    }

    void grayImageReadsTheBlueComponent_data()
    {
        QTest::addColumn<QColor>("paint");
        QTest::addColumn<int>("level");
        // Only blue counts: red 255 with blue 0 gives level 0, and grey 200 gives 200.
        QTest::newRow("pure red") << QColor(255, 0, 0) << 0;
        QTest::newRow("grey 200") << QColor(200, 200, 200) << 200;
        QTest::newRow("blue 77") << QColor(0, 0, 77) << 77;
    }
    void grayImageReadsTheBlueComponent()
    {
        QFETCH(QColor, paint);
        ImageAreaWidget area;
        QImage start = blackPicture(30, 30);
        // The picture starts at level 50, so an unpainted corner such as (1, 1) shows that the
        // brush 9 click stayed local.
        start.fill(50);
        area.setImage(start);
        area.setBrushSize(9);
        area.setPaintColor(paint);
        QTest::mouseClick(&area, Qt::LeftButton, {}, QPoint(15, 15));
        const QImage gray = area.grayImage();
        QCOMPARE(gray.format(), QImage::Format_Indexed8);
        QCOMPARE(gray.colorCount(), 256);
        QTEST(gray.pixelIndex(15, 15), "level");
        QCOMPARE(gray.pixelIndex(1, 1), 50);
        // A widget with no picture set gives a null grey image.
        QVERIFY(ImageAreaWidget().grayImage().isNull());
    }
};

QTEST_MAIN(TestImageAreaWidget)
#include "tst_imageareawidget.moc"
