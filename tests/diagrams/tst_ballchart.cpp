/*
 * Tests BallChart and the BallChartPrivate object that lays it out and paints it. Some tests call
 * the private object directly. Its ballOffset maps a value in the minimum-to-maximum range onto a
 * pixel offset, and its layout gives tick positions and row geometry. Other tests render through
 * toPixmap or paint into a QImage and look for colours with small pixel helpers, comparing
 * computed geometry with painted pixels. initTestCase pins the chart font first so text metrics,
 * and with them the layout, come out the same on each run.
 */
#include "chartpicturetools.h"
#include "core/imageutils.h"
#include "diagrams/ballchart.h"
#include "diagrams/ballchartprivate.h"
#include "resultfixture.h"
#include "tests/paintedtext.h"
#include "widgets/chartpalette.h"
#include "widgets/legendwidget.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

// A solid square is easy to find again by its colour once it has been painted as a row icon.
QPixmap filled(const QColor &colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return pixmap;
}

// Whether some pixel of the image is close to the colour.
bool holdsColour(const QImage &image, const QColor &colour)
{
    // A pixel matches when the summed distance over the three channels is below 30, which allows
    // for smoothing. For example, (250, 10, 5) against pure red gives 5 + 10 + 5 = 20 and matches.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAbs(qRed(pixel) - colour.red()) + qAbs(qGreen(pixel) - colour.green())
                    + qAbs(qBlue(pixel) - colour.blue())
                < 30)
                return true;
        }
    return false;
}

bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFFFFFFFF)
                return false;
    return true;
}

} // namespace

class TestBallChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pinChartTestFont(); }

    void ballOffset_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("offset");

        QTest::newRow("at the minimum") << 0.0 << 100.0 << 0.0 << 0;
        QTest::newRow("at the maximum") << 0.0 << 100.0 << 100.0 << 500;
        // Half way along the range gives 500 × 0.5^1.3 ≈ 500 × 0.406, truncated to 203, so the
        // offset follows a power curve rather than a straight line.
        QTest::newRow("half way") << 20.0 << 60.0 << 40.0 << int(500 * std::pow(0.5, 1.3));
        // Values below the minimum are clamped to offset 0.
        QTest::newRow("below the minimum") << 20.0 << 60.0 << 10.0 << 0;
        // A huge value is capped at 1,000,000 instead of overflowing int.
        QTest::newRow("far beyond the maximum") << 0.0 << 1.0 << 1e300 << 1000000;
        // An empty or inverted range yields offset 0.
        QTest::newRow("maximum equals minimum") << 5.0 << 5.0 << 5.0 << 0;
        QTest::newRow("maximum below minimum") << 5.0 << 1.0 << 3.0 << 0;
    }

    void ballOffset()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(int, offset);
        // Only minimum and maximum are set, so the offset is tested without a widget or painter.
        BallChartPrivate chart;
        chart.minimum = minimum;
        chart.maximum = maximum;
        QCOMPARE(chart.ballOffset(500, value), offset);
    }

    // Ticks between the ends, each a light line across the scale.
    void ticks()
    {
        BallChart widget;
        widget.setRowCount(2);
        RadarSeries item;
        // One item with two zero values; the tick lines are looked for in the gap between its
        // rows.
        item.values = { 0, 0 };
        item.color = Qt::red;
        widget.addItem(item);
        BallChartPrivate *chart = widget.chart();
        const QPixmap pixmap = widget.toPixmap(900, 650, 1.0, false, false);
        QCOMPARE(pixmap.size(), QSize(900, 650));
        QPainter painter;
        // Font height is measured as the chart would on an image: a painter on a 1×1 probe
        // supplies the device for fontForDevice at size 10.
        QImage probe(1, 1, QImage::Format_ARGB32);
        painter.begin(&probe);
        const int fontHeight = QFontMetrics(fontForDevice(&painter, 10)).height();
        painter.end();
        // The layout for the same 900×650 rectangle tells where the scale, rows and ticks ended up
        // in the pixmap.
        const BallChartLayout layout = chart->layout(QRect(0, 0, 900, 650), fontHeight);
        QVERIFY(layout.fits);
        QCOMPARE(layout.ticks, QVector<double>({ 10, 20, 30, 40, 50, 60, 70, 80, 90 }));

        const QImage image = pixmap.toImage();
        // Four pixels below the end of the first row lies between the two rows, away from the
        // balls.
        const int y = layout.top + layout.rowHeight + 4; // between the two rows
        for (double tick : layout.ticks) {
            const int x = layout.scale.left() + chart->ballOffset(layout.scale.width(), tick);
            // A line may land one pixel left of the computed offset, so either of the two columns
            // may carry it.
            QVERIFY2(!isWhite(image.pixel(x, y)) || !isWhite(image.pixel(x - 1, y)),
                     qPrintable(QString::number(tick)));
        }
        // Nothing at 100 but the frame.
        QVERIFY(isWhite(image.pixel(layout.scale.right() - 3, y)));
    }

    void degenerateChartsPaintOnlyTheBackground_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("maximum");
        // At 650 pixels the rows would fit; at 60 pixels the six rows get under a pixel each.
        QTest::newRow("rows below one pixel") << 60 << 100.0;
        QTest::newRow("maximum equals minimum") << 650 << 0.0;
        QTest::newRow("maximum below minimum") << 650 << -5.0;
    }

    void degenerateChartsPaintOnlyTheBackground()
    {
        QFETCH(int, height);
        QFETCH(double, maximum);
        BallChart widget;
        widget.setRowCount(6);
        widget.setMaximum(maximum);
        const auto data = lifestyleExperiment({ 10, 20, 30, 40, 50, 60 });
        QVERIFY(widget.addExperiment(data.get(), QStringLiteral("One")));
        // Each degenerate case must leave the whole picture opaque white.
        QVERIFY(allWhite(widget.toPixmap(900, height, 1.0, false, false).toImage()));
    }

    // The dark theme draws only the icons stored for it, and a row line only where it has one.
    void iconsOfTheTheme()
    {
        BallChartPrivate chart;
        chart.rowCount = 2;
        BallChart widget;
        // setRowIcon returns the stored icon's size; the last argument says whether the icon is
        // for the dark theme.
        QCOMPARE(widget.setRowIcon(0, filled(Qt::red, 20), false), QSize(20, 20));
        QCOMPARE(widget.setRowIcon(1, filled(Qt::blue, 24), true), QSize(24, 24));
        widget.setRowCount(2);
        for (bool dark : { false, true }) {
            QImage image(600, 300, QImage::Format_ARGB32);
            // The image starts transparent, so any coloured pixel found was painted by the chart.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            widget.chart()->paint(&painter, image.rect(), dark);
            painter.end();
            // Red was stored only for light and blue only for dark, so each colour must appear in
            // exactly one theme.
            QCOMPARE(holdsColour(image, Qt::red), !dark);
            QCOMPARE(holdsColour(image, Qt::blue), dark);
        }
    }

    void experimentsAndLegend()
    {
        QWidget container;
        container.setLayout(new QVBoxLayout);
        // The true argument gives the chart a legend widget inside the container.
        BallChart *widget = createBallChart(&container, true);
        QVERIFY(widget->legendWidget());
        widget->setRowCount(6);
        const auto unloaded = std::make_unique<DataFile>();
        // An unloaded DataFile is refused and adds no item.
        QVERIFY(!widget->addExperiment(unloaded.get(), QStringLiteral("None")));
        QVERIFY(widget->isEmpty());
        const auto first = lifestyleExperiment({ 10, 20, 30, 40, 50, 60 }, QStringLiteral("c"));
        const auto second = lifestyleExperiment({ 60, 50, 40, 30, 20, 10 });
        QVERIFY(widget->addExperiment(first.get(), QStringLiteral("First")));
        QVERIFY(widget->addExperiment(second.get(), QStringLiteral("Second")));
        // The last experiment added becomes selected, and items take palette colours in the order
        // they were added.
        QCOMPARE(widget->selectedIndex(), 1);
        QCOMPARE(widget->chart()->items.at(0).color, chartPaletteColor(0));
        QCOMPARE(widget->chart()->items.at(1).color, chartPaletteColor(1));
        // The sixth value of the first experiment, 60, shows that an item keeps its values in row
        // order.
        QCOMPARE(widget->chart()->items.at(0).values.at(5), 60.0);

        widget->updateLegend();
        QCOMPARE(widget->legendWidget()->rowCount(), 2);
        // Rebuilding the legend moves the selection to its first row; choosing a legend row then
        // selects that item.
        QCOMPARE(widget->selectedIndex(), 0);
        widget->legendWidget()->setCurrentRow(1);
        QCOMPARE(widget->selectedIndex(), 1);

        // The selected item's balls are filled in its colour; the legend goes to the right.
        const QImage chartOnly = widget->toPixmap(600, 400, 1.0, false, false).toImage();
        QVERIFY(holdsColour(chartOnly, chartPaletteColor(1)));
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("balls.png"));
        // With the legend drawn to the right, the saved image is expected to grow wider than 610
        // while its height stays at 400.
        QVERIFY(widget->saveImage(file, 600, 400, false, true));
        // pngHeader is expected to return width and height separated by one space.
        const QStringList size = pngHeader(file).split(QLatin1Char(' '));
        QCOMPARE(size.size(), 2);
        QVERIFY(size.at(0).toInt() > 610);
        QCOMPARE(size.at(1).toInt(), 400);

        // Clearing drops every item, resets the selection to -1 and empties the legend.
        widget->clear();
        QVERIFY(widget->isEmpty());
        QCOMPARE(widget->selectedIndex(), -1);
        QCOMPARE(widget->legendWidget()->rowCount(), 0);
    }

    // The selected item's values on its balls read on the item's colour, dark or light.
    void selectedValuesReadOnTheirBalls_data()
    {
        QTest::addColumn<QColor>("colour");
        // The colours range from light to dark, so the value text must be readable on either kind.
        QTest::newRow("orange") << QColor(0xea, 0x7f, 0x1e);
        QTest::newRow("yellow") << QColor(0xff, 0xf4, 0x52);
        QTest::newRow("light green") << QColor(0x9a, 0xcb, 0x45);
        QTest::newRow("blue") << QColor(0x00, 0x96, 0xd6);
        QTest::newRow("purple") << QColor(0x46, 0x16, 0x6b);
    }

    void selectedValuesReadOnTheirBalls()
    {
        QFETCH(QColor, colour);
        BallChartPrivate chart;
        RadarSeries item;
        item.color = colour;
        item.values = { 50.0 };
        chart.items = { item };
        // Selecting the one item makes its ball filled in its colour and labelled with its value.
        chart.selected = 0;
        const QImage image = chart.toPixmap(600, 200, 1.0).toImage();
        // The one ball: where its colour is.
        QRect ball;
        // The bounding box of pixels of exactly the item's colour is taken as the ball; |= grows
        // the rectangle to cover each one.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)) == colour)
                    ball |= QRect(x, y, 1, 1);
        QVERIFY(ball.width() > 20);
        // Trimming a sixth from each side keeps the check to the inner area, away from the
        // smoothed rim. A ball 60 pixels wide is checked in its middle 40.
        const int inset = ball.width() / 6;
        const QRect inside = ball.adjusted(inset, inset, -inset, -inset);
        // paintedColours must report the item's colour as the fill. paintedTextShortfall must
        // return an empty message, which is printed if it is not empty.
        QCOMPARE(paintedColours(image, inside).fill, colour);
        const QString problem = paintedTextShortfall(image, inside);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void valueTexts()
    {
        BallChartPrivate chart;
        chart.unit = QStringLiteral("%");
        // With the default decimals the value is rounded to a whole number and the unit appended,
        // so 56.6 becomes "57%".
        QCOMPARE(chart.valueText(56.6), QStringLiteral("57%"));
        chart.decimals = 2;
        // Two decimals keep trailing zeros, giving "56.60%".
        QCOMPARE(chart.valueText(56.6), QStringLiteral("56.60%"));
    }
};

// QTEST_MAIN provides main; the moc include is needed for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestBallChart)
#include "tst_ballchart.moc"
