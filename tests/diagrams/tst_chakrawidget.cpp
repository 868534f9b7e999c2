/*
 * Exercises the chakra chart widget and its private painting object: loading scans from fixture
 * files into colour-coded sets, the layout a paint leaves behind, hit testing with the hover and
 * click signals built on it, legend and splitter placement, information boxes, settings and
 * exported pictures. Most geometry checks first paint into an offscreen image so the private
 * object keeps a layout, then query rowY, radiusOf, xOfAsymmetry and hitTest against it. The three
 * fixtures are loaded once in initTestCase, and the singletons used are destroyed in
 * cleanupTestCase.
 */
#include "chartplacementcheck.h"
#include "core/appconfig.h"
#include "core/ui/thememanager.h"
#include "data/datafile.h"
#include "chartpicturetools.h"
#include "diagrams/chakrawidget.h"
#include "diagrams/chakrawidgetprivate.h"
#include "params/chakrainformation.h"
#include "tests/textrecorder.h"
#include "widgets/chartpalette.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

QString fixture(const QString &name)
{
    // QStringLiteral joins the LUMIVEX_TEST_DATA_DIR macro string with the folder at compile time,
    // so the macro must expand to a string literal.
    return QStringLiteral(LUMIVEX_TEST_DATA_DIR "/chakrawidget/") + name;
}

// Paints the chart into a picture of the size as the screen would, leaving that layout in place.
QImage paintOnScreen(ChakraWidgetPrivate *d, const QSize &size, bool dark = false)
{
    // The white fill makes unpainted areas read as white. paint stores the geometry for this
    // rectangle, and the later rowY and radiusOf queries read that stored geometry.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    d->paint(&painter, QRect(QPoint(0, 0), size), dark);
    return image;
}

// What a modal box showed, closing it; runs while the box's exec loop runs.
struct BoxWatch
{
    // Filled only by the timer callback; shown stays false if no message box was the active modal
    // widget when the timer fired.
    bool shown = false;
    QString title;
    QString text;
    QImage icon;

    void arm()
    {
        // A zero-delay single shot fires on the next event loop pass, which is the exec loop of a
        // box opened after arm; done(0) ends that loop so the test goes on. It fires once and
        // captures this, so the watch must outlive it, and a pass with no box spends it.
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = true;
            title = box->windowTitle();
            text = box->text();
            icon = box->iconPixmap().toImage();
            box->done(0);
        });
    }
};

// Whether a pixel around (x, y) has about the colour (antialiased lines spread over two pixels).
bool colourNear(const QImage &image, int x, int y, const QColor &colour, int tolerance)
{
    // Scans the 3x3 neighbourhood, so x and y must lie at least one pixel inside the image. The
    // distance is the sum of channel differences: (200,100,50) against (190,110,50) gives 20,
    // within a tolerance of 30.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(x + dx, y + dy);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                <= tolerance)
                return true;
        }
    }
    return false;
}

// Whether a pixel around (x, y) has the hue of the colour, however light (a thin antialiased line
// is blended with what lies under it).
bool hueNear(const QImage &image, int x, int y, const QColor &colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(x + dx, y + dy);
            // Hue differences wrap around the circle: 355 and 5 give min(350, 10) = 10, under 12.
            // The saturation floor of 80 keeps greys and white out, whose hue carries no colour.
            const int difference = std::abs(c.hue() - colour.hue());
            if (c.saturation() > 80 && std::min(difference, 360 - difference) < 12)
                return true;
        }
    }
    return false;
}

} // namespace

class TestChakraWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void addExperiment();
    void refusesUnloadedParameters_data();
    void refusesUnloadedParameters();
    void layout900x650();
    void tinyRectangleKeepsRadiiOrdered();
    void radiusAndPlace_data();
    void radiusAndPlace();
    void hitTest();
    void touchingDiscsReportTheLowerChakra();
    void pictureKeepsTheScreenLayout();
    void hoverSignals();
    void onlyLeftClicksReport_data();
    void onlyLeftClicksReport();
    void legendSelectsTheSet();
    void builder_data();
    void builder();
    void clickOpensInformation();
    void chakraInformation_data();
    void chakraInformation();
    void noInformationWithoutChakra();
    void settings();
    void pictureSizes_data();
    void pictureSizes();
    void savedPictureReadsBackAsPng();
    void selectedSetIsFilled_data();
    void selectedSetIsFilled();
    void bodyFollowsTheSelectedPerson();
    void numbersInTheLanguagesDigits_data();
    void numbersInTheLanguagesDigits();

private:
    // Removed with the test object; holds config.ini and the saved pictures.
    QTemporaryDir m_dir;
    // Loaded once in initTestCase and shared read-only by every test that adds an experiment.
    DataFile m_ann;
    DataFile m_bob;
    DataFile m_noChakras;
};

void TestChakraWidget::initTestCase()
{
    // Pins the application font so the text-dependent layout numbers checked below come out the
    // same on each run.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    QVERIFY(m_dir.isValid());
    // Settings saved by the tests go to config.ini in the temporary directory.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    QVERIFY(m_ann.load(fixture("ann.lvd")));
    QVERIFY(m_bob.load(fixture("bob.lvd")));
    QVERIFY(m_noChakras.load(fixture("nochakras.lvd")));
}

void TestChakraWidget::cleanupTestCase()
{
    // Tears down the singletons the tests reached through instance().
    ChakraInformation::destroyInstance();
    AppConfig::destroyInstance();
    ThemeManager::destroyInstance();
}

void TestChakraWidget::addExperiment()
{
    ChakraWidget chart;
    // The third argument false takes the scan's first half. Each added set becomes the selected
    // one, and its colour is the palette colour at its index.
    QVERIFY(chart.addExperiment(&m_ann, "Ann", false));
    QCOMPARE(chart.selectedIndex(), 0);
    const ChakraSet &ann = chart.chakraSets().at(0);
    QCOMPARE(ann.name, QStringLiteral("Ann"));
    QCOMPARE(ann.color, chartPaletteColor(0));
    QCOMPARE(ann.userSex, 1);
    QCOMPARE(ann.comments, QStringLiteral("Morning scan"));
    QCOMPARE(ann.values[1], 8.0);
    QCOMPARE(ann.asymmetries[4], 2.5);
    QCOMPARE(ann.aligns[3], 90.0);
    QCOMPARE(ann.midValue, 5.0);
    // Converted to int, so only the integer part of midAlign is pinned.
    QCOMPARE(int(ann.midAlign), 73);

    QVERIFY(chart.addExperiment(&m_bob, "Bob", false));
    QCOMPARE(chart.selectedIndex(), 1);
    QCOMPARE(chart.chakraSets().at(1).color, chartPaletteColor(1));
    QCOMPARE(chart.chakraSets().at(1).userSex, 0);

    chart.setShowBalanced(true);
    // Set on the private object directly, since a real hover needs mouse movement over a painted
    // chart.
    chart.d()->setHoverIndex(3);
    // clear must reset hover, selection and the balanced flag as well as removing the sets.
    chart.clear();
    QVERIFY(chart.chakraSets().isEmpty());
    QCOMPARE(chart.selectedIndex(), -1);
    QCOMPARE(chart.hoverIndex(), -1);
    QVERIFY(!chart.d()->showBalanced());
}

void TestChakraWidget::refusesUnloadedParameters_data()
{
    QTest::addColumn<bool>("useAnn");
    QTest::addColumn<bool>("after");
    // useAnn picks ann.lvd instead of nochakras.lvd; after asks for the scan's second half.
    QTest::newRow("no chakra results") << false << false;
    // A full scan has no "after" half.
    QTest::newRow("after half of a full scan") << true << true;
}

void TestChakraWidget::refusesUnloadedParameters()
{
    QFETCH(bool, useAnn);
    QFETCH(bool, after);
    ChakraWidget chart;
    QVERIFY(chart.addExperiment(&m_bob, "Bob"));
    // A refused add must leave the existing set and its selection unchanged; a null file is
    // refused too.
    QVERIFY(!chart.addExperiment(useAnn ? &m_ann : &m_noChakras, "x", after));
    QCOMPARE(chart.chakraSets().size(), 1);
    QCOMPARE(chart.selectedIndex(), 0);
    QVERIFY(!chart.addExperiment(nullptr, "x"));
}

void TestChakraWidget::layout900x650()
{
    ChakraWidgetPrivate d;
    paintOnScreen(&d, QSize(900, 650));
    const ChakraWidgetPrivate::Geometry &g = d.geometry();
    // Row 0 is the bottom row: rows step 86 upwards, so row 6 sits at 563 - 6 * 86 = 47. The
    // largest radius, 43, is half a row step.
    QCOMPARE(g.rowStep, 86);
    QCOMPARE(d.rowY(0), 563);
    QCOMPARE(d.rowY(6), 47);
    QCOMPARE(g.maxRadius, 43); // the font's word spacing is 0
    // The axis is inset by maxRadius from each margin so a disc at either end stays inside; six
    // units span it.
    QCOMPARE(g.axisLeft, g.margin + 43);
    QCOMPARE(g.axisRight, 899 - g.margin - 43);
    QCOMPARE(g.unit, g.axisWidth / 6);
    // 449 is (900 - 1) / 2 truncated.
    QCOMPARE(g.centerX, 449);
}

void TestChakraWidget::tinyRectangleKeepsRadiiOrdered()
{
    // Rows 8 pixels apart leave no room above the smallest radius: every disc gets it, rather
    // than larger values giving smaller discs.
    ChakraWidgetPrivate d;
    paintOnScreen(&d, QSize(200, 60));
    // A 60-pixel height gives rows 8 apart, whose half (4) is under the smallest radius of 5.
    QCOMPARE(d.geometry().rowStep, 8);
    QCOMPARE(d.radiusOf(0), 5);
    // The largest value is held at the minimum too, so the radius never falls as the value grows.
    QCOMPARE(d.radiusOf(8), 5);
}

void TestChakraWidget::radiusAndPlace_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("radius");
    QTest::addColumn<double>("asymmetry");
    QTest::addColumn<QString>("place");
    // Radii grow linearly from 5 at value 0 to 43 at value 8: value 4 gives 5 + 4 * 38 / 8 = 24.
    // Asymmetry -3 reaches the right end and +3 the left; beyond that it clamps, as with -5 and
    // +7.
    QTest::newRow("value 4, centre") << 4.0 << 24 << 0.0 << "centre";
    QTest::newRow("value 8, -3 on the right end") << 8.0 << 43 << -3.0 << "right";
    QTest::newRow("above 8 clamps, -5 on the right end") << 12.0 << 43 << -5.0 << "right";
    QTest::newRow("below 0 gives 5, +3 on the left end") << -2.0 << 5 << 3.0 << "left";
    QTest::newRow("value 0, +7 on the left end") << 0.0 << 5 << 7.0 << "left";
}

void TestChakraWidget::radiusAndPlace()
{
    QFETCH(double, value);
    QFETCH(int, radius);
    QFETCH(double, asymmetry);
    QFETCH(QString, place);
    ChakraWidgetPrivate d;
    paintOnScreen(&d, QSize(900, 650));
    const ChakraWidgetPrivate::Geometry &g = d.geometry();
    QCOMPARE(d.radiusOf(value), radius);
    // The centre is taken as axisRight - axisWidth / 2 rather than centerX, to follow the axis's
    // own integer rounding.
    const int expected = place == "left" ? g.axisLeft
        : place == "right"               ? g.axisRight
                                         : g.axisRight - g.axisWidth / 2;
    QCOMPARE(d.xOfAsymmetry(asymmetry), expected);
}

void TestChakraWidget::hitTest()
{
    ChakraWidgetPrivate d;
    paintOnScreen(&d, QSize(900, 650));
    // With no sets any point misses.
    QCOMPARE(d.hitTest(449, 563), -1); // no sets
    QVERIFY(d.addExperiment(&m_ann, "Ann", false));
    paintOnScreen(&d, QSize(900, 650));
    // Ann's chakra 3 (index 2): value 2, asymmetry 1.5.
    const int x = d.xOfAsymmetry(1.5);
    const int y = d.rowY(2);
    const int r = d.radiusOf(2);
    // A point exactly one radius from the centre still hits, one pixel further misses, both
    // sideways and upwards.
    QCOMPARE(d.hitTest(x, y), 2);
    QCOMPARE(d.hitTest(x + r, y), 2);
    QCOMPARE(d.hitTest(x + r + 1, y), -1);
    QCOMPARE(d.hitTest(x, y - r - 1), -1);
    // Chakra 7: value 7, asymmetry -2.
    QCOMPARE(d.hitTest(d.xOfAsymmetry(-2), d.rowY(6)), 6);
    // Out-of-range selection (a legend without a current row) hits nothing.
    d.setSelectedIndex(-1);
    // Only the selected set is hit-tested; with one set, selections -1 and 5 both miss.
    QCOMPARE(d.hitTest(x, y), -1);
    d.setSelectedIndex(5);
    QCOMPARE(d.hitTest(x, y), -1);
}

void TestChakraWidget::touchingDiscsReportTheLowerChakra()
{
    ChakraWidgetPrivate d;
    QVERIFY(d.addExperiment(&m_ann, "Ann", false));
    d.setChakraValues(0, 8, 0, 0);
    d.setChakraValues(1, 8, 0, 0);
    // Index 7 lies past the seven chakras, 0 to 6.
    d.setChakraValues(7, 1, 1, 1); // ignored
    paintOnScreen(&d, QSize(900, 650));
    // The largest discs of two neighbouring rows meet half-way between the rows.
    const int x = d.xOfAsymmetry(0);
    // rowY(0) - 43 = 520 and rowY(1) + 43 = 477 + 43 = 520: both discs reach this point, and the
    // lower row wins.
    const int between = d.rowY(0) - 43;
    QCOMPARE(d.rowY(1) + 43, between);
    QCOMPARE(d.hitTest(x, between), 0);
}

void TestChakraWidget::pictureKeepsTheScreenLayout()
{
    ChakraWidget chart;
    QVERIFY(chart.addExperiment(&m_ann, "Ann"));
    chart.resize(420, 300);
    // grab paints at the widget's size, so the screen layout exists before the picture is taken.
    chart.grab();
    const int x = chart.d()->xOfAsymmetry(-1);
    const int y = chart.d()->rowY(3);
    QCOMPARE(chart.d()->hitTest(x, y), 3);
    const QPixmap picture = chart.toPixmap(900, 650, 1, false, false);
    QCOMPARE(picture.size(), QSize(900, 650));
    // Painting the 900x650 picture must not replace the stored 420x300 layout, or screen hit
    // testing would use picture coordinates.
    QCOMPARE(chart.d()->geometry().rect, QRect(0, 0, 420, 300));
    QCOMPARE(chart.d()->hitTest(x, y), 3);
}

void TestChakraWidget::hoverSignals()
{
    ChakraWidget chart;
    QVERIFY(chart.addExperiment(&m_ann, "Ann"));
    chart.resize(900, 650);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.grab();
    QSignalSpy spy(&chart, &ChakraWidget::mouseOverChakra);
    const int x = chart.d()->xOfAsymmetry(-1);
    const int y = chart.d()->rowY(3);
    // Ann's chakra at index 3 has value 6 at asymmetry -1, so this is its disc radius and moves of
    // r / 2 stay inside it.
    const int r = chart.d()->radiusOf(6);
    QTest::mouseMove(&chart, QPoint(x, y));
    QTest::mouseMove(&chart, QPoint(x + r / 2, y));
    QTest::mouseMove(&chart, QPoint(x - r / 2, y + 2));
    // Three moves inside the same disc emit once: the signal fires only when the hovered index
    // changes, carrying the widget and the index.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<ChakraWidget *>(), &chart);
    QCOMPARE(spy.at(0).at(1).toInt(), 3);
    QCOMPARE(chart.hoverIndex(), 3);
    // Out of every chakra, twice.
    QTest::mouseMove(&chart, QPoint(x, y + r + 5));
    // Two moves outside the disc emit a single -1.
    QTest::mouseMove(&chart, QPoint(x + 1, y + r + 6));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).toInt(), -1);
    QCOMPARE(chart.hoverIndex(), -1);
    // Leaving the widget straight from a chakra ends the hover too.
    QTest::mouseMove(&chart, QPoint(x, y));
    QCOMPARE(spy.count(), 3);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chart, &leave);
    // A Leave event while over a chakra emits -1; a second Leave with nothing hovered emits
    // nothing.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(3).at(1).toInt(), -1);
    QCOMPARE(chart.hoverIndex(), -1);
    QApplication::sendEvent(&chart, &leave);
    QCOMPARE(spy.count(), 4);
}

void TestChakraWidget::onlyLeftClicksReport_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("onChakra");
    QTest::addColumn<int>("expected");
    QTest::newRow("left on chakra") << int(Qt::LeftButton) << true << 1;
    QTest::newRow("left beside") << int(Qt::LeftButton) << false << 0;
    QTest::newRow("right on chakra") << int(Qt::RightButton) << true << 0;
    QTest::newRow("middle on chakra") << int(Qt::MiddleButton) << true << 0;
}

void TestChakraWidget::onlyLeftClicksReport()
{
    QFETCH(int, button);
    QFETCH(bool, onChakra);
    QFETCH(int, expected);
    ChakraWidget chart;
    QVERIFY(chart.addExperiment(&m_ann, "Ann"));
    chart.resize(900, 650);
    chart.grab();
    QSignalSpy spy(&chart, &ChakraWidget::clickOnChakra);
    // Ann's chakra at index 4 sits at asymmetry 2.5; 40 pixels below its centre the click misses.
    const int x = chart.d()->xOfAsymmetry(2.5);
    const int y = chart.d()->rowY(4);
    QTest::mouseClick(&chart, Qt::MouseButton(button), {}, QPoint(x, onChakra ? y : y + 40));
    QCOMPARE(spy.count(), expected);
    if (expected)
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
}

void TestChakraWidget::legendSelectsTheSet()
{
    QWidget container;
    new QVBoxLayout(&container);
    // The boolean arguments ask for a legend and no information box on click.
    ChakraWidget *chart = createChakraWidget(&container, true, false);
    LegendWidget *legend = chart->legendWidget();
    QVERIFY(legend);
    QVERIFY(chart->addExperiment(&m_ann, "Ann"));
    QVERIFY(chart->addExperiment(&m_bob, "Bob"));
    QCOMPARE(chart->selectedIndex(), 1);
    chart->updateLegend();
    QCOMPARE(legend->rowCount(), 2);
    // updateLegend makes row 0 current, which moves the selection from Bob back to Ann: the
    // selection follows the legend's current row.
    QCOMPARE(legend->currentRow(), 0);
    QCOMPARE(chart->selectedIndex(), 0);
    const QStandardItem *row = legend->legendModel()->item(1);
    QCOMPARE(row->text(), QStringLiteral("Bob"));
    QCOMPARE(row->data(LegendWidget::legendColorRole).value<QColor>(), chartPaletteColor(1));
    // Each legend row carries the set's name, its palette colour and the scan's comments.
    QCOMPARE(row->data(LegendWidget::legendCommentRole).toString(),
             QStringLiteral("After the walk"));
    legend->setCurrentRow(1);
    QCOMPARE(chart->selectedIndex(), 1);
    chart->clear();
    QCOMPARE(legend->rowCount(), 0);
}

void TestChakraWidget::builder_data()
{
    QTest::addColumn<bool>("withLegend");
    QTest::newRow("alone") << false;
    QTest::newRow("beside a legend") << true;
}

void TestChakraWidget::builder()
{
    QFETCH(bool, withLegend);
    QWidget container;
    auto *layout = new QVBoxLayout(&container);
    layout->addWidget(new QLabel("above"));
    ChakraWidget *chart = createChakraWidget(&container, withLegend, false);
    QCOMPARE(layout->count(), 2);
    QWidget *placed = layout->itemAt(1)->widget();
    QSplitter *splitter = nullptr;
    const QString fault =
        chartPlacementFault(placed, chart, chart->legendWidget(), withLegend, &splitter);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (!withLegend)
        return;
    QCOMPARE(splitter->handleWidth(), 7);
    QVERIFY(!splitter->childrenCollapsible());
    // The container is widened by the handle so the two panes share 1200 pixels.
    container.resize(1200 + splitter->handleWidth(), 500);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    const QList<int> sizes = splitter->sizes();
    QCOMPARE(sizes.size(), 2);
    QVERIFY(sizes.at(0) > 4 * sizes.at(1));
}

void TestChakraWidget::clickOpensInformation()
{
    // Each pass builds its own container and watch, so a box from one pass cannot be recorded by
    // the other.
    for (bool openInfo : { false, true }) {
        QWidget container;
        new QVBoxLayout(&container);
        ChakraWidget *chart = createChakraWidget(&container, false, openInfo);
        QVERIFY(chart->addExperiment(&m_ann, "Ann"));
        container.resize(900, 650);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        chart->grab();
        BoxWatch watch;
        watch.arm();
        const QPoint at(chart->d()->xOfAsymmetry(0), chart->d()->rowY(0));
        QTest::mouseClick(chart, Qt::LeftButton, {}, at);
        // Lets the armed timer fire when no box opened, so a false shown is final.
        QCoreApplication::processEvents();
        QCOMPARE(watch.shown, openInfo);
    }
}

void TestChakraWidget::chakraInformation_data()
{
    QTest::addColumn<bool>("centers");
    QTest::addColumn<QString>("title");
    QTest::newRow("chakras") << false << "Chakra info";
    QTest::newRow("nervous centres") << true << "Nervous center info";
}

void TestChakraWidget::chakraInformation()
{
    QFETCH(bool, centers);
    QFETCH(QString, title);
    ChakraWidget chart;
    QVERIFY(chart.addExperiment(&m_ann, "Ann"));
    chart.setOnlyCenters(centers);
    BoxWatch watch;
    watch.arm();
    // Blocks in the box's exec loop until the armed watch closes it.
    chart.showChakraInfo(3);
    QVERIFY(watch.shown);
    QCOMPARE(watch.title, title);
    const ChakraSet &set = chart.chakraSets().at(0);
    // The text is the description for the selected set's value and alignment at index 3, in the
    // view chosen.
    QCOMPARE(watch.text,
             ChakraInformation::instance()->getChakraDescriptionStr(3, set.values[3], set.aligns[3],
                                                                    centers));
    QVERIFY(!watch.icon.isNull());
    const QColor centre = watch.icon.pixelColor(watch.icon.width() / 2, watch.icon.height() / 2);
    if (centers) {
        // A plain disc in the chakra's colour on transparent.
        QCOMPARE(watch.icon.size(), QSize(64, 64));
        QCOMPARE(centre.rgb(), ChakraInformation::instance()->chakras().at(3)->color().rgb());
        QCOMPARE(watch.icon.pixelColor(1, 1).alpha(), 0);
    } else {
        // The chakra's picture.
        const QImage picture =
            QImage(QStringLiteral(":/images/chakra_4.png")).convertToFormat(watch.icon.format());
        QCOMPARE(watch.icon.size(), picture.size());
        QCOMPARE(watch.icon, picture);
    }
}

void TestChakraWidget::noInformationWithoutChakra()
{
    ChakraWidget chart;
    BoxWatch watch;
    watch.arm();
    // The sets, an index outside 0 to 6 and a cleared selection each leave nothing to show.
    chart.showChakraInfo(0); // no sets
    QVERIFY(chart.addExperiment(&m_ann, "Ann"));
    chart.showChakraInfo(7);
    chart.showChakraInfo(-1);
    chart.currentLegendRowChanged(-1);
    chart.showChakraInfo(2); // no selected set
    // Lets the single armed timer fire; had any call opened a box, it would have been recorded and
    // shown would be true.
    QCoreApplication::processEvents();
    QVERIFY(!watch.shown);
}

void TestChakraWidget::settings()
{
    ChakraWidget chart;
    // A group with no keys yields the defaults: simple view on, only centres off.
    chart.loadSettings(QStringLiteral("emptygroup"));
    QVERIFY(chart.simpleView());
    QVERIFY(!chart.onlyCenters());
    chart.setSimpleView(false);
    chart.setOnlyCenters(true);
    chart.saveSettings(QStringLiteral("chakrawidget"));
    // The keys are spelled differently in case, simpleview and onlyCenters; both are read from the
    // group passed to saveSettings.
    QCOMPARE(AppConfig::instance()->value("chakrawidget/simpleview").toBool(), false);
    QCOMPARE(AppConfig::instance()->value("chakrawidget/onlyCenters").toBool(), true);

    ChakraWidget other;
    other.loadSettings(QStringLiteral("chakrawidget"));
    QVERIFY(!other.simpleView());
    QVERIFY(other.onlyCenters());
    // The view settings outlive clear.
    other.clear();
    QVERIFY(!other.simpleView());
}

void TestChakraWidget::pictureSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("attachLegend");
    QTest::addColumn<bool>("withLegend");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    // Width -1 takes the default 900x650 whatever the height.
    QTest::newRow("default size") << -1 << 300 << 1.0 << false << false << QSize(900, 650) << 1.0;
    QTest::newRow("scaled") << 400 << 300 << 2.0 << false << false << QSize(800, 600) << 2.0;
    // 333 * 1.5 = 499.5 rounds to 500 and 100 * 1.5 = 150; the ratio stays at the scale.
    QTest::newRow("rounded") << 333 << 100 << 1.5 << false << false << QSize(500, 150) << 1.5;
    // A legend is only joined when one is attached and one is wanted; otherwise the plain chart is
    // returned.
    QTest::newRow("legend wanted, none attached")
        << 400 << 300 << 1.0 << false << true << QSize(400, 300) << 1.0;
    QTest::newRow("legend attached, not wanted")
        << 400 << 300 << 2.0 << true << false << QSize(800, 600) << 2.0;
    // Width: chart, 10 pixels, legend; the joined picture has ratio 1.
    QTest::newRow("legend joined") << 400 << 300 << 2.0 << true << true << QSize() << 1.0;
}

void TestChakraWidget::pictureSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, scale);
    QFETCH(bool, attachLegend);
    QFETCH(bool, withLegend);
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    ChakraWidget chart;
    LegendWidget legend;
    if (attachLegend)
        chart.setLegendWidget(&legend);
    QVERIFY(chart.addExperiment(&m_ann, "Ann"));
    QVERIFY(chart.addExperiment(&m_bob, "Bob"));
    chart.updateLegend();
    const QPixmap picture = chart.toPixmap(width, height, scale, withLegend, false);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    if (size.isValid()) {
        QCOMPARE(picture.size(), size);
        return;
    }
    // Rendered at the same scale so its size matches the legend part of the joined picture.
    const QPixmap legendPicture = renderLegendPixmap(&legend, scale, false);
    QCOMPARE(picture.width(), qRound(width * scale) + 10 + legendPicture.width());
    QCOMPARE(picture.height(), std::max(qRound(height * scale), legendPicture.height()));
    // The gap between them is white.
    const QImage image = picture.toImage();
    // 800 + 5 falls in the middle of the 10-pixel gap.
    QVERIFY(isWhite(image.pixel(qRound(width * scale) + 5, 10)));
}

void TestChakraWidget::savedPictureReadsBackAsPng()
{
    ChakraWidget chart;
    QVERIFY(chart.addExperiment(&m_ann, "Ann"));
    const QString file = m_dir.filePath(QStringLiteral("chakras.png"));
    QVERIFY(chart.saveImage(file, 450, 325, true, true));
    // pngHeader reads the size stored in the written file, so the requested 450x325 must reach the
    // file.
    QCOMPARE(pngHeader(file), QStringLiteral("450 325"));
    // A path in a folder that does not exist makes the save fail and return false.
    QVERIFY(!chart.saveImage(m_dir.filePath(QStringLiteral("missing/folder/x.png")), -1, -1, false,
                             false));
}

void TestChakraWidget::selectedSetIsFilled_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("centers");
    QTest::newRow("simple view") << true << false;
    QTest::newRow("coloured view") << false << false;
    QTest::newRow("centres view") << true << true;
}

void TestChakraWidget::selectedSetIsFilled()
{
    QFETCH(bool, simple);
    QFETCH(bool, centers);
    ChakraWidget chart;
    chart.setSimpleView(simple);
    chart.setOnlyCenters(centers);
    QVERIFY(chart.addExperiment(&m_bob, "Bob"));
    // Ann is added last, so her set is the selected one; Bob, added first, has palette colour 0.
    QVERIFY(chart.addExperiment(&m_ann, "Ann"));
    const QImage image = chart.toPixmap(900, 650, 1, false, false).toImage();
    QCOMPARE(image.size(), QSize(900, 650));
    ChakraWidgetPrivate *d = chart.d();
    // The widget was never shown, so painting the private object at 900x650 gives it the layout
    // the picture was drawn with, for the coordinates below.
    paintOnScreen(d, QSize(900, 650)); // the layout of the picture
    const QColor heart = ChakraInformation::instance()->chakras().at(3)->color();
    // Ann's heart chakra (selected): value 6 at asymmetry -1; Bob's (an outline): value 4 at 0.5.
    if (simple && !centers) {
        // The lit ball: its colour darkens towards the rim.
        const QColor ball = image.pixelColor(d->xOfAsymmetry(-1) - d->radiusOf(6) / 2 + 3,
                                             d->rowY(3) - d->radiusOf(6) / 2 + 3);
        QVERIFY(!isWhite(ball.rgb()));
        QVERIFY(ball.green() > 60);
    } else {
        // The glowing disc or the flat translucent one.
        QVERIFY(colourNear(image, d->xOfAsymmetry(-1), d->rowY(3), heart, centers ? 120 : 30));
    }
    // The other set is a circle in its colour.
    const int bobX = d->xOfAsymmetry(0.5);
    // One radius right of Bob's centre lies on his circle; half a radius inside and 5 pixels up
    // shows that circle is not filled.
    QVERIFY(hueNear(image, bobX + d->radiusOf(4), d->rowY(3), chartPaletteColor(0)));
    QVERIFY(!hueNear(image, bobX + d->radiusOf(4) / 2, d->rowY(3) - 5, chartPaletteColor(0)));
    if (!simple) {
        // The photograph behind everything.
        QVERIFY(image.pixelColor(450, 10).lightness() < 90);
    } else {
        QVERIFY(image.pixelColor(3, 10).lightness() > 200);
    }
}

void TestChakraWidget::bodyFollowsTheSelectedPerson()
{
    ChakraWidget chart;
    QVERIFY(chart.addExperiment(&m_ann, "Ann")); // a woman
    QVERIFY(chart.addExperiment(&m_bob, "Bob")); // a man
    // Bob was added last and is selected, so this draws a man's body.
    const QImage man = chart.toPixmap(900, 650, 1, false, false).toImage();
    chart.currentLegendRowChanged(0);
    const QImage woman = chart.toPixmap(900, 650, 1, false, false).toImage();
    // A legend row of -1 selects no set: the body comes from set 0, Ann, and no disc is filled.
    chart.currentLegendRowChanged(-1); // out of range: set 0's body, no filled set
    const QImage none = chart.toPixmap(900, 650, 1, false, false).toImage();
    QVERIFY(man != woman);
    ChakraWidget empty;
    // A chart with no sets draws the man's body.
    const QImage emptyMan = empty.toPixmap(900, 650, 1, false, false).toImage();
    // The pictures differ only by the body: compare a column of the body without discs.
    auto column = [](const QImage &image, int x) {
        QVector<QRgb> pixels;
        for (int y = 0; y < image.height(); ++y)
            pixels.append(image.pixel(x, y));
        return pixels;
    };
    // A column through the body left of the centre that no disc of either fixture touches.
    ChakraWidgetPrivate layout;
    QVERIFY(layout.addExperiment(&m_ann, "Ann", false));
    QVERIFY(layout.addExperiment(&m_bob, "Bob", false));
    paintOnScreen(&layout, QSize(900, 650));
    int x = -1;
    // Walks left from 60 pixels left of the centre, stopping at the first free column or at 300.
    for (int candidate = layout.geometry().centerX - 60; x < 0 && candidate > 300; --candidate) {
        bool free = true;
        for (const ChakraSet &set : layout.chakraSets()) {
            for (int i = 0; i < 7; ++i) {
                // A column is free when it lies more than 3 pixels beyond every disc's radius of
                // both sets, keeping antialiased rims out of it.
                free = free
                    && std::abs(candidate - layout.xOfAsymmetry(set.asymmetries[std::size_t(i)]))
                        > layout.radiusOf(set.values[std::size_t(i)]) + 3;
            }
        }
        if (free)
            x = candidate;
    }
    QVERIFY(x > 0);
    // With discs excluded, the columns differ only by the body: Ann's body with or without a
    // filled set gives the same pixels, and the empty chart's man gives different ones.
    QVERIFY(column(none, x) == column(woman, x));
    QVERIFY(column(emptyMan, x) != column(woman, x));
}

void TestChakraWidget::numbersInTheLanguagesDigits_data()
{
    // The chart as the comparison shows it and hands it to its report: the selected scan's
    // alignment above it, in both views (the centres numbered 1 to 7).
    QTest::addColumn<bool>("centres");
    QTest::newRow("chakras") << false;
    QTest::newRow("nervous centres") << true;
}

void TestChakraWidget::numbersInTheLanguagesDigits()
{
    QFETCH(bool, centres);
    const QLocale before;
    // Arabic (Egypt) writes numbers in Arabic-Indic digits.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    ChakraWidget chart;
    chart.setOnlyCenters(centres);
    chart.setShowAlignment(true);
    QVERIFY(chart.addExperiment(&m_ann, "Ann", false));
    chart.currentLegendRowChanged(0);
    // Records each string the painter draws instead of rasterising it.
    TextRecordingDevice device(QSize(900, 650));
    QPainter painter(&device);
    chart.render(&painter, QRect(0, 0, 900, 650));
    painter.end();
    // Restored before any check, so a failing check cannot leave the locale changed for later
    // tests.
    QLocale::setDefault(before);

    // The painter draws a line in runs of one direction: Arabic-Indic digits are a run of their
    // own.
    const QStringList painted = device.strings();
    // Joined first because the label and its digits are painted as separate runs.
    QVERIFY2(painted.join(QString()).contains(QStringLiteral("Alignment \u0667\u0663%")),
             qPrintable(painted.join(QStringLiteral(" | "))));
    if (centres)
        QVERIFY2(painted.contains(QStringLiteral("\u0667")),
                 qPrintable(painted.join(QStringLiteral(" | "))));
    QStringList latin;
    for (const QString &text : painted)
        if (text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            latin << text;
    // No painted string may contain an ASCII digit, in either view.
    QVERIFY2(latin.isEmpty(), qPrintable(latin.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestChakraWidget)
#include "tst_chakrawidget.moc"
