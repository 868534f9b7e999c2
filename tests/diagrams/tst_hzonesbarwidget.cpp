/*
 * Checks HZonesBarWidget, a horizontal bar split into zones, each mapping a value range onto a
 * fraction of the bar's width, with rows marking a value or a range on it. Zones are added from
 * AnalysisZone objects with a mark step, and recalculate() settles the marks and the rows'
 * positions. Some tests call HZonesBarWidgetPrivate directly, checking value texts, the layout of
 * one value bar, and painting with a light or dark theme. The others render the widget or its
 * pictures and inspect pixels, tool tips, click signals, picture sizes and the link to a
 * LegendWidget.
 */
#include "core/imageutils.h"
#include "diagrams/hzonesbarwidget.h"
#include "diagrams/hzonesbarwidgetprivate.h"
#include "diagrams/hzonesbarzone.h"
#include "params/analysiszone.h"
#include "params/analysiszones.h"
#include "widgets/chartpalette.h"
#include "widgets/legendwidget.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// A fixed 12 pixel font, set as the application font in initTestCase, so sizes and pictures
// measured later do not follow the system font.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// A zone with its bar layout given directly, so that the percent ranges need not be contiguous.
struct ZoneValues
{
    // The zone's value range.
    double min;
    double max;
    // The fractions of the bar's width, 0 to 1, that the zone covers; zones need not touch.
    double percentMin;
    double percentMax;
    QColor colour = QColor(0xb3d79c);
    QString name = QStringLiteral("zone");
};

// Builds one AnalysisZone per entry, in the given order, and adds each with the same mark step.
void addZones(HZonesBarWidget &bar, const QVector<ZoneValues> &zones, double step = 1.0)
{
    for (const ZoneValues &values : zones) {
        AnalysisZone zone;
        zone.setMin(values.min);
        zone.setMax(values.max);
        zone.setPercentMin(values.percentMin);
        zone.setPercentMax(values.percentMax);
        zone.setZoneColor(values.colour);
        zone.setName(values.name);
        bar.addZone(&zone, step);
    }
}

// A scale 0..10 over the whole bar.
void addTenScale(HZonesBarWidget &bar, double step = 1.0)
{
    // Value 0 at the left end of the bar, 10 at the right.
    addZones(bar, { { 0, 10, 0, 1 } }, step);
}

QStringList markTexts(const HZonesBarZone *zone)
{
    QStringList texts;
    for (const HZonesBarMark &mark : zone->marks())
        texts << mark.text;
    return texts;
}

// Whether any pixel in the area is close to the colour (text is antialiased).
bool hasPixelNear(const QImage &image, const QRect &area, const QColor &colour)
{
    // The loops run to bottom() and right() inclusive, so exactly the pixels of area are checked.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The summed channel difference must be under 40: a pixel of 100, 90, 85 against
            // 0x555555 differs by 15 + 5 + 0 = 20 and counts.
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                    + qAbs(c.blue() - colour.blue())
                < 40)
                return true;
        }
    }
    return false;
}

} // namespace

class TestHZonesBarWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void marks_data();
    void marks();
    void zeroAndRowPositions();
    void barWithoutZones();
    void firstRowColour_data();
    void firstRowColour();
    void severalRowsWearPaletteColours();
    void scaleBounds_data();
    void scaleBounds();
    void valueText_data();
    void valueText();
    void valueBarLayout_data();
    void valueBarLayout();
    void paintedBarsAndMouse_data();
    void paintedBarsAndMouse();
    void tooLowPaintsOnlyTheBackground();
    void highlightOnScreenNotInPictures();
    void pictureSize_data();
    void pictureSize();
    void singleRowTitleNamesTheZone();
    void textFollowsTheTheme_data();
    void textFollowsTheTheme();
    void legend();
};

void TestHZonesBarWidget::initTestCase()
{
    QApplication::setFont(testFont());
}

void TestHZonesBarWidget::marks_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QStringList>("texts");

    // Stepping by 3 would give 0, 3, 6 and 9, but 9 is too near the end mark 10 and is left out,
    // while the end mark stays.
    QTest::newRow("crowded end mark dropped")
        << 0.0 << 10.0 << 3.0 << false << QStringList { "0", "3", "6", "10" };
    QTest::newRow("each once") << 0.0 << 10.0 << 1.0 << false
                               << QStringList { "0", "1", "2", "3", "4", "5",
                                                "6", "7", "8", "9", "10" };
    // -2.3 + 2 * 0.4 comes out a hair below -1.5.
    QTest::newRow("rounding beside max keeps the end mark")
        << -2.3 << -1.5 << 0.4 << false << QStringList { "-2.3", "-1.9", "-1.5" };
    // -4 + 0.85 = -3.15 and -4 + 2 * 0.85 = -2.3; an absolute scale drops the sign from the texts
    // only.
    QTest::newRow("absolute texts")
        << -4.0 << -2.3 << 0.85 << true << QStringList { "4", "3.15", "2.3" };
    // A zero step puts no marks between the two ends.
    QTest::newRow("zero step shows both ends")
        << 0.0 << 5.0 << 0.0 << false << QStringList { "0", "5" };
}

void TestHZonesBarWidget::marks()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(bool, absolute);
    QFETCH(QStringList, texts);

    HZonesBarWidget bar;
    bar.setAbsoluteScale(absolute);
    addZones(bar, { { min, max, 0, 1 } }, step);
    bar.recalculate();
    const HZonesBarZone *zone = bar.zones().first();
    // With the zone over the whole bar, a mark's position is (value - min) / (max - min): -1.9 on
    // -2.3 to -1.5 gives 0.4 / 0.8 = 0.5.
    QCOMPARE(markTexts(zone), texts);
    // The marks stand where their values lie on the bar.
    for (const HZonesBarMark &mark : zone->marks())
        QVERIFY(qAbs(mark.position - (mark.value - min) / (max - min)) < 1e-9);
    // The last mark carries max exactly, even where stepping from min lands a hair below it.
    QCOMPARE(zone->marks().last().value, max);
}

void TestHZonesBarWidget::zeroAndRowPositions()
{
    HZonesBarWidget bar;
    // Both zones hold 0; the later one sets where zero lies.
    addZones(bar, { { -1, 0, 0, 0.4 }, { 0, 1, 0.5, 1 } });
    // Worked: -0.5 is halfway through the first zone, so 0 + 0.5 * 0.4 = 0.2; 0.5 is halfway
    // through the second, so 0.5 + 0.5 * 0.5 = 0.75.
    bar.addRow("below", -0.5);
    bar.addRow("above", 0.5);
    // A value past the last zone's max is held at the bar's end, 1.0.
    bar.addRow("past the end", 5);
    bar.recalculate();
    // Added after recalculate(), so its position stays 0.
    bar.addRow("late", 0.5);

    QCOMPARE(bar.row(0)->position, 0.2);
    QCOMPARE(bar.row(1)->position, 0.75);
    QCOMPARE(bar.row(2)->position, 1.0);
    QCOMPARE(bar.row(3)->position, 0.0);
    // A value on the border of two zones, 0 here, belongs to the first, and a value past the last
    // max belongs to the last zone.
    QCOMPARE(bar.zoneForValue(0.0), bar.zones().at(0));
    QCOMPARE(bar.zoneForValue(0.01), bar.zones().at(1));
    QCOMPARE(bar.zoneForValue(7.0), bar.zones().at(1));

    // The zero edge of a bar lies at 0.5 of the width, not at 0.4.
    bar.resize(1000, 400);
    // grab() paints the widget, and after painting each row's barRect is set.
    bar.grab();
    // On a width of 1000, 0.75 lies at x 750 and zero at 500; each bar runs between the zero edge
    // and its value.
    QCOMPARE(bar.row(1)->barRect.left(), 500);
    QCOMPARE(bar.row(1)->barRect.right(), 750);
    QCOMPARE(bar.row(0)->barRect.left(), 200);
    QCOMPARE(bar.row(0)->barRect.right(), 500);
}

void TestHZonesBarWidget::barWithoutZones()
{
    HZonesBarWidget bar;
    bar.addRow("a", 5);
    // With no zones a row has no colour until recalculate(), which gives it the first palette
    // colour.
    QVERIFY(!bar.row(0)->color.isValid());
    bar.addRangeRow("b", 1, 2);
    bar.recalculate();
    QCOMPARE(bar.row(0)->position, 0.0);
    QCOMPARE(bar.row(1)->position2, 0.0);
    QCOMPARE(bar.row(0)->color, chartPaletteColor(0));
    QCOMPARE(bar.zoneForValue(1), nullptr);
    // With no zones the answer is false, even though an empty bar would count as at its bounds.
    QVERIFY(!bar.allRowsAtScaleBounds());
    QCOMPARE(bar.row(2), nullptr);
    // Row indices outside 0 to rowCount() - 1 give null.
    QCOMPARE(bar.row(-1), nullptr);
    bar.resize(400, 200);
    // Painting works with rows but no zones.
    QVERIFY(!bar.grab().isNull());
}

void TestHZonesBarWidget::firstRowColour_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("requested");
    QTest::addColumn<QColor>("expected");

    const QColor zone(Qt::red);
    const QColor sub(Qt::blue);
    // The sub-zone starts at 0.5 of the zone's 0 to 10 range and is 0.25 wide, so it covers 5 to
    // 7.5 with both ends included.
    QTest::newRow("inside the sub-zone") << 6.0 << QColor() << sub;
    QTest::newRow("sub-zone's lower end") << 5.0 << QColor() << sub;
    QTest::newRow("sub-zone's upper end") << 7.5 << QColor() << sub;
    QTest::newRow("outside the sub-zone") << 8.0 << QColor() << zone;
    QTest::newRow("caller's colour") << 6.0 << QColor(Qt::green) << QColor(Qt::green);
}

void TestHZonesBarWidget::firstRowColour()
{
    QFETCH(double, value);
    QFETCH(QColor, requested);
    QFETCH(QColor, expected);

    AnalysisZone zone;
    zone.setMin(0);
    zone.setMax(10);
    zone.setPercentMax(1);
    zone.setZoneColor(Qt::red);
    zone.setSubZonePos(0.5);
    zone.setSubZoneWidth(0.25);
    zone.setSubZoneColor(Qt::blue);
    HZonesBarWidget bar;
    bar.addZone(&zone, 1);
    // The colour is chosen at addRow, with no recalculate(); a valid requested colour wins over
    // both zone colours.
    bar.addRow("one", value, QString(), requested);
    QCOMPARE(bar.row(0)->color, expected);
}

void TestHZonesBarWidget::severalRowsWearPaletteColours()
{
    HZonesBarWidget bar;
    addTenScale(bar);
    bar.addRangeRow("first", 2, 6, QString(), Qt::red, Qt::yellow);
    QCOMPARE(bar.row(0)->color, QColor(Qt::red));
    QCOMPARE(bar.row(0)->color2, QColor(Qt::yellow));
    // Once there are several rows, every row, the first included and both its colours, takes the
    // palette colour of its index, and caller colours are ignored.
    bar.addRow("second", 3, QString(), Qt::green);
    bar.addRangeRow("third", 1, 4, QString(), Qt::green, Qt::green);
    QCOMPARE(bar.row(0)->color, chartPaletteColor(0));
    QCOMPARE(bar.row(0)->color2, chartPaletteColor(0));
    QCOMPARE(bar.row(1)->color, chartPaletteColor(1));
    QCOMPARE(bar.row(2)->color, chartPaletteColor(2));
    QCOMPARE(bar.row(2)->color2, chartPaletteColor(2));
}

void TestHZonesBarWidget::scaleBounds_data()
{
    // Each point is one row: x alone is a value, and when y is a number x and y are the ends of a
    // range.
    QTest::addColumn<QVector<QPointF>>("rows"); // y NaN: a single value
    QTest::addColumn<bool>("atBounds");

    const double single = qQNaN();
    // With no rows the answer is true.
    QTest::newRow("no rows") << QVector<QPointF>() << true;
    QTest::newRow("value at the lower bound") << QVector<QPointF> { { 0, single } } << true;
    QTest::newRow("value inside") << QVector<QPointF> { { 3, single } } << false;
    QTest::newRow("one of two at the bound")
        << QVector<QPointF> { { 0, single }, { 5, single } } << false;
    // The scale runs 0 to 20 over both zones; a range counts only when it covers all of it, a
    // single value only on the lower bound, and every row must count.
    QTest::newRow("range over the whole scale") << QVector<QPointF> { { 0, 20 } } << true;
    QTest::newRow("range short of the upper bound") << QVector<QPointF> { { 0, 19 } } << false;
    QTest::newRow("upper bound alone") << QVector<QPointF> { { 20, single } } << false;
}

void TestHZonesBarWidget::scaleBounds()
{
    QFETCH(QVector<QPointF>, rows);
    QFETCH(bool, atBounds);

    HZonesBarWidget bar;
    addZones(bar, { { 0, 10, 0, 0.5 }, { 10, 20, 0.5, 1 } });
    for (const QPointF &row : rows) {
        if (qIsNaN(row.y()))
            bar.addRow("row", row.x());
        else
            bar.addRangeRow("row", row.x(), row.y());
    }
    bar.recalculate();
    QCOMPARE(bar.allRowsAtScaleBounds(), atBounds);
}

void TestHZonesBarWidget::valueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");

    // precision sets the decimals, a non-empty suffix follows one space, and absoluteValues drops
    // the minus sign, so -1.2 with L gives 1.20 L.
    QTest::newRow("suffix") << 2.5 << "L" << false << 2 << "2.50 L";
    QTest::newRow("negative") << -1.2 << "" << false << 2 << "-1.20";
    QTest::newRow("negative read as amount") << -1.2 << "L" << true << 2 << "1.20 L";
    QTest::newRow("no decimals") << 61.4 << "" << false << 0 << "61";
}

void TestHZonesBarWidget::valueText()
{
    QFETCH(double, value);
    QFETCH(QString, suffix);
    QFETCH(bool, absolute);
    QFETCH(int, precision);
    QFETCH(QString, text);

    HZonesBarWidgetPrivate d;
    d.absoluteValues = absolute;
    d.precision = precision;
    QCOMPARE(d.valueText(value, suffix), text);
}

void TestHZonesBarWidget::valueBarLayout_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<double>("zero");
    QTest::addColumn<double>("position");
    QTest::addColumn<bool>("rangeStart");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("barLeft");
    QTest::addColumn<int>("barRight");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("boxLeft");
    QTest::addColumn<int>("boxRight");
    QTest::addColumn<int>("alignment");

    const int left = Qt::AlignLeft;
    const int right = Qt::AlignRight;
    // The bar runs over x 0 to 499.
    QTest::newRow("text inside at the value end")
        << false << 0.0 << 0.5 << false << 50 << 0 << 250 << true << true << 10 << 240 << right;
    // The box 10 to 40 is 31 pixels wide, so a 31 wide text fits, while a 32 wide one moves past
    // the bar end to 60 to 499, left-aligned.
    QTest::newRow("text just fits")
        << false << 0.0 << 0.1 << false << 31 << 0 << 50 << true << true << 10 << 40 << right;
    QTest::newRow("text too wide goes after the end")
        << false << 0.0 << 0.1 << false << 32 << 0 << 50 << true << false << 60 << 499 << left;
    QTest::newRow("below zero, inside")
        << false << 0.5 << 0.2 << false << 50 << 100 << 250 << true << true << 110 << 240 << left;
    // Below zero the bar runs from the value at 100 to zero at 250; text too wide for it goes
    // before the value end, 0 to 90, right-aligned.
    QTest::newRow("below zero, before the end")
        << false << 0.5 << 0.2 << false << 200 << 100 << 250 << true << false << 0 << 90 << right;
    // A value on zero gives a bar of no width that is not filled, with its text after it.
    QTest::newRow("value on zero")
        << false << 0.5 << 0.5 << false << 20 << 250 << 250 << false << false << 260 << 499 << left;
    // A range start on zero is drawn one pixel wide on the below-zero side, 249 to 250, with its
    // text before it.
    QTest::newRow("range start on zero goes below zero")
        << false << 0.5 << 0.5 << true << 20 << 249 << 250 << true << false << 0 << 239 << right;
    // Right to left mirrors x, so position 0.5 from zero at x 499 gives a bar from 249 to 499.
    QTest::newRow("right to left, inside")
        << true << 0.0 << 0.5 << false << 50 << 249 << 499 << true << true << 259 << 489 << right;
    QTest::newRow("right to left, after the end")
        << true << 0.0 << 0.1 << false << 40 << 449 << 499 << true << false << 0 << 439 << left;
    QTest::newRow("right to left, below zero, before the end")
        << true << 0.5 << 0.2 << false << 200 << 249 << 399 << true << false << 409 << 499 << right;
    QTest::newRow("right to left, range start on zero")
        << true << 0.5 << 0.5 << true << 20 << 249 << 250 << true << false << 260 << 499 << right;
}

void TestHZonesBarWidget::valueBarLayout()
{
    QFETCH(bool, rightToLeft);
    QFETCH(double, zero);
    QFETCH(double, position);
    QFETCH(bool, rangeStart);
    QFETCH(int, textWidth);
    QFETCH(int, barLeft);
    QFETCH(int, barRight);
    QFETCH(bool, filled);
    QFETCH(bool, inside);
    QFETCH(int, boxLeft);
    QFETCH(int, boxRight);
    QFETCH(int, alignment);

    // The axis runs over x 0 to 499 and the band over y 10 to 39, of which the bar takes y 10 to
    // 37.
    const HZonesBarAxis axis { 0, 499, rightToLeft };
    const HZonesBarValueLayout layout =
        HZonesBarWidgetPrivate::layoutValueBar(axis, 10, 39, zero, position, rangeStart, textWidth);
    QCOMPARE(layout.bar, QRect(QPoint(barLeft, 10), QPoint(barRight, 37)));
    QCOMPARE(layout.filled, filled);
    QCOMPARE(layout.textInside, inside);
    QCOMPARE(layout.textBox.left(), boxLeft);
    QCOMPARE(layout.textBox.right(), boxRight);
    QCOMPARE(layout.textAlignment, alignment);
}

void TestHZonesBarWidget::paintedBarsAndMouse_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("barLeft");
    QTest::addColumn<int>("barRight");
    QTest::addColumn<int>("outsideX");

    QTest::newRow("left to right") << false << 0 << 250 << 400;
    QTest::newRow("right to left") << true << 249 << 499 << 100;
}

void TestHZonesBarWidget::paintedBarsAndMouse()
{
    QFETCH(bool, rightToLeft);
    QFETCH(int, barLeft);
    QFETCH(int, barRight);
    QFETCH(int, outsideX);

    HZonesBarWidget bar;
    bar.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    addTenScale(bar);
    bar.addRow("Ann", 5);
    bar.addRow("Bob", 0); // on the lower bound: no value
    bar.recalculate();
    bar.resize(500, 200); // four bands of (200 - 20) / 4 = 45
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.repaint();

    // Ann's row is the second band, y 45 to 89, and the bar stops at 87, two pixels short of the
    // band's end.
    QCOMPARE(bar.row(0)->barRect, QRect(QPoint(barLeft, 45), QPoint(barRight, 87)));
    // A value on the lower bound draws no bar.
    QVERIFY(bar.row(1)->barRect.isEmpty());

    const QPoint onBar((barLeft + barRight) / 2, 60);
    QTest::mouseMove(&bar, onBar);
    QTRY_COMPARE(bar.toolTip(), QStringLiteral("Ann"));
    // Moving away and back checks that the tool tip is set again after being cleared.
    QTest::mouseMove(&bar, QPoint(onBar.x(), 110)); // the empty row's band
    QTRY_COMPARE(bar.toolTip(), QString());
    QTest::mouseMove(&bar, onBar);
    QTRY_COMPARE(bar.toolTip(), QStringLiteral("Ann"));
    QTest::mouseMove(&bar, QPoint(outsideX, 60)); // beside the bar
    QTRY_COMPARE(bar.toolTip(), QString());

    QSignalSpy clicked(&bar, &HZonesBarWidget::clicked);
    // A click hits by band: y 60 in Ann's band gives row 0 even beside the bar, while the title,
    // the empty row's band and the gap under a bar give -1.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(outsideX, 60));
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(onBar.x(), 10)); // title
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(onBar.x(), 110));
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(onBar.x(), 88)); // the gap
    QCOMPARE(clicked.count(), 4);
    QCOMPARE(clicked.at(0).at(0).toInt(), 0); // a row is hit at any x
    QCOMPARE(clicked.at(1).at(0).toInt(), -1);
    QCOMPARE(clicked.at(2).at(0).toInt(), -1);
    QCOMPARE(clicked.at(3).at(0).toInt(), -1);
}

void TestHZonesBarWidget::tooLowPaintsOnlyTheBackground()
{
    HZonesBarWidget bar;
    bar.setTitle("Stress");
    addTenScale(bar);
    bar.addRow("Ann", 5);
    bar.recalculate();
    // With the background filled, any unpainted pixel equals the palette's Window colour.
    bar.setAutoFillBackground(true);

    bar.resize(300, 110);
    const QImage tall = bar.grab().toImage();
    const QRgb background = bar.palette().color(QPalette::Window).rgb();
    bool painted = false;
    for (int y = 0; y < tall.height() && !painted; ++y)
        for (int x = 0; x < tall.width() && !painted; ++x)
            painted = tall.pixel(x, y) != background;
    QVERIFY(painted);
    // At 110 pixels high the bar is drawn and Ann's barRect is set.
    QVERIFY(!bar.row(0)->barRect.isEmpty());

    // Three bands cannot take a line of the small font each.
    bar.resize(300, 40);
    const QImage low = bar.grab().toImage();
    for (int y = 0; y < low.height(); ++y)
        for (int x = 0; x < low.width(); ++x)
            QCOMPARE(low.pixel(x, y), background);
}

void TestHZonesBarWidget::highlightOnScreenNotInPictures()
{
    HZonesBarWidget bar;
    addTenScale(bar);
    bar.addRow("Ann", 6, QString(), QColor(0x004693));
    bar.recalculate();
    bar.resize(500, 110);

    const QImage plain = bar.grab().toImage();
    const QPixmap before = bar.toPixmap(-1, -1, 1.0);
    // Highlights row 0 on screen; toPixmap draws without the highlight and leaves currentLegendRow
    // as it was.
    bar.currentLegendRowChanged(0);
    QCOMPARE(bar.currentLegendRow(), 0);
    QVERIFY(bar.grab().toImage() != plain);
    QCOMPARE(bar.toPixmap(-1, -1, 1.0).toImage(), before.toImage());
    QCOMPARE(bar.currentLegendRow(), 0);
}

void TestHZonesBarWidget::pictureSize_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("pixels");

    // The default width is 700 and one row with the strip is 110 high; scale 2 doubles both to
    // 1400 by 220.
    QTest::newRow("default width, scale 2") << 1 << true << -1 << -1 << 2.0 << QSize(1400, 220);
    QTest::newRow("height given, width negative")
        << 1 << true << -1 << 500 << 1.0 << QSize(700, 110);
    // A given width is used and the height argument ignored; the height follows the content.
    QTest::newRow("width given, height ignored")
        << 1 << true << 300 << 10 << 1.0 << QSize(300, 110);
    QTest::newRow("no rows") << 0 << true << 400 << 0 << 1.0 << QSize(400, 80);
    // Two rows without the strip are 110 high; at 1.5 that is 165, and the width 400 * 1.5 = 600.
    QTest::newRow("no strip") << 2 << false << 400 << 0 << 1.5 << QSize(600, 165);
}

void TestHZonesBarWidget::pictureSize()
{
    QFETCH(int, rows);
    QFETCH(bool, strip);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, scale);
    QFETCH(QSize, pixels);

    HZonesBarWidget bar;
    bar.setShowZoneStrip(strip);
    addTenScale(bar);
    for (int i = 0; i < rows; ++i)
        bar.addRow(QString::number(i), 3 + i);
    bar.recalculate();
    const QPixmap picture = bar.toPixmap(width, height, scale);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), scale);
    // sizeHint gives the unscaled height, e.g. 165 / 1.5 = 110.
    QCOMPARE(bar.sizeHint().height(), qRound(pixels.height() / scale));
    QCOMPARE(bar.minimumSizeHint(), bar.sizeHint());
    // Pictures are drawn on white.
    QCOMPARE(picture.toImage().pixel(0, 0), qRgb(255, 255, 255));
}

void TestHZonesBarWidget::singleRowTitleNamesTheZone()
{
    // The zone's name in its blue, darkened on the white picture to the contrast text needs.
    const QColor blue = legibleColor(QColor(0x00, 0x96, 0xd6), Qt::white);
    QVERIFY(contrastRatio(blue, Qt::white) >= 4.5);
    HZonesBarWidget bar;
    bar.setTitle("Stress");
    AnalysisZone zone;
    zone.setMax(10);
    zone.setPercentMax(1);
    zone.setZoneColor(QColor(0xfcd8a5));
    zone.setName("High");
    zone.setValueName("Too high");
    bar.addZone(&zone, 2);
    bar.addRow("Ann", 7);
    bar.recalculate();
    // The top 30 pixels of the 700 wide picture.
    const QRect titleBand(0, 0, 700, 30);
    // With one row and the single-row title shown, text near that blue appears in the title band.
    QVERIFY(hasPixelNear(bar.toPixmap(-1, -1, 1.0).toImage(), titleBand, blue));

    // Hiding the single-row title, or adding a second row, removes that text.
    bar.setShowSingleRowTitle(false);
    QVERIFY(!hasPixelNear(bar.toPixmap(-1, -1, 1.0).toImage(), titleBand, blue));
    bar.setShowSingleRowTitle(true);
    bar.addRow("Bob", 3);
    bar.recalculate();
    QVERIFY(!hasPixelNear(bar.toPixmap(-1, -1, 1.0).toImage(), titleBand, blue));
}

void TestHZonesBarWidget::textFollowsTheTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("other");

    QTest::newRow("light") << false << QColor(0x555555) << QColor(Qt::white);
    QTest::newRow("dark") << true << QColor(Qt::white) << QColor(0x555555);
}

void TestHZonesBarWidget::textFollowsTheTheme()
{
    QFETCH(bool, dark);
    QFETCH(QColor, text);
    QFETCH(QColor, other);

    HZonesBarWidgetPrivate d;
    d.title = QStringLiteral("Stress");
    d.showSingleRowTitle = false;
    // A dark blue background, so that either text colour would show on it.
    QImage image(400, 80, QImage::Format_RGB32);
    image.fill(QColor(0x004693));
    {
        QPainter painter(&image);
        // With dark true the title is white, with false 0x555555, and never the other colour.
        d.paint(&painter, image.rect(), dark, -1, false);
    }
    const QRect titleBand(0, 0, 400, 30);
    QVERIFY(hasPixelNear(image, titleBand, text));
    QVERIFY(!hasPixelNear(image, titleBand, other));
}

void TestHZonesBarWidget::legend()
{
    HZonesBarWidget bar;
    addTenScale(bar);
    LegendWidget legend;
    bar.setLegendWidget(&legend);
    QCOMPARE(bar.legendWidget(), &legend);
    // The third argument of addRow becomes the row's legend comment.
    bar.addRow("Ann", 4, "  first  ");
    bar.addRow("Bob", 6, "second");
    bar.recalculate();
    bar.updateLegend();

    QCOMPARE(legend.rowCount(), 2);
    const QStandardItem *second = legend.legendModel()->item(1);
    QCOMPARE(second->text(), QStringLiteral("Bob"));
    QCOMPARE(second->data(LegendWidget::legendColorRole).value<QColor>(), chartPaletteColor(1));
    QCOMPARE(second->data(LegendWidget::legendCommentRole).toString(), QStringLiteral("second"));
    // The legend's first row is current after updateLegend, and the bar follows whichever legend
    // row becomes current.
    QCOMPARE(legend.currentRow(), 0);
    QCOMPARE(bar.currentLegendRow(), 0);
    legend.setCurrentRow(1);
    QCOMPARE(bar.currentLegendRow(), 1);

    // clear() removes the rows and the legend rows and resets the current row to -1, but keeps the
    // zones.
    bar.clear();
    QCOMPARE(bar.rowCount(), 0);
    QCOMPARE(legend.rowCount(), 0);
    QCOMPARE(bar.currentLegendRow(), -1);
    QCOMPARE(bar.zones().size(), 1);
}

QTEST_MAIN(TestHZonesBarWidget)
#include "tst_hzonesbarwidget.moc"
