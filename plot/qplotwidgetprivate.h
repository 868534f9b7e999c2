#pragma once

#include <QRect>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class QPainter;
class QPlotAxis;
class QPlotBase;

// The data, layout and painting half of QPlotWidget. The layout is a cache keyed by the painted
// rectangle.
class QPlotWidgetPrivate
{
public:
    explicit QPlotWidgetPrivate(const QString &title);
    virtual ~QPlotWidgetPrivate();

    void paint(QPainter *painter, const QRect &rect, bool dark);
    void invalidateLayout() { layoutRect = QRect(); }
    void updateBounds();
    // The widest item name in the current plot font.
    int widestItemName(QPainter *painter) const;

    std::vector<std::unique_ptr<QPlotBase>> items;
    int fontPointSize = -1;
    QString title;
    bool titleVisible = true;
    std::unique_ptr<QPlotAxis> xAxis;
    std::unique_ptr<QPlotAxis> yAxis;
    int spacing = 4;
    QRect plotRect;
    int xLabelWidth = 0;
    int yLabelWidth = 0;
    int xLabelHeight = 0;
    int yLabelHeight = 0;
    int legendHeight = 0;
    int legendRowHeight = 0;
    int legendWidth = 0;
    int legendX = 0;
    int legendY = 0;
    QRect xTitleRect;
    QRect yTitleRect;
    QRect titleRect;
    bool legendVisible = true;
    // Painted for a right-to-left reader (PlotMirror): the X axis runs from right to left.
    bool mirrored = false;
    bool barsOverlaid = false;
    QVector<int> legendEntryWidths;
    // Top-left corner of each legend entry, in the order of legendEntryWidths.
    QVector<QPoint> legendEntryPositions;
    int markedYTick = 0;
    int markedXTick = 0;
    double dataLowX = 0.0;
    double dataHighX = 1.0;
    double dataLowY = 0.0;
    double dataHighY = 1.0;
    QRect layoutRect;

private:
    void applyFont(QPainter *painter) const;
    void updateLayout(QPainter *painter, const QRect &rect);
    void layoutLegend(QPainter *painter, const QRect &rect);
    void paintAxes(QPainter *painter, bool dark);
    void paintZones(QPainter *painter);
    void paintXAxis(QPainter *painter, const QPen &axisPen, const QPen &gridPen);
    void paintYAxis(QPainter *painter, const QPen &axisPen, const QPen &gridPen);
    void paintLegend(QPainter *painter, const QPen &axisPen);
    void paintItems(QPainter *painter);
    // A grid line or a tick mark at an inner tick; `vertical` for the X axis.
    void paintInnerTick(QPainter *painter, bool vertical, int at, bool marked, bool grid,
                        const QPen &axisPen, const QPen &gridPen);
};
