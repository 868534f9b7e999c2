/*
 * Tests DiagramWidgetPrivate without any widget: its defaults, the zone sets and ranges of the
 * deviation and energy-reserve scales, how addDiagram turns organ data into entries, and what
 * clear keeps. render draws into a pixmap and stores the layout (centres and radius), which
 * hoverAt and pressAt then use for hit tests. So the geometry and hover cases render first at a
 * fixed size. hasCache shows whether the painted background survives a setter. Pixel checks
 * compare colours loosely through near.
 */
#include "diagrams/diagramwidgetprivate.h"
#include "widgets/chartpalette.h"
#include "organdiagramfixture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

namespace {

// Local and window positions get the same point, with no buttons held.
QMouseEvent moveEvent(const QPoint &pos)
{
    return QMouseEvent(QEvent::MouseMove, pos, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

QMouseEvent pressEvent(const QPoint &pos, Qt::MouseButton button)
{
    // The pressed button is also the only one held.
    return QMouseEvent(QEvent::MouseButtonPress, pos, pos, button, button, Qt::NoModifier);
}

// Close to the colour, as antialiasing and the zones below blend the outline's edge.
bool near(const QColor &actual, const QColor &expected, int tolerance = 40)
{
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

// The energy-reserve scale without value boxes, as the energy diagram is built.
void setUpReserve(DiagramWidgetPrivate &d)
{
    d.setScaleKindAndRange(true);
    d.setShowParams(false);
}

} // namespace

class tst_DiagramWidgetPrivate : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        DiagramWidgetPrivate d;
        // Starts on the deviation scale -3..3 with nothing selected. Zones stay empty until a
        // scale kind is set.
        QCOMPARE(d.scaleMin(), -3);
        QCOMPARE(d.scaleMax(), 3);
        QCOMPARE(d.selectedIndex(), -1);
        QVERIFY(d.showLabels());
        QVERIFY(!d.showTitle());
        QVERIFY(d.showParams());
        QVERIFY(d.showScaleLabels());
        QVERIFY(!d.showItemMarkers());
        QVERIFY(!d.showOptimal());
        QVERIFY(d.showZones());
        QVERIFY(d.highlightSelected());
        QCOMPARE(d.optimalLevel(), 0.0);
        QVERIFY(d.zones().isEmpty());
    }

    void scaleKinds_data()
    {
        QTest::addColumn<bool>("reserve");
        QTest::addColumn<QList<double>>("bounds");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<double>("optimal");
        QTest::newRow("deviation")
            << false << QList<double> { 3, 2, 0.6, -0.6, -2 }
            << QStringList { "#fcf5a5", "#fbf9d2", "#b3d79c", "#f0ba8a", "#e6859f" } << 0.2;
        QTest::newRow("energy reserve")
            << true << QList<double> { 10, 8, 6, 4, 2 }
            << QStringList { "#fcf5a5", "#fbf9d2", "#b3d79c", "#f0ba8a", "#e6859f" } << 5.0;
    }

    void scaleKinds()
    {
        QFETCH(bool, reserve);
        QFETCH(QList<double>, bounds);
        QFETCH(QStringList, colours);
        QFETCH(double, optimal);
        DiagramWidgetPrivate d;
        // The first call fills the other zone set, so the second call can be seen to replace it
        // rather than add to it.
        d.setScaleKind(!reserve);
        d.setScaleKind(reserve); // replaces the other set
        QCOMPARE(d.zones().size(), bounds.size());
        for (int i = 0; i < bounds.size(); ++i) {
            QCOMPARE(d.zones().at(i).bound, bounds.at(i));
            QCOMPARE(d.zones().at(i).color.name(), colours.at(i));
        }
        // The scale kind sets the optimal level along with the zones.
        QCOMPARE(d.optimalLevel(), optimal);
        QCOMPARE(d.scaleMin(), -3); // the range is set apart
    }

    void ranges_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        // Equal ends are widened to a range of one and reversed ends are swapped, so min ends
        // below max.
        QTest::newRow("equal") << 5 << 5 << 5 << 6;
        QTest::newRow("reversed") << 10 << 0 << 0 << 10;
        QTest::newRow("in order") << -3 << 3 << -3 << 3;
    }

    void ranges()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        DiagramWidgetPrivate d;
        d.setRange(a, b);
        QTEST(d.scaleMin(), "min");
        QTEST(d.scaleMax(), "max");
    }

    void addDiagram_data()
    {
        QTest::addColumn<bool>("valuesI");
        QTest::addColumn<bool>("after");
        QTest::newRow("values") << false << false;
        QTest::newRow("energy values") << true << false;
        QTest::newRow("after the intervention") << false << true;
    }

    void addDiagram()
    {
        QFETCH(bool, valuesI);
        QFETCH(bool, after);
        auto data = organExperiment({ 1, 2 }, { 3, 4, 5 }, 33, QStringLiteral("calm"), after);
        DiagramWidgetPrivate d;
        // The data holds one set of measurements only. Asking for the other set (before versus
        // after the intervention) fails and adds nothing.
        QVERIFY(!d.addDiagram(data.get(), QStringLiteral("wrong set"), valuesI, !after));
        QVERIFY(d.diagrams().isEmpty());
        QCOMPARE(d.selectedIndex(), -1);

        QVERIFY(d.addDiagram(data.get(), QStringLiteral("First"), valuesI, after));
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("Second"), valuesI, after));
        // Each successful add selects the newest entry.
        QCOMPARE(d.selectedIndex(), 1);
        const DiagramEntry &entry = d.diagrams().at(1);
        const double f = valuesI ? 10 : 1;
        // A hand's value is the mean of its items: (1 + 2) / 2 = 1.5 on the left and (3 + 4 + 5) /
        // 3 = 4 on the right. The energy values come out ten times as large.
        QCOMPARE(entry.leftValue, 1.5 * f);
        QCOMPARE(entry.rightValue, 4 * f);
        QCOMPARE(entry.hs, 1.25);
        QCOMPARE(entry.age, 33);
        QCOMPARE(entry.title, QStringLiteral("Second"));
        QCOMPARE(entry.comments, QStringLiteral("calm"));
        // Colours are taken from the palette by the entry's position.
        QCOMPARE(entry.color, chartPaletteColor(1));
        QCOMPARE(d.diagrams().at(0).color, chartPaletteColor(0));
        QCOMPARE(entry.penWidth, 1);
        QVERIFY(entry.visible);
        QCOMPARE(entry.leftItems.size(), 2);
        QCOMPARE(entry.rightItems.size(), 3);
        const DiagramItem &item = entry.rightItems.at(2);
        QCOMPARE(item.name, QStringLiteral("Liver R"));
        QCOMPARE(item.value, 5 * f);
        // The third right item is Liver R on finger 2, sector 3; the second left item sits on
        // finger 6.
        QCOMPARE(item.finger, 2);
        QCOMPARE(item.sector, 3);
        QCOMPARE(entry.leftItems.at(1).finger, 6);

        // A null data pointer is refused and leaves the two entries as they are.
        QVERIFY(!d.addDiagram(nullptr, QStringLiteral("none"), valuesI, after));
        QCOMPARE(d.diagrams().size(), 2);
    }

    void clearKeepsScaleAndSomeFlags()
    {
        auto data = typicalOrganExperiment();
        DiagramWidgetPrivate d;
        setUpReserve(d);
        d.setShowZones(false);
        d.setHighlightSelected(false);
        d.setShowLabels(false);
        d.setShowTitle(true);
        d.setShowOptimal(true);
        d.setShowItemMarkers(true);
        d.setShowScaleLabels(false);
        d.setItemMarkers({ { Qt::red, 1 } }, true);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("x"), false, false));
        // clear returns labels, title, optimal circle, item markers and scale labels to their
        // defaults.
        d.clear();
        QVERIFY(d.diagrams().isEmpty());
        QCOMPARE(d.selectedIndex(), -1);
        QVERIFY(d.showLabels());
        QVERIFY(!d.showTitle());
        QVERIFY(!d.showOptimal());
        QVERIFY(!d.showItemMarkers());
        QVERIFY(d.showScaleLabels());
        // Kept: the widget is reused for the next experiment on the same scale.
        QVERIFY(!d.showParams());
        QVERIFY(!d.showZones());
        QVERIFY(!d.highlightSelected());
        QCOMPARE(d.scaleMax(), 10);
        QCOMPARE(d.zones().first().bound, 10.0);
    }

    void noEntriesDrawNothing()
    {
        DiagramWidgetPrivate d;
        // Only the white background is drawn. Every seventh pixel in each direction is checked.
        QPixmap picture = d.render(600, 300, 1);
        const QImage image = picture.toImage();
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 7)
                QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
        }
        QString text = QStringLiteral("stale");
        QMouseEvent event = moveEvent(QPoint(150, 150));
        // With no entries hoverAt hits nothing, reports no change and empties the text.
        QVERIFY(!d.hoverAt(&event, text));
        QVERIFY(text.isEmpty());
    }

    // With labels the circles make room for the names and move towards the middle; the stored
    // radius is the one of the half drawn last.
    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("left");
        QTest::addColumn<QPoint>("right");
        QTest::addColumn<int>("radius");
        QTest::newRow("1400 x 600, labels")
            << QSize(1400, 600) << QPoint(395, 299) << QPoint(1003, 299) << 234;
        QTest::newRow("540 x 270, labels")
            << QSize(540, 270) << QPoint(152, 134) << QPoint(386, 134) << 90;
        // Too small for labels: the outlines' radius, 2 larger than the background circles.
        QTest::newRow("539 x 269, no labels")
            << QSize(539, 269) << QPoint(134, 134) << QPoint(403, 134) << 114;
    }

    void layout()
    {
        QFETCH(QSize, size);
        auto data = typicalOrganExperiment();
        DiagramWidgetPrivate d;
        setUpReserve(d);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("x"), false, false));
        d.render(size.width(), size.height(), 1);
        QTEST(d.leftCentre(), "left");
        QTEST(d.rightCentre(), "right");
        QTEST(d.radius(), "radius");
    }

    void backgroundCirclesWithoutLabelsAreSmaller()
    {
        auto data = typicalOrganExperiment();
        DiagramWidgetPrivate d;
        setUpReserve(d);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("x"), false, false));
        d.setDiagramVisible(0, false); // no outline recomputes the radius
        d.render(539, 269, 1);
        // With no outline drawn, the stored radius is the background circles' radius, 2 less than
        // the outlines' 114 at this size.
        QCOMPARE(d.radius(), 112);
        d.setShowLabels(false);
        d.render(1400, 600, 1);
        QCOMPARE(d.radius(), 278); // min(701, 560) / 2, less 2
    }

    // Values above the scale lie on the rim; values below it are not held, so they lie on the
    // other side of the centre.
    void outlineBeyondTheScale()
    {
        // Right hand, four spokes: 12, 3, 6 and 9 o'clock.
        auto data = organExperiment({}, { 20, 5, -5, 5 });
        DiagramWidgetPrivate d;
        setUpReserve(d);
        // Zones are off so the orange outline is not blended with zone colours.
        d.setShowZones(false);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("x"), false, false));
        const QImage image = d.render(1400, 600, 1).toImage();
        const QPoint c = d.rightCentre();
        const int r = d.radius();
        const QPoint top = c - QPoint(0, r); // 20, held at the rim
        // On the reserve scale 0..10 a value of 5 lies at half the radius, here at 3 o'clock and
        // at the point above the centre.
        const QPoint right = c + QPoint(r / 2, 0);
        const QPoint below = c - QPoint(0, r / 2); // -5 at 6 o'clock points upwards
        const QColor orange = chartPaletteColor(0);
        // Midpoints between outline corners lie on the drawn edges: from the rim to 3 o'clock,
        // then from 3 o'clock to the point above the centre.
        QVERIFY(near(image.pixelColor((top + right) / 2), orange));
        QVERIFY(near(image.pixelColor((right + below) / 2), orange));
        // No edge runs to the point half a radius below the centre, and nothing is drawn 12 pixels
        // beyond the rim.
        QVERIFY(!near(image.pixelColor((right + c + QPoint(0, r / 2)) / 2), orange));
        QVERIFY(!near(image.pixelColor(top - QPoint(0, 12)), orange));
    }

    void zonesFollowAge_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("reserve");
        QTest::addColumn<double>("bound");
        QTest::newRow("20") << 20 << false << 1.3;
        // On the deviation scale the third zone bound follows the data's age: 1.3 at 20, 1.0 at 40
        // and 59, and 0.6 at 65. The reserve scale keeps 6.
        QTest::newRow("40") << 40 << false << 1.0;
        QTest::newRow("59") << 59 << false << 1.0;
        QTest::newRow("65") << 65 << false << 0.6;
        QTest::newRow("energy reserve, 20") << 20 << true << 6.0;
    }

    void zonesFollowAge()
    {
        QFETCH(int, age);
        QFETCH(bool, reserve);
        auto data = organExperiment({ 1, 2, 3 }, { 1, 2, 3 }, age);
        DiagramWidgetPrivate d;
        d.setScaleKindAndRange(reserve);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("x"), false, false));
        // The age-dependent bound is checked after rendering, as it is set while painting, not
        // when the diagram is added.
        d.render(800, 400, 1);
        QTEST(d.zones().at(2).bound, "bound");
    }

    void scaleValuesClamped()
    {
        auto data = organExperiment({ -2, 0, 1 }, { 2 });
        DiagramWidgetPrivate d;
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("b"), false, false));
        // Maps each value v of entry 1 to 4 + 5/3 * v, clamped to -3..3. So -2 becomes 4 - 10/3, 0
        // becomes 4 and is clamped to 3, and 2 becomes 22/3, also clamped to 3.
        d.scaleDiagramValues(1, 4, 5.0 / 3);
        d.scaleDiagramValues(2, 100, 100); // ignored
        // Index -1 is out of range as well and changes nothing.
        d.scaleDiagramValues(-1, 100, 100);
        const DiagramEntry &entry = d.diagrams().at(1);
        QCOMPARE(entry.leftItems.at(0).value, 4 - 10.0 / 3);
        QCOMPARE(entry.leftItems.at(1).value, 3.0);
        QCOMPARE(entry.rightItems.at(0).value, 3.0);
        // The third left value, already clamped to 3, becomes -10 + 3 = -7 and is clamped to -3.
        // Entry 0 keeps its -2.
        d.scaleDiagramValues(1, -10, 1);
        QCOMPARE(d.diagrams().at(1).leftItems.at(2).value, -3.0);
        QCOMPARE(d.diagrams().at(0).leftItems.at(0).value, -2.0);
    }

    void maxItemValue()
    {
        DiagramWidgetPrivate d;
        // With no entries the maximum is 1.
        QCOMPARE(d.maxItemValue(), 1);
        auto data = organExperiment({ 2.9, -4 }, { 7.99 });
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        // The largest value, 7.99, gives 8.
        QCOMPARE(d.maxItemValue(), 8);
    }

    // Which setters make the background stale.
    void cacheDiscarding_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("discards");
        // Setting the labels to their current value keeps the cache, while setting the range
        // discards it even when the range is the current -3..3. Selecting a missing index,
        // recolouring, switching the scale kind and scaling values also keep the cached
        // background.
        QTest::newRow("labels changed") << 0 << true;
        QTest::newRow("labels unchanged") << 1 << false;
        QTest::newRow("zones changed") << 2 << true;
        QTest::newRow("range") << 3 << true;
        QTest::newRow("selection") << 4 << true;
        QTest::newRow("selection out of range") << 5 << false;
        QTest::newRow("colour") << 6 << false;
        QTest::newRow("markers") << 7 << true;
        QTest::newRow("scale kind") << 8 << false;
        QTest::newRow("scaled values") << 9 << false;
    }

    void cacheDiscarding()
    {
        QFETCH(int, operation);
        auto data = typicalOrganExperiment();
        DiagramWidgetPrivate d;
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        d.render(800, 400, 1);
        // Rendering fills the cache that each case starts from.
        QVERIFY(d.hasCache());
        switch (operation) {
        case 0:
            d.setShowLabels(false);
            break;
        case 1:
            d.setShowLabels(true);
            break;
        case 2:
            d.setShowZones(false);
            break;
        case 3:
            d.setRange(-3, 3);
            break;
        case 4:
            d.setSelectedDiagram(0);
            break;
        case 5:
            d.setSelectedDiagram(1);
            break;
        case 6:
            d.setDiagramColor(0, Qt::black);
            break;
        case 7:
            d.setItemMarkers({}, false);
            break;
        case 8:
            d.setScaleKind(true);
            break;
        case 9:
            d.scaleDiagramValues(0, 1, 1);
            break;
        }
        QFETCH(bool, discards);
        QCOMPARE(d.hasCache(), !discards);
    }

    void render_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("pixels");
        // A width or height of -1 gives the default 1400 x 600. Otherwise sizes are multiplied by
        // the scale and rounded: 701 * 1.5 = 1051.5 becomes 1052, and 301 * 1.5 = 451.5 becomes
        // 452.
        QTest::newRow("default") << QSize(-1, 300) << 1.0 << QSize(1400, 600);
        QTest::newRow("default height") << QSize(500, -1) << 1.0 << QSize(1400, 600);
        QTest::newRow("scaled, rounded") << QSize(701, 301) << 1.5 << QSize(1052, 452);
    }

    void render()
    {
        QFETCH(QSize, size);
        QFETCH(double, scale);
        auto data = typicalOrganExperiment();
        DiagramWidgetPrivate d;
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        const QPixmap picture = d.render(size.width(), size.height(), scale);
        QTEST(picture.size(), "pixels");
        QCOMPARE(picture.devicePixelRatio(), scale);
        // The corner is white background.
        QCOMPARE(picture.toImage().pixel(0, 0), qRgb(255, 255, 255));
    }

    // A picture exported in the light theme does not reuse a background painted for the dark
    // theme at the same size (its item names are white).
    void themeChangeRebuildsTheBackground()
    {
        auto data = typicalOrganExperiment();
        DiagramWidgetPrivate fresh;
        QVERIFY(fresh.addDiagram(data.get(), QStringLiteral("a"), false, false));
        const QImage light = fresh.render(1000, 500, 1).toImage();

        DiagramWidgetPrivate d;
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        QPixmap dark(1000, 500);
        dark.fill(Qt::black);
        {
            QPainter painter(&dark);
            // The third argument paints for the dark theme, leaving a dark-theme background at
            // 1000 x 500.
            d.paint(&painter, QRect(0, 0, 1000, 500), true);
        }
        QVERIFY(dark.toImage() != light);
        // The later light render must match a fresh one, so the dark background was not reused at
        // the same size.
        QCOMPARE(d.render(1000, 500, 1).toImage(), light);
    }

    // Hit tests at 1400 x 600 on the reserve scale (left centre (395, 299), right centre
    // (1003, 299), radius 234), four spokes per hand.
    void hover_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("text");
        // The left hand counts its spokes counter-clockwise from 12 o'clock: 12 is item 0, 9 is
        // item 1, 3 is item 3.
        QTest::newRow("left, 12 o'clock") << QPoint(395, 199) << 0 << true << false << "Heart L";
        QTest::newRow("left, 9 o'clock (counter-clockwise)")
            << QPoint(295, 299) << 1 << true << false << "Lungs L";
        QTest::newRow("left, 3 o'clock") << QPoint(495, 299) << 3 << true << false << "Kidneys L";
        // Hits reach past the radius of 234: 248 above the centre still counts, 249 does not.
        QTest::newRow("left, just within the rim")
            << QPoint(395, 299 - 248) << 0 << true << false << "Heart L";
        // (290, 199) lies about 46 degrees from 12 o'clock, just past the 45 degrees halfway to 9
        // o'clock, so item 1 is nearest.
        QTest::newRow("left, just past half way to the next spoke")
            << QPoint(290, 199) << 1 << true << false << "Lungs L";
        // The right hand counts clockwise, so 9 o'clock is item 3.
        QTest::newRow("right, 9 o'clock (clockwise)")
            << QPoint(903, 299) << 3 << false << true << "Kidneys R";
        // (1063, 399) lies about 149 degrees clockwise from 12 o'clock, nearest the 6 o'clock
        // spoke, item 2.
        QTest::newRow("right, 5 o'clock") << QPoint(1063, 399) << 2 << false << true << "Liver R";
        QTest::newRow("right, beyond the rim")
            << QPoint(1003, 299 - 249) << -1 << false << false << "";
        // x 699 is 304 pixels from either centre, outside both hands.
        QTest::newRow("between the halves") << QPoint(699, 299) << -1 << false << false << "";
    }

    void hover()
    {
        QFETCH(QPoint, pos);
        auto data = organExperiment({ 1, 2, 3, 4 }, { 1, 2, 3, 4 });
        DiagramWidgetPrivate d;
        setUpReserve(d);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        d.render(1400, 600, 1);
        QCOMPARE(d.radius(), 234);

        QString text;
        QMouseEvent event = moveEvent(pos);
        const bool changed = d.hoverAt(&event, text);
        QTEST(d.hoverIndex(), "index");
        QTEST(d.hoverLeft(), "left");
        QTEST(d.hoverRight(), "right");
        QTEST(text, "text");
        // Starting with no hover, a change is reported exactly when an item is hit.
        QCOMPARE(changed, d.hoverIndex() != -1);
        // The same place again changes nothing.
        QVERIFY(!d.hoverAt(&event, text));
    }

    void hoverOnACentreAndPress()
    {
        auto data = organExperiment({ 1, 2, 3, 4 }, { 1.5, 2.5, 3.5, 4.5 });
        DiagramWidgetPrivate d;
        setUpReserve(d);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        d.render(1400, 600, 1);

        QString text;
        DiagramItem item;
        QMouseEvent away = moveEvent(QPoint(10, 10));
        QVERIFY(!d.hoverAt(&away, text));
        QMouseEvent press = pressEvent(QPoint(10, 10), Qt::LeftButton);
        // Without a hovered item a press gives nothing.
        QVERIFY(!d.pressAt(&press, item));

        QMouseEvent onItem = moveEvent(QPoint(1063, 399));
        QVERIFY(d.hoverAt(&onItem, text));
        QMouseEvent rightPress = pressEvent(QPoint(1063, 399), Qt::RightButton);
        // Only the left button takes the hovered item; the right button is refused.
        QVERIFY(!d.pressAt(&rightPress, item));
        QMouseEvent leftPress = pressEvent(QPoint(1063, 399), Qt::LeftButton);
        // pressAt copies the hovered item's name, value, finger and sector out.
        QVERIFY(d.pressAt(&leftPress, item));
        QCOMPARE(item.name, QStringLiteral("Liver R"));
        QCOMPARE(item.value, 3.5);
        QCOMPARE(item.finger, 2);
        QCOMPARE(item.sector, 3);

        // Exactly on a centre: nothing is hit and no change is reported.
        QMouseEvent centre = moveEvent(d.leftCentre());
        QVERIFY(!d.hoverAt(&centre, text));
        QCOMPARE(d.hoverIndex(), -1);
        QVERIFY(text.isEmpty());
        // The earlier left press no longer finds an item, because the hover was cleared.
        QVERIFY(!d.pressAt(&leftPress, item));

        // A hover left from a diagram with more items does not reach past the items of the
        // diagram added and selected since.
        QVERIFY(d.hoverAt(&onItem, text));
        QCOMPARE(d.hoverIndex(), 2);
        auto shorter = organExperiment({ 1 }, { 1 });
        // The new entry becomes selected and has one item per hand, so hover index 2 is out of its
        // range and the press fails.
        QVERIFY(d.addDiagram(shorter.get(), QStringLiteral("b"), false, false));
        QVERIFY(!d.pressAt(&leftPress, item));
    }

    void emptyHandHitsNothing()
    {
        auto data = organExperiment({}, { 1, 2 });
        DiagramWidgetPrivate d;
        setUpReserve(d);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        d.render(1400, 600, 1);
        QString text;
        // The left hand's 12 o'clock, which would be item 0 if the left hand had items.
        QMouseEvent left = moveEvent(QPoint(395, 199));
        QVERIFY(!d.hoverAt(&left, text));
        QCOMPARE(d.hoverIndex(), -1);
    }

    // Hidden diagrams leave the background: no outline and no hover highlight.
    void hiddenDiagrams()
    {
        auto data = organExperiment({ 5, 5, 5, 5 }, { 5, 5, 5, 5 });
        DiagramWidgetPrivate d;
        setUpReserve(d);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        // The hovered picture must differ from the plain one, or the hidden comparison below would
        // prove nothing.
        const QImage plain = d.render(1400, 600, 1).toImage();
        QString text;
        QMouseEvent event = moveEvent(QPoint(1063, 399));
        QVERIFY(d.hoverAt(&event, text));
        const QImage hovered = d.render(1400, 600, 1).toImage();
        QVERIFY(hovered != plain);

        d.setDiagramVisible(0, false);
        const QImage hiddenHovered = d.render(1400, 600, 1).toImage();
        // Once the diagram is hidden, the hover highlight is not drawn, so the pictures with and
        // without hover match.
        d.clearHover();
        const QImage hidden = d.render(1400, 600, 1).toImage();
        QCOMPARE(hiddenHovered, hidden);
        QVERIFY(hidden != plain);
        // The outline's point at 12 o'clock (value 5, half the radius) is gone.
        const QPoint top = d.rightCentre() - QPoint(0, d.radius() / 2);
        QVERIFY(near(plain.pixelColor(top), chartPaletteColor(0)));
        QVERIFY(!near(hidden.pixelColor(top), chartPaletteColor(0)));
    }

    // Where the circles fill the height, the hand captions stay whole inside the picture.
    void captionsInsideThePicture()
    {
        auto data = typicalOrganExperiment();
        DiagramWidgetPrivate d;
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        // At 1000 x 450 the height limits the circles, which brings the captions close to the top
        // edge.
        const QImage image = d.render(1000, 450, 1).toImage();
        // The captions' blue, darkened to be read on white.
        const QColor caption(0x00, 0x7e, 0xb0);
        const auto captionPixels = [&](int y) {
            int count = 0;
            for (int x = 0; x < image.width(); ++x)
                count += near(image.pixelColor(x, y), caption, 60) ? 1 : 0;
            return count;
        };
        // The top row holds no caption colour while the rows just below hold its text, so the
        // caption is neither cut off nor pushed out.
        QCOMPARE(captionPixels(0), 0);
        int below = 0;
        for (int y = 1; y < 20; ++y)
            below += captionPixels(y);
        QVERIFY(below > 10);
    }

    // Names pointing into the middle would run into the other hand: the left hand leaves its
    // name out, the right hand centres its name on the dividing line.
    void namesIntoTheMiddle()
    {
        auto data = organExperiment({ 5, 5, 5, 5 }, { 5, 5, 5, 5 });
        DiagramWidgetPrivate d;
        setUpReserve(d);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        const QImage image = d.render(1400, 600, 1).toImage();
        // Between the left hand's rim mark (x 637) and the right hand's (x 760) only the names
        // of the spokes at 3 and 9 o'clock can stand.
        int first = image.width();
        int last = -1;
        for (int y = 299 - 20; y <= 299 + 20; ++y) {
            for (int x = 642; x < 757; ++x) {
                // A gray level below 160 counts as text.
                if (qGray(image.pixel(x, y)) < 160) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        // The text found must be wider than 20 pixels, with its middle within 2 pixels of x 699,
        // the line between the hands.
        QVERIFY(last > first + 20);
        QVERIFY2(qAbs(first + last - 2 * 699) <= 4,
                 qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    }

    // The selected diagram is drawn last and three times as thick.
    void selectedOnTop()
    {
        auto data = organExperiment({ 5, 5, 5, 5 }, { 5, 5, 5, 5 });
        DiagramWidgetPrivate d;
        setUpReserve(d);
        d.setShowZones(false);
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("a"), false, false));
        QVERIFY(d.addDiagram(data.get(), QStringLiteral("b"), false, false));
        d.setDiagramColor(0, Qt::blue);
        d.setDiagramColor(1, Qt::red);
        // Entry 1 was added last, yet selecting entry 0 puts blue on top where the two equal
        // outlines overlap.
        d.setSelectedDiagram(0);
        QImage image = d.render(1400, 600, 1).toImage();
        const QPoint top = d.rightCentre() - QPoint(0, d.radius() / 2);
        QVERIFY(near(image.pixelColor(top), Qt::blue));
        // Thick: the pixel two rows off the line still has the colour.
        QVERIFY(near(image.pixelColor(top + QPoint(0, 1)), Qt::blue, 90));
        d.setSelectedDiagram(1);
        image = d.render(1400, 600, 1).toImage();
        QVERIFY(near(image.pixelColor(top), Qt::red));
        // Without highlighting the line is thin again, so no red remains two rows off.
        d.setHighlightSelected(false);
        image = d.render(1400, 600, 1).toImage();
        QVERIFY(!near(image.pixelColor(top + QPoint(0, 2)), Qt::red, 90));
    }
};

QTEST_MAIN(tst_DiagramWidgetPrivate)
#include "tst_diagramwidgetprivate.moc"
