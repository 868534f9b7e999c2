/*
 * Shows a scatter plot of clouds for one parameter chosen in a combo box, with deviation and value
 * axes. addSeries rebuilds m_parameters from two line plots, refills the combo under a signal
 * blocker and calls rebuildPlot once itself; later combo changes reach rebuildPlot through
 * currentIndexChanged. rebuildPlot resets both axes from the chosen parameter and adds one
 * points-only series per cloud. The legend, set by setLegendWidget and filled by updateLegend from
 * the first parameter's clouds, selects a plot through m_currentLegendRow, which outlives
 * rebuilds.
 */
#include "diagrams/environmentcloudwidget.h"
#include "core/imageutils.h"

#include "plot/lineplotwidget.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotwidget.h"
#include "widgets/legendwidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QPlotNumericAxis *cloudAxis(const QString &title)
{
    // Both axes start with the same fixed settings and whole-number labels; rebuildPlot replaces
    // range and precision for each parameter.
    auto *axis = new QPlotNumericAxis(title, 0, 10, 11, 4, 1, false);
    axis->setPrecision(0);
    axis->setValuePrecision(0);
    axis->setGridVisible(true);
    axis->setLabelsVisible(true);
    return axis;
}

} // namespace

EnvironmentCloudWidget::EnvironmentCloudWidget(QWidget *parent)
    : QWidget(parent)
    , m_parameterCombo(new QComboBox)
    , m_plot(new QPlotWidget(QString()))
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);

    m_plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_plot->setLegendVisible(false);
    m_plot->setTitleVisible(true);
    m_deviationAxis = cloudAxis(tr("Deviation"));
    m_plot->setXAxis(m_deviationAxis);
    m_valueAxis = cloudAxis(QString());
    m_valueAxis->setStep(4);
    m_plot->setYAxis(m_valueAxis);
    layout->addWidget(m_plot);

    auto *comboRow = new QHBoxLayout;
    comboRow->addStretch();
    m_parameterCombo->setMinimumWidth(200);
    m_parameterCombo->setFocusPolicy(Qt::NoFocus);
    comboRow->addWidget(m_parameterCombo);
    comboRow->addStretch();
    layout->addLayout(comboRow);
    // QOverload picks the int overload of the signal, which is needed where currentIndexChanged is
    // overloaded.
    connect(m_parameterCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EnvironmentCloudWidget::currentIndexChanged);

    setLayout(layout);
    resize(900, 650);
}

void EnvironmentCloudWidget::addSeries(const LinePlotWidget *areaPlot,
                                       const LinePlotWidget *intensityPlot, bool resetSelection)
{
    m_parameters.clear();
    // The legend row goes back to 0, so the first cloud is selected after new series.
    m_currentLegendRow = 0;
    // The shown index is taken before the combo is cleared, because clearing resets it to -1; max
    // turns -1 into 0.
    const int shown = resetSelection ? 0 : std::max(0, m_parameterCombo->currentIndex());
    // When either plot is null m_parameters stays empty, the combo ends up empty and rebuildPlot
    // returns early.
    if (areaPlot && intensityPlot)
        m_parameters = CloudParameter::fromPlots(*areaPlot, *intensityPlot);
    QStringList names;
    for (const CloudParameter &p : qAsConst(m_parameters))
        names << p.name;

    // The blocker keeps clear, addItems and setCurrentIndex from calling rebuildPlot; it runs once
    // below. Shown index 2 with two names left becomes min(2, 1) = 1.
    const QSignalBlocker blocker(m_parameterCombo);
    m_parameterCombo->clear();
    m_parameterCombo->addItems(names);
    m_parameterCombo->setCurrentIndex(names.isEmpty() ? -1 : std::min(shown, names.size() - 1));
    rebuildPlot();
}

void EnvironmentCloudWidget::clear()
{
    m_parameters.clear();
    const QSignalBlocker blocker(m_parameterCombo);
    m_parameterCombo->clear();
    if (m_legend)
        m_legend->clear();
}

void EnvironmentCloudWidget::setLegendWidget(LegendWidget *legend)
{
    // Dropping every connection from the old legend stops it from moving this plot's selection;
    // m_legend is a QPointer, so a deleted legend reads as null.
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &EnvironmentCloudWidget::currentLegendRowChanged);
}

void EnvironmentCloudWidget::updateLegend()
{
    if (!m_legend || m_parameters.isEmpty())
        return;
    m_legend->clear();
    // Rows follow the first parameter's clouds, and rebuildPlot adds plots in cloud order, so row
    // n selects plot n.
    for (const CloudSeries &cloud : qAsConst(m_parameters.first().clouds))
        m_legend->addItem(cloud.color, cloud.name, cloud.comments);
    m_legend->setCurrentRow(m_currentLegendRow);
}

void EnvironmentCloudWidget::currentLegendRowChanged(int currentRow)
{
    m_currentLegendRow = currentRow;
    // The row is kept so rebuildPlot can select it again after a parameter change.
    m_plot->setSelectedPlot(currentRow);
}

void EnvironmentCloudWidget::currentIndexChanged(int)
{
    rebuildPlot();
}

QString EnvironmentCloudWidget::currentParameterName() const
{
    return m_parameterCombo->currentText();
}

void EnvironmentCloudWidget::rebuildPlot()
{
    const int index = m_parameterCombo->currentIndex();
    // -1 arrives when the combo is empty.
    if (index < 0 || index >= m_parameters.size())
        return;
    const CloudParameter &p = m_parameters.at(index);
    // Old series are removed first so switching parameters does not stack clouds.
    m_plot->clearPlots();
    m_plot->setTitle(m_parameterCombo->currentText());
    m_valueAxis->setRange(p.valueMinimum, p.valueMaximum);
    m_valueAxis->setPrecision(p.valuePrecision);
    m_valueAxis->setValuePrecision(p.valuePrecision);
    m_valueAxis->setTitle(p.unit);
    m_deviationAxis->setRange(p.deviationMinimum, p.deviationMaximum);
    m_deviationAxis->setPrecision(p.deviationPrecision);
    m_deviationAxis->setValuePrecision(p.deviationPrecision);

    QPen errorPen(Qt::black, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    for (const CloudSeries &cloud : p.clouds) {
        auto *points = new QPlotPointsArray(QString(), QPen(cloud.color), errorPen);
        points->markerSize = 2;
        points->setMarkersVisible(true);
        // Markers only: the points of a cloud are not joined by lines.
        points->setLinesVisible(false);
        points->reserve(cloud.values.size());
        for (int i = 0; i < cloud.values.size(); ++i)
            points->addPoint(cloud.values.at(i), cloud.deviationAt(i), -1, -1);
        m_plot->addPlot(points);
    }
    // The new plots carry no selection, so the legend's row is applied again before the layout is
    // redone.
    m_plot->setSelectedPlot(m_currentLegendRow);
    m_plot->invalidateLayout();
}

QPixmap EnvironmentCloudWidget::toPixmap(int width, int height, double scale) const
{
    return m_plot->toPixmap(width, height, scale);
}

bool EnvironmentCloudWidget::saveImage(const QString &fileName, QString *error) const
{
    return writePictureFile(m_plot->toPixmap(-1, -1, 1), fileName, "PNG", -1, error);
}
