#pragma once

#include "compare/ui/plotnavigator.h"
#include "plot/plotpoint.h"
#include "views/expwindow.h"

class MonStatwindow;
class MultiPlotWidget;
class QAction;
class QCloseEvent;
class QMenu;
class QPrinter;
class QScrollBar;
class QVBoxLayout;

// The common ground of the environment and meditation result windows: a tool bar over a scroll
// bar and a stack of time-series plots read from one node of the experiment. The user scrolls
// and zooms, selects a block of samples, cuts it (one undo), saves the whole series or the block
// alone to another file, edits the time labels, opens the statistics window, prints the plots in
// page-wide slices, saves them as a picture and exports them as a table. The account decides
// whether the series may be edited and whether Export is offered.
class TimeSeriesWindow : public ExpWindow
{
    Q_OBJECT

public:
    ~TimeSeriesWindow() override;

    bool setDataFile(DataFile *dataFile) override;
    // Writes the series into the experiment's tree (only the selected block during Save
    // selected), then the file; false, writing nothing, when a series cannot be stored. A whole
    // save clears the modified mark.
    bool save(QString *error = nullptr) override;
    QString viewData() override;
    QToolBar *toolBar() override;

    MultiPlotWidget *plotWidget() const { return m_plot; }
    QString nodeName() const { return m_nodeName; }
    void setNodeName(const QString &name) { m_nodeName = name; }
    void setSavePictureVisible(bool visible);

    // The experiment data text: per sample "!expdatasplitter!" and time;value;value... (values
    // of the columns at that index, 'g' with 6 digits), followed by "!expdatasplitter!lbl;i;text"
    // for a labelled sample of the first column. Empty unless every column has the same length.
    // A label loses line breaks and the separator, so that it cannot forge records.
    static QString experimentDataText(const QVector<PlotPoints> &columns);

public slots:
    void on_actionUndo_triggered();
    void on_actionSave_selected_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_actionNext_triggered();
    void on_actionPrevious_triggered();
    void on_actionTo_end_triggered();
    void on_actionTo_begin_triggered();
    void on_actionZoomOut_triggered();
    void on_actionZoomIn_triggered();
    void on_actionPrint_triggered();
    void on_actionCut_triggered();
    void on_actionEdit_labels_triggered();
    void on_actionSave_as_picture_triggered();
    void on_SB_valueChanged(int value);
    void onPlotSelectionChanged();
    void paintRequested(QPrinter *printer);
    void updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth);
    void on_actionZoomInVertical_triggered();
    void on_actionZoomOutVertical_triggered();
    void on_actionPrintSelected_triggered();
    void on_actionStatistics_triggered();

protected:
    // The form named formName with the standard plots (and the meditation plots when asked),
    // reading its series from the node nodeName.
    TimeSeriesWindow(QWidget *parent, QWidget *host, const QString &formName,
                     const QString &nodeName, bool meditationPlots);

    // The plots whose current series make the experiment data text, in field order.
    virtual QVector<PlotPoints> dataTextColumns() const;
    // Hands the statistics window its copy of the plots.
    virtual void prepareStatistics(MonStatwindow *statistics) = 0;
    // Closes only when the changes were saved or may be dropped.
    void closeEvent(QCloseEvent *event) override;

    bool maySave();
    void updateNavigationActions();
    void setEditingHidden(bool hide);
    // Whether the account may edit environment series.
    static bool canEditSeries();
    // The separator after Statistics: the environment window's own buttons go in front of it.
    QAction *statisticsSeparator() const { return m_statisticsSeparator; }

    MultiPlotWidget *m_plot;

private:
    // The actions enabled once an experiment is shown.
    QList<QAction *> loadEnabledActions() const;
    void markModified();
    // Copies the labels by point index into the current series of every plot.
    void takeLabels(const PlotPoints &points);

    QVBoxLayout *m_layout;
    QToolBar *m_toolBar;
    QScrollBar *m_scrollBar;
    PlotNavigator m_navigator;
    QString m_nodeName;
    bool m_selectedOnly = false;
    // The file Save selected started from; a target equal to it is refused.
    QString m_selectionSource;
    QMenu *m_printMenu;
    QAction *m_saveAsPicture;
    QAction *m_editLabels;
    QAction *m_cut;
    QAction *m_print;
    QAction *m_export;
    QAction *m_saveSelected;
    QAction *m_undo;
    QAction *m_printSelected;
    QAction *m_statistics;
    QAction *m_statisticsSeparator = nullptr;
};
