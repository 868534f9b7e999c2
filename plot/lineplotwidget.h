#pragma once

#include "plot/plotpointfunctions.h"
#include "plot/plotseries.h"

#include <QFrame>
#include <QPointer>

#include <memory>

class DataFile;
class LegendWidget;
class LinePlotWidgetPrivate;

// A scrollable, zoomable plot of time series over a common point axis (point i of every series at
// the same place), with labels, a selection that can be cut, cropped and undone, an analysis view
// of 300-point blocks and Min/Max/Mid read-outs. The points can be stored in an experiment's data
// file. In a right-to-left layout the plot is mirrored: time runs from right to left and the
// value axis stands on the right (PlotMirror). GUI thread only.
class LinePlotWidget : public QFrame
{
    Q_OBJECT

public:
    explicit LinePlotWidget(QWidget *parent = nullptr);
    ~LinePlotWidget() override;

    // Series and points
    void addSeries(const QString &name);
    // Adds a series filled from stored text (storeSeries); damaged text leaves it empty.
    void addStoredSeries(const QString &name, const QString &text);
    void addComputedSeries(const QString &name, const PlotPoints &a, const PlotPoints &b,
                           const QVariantMap &context, PlotPointFunction function);
    void computeLastSeries(const PlotPoints &a, const PlotPoints &b, const QVariantMap &context,
                           PlotPointFunction function, bool clearFirst);
    void appendPoint(double value, qint64 time, bool scrollToEnd);
    void appendComputedPoint(const PlotPoints &a, const PlotPoints &b, const QVariantMap &context,
                             PlotPointFunction function, bool scrollToEnd);
    // Adds missing points one second apart to every series so that index lastIndex exists.
    void padSeriesTo(int lastIndex, bool doUpdate);
    void truncate(int index, bool doUpdate);
    void setLabel(const QString &text, int index, bool doUpdate);
    void setCurrentSeriesLabel(const QString &text, int index, bool doUpdate);
    QString pointLabel(int index) const;
    int labelCount() const;
    int seriesCount() const;
    PlotSeries *series(int i);
    const PlotSeries *series(int i) const;
    const PlotSeries *lastSeries() const;
    const PlotSeries *currentSeries() const;
    PlotPoints seriesPoints(int i) const;
    PlotPoints lastSeriesPoints() const;
    PlotPoints currentSeriesPoints() const;
    const PlotPoint *currentSeriesLastPoint() const;
    int maxPointCount() const;
    int minPointCount() const;

    // Layout figures of the last paint
    int pixelsPerPoint() const;
    QRect contentRect() const;
    QRect visibleRect() const;
    // In the plot's own coordinates (mirrored on the screen in a right-to-left layout).
    QRect plotRect() const;
    int scrollPosition() const;
    // The point under widget column x; -1 without points or before the first paint.
    int indexAt(int x) const;

    // Selection, cut and undo
    void setSelectionEnabled(bool enabled) { m_selectionEnabled = enabled; }
    bool selectionEnabled() const { return m_selectionEnabled; }
    void setSelectionStart(int i);
    void setSelectionEnd(int i);
    int selectionStart() const;
    int selectionEnd() const;
    bool hasSelection() const;
    void clearSelection(bool notify);
    void cutSelection(bool notify);
    void cropToSelection(bool notify);
    void undoCut();

    // View and appearance
    void setHorizontalZoom(int z);
    int horizontalZoom() const;
    void zoomIn(int maximum);
    void zoomOut();
    void setVerticalZoom(int z);
    int verticalZoom() const;
    void zoomInVertical(int maximum);
    void zoomOutVertical();
    void setScrollPosition(int x, bool clamp);
    void setAnalysisMode(bool on);
    bool analysisMode() const;
    void setMinMaxMidVisible(bool on);
    bool isMinMaxMidVisible() const;
    void setShowSeconds(bool on);
    bool showSeconds() const;
    void setShowPoints(bool on);
    bool showPoints() const;
    bool showHighlightTime() const;
    void setGraduation(int n);
    int graduation() const;
    void setPrecision(int n);
    int precision() const;
    void setLabelColor(const QColor &c);
    QColor labelColor() const;
    void setBlockColor(const QColor &c);
    QColor blockColor() const;
    void setAddNumbersColor(const QColor &c);
    QColor addNumbersColor() const;
    void setFontSize(int n);
    int fontSize() const;
    void setTitleFontSize(int n);
    int titleFontSize() const;
    void setXAxisTitle(const QString &text);
    QString xAxisTitle() const;
    void setYAxisTitle(const QString &text);
    QString yAxisTitle() const;
    void setTitle(const QString &text);
    QString title() const;
    bool autoScale() const;
    double manualMin() const;
    double manualMax() const;

    // Life cycle, legend, storage
    // Removes every series and returns to automatic scale and the initial view.
    void clearData(bool notify);
    // Empties every series (keeping name, colour and comment) and returns to the initial view.
    void reset(bool notify);
    void copyFrom(const LinePlotWidget *other);
    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const;
    void refreshLegend();
    void saveSettings(const QString &group) const;
    void loadSettings(const QString &group);
    // Stores the points (every series, or the selected points of every series) as Base64 text in
    // the string leaf key under path. False, with nothing stored, when a point's time cannot be
    // stored.
    bool storeSeries(DataFile *dataFile, const QString &path, const QString &key,
                     bool selectionOnly);
    // The text storeSeries would store.
    QString storedText(bool selectionOnly) const;

    void paintPlot(QPainter *painter, const QRect &rect, bool dark, bool printing);

public slots:
    void currentLegendRowChanged(int currentrow);

signals:
    void selectionChanged();
    void visibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    void rightClicked(int idx);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The column of the painted plot (before mirroring) under widget column x.
    int plotX(int x) const;
    void repaintNow();
    void notifySelection(bool notify);
    void openScaleDialog();

    std::unique_ptr<LinePlotWidgetPrivate> d;
    bool m_selectionEnabled = false;
    bool m_selecting = false;
    bool m_panning = false;
    int m_panX = -1;
    int m_panY = -1;
    QPointer<LegendWidget> m_legend;
};
