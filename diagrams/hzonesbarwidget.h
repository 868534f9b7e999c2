#pragma once

#include "diagrams/hzonesbarrow.h"

#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <QWidget>

class AnalysisZone;
class HZonesBarWidgetPrivate;
class HZonesBarZone;
class LegendWidget;

// One or more values on a horizontal bar ruled into the coloured zones of a value scale: a title
// line, one band per value row (a bar from the value 0 to the value, with the value as text), a
// strip of the named zones and the scale texts under it. One row per experiment; an attached
// legend names the rows and highlights one; hovering a bar names its row and a click reports it.
//
// Built in this order: addZone for every zone of the scale, the title and options, addRow or
// addRangeRow (with setLastRowTexts) per experiment, recalculate, updateLegend.
class HZonesBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HZonesBarWidget(QWidget *parent = nullptr);
    ~HZonesBarWidget() override;

    // Removes every row (the zones stay) and the legend's rows.
    void clear();
    // Appends a copy of the zone, with the distance between its scale marks.
    void addZone(const AnalysisZone *zone, double step);
    // With an invalid colour the first row takes its zone's colour; once there are several
    // rows, every row takes the chart colour of its index whatever was asked for.
    void addRow(const QString &name, double value, const QString &description = QString(),
                const QColor &color = QColor());
    void addRangeRow(const QString &name, double value, double value2,
                     const QString &description = QString(), const QColor &color = QColor(),
                     const QColor &color2 = QColor());
    // Texts put after the last row's two values.
    void setLastRowTexts(const QString &suffix, const QString &suffix2);
    // Scale marks, the zero's place and the rows' places; rows added later stay at 0 until the
    // next call. Does not repaint.
    void recalculate();

    HZonesBarZone *zoneForValue(double value) const;
    const QVector<HZonesBarZone *> &zones() const;
    // Null for an index out of range.
    const HZonesBarRow *row(int index) const;
    int rowCount() const;
    int currentLegendRow() const;
    // Whether every row sits on the scale's bounds, so that the bar shows no value; false
    // without zones.
    bool allRowsAtScaleBounds() const;

    QString title() const;
    void setTitle(const QString &title);
    // The options below take effect at the next paint.
    bool absoluteValues() const;
    void setAbsoluteValues(bool on);
    bool absoluteScale() const;
    void setAbsoluteScale(bool on);
    int precision() const;
    void setPrecision(int decimals);
    bool showSingleRowTitle() const;
    void setShowSingleRowTitle(bool on);
    bool showZoneStrip() const;
    void setShowZoneStrip(bool on);
    bool highlightValue() const;
    void setHighlightValue(bool on);
    bool centeredLabels() const;
    void setCenteredLabels(bool on);

    // The legend is not owned; its current row highlights a row of the bar.
    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const;
    void updateLegend();

    // The bar on white in light colours, without highlight, at its preferred height; the width
    // 700 when either size is negative.
    QPixmap toPixmap(int width, int height, double scale) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The row under a mouse press, -1 for none.
    void clicked(int index);

public slots:
    void currentLegendRowChanged(int currentRow);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    HZonesBarWidgetPrivate *d;
    QPointer<LegendWidget> m_legend;
};
