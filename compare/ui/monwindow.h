#pragma once

#include "compare/ui/timeserieswindow.h"

#include <QList>

#include <functional>

class QToolButton;
class QUrl;

// The result window of environment and monitoring experiments: Area and Intensity stored under
// "plotdata", Energy, Area deviation and Entropy computed from them. Beyond the common window it
// switches the plots to the analysis view, opens the point cloud and plays the video recorded
// during the capture (with the account's "record_video" option).
class MonWindow : public TimeSeriesWindow
{
    Q_OBJECT

public:
    // Opens a file with the system's default application.
    using UrlOpener = std::function<bool(const QUrl &)>;

    // visiblePlots: the plots shown at first (all when empty); stored view settings win.
    MonWindow(QWidget *parent, QWidget *host, const QList<int> &visiblePlots);
    ~MonWindow() override;

    bool setDataFile(DataFile *dataFile) override;
    // Null without the account's "record_video" option.
    QToolButton *videoButton() const { return m_videoButton; }
    void setUrlOpener(const UrlOpener &opener) { m_opener = opener; }

public slots:
    void on_actionCloud_triggered();
    void on_actionAnalysis_triggered(bool checked);
    void playVideo();

protected:
    void prepareStatistics(MonStatwindow *statistics) override;

private:
    QAction *m_analysis;
    QAction *m_cloud;
    QToolButton *m_videoButton = nullptr;
    UrlOpener m_opener;
};
