/*
 * Tests for the grab preview: how it is built by default, where placeInParent and show put it
 * inside a parent, and how setImage, clear and hiding reach its FingerPanel. The panel is found
 * either through the layout or with findChild, and the tests check its state or grab its pixels.
 * glow supplies a frame with a textured square, and countColour counts pixels of the no-image text
 * colour, so that drawn text can be told apart from an image.
 */
#include "analysis/grayimages.h"
#include "data/glowpalette.h"
#include "scan/ui/grabimagepreviewwidget.h"
#include "views/fingerpanel.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QImage glow()
{
    // The frame has the same 370 x 285 proportions as the geometry table below, so the frame's
    // aspect ratio can be traced through those rows.
    QImage image(370, 285, QImage::Format_Grayscale8);
    image.fill(0);
    for (int y = 100; y < 190; ++y) {
        // Each value is 60 + (x + y) % 150, which ranges from 60 to 209. The square is therefore
        // never black and its histogram has many levels.
        for (int x = 140; x < 230; ++x)
            image.scanLine(y)[x] = uchar(60 + (x + y) % 150);
    }
    return image;
}

int countColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Alpha is masked off on both sides, so only the RGB value decides whether a pixel
        // matches.
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
}

// The colour the panel writes its no-image text in.
const QRgb textColour = qRgb(0x55, 0x55, 0x55);

} // namespace

class tst_GrabImagePreviewWidget : public QObject
{
    Q_OBJECT

private slots:
    // A fixed font keeps the rendered caption and no-image text from depending on the machine's
    // default font.
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10)); }

    void construction()
    {
        GrabImagePreviewWidget preview;
        QCOMPARE(preview.size(), QSize(400, 300));
        auto *layout = qobject_cast<QVBoxLayout *>(preview.layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 2);
        auto *caption = qobject_cast<QLabel *>(layout->itemAt(0)->widget());
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Image preview"));
        QCOMPARE(caption->property("class").toString(), QStringLiteral("text-bright"));
        auto *panel = qobject_cast<FingerPanel *>(layout->itemAt(1)->widget());
        QVERIFY(panel);
        QCOMPARE(panel->parentWidget(), &preview);
        QCOMPARE(panel->finger(), FingerType::FINGER_1R);
        QVERIFY(panel->noImageFile().isNull());
        QVERIFY(!panel->showSectors());
        QVERIFY(!panel->showContours());
        QVERIFY(!panel->showEllipse());
        QVERIFY(!panel->showFingerName());
        QVERIFY(panel->isEmpty());
        QCOMPARE(panel->noImageText(), QStringLiteral("No image"));
        QVERIFY(!panel->isEditButtonVisible());
        QVERIFY(!panel->isRemoveButtonVisible());

        // The ground is the solid blue wherever no child covers it, dark enough for the white
        // caption.
        const QImage shot = preview.grab().toImage();
        // A pixel one in from the top-left and one in from the bottom-right are sampled to check
        // the background at opposite corners.
        QCOMPARE(QColor(shot.pixel(1, 1)), QColor(0x00, 0x7E, 0xB0));
        QCOMPARE(QColor(shot.pixel(shot.width() - 2, shot.height() - 2)), QColor(0x00, 0x7E, 0xB0));
    }

    void placeInParent_data()
    {
        QTest::addColumn<QSize>("parent");
        QTest::addColumn<QRect>("geometry");
        const QRect untouched(3, 4, 50, 60);
        // 540 - 2 * 20 leaves 500 wide, and 500 * 285 / 370 = 385.1 gives 385 high. Centring
        // leaves (540 - 500) / 2 = 20 and (540 - 385) / 2 = 77.5, which rounds down to 77.
        QTest::newRow("540 x 540") << QSize(540, 540) << QRect(20, 77, 500, 385);
        // 1040 - 40 = 1000 is cut to 500 wide. Centring gives x = (1040 - 500) / 2 = 270 and y =
        // (1040 - 385) / 2 = 327.5, rounded down to 327.
        QTest::newRow("1040 x 1040, capped at 500 wide")
            << QSize(1040, 1040) << QRect(270, 327, 500, 385);
        // 200 - 40 = 160 wide and 160 * 285 / 370 = 123.2 gives 123 high, so y = (400 - 123) / 2 =
        // 138.5 rounds down to 138.
        QTest::newRow("200 x 400") << QSize(200, 400) << QRect(20, 138, 160, 123);
        // 240 - 40 = 200 high, and 200 * 370 / 285 = 259.6 gives 259 wide, so x = (640 - 259) / 2
        // = 190.5 rounds down to 190.
        QTest::newRow("wide parent: height decides") << QSize(640, 240) << QRect(190, 20, 259, 200);
        // After the 20-pixel margins no width is left, so the geometry set before the call is
        // expected to stay as it was.
        QTest::newRow("40 x 300: no room") << QSize(40, 300) << untouched;
        QTest::newRow("300 x 40: no room") << QSize(300, 40) << untouched;
    }

    // The camera frame's proportions, 20 pixels clear of the parent's edges, at most 500 wide,
    // centred as a rectangle's centre is taken.
    void placeInParent()
    {
        QFETCH(QSize, parent);
        QWidget host;
        host.resize(parent);
        auto *preview = new GrabImagePreviewWidget(&host);
        // A distinctive geometry is set first, so that an unchanged result shows that
        // placeInParent left the widget where it was.
        preview->setGeometry(3, 4, 50, 60);
        preview->placeInParent();
        QTEST(preview->geometry(), "geometry");

        // Showing it places it the same way.
        preview->setGeometry(3, 4, 50, 60);
        // The hide comes first so that show really changes visibility and runs the show path
        // again.
        preview->hide();
        preview->show();
        QTEST(preview->geometry(), "geometry");
    }

    void withoutParentNothingMoves()
    {
        GrabImagePreviewWidget preview;
        preview.placeInParent();
        QCOMPARE(preview.geometry().size(), QSize(400, 300));
    }

    void setImageShowsTheGlowStriped()
    {
        GrabImagePreviewWidget preview;
        auto *panel = preview.findChild<FingerPanel *>();
        const QImage image = glow();
        const Histogram histogram = grayHistogram(image);
        preview.setImage(image, histogram);
        QVERIFY(!panel->isEmpty());
        QCOMPARE(panel->image().convertToFormat(QImage::Format_Grayscale8), image);
        QVERIFY(panel->histogram() == histogram);
        QCOMPARE(panel->colorTable(), newPaletteColorTable(histogram, true));
    }

    void clearDropsImageAndState()
    {
        GrabImagePreviewWidget preview;
        auto *panel = preview.findChild<FingerPanel *>();
        const QImage image = glow();
        preview.setImage(image, grayHistogram(image));
        // A state other than NO_STATE is set first, so that clear has a change to signal.
        panel->setPanelState(Scanner::IMG_OK);
        QSignalSpy stateSpy(panel, &FingerPanel::panelStateChanged);
        preview.clear();
        QVERIFY(panel->isEmpty());
        QCOMPARE(panel->panelState(), Scanner::NO_STATE);
        QCOMPARE(stateSpy.count(), 1);
        // A second clear on an empty panel already in NO_STATE must emit nothing more.
        preview.clear();
        QCOMPARE(stateSpy.count(), 1);
    }

    // Every hide forgets the frame: shown again, the preview says "No image" until the next one.
    void hideAndShowAgainShowsNoImage()
    {
        QWidget host;
        host.resize(540, 540);
        auto *preview = new GrabImagePreviewWidget(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto *panel = preview->findChild<FingerPanel *>();
        const QImage image = glow();
        preview->setImage(image, grayHistogram(image));
        QVERIFY(!panel->isEmpty());
        // While the frame is shown, no pixel has the text colour.
        QCOMPARE(countColour(panel->grab().toImage(), textColour), 0);

        preview->hide();
        QVERIFY(panel->isEmpty());
        preview->show();
        QVERIFY(preview->isVisible());
        QVERIFY(panel->isEmpty());
        QCOMPARE(panel->noImageText(), QStringLiteral("No image"));
        // The text itself is drawn, not a finger outline.
        QVERIFY(countColour(panel->grab().toImage(), textColour) > 0);

        preview->setImage(image, grayHistogram(image));
        QVERIFY(!panel->isEmpty());
    }
};

QTEST_MAIN(tst_GrabImagePreviewWidget)
#include "tst_grabimagepreviewwidget.moc"
