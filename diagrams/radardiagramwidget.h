#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QVector>
#include <QWidget>

class DataFile;
class LegendWidget;

// One axis of the radar chart.
struct RadarAxis
{
    QString name;
    QColor color;
    QRectF badgeRect; // empty until a badge is drawn
    bool hover = false;
};

// One closed polygon of the radar chart: a value in percent per axis, in axis order; a missing
// value counts as 0.
struct RadarSeries
{
    QVector<double> values;
    QString name;
    QColor color;
    QString comments;
};

// A radar (spider) chart: named axes spread evenly about a circle clockwise from the top, rings in
// steps of 10 percent, and one polygon per series. The selected series is filled with wedges that
// blend the colours of neighbouring axes; the others are outlines. Filled from enneagram scores
// (nine axes, one series per experiment); an axis badge under the pointer is highlighted and a
// click on it is reported.
class RadarDiagramWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RadarDiagramWidget(QWidget *parent = nullptr);

    bool isEmpty() const { return m_series.isEmpty(); }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    bool axisBadges() const { return m_axisBadges; }
    void setAxisBadges(bool on);
    const QVector<RadarAxis> &axes() const { return m_axes; }
    const QVector<RadarSeries> &series() const { return m_series; }

    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const;
    void updateLegend();

    // Removes every series (the axes stay) and the legend's rows.
    void clear();
    void addSeries(const RadarSeries &series);
    // The experiment's nine enneagram scores as a new, selected series; false when they are not
    // loaded. The axes are made anew when there is no series yet.
    bool addEnneagram(const DataFile *dataFile, const QString &name);
    // Removes every axis on which some series has no positive value, with that series value.
    void removeEmptyAxes();

    // The whole chart into the rectangle from (x1, y1) to (x2, y2). The badges' text shrinks from
    // the chart's size, and a name wider than its badge allows goes onto two lines, so that every
    // name stays whole inside its own badge and the badges keep clear of each other.
    void paintChart(QPainter *painter, int x1, int y1, int x2, int y2, bool dark);
    // The least room in which the badges' names fit at their smallest text.
    QSize minimumSizeHint() const override;
    // The chart on white in the light theme (650 x 650 when a size is negative); with the legend
    // wanted and attached, its picture joined to the right.
    QPixmap toPixmap(int width, int height, double scale, bool withComments, bool withLegend);
    bool saveImage(const QString &fileName, int width, int height, bool withComments,
                   bool withLegend, QString *error = nullptr);

signals:
    void clicked(int index);

public slots:
    void currentLegendRowChanged(int currentrow);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct BadgeLayout;

    // The badges' font, size and name lines for a chart of width x height, drawn in the full-size
    // chart font on the device.
    BadgeLayout badgeLayout(const QFont &chartFont, const QPaintDevice *device, double width,
                            double height) const;
    void drawAxisBadge(QPainter *painter, const RadarAxis &axis, const BadgeLayout &layout) const;
    void drawSeries(QPainter *painter, const QPointF &center, double radius,
                    const RadarSeries &series, bool selected, bool dark, double boxWidth,
                    double boxHeight) const;
    void updateBadge(const RadarAxis &axis);
    // The badges' texts changed: the room they need may have too.
    void badgeTextsChanged();

    QVector<RadarAxis> m_axes;
    QVector<RadarSeries> m_series;
    int m_selectedIndex = -1;
    bool m_axisBadges = true;
    QPointer<LegendWidget> m_legend;
};

// Places a new radar chart into the container's layout, alone or beside a legend panel.
RadarDiagramWidget *createRadarDiagramWidget(QWidget *container, bool withLegend);
