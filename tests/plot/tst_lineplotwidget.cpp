/*
 * Tests LinePlotWidget. They cover its defaults and the settings it saves, how its pixel size per
 * point follows the font and zoom, panning limits, automatic and manual value scales, gaps at
 * missing values (-1e6), shaded intervals, the dotted screen grid, time labels at the right edge,
 * right-button selection with cut and undo, the wheel zoom, the scale dialog, the visible-area
 * signal, storage in a DataFile, copying, the legend, analysis-mode bars, right-to-left layout and
 * locale digits. Most tests paint through paintPlot into an image and look for exact pixel
 * colours. The rest drive the widget with synthesized mouse and wheel events. Pixel positions
 * depend on the application font, which initTestCase fixes.
 */
#include "core/appconfig.h"
#include "data/datafile.h"
#include "plot/lineplotwidget.h"
#include "plot/loneplotscaledialog.h"
#include "widgets/chartpalette.h"
#include "widgets/legendwidget.h"

#include "tests/textrecorder.h"

#include <QtTest>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Sends the event synchronously. Because the pressed buttons are given separately from the event's
// button, a move event can carry a held button, which the drag tests need.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               const QPoint &pos)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A vertical angle delta of 120 is one wheel notch. It is sent at the widget's centre.
void sendWheel(QWidget *widget, int delta)
{
    const QPoint pos(widget->width() / 2, widget->height() / 2);
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The rows of the image column x that hold exactly the colour.
QVector<int> rowsOfColor(const QImage &image, int x, const QColor &color, int top, int bottom)
{
    QVector<int> rows;
    for (int y = std::max(0, top); y <= std::min(bottom, image.height() - 1); ++y)
        if (image.pixelColor(x, y).rgb() == color.rgb())
            rows << y;
    return rows;
}

// Fills the image with white first, so anything not white is paint. The two false arguments ask
// for the light, screen (not printed) appearance.
QImage paintToImage(LinePlotWidget *plot, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    plot->paintPlot(&painter, image.rect(), false, false);
    return image;
}

} // namespace

class TestLinePlotWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newWidgetDefaults();
    void settingsRoundTrip();
    void settingsFromEmptyGroup();
    void unitFollowsFont_data();
    void unitFollowsFont();
    void panningClampsScroll();
    void automaticScale();
    void missingValueBreaksCurve();
    void shadedIntervals();
    void screenGridIsDotted_data();
    void screenGridIsDotted();
    void lastTimeLabelsStayInside();
    void rightDragSelects();
    void rightPressInAnalysisView();
    void wheelZoomsVertically();
    void scaleDialogSetsManualRange();
    void visibleAreaReported();
    void storeInDataFile();
    void copyFromTakesDataAndView();
    void legendFollowsSeries();
    void analysisViewBars();
    void rightToLeftRunsTimeFromTheRight();
    void oneKindOfDigit_data();
    void oneKindOfDigit();

private:
    QTemporaryDir m_dir;
};

void TestLinePlotWidget::initTestCase()
{
    // A fixed font keeps the digit widths, the unit size that depends on them and every pixel
    // position derived from them the same from run to run.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestLinePlotWidget::newWidgetDefaults()
{
    LinePlotWidget plot;
    QCOMPARE(plot.fontSize(), 10);
    QCOMPARE(plot.titleFontSize(), 14);
    QCOMPARE(plot.labelColor(), QColor(211, 17, 69));
    QCOMPARE(plot.blockColor(), QColor(108, 179, 62));
    QCOMPARE(plot.addNumbersColor(), QColor(0, 150, 214));
    QCOMPARE(plot.graduation(), 10);
    QCOMPARE(plot.precision(), 2);
    QCOMPARE(plot.horizontalZoom(), 10);
    QCOMPARE(plot.verticalZoom(), 1);
    QVERIFY(plot.autoScale());
    QCOMPARE(plot.manualMin(), 0.0);
    QCOMPARE(plot.manualMax(), 100.0);
    QVERIFY(plot.showPoints());
    QVERIFY(plot.showHighlightTime());
    QVERIFY(!plot.showSeconds());
    QCOMPARE(plot.selectionStart(), -1);
    // With no data, any column maps to index -1.
    QCOMPARE(plot.indexAt(100), -1);
    QVERIFY(!plot.currentSeries());

    plot.addSeries(QStringLiteral("a"));
    plot.addSeries(QStringLiteral("b"));
    QCOMPARE(plot.series(0)->color, chartPaletteColor(0));
    QCOMPARE(plot.series(1)->color, QColor(0x46, 0x16, 0x6b));
    // Each added series becomes the current one.
    QCOMPARE(plot.currentSeries(), plot.series(1));
    // Index 79 of the chart palette is a base colour lightened to 150%.
    QCOMPARE(chartPaletteColor(79), QColor(0xea, 0x7f, 0x1e).lighter(150));
}

void TestLinePlotWidget::settingsRoundTrip()
{
    LinePlotWidget first;
    first.setLabelColor(QColor(1, 2, 3));
    first.setBlockColor(QColor(4, 5, 6));
    first.setAddNumbersColor(QColor(7, 8, 9));
    first.setGraduation(4);
    first.setPrecision(3);
    first.setFontSize(12);
    first.setTitleFontSize(20);
    first.setShowSeconds(true);
    first.setShowPoints(false);
    first.saveSettings(QStringLiteral("MonPlots"));

    LinePlotWidget second;
    second.loadSettings(QStringLiteral("MonPlots"));
    QCOMPARE(second.labelColor(), QColor(1, 2, 3));
    QCOMPARE(second.blockColor(), QColor(4, 5, 6));
    QCOMPARE(second.addNumbersColor(), QColor(7, 8, 9));
    QCOMPARE(second.graduation(), 4);
    QCOMPARE(second.precision(), 3);
    QCOMPARE(second.fontSize(), 12);
    QCOMPARE(second.titleFontSize(), 20);
    QVERIFY(second.showSeconds());
    QVERIFY(!second.showPoints());
    QVERIFY(second.showHighlightTime());

    // The keys land in the group, beside nothing else of the plot.
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QStringLiteral("MonPlots"));
    QStringList keys = config->childKeys();
    config->endGroup();
    keys.sort();
    // Exactly these ten keys are written, under these names. Zoom, scale and title are not among
    // them, so adding a saved setting changes this list.
    QCOMPARE(keys,
             QStringList({ "AddNumbersColor", "BlockColor", "FontSize", "Graduation", "LabelColor",
                           "Precission", "ShowHighlightTime", "ShowPoints", "ShowSeconds",
                           "TitleFontSize" }));
}

// Loading a group that was never written resets every setting to its default rather than keeping
// the current values: graduation 3 returns to 10 and points are shown again. The title font size
// read here is 15, while a new widget starts at 14.
void TestLinePlotWidget::settingsFromEmptyGroup()
{
    LinePlotWidget plot;
    plot.setGraduation(3);
    plot.setShowPoints(false);
    plot.loadSettings(QStringLiteral("NeverWritten"));
    QCOMPARE(plot.titleFontSize(), 15);
    QCOMPARE(plot.graduation(), 10);
    QCOMPARE(plot.precision(), 2);
    QCOMPARE(plot.fontSize(), 10);
    QCOMPARE(plot.labelColor(), QColor(211, 17, 69));
    QVERIFY(plot.showPoints());
}

void TestLinePlotWidget::unitFollowsFont_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("zoom");
    QTest::newRow("small font") << 10 << 10;
    QTest::newRow("large font") << 24 << 10;
    QTest::newRow("large font, zoom 3") << 24 << 3;
}

// The unit is a seventh of the width of a '0' in the plot font, or 1 when that width is 6 pixels
// or less. The pixels per point are the unit times the zoom. For example, a '0' 14 pixels wide
// gives a unit of 2, and zoom 10 then gives 20 pixels per point. The point size is converted from
// the font size using the image's DPI, as the widget does.
void TestLinePlotWidget::unitFollowsFont()
{
    QFETCH(int, fontSize);
    QFETCH(int, zoom);
    LinePlotWidget plot;
    plot.setFontSize(fontSize);
    plot.setHorizontalZoom(zoom);
    QImage image(800, 300, QImage::Format_ARGB32);
    QPainter painter(&image);
    plot.paintPlot(&painter, image.rect(), false, false);
    QFont font = QApplication::font();
    font.setPointSize(fontSize * 72 / image.logicalDpiY());
    const int w0 = QFontMetrics(font, &image).horizontalAdvance(QLatin1Char('0'));
    const int unit = w0 > 6 ? w0 / 7 : 1;
    QCOMPARE(plot.pixelsPerPoint(), unit * zoom);
}

void TestLinePlotWidget::panningClampsScroll()
{
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("long"));
    for (int i = 0; i < 1000; ++i)
        plot.appendPoint(i % 17, 1000 + i, false);
    plot.resize(700, 300);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.repaint();
    // Widen the widget until the plot area is 600 pixels wide.
    plot.resize(plot.width() + 600 - plot.plotRect().width(), 300);
    plot.repaint();
    QCOMPARE(plot.plotRect().width(), 600);
    QCOMPARE(plot.pixelsPerPoint(), 10);
    // 1000 points at 10 pixels each make content 10000 pixels wide (0..9999). With 600 visible,
    // the scroll position can reach at most 10000 - 600 = 9400.
    QCOMPARE(plot.contentRect().right(), 9999);

    const QPoint middle = plot.plotRect().center();
    sendMouse(&plot, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, middle);
    sendMouse(&plot, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, middle + QPoint(250, 0));
    // Dragging right from the start would scroll before 0, so the position stays at 0.
    QCOMPARE(plot.scrollPosition(), 0);
    for (int step = 1; step <= 60; ++step)
        sendMouse(&plot, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton,
                  middle + QPoint(250 - step * 250, 0));
    // Sixty 250-pixel drags to the left go far past the end, and the position stops at 9400.
    QCOMPARE(plot.scrollPosition(), 9400);
    sendMouse(&plot, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, middle);
    plot.repaint();
    QCOMPARE(plot.visibleRect().left(), 9400);
    // The left column shows point 9400 / 10 = 940. A column beyond the content's end clamps to the
    // last point, 999.
    QCOMPARE(plot.indexAt(plot.plotRect().left()), 940);
    QCOMPARE(plot.indexAt(plot.plotRect().right() + 500), 999);
}

void TestLinePlotWidget::automaticScale()
{
    LinePlotWidget plot;
    plot.setHorizontalZoom(1);
    plot.addSeries(QStringLiteral("s"));
    for (int i = 0; i < 40; ++i)
        plot.appendPoint(i % 2 ? 7.9 : 3.2, 1000 + i, false);
    const QImage image = paintToImage(&plot, QSize(600, 400));
    const QRect area = plot.plotRect();
    // The axis runs from 3 at the bottom to 8 at the top.
    const double yScale = double(area.height()) / 5.0;
    const double yBase = std::trunc(yScale * 8 + area.top());
    const int yHigh = int(yBase - 7.9 * yScale);
    const int yLow = int(yBase - 3.2 * yScale);
    QVector<int> rows;
    // Only the columns of the forty points are searched, with zoom 1, so labels and other curves
    // outside them do not count.
    for (int x = area.left(); x < area.left() + 40 * plot.pixelsPerPoint(); ++x)
        rows += rowsOfColor(image, x, chartPaletteColor(0), area.top(), area.bottom());
    std::sort(rows.begin(), rows.end());
    // The raster engine's one-pixel lines may end a pixel beyond a turning point.
    QVERIFY(!rows.isEmpty());
    QVERIFY2(std::abs(rows.first() - yHigh) <= 1, qPrintable(QString::number(rows.first())));
    QVERIFY2(std::abs(rows.last() - yLow) <= 1, qPrintable(QString::number(rows.last())));
}

void TestLinePlotWidget::missingValueBreaksCurve()
{
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("gap"));
    plot.setHorizontalZoom(2);
    // -1e6 marks a missing value, here at point 2.
    for (const double v : { 5.0, 9.0, -1e6, 9.0, 5.0, 5.5 })
        plot.appendPoint(v, 1000, false);
    const QImage image = paintToImage(&plot, QSize(600, 400));
    const QRect area = plot.plotRect();
    const int ppp = plot.pixelsPerPoint();
    const QColor color = chartPaletteColor(0);
    // The curve runs from point 0 to point 1, and nothing stands between points 1 and 3.
    QCOMPARE(ppp, 2);
    // With 2 pixels per point, point 0 is at the area's left and point 1 two columns on. The
    // column between them carries the curve.
    QVERIFY(!rowsOfColor(image, area.left() + 1, color, 0, image.height() - 1).isEmpty());
    // Columns strictly between point 1 (left + 2) and point 3 (left + 6) hold no curve pixel, so
    // the missing point 2 leaves a gap instead of joining its neighbours.
    for (int x = area.left() + ppp + 1; x < area.left() + 3 * ppp; ++x)
        QVERIFY2(rowsOfColor(image, x, color, 0, image.height() - 1).isEmpty(),
                 qPrintable(QStringLiteral("column %1").arg(x)));
}

void TestLinePlotWidget::shadedIntervals()
{
    LinePlotWidget plot;
    plot.setGraduation(0);
    plot.addSeries(QStringLiteral("s"));
    // The curve stays low; the row checked lies near the top.
    plot.appendPoint(0.0, 1000, false);
    for (int i = 1; i < 60; ++i)
        plot.appendPoint(1.0, 1000 + i, false);
    plot.appendPoint(10.0, 2000, false);
    const QImage image = paintToImage(&plot, QSize(900, 300));
    const QRect area = plot.plotRect();
    const int ppp = plot.pixelsPerPoint();
    QCOMPARE(ppp, 10);
    const int y = area.top() + 3;
    // Samples the middle of a point's column, three pixels below the top, where the low curve
    // never reaches.
    const auto shaded = [&](int point) {
        return image.pixelColor(area.left() + point * ppp + ppp / 2, y) != QColor(Qt::white);
    };
    // Points 0..11 are shaded, 12..23 are not, and 24..35 are shaded again, so the shading
    // alternates in runs of twelve points.
    QVERIFY(shaded(0));
    QVERIFY(shaded(11));
    QVERIFY(!shaded(12));
    QVERIFY(!shaded(23));
    QVERIFY(shaded(24));
    QVERIFY(shaded(35));
}

void TestLinePlotWidget::screenGridIsDotted_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("gridColor");
    QTest::newRow("light") << false << QColor(0x55, 0x55, 0x55);
    QTest::newRow("dark") << true << QColor(0xE7, 0xE7, 0xE7);
}

// On screen the grid is dotted, one pixel on and two off: its columns on the rows divisible by
// three, its rows from the value axis on; the two axes are solid.
void TestLinePlotWidget::screenGridIsDotted()
{
    QFETCH(bool, dark);
    QFETCH(QColor, gridColor);
    LinePlotWidget plot;
    plot.setGraduation(5);
    plot.addSeries(QStringLiteral("s"));
    // The curve stays near the bottom, away from the part of the columns checked.
    plot.appendPoint(0.0, 1000, false);
    for (int i = 1; i < 200; ++i)
        plot.appendPoint(1.0, 1000 + i, false);
    plot.appendPoint(10.0, 2000, false);
    QImage image(QSize(901, 401), QImage::Format_ARGB32);
    // A dark background rather than white, so neither grid colour can match it by chance.
    image.fill(QColor(0x20, 0x20, 0x20));
    {
        QPainter painter(&image);
        plot.paintPlot(&painter, image.rect(), dark, false);
    }
    const QRect area = plot.plotRect();
    const auto isGrid = [&](int x, int y) {
        return image.pixelColor(x, y).rgb() == gridColor.rgb();
    };

    // The value rows of 0, 2, 4, 6, 8 and 10 above the bottom axis.
    const double yScale = area.height() / 10.0;
    const double yBase = std::trunc(yScale * 10 + area.top());
    QVector<int> valueRows;
    for (int v = 0; v <= 10; v += 2)
        if (int(yBase - v * yScale) < area.bottom())
            valueRows << int(yBase - v * yScale);
    QCOMPARE(valueRows.size(), 5);

    // Columns: the time ticks right of the value axis, checked over the plot's upper half.
    const int middle = area.center().y();
    // The first row divisible by three that is not a value row. Only the time-tick columns hold a
    // dot there, so it finds them.
    int firstDotRow = area.top();
    while (firstDotRow % 3 != 0 || valueRows.contains(firstDotRow))
        ++firstDotRow;
    QVector<int> columns;
    for (int x = area.left() + 1; x <= area.right(); ++x)
        if (isGrid(x, firstDotRow))
            columns << x;
    QVERIFY2(columns.size() >= 3, qPrintable(QString::number(columns.size())));
    for (const int x : qAsConst(columns)) {
        for (int y = area.top(); y <= middle; ++y) {
            if (!valueRows.contains(y))
                QVERIFY2(isGrid(x, y) == (y % 3 == 0),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    // Rows: every third pixel from the value axis on.
    for (const int y : qAsConst(valueRows)) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!columns.contains(x))
                QVERIFY2(isGrid(x, y) == ((x - area.left()) % 3 == 0),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    // The axes.
    for (int y = area.top(); y <= area.bottom(); ++y)
        QVERIFY(isGrid(area.left(), y));
    for (int x = area.left(); x <= area.right(); ++x)
        QVERIFY(isGrid(x, area.bottom()));
}

// The time labels start at their tick; the last ones, where the tick lies near the right edge,
// end at the edge instead of being cut there: they hold as much ink as with room to spare.
void TestLinePlotWidget::lastTimeLabelsStayInside()
{
    LinePlotWidget plot;
    plot.setGraduation(5);
    plot.addSeries(QStringLiteral("s"));
    plot.appendPoint(0.0, 1000, false);
    for (int i = 1; i < 400; ++i)
        plot.appendPoint(1.0, 1000 + i % 7, false);
    const QColor grid(0x55, 0x55, 0x55);
    // The rightmost time tick of a picture that wide, found by its grid column.
    const auto lastTick = [&](const QImage &image) {
        const QRect area = plot.plotRect();
        for (int x = image.width() - 1; x > area.left(); --x)
            for (int y = area.top(); y < area.top() + 3; ++y)
                if (image.pixelColor(x, y).rgb() == grid.rgb())
                    return x;
        return -1;
    };
    // Counts non-white pixels below the plot area in the columns from..to-1, clamped to the image:
    // the ink of the time labels there.
    const auto ink = [&](const QImage &image, int from, int to) {
        const QRect area = plot.plotRect();
        int count = 0;
        for (int x = std::max(0, from); x < std::min(to, image.width()); ++x)
            for (int y = area.bottom() + 1; y < image.height(); ++y)
                if (image.pixelColor(x, y).rgb() != QColor(Qt::white).rgb())
                    ++count;
        return count;
    };
    // A width whose last tick lies a few pixels from the right edge.
    QImage narrow;
    int tick = -1;
    // Tries widths from 600 up until the last tick lies 3 to 12 pixels from the right edge, too
    // close for its labels to fit if they started at the tick.
    for (int width = 600; width < 900 && tick < 0; ++width) {
        const QImage image = paintToImage(&plot, QSize(width, 300));
        const int last = lastTick(image);
        if (last > 0 && width - last >= 3 && width - last <= 12) {
            narrow = image;
            tick = last;
        }
    }
    QVERIFY(tick > 0);
    const QImage wide = paintToImage(&plot, QSize(narrow.width() + 300, 300));
    // The wider picture must have a tick beyond the same one, so the labels of that tick had room
    // to the right.
    QCOMPARE(lastTick(wide) > tick, true);
    // The same tick's labels, with room and at the edge (where the axis' arrow adds a little).
    const int withRoom = ink(wide, tick - 60, tick + 60);
    const int atTheEdge = ink(narrow, tick - 60, narrow.width());
    QVERIFY(withRoom > 0);
    QVERIFY2(atTheEdge >= withRoom,
             qPrintable(QStringLiteral("%1 < %2").arg(atTheEdge).arg(withRoom)));
}

void TestLinePlotWidget::rightDragSelects()
{
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("s"));
    for (int i = 0; i < 50; ++i)
        plot.appendPoint(i, 1000 + i, false);
    plot.resize(700, 300);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.repaint();
    QSignalSpy changed(&plot, &LinePlotWidget::selectionChanged);
    QSignalSpy clicked(&plot, &LinePlotWidget::rightClicked);
    const int ppp = plot.pixelsPerPoint();
    const auto at = [&](int point) {
        return QPoint(plot.plotRect().left() + point * ppp + ppp / 2, plot.plotRect().center().y());
    };

    // Without selection enabled a right press only reports the point.
    sendMouse(&plot, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at(5));
    sendMouse(&plot, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at(5));
    QCOMPARE(clicked.count(), 1);
    // The signal carries the point index under the pointer: at(5) is the middle of point 5's
    // column.
    QCOMPARE(clicked.first().first().toInt(), 5);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!plot.hasSelection());

    plot.setSelectionEnabled(true);
    QTest::mousePress(&plot, Qt::RightButton, Qt::NoModifier, at(5));
    sendMouse(&plot, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, at(3));
    // The end follows the pointer while the button is held.
    QCOMPARE(plot.selectionEnd(), 3);
    QTest::mouseRelease(&plot, Qt::RightButton, Qt::NoModifier, at(2));
    QCOMPARE(plot.selectionStart(), 5);
    // The start stays where the press was, so it may lie after the end: 5 then 2. The press, the
    // move and the release each emit selectionChanged once, and the release reports the click
    // again.
    QCOMPARE(plot.selectionEnd(), 2);
    QVERIFY(plot.hasSelection());
    QCOMPARE(changed.count(), 3);
    QCOMPARE(clicked.count(), 2);

    plot.cutSelection(true);
    QCOMPARE(changed.count(), 4);
    // The cut takes points 2..5, four of fifty, leaving 46. The old point 6 moves to index 2, and
    // undoCut restores it.
    QCOMPARE(plot.maxPointCount(), 46);
    QCOMPARE(plot.series(0)->points.at(2).value, 6.0);
    plot.undoCut();
    QCOMPARE(plot.maxPointCount(), 50);
    QCOMPARE(plot.series(0)->points.at(2).value, 2.0);
}

void TestLinePlotWidget::rightPressInAnalysisView()
{
    LinePlotWidget plot;
    plot.setSelectionEnabled(true);
    plot.addSeries(QStringLiteral("s"));
    for (int i = 0; i < 50; ++i)
        plot.appendPoint(i, 1000 + i, false);
    plot.resize(700, 300);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    // In analysis mode a right press neither selects nor reports a point, even with selection
    // enabled.
    plot.setAnalysisMode(true);
    plot.repaint();
    QSignalSpy changed(&plot, &LinePlotWidget::selectionChanged);
    QSignalSpy clicked(&plot, &LinePlotWidget::rightClicked);
    QTest::mousePress(&plot, Qt::RightButton, Qt::NoModifier, plot.plotRect().center());
    QTest::mouseRelease(&plot, Qt::RightButton, Qt::NoModifier, plot.plotRect().center());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(plot.selectionStart(), -1);
}

void TestLinePlotWidget::wheelZoomsVertically()
{
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("s"));
    plot.appendPoint(1.0, 1, false);
    plot.resize(400, 300);
    for (int i = 0; i < 12; ++i)
        sendWheel(&plot, 120);
    // Each notch up raises the vertical zoom by one, up to 10. Notches down lower it by one, to no
    // less than 1: three down from 10 give 7, and nine more stop at 1.
    QCOMPARE(plot.verticalZoom(), 10);
    for (int i = 0; i < 3; ++i)
        sendWheel(&plot, -120);
    QCOMPARE(plot.verticalZoom(), 7);
    for (int i = 0; i < 9; ++i)
        sendWheel(&plot, -120);
    QCOMPARE(plot.verticalZoom(), 1);

    // With the manual scale the wheel does nothing.
    plot.resize(400, 300);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.repaint();
    // The scale dialog runs modally inside the click below, so it is handled from a zero-delay
    // timer that fires within its event loop.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<LonePlotScaleDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->manualScaleCheck()->setChecked(true);
        dialog->accept();
    });
    // A click at x = 2, left of the plot area, opens the scale dialog.
    QTest::mouseClick(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(2, 100));
    QVERIFY(!plot.autoScale());
    sendWheel(&plot, 120);
    QCOMPARE(plot.verticalZoom(), 1);
}

void TestLinePlotWidget::scaleDialogSetsManualRange()
{
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("s"));
    plot.appendPoint(-2.5, 1, false);
    plot.appendPoint(-1e6, 2, false);
    plot.appendPoint(42.25, 3, false);
    plot.resize(400, 300);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.repaint();

    double shownMin = 0;
    double shownMax = 0;
    bool shownManual = false;
    QTimer::singleShot(0, this, [&] {
        // QVERIFY only returns from this lambda, so a missing dialog fails the test without
        // stopping the click that is waiting on it.
        auto *dialog = qobject_cast<LonePlotScaleDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shownMin = dialog->yMinEdit()->value();
        shownMax = dialog->yMaxEdit()->value();
        shownManual = dialog->manualScaleCheck()->isChecked();
        dialog->accept();
    });
    QTest::mouseClick(&plot, Qt::LeftButton, Qt::NoModifier,
                      QPoint(plot.plotRect().left() - 3, 100));
    // The dialog opens with the data's range, -2.5 to 42.25. The -1e6 marking a missing value is
    // skipped. Manual scale is already ticked, and accepting keeps that range.
    QCOMPARE(shownMin, -2.5);
    QCOMPARE(shownMax, 42.25);
    QVERIFY(shownManual);
    QVERIFY(!plot.autoScale());
    QCOMPARE(plot.manualMin(), -2.5);
    QCOMPARE(plot.manualMax(), 42.25);

    // Rejecting changes nothing; a press in the plot area pans and opens nothing.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<LonePlotScaleDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->yMinEdit()->setValue(1);
        dialog->reject();
    });
    QTest::mouseClick(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(1, 100));
    QCOMPARE(plot.manualMin(), -2.5);
    // A press inside the plot area pans the plot, so no modal widget opens.
    QTest::mouseClick(&plot, Qt::LeftButton, Qt::NoModifier, plot.plotRect().center());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestLinePlotWidget::visibleAreaReported()
{
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("s"));
    for (int i = 0; i < 200; ++i)
        plot.appendPoint(i, 1000 + i, false);
    QSignalSpy spy(&plot, &LinePlotWidget::visibleAreaChanged);
    QImage image(500, 300, QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        plot.paintPlot(&painter, image.rect(), false, false);
    }
    QCOMPARE(spy.count(), 1);
    // Argument 2 is the content width (200 points times the pixels per point) and argument 3 is
    // the visible width, the plot area's.
    QCOMPARE(spy.first().at(2).toInt(), 200 * plot.pixelsPerPoint());
    QCOMPARE(spy.first().at(3).toInt(), plot.plotRect().width());
    {
        // An unchanged paint reports nothing; a printed one never.
        QPainter painter(&image);
        // Repainting the same view emits nothing. After a new point the content grows, but a
        // printed paint emits nothing either, so the count stays at one.
        plot.paintPlot(&painter, image.rect(), false, false);
        plot.appendPoint(1, 2000, false);
        plot.paintPlot(&painter, image.rect(), false, true);
    }
    QCOMPARE(spy.count(), 1);
}

void TestLinePlotWidget::storeInDataFile()
{
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("s"));
    for (int i = 0; i < 700; ++i)
        plot.appendPoint(i % 3 == 0 ? -1e6 : i * 0.5, 1600000000 + i, false);
    plot.setLabel(QStringLiteral("Start"), 350, false);

    DataFile data;
    QVERIFY(plot.storeSeries(&data, QStringLiteral("Plots"), QStringLiteral("plots"), false));
    LinePlotWidget read;
    read.addStoredSeries(QStringLiteral("read"),
                         data.getString(QStringLiteral("Plots"), QStringLiteral("plots")));
    QCOMPARE(read.seriesCount(), 1);
    const PlotSeries *s = read.series(0);
    QCOMPARE(s->points.size(), 700);
    QCOMPARE(s->points.at(350).label, QStringLiteral("Start"));
    // The 700 points come back in three blocks, and the label at point 350 falls in the middle
    // one.
    QCOMPARE(s->blocks.size(), 3);
    QCOMPARE(s->blocks.at(1).labels, QStringList { "Start" });
    QCOMPARE(s->mean(), plot.series(0)->mean());
    QCOMPARE(s->minValue, 0.5);

    // An incomplete selection stores an empty text, which reads as an empty series.
    plot.setSelectionStart(3);
    QVERIFY(plot.storeSeries(&data, QStringLiteral("Plots"), QStringLiteral("plots"), true));
    const QString empty =
        data.getString(QStringLiteral("Plots"), QStringLiteral("plots"), QStringLiteral("missing"));
    // The default argument "missing" is not returned, so the key was written, with an empty value.
    QVERIFY(empty.isEmpty());
    read.addStoredSeries(QStringLiteral("empty"), empty);
    QCOMPARE(read.seriesCount(), 2);
    QVERIFY(read.series(1)->points.isEmpty());
}

void TestLinePlotWidget::copyFromTakesDataAndView()
{
    LinePlotWidget source;
    source.addSeries(QStringLiteral("a"));
    source.addSeries(QStringLiteral("b"));
    for (int i = 0; i < 20; ++i)
        source.appendPoint(i, 100 + i, false);
    source.series(1)->comment = QStringLiteral("second");
    // The cut is made before the selection is set, so the copy has all 20 points and the later
    // 2..4 selection.
    source.cutSelection(false);
    source.setSelectionStart(2);
    source.setSelectionEnd(4);
    source.setHorizontalZoom(4);
    source.setTitle(QStringLiteral("T"));
    source.setTitleFontSize(30);
    source.setSelectionEnabled(true);

    LinePlotWidget copy;
    copy.copyFrom(&source);
    QCOMPARE(copy.seriesCount(), 2);
    QCOMPARE(copy.series(1)->name, QStringLiteral("b"));
    QCOMPARE(copy.series(1)->comment, QStringLiteral("second"));
    QCOMPARE(copy.series(1)->points.size(), 20);
    QCOMPARE(copy.series(1)->sum, source.series(1)->sum);
    QCOMPARE(copy.horizontalZoom(), 4);
    QCOMPARE(copy.title(), QStringLiteral("T"));
    // The title is copied but its font size is not: the copy keeps the default of 14.
    QCOMPARE(copy.titleFontSize(), 14);
    QCOMPARE(copy.selectionStart(), 2);
    QCOMPARE(copy.selectionEnd(), 4);
    QVERIFY(copy.selectionEnabled());
}

void TestLinePlotWidget::legendFollowsSeries()
{
    LegendWidget legend;
    LinePlotWidget plot;
    plot.setLegendWidget(&legend);
    plot.addSeries(QStringLiteral("first"));
    plot.addSeries(QStringLiteral("second"));
    plot.series(0)->comment = QStringLiteral("  note ");
    plot.refreshLegend();
    QCOMPARE(legend.rowCount(), 2);
    QCOMPARE(legend.model()->index(0, 0).data().toString(), QStringLiteral("first"));
    QCOMPARE(legend.model()->index(0, 0).data(LegendWidget::legendCommentRole).toString(),
             QStringLiteral("note"));
    QCOMPARE(legend.currentRow(), 1);
    legend.setCurrentRow(0);
    // Choosing a legend row makes its series the current one. The legend started on row 1, the
    // last series added.
    QCOMPARE(plot.currentSeries(), plot.series(0));
    QCOMPARE(plot.currentSeries()->name, QStringLiteral("first"));
    plot.clearData(false);
    QCOMPARE(legend.rowCount(), 0);
}

void TestLinePlotWidget::analysisViewBars()
{
    LinePlotWidget plot;
    plot.setGraduation(0);
    plot.setShowPoints(false);
    plot.addSeries(QStringLiteral("a"));
    plot.addSeries(QStringLiteral("b"));
    // Block 0 of series a has mean 10 and of b mean 5; block 1 means 20 and 10.
    for (int i = 0; i < 600; ++i)
        plot.appendPoint(i < 300 ? 10.0 : 20.0, 1000 + i, false);
    for (PlotPoint &p : plot.series(1)->points)
        p.value /= 2;
    plot.series(1)->rebuild();
    plot.setAnalysisMode(true);
    const QImage image = paintToImage(&plot, QSize(700, 400));
    const QRect area = plot.plotRect();
    QCOMPARE(plot.contentRect().left(), 0);
    // Two blocks of 300 points share the content width, one group each.
    const int groupW = plot.contentRect().width() / 2;

    // The axis runs from 5 to 30, so the bars rise 5, 0, 15 and 5 units above its bottom.
    const auto barTop = [&](int block, int seriesIndex) {
        // A bar's x: its group's left, a 3-pixel margin, the bar width (groupW - 6) / 2 per
        // earlier series, and 4 pixels into the bar. barTop scans down for the first pixel that is
        // neither white nor grid grey.
        const int x = area.left() + block * groupW + 3 + seriesIndex * ((groupW - 6) / 2) + 4;
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixelColor(x, y) != QColor(Qt::white)
                && image.pixelColor(x, y).rgb() != qRgb(0x55, 0x55, 0x55))
                return y;
        return area.bottom();
    };
    const int bottom = area.bottom();
    // Block 0's first bar, mean 10, rises 5 units above the axis bottom of 5, which gives the
    // pixels per unit. Series b's mean of 5 in block 0 sits at the bottom. Block 1's means of 20
    // and 10 rise 15 and 5 units, within rounding.
    const double unit = (bottom - barTop(0, 0)) / 5.0;
    QVERIFY(unit > 4);
    QVERIFY(std::abs(bottom - barTop(0, 1)) <= 1);
    QVERIFY(std::abs((bottom - barTop(1, 0)) - 15 * unit) <= 2);
    QVERIFY(std::abs((bottom - barTop(1, 1)) - 5 * unit) <= 2);
}

// A series plot writes its values, elapsed times and clock times in the interface language's
// digits and with its time separator: one kind of digit on both axes.
void TestLinePlotWidget::oneKindOfDigit_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("Finnish") << QLocale(QLocale::Finnish);
}

void TestLinePlotWidget::oneKindOfDigit()
{
    QFETCH(QLocale, language);
    // The default locale is restored before any check, so a failed row cannot leave its language
    // set for the rows after it.
    const QLocale before;
    QLocale::setDefault(language);
    LinePlotWidget plot;
    plot.addSeries(QStringLiteral("s"));
    for (int i = 0; i < 400; ++i)
        plot.appendPoint(1.5 + i % 7, 1700000000 + 15 * i, false);
    // Records each string the painter draws, so the test checks text rather than pixels.
    TextRecordingDevice device(QSize(800, 300));
    QPainter painter(&device);
    plot.paintPlot(&painter, QRect(0, 0, 800, 300), false, false);
    painter.end();
    QLocale::setDefault(before);

    const QStringList drawn = device.strings();
    const QChar zero = language.zeroDigit();
    int clocks = 0;
    for (const QString &text : drawn) {
        // Every digit drawn lies in the language's own run of ten, from its zero digit to zero +
        // 9, so no digit of another script slips in.
        for (const QChar c : text)
            QVERIFY2(!c.isDigit()
                         || (c.unicode() >= zero.unicode() && c.unicode() <= zero.unicode() + 9),
                     qPrintable(text));
        const QString separator = language.language() == QLocale::Finnish ? "." : ":";
        // A clock time is five characters with the separator third, such as "12:34". 400 points 15
        // seconds apart cover enough time for such labels, and Finnish uses a dot as the
        // separator.
        if (text.size() == 5 && text.at(0).isDigit() && text.mid(2, 1) == separator)
            ++clocks;
    }
    QVERIFY2(clocks > 0, qPrintable(drawn.join(' ')));
}

QTEST_MAIN(TestLinePlotWidget)

// For a right-to-left reader time runs from the right: the first point at the right end of the
// plot, the value labels beside it on the right, and the pointer at the right finds point 0.
void TestLinePlotWidget::rightToLeftRunsTimeFromTheRight()
{
    int ppp = 0;
    const auto paintedCurve = [&ppp](Qt::LayoutDirection direction, QRect *area,
                                     int *rightIndex) {
        // The lambda writes the pixels per point through a pointer to the captured ppp, since the
        // widget is gone once the lambda returns.
        int *pixelsPerPoint = &ppp;
        LinePlotWidget plot;
        plot.setLayoutDirection(direction);
        // Without antialiasing the curve has exactly its colour.
        plot.setHorizontalZoom(2);
        plot.addSeries(QStringLiteral("s"));
        // Low, with a peak at point 5.
        for (int i = 0; i < 60; ++i)
            plot.appendPoint(i == 5 ? 9.0 : 1.0, 1000 + i, false);
        const QImage image = paintToImage(&plot, QSize(600, 400));
        *pixelsPerPoint = plot.pixelsPerPoint();
        *area = plot.plotRect();
        *rightIndex = plot.indexAt(image.width() - 1 - area->left() - 1);
        return image;
    };
    QRect ltrArea;
    QRect rtlArea;
    int ltrRight = -1;
    int rtlRight = -1;
    const QImage ltr = paintedCurve(Qt::LeftToRight, &ltrArea, &ltrRight);
    const QImage rtl = paintedCurve(Qt::RightToLeft, &rtlArea, &rtlRight);
    // plotRect is the same in both directions, so one area serves both pictures and the
    // right-to-left positions are mirrored from it.
    QCOMPARE(rtlArea, ltrArea);
    const int last = ltr.width() - 1;
    const QColor colour = chartPaletteColor(0);
    // The curve's highest pixel (the peak at point 5) lies five points from the plot's left end,
    // or from its right end (a one-pixel line may stand a column beside a fill's).
    const auto highest = [&](const QImage &image) {
        QPoint top(-1, image.height());
        for (int x = 0; x <= last; ++x) {
            const QVector<int> rows = rowsOfColor(image, x, colour, 0, image.height() - 1);
            if (!rows.isEmpty() && rows.first() < top.y())
                top = QPoint(x, rows.first());
        }
        return top;
    };
    const QPoint ltrTop = highest(ltr);
    const QPoint rtlTop = highest(rtl);
    // The peak lies five points right of the plot's left end. Mirrored, it lies at last - peak,
    // with one more pixel of slack for a one-pixel line beside the fill.
    const int peak = ltrArea.left() + 5 * ppp;
    QVERIFY2(qAbs(ltrTop.x() - peak) <= 1, qPrintable(QString::number(ltrTop.x())));
    QVERIFY2(qAbs(rtlTop.x() - (last - peak)) <= 2, qPrintable(QString::number(rtlTop.x())));
    QCOMPARE(rtlTop.y(), ltrTop.y());

    // The value labels: text left of the plot, or right of it. Text has glyph strokes three
    // pixels tall or more; the dotted grid lines beside it are one pixel thin.
    const auto textIn = [](const QImage &image, int left, int right, int top, int bottom) {
        for (int x = left; x <= right; ++x) {
            int run = 0;
            for (int y = top; y <= bottom; ++y) {
                run = qGray(image.pixel(x, y)) < 200 ? run + 1 : 0;
                if (run >= 3)
                    return true;
            }
        }
        return false;
    };
    // Clear of the arrow heads at the axes' ends.
    const int labelTop = ltrArea.top() + 2;
    const int labelBottom = ltrArea.bottom() - 8;
    // Left to right, the value labels stand left of the plot and nothing stands in the mirrored
    // band. Right to left, it is the other way round.
    QVERIFY(textIn(ltr, 0, ltrArea.left() - 3, labelTop, labelBottom));
    QVERIFY(!textIn(ltr, last - ltrArea.left() + 3, last, labelTop, labelBottom));
    QVERIFY(!textIn(rtl, 0, ltrArea.left() - 3, labelTop, labelBottom));
    QVERIFY(textIn(rtl, last - ltrArea.left() + 3, last, labelTop, labelBottom));

    // The widget column at the right end of the plot shows the first point, or one far on.
    QCOMPARE(rtlRight, 0);
    // Left to right, the plot's right end shows a point well past the first.
    QVERIFY(ltrRight > 20);
}

#include "tst_lineplotwidget.moc"
