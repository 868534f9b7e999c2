/*
 * Tests the aura chart, mostly through AuraWidgetPrivate so that layout rectangles, per-view
 * transforms and hover state can be read directly. Each test loads one or more fields into
 * DataFile objects with loadAuraField and adds them with addExperiment. Before any hit test or
 * pixel check it renders with toPixmap, because view rectangles and transforms are read only after
 * a render. Geometry is given in view coordinates and mapped through a view's transform. The later
 * tests drive the public AuraWidget with real mouse events, the builder that places chart, legend
 * and details, and the saving of pictures.
 */
#include "chartplacementcheck.h"
#include "auratesttools.h"
#include "chartpicturetools.h"

#include "diagrams/aurawidget.h"
#include "diagrams/aurawidgetprivate.h"
#include "widgets/chartpalette.h"
#include "widgets/legendwidget.h"

#include <QSignalSpy>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A widget point in the band around the ellipse of the view, at the parametric angle.
QPoint bandPoint(const AuraView &view, double angle, double outward = 10)
{
    // Takes the parametric point at the given angle on an ellipse whose half axes are widened by
    // outward, then maps it to widget pixels. Negative values move the point inside. For example,
    // with a = 100 and outward 10, angle 0 gives (110, 0) before mapping.
    const QPointF p((view.a + outward) * std::cos(angle), (view.b + outward) * std::sin(angle));
    return view.transform.map(p).toPoint();
}

QPixmap renderWithoutLabels(AuraWidgetPrivate &chart)
{
    // Renders at 900 x 400 without labels in the chart's current palette mode. The tests mostly
    // call it so that the views are laid out before hit testing.
    return chart.toPixmap(900, 400, false, 1.0, chart.paletteMode());
}

} // namespace

class tst_AuraWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A fixed font keeps text-dependent sizes, such as caption and value heights in viewLayout
        // and ink counts in energyTexts, independent of the system font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        QApplication::setFont(font);
    }

    void addExperimentRefusesUnloadedField()
    {
        AuraWidgetPrivate chart;
        DataFile empty;
        // An empty DataFile has no field, so nothing is added and the chart keeps its empty state:
        // no current index and an invalid reference size.
        QVERIFY(!chart.addExperiment(&empty, QStringLiteral("none"), false));
        QCOMPARE(chart.count(), 0);
        QCOMPARE(chart.currentIndex(), -1);
        QCOMPARE(chart.referenceSize(), QSize(-1, -1));

        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        // The after field of a full scan is never loaded.
        QVERIFY(!chart.addExperiment(&data, QStringLiteral("after"), true));
        QCOMPARE(chart.count(), 0);
    }

    void addExperimentTakesTheField()
    {
        AuraWidgetPrivate chart;
        // Mode 2 is requested before any entry exists. The only entry has no palette pictures, so
        // the chart falls back to mode 1 and reports no palette support.
        chart.setPaletteMode(2);
        DataFile first;
        AuraViewFixture plain;
        plain.blackAndWhite = false; // no palette pictures
        QVERIFY(loadAuraField(first, plain, 0, 40, QStringLiteral("first visit")));
        QVERIFY(chart.addExperiment(&first, QStringLiteral("One"), false));
        QVERIFY(!chart.paletteSupported());
        QCOMPARE(chart.paletteMode(), 1);
        QCOMPARE(chart.currentIndex(), 0);
        // The reference size is the field picture's size, 400 x 300 for this fixture.
        QCOMPARE(chart.referenceSize(), QSize(400, 300));
        const AuraEntry &entry = chart.entries().first();
        QCOMPARE(entry.colour, chartPaletteColor(0));
        QCOMPARE(entry.name, QStringLiteral("One"));
        QCOMPARE(entry.comments, QStringLiteral("first visit"));
        QCOMPARE(entry.hoverView, 1);
        const AuraView &front = chart.auraView(0, 1);
        QCOMPARE(front.energy, 10.0);
        QCOMPARE(front.area, 5000);
        QCOMPARE(front.sectors.size(), 4);
        // The fourth sector belongs to finger 7, sector 2, the same list of four sectors that
        // recalculateLast sums.
        QCOMPARE(int(front.sectors.at(3).finger), 7);
        QCOMPARE(front.sectors.at(3).sector, 2);
        QCOMPARE(front.a, 100.0);
        QCOMPARE(front.ellipseWidth, 40);

        // A second experiment with a larger field: every entry is now drawn in its box.
        DataFile second;
        AuraViewFixture wide;
        wide.picture = QSize(600, 300);
        wide.centre = QPoint(300, 150);
        QVERIFY(loadAuraField(second, wide));
        QVERIFY(chart.addExperiment(&second, QStringLiteral("Two"), false));
        // Palette support comes back once an entry with palette pictures is present. The reference
        // size grows to the larger field, 600 x 300, and the new entry becomes current with the
        // next palette colour.
        QVERIFY(chart.paletteSupported());
        QCOMPARE(chart.currentIndex(), 1);
        QCOMPARE(chart.entries().at(1).colour, chartPaletteColor(1));
        QCOMPARE(chart.referenceSize(), QSize(600, 300));

        chart.clear();
        // clear returns the chart to the same empty state as a fresh one: no entries, no current
        // index and an invalid reference size.
        QCOMPARE(chart.count(), 0);
        QCOMPARE(chart.currentIndex(), -1);
        QCOMPARE(chart.referenceSize(), QSize(-1, -1));
    }

    void silhouetteByAgeAndSex_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("path");

        // At 14 the child silhouette is used for either sex. From 15 the sex picks the woman or
        // man picture, and an unknown age (-1) falls to the adult picture.
        QTest::newRow("girl of 14") << 1 << 14 << ":/images/child-front.svg";
        QTest::newRow("boy of 14") << 0 << 14 << ":/images/child-front.svg";
        QTest::newRow("woman of 15") << 1 << 15 << ":/images/woman-front.svg";
        QTest::newRow("man of 15") << 0 << 15 << ":/images/man-front.svg";
        QTest::newRow("man, no birthday") << 0 << -1 << ":/images/man-front.svg";
    }

    void silhouetteByAgeAndSex()
    {
        QFETCH(int, sex);
        QFETCH(int, age);
        QFETCH(QString, path);

        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture(), sex, age));
        AuraWidgetPrivate chart;
        QVERIFY(chart.addExperiment(&data, QString(), false));
        // View 1 holds the front silhouette and view 0 the left one, whose path swaps "front" for
        // "left". View 2 is only checked to exist as a resource.
        QCOMPARE(chart.auraView(0, 1).silhouettePath, path);
        QString left = path;
        QCOMPARE(chart.auraView(0, 0).silhouettePath,
                 left.replace(QLatin1String("front"), QLatin1String("left")));
        QVERIFY(QFile::exists(chart.auraView(0, 2).silhouettePath));
    }

    // Three views side by side; captions and values take their room from the top and bottom.
    void viewLayout()
    {
        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        AuraWidgetPrivate chart;
        QVERIFY(chart.addExperiment(&data, QString(), false));

        // With width -1 the picture still comes out at 1800 x 900, the same size picturesAndRatio
        // gets from an empty widget.
        const QPixmap picture = chart.toPixmap(-1, 500, false, 1.0, 1);
        QCOMPARE(picture.size(), QSize(1800, 900));
        // W = (1799 - 19) / 3 = 593.
        QCOMPARE(chart.viewRect(0), QRect(QPoint(1, 0), QPoint(591, 899)));
        QCOMPARE(chart.viewRect(1), QRect(QPoint(602, 0), QPoint(1193, 899)));
        QCOMPARE(chart.viewRect(2), QRect(QPoint(1203, 0), QPoint(1794, 899)));
        // The 400 x 300 box fits 592 x 898 at 1.48: the origin lies at the rectangle's middle.
        const QTransform &t = chart.auraView(0, 1).transform;
        // Rectangle 1 spans x 602 to 1193 and y 0 to 899, so its middle is (897, 449). The scale
        // is 592 / 400 = 1.48, and 300 * 1.48 = 444, so both axes use the same factor.
        QCOMPARE(t.map(QPointF(0, 0)), QPointF(897, 449));
        QCOMPARE(t.m11(), 592.0 / 400);
        QCOMPARE(t.m22(), 444.0 / 300);

        // With labels drawn, values above and captions below shrink the view rectangle. Hiding the
        // values gives the top back while the captions keep the bottom.
        chart.toPixmap(1800, 900, true, 1.0, 1);
        const int valuesTop = chart.viewRect(1).top();
        const int captionsBottom = chart.viewRect(1).bottom();
        QVERIFY(valuesTop > 0);
        QVERIFY(captionsBottom < 899);
        chart.setShowValues(false);
        chart.toPixmap(1800, 900, true, 1.0, 1);
        QCOMPARE(chart.viewRect(1).top(), 0);
        QCOMPARE(chart.viewRect(1).bottom(), captionsBottom);
    }

    void normalRay_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPoint>("onEllipse");
        QTest::addColumn<QPoint>("outside");

        // Angles 0 and π lie on the a axis, and π/2 and 3π/2 on the b axis. With y growing
        // downward, π/2 points down and 3π/2 up.
        QTest::newRow("3 o'clock") << 0.0 << QPoint(100, 0) << QPoint(1100, 0);
        QTest::newRow("9 o'clock points left") << auraPi << QPoint(-100, 0) << QPoint(-1100, 0);
        QTest::newRow("6 o'clock straight down") << auraPi / 2 << QPoint(0, 50) << QPoint(0, 1050);
        QTest::newRow("12 o'clock straight up")
            << 3 * auraPi / 2 << QPoint(0, -50) << QPoint(0, -1050);
        // k = 100^2 * 35 / (50^2 * 70) = 2, s = sqrt(5).
        QTest::newRow("steep normal") << auraPi / 4 << QPoint(70, 35) << QPoint(517, 929);
        // For the steep row the normal direction (1, 2) has length √5, so 1000 along it is about
        // (447, 894), which turns (70, 35) into (517, 929). The 5π/4 row negates every coordinate.
        QTest::newRow("upper left, negated")
            << 5 * auraPi / 4 << QPoint(-70, -35) << QPoint(-517, -929);
    }

    void normalRay()
    {
        QFETCH(double, angle);
        QFETCH(QPoint, onEllipse);
        QFETCH(QPoint, outside);

        AuraView view;
        view.a = 100;
        view.b = 50;
        QPoint p, f;
        // normalRay returns in p the ellipse point at the angle and in f the point the given
        // distance, 1000, further out along the outward normal.
        view.normalRay(angle, 1000, p, f);
        QCOMPARE(p, onEllipse);
        QCOMPARE(f, outside);
    }

    // The band test around an ellipse and around a circle (whose nearest point lies on the ray
    // through the point), in view coordinates.
    void hitSector_data()
    {
        QTest::addColumn<double>("b");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("selected");

        // The four sectors are quarters starting at 0. The point (0, 95) is nearest to the ellipse
        // point (0, 80), at angle π/2, where sector 1 begins, so a sector owns its start angle.
        QTest::newRow("ellipse, below") << 80.0 << QPoint(0, 95) << 1;
        QTest::newRow("ellipse, upper left") << 80.0 << QPoint(-40, -75) << 2;
        // The point (0, 130) is 50 beyond the ellipse edge at (0, 80), more than the band width of
        // 30.
        QTest::newRow("ellipse, too far out") << 80.0 << QPoint(0, 130) << -1;
        QTest::newRow("circle, right") << 50.0 << QPoint(60, 5) << 0;
        // The point (30, -40) lies exactly on the radius-50 circle at an angle between 3π/2 and
        // 2π, which is sector 3. The centre is 50 from the circle, beyond the band.
        QTest::newRow("circle, upper right") << 50.0 << QPoint(30, -40) << 3;
        QTest::newRow("circle, at the centre") << 50.0 << QPoint(0, 0) << -1;
    }

    void hitSector()
    {
        QFETCH(double, b);
        QFETCH(QPoint, point);
        QFETCH(int, selected);

        AuraView view;
        view.a = 50;
        view.b = b;
        view.ellipseWidth = 30;
        for (int i = 0; i < 4; ++i) {
            AuraViewSector sector;
            sector.startAngle = i * auraPi / 2;
            sector.endAngle = (i + 1) * auraPi / 2;
            view.sectors.append(sector);
        }
        // hitSector returns true only when the selection changes, and stores the found sector, or
        // -1, in selectedSector. A repeated point therefore returns false.
        QCOMPARE(view.hitSector(point), selected >= 0);
        QCOMPARE(view.selectedSector, selected);
        QVERIFY(!view.hitSector(point)); // no change the second time
    }

    void hoverAndSelection()
    {
        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        AuraWidgetPrivate chart;
        QVERIFY(chart.addExperiment(&data, QString(), false));
        // The sentinel value -5 shows whether a call wrote finger and sector.
        int finger = -5;
        int sector = -5;
        renderWithoutLabels(chart);
        const AuraView &front = chart.auraView(0, 1);

        // Fresh entries hover the front view, without a sector.
        QCOMPARE(chart.entries().first().hoverView, 1);
        QVERIFY(!chart.selectedSector(finger, sector));
        QVERIFY(chart.hoverAt(bandPoint(front, auraPi / 4), finger, sector));
        QCOMPARE(finger, 0);
        QCOMPARE(sector, 0);
        // hoverAt returns true only when the hovered sector changes. Moving 0.1 radians within the
        // same sector returns false.
        QVERIFY(!chart.hoverAt(bandPoint(front, auraPi / 4 + 0.1), finger, sector)); // same sector
        QVERIFY(chart.hoverAt(bandPoint(front, 7 * auraPi / 4), finger, sector));
        QCOMPARE(finger, 7);
        QCOMPARE(sector, 2);
        // Outward -30 puts the point inside the ellipse but still within the band of width 40, so
        // points just inside the edge hit as well.
        QVERIFY(chart.hoverAt(bandPoint(front, 3 * auraPi / 4, -30), finger, sector));
        QCOMPARE(finger, 1);
        QCOMPARE(sector, 1);

        // Beyond the band (width 40) and at the centre nothing changes.
        QVERIFY(!chart.hoverAt(bandPoint(front, 5 * auraPi / 4, 60), finger, sector));
        QVERIFY(!chart.hoverAt(front.transform.map(QPoint(0, 0)), finger, sector));
        // Leaving the band keeps the last selection, which still reports finger 1.
        QVERIFY(chart.selectedSector(finger, sector));
        QCOMPARE(finger, 1);

        // Into the right view: it has no sector yet; back in the front view its sector returns
        // at once, wherever the pointer is.
        const AuraView &right = chart.auraView(0, 2);
        // Moving into another view only moves hoverView there and reports nothing. That view's
        // sectors are picked on later moves.
        QVERIFY(!chart.hoverAt(right.transform.map(QPoint(0, 0)), finger, sector));
        QCOMPARE(chart.entries().first().hoverView, 2);
        QVERIFY(!chart.selectedSector(finger, sector));
        QVERIFY(chart.hoverAt(bandPoint(right, 5 * auraPi / 4), finger, sector));
        QCOMPARE(finger, 5);
        finger = sector = -5;
        // Returning to a view that kept a selection reports it at once and returns true, even from
        // the view's centre.
        QVERIFY(chart.hoverAt(front.transform.map(QPoint(0, 0)), finger, sector));
        QCOMPARE(finger, 1);
        QCOMPARE(sector, 1);

        // Between the views: the selection of the view left is dropped.
        QVERIFY(!chart.hoverAt(QPoint(chart.viewRect(1).right() + 3, 200), finger, sector));
        QCOMPARE(chart.entries().first().hoverView, -1);
        QCOMPARE(chart.auraView(0, 1).selectedSector, -1);
        QCOMPARE(chart.auraView(0, 2).selectedSector, 2);
        // With no hovered view, clearHover has nothing to clear and returns false.
        QVERIFY(!chart.clearHover());

        // Entering a view only moves the hover there; the next move inside it hits a sector.
        QVERIFY(!chart.hoverAt(bandPoint(front, auraPi / 4), finger, sector));
        QCOMPARE(chart.entries().first().hoverView, 1);
        QVERIFY(chart.hoverAt(bandPoint(front, auraPi / 4 + 0.1), finger, sector));
        QCOMPARE(finger, 0);
        // Moving to the right view returns true because its kept sector 2 is reported. clearHover
        // then drops that sector and returns true once.
        QVERIFY(chart.hoverAt(right.transform.map(QPoint(0, 0)), finger, sector));
        QVERIFY(chart.clearHover());
        QCOMPARE(chart.auraView(0, 2).selectedSector, -1);
        QVERIFY(!chart.clearHover());
    }

    // The hover follows the current entry; an index outside the list means the first entry.
    void hoverFollowsCurrentEntry()
    {
        DataFile one;
        QVERIFY(loadAuraField(one, AuraViewFixture()));
        DataFile two;
        QVERIFY(loadAuraField(two, AuraViewFixture()));
        AuraWidgetPrivate chart;
        QVERIFY(chart.addExperiment(&one, QString(), false));
        QVERIFY(chart.addExperiment(&two, QString(), false));
        renderWithoutLabels(chart);
        int finger = 0;
        int sector = 0;
        // Hovering acts on the current entry, which is entry 1 after two adds, so only entry 1's
        // front view gets a sector.
        QVERIFY(chart.hoverAt(bandPoint(chart.auraView(1, 1), auraPi / 4), finger, sector));
        QCOMPARE(chart.auraView(1, 1).selectedSector, 0);
        QCOMPARE(chart.auraView(0, 1).selectedSector, -1);
        // Index 7 lies beyond the two entries, so hovering falls to entry 0, which has no
        // selection yet.
        chart.setCurrentIndex(7);
        QVERIFY(!chart.selectedSector(finger, sector));
        QVERIFY(chart.hoverAt(bandPoint(chart.auraView(0, 1), 3 * auraPi / 4), finger, sector));
        QCOMPARE(chart.auraView(0, 1).selectedSector, 1);
        // The first entry holding a hover is cleared first.
        QVERIFY(chart.clearHover());
        QCOMPARE(chart.entries().at(0).hoverView, -1);
        // Entry 1 keeps its hover view, because one clearHover call clears only one entry.
        QCOMPARE(chart.entries().at(1).hoverView, 1);
    }

    void recalculateLast_data()
    {
        QTest::addColumn<int>("fingerCount");
        QTest::addColumn<int>("sectorCount");
        QTest::addColumn<double>("energy");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("intensity");
        QTest::addColumn<QVector<double>>("energies");

        // Sectors (finger, index): (0, 0), (1, 1), (5, 0), (7, 2).
        QTest::newRow("sums") << 10 << 3 << -1.0 << 137 << 1703 << QVector<double>(3, 8.8);
        QTest::newRow("front shows the total")
            << 10 << 3 << 12.5 << 137 << 1703 << QVector<double>({ -1, 12.5, -1 });
        QTest::newRow("missing finger sector adds nothing")
            << 10 << 2 << -1.0 << 137 - 73 << 1703 - 802 << QVector<double>(3, 8.8 - 4.2);
        QTest::newRow("nine fingers change nothing")
            << 9 << 3 << 12.5 << 5000 << 2500000 << QVector<double>(3, 10.0);
    }

    void recalculateLast()
    {
        QFETCH(int, fingerCount);
        QFETCH(int, sectorCount);
        QFETCH(double, energy);
        QFETCH(int, area);
        QFETCH(int, intensity);
        QFETCH(QVector<double>, energies);

        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        loadFingers(data, fingerCount, sectorCount);
        QCOMPARE(data.fingerParams()->fingers().size(), fingerCount);
        AuraWidget widget;
        // With no entry the call must do nothing rather than fail.
        widget.recalculateLast(data.fingerParams(), energy); // no entry: nothing
        QVERIFY(widget.addExperiment(&data, QString(), false));
        widget.recalculateLast(data.fingerParams(), energy);
        for (int view = 0; view < 3; ++view) {
            QCOMPARE(widget.auraView(0, view).area, area);
            QCOMPARE(widget.auraView(0, view).intensity, intensity);
            QVERIFY(qAbs(widget.auraView(0, view).energy - energies.at(view)) < 1e-9);
        }
    }

    // Only the front view's energy is written once the total is set.
    void energyTexts()
    {
        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        loadFingers(data, 10, 3);
        AuraWidgetPrivate chart;
        QVERIFY(chart.addExperiment(&data, QString(), false));
        // Counts non-white pixels in the strip above a view's rectangle, where that view's value
        // text is drawn. Each call renders again, so the count follows the latest state.
        auto valueInk = [&chart](int view) {
            const QImage image = chart.toPixmap(1800, 900, true, 1.0, 1).toImage();
            const QRect box(chart.viewRect(view).left(), 0, chart.viewRect(view).width(),
                            chart.viewRect(view).top());
            int count = 0;
            for (int y = box.top(); y < box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    count += image.pixel(x, y) != qRgb(255, 255, 255);
            return count;
        };
        QVERIFY(valueInk(0) > 50);
        QVERIFY(valueInk(2) > 50);
        chart.recalculateLast(data.fingerParams(), 12.5);
        QCOMPARE(valueInk(0), 0);
        QCOMPARE(valueInk(2), 0);
        QVERIFY(valueInk(1) > 50);
    }

    // Without pictures, two entries show their outlines in their colours, the current one on top
    // and twice as wide; one entry alone shows only its silhouette.
    void outlinesInEntryColours()
    {
        DataFile small;
        AuraViewFixture smallField;
        smallField.axisA = 80;
        QVERIFY(loadAuraField(small, smallField));
        DataFile large;
        QVERIFY(loadAuraField(large, AuraViewFixture()));
        AuraWidgetPrivate chart;
        // With pictures off, only outlines and silhouettes are drawn, so their colours can be read
        // directly.
        chart.setShowImage(false);
        QVERIFY(chart.addExperiment(&small, QString(), false));

        auto render = [&chart] { return chart.toPixmap(1800, 900, false, 1.0, 1).toImage(); };
        // Pixels near the point (along the row) that show the colour.
        auto inkAt = [](const QImage &image, const QPoint &point, const QColor &colour) {
            int count = 0;
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor c = image.pixelColor(point + QPoint(dx, 0));
                count += qAbs(c.red() - colour.red()) < 50 && qAbs(c.green() - colour.green()) < 50
                    && qAbs(c.blue() - colour.blue()) < 50;
            }
            return count;
        };
        QImage image = render();
        const AuraView &first = chart.auraView(0, 1);
        const QPoint smallEdge = first.transform.map(QPoint(80, 0));
        // A single entry draws no outline, so the ellipse edge at x = 80 stays white.
        QCOMPARE(image.pixel(smallEdge), qRgb(255, 255, 255));
        // The silhouette: inside the ellipse, grey.
        const QRgb body = image.pixel(first.transform.map(QPoint(0, -10)));
        QVERIFY(body != qRgb(255, 255, 255));
        // Red and blue within 40 of each other mark the silhouette as grey rather than a palette
        // colour.
        QVERIFY(qAbs(qRed(body) - qBlue(body)) < 40);

        QVERIFY(chart.addExperiment(&large, QString(), false));
        image = render();
        const AuraView &second = chart.auraView(1, 1);
        const QColor c0 = chartPaletteColor(0);
        const QColor c1 = chartPaletteColor(1);
        const QPoint smallRight = first.transform.map(QPoint(80, 0));
        const QPoint largeRight = second.transform.map(QPoint(100, 0));
        // The current entry's pen is twice as wide.
        QVERIFY(inkAt(image, smallRight, c0) >= 1);
        // The second entry, added last, is current. Its outline covers more of the sample than the
        // first entry's, and no first-entry colour shows at its edge.
        QVERIFY(inkAt(image, largeRight, c1) > inkAt(image, smallRight, c0));
        QCOMPARE(inkAt(image, largeRight, c0), 0);
        // Only the current entry's silhouette: the first entry's smaller one would stand wider.
        QCOMPARE(image.pixel(second.transform.map(QPoint(0, 118))), qRgb(255, 255, 255));

        // Hidden entries are not drawn.
        chart.setEntryVisible(0, false);
        // Index 5 lies outside the two entries and is ignored.
        chart.setEntryVisible(5, true); // ignored
        image = render();
        QCOMPARE(inkAt(image, smallRight, c0), 0);
        QVERIFY(inkAt(image, largeRight, c1) >= 2);
        chart.hideAllEntries();
        image = render();
        // hideAllEntries removes every outline, and showAllEntries brings the first entry's back.
        QCOMPARE(inkAt(image, largeRight, c1), 0);
        chart.showAllEntries();
        QVERIFY(inkAt(render(), smallRight, c0) >= 1);
    }

    // The hovered sector is tinted outside the ellipse only.
    void sectorHighlight()
    {
        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        AuraWidgetPrivate chart;
        chart.setShowImage(false);
        QVERIFY(chart.addExperiment(&data, QString(), false));
        const QImage before = renderWithoutLabels(chart).toImage();
        int finger = 0;
        int sector = 0;
        const AuraView &front = chart.auraView(0, 1);
        QVERIFY(chart.hoverAt(bandPoint(front, auraPi / 4), finger, sector));
        const QImage after = renderWithoutLabels(chart).toImage();
        const QPoint band = bandPoint(front, auraPi / 4, 30);
        // The band point 30 outside the ellipse at π/4 is white before the hover. Afterwards its
        // red exceeds its green by more than 40.
        QCOMPARE(before.pixel(band), qRgb(255, 255, 255));
        const QColor tint(after.pixel(band));
        QVERIFY(tint.red() > tint.green() + 40);
        // Another sector and the inside of the ellipse stay as they were.
        QCOMPARE(after.pixel(bandPoint(front, 3 * auraPi / 4, 30)),
                 before.pixel(bandPoint(front, 3 * auraPi / 4, 30)));
        QCOMPARE(after.pixel(bandPoint(front, auraPi / 4, -20)),
                 before.pixel(bandPoint(front, auraPi / 4, -20)));
    }

    void paletteModes()
    {
        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        AuraWidgetPrivate chart;
        QVERIFY(chart.addExperiment(&data, QString(), false));
        const AuraView &front = chart.auraView(0, 1);
        auto ringColour = [&](int mode) {
            // Each call renders at 900 x 400 in the given mode and reads the ring 10 outside the
            // ellipse at π/4.
            const QImage image = chart.toPixmap(900, 400, false, 1.0, mode).toImage();
            return QColor(image.pixel(bandPoint(front, auraPi / 4, 10)));
        };
        const QColor old = ringColour(1);
        QVERIFY(old.blue() > old.red()); // the colour picture's blue glow
        const QColor original = ringColour(0);
        QCOMPARE(original.red(), original.blue()); // grey levels
        const QColor contrast = ringColour(2);
        QVERIFY(contrast != original && contrast != old);
        QCOMPARE(ringColour(1), old); // the cache follows the mode back
    }

    void picturesAndRatio()
    {
        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        AuraWidget widget;
        // Even with no entry, the chart renders at 1800 x 900.
        QCOMPARE(widget.toPixmap(-1, 500, true, 1.0, false, false, ImagePaletteOld).size(),
                 QSize(1800, 900));
        QVERIFY(widget.addExperiment(&data, QStringLiteral("Visit"), false));
        // Asking for 300 x 200 at ratio 2 yields a 600 x 400 pixel buffer tagged with ratio 2.
        const QPixmap scaled = widget.toPixmap(300, 200, true, 2.0, false, false, ImagePaletteOld);
        QCOMPARE(scaled.size(), QSize(600, 400));
        QCOMPARE(scaled.devicePixelRatio(), 2.0);
        // At scale 0.5 one view is drawn at half the 400 x 300 reference, 200 x 150, on a
        // transparent background.
        const QPixmap view = widget.viewPixmap(0, 2, true, false, false, 0.5, ImagePaletteNew);
        QCOMPARE(view.size(), QSize(200, 150));
        QCOMPARE(view.toImage().pixelColor(0, 0).alpha(), 0);
        QVERIFY(view.toImage().pixelColor(100, 70).alpha() > 0); // the silhouette
        const QImage withImage =
            widget.viewPixmap(0, 2, false, true, false, 0.5, ImagePaletteOld).toImage();
        QVERIFY(withImage.pixelColor(100, 75 - 66).blue() > 150); // the glow above the ellipse
        QCOMPARE(withImage.pixelColor(100, 70).alpha(), 0); // no silhouette
        // Entry 1 does not exist, so the view picture is null.
        QVERIFY(widget.viewPixmap(1, 0, true, true, false, 1, ImagePaletteOld).isNull());
    }

    void pictureWithLegendAndSavedPng()
    {
        QWidget container;
        new QVBoxLayout(&container);
        AuraDetailsWidget *details = nullptr;
        AuraWidget *chart = createAuraWidget(&container, true, false, &details);
        DataFile data;
        QVERIFY(
            loadAuraField(data, AuraViewFixture(), 1, 30, QStringLiteral("after the holidays")));
        QVERIFY(chart->addExperiment(&data, QStringLiteral("Anna"), false));
        chart->updateLegend();
        QCOMPARE(chart->legendWidget()->rowCount(), 1);

        const QPixmap alone = chart->toPixmap(600, 300, true, 2.0, false, true, ImagePaletteOld);
        // The joined picture puts chart and legend side by side at 1200 x 600 physical pixels with
        // the ratio reset to 1, so the legend adds width beyond 1200.
        const QPixmap joined = chart->toPixmap(600, 300, true, 2.0, true, true, ImagePaletteOld);
        QCOMPARE(joined.devicePixelRatio(), 1.0);
        QVERIFY(joined.width() > 1200 + 10);
        QCOMPARE(joined.height(), 600);
        // 10 pixels of white between the chart and the legend's colour square.
        const QImage image = joined.toImage();
        for (int x = 1200; x < 1210; ++x)
            QCOMPARE(image.pixel(x, 2), qRgb(255, 255, 255));
        // After the white gap, pixel (1212, 4) lies in the legend's colour square and shows the
        // first entry's palette colour.
        QCOMPARE(QColor(image.pixel(1212, 4)), chartPaletteColor(0));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("field.png"));
        QVERIFY(chart->saveImage(file, 600, 300, false, false, ImagePaletteOld));
        // pngHeader gives the saved file's width and height. The width must equal that of toPixmap
        // with the arguments shown, and the height is 300.
        QCOMPARE(pngHeader(file),
                 QStringLiteral("%1 300").arg(
                     chart->toPixmap(600, 300, false, 1, true, false, ImagePaletteOld).width()));
        // Saving into a folder that does not exist returns false.
        QVERIFY(!chart->saveImage(dir.filePath(QStringLiteral("missing/field.png")), 600, 300,
                                  false, false, ImagePaletteOld));
    }

    void builderPlacement_data()
    {
        QTest::addColumn<bool>("withLegend");
        QTest::newRow("alone") << false;
        QTest::newRow("with legend") << true;
    }

    void builderPlacement()
    {
        QFETCH(bool, withLegend);
        QWidget container;
        auto *layout = new QVBoxLayout(&container);
        // With a widget already in the layout, the builder's holder goes after it, at index 1.
        layout->addWidget(new QWidget);
        AuraDetailsWidget *details = nullptr;
        AuraWidget *chart = createAuraWidget(&container, withLegend, false, &details);
        QVERIFY(chart);
        QCOMPARE(layout->count(), 2);
        QWidget *holder = layout->itemAt(1)->widget();
        QVERIFY(holder);
        auto *inner = qobject_cast<QVBoxLayout *>(holder->layout());
        QVERIFY(inner);
        // The holder's inner vertical layout uses spacing 4 and no margins.
        QCOMPARE(inner->spacing(), 4);
        QCOMPARE(inner->contentsMargins(), QMargins());
        QWidget *placed = inner->itemAt(0)->widget();
        QSplitter *splitter = nullptr;
        const QString fault =
            chartPlacementFault(placed, chart, chart->legendWidget(), withLegend, &splitter);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        if (!withLegend)
            return;
        container.resize(1210, 600);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        const QList<int> sizes = splitter->sizes();
        // Once shown 1210 wide, the splitter gives the chart more than four times the legend's
        // width.
        QVERIFY(sizes.at(0) > 4 * sizes.at(1));

        // The legend's row selects the chart's current entry.
        DataFile one;
        QVERIFY(loadAuraField(one, AuraViewFixture()));
        DataFile two;
        QVERIFY(loadAuraField(two, AuraViewFixture()));
        QVERIFY(chart->addExperiment(&one, QStringLiteral("one"), false));
        QVERIFY(chart->addExperiment(&two, QStringLiteral("two"), false));
        // The entry added last becomes current. updateLegend resets the current entry to 0, and
        // picking a legend row makes that entry current.
        QCOMPARE(chart->currentIndex(), 1);
        chart->updateLegend();
        QCOMPARE(chart->currentIndex(), 0);
        chart->legendWidget()->setCurrentRow(1);
        QCOMPARE(chart->currentIndex(), 1);
        chart->clear();
        // clear also empties the legend.
        QCOMPARE(chart->legendWidget()->rowCount(), 0);
        QCOMPARE(chart->count(), 0);
    }

    // Hover, click and leave through real mouse events on the widget shown off screen.
    void mouseSignals()
    {
        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        AuraWidget widget;
        widget.resize(900, 400);
        QVERIFY(widget.addExperiment(&data, QString(), false));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.repaint();
        QSignalSpy selection(&widget, &AuraWidget::currentSelectionChanged);
        QSignalSpy clicks(&widget, &AuraWidget::clickedOnSector);

        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // A click with nothing hovered emits no clickedOnSector.
        QCOMPARE(clicks.count(), 0); // nothing hovered yet

        const AuraView &front = widget.auraView(0, 1);
        QTest::mouseMove(&widget, bandPoint(front, 5 * auraPi / 4));
        QCOMPARE(selection.count(), 1);
        // The selection signal carries finger and sector, here finger 5, sector 0. A move within
        // the same sector emits nothing more.
        QCOMPARE(selection.last(), QVariantList({ 5, 0 }));
        QTest::mouseMove(&widget, bandPoint(front, 5 * auraPi / 4 + 0.05));
        QCOMPARE(selection.count(), 1);
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier,
                          bandPoint(front, 5 * auraPi / 4));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.last(), QVariantList({ 5, 0 }));

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
        // Leaving clears the hover and reports (0, -1). A second leave reports again although
        // nothing is hovered, bringing the count to 3.
        QCOMPARE(selection.last(), QVariantList({ 0, -1 }));
        QApplication::sendEvent(&widget, &leave); // nothing hovered: still reported
        QCOMPARE(selection.count(), 3);
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier,
                          bandPoint(front, 5 * auraPi / 4));
        // After leaving, a click on the band emits nothing, because no move has set a hover since.
        QCOMPARE(clicks.count(), 1);

        widget.setHoverSelection(false);
        QTest::mouseMove(&widget, bandPoint(front, auraPi / 4));
        // With hover selection off, moving over a sector emits nothing.
        QCOMPARE(selection.count(), 3);
    }

    void rightButtonTogglesPictures()
    {
        DataFile one;
        QVERIFY(loadAuraField(one, AuraViewFixture()));
        AuraWidget widget;
        widget.resize(600, 300);
        QVERIFY(widget.addExperiment(&one, QString(), false));
        QTest::mouseClick(&widget, Qt::RightButton);
        // With one entry a right click leaves pictures on. With two entries each right click
        // toggles them.
        QVERIFY(widget.showImage()); // one entry: nothing to compare
        DataFile two;
        QVERIFY(loadAuraField(two, AuraViewFixture()));
        QVERIFY(widget.addExperiment(&two, QString(), false));
        QTest::mouseClick(&widget, Qt::RightButton);
        QVERIFY(!widget.showImage());
        QTest::mouseClick(&widget, Qt::RightButton);
        QVERIFY(widget.showImage());
    }

    void lensFollowsTheMouse()
    {
        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        AuraWidget widget;
        widget.resize(900, 400);
        QVERIFY(widget.addExperiment(&data, QString(), false));
        widget.setLensEnabled(true);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.repaint();
        QSignalSpy selection(&widget, &AuraWidget::currentSelectionChanged);

        const AuraView &front = widget.auraView(0, 1);
        QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, QPoint(450, 200));
        QVERIFY(widget.lensActive());
        QVERIFY(widget.showImage());
        // With the lens enabled, a right press starts the lens, keeps pictures on and clears the
        // hover, which emits once. Moves during the lens emit nothing.
        QCOMPARE(selection.count(), 1); // the hover is cleared for the lens picture
        QTest::mouseMove(&widget, bandPoint(front, auraPi / 4));
        QCOMPARE(selection.count(), 1);
        QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, QPoint(450, 200));
        QVERIFY(!widget.lensActive());
        QTest::mouseMove(&widget, bandPoint(front, auraPi / 4 + 0.05));
        QTest::mouseMove(&widget, bandPoint(front, auraPi / 4 + 0.1));
        // After release, the two moves in the same sector produce one new signal.
        QCOMPARE(selection.count(), 2);
    }

    // Palette mode 0 shows the original picture on black whatever the theme.
    void blackBackgroundForOriginalPictures()
    {
        DataFile data;
        QVERIFY(loadAuraField(data, AuraViewFixture()));
        AuraWidget widget;
        widget.resize(600, 300);
        QVERIFY(widget.addExperiment(&data, QString(), false));
        widget.setPaletteMode(ImagePaletteOriginal);
        // In original mode the corner pixel is black. In the new palette mode it is not.
        QCOMPARE(widget.grab().toImage().pixel(2, 2), qRgb(0, 0, 0));
        widget.setPaletteMode(ImagePaletteNew);
        QVERIFY(widget.grab().toImage().pixel(2, 2) != qRgb(0, 0, 0));
    }

    // A look at the chart as a user sees it (kept beside the build for inspection).
    void renderForInspection()
    {
        DataFile one;
        QVERIFY(loadAuraField(one, AuraViewFixture(), 1, 35, QStringLiteral("Morning")));
        AuraViewFixture other;
        other.axisA = 90;
        other.glow = QColor(230, 120, 40);
        DataFile two;
        QVERIFY(loadAuraField(two, other, 0, 10, QStringLiteral("Evening")));
        loadFingers(one, 10, 3);
        QWidget container;
        new QVBoxLayout(&container);
        AuraDetailsWidget *details = nullptr;
        AuraWidget *chart = createAuraWidget(&container, true, false, &details);
        QVERIFY(chart->addExperiment(&one, QStringLiteral("Anna"), false));
        // A total of -1 fills each view's energy with the sum of the sectors.
        chart->recalculateLast(one.fingerParams(), -1);
        chart->updateLegend();
        int finger = 0;
        int sector = 0;
        chart->toPixmap(1200, 600, true, 1, false, false, ImagePaletteOld);
        Q_UNUSED(finger);
        Q_UNUSED(sector);
        const QString folder = QStringLiteral(LUMIVEX_BINARY_DIR "/tests/rendered");
        QDir().mkpath(folder);
        QVERIFY(chart->saveImage(folder + QStringLiteral("/aurawidget-one.png"), 1200, 600, true,
                                 true, ImagePaletteOld));
        QVERIFY(chart->addExperiment(&two, QStringLiteral("Ben"), false));
        chart->updateLegend();
        // The second picture turns pictures off with two entries, so it shows both entries'
        // outlines in their colours.
        chart->setShowImage(false);
        QVERIFY(chart->saveImage(folder + QStringLiteral("/aurawidget-outlines.png"), 1200, 600,
                                 true, true, ImagePaletteOld));
    }
};

QTEST_MAIN(tst_AuraWidget)
#include "tst_aurawidget.moc"
