/*
 * Checks the widget that stacks five zone bars—stress, energy, balance, resilience and energy
 * reserve—in one vertical layout. Tests build the container with or without the full energy scale,
 * add experiments from scan fixtures or rows by bar index, and check each bar's rows, visibility,
 * marks and the container's preferred height. The pictures it renders are checked for size, scale
 * and the legend drawn under the bars. A saved PNG is decoded by a separate python3 process so the
 * file is read without Qt. The builder tests place the container, wrapped in a scroll area, into
 * different layouts.
 */
#include "chartplacementcheck.h"
#include "data/datafile.h"
#include "diagrams/hzonesbarwidget.h"
#include "diagrams/hzonesbarzone.h"
#include "diagrams/sebcontainerwidget.h"
#include "params/analysiszoneslist.h"
#include "widgets/legendwidget.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Fixture paths resolve under the analysisbars test data folder.
QString fixture(const QString &name)
{
    return QStringLiteral(LUMIVEX_TEST_DATA_DIR "/analysisbars/") + name;
}

// A fixed 12-pixel font so the bars' size hints, and the 550 pixels the tests expect, stay the
// same.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// Decodes an 8-bit RGB or RGBA PNG file in python3, independently of Qt, and gives its width,
// height and the number of pixels that are not white.
QString decodePng(const QString &file)
{
    // The script walks the PNG chunks, joins the IDAT data, inflates it and undoes the per-row
    // filters 0 to 4 before counting pixels whose red, green and blue are not all 255; alpha is
    // ignored, and any other bit depth or colour type fails its assertion.
    static const char script[] = R"(import struct, sys, zlib
d = open(sys.argv[1], 'rb').read()
assert d[:8] == b'\x89PNG\r\n\x1a\n'
pos, idat = 8, b''
while pos < len(d):
    n, kind = struct.unpack('>I4s', d[pos:pos + 8])
    body = d[pos + 8:pos + 8 + n]
    if kind == b'IHDR':
        w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
    elif kind == b'IDAT':
        idat += body
    pos += 12 + n
assert depth == 8 and ctype in (2, 6)
bpp = 3 if ctype == 2 else 4
raw, stride, prev, other, at = zlib.decompress(idat), w * bpp, bytearray(w * bpp), 0, 0
for y in range(h):
    f, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    other += sum(1 for x in range(w) if line[x * bpp:x * bpp + 3] != b'\xff\xff\xff')
    prev = line
print(w, h, other))";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, file });
    // On a timeout or a failing script the error text comes back instead of "w h n", so the
    // caller's three-part split fails.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QString::fromLocal8Bit(python.readAllStandardError());
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}

QStringList markTexts(const HZonesBarZone *zone)
{
    QStringList texts;
    for (const HZonesBarMark &mark : zone->marks())
        texts << mark.text;
    return texts;
}

// Indexes follow the layout order, 0 for stress through 4 for energy reserve; the sum of their
// size hints is what preferredHeight should give with no legend.
int barHeights(const SEBContainerWidget &bars, QVector<int> indexes)
{
    const QVector<HZonesBarWidget *> all { bars.stressBar(), bars.energyBar(), bars.balanceBar(),
                                           bars.resilienceBar(), bars.energyReserveBar() };
    int height = 0;
    for (int index : indexes)
        height += all.at(index)->sizeHint().height();
    return height;
}

} // namespace

class TestSEBContainerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fiveBarsOnTheirScales();
    void scaleMarks_data();
    void scaleMarks();
    void addExperiment();
    void barsWithoutValueAreHidden();
    void experimentNotLoaded();
    void indexRules();
    void pictures();
    void pictureForPage_data();
    void pictureForPage();
    void savedPictureDecodesAsPng();
    void builder_data();
    void builder();
    void builderWithoutLayout();
};

void TestSEBContainerWidget::initTestCase()
{
    QApplication::setFont(testFont());
}

void TestSEBContainerWidget::fiveBarsOnTheirScales()
{
    const AnalysisZonesList *scales = AnalysisZonesList::instance();
    SEBContainerWidget bars(true);
    const QVector<HZonesBarWidget *> all { bars.stressBar(), bars.energyBar(), bars.balanceBar(),
                                           bars.resilienceBar(), bars.energyReserveBar() };
    const QVector<AnalysisZones *> sets { scales->stress(), scales->energy(),
                                          scales->organsDisbalanceDomination(),
                                          scales->resilience(), scales->energyReserve() };
    // The bars are direct items of a vertical layout, spaced 8 pixels apart and in the order of
    // their indexes.
    auto *layout = qobject_cast<QVBoxLayout *>(bars.layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 8);
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(layout->indexOf(all.at(i)), i);
        QCOMPARE(all.at(i)->title(), sets.at(i)->name());
        QCOMPARE(all.at(i)->zones().size(), sets.at(i)->zones().size());
        QVERIFY(bars.isBarVisible(i));
        QVERIFY(bars.isBarShown(all.at(i)));
        // A fresh container holds no rows, yet every bar counts as visible and shown.
        QCOMPARE(all.at(i)->rowCount(), 0);
    }
    // Only the balance bar reads its values and scale as amounts on either side.
    for (HZonesBarWidget *bar : all) {
        const bool balance = bar == bars.balanceBar();
        QCOMPARE(bar->absoluteValues(), balance);
        QCOMPARE(bar->absoluteScale(), balance);
        QCOMPARE(bar->highlightValue(), balance);
        QCOMPARE(bar->showSingleRowTitle(), !balance);
    }
    // The flag picks the energy scale's top: 100 with true, 10 with false.
    QCOMPARE(bars.energyBar()->zones().last()->max(), 100.0);
    SEBContainerWidget tenths(false);
    QCOMPARE(tenths.energyBar()->zones().last()->max(), 10.0);
}

void TestSEBContainerWidget::scaleMarks_data()
{
    QTest::addColumn<bool>("energyScale");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QStringList>("texts");

    // bar and zone are indexes into the layout order and that bar's zones; texts are the marks
    // expected along that zone.
    QTest::newRow("stress 0..2 by 1") << true << 0 << 0 << QStringList { "0", "1", "2" };
    QTest::newRow("stress 2..3 by 0.5") << true << 0 << 1 << QStringList { "2", "2.5", "3" };
    QTest::newRow("energy by 10") << true << 1 << 0 << QStringList { "0", "10", "20" };
    QTest::newRow("energy 0..10 by 1") << false << 1 << 0 << QStringList { "0", "1", "2" };
    // Balance marks count down to the middle and back up, one amount on each side: 4 − 0.85 =
    // 3.15, − 0.85 = 2.3.
    QTest::newRow("balance wide zone by 0.85")
        << true << 2 << 0 << QStringList { "4", "3.15", "2.3" };
    QTest::newRow("balance narrow zone by 0.4")
        << true << 2 << 1 << QStringList { "2.3", "1.9", "1.5" };
    QTest::newRow("balance middle by 0.5")
        << true << 2 << 2 << QStringList { "1.5", "1", "0.5", "0", "0.5", "1", "1.5" };
    QTest::newRow("resilience by 10") << true << 3 << 1 << QStringList { "10", "20", "30" };
    QTest::newRow("energy reserve by 10") << true << 4 << 4 << QStringList { "80", "90", "100" };
}

void TestSEBContainerWidget::scaleMarks()
{
    QFETCH(bool, energyScale);
    QFETCH(int, bar);
    QFETCH(int, zone);
    QFETCH(QStringList, texts);

    SEBContainerWidget bars(energyScale);
    const QVector<HZonesBarWidget *> all { bars.stressBar(), bars.energyBar(), bars.balanceBar(),
                                           bars.resilienceBar(), bars.energyReserveBar() };
    QCOMPARE(markTexts(all.at(bar)->zones().at(zone)), texts);
}

void TestSEBContainerWidget::addExperiment()
{
    DataFile data;
    QVERIFY(data.load(fixture("fullscan.lvd")));
    SEBContainerWidget bars(true);
    // The experiment's name becomes each row's name and its comment each row's description.
    QVERIFY(bars.addExperiment(&data, "March"));

    const QVector<QPair<HZonesBarWidget *, double>> expected {
        { bars.stressBar(), 3.5 },
        { bars.energyBar(), 61 },
        { bars.resilienceBar(), 44 },
        { bars.energyReserveBar(), 71 },
    };
    for (const auto &bar : expected) {
        QCOMPARE(bar.first->rowCount(), 1);
        const HZonesBarRow *row = bar.first->row(0);
        QCOMPARE(row->name, QStringLiteral("March"));
        QCOMPARE(row->value, bar.second);
        QCOMPARE(row->description, QStringLiteral("after the holiday"));
        QVERIFY(!row->isRange);
        // The row's position on the bar is derived from its value when the row is added.
        QVERIFY(row->position > 0); // recalculated
    }
    const HZonesBarRow *balance = bars.balanceBar()->row(0);
    // Balance is one range row, its two values marked L and R.
    QVERIFY(balance->isRange);
    QCOMPARE(balance->value, -1.2);
    QCOMPARE(balance->value2, 0.8);
    QCOMPARE(balance->suffix, QStringLiteral("L"));
    QCOMPARE(balance->suffix2, QStringLiteral("R"));
    // Left of the balanced middle, and right of it.
    QVERIFY(balance->position < bars.balanceBar()->zoneForValue(0)->calcValPos(0));
    QVERIFY(balance->position2 > bars.balanceBar()->zoneForValue(0)->calcValPos(0));
    for (int i = 0; i < SEBContainerWidget::BarCount; ++i)
        QVERIFY(bars.isBarVisible(i));

    // clear removes rows but leaves each bar's visibility flag as it was.
    bars.clear();
    QCOMPARE(bars.stressBar()->rowCount(), 0);
    QCOMPARE(bars.balanceBar()->rowCount(), 0);
    QVERIFY(bars.isBarVisible(SEBContainerWidget::BalanceBar)); // clear keeps the flags
}

void TestSEBContainerWidget::barsWithoutValueAreHidden()
{
    DataFile bounds;
    // This fixture leaves balance, resilience and reserve without values, so those bars are
    // hidden, though still flagged visible.
    QVERIFY(bounds.load(fixture("atbounds.lvd")));
    DataFile full;
    QVERIFY(full.load(fixture("fullscan.lvd")));

    SEBContainerWidget bars(true);
    QVERIFY(bars.addExperiment(&bounds, "February"));
    QVERIFY(bars.isBarVisible(SEBContainerWidget::StressBar));
    QVERIFY(bars.isBarVisible(SEBContainerWidget::EnergyBar));
    for (HZonesBarWidget *bar :
         { bars.balanceBar(), bars.resilienceBar(), bars.energyReserveBar() }) {
        QVERIFY(!bars.isBarShown(bar));
        QVERIFY(bar->isHidden());
    }
    // Hidden bars add nothing to the preferred height; no legend is attached here.
    QCOMPARE(bars.preferredHeight(), barHeights(bars, { 0, 1 }));

    // A later experiment with values brings them back.
    QVERIFY(bars.addExperiment(&full, "March"));
    for (HZonesBarWidget *bar :
         { bars.balanceBar(), bars.resilienceBar(), bars.energyReserveBar() }) {
        QVERIFY(bars.isBarShown(bar));
        QVERIFY(!bar->isHidden());
    }
    QCOMPARE(bars.preferredHeight(), barHeights(bars, { 0, 1, 2, 3, 4 }));
}

void TestSEBContainerWidget::experimentNotLoaded()
{
    DataFile empty;
    SEBContainerWidget bars(true);
    // An unloaded file and a null pointer are both refused, as is asking a full scan for its
    // "after" half, and none of them adds a row.
    QVERIFY(!bars.addExperiment(&empty, "none"));
    QVERIFY(!bars.addExperiment(nullptr, "none"));
    DataFile full;
    QVERIFY(full.load(fixture("fullscan.lvd")));
    QVERIFY(!bars.addExperiment(&full, "after", true)); // a full scan has no "after" half
    QCOMPARE(bars.stressBar()->rowCount(), 0);
    QCOMPARE(bars.balanceBar()->rowCount(), 0);
    QVERIFY(bars.isBarVisible(SEBContainerWidget::ResilienceBar));
}

void TestSEBContainerWidget::indexRules()
{
    SEBContainerWidget bars(true);
    // Bar indexes outside 0..4 are ignored, for plain and range rows alike, so only the two valid
    // calls add rows.
    bars.addBarRow(5, "none", 3, QString(), QColor());
    bars.addBarRow(-1, "none", 3, QString(), QColor());
    bars.addBarRangeRow(5, "none", 1, 2, QString(), QColor(), QColor());
    bars.addBarRow(SEBContainerWidget::ResilienceBar, "one", 30, "text", Qt::red);
    bars.addBarRangeRow(SEBContainerWidget::BalanceBar, "two", -1, 1, QString(), QColor(),
                        QColor());
    int rows = 0;
    for (HZonesBarWidget *bar : { bars.stressBar(), bars.energyBar(), bars.balanceBar(),
                                  bars.resilienceBar(), bars.energyReserveBar() })
        rows += bar->rowCount();
    QCOMPARE(rows, 2);
    QCOMPARE(bars.resilienceBar()->row(0)->color, QColor(Qt::red));
    QVERIFY(bars.balanceBar()->row(0)->isRange);

    // Out-of-range indexes read as not visible, and setting them changes no real bar.
    QVERIFY(!bars.isBarVisible(-1));
    QVERIFY(!bars.isBarVisible(5));
    bars.setBarVisible(5, false);
    bars.setBarVisible(-1, false);
    for (int i = 0; i < SEBContainerWidget::BarCount; ++i)
        QVERIFY(bars.isBarVisible(i));
    bars.setBarVisible(SEBContainerWidget::EnergyBar, false);
    QVERIFY(!bars.isBarVisible(SEBContainerWidget::EnergyBar));
    QVERIFY(bars.energyBar()->isHidden());
    HZonesBarWidget stranger;
    // A bar not in the container, or a null one, is never reported as shown.
    QVERIFY(!bars.isBarShown(&stranger));
    QVERIFY(!bars.isBarShown(nullptr));
    // With every bar hidden, the preferred height is 0 and the picture is null.
    bars.setAllBarsVisible(false);
    for (int i = 0; i < SEBContainerWidget::BarCount; ++i)
        QVERIFY(!bars.isBarVisible(i));
    QCOMPARE(bars.preferredHeight(), 0);
    QVERIFY(bars.toPixmap(-1, -1, 1.0, false).isNull());
}

void TestSEBContainerWidget::pictures()
{
    // Empty balance, resilience and reserve bars count as carrying no value.
    SEBContainerWidget fresh(true);
    // With no experiment, only the bars still counted as carrying a value set the 700 × 160
    // picture.
    QCOMPARE(fresh.toPixmap(-1, -1, 1.0, false).size(), QSize(700, 160));

    DataFile data;
    QVERIFY(data.load(fixture("fullscan.lvd")));
    QWidget container;
    new QVBoxLayout(&container);
    // Index −1 appends the container at the end of the layout; true adds a legend.
    SEBContainerWidget *bars = createSEBContainer(&container, true, -1);
    QVERIFY(bars->addExperiment(&data, "March"));
    bars->updateLegend();
    QCOMPARE(bars->legendWidget()->rowCount(), 1);
    const int barsHeight = barHeights(*bars, { 0, 1, 2, 3, 4 });
    QCOMPARE(barsHeight, 550);
    // One legend line adds 16 pixels; comments are not counted in the preferred height.
    QCOMPARE(bars->preferredHeight(), barsHeight + 16); // one legend line, comments not counted

    // The legend picture comes last, under the bars.
    const QPixmap picture = bars->toPixmap(-1, -1, 2.0, false);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.width(), 1400);
    QCOMPARE(picture.height(), 2 * barsHeight + 32);
    const QImage image = picture.toImage();
    bool legendDrawn = false;
    // Below the bars, within the first 32 columns, the legend's swatch shows the first row's
    // colour.
    for (int y = 2 * barsHeight; y < image.height() && !legendDrawn; ++y)
        for (int x = 0; x < 32 && !legendDrawn; ++x)
            legendDrawn = image.pixel(x, y) == bars->stressBar()->row(0)->color.rgb();
    QVERIFY(legendDrawn);
    // Comments make the legend taller.
    QVERIFY(bars->toPixmap(-1, -1, 1.0, true).height() > barsHeight + 16);
    // A given width is kept.
    QCOMPARE(bars->toPixmap(500, 100, 1.0, false).width(), 500);
}

void TestSEBContainerWidget::pictureForPage_data()
{
    // For 600 × 300 the width that keeps the shape is 550 × 600 / 300 = 1100, short of 1800 at
    // scale 1 but reached at 2; 600 × 60 gives 5500, enough at 1; 300 × 600 gives 275, whose three
    // times 825 still falls short of 900, so it is drawn at three and scaled up.
    QTest::addColumn<QSize>("area");
    // The bars' 550 pixels of height in an area of that shape, against three times its width:
    // drawn at the least whole scale that reaches it (three at most), then scaled.
    QTest::newRow("drawn at twice its size, scaled down") << QSize(600, 300);
    QTest::newRow("drawn at its size, scaled down") << QSize(600, 60);
    QTest::newRow("drawn at three times its size, scaled up") << QSize(300, 600);
}

void TestSEBContainerWidget::pictureForPage()
{
    QFETCH(QSize, area);
    DataFile data;
    QVERIFY(data.load(fixture("fullscan.lvd")));
    SEBContainerWidget bars(true);
    QVERIFY(bars.addExperiment(&data, "March"));
    const QPixmap page = bars.toPixmapForSize(area);
    // The page is three times the area's width, with a pixel ratio of 1.
    QCOMPARE(page.width(), 3 * area.width());
    QCOMPARE(page.devicePixelRatio(), 1.0);
    // Rendered at the width that keeps the area's shape for the preferred height: the height
    // keeps that shape.
    const int height = bars.preferredHeight();
    // The same shape-keeping width as in the data rows, in integer pixels.
    const int width = height * area.width() / area.height();
    QVERIFY2(qAbs(page.height() - page.width() * height / width) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    // An area of zero height gives a null picture.
    QVERIFY(bars.toPixmapForSize(QSize(area.width(), 0)).isNull());

    // The chart itself: the same as drawn three times larger at that width and scaled to the
    // picture's size, but for the smoothing of the edges.
    QPixmap large = bars.toPixmap(width, height, 3.0, false);
    // The ratio is dropped so that scaled() works in plain pixels, as the page's pixels are.
    large.setDevicePixelRatio(1);
    const QImage expected =
        large.scaled(page.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    // Both images go to RGB32 so that pixels and their grey levels compare alike.
    const QImage drawn = page.toImage().convertToFormat(QImage::Format_RGB32);
    qint64 difference = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            difference += qAbs(qGray(drawn.pixel(x, y)) - qGray(expected.pixel(x, y)));
    // The mean grey difference per pixel stays under 1, which leaves room for smoothing but not
    // for a differently drawn chart.
    const double mean = double(difference) / (drawn.width() * drawn.height());
    QVERIFY2(mean < 1.0, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
}

void TestSEBContainerWidget::savedPictureDecodesAsPng()
{
    DataFile data;
    QVERIFY(data.load(fixture("fullscan.lvd")));
    SEBContainerWidget bars(true);
    QVERIFY(bars.addExperiment(&data, "March"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("bars.png");
    // A height of 0 gives the bars' own 550-pixel height at the given 640 width.
    QVERIFY(bars.saveImage(file, 640, 0, false));
    const QStringList decoded = decodePng(file).split(' ');
    QCOMPARE(decoded.size(), 3);
    QCOMPARE(decoded.at(0), QStringLiteral("640"));
    QCOMPARE(decoded.at(1), QString::number(550));
    // Over a tenth of the pixels are not white.
    QVERIFY(decoded.at(2).toInt() > 640 * 550 / 10); // zones, bars and texts, not a blank page

    // Saving into a folder that does not exist returns false.
    QVERIFY(!bars.saveImage(dir.filePath("missing/bars.png"), -1, -1, false));
}

void TestSEBContainerWidget::builder_data()
{
    QTest::addColumn<bool>("withLegend");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("position");

    // With two labels, index −1 appends at position 2, 0 puts the container first, and 1 between
    // the labels.
    QTest::newRow("alone, appended") << false << -1 << 2;
    QTest::newRow("alone, first") << false << 0 << 0;
    QTest::newRow("with legend, appended") << true << -1 << 2;
    QTest::newRow("with legend, between") << true << 1 << 1;
}

void TestSEBContainerWidget::builder()
{
    QFETCH(bool, withLegend);
    QFETCH(int, index);
    QFETCH(int, position);

    QWidget container;
    container.resize(1200, 800);
    auto *layout = new QVBoxLayout(&container);
    layout->addWidget(new QLabel("above"));
    layout->addWidget(new QLabel("below"));
    SEBContainerWidget *bars = createSEBContainer(&container, withLegend, index);
    QVERIFY(bars);
    // The container expands both ways in its scroll area.
    QCOMPARE(bars->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(bars->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // The full energy scale.
    QCOMPARE(bars->energyBar()->zones().last()->max(), 100.0);

    QScrollArea *area = nullptr;
    // The walk up through the parents finds the scroll area around the container, with any
    // viewport between them skipped.
    for (QWidget *w = bars->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea *>(w);
    QVERIFY(area);
    QCOMPARE(area->widget(), bars);
    QVERIFY(area->widgetResizable());
    QCOMPARE(area->frameShape(), QFrame::NoFrame);

    QWidget *placed = layout->itemAt(position)->widget();
    QSplitter *splitter = nullptr;
    const QString fault =
        chartPlacementFault(placed, area, bars->legendWidget(), withLegend, &splitter);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (!withLegend)
        return;
    LegendWidget *legend = bars->legendWidget();
    // These four bars point at the container's single legend.
    for (HZonesBarWidget *bar :
         { bars->energyBar(), bars->balanceBar(), bars->resilienceBar(), bars->energyReserveBar() })
        QCOMPARE(bar->legendWidget(), legend);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    const QList<int> sizes = splitter->sizes();
    // Once shown, the splitter gives the bars about five times the legend's share, within 10
    // pixels.
    QVERIFY(qAbs(sizes.at(0) - 5 * sizes.at(1)) <= 10);

    // The legend's current row highlights that row on every bar.
    bars->addBarRow(SEBContainerWidget::StressBar, "a", 3, QString(), QColor());
    bars->addBarRow(SEBContainerWidget::StressBar, "b", 4, QString(), QColor());
    bars->updateLegend();
    legend->setCurrentRow(1);
    QCOMPARE(bars->stressBar()->currentLegendRow(), 1);
    QCOMPARE(bars->energyReserveBar()->currentLegendRow(), 1);
}

void TestSEBContainerWidget::builderWithoutLayout()
{
    // Without a parent nothing is made and null comes back.
    QCOMPARE(createSEBContainer(nullptr, true, -1), nullptr);
    // Nothing to go into: the container still owns what was made (no leak under ASan).
    QWidget container;
    // A container without a layout still becomes the parent of what is made, but gets no legend
    // even when one is asked for.
    SEBContainerWidget *bars = createSEBContainer(&container, true, -1);
    QVERIFY(bars);
    QVERIFY(container.isAncestorOf(bars));
    QCOMPARE(bars->legendWidget(), nullptr);
    // A layout that is no box layout takes the bars at its end whatever the index.
    QWidget form;
    // In a form layout the container goes to the end, whatever the index, making the second row.
    auto *formLayout = new QFormLayout(&form);
    formLayout->addRow(new QLabel("row"));
    SEBContainerWidget *inForm = createSEBContainer(&form, false, 0);
    QVERIFY(form.isAncestorOf(inForm));
    QCOMPARE(formLayout->rowCount(), 2);
}

QTEST_MAIN(TestSEBContainerWidget)
#include "tst_sebcontainerwidget.moc"
