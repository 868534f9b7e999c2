/*
 * Checks EnvironmentCloudWidget, which takes an area plot and an intensity plot and draws one
 * point cloud per series for the parameter picked in its combo box. Two LinePlotWidget members are
 * filled once in initTestCase and shared by every test function, each of which builds its own
 * cloud widget from them. The tests cover the plot and axis set up per parameter, whether the
 * picked parameter survives a new addSeries call, legend rows that select a cloud, empty input,
 * and saving a PNG file.
 */
#include "diagrams/environmentcloudwidget.h"
#include "plot/lineplotwidget.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotwidget.h"
#include "widgets/legendwidget.h"

#include <QtTest>
#include <QComboBox>
#include <QTemporaryDir>

namespace {

// Adds a series called name and appends count points; point i gets base + (i % 5) * 7 + i as its
// first field and 1000 + i as its second, so base 1000 and i = 6 give 1013 and 1006.
void fill(LinePlotWidget *plot, const QString &name, int count, double base)
{
    plot->addSeries(name);
    // The new series is the last one, hence seriesCount() - 1.
    PlotSeries *series = plot->series(plot->seriesCount() - 1);
    for (int i = 0; i < count; ++i)
        series->appendPoint({ base + (i % 5) * 7 + i, 1000 + i, QString() });
}

} // namespace

class TestEnvironmentCloudWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsOneCloudPerExperiment();
    void keepsTheParameterShown();
    void legendSelectsTheCloud();
    void noSeries();
    void savesPicture();

private:
    // Both plots hold a "first" series of 25 points and a "second" of 45, added in initTestCase,
    // which QtTest runs before the other slots.
    LinePlotWidget m_area;
    LinePlotWidget m_intensity;
};

void TestEnvironmentCloudWidget::initTestCase()
{
    fill(&m_area, QStringLiteral("first"), 25, 1000);
    fill(&m_area, QStringLiteral("second"), 45, 800);
    fill(&m_intensity, QStringLiteral("first"), 25, 50);
    fill(&m_intensity, QStringLiteral("second"), 45, 40);
}

void TestEnvironmentCloudWidget::showsOneCloudPerExperiment()
{
    EnvironmentCloudWidget cloud;
    cloud.addSeries(&m_area, &m_intensity, true);
    // Three parameters, with Area first and current; index 1 is Intensity and index 2 Energy.
    QCOMPARE(cloud.parameterCombo()->count(), 3);
    QCOMPARE(cloud.currentParameterName(), QStringLiteral("Area"));
    QPlotWidget *plot = cloud.plot();
    QCOMPARE(plot->title(), QStringLiteral("Area"));
    // One plot per series; the first series' colour becomes the pen, and the clouds are drawn as
    // points with no lines.
    QCOMPARE(plot->plotCount(), 2);
    const auto *first = static_cast<const QPlotPointsArray *>(plot->plotAt(0));
    QCOMPARE(first->count(), 5);
    QCOMPARE(first->pen().color(), m_area.series(0)->color);
    QVERIFY(!first->linesVisible());
    QCOMPARE(static_cast<const QPlotPointsArray *>(plot->plotAt(1))->count(), 25);
    const auto *valueAxis = static_cast<const QPlotNumericAxis *>(plot->yAxis());
    QCOMPARE(valueAxis->title(), QStringLiteral("px"));
    // The value axis spans the range the widget worked out for the current parameter.
    QCOMPARE(valueAxis->minimum(), cloud.parameters().at(0).valueMinimum);
    QCOMPARE(valueAxis->maximum(), cloud.parameters().at(0).valueMaximum);

    // Switching to Energy changes the title and unit, and the axis shows two decimals.
    cloud.parameterCombo()->setCurrentIndex(2);
    QCOMPARE(plot->title(), QStringLiteral("Energy"));
    QCOMPARE(static_cast<const QPlotNumericAxis *>(plot->yAxis())->title(),
             QStringLiteral("10E-2 J"));
    QCOMPARE(static_cast<const QPlotNumericAxis *>(plot->yAxis())->precision(), 2);
}

void TestEnvironmentCloudWidget::keepsTheParameterShown()
{
    EnvironmentCloudWidget cloud;
    cloud.addSeries(&m_area, &m_intensity, true);
    cloud.parameterCombo()->setCurrentIndex(1);
    // With false as the last argument the picked parameter stays; with true the combo goes back to
    // Area.
    cloud.addSeries(&m_area, &m_intensity, false);
    QCOMPARE(cloud.currentParameterName(), QStringLiteral("Intensity"));
    QCOMPARE(cloud.plot()->title(), QStringLiteral("Intensity"));
    cloud.addSeries(&m_area, &m_intensity, true);
    QCOMPARE(cloud.currentParameterName(), QStringLiteral("Area"));
}

void TestEnvironmentCloudWidget::legendSelectsTheCloud()
{
    EnvironmentCloudWidget cloud;
    LegendWidget legend;
    cloud.setLegendWidget(&legend);
    // This comment stays on the shared member for the test functions that run later.
    m_area.series(1)->comment = QStringLiteral("evening");
    cloud.addSeries(&m_area, &m_intensity, true);
    cloud.updateLegend();
    QCOMPARE(legend.rowCount(), 2);
    QCOMPARE(legend.model()->index(1, 0).data().toString(), QStringLiteral("second"));
    QCOMPARE(legend.model()->index(1, 0).data(LegendWidget::legendCommentRole).toString(),
             QStringLiteral("evening"));
    // The first cloud starts selected, and picking a legend row moves the selection to that cloud
    // alone.
    QVERIFY(cloud.plot()->plotAt(0)->isSelected());
    legend.setCurrentRow(1);
    QVERIFY(cloud.plot()->plotAt(1)->isSelected());
    QVERIFY(!cloud.plot()->plotAt(0)->isSelected());
    // clear() empties both the legend and the parameter list.
    cloud.clear();
    QCOMPARE(legend.rowCount(), 0);
    QCOMPARE(cloud.parameterCombo()->count(), 0);
}

void TestEnvironmentCloudWidget::noSeries()
{
    EnvironmentCloudWidget cloud;
    LinePlotWidget emptyArea;
    LinePlotWidget emptyIntensity;
    cloud.addSeries(&emptyArea, &emptyIntensity, true);
    // The parameter list is filled even when there are no points, and the value axis then falls
    // back to 0 to 10.
    QCOMPARE(cloud.parameterCombo()->count(), 3);
    QCOMPARE(cloud.plot()->plotCount(), 0);
    const auto *axis = static_cast<const QPlotNumericAxis *>(cloud.plot()->yAxis());
    QCOMPARE(axis->minimum(), 0.0);
    QCOMPARE(axis->maximum(), 10.0);
}

void TestEnvironmentCloudWidget::savesPicture()
{
    EnvironmentCloudWidget cloud;
    cloud.addSeries(&m_area, &m_intensity, true);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cloud.png"));
    QVERIFY(cloud.saveImage(file));
    const QImage image(file);
    // The saved image is 900 by 650 pixels.
    QCOMPARE(image.size(), QSize(900, 650));
    // Some of the picture is in the first cloud's colour.
    const QRgb colour = m_area.series(0)->color.rgb();
    bool found = false;
    for (int y = 0; y < image.height() && !found; ++y)
        for (int x = 0; x < image.width() && !found; ++x)
            found = image.pixel(x, y) == colour;
    QVERIFY(found);
}

QTEST_MAIN(TestEnvironmentCloudWidget)
#include "tst_environmentcloudwidget.moc"
