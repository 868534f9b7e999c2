/*
 * Specializes the time-series window for meditation data. The constructor restores the saved plot
 * settings and then forces which plots are visible. The data-text export appends the entropy
 * series as an extra column, and the statistics window is handed the meditation plots.
 */
#include "compare/ui/medwindow.h"

#include "compare/ui/monstatwindow.h"
#include "plot/lineplotwidget.h"
#include "plot/multiplotwidget.h"

namespace {

const QString entropyKey = QStringLiteral("plotm");

} // namespace

MedWindow::MedWindow(QWidget *parent, QWidget *host)
    : TimeSeriesWindow(parent, host, QStringLiteral("MedWindow"), QStringLiteral("meddata"), true)
{
    m_plot->loadSettings(QStringLiteral("plots"));
    // Entropy in front, whatever the settings say; Mid area has no menu entry and stays hidden.
    m_plot->setAllPlotsVisible(false, true);
    m_plot->setPlotVisibleByKey(QStringLiteral("plotmids"), false, true);
    m_plot->setPlotVisibleByKey(entropyKey, true, true);
}

MedWindow::~MedWindow() = default;

QVector<PlotPoints> MedWindow::dataTextColumns() const
{
    QVector<PlotPoints> columns = TimeSeriesWindow::dataTextColumns();
    // An empty base result passes through unchanged, so no entropy column appears without the
    // others.
    if (columns.isEmpty())
        return columns;
    const PlotEntry *entropy = m_plot->findPlot(entropyKey);
    // When no Entropy plot is found, an empty column is still appended, so the column count stays
    // the same.
    columns.append(entropy ? entropy->plot->currentSeriesPoints() : PlotPoints());
    return columns;
}

void MedWindow::prepareStatistics(MonStatwindow *statistics)
{
    statistics->setMeditationPlots(m_plot);
}
