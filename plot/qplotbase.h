#pragma once

#include "plot/plotvalue.h"

#include <QMetaType>
#include <QPen>
#include <QString>

class QPainter;
class QPlotAxis;
class QPlotNumericAxis;

// One item of a QPlotWidget: a point series (kind 0) or a bar or box series (kind 1). The widget
// owns its items and passes the axes to every paint.
class QPlotBase
{
public:
    enum Kind { Points = 0, Bars = 1 };

    QPlotBase(const QString &name, const QPen &pen, int kind);
    virtual ~QPlotBase();
    QPlotBase(const QPlotBase &) = delete;
    QPlotBase &operator=(const QPlotBase &) = delete;

    virtual int count() const = 0;
    virtual void setPen(const QPen &pen);
    virtual void paintLegendSample(QPainter *painter, int x1, int y1, int x2, int y2) = 0;
    // Draws the item into the plot rectangle (x1, y1)-(x2, y2), edges included. The marked ticks
    // are the widget's; items of one kind share each slot by group count and index.
    virtual void paint(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis,
                       int markedYTick, int markedXTick, int x1, int y1, int x2, int y2,
                       int groupCount, int groupIndex);
    virtual bool linesVisible() const;
    virtual void setLinesVisible(bool visible);
    // The first record whose last drawn rectangle holds (x, y); only while hit testing is on.
    virtual bool hitTest(int x, int y, PlotValue *out) const = 0;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int kind() const { return m_kind; }
    QPen pen() const { return m_pen; }

    void setMarkersVisible(bool visible) { m_markers = visible; }
    bool markersVisible() const { return m_markers; }
    void setValueLabelsVisible(bool visible) { m_valueLabels = visible; }
    bool valueLabelsVisible() const { return m_valueLabels; }
    void setLabelFormat(const QString &format) { m_labelFormat = format; }
    QString labelFormat() const { return m_labelFormat; }
    bool isVisible() const { return m_visible; }
    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }

    int markerShape = 0;
    int markerSize = 4;
    bool inLegend = true;
    double xMax = 1.0;
    double xMin = 0.0;
    double yMax = 1.0;
    double yMin = 0.0;
    bool hitTestEnabled = false;

protected:
    // Pixel of a value on a numeric axis within [a1, a2] (vertical axes count from a2 upwards).
    static int valueY(const QPlotNumericAxis *axis, double value, int y1, int y2);
    static int positionX(const QPlotNumericAxis *axis, double position, int x1, int x2);
    // Centre of slot i of n equal slots of [a1, a2].
    static int slotCentre(int n, int i, int a1, int a2);
    // Widens the Y bounds to the value range; `first` sets them.
    void includeY(double low, double high, bool first);
    // Bounds after a bar or box was appended as record number `count`: X runs 0..0 after the
    // first record and 0..count after later ones.
    void includeColumnRecord(int count, double low, double high);
    // The least number of slots of a column; 0 or less counts as 1.
    static int atLeastOneSlot(int slotCount) { return slotCount <= 0 ? 1 : slotCount; }
    // A point's marker (when on and inside the plot rectangle, storing its rectangle) and its
    // value label (when on), in the item pen.
    void drawPointMarker(QPainter *painter, PlotValue &record, int x, int y,
                         const QRect &plotRect) const;
    void drawPointLabel(QPainter *painter, const PlotValue &record, int x, int y,
                        const QPlotAxis *yAxis) const;

    // The hit-test rule over a list of records.
    template<typename Records>
    bool hitRecords(const Records &records, int x, int y, PlotValue *out) const
    {
        if (!hitTestEnabled)
            return false;
        for (const auto &record : records) {
            if (record.rect.contains(x, y)) {
                if (out)
                    *out = record;
                return true;
            }
        }
        return false;
    }

    QPen m_pen;

private:
    QString m_name;
    int m_kind;
    bool m_markers = false;
    bool m_lines = true;
    bool m_visible = true;
    bool m_selected = false;
    bool m_valueLabels = false;
    QString m_labelFormat;
};

Q_DECLARE_METATYPE(const QPlotBase *)
