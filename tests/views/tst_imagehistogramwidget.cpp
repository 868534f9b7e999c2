/*
 * Qt Test cases that drive an ImageHistogramWidget through its public setters, painting and
 * synthetic mouse events, then check its state, its signals and the pixels it draws. Each test
 * builds its own widget, sizes it, gives it a colour table and 256 level counts, and grabs it to
 * an image with painted() before reading plotRect(), which is null on a new widget. Hover tests
 * send move and leave events and count histogramSelected emissions with a QSignalSpy. initTestCase
 * fixes the application font so that the label widths and font heights used in the expected
 * geometry stay stable.
 */
#include "views/imagehistogramwidget.h"
#include "widgets/guihelpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <array>

namespace {

using Counts = std::array<int, 256>;

// Bar colour the tests look for in the plot; both hasColour and direct pixel reads compare against
// it exactly.
const QColor barColour(0x00, 0x46, 0x93);

// Maps each level i to grey (i, i, i), so color(i) and the grey strip both read back the level
// itself.
QVector<QRgb> greyTable()
{
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, i, i));
    return table;
}

// Sends a buttonless move at half the widget's height, so the point is vertically inside and only
// x picks the level; sendEvent delivers it synchronously, so the spy sees any emission before this
// returns.
void moveTo(QWidget *widget, int x)
{
    const QPointF position(x, widget->height() / 2);
    QMouseEvent event(QEvent::MouseMove, position, widget->mapToGlobal(position.toPoint()),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A bare Leave event, as when the pointer exits the widget.
void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// Paints the widget once, as the screen would.
QImage painted(ImageHistogramWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The x of the middle of a level's column, as the plot spreads 256 levels over its width.
int levelX(const QRect &plot, double level)
{
    // Example: width 512 and level 200 give left + int(200.5 * 512 / 256) = left + 401.
    return plot.left() + int((level + 0.5) * plot.width() / 256.0);
}

// Scans every pixel of area, bounds inclusive, and stops at the first exact match.
bool hasColour(const QImage &image, const QRect &area, const QColor &colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class tst_ImageHistogramWidget : public QObject
{
    Q_OBJECT

private slots:
    // A pixel-sized font, so the metrics computed in the tests match those behind the widget's
    // labels.
    void initTestCase()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        QApplication::setFont(font);
    }

    void startsEmpty()
    {
        ImageHistogramWidget widget;
        // Mouse tracking is what lets plain moves with no button pressed, as moveTo sends, reach
        // the hover logic.
        QVERIFY(widget.hasMouseTracking());
        QCOMPARE(widget.frameShape(), QFrame::NoFrame);
        for (int i : { 0, 1, 128, 255 }) {
            QCOMPARE(widget.value(i), 0);
            QVERIFY(!widget.color(i).isValid());
        }
        QCOMPARE(widget.hoverIndex(), -1);
        QVERIFY(widget.plotRect().isNull());
    }

    void barsAndTopLabel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("bars");
        QTest::addColumn<QString>("topLabel");
        // Pixels only at level 0 draw no bar and leave the top label at 0, so level 0 is kept out
        // of the scale.
        QTest::newRow("pixels only at level 0") << 0 << 100000 << false << QStringLiteral("0");
        QTest::newRow("pixels at level 100") << 100 << 4321 << true << QStringLiteral("4321");
    }

    void barsAndTopLabel()
    {
        QFETCH(int, level);
        QFETCH(int, count);
        QFETCH(bool, bars);
        QFETCH(QString, topLabel);
        Counts counts {};
        // A block of levels, so that the scaled bars keep whole columns of their colour.
        for (int i = level; i < (level == 0 ? 1 : level + 20); ++i)
            counts[std::size_t(i)] = count;
        ImageHistogramWidget widget;
        widget.resize(400, 200);
        widget.setHistogram(greyTable(), counts);
        const QImage image = painted(widget);
        const QRect plot = widget.plotRect();
        // The plot starts right of the top label.
        const QFontMetrics metrics(fontForPixelSize(&widget, 10));
        // The labels use a 10-pixel font; the plot starts at the label's width plus a 2-pixel gap,
        // so "4321" pushes it further right than "0".
        QCOMPARE(plot.left(), metrics.horizontalAdvance(topLabel) + 2);
        // Two and a half font heights stay free below the plot for the texts and colour strips.
        QCOMPARE(plot.bottom(), widget.height() - 1 - metrics.height() * 5 / 2);
        QCOMPARE(hasColour(image, plot, barColour), bars);
    }

    void fullBarForAHugeCount()
    {
        // A count times the plot height passes 32 bits: the tallest bar still reaches the top.
        Counts counts {};
        for (int i = 120; i < 140; ++i)
            counts[std::size_t(i)] = 5000000;
        for (int i = 50; i < 70; ++i)
            counts[std::size_t(i)] = 2500000;
        ImageHistogramWidget widget;
        widget.resize(300, 700);
        widget.setHistogram(greyTable(), counts);
        const QImage image = painted(widget);
        const QRect plot = widget.plotRect();
        // Over 600 pixels tall, so 5000000 times the height passes 2^31 - 1, e.g. 5000000 x 600 =
        // 3000000000.
        QVERIFY(plot.height() > 600);
        const int x = levelX(plot, 130);
        // Level 130 holds the largest count, so its bar runs from near the top to the bottom of
        // the plot.
        QCOMPARE(image.pixelColor(x, plot.top() + 2), barColour);
        QCOMPARE(image.pixelColor(x, plot.center().y()), barColour);
        QCOMPARE(image.pixelColor(x, plot.bottom() - 1), barColour);
        // Half the count, half the height.
        const int half = levelX(plot, 60);
        // Level 60 holds half the top count, so its bar stops near mid-height; the 4-pixel margin
        // allows for rounding.
        QVERIFY(image.pixelColor(half, plot.top() + plot.height() / 2 - 4) != barColour);
        QCOMPARE(image.pixelColor(half, plot.top() + plot.height() / 2 + 4), barColour);
    }

    void valueOutsideTheLevels()
    {
        Counts counts {};
        for (int i = 0; i < 256; ++i)
            counts[std::size_t(i)] = i + 1;
        ImageHistogramWidget widget;
        widget.setHistogram(greyTable(), counts);
        // Levels outside 0..255 read as zero; counts are i + 1 so that real levels are never zero.
        QCOMPARE(widget.value(-1), 0);
        QCOMPARE(widget.value(256), 0);
        QCOMPARE(widget.value(0), 1);
        QCOMPARE(widget.value(255), 256);
    }

    void colorTableKeepsTheRest_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("100 entries") << 100;
        QTest::newRow("empty") << 0;
        QTest::newRow("300 entries") << 300;
    }

    void colorTableKeepsTheRest()
    {
        QFETCH(int, size);
        ImageHistogramWidget widget;
        widget.setColorTable(greyTable(), false);
        QVector<QRgb> red(size, qRgb(255, 0, 0));
        // After a full grey table, a red table passed with true replaces only the entries below
        // its size: empty leaves all grey, and 300 entries cover all 256.
        widget.setColorTable(red, true);
        for (int i = 0; i < 256; ++i) {
            const QColor expected = i < size ? QColor(255, 0, 0) : QColor(i, i, i);
            QCOMPARE(widget.color(i), expected);
        }
    }

    void stripShowsPaletteAndGrey()
    {
        QVector<QRgb> table(256, qRgb(0xD3, 0x11, 0x45));
        ImageHistogramWidget widget;
        widget.resize(600, 200);
        // Empty counts, so the colour strips under the plot are drawn without any bars.
        widget.setHistogram(table, Counts {});
        const QImage image = painted(widget);
        const QRect plot = widget.plotRect();
        const int fh = QFontMetrics(fontForPixelSize(&widget, 10)).height();
        const int x = levelX(plot, 200);
        // The palette row, then the grey row, below the texts under the plot.
        QCOMPARE(image.pixelColor(x, plot.bottom() + fh * 3 / 2 + fh / 4),
                 QColor(0xD3, 0x11, 0x45));
        // Level 200 in the grey row must be near grey 200, equal in all channels; a tolerance of 2
        // allows for rounding of x to a column.
        const QColor grey = image.pixelColor(x, plot.bottom() + fh * 3 / 2 + fh / 2 + fh / 4);
        QVERIFY2(qAbs(grey.red() - 200) <= 2 && grey.red() == grey.green()
                     && grey.green() == grey.blue(),
                 qPrintable(grey.name()));
    }

    void hoverMapsThePlotOntoTheLevels_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("plot under 256 pixels") << 150;
        QTest::newRow("plot over 256 pixels") << 700;
    }

    void hoverMapsThePlotOntoTheLevels()
    {
        QFETCH(int, width);
        Counts counts {};
        counts[10] = 7;
        ImageHistogramWidget widget;
        widget.resize(width, 200);
        widget.setHistogram(greyTable(), counts);
        painted(widget);
        const QRect plot = widget.plotRect();
        // The two widths put the plot on both sides of 256 pixels, so a pixel covers more than one
        // level in one case and less in the other.
        QCOMPARE(plot.width() < 256, width < 256);
        QSignalSpy selected(&widget, &ImageHistogramWidget::histogramSelected);

        // Left edge, right edge, middle and one past the right edge each give a new level or leave
        // the plot, hence four signals.
        moveTo(&widget, plot.left());
        moveTo(&widget, plot.right());
        moveTo(&widget, plot.left() + plot.width() / 2);
        moveTo(&widget, plot.right() + 1);
        QCOMPARE(selected.count(), 4);
        QCOMPARE(selected.at(0).at(0).toInt(), 0);
        // The plot's last pixel holds the top level; a narrow plot skips some levels on its way.
        const int last = selected.at(1).at(0).toInt();
        // A pixel maps to (x - left) * 256 / width in integer division; e.g. width 140 gives 139 *
        // 256 / 140 = 254, so 255 is never reached.
        QCOMPARE(last, ((plot.width() - 1) * 256) / plot.width());
        QVERIFY(last >= 254 && last <= 255);
        if (plot.width() >= 256)
            QCOMPARE(last, 255);
        QCOMPARE(selected.at(2).at(0).toInt(), ((plot.width() / 2) * 256) / plot.width());
        QVERIFY(qAbs(selected.at(2).at(0).toInt() - 128) <= 1);
        // One pixel past the plot reports -1.
        QCOMPARE(selected.at(3).at(0).toInt(), -1);
    }

    void hoverSignals_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 150;
        QTest::newRow("wide") << 700;
    }

    void hoverSignals()
    {
        QFETCH(int, width);
        ImageHistogramWidget widget;
        widget.resize(width, 200);
        widget.setHistogram(greyTable(), Counts {});
        painted(widget);
        const QRect plot = widget.plotRect();
        QSignalSpy selected(&widget, &ImageHistogramWidget::histogramSelected);

        // The first pixel of level 10.
        int x10 = plot.left();
        // On a plot under 256 pixels one step may jump from 9 straight to 11, which is why 11 is
        // accepted below.
        while (((x10 - plot.left()) * 256) / plot.width() < 10)
            ++x10;
        moveTo(&widget, x10);
        QCOMPARE(selected.count(), 1);
        const int level = selected.last().at(0).toInt();
        QVERIFY(level == 10 || (plot.width() < 256 && level == 11));
        QCOMPARE(widget.hoverIndex(), level);
        // Another pixel of the same level, or the same one again: no news.
        moveTo(&widget, x10);
        // Above 512 pixels each level spans at least two pixels, so x10 + 1 is still level 10.
        if (plot.width() > 512)
            moveTo(&widget, x10 + 1);
        QCOMPARE(selected.count(), 1);

        // Left of the plot, the hover clears and -1 is sent.
        moveTo(&widget, plot.left() - 1);
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.last().at(0).toInt(), -1);

        // Back on level 10 sends once, the first leave sends -1, the second sends nothing: four
        // signals in all.
        moveTo(&widget, x10);
        leave(&widget);
        leave(&widget);
        QCOMPARE(selected.count(), 4);
        QCOMPARE(selected.last().at(0).toInt(), -1);
        QCOMPARE(widget.hoverIndex(), -1);
    }

    void nothingHoveredBeforeTheFirstPaint()
    {
        ImageHistogramWidget widget;
        widget.resize(400, 200);
        // Before any paint there is no plot, so neither moves nor a leave may send a signal or set
        // a hover.
        QSignalSpy selected(&widget, &ImageHistogramWidget::histogramSelected);
        for (int x : { -1, 0, 50, 200, 399 })
            moveTo(&widget, x);
        leave(&widget);
        QCOMPARE(selected.count(), 0);
        QCOMPARE(widget.hoverIndex(), -1);
    }

    void hoveredColumnIsHighlighted()
    {
        Counts counts {};
        counts[100] = 50;
        ImageHistogramWidget widget;
        widget.resize(600, 200);
        widget.setHistogram(greyTable(), counts);
        QImage image = painted(widget);
        const QRect plot = widget.plotRect();
        // Level 200 has no count, so the probe near the plot top shows background before the
        // hover.
        const int x = levelX(plot, 200);
        const QPoint probe(x, plot.top() + 5);
        const QColor before = image.pixelColor(probe);
        moveTo(&widget, x);
        QCOMPARE(widget.hoverIndex(), 200);
        image = painted(widget);
        const QColor after = image.pixelColor(probe);
        // Hovering repaints that column in a reddish highlight, shown by red being the strongest
        // channel.
        QVERIFY(after != before);
        QVERIFY2(after.red() > after.blue() && after.red() > after.green(),
                 qPrintable(after.name()));
    }
};

QTEST_MAIN(tst_ImageHistogramWidget)
#include "tst_imagehistogramwidget.moc"
