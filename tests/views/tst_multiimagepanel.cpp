/*
 * Drives a multi-image panel through Qt Test, checking its default properties, change signals, how
 * it appends, replaces and clears entries, what it renders, its cache of scaled pictures, copying
 * state with assign, and the magnifier lens. The helpers in the anonymous namespace build
 * solid-colour pixmaps, measure the rows a colour covers in a rendered image, and collect lens
 * windows that are shown among the top-level widgets. Each test builds its own panel and checks
 * only results the panel exposes: getters, rendered images, pixmap cache keys and visible widgets.
 * initTestCase sets one application font first so that text heights measured in the tests match
 * what the panel paints.
 */
#include "tests/paintedtext.h"
#include "views/multiimagepanel.h"
#include "widgets/guihelpers.h"
#include "widgets/lenswidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Returns a pixmap of a single colour, so any pixel of that colour in a rendered image must come
// from this picture.
QPixmap flat(int width, int height, const QColor &colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// The rows of the picture that hold the colour in the middle column: first row and count.
QPair<int, int> rowsOf(const QImage &image, const QColor &colour)
{
    // Only the middle column is sampled, so the measured region must cross x = width / 2. When the
    // colour is absent the result is {-1, 0}. Matching rows are counted whether or not they touch,
    // so a gap inside the region still adds to the count.
    const int x = image.width() / 2;
    int first = -1;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) != colour)
            continue;
        if (first < 0)
            first = y;
        ++count;
    }
    return { first, count };
}

// Lenses are looked for among the application's top-level widgets, not among the panel's children.
// Hidden lenses are skipped, so a lens that is hidden but not deleted counts as gone.
QList<LensWidget *> visibleLenses()
{
    QList<LensWidget *> lenses;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *lens = qobject_cast<LensWidget *>(widget);
        if (lens && lens->isVisible())
            lenses << lens;
    }
    return lenses;
}

} // namespace

class tst_MultiImagePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A fixed font at a fixed pixel size keeps caption heights independent of the platform's
        // default font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        QApplication::setFont(font);
    }

    void initialState()
    {
        MultiImagePanel panel;
        QCOMPARE(panel.bgColor(), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(panel.textColor(), QColor(0x00, 0x96, 0xD6));
        QCOMPARE(panel.transformMode(), Qt::FastTransformation);
        QCOMPARE(panel.margins(), QMargins());
        QCOMPARE(panel.frameShape(), QFrame::NoFrame);
        QCOMPARE(panel.currentIndex(), -1);
        QCOMPARE(panel.count(), 0);
        QVERIFY(panel.currentPixmap().isNull());
        QVERIFY(!panel.isHoverEnabled());
    }

    void propertySetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("bgColor") << QByteArray("bgColor") << QVariant(QColor(Qt::black));
        QTest::newRow("textColor") << QByteArray("textColor") << QVariant(QColor(Qt::red));
        QTest::newRow("transformMode")
            << QByteArray("transformMode") << QVariant::fromValue(Qt::SmoothTransformation);
        QTest::newRow("margins") << QByteArray("margins")
                                 << QVariant::fromValue(QMargins(1, 2, 3, 4));
    }

    // The notify signal is found through the meta-object, so one body serves every row of the data
    // table. The same value is set twice, and only one emission is allowed, so a setter must not
    // signal when nothing changes. setProperty returning true shows that the property exists and
    // accepted the QVariant type.
    void propertySetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        MultiImagePanel panel;
        const QMetaProperty meta =
            panel.metaObject()->property(panel.metaObject()->indexOfProperty(property));
        QSignalSpy changed(&panel, meta.notifySignal());
        QVERIFY(panel.setProperty(property, value));
        QVERIFY(panel.setProperty(property, value));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(panel.property(property), value);
    }

    void setImageAppendsOrReplaces_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        // The panel starts with two entries (indexes 0 and 1). An index of -1, an index equal to
        // the count (2), or any larger index (99) appends, giving a count of 3 and a current index
        // of 2. Indexes 0 and 1 replace in place and leave the count at 2.
        QTest::newRow("-1 appends") << -1 << 3 << 2;
        QTest::newRow("count appends") << 2 << 3 << 2;
        QTest::newRow("far beyond appends") << 99 << 3 << 2;
        QTest::newRow("first is replaced") << 0 << 2 << 0;
        QTest::newRow("last is replaced") << 1 << 2 << 1;
    }

    void setImageAppendsOrReplaces()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, current);
        MultiImagePanel panel;
        panel.addImage(flat(4, 4, Qt::red), QStringLiteral("a"), QStringLiteral("a sub"));
        panel.addImage(flat(5, 5, Qt::green), QStringLiteral("b"), QStringLiteral("b sub"));
        panel.setCurrentIndex(0);
        const QPixmap blue = flat(6, 6, Qt::blue);
        panel.setImage(index, blue, QStringLiteral("new"), QStringLiteral("new sub"));
        QCOMPARE(panel.count(), count);
        QCOMPARE(panel.currentIndex(), current);
        // Equal cache keys show that the panel holds the very pixmap it was given.
        QCOMPARE(panel.currentPixmap().cacheKey(), blue.cacheKey());
        QCOMPARE(panel.caption(current), QStringLiteral("new"));
        QCOMPARE(panel.subCaption(current), QStringLiteral("new sub"));
        // A new or replaced entry has no scaled copy until something paints it.
        QCOMPARE(panel.scaledPixmap(current).isNull(), true);
    }

    void indexesOutsideTheList()
    {
        MultiImagePanel panel;
        panel.addImage(flat(4, 4, Qt::red), QStringLiteral("a"), QStringLiteral("s"));
        panel.addImage(flat(4, 4, Qt::green), QStringLiteral("b"), QStringLiteral("t"));
        panel.setCurrentIndex(0);
        // Each of -1, 2 and 50 lies outside a two-entry list. The current index stays at 0, every
        // getter returns an empty value, and setSubCaption leaves both entries unchanged, as the
        // checks after the loop confirm.
        for (int index : { -1, 2, 50 }) {
            panel.setCurrentIndex(index);
            QCOMPARE(panel.currentIndex(), 0);
            QVERIFY(panel.pixmap(index).isNull());
            QVERIFY(panel.caption(index).isEmpty());
            QVERIFY(panel.subCaption(index).isEmpty());
            panel.setSubCaption(QStringLiteral("x"), index);
        }
        QCOMPARE(panel.subCaption(0), QStringLiteral("s"));
        QCOMPARE(panel.subCaption(1), QStringLiteral("t"));
        // An index inside the range still works after the out-of-range calls.
        panel.setSubCaption(QStringLiteral("changed"), 1);
        QCOMPARE(panel.subCaption(1), QStringLiteral("changed"));
        panel.setCurrentIndex(1);
        QCOMPARE(panel.currentIndex(), 1);
    }

    void clearLeavesOnlyTheNoImageText()
    {
        MultiImagePanel panel;
        panel.setNoImageText(QStringLiteral("No picture"));
        panel.addImage(flat(40, 40, Qt::red), QStringLiteral("caption"), QStringLiteral("sub"));
        // After clear, the panel must render exactly like a fresh panel that has the same no-image
        // text. It must also differ from a blank panel, which shows that the text is drawn at all.
        panel.clear();
        QCOMPARE(panel.count(), 0);
        QCOMPARE(panel.currentIndex(), -1);
        QVERIFY(panel.currentPixmap().isNull());

        MultiImagePanel textOnly;
        textOnly.setNoImageText(QStringLiteral("No picture"));
        MultiImagePanel blank;
        // The arguments are width, height and device pixel ratio. A ratio of 1 keeps image pixels
        // equal to logical pixels.
        const QImage cleared = panel.renderPixmap(200, 100, 1).toImage();
        QCOMPARE(cleared, textOnly.renderPixmap(200, 100, 1).toImage());
        QVERIFY(cleared != blank.renderPixmap(200, 100, 1).toImage());
    }

    void captionsTakeTheirTextHeight_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("subCaption");
        QTest::addColumn<bool>("wrap");
        // This text is long enough to need more than one line at the panel's 200-pixel width.
        const QString longText =
            QStringLiteral("A caption long enough to need a second line in a narrow panel");
        QTest::newRow("none") << QString() << QString() << false;
        QTest::newRow("caption") << QStringLiteral("Left yin") << QString() << false;
        QTest::newRow("sub-caption") << QString() << QStringLiteral("2024-05-01") << false;
        QTest::newRow("both") << QStringLiteral("Left yin") << QStringLiteral("2024-05-01")
                              << false;
        QTest::newRow("wrapped caption") << longText << QStringLiteral("x") << true;
        QTest::newRow("wrapped sub-caption") << QStringLiteral("y") << longText << true;
    }

    // The expected picture area is rebuilt by hand. The margins are removed, then each non-empty
    // caption takes its bounding height plus a 10-pixel gap. The caption is taken from the top and
    // the sub-caption from the bottom.
    void captionsTakeTheirTextHeight()
    {
        QFETCH(QString, caption);
        QFETCH(QString, subCaption);
        QFETCH(bool, wrap);
        MultiImagePanel panel;
        const QMargins margins(5, 6, 7, 8);
        panel.setMargins(margins);
        panel.setWordWrap(wrap);
        // A tall picture fills the height left between the captions.
        panel.addImage(flat(100, 1000, Qt::red), caption, subCaption);
        const QRect all(0, 0, 200, 300);
        const QImage image = panel.renderPixmap(all.width(), all.height(), 1).toImage();

        // With margins of (5, 6, 7, 8) on a 200x300 area, the inner rectangle runs from x 5 to 192
        // and from y 6 to 291, which is 188x286.
        QRect inner = all.marginsRemoved(margins);
        // The metrics come from the same helper and pixel size the test uses for the panel. The
        // heights computed here are the heights the captions are expected to take.
        const QFontMetrics metrics(fontForPixelSize(&panel, 12));
        const int flags = wrap ? int(Qt::TextWordWrap) : 0;
        if (!caption.isEmpty())
            inner.setTop(inner.top() + metrics.boundingRect(inner, flags, caption).height() + 10);
        if (!subCaption.isEmpty())
            inner.setBottom(inner.bottom() - metrics.boundingRect(inner, flags, subCaption).height()
                            - 10);
        // For wrapped rows, the area left must be smaller than it would be beside two single-line
        // captions and their gaps. This proves that at least one caption really broke onto more
        // lines.
        if (wrap)
            QVERIFY(inner.height()
                    < all.marginsRemoved(margins).height() - 2 * metrics.height() - 20);
        // The 100x1000 picture is ten times taller than it is wide, so it is scaled to the full
        // inner height. Its red rows should therefore equal the height left between the captions.
        const QPair<int, int> rows = rowsOf(image, Qt::red);
        QCOMPARE(rows.second, inner.height());
        // Centred on the area's middle pixel, which an even height leaves half a pixel high.
        QVERIFY2(qAbs(rows.first - inner.top()) <= 1, qPrintable(QString::number(rows.first)));
    }

    // The blue caption reads on what is seen under it: the panel's own background, or the window
    // through a transparent one; measured in what the panel draws.
    void captionReadsOnItsGround_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("window");
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("transparent on a light window") << QColor(Qt::transparent)
                                                      << QColor(Qt::white);
        QTest::newRow("transparent on a dark window") << QColor(Qt::transparent)
                                                     << QColor(0x1e, 0x1e, 0x1e);
    }

    void captionReadsOnItsGround()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, window);
        // The host is painted in the window colour, and the panel is its child. Rendering the host
        // captures what a transparent panel background lets through.
        QWidget host;
        fillWithWindowColour(&host, window);
        host.resize(200, 300);
        auto *panel = new MultiImagePanel(&host);
        panel->setBgColor(background);
        panel->resize(200, 300);
        panel->addImage(flat(100, 100, Qt::red), QStringLiteral("Left yin"), QString());
        QImage image(host.size(), QImage::Format_ARGB32);
        host.render(&image);
        // The first 14 rows hold the single-line caption.
        const QRect captionArea(0, 0, 200, 14);
        // The helper returns a non-empty description when the text painted in that area does not
        // read well enough. That description becomes the failure message.
        const QString problem = paintedTextShortfall(image, captionArea);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const PaintedColours painted = paintedColours(image, captionArea);
        // Still the caption's blue where it has to move.
        QVERIFY2(qAbs(painted.text.hslHue() - panel->textColor().hslHue()) <= 3,
                 qPrintable(painted.text.name()));
    }

    void resizeRescalesOnceAndRepaintsReuse()
    {
        MultiImagePanel panel;
        panel.setTransformMode(Qt::SmoothTransformation);
        panel.addImage(flat(400, 200, Qt::red), QString(), QString());
        panel.resize(200, 150);
        panel.show();
        // The window must be exposed before repaint() can paint it at once, which is what fills
        // the scaled cache.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.repaint();
        // A 400x200 picture in a 200x150 panel scales by min(200/400, 150/200) = 0.5, which gives
        // 200x100.
        const QPixmap first = panel.scaledPixmap(0);
        QCOMPARE(first.size(), QSize(200, 100));
        panel.repaint();
        panel.repaint();
        // Repainting at an unchanged size must reuse the cached copy, so its cache key stays the
        // same.
        QCOMPARE(panel.scaledPixmap(0).cacheKey(), first.cacheKey());

        // At 300x240 the factor is min(300/400, 240/200) = 0.75, which gives 300x150 and a new
        // pixmap.
        panel.resize(300, 240);
        panel.repaint();
        const QPixmap second = panel.scaledPixmap(0);
        QVERIFY(second.cacheKey() != first.cacheKey());
        QCOMPARE(second.size(), QSize(300, 150));
        panel.repaint();
        QCOMPARE(panel.scaledPixmap(0).cacheKey(), second.cacheKey());

        // A replaced picture is scaled anew.
        panel.setImage(0, flat(100, 100, Qt::green), QString(), QString());
        QVERIFY(panel.scaledPixmap(0).isNull());
        panel.repaint();
        // The 100x100 replacement in a 300x240 panel is limited by the height, so it becomes
        // 240x240.
        QCOMPARE(panel.scaledPixmap(0).size(), QSize(240, 240));
    }

    void renderPixmapAtRatio()
    {
        MultiImagePanel panel;
        panel.addImage(flat(40, 30, Qt::red), QString(), QString());
        // A 400x300 logical render at ratio 2 yields 800x600 device pixels and carries that ratio.
        const QPixmap pixmap = panel.renderPixmap(400, 300, 2);
        QCOMPARE(pixmap.size(), QSize(800, 600));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        const QImage image = pixmap.toImage();
        // The 40x30 picture has the same 4:3 shape as the render, so it fills every pixel. Both
        // the centre and a point near the corner are red.
        QCOMPARE(image.pixelColor(400, 300), QColor(Qt::red));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::red));
        // The copy was made for the device pixels.
        QCOMPARE(panel.scaledPixmap(0).size(), QSize(800, 600));
    }

    void assignCopiesWithoutSignals()
    {
        MultiImagePanel source;
        source.setBgColor(Qt::black);
        source.setTextColor(Qt::yellow);
        source.setMargins(QMargins(3, 3, 3, 3));
        source.setWordWrap(true);
        source.setNoImageText(QStringLiteral("none"));
        source.setHoverEnabled(true);
        source.addImage(flat(10, 10, Qt::red), QStringLiteral("a"), QStringLiteral("b"));
        source.addImage(flat(10, 10, Qt::green), QStringLiteral("c"), QStringLiteral("d"));
        source.setCurrentIndex(0);

        MultiImagePanel copy;
        // The spies are attached before assign so that any emission during the copy is counted. No
        // setter signal may fire.
        QSignalSpy bg(&copy, &MultiImagePanel::bgColorChanged);
        QSignalSpy margins(&copy, &MultiImagePanel::marginsChanged);
        copy.assign(&source);
        QCOMPARE(bg.count(), 0);
        QCOMPARE(margins.count(), 0);
        QCOMPARE(copy.count(), 2);
        QCOMPARE(copy.currentIndex(), 0);
        QCOMPARE(copy.caption(1), QStringLiteral("c"));
        QCOMPARE(copy.subCaption(0), QStringLiteral("b"));
        QCOMPARE(copy.bgColor(), QColor(Qt::black));
        QCOMPARE(copy.textColor(), QColor(Qt::yellow));
        QCOMPARE(copy.margins(), QMargins(3, 3, 3, 3));
        QVERIFY(copy.wordWrap());
        QVERIFY(copy.isHoverEnabled());
        QCOMPARE(copy.noImageText(), QStringLiteral("none"));
        // Identical renders show that assign also copies the images and their current index, not
        // just the property values.
        QCOMPARE(copy.renderPixmap(100, 80, 1).toImage(),
                 source.renderPixmap(100, 80, 1).toImage());
    }

    void magnifier_data()
    {
        QTest::addColumn<bool>("hover");
        QTest::newRow("hover enabled") << true;
        QTest::newRow("hover disabled") << false;
    }

    void magnifier()
    {
        QFETCH(bool, hover);
        MultiImagePanel panel;
        panel.addImage(flat(50, 50, Qt::red), QStringLiteral("caption"), QString());
        panel.setHoverEnabled(hover);
        // Turning hover on also turns on mouse tracking on the panel.
        QCOMPARE(panel.hasMouseTracking(), hover);
        panel.resize(200, 150);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        // A press inside the panel opens the lens when hover is enabled. The test expects the lens
        // at 199x199.
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(60, 50));
        const QList<LensWidget *> shown = visibleLenses();
        QCOMPARE(shown.size(), hover ? 1 : 0);
        if (hover)
            QCOMPARE(shown.first()->size(), QSize(199, 199));
        // Moving while the button is held keeps the single lens rather than opening another.
        QTest::mouseMove(&panel, QPoint(80, 70));
        QCOMPARE(visibleLenses().size(), hover ? 1 : 0);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(80, 70));
        // After release, no lens is left visible, whether or not hover was enabled.
        QVERIFY(visibleLenses().isEmpty());
    }
};

QTEST_MAIN(tst_MultiImagePanel)
#include "tst_multiimagepanel.moc"
