#pragma once

#include <QString>

// One axis of a QPlotWidget: how many ticks it has, what each is called, and whether grid lines
// and tick labels are drawn. The widget owns its axes.
class QPlotAxis
{
public:
    enum Kind { Numeric = 0, Symbolic = 1 };

    QPlotAxis(const QString &title, int kind);
    virtual ~QPlotAxis();
    QPlotAxis &operator=(const QPlotAxis &) = delete;

    // A new axis of the same class and settings; the forced-labels flag starts off in the copy.
    virtual QPlotAxis *clone() const = 0;
    virtual int tickCount() const = 0;
    virtual QString tickLabel(int index) const = 0;

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    int kind() const { return m_kind; }

    bool isGridVisible() const { return m_gridVisible; }
    void setGridVisible(bool visible) { m_gridVisible = visible; }
    bool labelsVisible() const { return m_labelsVisible; }
    void setLabelsVisible(bool visible) { m_labelsVisible = visible; }
    // Labels are drawn even where they do not fit.
    bool labelsForced() const { return m_labelsForced; }
    void setLabelsForced(bool forced) { m_labelsForced = forced; }

    // Decimals of the value labels that plot items place along this axis.
    int valuePrecision() const { return m_valuePrecision; }
    void setValuePrecision(int decimals) { m_valuePrecision = decimals; }

protected:
    QPlotAxis(const QPlotAxis &other);

private:
    QString m_title;
    int m_kind;
    bool m_gridVisible = false;
    bool m_labelsVisible = false;
    bool m_labelsForced = false;
    int m_valuePrecision = 0;
};
