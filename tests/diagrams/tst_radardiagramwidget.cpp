/*
 * Checks the radar chart widget against three scan fixtures that initTestCase loads once. Each
 * test builds its own chart and adds enneagram series. It then either paints the chart into a
 * white image through paintChart or records the text a painter draws, and checks the axes, series,
 * badge geometry, pixels, signals and pictures. The badge rectangles are set only when the chart
 * is painted or grabbed, so a test paints before it reads them. The application font is fixed
 * first so that text widths, and the sizes derived from them, stay the same from run to run.
 */
#include "../core/completelanguages.h"
#include "chartplacementcheck.h"
#include "radarbadgecheck.h"
#include "core/imageutils.h"
#include "core/ui/thememanager.h"
#include "tests/paintedtext.h"
#include "tests/textrecorder.h"
#include "data/datafile.h"
#include "chartpicturetools.h"
#include "diagrams/radardiagramwidget.h"
#include "params/enneagramparams.h"
#include "widgets/chartpalette.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

// The directory macro is a string literal pasted in front of the folder at compile time, so every
// fixture resolves under the chakrawidget test data folder.
QString fixture(const QString &name)
{
    return QStringLiteral(LUMIVEX_TEST_DATA_DIR "/chakrawidget/") + name;
}

// Number of non-white pixels in the rectangle.
int inkIn(const QImage &image, const QRect &rect)
{
    // The rectangle is first cut to the image, so a box that runs past an edge counts only the
    // pixels it really covers, and a box wholly outside gives 0; top/bottom and left/right are
    // inclusive, hence the <= loops.
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += isWhite(image.pixel(x, y)) ? 0 : 1;
    }
    return count;
}

// The chart's 14-pixel font as the painter sizes it for the picture.
QFont chartFont(const QImage &image)
{
    QFont font = QApplication::font();
    // Integer arithmetic truncates: at 96 dpi, 14 * 72 / 96 = 1008 / 96 = 10 points, not 10.5, and
    // the measurements here must use that same truncated size.
    font.setPointSize(14 * 72 / image.logicalDpiY());
    return font;
}

QImage paintChart(RadarDiagramWidget *chart, const QSize &size)
{
    // Filled white, so any pixel the chart draws counts as ink for isWhite and inkIn.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The corners passed are inclusive, so a 650-pixel image gives 0..649 on each side.
    chart->paintChart(&painter, 0, 0, size.width() - 1, size.height() - 1, false);
    return image;
}

} // namespace

// The fixtures and the temporary folder live in the test object for all slots, and each slot makes
// its own chart, so no chart state carries over between tests.
class TestRadarDiagramWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { ThemeManager::destroyInstance(); }
    void addEnneagram();
    void refusesUnloadedScores();
    void secondSeriesIsSelectedAndFilled();
    void removeEmptyAxes_data();
    void removeEmptyAxes();
    void clearKeepsAxesUntilTheNextEnneagram();
    void badgesAroundTheCircle();
    void badgeNamesReadOnTheirFill();
    void badgeNamesStayInsideTheirBadges_data();
    void badgeNamesStayInsideTheirBadges();
    void smallestSizeFollowsTheNames();
    void clicksOnBadges_data();
    void clicksOnBadges();
    void hoverHighlightsBadge();
    void valuesArePercentOfTheRadius_data();
    void valuesArePercentOfTheRadius();
    void bottomAxisTextIsBelowThePoint();
    void tooFewAxesDrawNothing();
    void builder_data();
    void builder();
    void pictureSizes_data();
    void pictureSizes();
    void pictureKeepsTheScreenBadges();
    void savedPictureReadsBackAsPng();
    void numbersInTheLanguagesDigits();

private:
    // Folder for the pictures savedPictureReadsBackAsPng writes; it must be valid before any test
    // uses it.
    QTemporaryDir m_dir;
    DataFile m_ann;
    DataFile m_bob;
    // A scan without enneagram scores, used to show that adding it is refused.
    DataFile m_none;
};

void TestRadarDiagramWidget::initTestCase()
{
    // A fixed 12-pixel font keeps the name widths, and so the radius and badge sizes the tests
    // derive, the same on every machine.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    QVERIFY(m_dir.isValid());
    QVERIFY(m_ann.load(fixture("ann.lvd")));
    QVERIFY(m_bob.load(fixture("bob.lvd")));
    QVERIFY(m_none.load(fixture("nochakras.lvd")));
}

// Badges are on by default, so each axis name carries its one-based type number, for example "1. "
// before title(0).
void TestRadarDiagramWidget::addEnneagram()
{
    RadarDiagramWidget chart;
    QVERIFY(chart.isEmpty());
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    QVERIFY(!chart.isEmpty());
    QCOMPARE(chart.axes().size(), 9);
    const EnneagramParams *params = m_ann.enneagramParams();
    QCOMPARE(chart.axes().at(0).name, "1. " + params->title(0));
    QCOMPARE(chart.axes().at(8).name, "9. " + params->title(8));
    QCOMPARE(chart.axes().at(4).color, params->color(4));
    // Nothing has been painted yet, so no badge has a rectangle.
    QVERIFY(chart.axes().at(0).badgeRect.isEmpty());
    const RadarSeries &series = chart.series().at(0);
    QCOMPARE(series.name, QStringLiteral("Ann"));
    QCOMPARE(series.color, chartPaletteColor(0));
    QCOMPARE(series.comments, QStringLiteral("Morning scan"));
    QCOMPARE(series.values, QVector<double>({ 72, 55, 64, 38, 81, 47, 90, 60, 33 }));
    QCOMPARE(chart.selectedIndex(), 0);
}

void TestRadarDiagramWidget::refusesUnloadedScores()
{
    RadarDiagramWidget chart;
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    // A scan without scores and a null pointer are both refused, and neither changes the series,
    // the axes or the selection that Ann set up.
    QVERIFY(!chart.addEnneagram(&m_none, "None"));
    QVERIFY(!chart.addEnneagram(nullptr, "Nothing"));
    QCOMPARE(chart.series().size(), 1);
    QCOMPARE(chart.axes().size(), 9);
    QCOMPARE(chart.selectedIndex(), 0);
}

void TestRadarDiagramWidget::secondSeriesIsSelectedAndFilled()
{
    RadarDiagramWidget chart;
    // Badges are off here, so the pixels sampled are of the polygons and rings alone.
    chart.setAxisBadges(false);
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    QVERIFY(chart.addEnneagram(&m_bob, "Bob"));
    QCOMPARE(chart.selectedIndex(), 1);
    QCOMPARE(chart.series().at(1).color, chartPaletteColor(1));
    const QImage image = paintChart(&chart, QSize(650, 650));
    // Near the centre between the Challenger and Peacemaker axes: inside the selected polygon,
    // which is filled.
    const double angle = 2 * M_PI * 7.5 / 9 - M_PI / 2;
    const QPoint inside =
        (QPointF(325, 325) + 30 * QPointF(std::cos(angle), std::sin(angle))).toPoint();
    QVERIFY(!isWhite(image.pixel(inside)));
    // Beside the Enthusiast axis (Ann 90 %, Bob 0 %), off the axis line and the rings: only Ann's
    // polygon covers it, and as an unselected outline it leaves it white.
    const double enthusiast = 2 * M_PI * 6 / 9 - M_PI / 2 + 0.06;
    const QPoint annOnly =
        (QPointF(325, 325) + 120 * QPointF(std::cos(enthusiast), std::sin(enthusiast))).toPoint();
    QVERIFY(isWhite(image.pixel(annOnly)));
    // Selecting Ann through the legend row fills her polygon there.
    chart.currentLegendRowChanged(0);
    QCOMPARE(chart.selectedIndex(), 0);
    const QImage swapped = paintChart(&chart, QSize(650, 650));
    QVERIFY(!isWhite(swapped.pixel(annOnly)));
}

void TestRadarDiagramWidget::removeEmptyAxes_data()
{
    // kept lists one-based type numbers in axis order; both rows expect the same set, since Ann's
    // positive values do not save an axis that Bob leaves at zero.
    QTest::addColumn<bool>("withAnn");
    QTest::addColumn<QStringList>("kept");
    // Bob's third and seventh scores are 0.
    QTest::newRow("one series") << false << QStringList { "1", "2", "4", "5", "6", "8", "9" };
    // Every axis where any series has no positive value goes.
    QTest::newRow("two series") << true << QStringList { "1", "2", "4", "5", "6", "8", "9" };
}

void TestRadarDiagramWidget::removeEmptyAxes()
{
    QFETCH(bool, withAnn);
    QFETCH(QStringList, kept);
    RadarDiagramWidget chart;
    if (withAnn)
        QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    QVERIFY(chart.addEnneagram(&m_bob, "Bob"));
    chart.removeEmptyAxes();
    QCOMPARE(chart.axes().size(), kept.size());
    const EnneagramParams *bob = m_bob.enneagramParams();
    const RadarSeries &series = chart.series().last();
    QCOMPARE(series.values.size(), kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        // Back to a zero-based type: axis i and value i must both come from that type, so the
        // survivors keep their order.
        const int type = kept.at(i).toInt() - 1;
        QCOMPARE(chart.axes().at(i).name, QStringLiteral("%1. ").arg(type + 1) + bob->title(type));
        QCOMPARE(series.values.at(i), bob->value(type));
    }
    if (withAnn)
        QCOMPARE(chart.series().first().values.at(2), m_ann.enneagramParams()->value(3));
}

void TestRadarDiagramWidget::clearKeepsAxesUntilTheNextEnneagram()
{
    RadarDiagramWidget chart;
    LegendWidget legend;
    chart.setLegendWidget(&legend);
    QVERIFY(chart.addEnneagram(&m_bob, "Bob"));
    // The legend fills only on updateLegend, one row per series.
    chart.updateLegend();
    QCOMPARE(legend.rowCount(), 1);
    // removeEmptyAxes drops Bob's two zero axes, leaving seven; clear then empties the series, the
    // selection and the legend but leaves those seven axes in place.
    chart.removeEmptyAxes();
    chart.clear();
    QCOMPARE(chart.selectedIndex(), -1);
    QVERIFY(chart.isEmpty());
    QCOMPARE(legend.rowCount(), 0);
    QCOMPARE(chart.axes().size(), 7);
    // Without badges the names carry no number.
    chart.setAxisBadges(false);
    // The next enneagram rebuilds all nine axes, here without the number prefix.
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    QCOMPARE(chart.axes().size(), 9);
    QCOMPARE(chart.axes().at(0).name, m_ann.enneagramParams()->title(0));
}

void TestRadarDiagramWidget::badgesAroundTheCircle()
{
    RadarDiagramWidget chart;
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    // Painting is what places the badges; the image itself is not needed.
    paintChart(&chart, QSize(650, 650));
    const QVector<RadarAxis> &axes = chart.axes();
    // One side length for every badge, taken from the first and compared exactly below.
    const double side = axes.at(0).badgeRect.width();
    QVERIFY(side > 40);
    QPointF previous;
    for (int i = 0; i < axes.size(); ++i) {
        const QRectF &badge = axes.at(i).badgeRect;
        QCOMPARE(badge.width(), side);
        QCOMPARE(badge.height(), side);
        // Every badge centre lies at the same distance from the chart's centre, clockwise from
        // the top.
        const QPointF offset = badge.center() - QPointF(325, 325);
        const double angle = std::atan2(offset.y(), offset.x());
        const double expected = 2 * M_PI * i / 9 - M_PI / 2;
        // remainder wraps the difference into [−π, π], so an atan2 result of −π/2 still matches an
        // expected 3π/2.
        QVERIFY(std::abs(std::remainder(angle - expected, 2 * M_PI)) < 1e-6);
        // Equal distance from the centre to consecutive badges means all nine share one circle.
        if (i > 0)
            QVERIFY(std::abs(std::hypot(offset.x(), offset.y())
                             - std::hypot(previous.x(), previous.y()))
                    < 1e-6);
        previous = offset;
    }
    // The first badge sits straight above the centre, on the vertical through x = 325, wholly
    // above it.
    QVERIFY(std::abs(axes.at(0).badgeRect.center().x() - 325) < 1e-6);
    QVERIFY(axes.at(0).badgeRect.bottom() < 325);
}

// Each badge's white name keeps a text's contrast on the badge as drawn.
void TestRadarDiagramWidget::badgeNamesReadOnTheirFill()
{
    RadarDiagramWidget chart;
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    const QImage image = paintChart(&chart, QSize(650, 650));
    const QVector<RadarAxis> &axes = chart.axes();
    QCOMPARE(axes.size(), 9);
    for (const RadarAxis &axis : axes) {
        // A 20 % inset on each side samples the middle of the badge, where the name is, and leaves
        // out its edge.
        const double inset = axis.badgeRect.width() * 0.2;
        const QRect inside =
            axis.badgeRect.adjusted(inset, inset, -inset, -inset).toRect();
        const QString problem = paintedTextShortfall(image, inside);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

// In every language, each name stays whole inside its own badge and under no other, with the
// series' value below it: at the least size the chart asks for, in the report's picture and in
// the saved picture. The longest names (Russian "5. Исследователь", Japanese
// "9. 平和をもたらす人") once ran out of their badges, and in a small chart under their neighbours.
void TestRadarDiagramWidget::badgeNamesStayInsideTheirBadges_data()
{
    QTest::addColumn<QString>("code");
    // In the rows below, an invalid size means the chart's own minimumSizeHint.
    QTest::addColumn<QSize>("size"); // invalid: the least the chart asks for
    QTest::addColumn<bool>("values"); // off: the names alone, as the compare report has them
    // The empty code stands for English, with no translator installed; the size check keeps a
    // missing language list from passing as zero rows.
    const QStringList codes = QStringList { QString() } + completeLanguages();
    QVERIFY(codes.size() > 20);
    for (const QString &code : codes) {
        const QString language = code.isEmpty() ? QStringLiteral("en") : code;
        // Rows are named "language, where", for example "ru, smallest", so a failure names both.
        const auto row = [&language](const char *where) -> QTestData & {
            return QTest::newRow(qPrintable(language + QStringLiteral(", ") + where));
        };
        row("smallest") << code << QSize() << true;
        row("report") << code << QSize(500, 500) << true;
        row("compare report") << code << QSize(500, 500) << false;
        row("picture") << code << QSize(650, 650) << true;
    }
}

void TestRadarDiagramWidget::badgeNamesStayInsideTheirBadges()
{
    QFETCH(QString, code);
    QFETCH(QSize, size);
    QFETCH(bool, values);
    QTranslator translation;
    if (!code.isEmpty()) {
        // Translations come from the application's resources; a missing file fails the row before
        // anything is drawn.
        QVERIFY(translation.load(QStringLiteral(":/lang/lumivex_%1.qm").arg(code)));
        QCoreApplication::installTranslator(&translation);
    }
    // The guard removes the translator on every way out, a failing QVERIFY included, so the next
    // row starts in English.
    const auto english =
        qScopeGuard([&translation] { QCoreApplication::removeTranslator(&translation); });
    RadarDiagramWidget chart;
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    if (!values)
        chart.setSelectedIndex(-1);
    if (!size.isValid())
        size = chart.minimumSizeHint();
    QVERIFY(size.width() > 0 && size.height() > 0);
    // The block ends the painter before the recorded texts are read.
    TextRecordingDevice device(size);
    {
        QPainter painter(&device);
        painter.setFont(chart.font());
        chart.paintChart(&painter, 0, 0, size.width() - 1, size.height() - 1, false);
    }
    // The recorded strings and their places are checked against each axis's badge rectangle by the
    // shared badge check.
    const QStringList faults = RadarCheck::badgeFaults(chart, device.texts());
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 x %2: %3")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(faults.join(QStringLiteral("; ")))));
    // The badges keep clear of each other.
    const QVector<RadarAxis> &axes = chart.axes();
    for (int i = 0; i < axes.size(); ++i) {
        const QRectF &badge = axes.at(i).badgeRect;
        // The modulo pairs the last badge with the first, closing the ring.
        const QRectF &next = axes.at((i + 1) % axes.size()).badgeRect;
        QVERIFY2(QLineF(badge.center(), next.center()).length() >= badge.width(),
                 qPrintable(QStringLiteral("badges %1 and %2 overlap")
                                .arg(i + 1)
                                .arg((i + 1) % axes.size() + 1)));
    }
}

// The chart asks for more room for longer names, and in a layout it gets it.
void TestRadarDiagramWidget::smallestSizeFollowsTheNames()
{
    // The chart sits in a layout so that its minimumSizeHint is enforced when the holder is shown.
    QWidget holder;
    auto *layout = new QVBoxLayout(&holder);
    auto *chart = new RadarDiagramWidget(&holder);
    layout->addWidget(chart);
    // With no axes yet, the chart asks for no particular size.
    QVERIFY(!chart->minimumSizeHint().isValid());
    QVERIFY(chart->addEnneagram(&m_ann, "Ann"));
    const QSize english = chart->minimumSizeHint();
    QVERIFY(english.width() > 160);
    chart->clear();
    QTranslator translation;
    // The translator is installed only while Ann is added; the Russian hint still holds
    // afterwards, so the names are taken when the series is added.
    QVERIFY(translation.load(QStringLiteral(":/lang/lumivex_ru.qm")));
    QCoreApplication::installTranslator(&translation);
    QVERIFY(chart->addEnneagram(&m_ann, "Ann"));
    QCoreApplication::removeTranslator(&translation);
    const QSize russian = chart->minimumSizeHint();
    QVERIFY2(russian.width() > english.width(),
             qPrintable(QStringLiteral("%1 wide in Russian, %2 in English")
                            .arg(russian.width())
                            .arg(english.width())));
    // 50 × 50 is well under the hint; the layout has to grow the chart, and QTRY_VERIFY waits for
    // that resize.
    holder.resize(50, 50);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QTRY_VERIFY(chart->width() >= russian.width() && chart->height() >= russian.height());
}

void TestRadarDiagramWidget::clicksOnBadges_data()
{
    // An axis of −1 clicks the centre, outside every badge; a reported value of −1 means no
    // clicked signal is expected.
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("reported");
    QTest::newRow("top badge") << 0 << int(Qt::LeftButton) << 0;
    QTest::newRow("sixth badge") << 5 << int(Qt::LeftButton) << 5;
    QTest::newRow("outside every badge") << -1 << int(Qt::LeftButton) << -1;
    QTest::newRow("right button") << 3 << int(Qt::RightButton) << -1;
}

void TestRadarDiagramWidget::clicksOnBadges()
{
    QFETCH(int, axis);
    QFETCH(int, button);
    QFETCH(int, reported);
    RadarDiagramWidget chart;
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    chart.resize(650, 650);
    // Grabbing paints offscreen, which sets the badge rectangles without showing the window.
    chart.grab();
    QSignalSpy spy(&chart, &RadarDiagramWidget::clicked);
    const QPoint at =
        axis >= 0 ? chart.axes().at(axis).badgeRect.center().toPoint() : QPoint(325, 325);
    QTest::mouseClick(&chart, Qt::MouseButton(button), {}, at);
    // A right-button click on a badge emits nothing; a left click emits once, with the axis index.
    QCOMPARE(spy.count(), reported >= 0 ? 1 : 0);
    if (reported >= 0)
        QCOMPARE(spy.at(0).at(0).toInt(), reported);
}

void TestRadarDiagramWidget::hoverHighlightsBadge()
{
    RadarDiagramWidget chart;
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    chart.resize(650, 650);
    // The chart is shown so that the mouse moves below reach it as real hover events.
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.grab();
    const QRectF badge = chart.axes().at(7).badgeRect;
    // Four pixels in from the badge's right edge, away from the white name in its middle.
    const QPoint edge = (badge.center() + QPointF(badge.width() / 2 - 4, 0)).toPoint();
    const QImage before = chart.grab().toImage();
    QTest::mouseMove(&chart, badge.center().toPoint());
    QVERIFY(chart.axes().at(7).hover);
    // Exactly one axis is hovered at a time.
    QCOMPARE(std::count_if(chart.axes().begin(), chart.axes().end(),
                           [](const RadarAxis &a) { return a.hover; }),
             1);
    // The hovered badge is drawn lighter (a dark blue one: the light ones are only as light as
    // their white name allows, hovered or not).
    const QImage hovered = chart.grab().toImage();
    QVERIFY(hovered.pixelColor(edge).lightness() > before.pixelColor(edge).lightness());
    // Leaving the badge for the centre clears the hover; a Leave event clears it too.
    QTest::mouseMove(&chart, QPoint(325, 325));
    QVERIFY(!chart.axes().at(7).hover);
    QTest::mouseMove(&chart, badge.center().toPoint());
    QVERIFY(chart.axes().at(7).hover);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chart, &leave);
    QVERIFY(!chart.axes().at(7).hover);
}

void TestRadarDiagramWidget::valuesArePercentOfTheRadius_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("beyondTheRim");
    QTest::newRow("120 % lies outside the outer circle") << 120.0 << true;
    QTest::newRow("80 % stays inside") << 80.0 << false;
}

void TestRadarDiagramWidget::valuesArePercentOfTheRadius()
{
    QFETCH(double, value);
    QFETCH(bool, beyondTheRim);
    RadarDiagramWidget chart;
    chart.setAxisBadges(false);
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    RadarSeries series;
    // A second series with every value the same; at 9 values it matches Ann's nine axes.
    series.values = QVector<double>(9, value);
    series.color = Qt::blue;
    chart.addSeries(series);
    const QImage image = paintChart(&chart, QSize(650, 650));
    // The outer circle's radius: half of the room left by the widest name (the chart's font) on
    // both sides, or by two text lines and 32 pixels above and below.
    const QFontMetricsF metrics(chartFont(image), &image);
    double widest = 0;
    for (const RadarAxis &axis : chart.axes())
        widest = std::max(widest, metrics.horizontalAdvance(axis.name));
    // With, say, a widest name of 100 pixels and a "0" of 6, each side box is 106 wide, leaving
    // 650 − 212 = 438; with a 13-pixel line, 650 − 26 − 32 = 592; the radius is then min(438, 592)
    // / 2 = 219.
    const double boxWidth = widest + metrics.horizontalAdvance("0");
    const double radius = std::min(650 - 2 * boxWidth, 650 - 2 * metrics.height() - 32) / 2;
    // The outer circle is where it is computed to be.
    QVERIFY(!isWhite(image.pixel(325 + 40, qRound(325 - std::sqrt(radius * radius - 1600)))));
    // Half-way between axes 0 and 1, a little outside the outer circle.
    const double angle = M_PI / 9 - M_PI / 2;
    const QPointF outside =
        QPointF(325, 325) + radius * 1.06 * QPointF(std::cos(angle), std::sin(angle));
    QCOMPARE(!isWhite(image.pixel(outside.toPoint())), beyondTheRim);
}

void TestRadarDiagramWidget::bottomAxisTextIsBelowThePoint()
{
    RadarDiagramWidget chart;
    chart.setAxisBadges(false);
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    RadarSeries lastEmpty;
    // The zero last value makes removeEmptyAxes drop axis 9, so eight axes remain.
    lastEmpty.values = { 50, 50, 50, 50, 50, 50, 50, 50, 0 };
    chart.addSeries(lastEmpty);
    chart.removeEmptyAxes();
    // With eight axes, axis 4 lies at 2π·4/8 − π/2 = π/2, straight down in screen coordinates.
    chart.clear(); // the eight axes stay; axis 4 points straight down
    QCOMPARE(chart.axes().size(), 8);
    const QImage image = paintChart(&chart, QSize(650, 650));
    // Down from the centre along the axis line and its end marker to the first white pixel.
    int end = 326;
    while (end < 650 && !isWhite(image.pixel(325, end)))
        ++end;
    QVERIFY(end > 500 && end < 640);
    const QFontMetrics metrics(chartFont(image), &image);
    const int textWidth = metrics.horizontalAdvance(chart.axes().at(4).name);
    const int height = metrics.height();
    // The name is centred below the point: ink on both sides of the axis, under the marker.
    QVERIFY(inkIn(image, QRect(325 - textWidth / 2, end, textWidth / 2, height + 10)) > 10);
    QVERIFY(inkIn(image, QRect(326, end, textWidth / 2, height + 10)) > 10);
    // Past half the name's width plus 3 pixels on either side, 200 pixels of the text band stay
    // blank, so the name is not pushed to one side.
    QCOMPARE(inkIn(image, QRect(325 + textWidth / 2 + 3, end + 2, 200, height + 8)), 0);
    QCOMPARE(inkIn(image, QRect(325 - textWidth / 2 - 203, end + 2, 200, height + 8)), 0);
}

void TestRadarDiagramWidget::tooFewAxesDrawNothing()
{
    RadarDiagramWidget chart;
    RadarSeries one;
    one.values = { 50, 50, 50, 50, 50, 50, 50, 50, 50 };
    // A series alone gives no axes to draw on, so not even rings or lines appear.
    chart.addSeries(one); // no axes at all
    const QImage image = paintChart(&chart, QSize(200, 200));
    QCOMPARE(inkIn(image, image.rect()), 0);
}

void TestRadarDiagramWidget::builder_data()
{
    QTest::addColumn<bool>("withLegend");
    QTest::newRow("alone") << false;
    QTest::newRow("beside a legend") << true;
}

void TestRadarDiagramWidget::builder()
{
    QFETCH(bool, withLegend);
    QWidget container;
    auto *layout = new QVBoxLayout(&container);
    layout->addWidget(new QLabel("above"));
    // The builder puts the chart, or its splitter with the legend, into the container's layout
    // after the existing label.
    RadarDiagramWidget *chart = createRadarDiagramWidget(&container, withLegend);
    QCOMPARE(layout->count(), 2);
    QWidget *placed = layout->itemAt(1)->widget();
    QSplitter *splitter = nullptr;
    const QString fault =
        chartPlacementFault(placed, chart, chart->legendWidget(), withLegend, &splitter);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (!withLegend)
        return;
    LegendWidget *legend = chart->legendWidget();
    QVERIFY(chart->addEnneagram(&m_ann, "Ann"));
    QVERIFY(chart->addEnneagram(&m_bob, "Bob"));
    chart->updateLegend();
    // After updateLegend there is one row per series, in order.
    QCOMPARE(legend->rowCount(), 2);
    QCOMPARE(legend->legendModel()->item(1)->text(), QStringLiteral("Bob"));
    // After updateLegend the chart's selection reads 0, although adding Bob selected him.
    QCOMPARE(chart->selectedIndex(), 0);
    // Changing the legend's current row drives the chart's selection.
    legend->setCurrentRow(1);
    QCOMPARE(chart->selectedIndex(), 1);
}

void TestRadarDiagramWidget::pictureSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("withLegend");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    // A height of −1 gives the default 650 × 650 picture; an explicit 300 × 200 at scale 3 gives
    // 900 × 600 pixels with a device pixel ratio of 3.
    QTest::newRow("default size") << 300 << -1 << 1.0 << false << QSize(650, 650) << 1.0;
    QTest::newRow("scaled") << 300 << 200 << 3.0 << false << QSize(900, 600) << 3.0;
    // With the legend joined, the ratio stays 1 and the width is checked against the legend's own
    // picture below.
    QTest::newRow("legend joined") << 300 << 200 << 2.0 << true << QSize() << 1.0;
}

void TestRadarDiagramWidget::pictureSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, scale);
    QFETCH(bool, withLegend);
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    RadarDiagramWidget chart;
    LegendWidget legend;
    chart.setLegendWidget(&legend);
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    chart.updateLegend();
    const QPixmap picture = chart.toPixmap(width, height, scale, true, withLegend);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    if (size.isValid()) {
        QCOMPARE(picture.size(), size);
        return;
    }
    const QPixmap legendPicture = renderLegendPixmap(&legend, scale, true);
    // At scale 2 the chart is 600 pixels wide, then a 10-pixel gap, then the legend picture.
    QCOMPARE(picture.width(), qRound(width * scale) + 10 + legendPicture.width());
    // x = 605 falls in that gap, which is left white.
    QVERIFY(isWhite(picture.toImage().pixel(qRound(width * scale) + 5, 5)));
}

void TestRadarDiagramWidget::pictureKeepsTheScreenBadges()
{
    RadarDiagramWidget chart;
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    chart.resize(400, 400);
    chart.grab();
    const QRectF onScreen = chart.axes().at(1).badgeRect;
    QVERIFY(!onScreen.isEmpty());
    // Drawing a picture at another size leaves the on-screen badge rectangles as they were, so
    // clicks still hit.
    chart.toPixmap(1300, 1300, 1, false, false);
    QCOMPARE(chart.axes().at(1).badgeRect, onScreen);
    QSignalSpy spy(&chart, &RadarDiagramWidget::clicked);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, onScreen.center().toPoint());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
}

void TestRadarDiagramWidget::savedPictureReadsBackAsPng()
{
    RadarDiagramWidget chart;
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    const QString file = m_dir.filePath(QStringLiteral("radar.png"));
    // −1 × −1 saves the default 650 × 650, as the PNG header read back shows.
    QVERIFY(chart.saveImage(file, -1, -1, false, false));
    QCOMPARE(pngHeader(file), QStringLiteral("650 650"));
    // A path into a folder that does not exist makes saveImage return false.
    QVERIFY(!chart.saveImage(m_dir.filePath(QStringLiteral("no/such/folder.png")), 100, 100, false,
                             false));
}

// The types' numbers on the badges and the scores' percentages, on screen and in the report's
// picture, in the language's digits.
void TestRadarDiagramWidget::numbersInTheLanguagesDigits()
{
    // The default locale is saved first and restored right after painting, so later tests keep
    // their digits.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    RadarDiagramWidget chart;
    QVERIFY(chart.addEnneagram(&m_ann, "Ann"));
    TextRecordingDevice device(QSize(650, 650));
    QPainter painter(&device);
    chart.paintChart(&painter, 0, 0, 649, 649, false);
    painter.end();
    QLocale::setDefault(before);

    // The painter draws a line in runs of one direction: Arabic-Indic digits are a run of their
    // own.
    const QString all = device.strings().join(QStringLiteral(" | "));
    // Joined with nothing between, runs the painter drew apart, such as a digit and its ". ", read
    // as one text again.
    const QString text = device.strings().join(QString());
    for (int type = 1; type <= 9; ++type) {
        // U+0660 is the Arabic-Indic digit zero, so adding the type gives that type's digit.
        const QString badge = QString(QChar(0x0660 + type)) + QStringLiteral(". ");
        QVERIFY2(text.contains(badge), qPrintable(badge + QStringLiteral(" not in: ") + all));
    }
    // No ASCII digit may appear anywhere, neither on the badges nor in the percentages.
    QVERIFY2(!all.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(all));
}

QTEST_MAIN(TestRadarDiagramWidget)
#include "tst_radardiagramwidget.moc"
