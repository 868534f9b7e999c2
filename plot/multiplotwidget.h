#pragma once

#include "plot/plotentry.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

class BaseOutFile;
class DataFile;
class LegendWidget;
class QMenu;
class QVBoxLayout;
class ValueTable;

// The environment and meditation plots as a stack of time-series plots, one per quantity (area,
// intensity and the quantities computed from them), moving together: zoom, scroll, settings,
// selection, cut and undo apply to every plot. A view menu shows and hides single plots; the stack
// exports itself as a table and as a picture. GUI thread only.
class MultiPlotWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MultiPlotWidget(QWidget *parent = nullptr);
    ~MultiPlotWidget() override;

    // Plots
    void addMeditationPlots();
    void addPlot(const QString &title, const QString &unit, const QString &key,
                 PlotPointFunction fn, bool actionVisible);
    QMenu *viewMenu() const { return m_viewMenu; }
    int plotCount() const { return m_entries.size(); }
    PlotEntry *plotAt(int index);
    // The first entry with the key, or none.
    PlotEntry *findPlot(const QString &key);
    // The first entry whose plot is not hidden (shown whenever the stack is), or none.
    PlotEntry *firstVisiblePlot();

    // Experiments and live data
    // One series per plot from the experiment's stored texts under path; false, changing
    // nothing, when it has no area or intensity series.
    bool addExperimentSeries(DataFile *file, const QString &path, const QString &name);
    bool storeSeries(DataFile *file, const QString &path, bool selectedOnly);
    void addSeries(const QString &name);
    void appendEnvironmentValues(double area, double midIntensity, uint time, bool scroll);
    void appendValue(double value, uint time, const QString &key, bool scroll);
    double lastValue(const QString &key);
    // Entropy counts from the last point from now on.
    void markStartIndex();
    void recomputePlots();
    void clearData();
    void reset();

    // Settings and view
    void setHorizontalZoom(int zoom);
    // One step more, up to the maximum level.
    void zoomIn(int maximum);
    void zoomOut();
    void zoomInVertical(int maximum);
    void zoomOutVertical();
    int horizontalZoom() const;
    int verticalZoom() const;
    void setScrollPosition(int pixels, bool clamp);
    void scrollToIndex(int index);
    int scrollPosition();
    int contentWidth();
    int viewportWidth();
    void setFontSize(int size);
    void setLabelColor(const QColor &color);
    void setBlockColor(const QColor &color);
    void setGraduation(int graduation);
    void setPrecision(int precision);
    void setShowSeconds(bool on);
    void setShowPoints(bool on);
    int fontSize() const;
    QColor labelColor() const;
    QColor blockColor() const;
    int graduation() const;
    int precision() const;
    bool showSeconds() const;
    bool showPoints() const;
    void setAnalysisMode(bool on);
    bool analysisMode() const;
    void setMinMaxMidVisible(bool on);
    void setSelectionEnabled(bool on);
    void setLegendWidget(LegendWidget *legend);
    void refreshLegend();
    int currentSeriesPointCount() const;
    int maxPointCount() const;
    int minPointCount() const;
    bool hasSelection() const;
    QString pointLabel(int index);
    // Seconds from point index to the last point of the first plot's current series.
    int secondsFromIndex(int index) const;
    void setLabel(const QString &text, int index);
    void setCurrentSeriesLabel(const QString &text, int index);
    void padSeriesTo(int lastIndex, bool repaint);
    void clearSelection(bool notify);
    void cropToSelection(bool notify);
    void cutSelection();
    void undoCut();
    void truncateSeries(int index, bool repaint);
    // The last visible plot cannot be hidden unless allowNone is set.
    void setPlotVisible(int index, bool visible, bool allowNone);
    void setPlotVisibleByKey(const QString &key, bool visible, bool allowNone);
    void setAllPlotsVisible(bool visible, bool allowNone);
    void saveSettings(const QString &group);
    void loadSettings(const QString &group);

    // Exports
    // Asks for a CSV or XLSX file and writes the table; a failure is shown to the user.
    void exportCsv(QWidget *parent, const QString &name);
    // The table exportCsv writes: one block of columns per experiment.
    ValueTable exportTable() const;
    void fillExportTable(ValueTable &table, int s, bool append, bool names) const;
    // Writes the table cell by cell (an empty cell for a point without value); false when the
    // file could not be finished.
    static bool writeTable(const ValueTable &table, BaseOutFile &out);
    // Asks for a CSV or XLSX file and writes the table; a failure is shown to the user.
    static void exportTableAs(const ValueTable &table, QWidget *parent, const QString &name);
    void copyViewState(const MultiPlotWidget &other);
    void paintVisiblePlots(QPainter *painter, const QRect &rect, bool dark, bool printing);
    QPixmap toPixmap(bool legendFlag);
    bool saveAsPicture(const QString &fileName, bool legendFlag, QString *error = nullptr);

signals:
    void visibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    void selectionChanged();
    void rightClicked(int idx);

private slots:
    void onPlotVisibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    void onPlotBlockSelectionChanged();
    void actionViewTriggered();
    void onRightClicked(int idx);

private:
    // Applies f to every plot in entry order.
    template<typename F>
    void forEachPlot(F f) const
    {
        for (const PlotEntry &entry : m_entries)
            f(entry.plot);
    }
    LinePlotWidget *firstPlot() const;
    // The source series of computed plots: the last series of the area and intensity plots.
    PlotPoints areaPoints();
    PlotPoints intensityPoints();
    static QVariantMap initialProperties(const QString &key);

    QVector<PlotEntry> m_entries;
    QVBoxLayout *m_layout;
    QMenu *m_viewMenu;
};
