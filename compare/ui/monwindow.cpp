/*
 * Adds the monitoring result window's own parts to TimeSeriesWindow. The constructor inserts the
 * Analysis and Cloud actions into the common toolbar. It applies the initial plot visibility, then
 * the stored "plots" settings. It creates a hidden video button only when the account has the
 * video permission. setDataFile enables Analysis once the base class accepts a file, and shows the
 * button only when a matching video file exists. playVideo hands that file's path to the
 * replaceable opener, and Cloud builds a standalone point cloud from the "plots" and "plote"
 * plots.
 */
#include "compare/ui/monwindow.h"

#include "compare/ui/monstatwindow.h"
#include "core/fileutils.h"
#include "core/iconcache.h"
#include "data/datafile.h"
#include "diagrams/environmentcloudwidget.h"
#include "plot/multiplotwidget.h"
#include "reports/videoencoder.h"
#include "web/userdata.h"
#include "widgets/guihelpers.h"

#include <QAction>
#include <QDesktopServices>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Dynamic property on the video button that carries the found video's absolute path from
// setDataFile to playVideo.
const char videoFileProperty[] = "videofile";

// Decides once, in the constructor, whether the video button exists at all.
bool mayRecordVideo()
{
    return UserData::instance()->checkPermission(QStringLiteral("addons"),
                                                 QStringLiteral("record_video"));
}

} // namespace

MonWindow::MonWindow(QWidget *parent, QWidget *host, const QList<int> &visiblePlots)
    : TimeSeriesWindow(parent, host, QStringLiteral("MonWindow"), QStringLiteral("plotdata"), false)
    , m_analysis(createIconAction(this, "actionAnalysis", tr("Analysis"), QString(), {},
                                  QStringLiteral("chart-bar.svg")))
    , m_cloud(createIconAction(this, "actionCloud", tr("Cloud"), QString(), {},
                               QStringLiteral("dots-hexagon.svg")))
    , m_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    m_analysis->setCheckable(true);
    // Analysis stays disabled until setDataFile succeeds, because there is no data to analyse
    // before that.
    m_analysis->setEnabled(false);
    connect(m_analysis, &QAction::triggered, this, &MonWindow::on_actionAnalysis_triggered);
    connect(m_cloud, &QAction::triggered, this, &MonWindow::on_actionCloud_triggered);
    QToolBar *bar = toolBar();
    // Inserted before the statistics separator, so the two actions come ahead of the statistics
    // group in the toolbar.
    bar->insertActions(statisticsSeparator(), { m_analysis, m_cloud });
    for (QAction *action : { m_analysis, m_cloud })
        if (QToolButton *button = toolButtonForAction(action))
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    updateToolBarBorders(bar, false);

    // An empty list keeps the default visibility; otherwise every plot is hidden first and only
    // the listed indices are shown, and the stored "plots" settings loaded next override this
    // choice.
    if (!visiblePlots.isEmpty()) {
        m_plot->setAllPlotsVisible(false, true);
        for (int index : visiblePlots)
            m_plot->setPlotVisible(index, true, false);
    }
    m_plot->loadSettings(QStringLiteral("plots"));

    if (mayRecordVideo()) {
        // Parented to the plot widget and placed at its top-left corner; it stays hidden until
        // setDataFile finds a video.
        m_videoButton = new QToolButton(m_plot);
        m_videoButton->setObjectName(QStringLiteral("videoButton"));
        m_videoButton->setText(tr("Play video"));
        m_videoButton->setIcon(IconCache::icon(QStringLiteral(":/images/icons/play.svg")));
        m_videoButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        connect(m_videoButton, &QToolButton::clicked, this, &MonWindow::playVideo);
        m_videoButton->hide();
        m_videoButton->move(0, 0);
    }
}

MonWindow::~MonWindow() = default;

bool MonWindow::setDataFile(DataFile *dataFile)
{
    // On failure, Analysis and the video button keep the state they had for the previous file.
    if (!TimeSeriesWindow::setDataFile(dataFile))
        return false;
    m_analysis->setEnabled(true);
    if (m_videoButton) {
        // The recorder names its file after the experiment's creation second.
        const QString pattern = QStringLiteral("*%1.%2")
                                    .arg(dataFile->created().toSecsSinceEpoch())
                                    .arg(VideoEncoder::fileExtension());
        const QFileInfoList videos =
            listFiles(dataSubDirPath(QStringLiteral("video")), { pattern });
        // With several matches the first listed file is used; with none the button is hidden, so
        // the previous experiment's video cannot be played for this one.
        if (videos.isEmpty()) {
            m_videoButton->hide();
        } else {
            m_videoButton->setProperty(videoFileProperty, videos.first().absoluteFilePath());
            m_videoButton->show();
        }
    }
    return true;
}

void MonWindow::prepareStatistics(MonStatwindow *statistics)
{
    statistics->setPlots(m_plot);
}

void MonWindow::on_actionAnalysis_triggered(bool checked)
{
    m_plot->setAnalysisMode(checked);
}

void MonWindow::on_actionCloud_triggered()
{
    // Both plots must exist; without either of them the action does nothing.
    const PlotEntry *area = m_plot->findPlot(QStringLiteral("plots"));
    const PlotEntry *intensity = m_plot->findPlot(QStringLiteral("plote"));
    if (!area || !intensity)
        return;
    // The cloud has no parent and is a top-level window that Qt deletes when it is closed.
    auto *cloud = new EnvironmentCloudWidget;
    cloud->addSeries(area->plot, intensity->plot, true);
    cloud->setAttribute(Qt::WA_DeleteOnClose);
    cloud->show();
}

void MonWindow::playVideo()
{
    if (!m_videoButton)
        return;
    const QString file = m_videoButton->property(videoFileProperty).toString();
    // An empty path or an empty opener (setUrlOpener with an empty function) makes this a no-op;
    // the opener's result is ignored.
    if (!file.isEmpty() && m_opener)
        m_opener(QUrl::fromLocalFile(file));
}
