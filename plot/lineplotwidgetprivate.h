#pragma once

#include "plot/plotpointfunctions.h"
#include "plot/plotseries.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QVector>

class QDataStream;
class QPainter;

// The data, settings and painting of a LinePlotWidget. The widget forwards its operations here and
// decides when to repaint; painting also leaves the layout figures (plot area, pixels per point,
// content and visible rectangles) that scrolling and the mouse use.
class LinePlotWidgetPrivate
{
public:
    static constexpr int maxVerticalZoom = 10;

    LinePlotWidgetPrivate();

    // Series and points
    void addSeries(const QString &name);
    void computeLastSeries(const PlotPoints &a, const PlotPoints &b, const QVariantMap &context,
                           PlotPointFunction function, bool clearFirst);
    void appendPoint(double value, qint64 time);
    void appendComputedPoint(const PlotPoints &a, const PlotPoints &b, const QVariantMap &context,
                             PlotPointFunction function);
    void padSeriesTo(int lastIndex);
    void truncate(int index);
    void setLabel(const QString &text, int index);
    void setCurrentSeriesLabel(const QString &text, int index);
    QString pointLabel(int index) const;
    int labelCount() const;
    PlotSeries *seriesAt(int i);
    const PlotSeries *seriesAt(int i) const;
    const PlotSeries *lastSeries() const;
    const PlotSeries *currentSeriesRecord() const;
    int maxPointCount() const;
    int minPointCount() const;
    int maxBlockCount() const;
    void clearSeriesUndo(int i);
    void recomputeBlock(int seriesIndex, int block);
    void removePoint(int seriesIndex, int index, bool rebuildAfter);

    // Selection
    void setSelectionStart(int i);
    void setSelectionEnd(int i);
    bool hasSelection() const { return selectionStart != -1 && selectionEnd != -1; }
    bool clearSelection();
    bool cutSelection();
    bool cropToSelection();
    void undoCut();

    // The smallest and largest present value over all series; both 0 when there is none.
    void dataRange(double *smallest, double *largest) const;
    // Sets the manual range from two values in either order; equal to the current range (within
    // 1e-12) changes nothing.
    void setManualRange(double a, double b);

    void clearData();
    void reset();
    void copyFrom(const LinePlotWidgetPrivate &other);

    void saveSettings(const QString &group) const;
    void loadSettings(const QString &group);

    // The stored form: Base64 of the point lists (PlotSeries::writePoints). The whole form holds
    // every series' whole points one after the other; the selection form the selected points of
    // every series (empty without a complete selection). False when a point cannot be stored.
    bool storedText(bool selectionOnly, QString *text) const;
    bool storedRangeText(int seriesIndex, int from, int to, QString *text) const;
    bool writeSeries(QDataStream &out, bool selectionOnly) const;
    // Fills series seriesIndex from the point list number listIndex of stored text (or a
    // stream); damaged data leaves the series empty.
    bool readSeries(int seriesIndex, const QString &text, int listIndex = 0);
    bool readSeries(int seriesIndex, QDataStream &in);
    // Everything reset and one unnamed series read.
    bool readSingleSeries(const QString &text);
    bool readSingleSeries(QDataStream &in);

    // Painting and the layout figures
    void paint(QPainter *painter, const QRect &rect, bool dark, bool printing);
    void clampScroll();
    int indexAt(int x) const;

    QVector<PlotSeries> series;
    int fontSize = 10;
    int titleFontSize = 14;
    QColor labelColor;
    QColor blockColor;
    QColor addNumbersColor;
    QString xAxisTitle;
    QString yAxisTitle;
    QString title;
    int horizontalZoom = 10;
    int verticalZoom = 1;
    bool analysisMode = false;
    bool minMaxMidVisible = false;
    bool showSeconds = false;
    bool showPoints = true;
    bool showHighlightTime = true;
    bool autoScale = true;
    int graduation = 10;
    int precision = 2;
    double manualMax = 100.0;
    double manualMin = 0.0;
    int scrollX = 0;
    int scrollY = 0;
    int currentSeries = -1;
    QRect contentRect;
    QRect visibleRect;
    QRect plotRect;
    int pixelsPerPoint = 0;
    int selectionStart = -1;
    int selectionEnd = -1;
    // Painted for a right-to-left reader (PlotMirror): time runs from right to left.
    bool mirrored = false;
    // The rectangle of the last paint.
    QRect paintedRect;

private:
    struct Frame;
    class ClockTexts;
    // Draws text with its baseline at y. Tick and grid texts repeat from paint to paint, so their
    // laid-out glyphs are kept for the painter's current font.
    // With Qt::AlignRight, x is where the text ends.
    void drawCachedText(QPainter *painter, int x, int y, int ascent, const QString &text,
                        Qt::Alignment alignment = Qt::AlignLeft);
    ClockTexts clockTexts(qint64 from, qint64 to, bool withSeconds);
    struct CachedText
    {
        QStaticText text;
        int advance = 0;
    };
    // The laid-out text and its advance in the painter's font, kept for the next paints.
    const CachedText &cachedText(QPainter *painter, const QString &text);
    void paintPoints(QPainter *painter, const Frame &frame);
    void paintSeriesCurve(QPainter *painter, const Frame &frame, const PlotSeries &s, bool current);
    void paintCurrentSeriesTexts(QPainter *painter, const Frame &frame, const PlotSeries &s);
    void paintReadouts(QPainter *painter, const Frame &frame, const PlotSeries &s);
    void paintAnalysis(QPainter *painter, const Frame &frame);
    void paintValueGrid(QPainter *painter, const Frame &frame);
    void paintAxes(QPainter *painter, const Frame &frame);

    QHash<QString, CachedText> m_textCache;
    QFont m_textCacheFont;
    QPoint m_textCacheDpi;
    qint64 m_clockFrom = 1;
    qint64 m_clockTo = 0;
    int m_clockOffset = 0;
};
