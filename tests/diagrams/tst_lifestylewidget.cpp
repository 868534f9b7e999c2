/*
 * Tests for LifeStyleWidget: which body picture it chooses, the cache of scaled pictures, where
 * the spheres are laid out, and how the widget handles clicks and hover. It also checks the status
 * ring, off-screen rendering, value texts in other locales, and the SphereDialog. Sphere areas are
 * set while painting, so most tests first call paintedPicture, which paints the widget into an
 * image through paintTo. The cache functions from lifestylepictures are queried with the same key
 * that the painting builds, to check what was scaled and kept.
 */
#include "chartpicturetools.h"
#include "diagrams/lifestylepictures.h"
#include "diagrams/lifestylewidget.h"
#include "diagrams/spheredialog.h"
#include "resultfixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Resource paths of the two body pictures: the wide one used for a wide widget, and the normal one
// used for a square widget.
const QString fullexpandBody = QStringLiteral(":/images/lifestyle/body_white_fullexpand.png");
const QString normalBody = QStringLiteral(":/images/lifestyle/body_white.png");

// Paints the widget's picture into an image of that size, as its paint event would.
QImage paintedPicture(LifeStyleWidget &widget, const QSize &size, bool dark = false)
{
    // A white ARGB32 background gives the colour checks a known backdrop.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // paintTo also lays out the sphere areas, which the tests read later through sphere().
    widget.paintTo(&painter, QRect(QPoint(0, 0), size), dark);
    return image;
}

void moveTo(QWidget *widget, const QPoint &point)
{
    // A move with no button pressed is a hover, not a drag, and sendEvent delivers it at once.
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// How far two colours lie apart, channel by channel.
int colourDistance(QRgb a, QRgb b)
{
    // Adds up the absolute differences of red, green and blue, giving 0 to 765; alpha is ignored.
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

} // namespace

class TestLifeStyleWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pinChartTestFont(); }

    // 650 x 400: the wide body picture scaled once into 512 pixels, drawn 525 x 400 from x = 62,
    // which puts the 100-pixel icons where the user clicks them.
    void layoutOfTheWidePicture()
    {
        LifeStyleWidget widget;
        paintedPicture(widget, QSize(650, 400));
        // A 400 x 400 request is kept under a 512-pixel edge, just as 3000 maps to 4096 further
        // down.
        const QString key = lifestylePictureKey(fullexpandBody, QSize(400, 400), 1.0, false);
        QCOMPARE(key, QStringLiteral("__lifestyle_%1_512_0").arg(fullexpandBody));
        QVERIFY(isLifestylePictureCached(key));
        // The wide picture keeps its aspect ratio, so its height is only 390 at a width of 512.
        QCOMPARE(cachedLifestylePixmap(fullexpandBody, QSize(400, 400), 1.0, false).size(),
                 QSize(512, 390));
        // The corners are inclusive, so each area is exactly 100 x 100 pixels.
        QCOMPARE(widget.sphere(0).area, QRect(QPoint(59, 18), QPoint(158, 117)));
        QCOMPARE(widget.sphere(3).area, QRect(QPoint(531, 150), QPoint(630, 249)));
        QCOMPARE(widget.sphere(5).number, 6);
        // Out-of-range indexes return an empty sphere: a null area and the number 0.
        QVERIFY(widget.sphere(6).area.isNull());
        QCOMPARE(widget.sphere(-1).number, 0);
    }

    void squarePictureTakesTheNormalBody()
    {
        LifeStyleWidget widget;
        paintedPicture(widget, QSize(1000, 1000));
        // A square size takes the normal body, and the wide one is never scaled for it.
        QVERIFY(isLifestylePictureCached(
            lifestylePictureKey(normalBody, QSize(1000, 1000), 1.0, false)));
        QVERIFY(!isLifestylePictureCached(
            lifestylePictureKey(fullexpandBody, QSize(1000, 1000), 1.0, false)));
    }

    // A 4096-pixel copy is 64 MB, more than Qt's pixmap cache holds: it is still scaled only
    // once. Larger requests are not scaled beyond it.
    void largePicturesAreScaledOnce()
    {
        const QPixmap first = cachedLifestylePixmap(normalBody, QSize(3000, 3000), 1.0, false);
        // A 3000-pixel request is stored at a height of 4096.
        QCOMPARE(first.height(), 4096);
        QVERIFY(isLifestylePictureCached(
            lifestylePictureKey(normalBody, QSize(3000, 3000), 1.0, false)));
        const QPixmap again = cachedLifestylePixmap(normalBody, QSize(3500, 2000), 1.0, false);
        // The same cacheKey shows the 3500 x 2000 request got the stored copy without a second
        // scaling.
        QCOMPARE(again.cacheKey(), first.cacheKey());
        // Even at scale 2 the edge is clamped to lifestylePictureLimit.
        QCOMPARE(lifestylePictureEdge(QSize(100000, 10), 2.0), lifestylePictureLimit);
        // A resource that cannot be loaded gives a null pixmap instead of a cache entry.
        QVERIFY(cachedLifestylePixmap(QStringLiteral(":/no/such.png"), QSize(10, 10), 1.0, false)
                    .isNull());
    }

    void noClickBeforeTheFirstPaint()
    {
        LifeStyleWidget widget;
        widget.resize(650, 400);
        QSignalSpy clicked(&widget, &LifeStyleWidget::clicked);
        // Before the first paint no sphere has an area, so even a click in the right place emits
        // nothing.
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(108, 67));
        QCOMPARE(clicked.count(), 0);

        paintedPicture(widget, QSize(650, 400));
        // Only the left button counts.
        QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(108, 67));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(108, 67));
        // (108, 67) lies in sphere 0's area (59..158, 18..117) and (580, 200) in sphere 3's
        // (531..630, 150..249).
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(580, 200));
        // The middle of the body is in no sphere, which is why two clicks count, not three.
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(325, 200));
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(0).toInt(), 0);
        QCOMPARE(clicked.at(1).at(0).toInt(), 3);
    }

    // Below or above the norm a ring of the status colour lies on the icon's disc; within it none.
    void ringOnlyOutsideTheNorm()
    {
        // Physical activity 50 is below its norm, nutrition 75 within it.
        const auto data = lifestyleExperiment({ 50, 75, 95, 80, 75, 80 });
        LifeStyleWidget widget;
        QVERIFY(widget.setData(data.get()));
        // Status 0 means below the norm and 1 means within it.
        QCOMPARE(widget.sphere(0).status, 0);
        QCOMPARE(widget.sphere(1).status, 1);
        const QImage picture = paintedPicture(widget, QSize(650, 400));
        // The ring's left edge: 7 pixels into the 100-pixel icon, half way down.
        const QRect first = widget.sphere(0).area;
        const QRect second = widget.sphere(1).area;
        const QRgb ringColour = widget.sphere(0).color.rgb();
        // 60 out of 765 is the tolerance for antialiasing and for the disc showing under the ring.
        QVERIFY(colourDistance(picture.pixel(first.left() + 7, first.center().y()), ringColour)
                < 60);
        QVERIFY(colourDistance(picture.pixel(second.left() + 7, second.center().y()),
                               widget.sphere(1).color.rgb())
                > 60);

        const auto unloaded = std::make_unique<DataFile>();
        // A refused DataFile leaves the spheres as they were, so value 50 stays.
        QVERIFY(!widget.setData(unloaded.get()));
        QCOMPARE(widget.sphere(0).value, 50.0);
    }

    void hoverRepaintsTheSphere()
    {
        LifeStyleWidget widget;
        paintedPicture(widget, QSize(650, 400));
        moveTo(&widget, QPoint(108, 67));
        QVERIFY(widget.sphere(0).hovered);
        moveTo(&widget, QPoint(580, 200));
        QVERIFY(!widget.sphere(0).hovered);
        QVERIFY(widget.sphere(3).hovered);
        // Leaving the widget clears the hover, even though no mouse move reports it.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
        QVERIFY(!widget.sphere(3).hovered);
    }

    // The picture keeps the areas of the screen for the pointer.
    void renderKeepsTheScreenLayout()
    {
        LifeStyleWidget widget;
        paintedPicture(widget, QSize(1300, 800));
        const QRect onScreen = widget.sphere(2).area;
        const QPixmap picture = widget.render(-1, 10, 2.0);
        QCOMPARE(picture.size(), QSize(1300, 800));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        // Rendering a picture must not move the areas the pointer is checked against.
        QCOMPARE(widget.sphere(2).area, onScreen);
    }

    void valueTexts()
    {
        const auto data = lifestyleExperiment({ 70, 56.6, 95, 80, 75, 80 });
        LifeStyleWidget widget;
        QVERIFY(widget.setData(data.get()));
        // valueText rounds 56.6 up to 57.
        QCOMPARE(LifeStyleWidget::valueText(widget.sphere(1).value), QStringLiteral("57%"));

        SphereDialog dialog(&widget, 1, QStringLiteral("About food."), QStringLiteral("Eat."));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("TitleLabel"))->text(),
                 QStringLiteral("Nutrition: 56%"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("NormsLabel"))->text(),
                 QStringLiteral("<br>Eat."));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Lifestyle"));

        // In the language's digits, as the sphere's value on the chart.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const SphereDialog arabic(&widget, 1, QString(), QString());
        const QString chart = LifeStyleWidget::valueText(widget.sphere(1).value);
        QLocale::setDefault(before);
        QCOMPARE(arabic.findChild<QLabel *>(QStringLiteral("TitleLabel"))->text(),
                 QStringLiteral("Nutrition: \u0665\u0666%"));
        QCOMPARE(chart, QStringLiteral("\u0665\u0667%"));
    }

    void sphereDialogClosesWithReject()
    {
        LifeStyleWidget widget;
        SphereDialog dialog(&widget, 4,
                            QStringLiteral("A long description of the day's regime, "
                                           "long enough to wrap over several lines."),
                            QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Enlarging the dialog must not grow the icon, which stays 128 x 128.
        dialog.resize(1200, 900);
        auto *icon = dialog.findChild<QLabel *>(QStringLiteral("IconLabel"));
        QCOMPARE(icon->size(), QSize(128, 128));
        QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
        // The icon pixmap is drawn at the screen's device pixel ratio, so it is more than 128
        // pixels wide on a high-DPI screen.
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).width(), int(128 * dialog.devicePixelRatioF()));

        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // The dialog has only a Close button, and pressing it rejects and hides the dialog.
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Close);
        buttons->button(QDialogButtonBox::Close)->click();
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestLifeStyleWidget)
#include "tst_lifestylewidget.moc"
