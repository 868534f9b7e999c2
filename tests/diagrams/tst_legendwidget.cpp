/*
 * Tests for LegendWidget, its model rows, its pictures and how they join a chart picture. Each
 * legend row is a QStandardItem that keeps a colour and a trimmed comment under custom roles. The
 * current row is sent through currentRowChanged, which a QPlotWidget can use to select the
 * matching plot. renderLegendPixmap and joinLegendPicture turn the rows into pixels, and the tests
 * check those pixels and sizes against the 12-pixel test font. initTestCase installs that font for
 * the whole application before any test runs, so the measured heights stay the same from run to
 * run.
 */
#include "chartpicturetools.h"
#include "tests/textrecorder.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotwidget.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Uses a pixel size, not a point size, so text heights in the pictures do not change with the
// screen's DPI.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

} // namespace

class TestLegendWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyLegend();
    void rowsPerEntry();
    void blankCommentIsEmpty();
    void longCommentIsCut();
    void commentIsText();
    void currentRowSelectsTheChartEntry();
    void copyItems();
    void panel();
    void legendPicture();
    void pictureRowsAreWhole_data();
    void pictureRowsAreWhole();
    void narrowLegendKeepsEveryLead_data();
    void narrowLegendKeepsEveryLead();
    void legendJoinedToTheChartPicture();
    void savedPictureReadsBackAsPng();
};

void TestLegendWidget::initTestCase()
{
    // Widgets that get no explicit font inherit this one, so every expected height below is
    // measured with it.
    QApplication::setFont(testFont());
}

void TestLegendWidget::emptyLegend()
{
    LegendWidget legend;
    QCOMPARE(legend.currentRow(), -1);
    // On an empty legend row 0 does not exist, so the call is ignored and the current row stays
    // -1.
    legend.setCurrentRow(0);
    QCOMPARE(legend.currentRow(), -1);
    // With no rows there is nothing to draw, so the picture comes back null rather than as an
    // empty image.
    QVERIFY(renderLegendPixmap(&legend, 1, true).isNull());
    QCOMPARE(legend.contentHeight(200, true), 0);
    const QPixmap chart(50, 40);
    // Joining an empty legend returns the chart unchanged, with no gap added, so the size stays 50
    // x 40.
    QCOMPARE(joinLegendPicture(chart, &legend, 1, false).size(), QSize(50, 40));
}

void TestLegendWidget::rowsPerEntry()
{
    LegendWidget legend;
    legend.addItem(Qt::red, "First", "  comment one ");
    legend.addItem(Qt::blue, "Second", QString());
    legend.addItem(Qt::green, "Third", "two\nlines");
    const QStandardItemModel *model = legend.legendModel();
    QCOMPARE(legend.rowCount(), 3);
    QCOMPARE(model->item(0)->text(), QStringLiteral("First"));
    QCOMPARE(model->item(0)->data(LegendWidget::legendColorRole).value<QColor>(), QColor(Qt::red));
    // The comment is stored trimmed, so its leading and trailing spaces are gone.
    QCOMPARE(model->item(0)->data(LegendWidget::legendCommentRole).toString(),
             QStringLiteral("comment one"));
    QVERIFY(!model->item(0)->icon().isNull());
    // Rows of 16 plus the comments' heights.
    QCOMPARE(legend.contentHeight(200, false), 48);
    const int withComments = legend.contentHeight(200, true);
    // Rows 0 and 2 have comments, and each adds at least one 12-pixel line of the test font, so
    // the total must exceed 48 + 24.
    QVERIFY(withComments > 48 + 2 * 12);
    // An empty comment takes no height at all, whatever width it is given.
    QCOMPARE(legendCommentHeight(model->item(1), 180), 0);
    // The line break in row 2 gives two lines, so that comment is taller than row 0's single line.
    QVERIFY(legendCommentHeight(model->item(2), 180) > legendCommentHeight(model->item(0), 180));
    legend.clear();
    QCOMPARE(model->rowCount(), 0);
}

void TestLegendWidget::blankCommentIsEmpty()
{
    LegendWidget legend;
    legend.resize(200, 300);
    legend.addItem(Qt::red, "Name", "   ");
    const QModelIndex index = legend.legendModel()->index(0, 0);
    // A comment of spaces counts as no comment. The delegate's 20 against the picture's 16 shows
    // that the view's row keeps 4 pixels that a lone picture row does not.
    QCOMPARE(legend.itemDelegate()->sizeHint(QStyleOptionViewItem(), index).height(), 20);
    QCOMPARE(renderLegendPixmap(&legend, 1, true).height(), 16);
}

void TestLegendWidget::longCommentIsCut()
{
    LegendWidget legend;
    legend.resize(200, 300);
    legend.addItem(Qt::red, "Name", QString("word ").repeated(400));
    const QStandardItem *row = legend.legendModel()->item(0);
    // 400 words would wrap far past 200 pixels at a width of 100, so the comment is cut at a
    // height of 200.
    QCOMPARE(legendCommentHeight(row, 100), 200);
    const QModelIndex index = legend.legendModel()->index(0, 0);
    // 220 = 16 for the row + 200 for the comment + the same 4 pixels as in the blank-comment case.
    QCOMPARE(legend.itemDelegate()->sizeHint(QStyleOptionViewItem(), index).height(), 220);
    // 216 = 16 + 200; the single row of the picture has no 4-pixel gap after it.
    QCOMPARE(renderLegendPixmap(&legend, 1, true).height(), 216);
}

void TestLegendWidget::commentIsText()
{
    LegendWidget legend;
    legend.addItem(Qt::red, "a", "x<br>y<br>z<br>w");
    legend.addItem(Qt::red, "b", "x y z w");
    const QStandardItemModel *model = legend.legendModel();
    // Markup in a comment stays text: one line, not four.
    QCOMPARE(legendCommentHeight(model->item(0), 500), legendCommentHeight(model->item(1), 500));
}

void TestLegendWidget::currentRowSelectsTheChartEntry()
{
    LegendWidget legend;
    legend.resize(200, 200);
    QPlotWidget chart;
    // Plots and legend rows are added in the same order, so a legend row's index is also the index
    // of its plot.
    for (const char *name : { "one", "two", "three" }) {
        chart.addPlot(new QPlotPointsArray(name, QPen(Qt::blue), QPen(Qt::black)));
        legend.addItem(Qt::blue, name, QString());
    }
    // With this connection each change of the current row selects the matching plot in the chart.
    connect(&legend, &LegendWidget::currentRowChanged, &chart, &QPlotWidget::setSelectedPlot);
    QSignalSpy spy(&legend, &LegendWidget::currentRowChanged);
    // Row 2 exists, so exactly one signal is expected, and it carries 2.
    legend.setCurrentRow(2);
    QCOMPARE(legend.currentRow(), 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QVERIFY(chart.plotAt(2)->isSelected());
    QVERIFY(legend.selectionModel()->isRowSelected(2, QModelIndex()));
    // A click on the first row.
    legend.show();
    // Rows only have a real visualRect once the window is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&legend));
    const QRect first = legend.visualRect(legend.legendModel()->index(0, 0));
    // visualRect is in viewport coordinates, so the click is sent to the viewport, at the centre
    // of row 0.
    QTest::mouseClick(legend.viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(spy.last().at(0).toInt(), 0);
    QVERIFY(chart.plotAt(0)->isSelected());
    QVERIFY(!chart.plotAt(2)->isSelected());
    // A resize keeps the current row.
    legend.resize(120, 200);
    QCOMPARE(legend.currentRow(), 0);
    // Rows that do not exist change nothing.
    legend.setCurrentRow(7);
    QCOMPARE(legend.currentRow(), 0);
    // Emptied, the legend reports no row.
    legend.clear();
    // Clearing the rows sends currentRowChanged with -1, so a connected chart can drop its
    // selection.
    QCOMPARE(spy.last().at(0).toInt(), -1);
}

void TestLegendWidget::copyItems()
{
    LegendWidget source;
    source.addItem(Qt::red, "a", "note");
    source.addItem(Qt::blue, "b", QString());
    LegendWidget copy;
    copy.addItem(Qt::green, "old", QString());
    // The copy's own "old" row is replaced, not kept: two rows remain, not three.
    copy.copyItemsFrom(&source);
    QCOMPARE(copy.legendModel()->rowCount(), 2);
    QCOMPARE(copy.legendModel()->item(0)->data(LegendWidget::legendCommentRole).toString(),
             QStringLiteral("note"));
    QCOMPARE(copy.legendModel()->item(1)->text(), QStringLiteral("b"));
}

void TestLegendWidget::panel()
{
    LegendWidget *legend = nullptr;
    // The panel is returned to the caller and held by the unique_ptr, while the legend is handed
    // back through the out-parameter as a child of that panel.
    std::unique_ptr<QWidget> panel(createLegendPanel(&legend));
    QVERIFY(legend);
    QCOMPARE(legend->parentWidget(), panel.get());
    QCOMPARE(legend->property("class").toString(), QStringLiteral("panelwidget"));
    auto *caption = panel->findChild<QLabel *>();
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Legend"));
    QCOMPARE(caption->property("class").toString(), QStringLiteral("panellabel"));
}

void TestLegendWidget::legendPicture()
{
    LegendWidget legend;
    legend.setFont(testFont());
    legend.addItem(QColor(255, 0, 0), "Short", QString());
    legend.addItem(QColor(0, 0, 255), "A longer name", QString());
    const QFontMetrics metrics(testFont());
    // The expected width is the text advance plus 20 pixels in front of it; the pixel checks below
    // show that the first 16 of them are the square.
    const int widest = metrics.horizontalAdvance("A longer name") + 20;
    QPixmap picture = renderLegendPixmap(&legend, 1, false);
    // Two 16-pixel rows with a 4-pixel gap between them; no comments are drawn, because the last
    // argument is false.
    QCOMPARE(picture.size(), QSize(widest, 16 + 4 + 16));
    QImage image = picture.toImage();
    // The colour squares, 16 pixels each, 4 pixels apart, on white.
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(255, 0, 0));
    QCOMPARE(QColor(image.pixel(15, 15)), QColor(255, 0, 0));
    QCOMPARE(QColor(image.pixel(16, 0)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(0, 17)), QColor(Qt::white));
    // The second square starts at y = 20, just after the 16-pixel row and the 4-pixel gap.
    QCOMPARE(QColor(image.pixel(0, 20)), QColor(0, 0, 255));
    // Twice the scale, twice the pixels.
    picture = renderLegendPixmap(&legend, 2, false);
    // At scale 2 the rows and the width double but the gap stays 4: 32 + 4 + 32 = 68. The ratio of
    // 1.0 means the pixmap's size is its real pixels.
    QCOMPARE(picture.size(), QSize(2 * widest, 2 * 16 + 4 + 2 * 16));
    QCOMPARE(picture.devicePixelRatio(), 1.0);
}

// A legend picture (beside a saved chart, in a report) shows every row whole, whatever the scale
// it is drawn at: the row reads as the whole text drawn on its own with the legend's font.
void TestLegendWidget::pictureRowsAreWhole_data()
{
    // Three point-size cases at scales 1, 2 and 3, and one pixel-size case at the fractional scale
    // 1.5.
    QTest::addColumn<double>("scale");
    QTest::addColumn<QFont>("font");
    QFont points(QStringLiteral("DejaVu Sans"));
    points.setPointSizeF(9);
    QTest::newRow("points, scale 1") << 1.0 << points;
    QTest::newRow("points, scale 2 (report)") << 2.0 << points;
    QTest::newRow("points, scale 3 (page pictures)") << 3.0 << points;
    QTest::newRow("pixels, scale 1.5") << 1.5 << testFont();
}

void TestLegendWidget::pictureRowsAreWhole()
{
    QFETCH(double, scale);
    QFETCH(QFont, font);
    // The names mix long text with non-ASCII letters and the short narrow-glyph name "Ii".
    const QStringList names = { "2026-12-09 02:14 - Otto Lindqvist",
                                "2026-12-16 13:45 - Anna Berg-Sandström", "Ii" };
    LegendWidget legend;
    legend.setFont(font);
    for (const QString &name : names)
        legend.addItem(QColor(0, 70, 147), name, QString());
    const QImage picture = renderLegendPixmap(&legend, scale, false).toImage();
    QVERIFY(!picture.isNull());
    QList<QPair<QColor, QString>> rows;
    for (const QString &name : names)
        rows.append({ QColor(0, 70, 147), name });
    // legendRowsAreWhole starts at y = 0 and returns an empty string when every row matches;
    // otherwise it returns a description that QVERIFY2 prints.
    const QString fault = legendRowsAreWhole(picture, 0, font, rows, scale);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// However narrow its side panel is dragged, the legend keeps every row's date and time (the text
// before " - "); what is cut of a name is in the row's tool tip.
void TestLegendWidget::narrowLegendKeepsEveryLead_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("experiments") << QStringList { "2026-12-09 02:14 - Otto Lindqvist",
                                                  "2026-12-16 13:45 - Anna Berg" };
    QTest::newRow("long date, short name") << QStringList { "Wednesday 9 December 2026 - A" };
    QTest::newRow("names without a date") << QStringList { "Area", "Intensity" };
}

void TestLegendWidget::narrowLegendKeepsEveryLead()
{
    QFETCH(QStringList, names);
    QSplitter splitter;
    auto *chart = new QWidget;
    // With a 600-pixel minimum on the chart and sizes of 5000 to 1, the splitter leaves the legend
    // only its least width.
    chart->setMinimumWidth(600);
    splitter.addWidget(chart);
    LegendWidget *legend = nullptr;
    splitter.addWidget(createLegendPanel(&legend));
    // Non-collapsible children keep their minimum width, so the legend is narrowed but never
    // hidden.
    splitter.setChildrenCollapsible(false);
    for (const QString &name : names)
        legend->addItem(Qt::red, name, QString());
    splitter.setSizes({ 5000, 1 });
    splitter.resize(620, 300);
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    // The legend got no more than its least width.
    QVERIFY(legend->width() < 400);
    // The recording device collects each string drawn during render; one string is expected per
    // row, in row order.
    TextRecordingDevice device(legend->size());
    legend->render(&device);
    const QStringList shown = device.strings();
    QCOMPARE(shown.size(), names.size());
    for (int row = 0; row < names.size(); ++row) {
        // rowLead gives the part of a name that must be shown; each drawn string has to begin with
        // it, and the full name stays in the tool tip.
        const QString lead = LegendWidget::rowLead(names.at(row));
        QVERIFY2(shown.at(row).startsWith(lead), qPrintable(shown.at(row)));
        QCOMPARE(legend->legendModel()->item(row)->toolTip(), names.at(row));
    }
}

void TestLegendWidget::legendJoinedToTheChartPicture()
{
    LegendWidget legend;
    legend.setFont(testFont());
    legend.addItem(QColor(255, 0, 0), "Entry", QString());
    QPixmap chart(200, 100);
    chart.fill(QColor(0, 128, 0));
    const QPixmap legendPicture = renderLegendPixmap(&legend, 1, false);
    const QPixmap joined = joinLegendPicture(chart, &legend, 1, false);
    // The joined width is the chart, then a 10-pixel gap, then the legend. The height stays the
    // chart's 100 because the one-row legend is shorter.
    QCOMPARE(joined.size(), QSize(200 + 10 + legendPicture.width(), 100));
    const QImage image = joined.toImage();
    QCOMPARE(QColor(image.pixel(199, 0)), QColor(0, 128, 0));
    for (int x = 200; x < 210; ++x)
        QCOMPARE(QColor(image.pixel(x, 0)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(210, 0)), QColor(255, 0, 0));
    QCOMPARE(QColor(image.pixel(210, 50)), QColor(Qt::white));
    // A chart picture at twice the scale joins by its pixels.
    QPixmap sharp(400, 200);
    sharp.fill(QColor(0, 128, 0));
    // Device pixel ratio 2 makes this pixmap 200 x 100 in logical size, but the join counts its
    // 400 real pixels.
    sharp.setDevicePixelRatio(2);
    const QPixmap joinedSharp = joinLegendPicture(sharp, &legend, 2, false);
    QCOMPARE(joinedSharp.devicePixelRatio(), 1.0);
    QCOMPARE(joinedSharp.width(), 400 + 10 + renderLegendPixmap(&legend, 2, false).width());
}

void TestLegendWidget::savedPictureReadsBackAsPng()
{
    LegendWidget legend;
    legend.addItem(QColor(255, 0, 0), "Entry", "comment");
    QPlotWidget chart("chart");
    // The last argument is true here, so the comment is drawn into the saved picture.
    const QPixmap joined = joinLegendPicture(chart.toPixmap(300, 200, 1), &legend, 1, true);
    QTemporaryDir dir;
    const QString file = dir.filePath("chart.png");
    QVERIFY(joined.save(file, "PNG"));
    QCOMPARE(QImageReader(file).format(), QByteArray("png"));
    // pngHeader reads the size written in the file, and it must match the joined pixmap exactly.
    QCOMPARE(pngHeader(file), QStringLiteral("%1 %2").arg(joined.width()).arg(joined.height()));
}

QTEST_MAIN(TestLegendWidget)
#include "tst_legendwidget.moc"
