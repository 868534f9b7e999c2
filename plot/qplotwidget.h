#pragma once

#include "plot/plotvalue.h"

#include <QFrame>

#include <memory>

class QPlotAxis;
class QPlotBase;
class QPlotWidgetPrivate;

// The painted chart of the plotting library: a title, one horizontal and one vertical axis, an
// ordered list of plot items and an optional legend under the plot. The widget owns its axes and
// items. A left click beside a numeric vertical axis lets the user set its range. In a
// right-to-left layout the chart is mirrored: the X axis runs from right to left, the vertical
// axis stands on the right, and the texts read normally (PlotMirror).
class QPlotWidget : public QFrame
{
    Q_OBJECT

public:
    explicit QPlotWidget(const QString &title = QString(), QWidget *parent = nullptr);
    ~QPlotWidget() override;

    // A null axis is ignored; the previous one is deleted at once.
    void setXAxis(QPlotAxis *axis);
    void setYAxis(QPlotAxis *axis);
    QPlotAxis *xAxis() const;
    QPlotAxis *yAxis() const;

    // Takes ownership; an item already in the list is left alone.
    void addPlot(QPlotBase *item);
    // Deletes the item when it is in the list.
    void removePlot(QPlotBase *item);
    void clearPlots();
    // Selects the item at the index and deselects all others; an index outside deselects all.
    void setSelectedPlot(int index);
    int plotCount() const;
    QPlotBase *plotAt(int index) const;
    int visiblePlotCount() const;

    void setTitle(const QString &title);
    QString title() const;
    void setTitleVisible(bool visible);
    // -1 restores the default font.
    void setFontPointSize(int pointSize);
    void setLegendVisible(bool visible);
    bool isLegendVisible() const;
    // Bar and box series overlap instead of standing side by side.
    void setBarsOverlaid(bool overlaid);
    bool barsOverlaid() const;
    // The tick drawn as a solid line (and the base of bars); out-of-range indices are ignored.
    void setMarkedXTick(int index);
    int markedXTick() const;
    void setMarkedYTick(int index);
    int markedYTick() const;
    // Recompute the layout at the next paint, after titles, axes, labels or fonts changed.
    void invalidateLayout();
    // The plot area of the last layout, in the chart's own coordinates (mirrored on the screen in a
    // right-to-left layout).
    QRect plotRect() const;

    double dataMinX() const;
    double dataMaxX() const;
    double dataMinY() const;
    double dataMaxY() const;

    void setHoverEnabled(bool enabled);
    bool isHoverEnabled() const;

    void paintTo(QPainter *painter, const QRect &rect, bool dark);
    // A picture of width × ratio by height × ratio pixels in the light colours, 900 × 650
    // logical pixels when either size is negative.
    QPixmap toPixmap(int width, int height, double ratio) const;
    bool saveImage(const QString &fileName, int width = -1, int height = -1,
                   QString *error = nullptr) const;

    static void divisionCount(double a, double b, int *divisions);
    static void niceRange(double *low, bool keepLow, double *high, bool keepHigh, int *divisions,
                          bool limitLow = false, double lowLimit = 0.0, bool limitHigh = false,
                          double highLimit = 0.0);

signals:
    // A null plot and a default value when the pointer left the hovered item.
    void hoverPoint(const PlotValue &v, const QPlotBase *plot);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The point of the painted chart (before mirroring) under a point of the widget.
    QPoint plotPosition(const QPoint &widgetPosition) const;

    std::unique_ptr<QPlotWidgetPrivate> d;
    bool m_hoverEnabled = false;
    PlotValue m_hoverValue;
    const QPlotBase *m_hoverItem = nullptr;
};
