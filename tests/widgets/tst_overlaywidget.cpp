/*
 * Tests OverlayWidget, a cover that fills its parent. It checks the fill and centred icon painted
 * at a given alpha, how the cover tracks its parent's size and stays the last child, and which
 * widgets count as covered. It also checks whether clicks reach what lies below, and that text on
 * it keeps contrast over light and dark windows. Painting cases render into an image and read
 * pixels. The click case goes through the window so Qt's own hit testing picks the receiver.
 */
#include "widgets/overlaywidget.h"

#include "tests/paintedtext.h"

#include <QtTest>
#include <QPushButton>

class TestOverlayWidget : public QObject
{
    Q_OBJECT

private slots:
    void paintsCoverAndIcon_data();
    void paintsCoverAndIcon();
    void followsItsParent();
    void staysAboveChildrenAddedLater();
    void coversWhatLiesUnderIt();
    void clicksPassThroughUnlessClickable_data();
    void clicksPassThroughUnlessClickable();
    void alphaOutOfRangeFillsNothing();
    void textReadsOnTheCover_data();
    void textReadsOnTheCover();
};

// Solid red, so red in a render marks the icon, and a corner outside it must read zero red.
static QIcon redIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

void TestOverlayWidget::paintsCoverAndIcon_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("coverAlpha");
    QTest::addColumn<int>("iconRed"); // premultiplied red in the icon's middle
    // The icon is drawn at opacity (alpha + 64) / 255, at most fully opaque.
    QTest::newRow("default alpha 96") << 96 << 96 << 160;
    // 200 + 64 = 264 exceeds 255, so the icon is fully opaque and its red is 255. With 96 the
    // opacity is 160/255, giving a premultiplied red of 160.
    QTest::newRow("alpha 200") << 200 << 200 << 255;
}

void TestOverlayWidget::paintsCoverAndIcon()
{
    QFETCH(int, alpha);
    QFETCH(int, coverAlpha);
    QFETCH(int, iconRed);
    QWidget parent;
    parent.resize(300, 200);
    OverlayWidget overlay(&parent);
    overlay.setIcon(redIcon());
    overlay.setAlpha(alpha);
    overlay.show();
    // Premultiplied pixels carry red already scaled by alpha, which is the form iconRed is given
    // in.
    QImage image(overlay.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground, only what the overlay paints lands on the transparent image.
    overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRgb corner = image.pixel(2, 2);
    // The corner's alpha equals the set alpha, so the fill uses the alpha as it stands.
    QCOMPARE(qAlpha(corner), coverAlpha);
    QCOMPARE(qRed(corner), 0);
    // Pixel (150, 100) is the centre of the 300x200 overlay and lies inside the icon.
    const QRgb middle = reinterpret_cast<const QRgb *>(image.constScanLine(100))[150];
    QVERIFY2(qAbs(qRed(middle) - iconRed) <= 1, qPrintable(QString::number(qRed(middle))));
    // The icon sits centred: 64 x 64 from (118, 68).
    QCOMPARE(qRed(reinterpret_cast<const QRgb *>(image.constScanLine(68))[117]), 0);
    QVERIFY(qRed(reinterpret_cast<const QRgb *>(image.constScanLine(68))[118]) > 0);
}

// The cover takes its parent's size at construction and keeps following it both hidden and shown.
// After setParent it follows only the new parent.
void TestOverlayWidget::followsItsParent()
{
    QWidget parent;
    parent.resize(200, 100);
    OverlayWidget overlay(&parent);
    QCOMPARE(overlay.size(), QSize(200, 100));
    parent.show();
    parent.resize(320, 240); // the overlay is hidden
    QCOMPARE(overlay.size(), QSize(320, 240));
    overlay.show();
    parent.resize(400, 300);
    QCOMPARE(overlay.geometry(), QRect(0, 0, 400, 300));

    // A new parent takes over: the old one no longer moves it.
    QWidget other;
    other.resize(50, 60);
    other.show();
    overlay.setParent(&other);
    other.resize(70, 80);
    QCOMPARE(overlay.size(), QSize(70, 80));
    parent.resize(500, 500);
    QCOMPARE(overlay.size(), QSize(70, 80));
    // other is declared later and destroyed first, and it deletes its children. Detaching first
    // keeps it from deleting the overlay, which lives on the stack.
    overlay.setParent(nullptr);
}

// A button created after the overlay would otherwise come last among the parent's children, the
// top of the stacking order.
void TestOverlayWidget::staysAboveChildrenAddedLater()
{
    QWidget parent;
    OverlayWidget overlay(&parent);
    auto *later = new QPushButton(&parent);
    QCOMPARE(parent.children().constLast(), &overlay);
    Q_UNUSED(later);
}

// What lies under the shown cover: the parent's children below it and theirs, not a panel raised
// above it nor what lies outside the parent.
void TestOverlayWidget::coversWhatLiesUnderIt()
{
    QWidget window;
    auto *area = new QWidget(&window);
    auto *below = new QPushButton(area);
    // inner sits one level deeper, in an unnamed container under area, so covering must reach
    // grandchildren.
    auto *inner = new QPushButton(new QWidget(area));
    auto *overlay = new OverlayWidget(area);
    auto *panel = new QWidget(area);
    auto *onPanel = new QPushButton(panel);
    auto *outside = new QPushButton(&window);
    // The names appear only in the failure messages of the loop below.
    area->setObjectName(QStringLiteral("area"));
    panel->setObjectName(QStringLiteral("panel"));
    onPanel->setObjectName(QStringLiteral("onPanel"));
    outside->setObjectName(QStringLiteral("outside"));
    overlay->hide();
    window.show();
    // The panel, created after the overlay, is raised to lie above it.
    panel->raise();
    QVERIFY(!overlay->covers(below)); // the cover is hidden
    overlay->show();
    // The panel is raised again after show, so it stays above the shown overlay.
    panel->raise();
    QVERIFY(overlay->covers(below));
    QVERIFY(overlay->covers(inner));
    // None of these count as covered. The panel and its button lie above the cover, outside is not
    // under area, area and window are its ancestors, and the list also holds the overlay itself
    // and null.
    for (const QWidget *free : { static_cast<QWidget *>(panel), static_cast<QWidget *>(onPanel),
                                 static_cast<QWidget *>(outside), area, &window,
                                 static_cast<QWidget *>(overlay), static_cast<QWidget *>(nullptr) })
        QVERIFY2(!overlay->covers(free), qPrintable(free ? free->objectName() : QString()));
    // Raised above the panel, the cover lies over it too.
    overlay->raise();
    QVERIFY(overlay->covers(onPanel));
}

void TestOverlayWidget::clicksPassThroughUnlessClickable_data()
{
    QTest::addColumn<bool>("clickable");
    QTest::newRow("not clickable") << false;
    QTest::newRow("clickable") << true;
}

void TestOverlayWidget::clicksPassThroughUnlessClickable()
{
    QFETCH(bool, clickable);
    QWidget window;
    window.resize(200, 200);
    auto *button = new QPushButton(QStringLiteral("below"), &window);
    // The button fills the window, so the click point lands on it when the cover lets the click
    // through.
    button->setGeometry(0, 0, 200, 200);
    OverlayWidget overlay(&window);
    overlay.setClickable(clickable);
    window.show();
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy buttonClicks(button, &QPushButton::clicked);
    QSignalSpy overlayClicks(&overlay, &OverlayWidget::clicked);
    // Through the window, so that Qt itself finds the widget under the pointer.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
    // A clickable overlay takes the click and emits clicked. Otherwise the click reaches the
    // button alone.
    QCOMPARE(buttonClicks.count(), clickable ? 0 : 1);
    QCOMPARE(overlayClicks.count(), clickable ? 1 : 0);
}

void TestOverlayWidget::alphaOutOfRangeFillsNothing()
{
    QWidget parent;
    parent.resize(40, 40);
    OverlayWidget overlay(&parent);
    overlay.setAlpha(300);
    overlay.show();
    QImage image(overlay.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // An alpha of 300, outside 0 to 255, leaves the centre transparent: nothing is filled rather
    // than a clamped fill.
    QCOMPARE(image.pixel(20, 20), QColor(Qt::transparent).rgba());
}

// Each row gives the window colour, the cover colour, its alpha and the text colour, across light
// and dark windows.
void TestOverlayWidget::textReadsOnTheCover_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("cover");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QColor>("text");
    const QColor light(Qt::white);
    const QColor dark(0x1e, 0x1e, 0x1e);
    QTest::newRow("white text, dark cover, light window") << light << QColor(Qt::black) << 96
                                                          << QColor(Qt::white);
    QTest::newRow("white text, dark cover, dark window") << dark << QColor(Qt::black) << 96
                                                         << QColor(Qt::white);
    QTest::newRow("white text, white cover, light window") << light << QColor(Qt::white) << 128
                                                           << QColor(Qt::white);
    QTest::newRow("white text, white cover, dark window") << dark << QColor(Qt::white) << 128
                                                          << QColor(Qt::white);
    // At alpha 255 the white cover hides the dark window entirely, so the grey text is measured
    // against white alone.
    QTest::newRow("grey text, opaque white cover") << dark << QColor(Qt::white) << 255
                                                   << QColor(0x55, 0x55, 0x55);
}

// The text keeps a text's contrast on the cover as it is seen over the window, measured in what
// is drawn.
void TestOverlayWidget::textReadsOnTheCover()
{
    QFETCH(QColor, window);
    QFETCH(QColor, cover);
    QFETCH(int, alpha);
    QFETCH(QColor, text);
    QWidget parent;
    fillWithWindowColour(&parent, window);
    parent.resize(300, 200);
    OverlayWidget overlay(&parent);
    overlay.setBgColor(cover);
    overlay.setAlpha(alpha);
    overlay.setTextColor(text);
    overlay.setText(QStringLiteral("Error connect to server"));
    overlay.show();
    // Rendering the parent includes its window colour, so the cover is seen blended over it as on
    // screen.
    QImage image(parent.size(), QImage::Format_ARGB32);
    parent.render(&image);
    // The text is centred in the overlay.
    const QString problem = paintedTextShortfall(image, QRect(20, 85, 260, 30));
    // The band 85 to 115 is centred on row 100, the middle of the 200-high overlay. An empty
    // result passes, and anything else is printed as the failure.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestOverlayWidget)
#include "tst_overlaywidget.moc"
