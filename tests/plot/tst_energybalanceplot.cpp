/*
 * Checks how EnergyBalancePlot sets up its energy (y) axis and its symbolic organ (x) axis. For a
 * new plot, the energy axis runs 0 to 10 with five translucent zones. setOrganEnergies and
 * setLeftRightEnergies refit the axis maximum, the tick count and the top zone's end to the data,
 * while addEnergySeries only ever grows the axis. Bars get their rectangles when the plot is
 * painted, so tests that compare bar positions render with toPixmap first. anyPixelOf and
 * whiteImage come from the plotcanvas.h helpers.
 */
#include "plotcanvas.h"

#include "plot/energybalanceplot.h"
#include "plot/qplotgradienthistogram.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"

#include <QtTest>

namespace {

// An unchecked static_cast. It holds only while the plot's y axis is a QPlotNumericAxis, which
// every test here relies on.
QPlotNumericAxis *energyAxis(EnergyBalancePlot &plot)
{
    return static_cast<QPlotNumericAxis *>(plot.yAxis());
}

} // namespace

class TestEnergyBalancePlot : public QObject
{
    Q_OBJECT

private slots:
    void newPlot();
    void axisFollowsTheEnergies_data();
    void axisFollowsTheEnergies();
    void seriesStandSideBySide();
    void leftAndRightBars();
    void valueLabels();
    void picture();
};

// A new plot's axis has 11 ticks over 0..10, one per unit. Each zone fades from a half-transparent
// colour (alpha 128) to white. The top zone covers 8..10.
void TestEnergyBalancePlot::newPlot()
{
    EnergyBalancePlot plot;
    QPlotNumericAxis *axis = energyAxis(plot);
    QCOMPARE(axis->minimum(), 0.0);
    QCOMPARE(axis->maximum(), 10.0);
    QCOMPARE(axis->tickCount(), 11);
    QCOMPARE(axis->tickLabel(4), QStringLiteral("4.0"));
    QCOMPARE(axis->title(), QStringLiteral("Energy, J"));
    QCOMPARE(plot.xAxis()->kind(), int(QPlotAxis::Symbolic));
    QCOMPARE(plot.xAxisTitle(), QStringLiteral("Organ"));
    QVERIFY(plot.isLegendVisible());
    QStringList names;
    for (const PlotAxisZone &zone : axis->zones()) {
        names << zone.style.text;
        QCOMPARE(zone.style.fillColor.alpha(), 128);
        QCOMPARE(zone.style.secondColor, QColor(Qt::white));
    }
    QCOMPARE(names, QStringList({ "Very low", "Low", "Normal", "High", "Very high" }));
    QCOMPARE(axis->zones().at(2).style.fillColor.rgb(), QColor(0xB3, 0xD7, 0x9C).rgb());
    QCOMPARE(axis->zones().at(4).from, 8.0);
    QCOMPARE(axis->zones().at(4).to, 10.0);
}

// The maximum is the largest energy rounded up to a whole number, with ticks half a unit apart.
// For example, 12.3 gives 13 and 13 / 0.5 + 1 = 27 ticks, 3.1 gives 4 and 9 ticks, and 6 stays 6
// with 13 ticks. For 1e12 the tick count stops at 201 instead of growing with the value.
void TestEnergyBalancePlot::axisFollowsTheEnergies_data()
{
    QTest::addColumn<QVector<double>>("energies");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("zoneEnd");
    QTest::newRow("up to 12.3") << QVector<double> { 1, 12.3, 4 } << 13.0 << 27 << 13.0;
    QTest::newRow("up to 3.1") << QVector<double> { 3.1, 0.5 } << 4.0 << 9 << 4.0;
    QTest::newRow("whole number") << QVector<double> { 6 } << 6.0 << 13 << 6.0;
    // No energies, or none above 0, keep the first 0..10 axis.
    QTest::newRow("empty") << QVector<double>() << 10.0 << 11 << 10.0;
    QTest::newRow("all zero") << QVector<double> { 0, 0 } << 10.0 << 11 << 10.0;
    QTest::newRow("huge value bounds the ticks") << QVector<double> { 1e12 } << 1e12 << 201 << 1e12;
}

void TestEnergyBalancePlot::axisFollowsTheEnergies()
{
    QFETCH(QVector<double>, energies);
    QFETCH(double, maximum);
    QFETCH(int, ticks);
    QFETCH(double, zoneEnd);
    EnergyBalancePlot plot;
    // A first call that moves the axis elsewhere: the second one sets it again, also downwards.
    plot.setOrganEnergies({ "a" }, { 20.5 });
    QStringList names;
    for (int i = 0; i < energies.size(); ++i)
        names << QStringLiteral("organ %1").arg(i);
    // The second call must set the axis from these energies alone, even where that lowers the
    // maximum left at 21 by the 20.5 call.
    plot.setOrganEnergies(names, energies);
    QPlotNumericAxis *axis = energyAxis(plot);
    QCOMPARE(axis->minimum(), 0.0);
    QCOMPARE(axis->maximum(), maximum);
    QCOMPARE(axis->tickCount(), ticks);
    // Only the top zone's end follows the maximum. Its start stays at 8, so with a maximum of 4 it
    // runs from 8 down to 4.
    QCOMPARE(axis->zones().last().to, zoneEnd);
    QCOMPARE(axis->zones().last().from, 8.0);
    // The lower zones keep their ends.
    QCOMPARE(axis->zones().at(3).to, 8.0);
    QCOMPARE(static_cast<QPlotSymbolicAxis *>(plot.xAxis())->labels(), names);
    // Empty energies add no histogram, so the count is 0. Any other input adds exactly one.
    QCOMPARE(plot.plotCount(), energies.isEmpty() ? 0 : 1);
    // Whatever the axis, the plot paints.
    QVERIFY(!plot.toPixmap(600, 400, 1).isNull());
}

// Series added one after another share each organ's slot. The axis grows only when a series
// exceeds the current maximum: 11.5 gives 12 and 12 / 0.5 + 1 = 25 ticks, while {3, 4} and {1, 1}
// leave it unchanged.
void TestEnergyBalancePlot::seriesStandSideBySide()
{
    EnergyBalancePlot plot;
    plot.setOrganNames({ "Liver", "Heart" });
    plot.addEnergySeries({ 3, 4 }, QColor(Qt::red));
    QCOMPARE(energyAxis(plot)->maximum(), 10.0);
    QCOMPARE(energyAxis(plot)->tickCount(), 11);
    plot.addEnergySeries({ 11.5, 2 }, QColor(Qt::blue));
    QCOMPARE(energyAxis(plot)->maximum(), 12.0);
    QCOMPARE(energyAxis(plot)->tickCount(), 25);
    QCOMPARE(energyAxis(plot)->zones().last().to, 12.0);
    // A smaller series later leaves the axis alone.
    plot.addEnergySeries({ 1, 1 }, QColor(Qt::green));
    QCOMPARE(energyAxis(plot)->maximum(), 12.0);
    QCOMPARE(plot.plotCount(), 3);
    // dynamic_cast, so the QVERIFY below catches a plot item of another class. The later
    // static_cast on item 1 relies on this check having passed for the same kind of item.
    auto *first = dynamic_cast<QPlotHistogram *>(plot.plotAt(0));
    QVERIFY(first);
    QCOMPARE(first->name(), QStringLiteral("energy"));
    QCOMPARE(first->pen().color(), QColor(Qt::red));
    QVERIFY(first->labelsAbove());
    // Bar rectangles exist only after painting. The first series' right edge plus one equals the
    // second's left edge, so series within a group touch with no gap.
    plot.toPixmap(900, 650, 1);
    auto *second = static_cast<QPlotHistogram *>(plot.plotAt(1));
    QCOMPARE(first->bars().at(0).rect.right() + 1, second->bars().at(0).rect.left());
}

// Each organ gets a triple. The first two values feed the "left" and "right" gradient histograms,
// in that order. The third value picks the bar colour, as the existing comment says.
void TestEnergyBalancePlot::leftAndRightBars()
{
    EnergyBalancePlot plot;
    plot.setLeftRightEnergies({ "Lungs", "Heart" }, { { 2, 3, 50 }, { 5, 9.2, 80 } });
    QCOMPARE(plot.plotCount(), 2);
    auto *left = dynamic_cast<QPlotGradientHistogram *>(plot.plotAt(0));
    auto *right = dynamic_cast<QPlotGradientHistogram *>(plot.plotAt(1));
    QVERIFY(left && right);
    QCOMPARE(left->name(), QStringLiteral("left"));
    QCOMPARE(right->name(), QStringLiteral("right"));
    QCOMPARE(left->firstColor(), QColor(0xE8, 0x7D, 0x1D));
    QCOMPARE(left->secondColor(), QColor(0xE8, 0x7D, 0x1D).darker(200));
    QCOMPARE(right->firstColor(), QColor(0x00, 0x96, 0xD6));
    // Below 80 the bars take the item gradient; at 80 they are pale.
    QVERIFY(!left->bars().at(0).colour.isValid());
    QCOMPARE(left->bars().at(1).colour.alpha(), 64);
    // rgb() drops the alpha, so this only shows that the pale bar keeps the item's own colour,
    // made translucent.
    QCOMPARE(right->bars().at(1).colour.rgb(), QColor(0x00, 0x96, 0xD6).rgb());
    // The largest energy, 9.2, fits an axis up to 10 with 21 half-unit ticks, unlike the 11
    // whole-unit ticks of a new plot. The third values (50, 80) do not enter the axis.
    QCOMPARE(energyAxis(plot)->maximum(), 10.0);
    QCOMPARE(energyAxis(plot)->tickCount(), 21);
    QVERIFY(!left->valueLabelsVisible());
    plot.toPixmap(900, 650, 1);
    // After painting, the left histogram's bar lies wholly to the left of the right histogram's
    // bar for the same organ.
    QVERIFY(left->bars().at(0).rect.right() < right->bars().at(0).rect.left());
}

// The visibility set by setValuesVisible outlasts replacing the plot items. The histogram built
// later by setOrganEnergies shows labels too, formatted with two decimals.
void TestEnergyBalancePlot::valueLabels()
{
    EnergyBalancePlot plot;
    plot.setLeftRightEnergies({ "Lungs" }, { { 2, 3, 50 } });
    plot.setValuesVisible(true);
    QVERIFY(plot.plotAt(0)->valueLabelsVisible());
    QVERIFY(plot.plotAt(1)->valueLabelsVisible());
    plot.setOrganEnergies({ "Liver" }, { 3.14159 });
    QVERIFY(plot.plotAt(0)->valueLabelsVisible());
    // With this format, 3.14159 is labelled as 3.14.
    QCOMPARE(plot.plotAt(0)->labelFormat(), QStringLiteral("%.2f"));
    plot.setValuesVisible(false);
    QVERIFY(!plot.plotAt(0)->valueLabelsVisible());
}

// The 12.3 energy raises the axis to 13, so every bar and all five zones fit in the picture.
void TestEnergyBalancePlot::picture()
{
    EnergyBalancePlot plot;
    plot.setOrganEnergies({ "Liver", "Heart", "Lungs" }, { 3.14159, 7.5, 12.3 });
    const QImage image = plot.toPixmap(600, 400, 1).toImage();
    // The bars in their colour, the zones behind them.
    QVERIFY(anyPixelOf(image, image.rect(), QColor(0x00, 0x96, 0xD6)));
    QColor veryLow(0xE6, 0x85, 0x9F);
    veryLow.setAlpha(128);
    // The expected zone pixel comes from painting the half-transparent colour over white in a 1×1
    // image. This is the same blend the plot produces over its white background, so the search
    // below can compare exact colours.
    QImage zone = whiteImage(1, 1);
    {
        QPainter painter(&zone);
        painter.fillRect(zone.rect(), veryLow);
    }
    QVERIFY(anyPixelOf(image, image.rect(), QColor(zone.pixel(0, 0))));
}

QTEST_MAIN(TestEnergyBalancePlot)
#include "tst_energybalanceplot.moc"
