#pragma once

#include <QVector>
#include <QWidget>

class HZonesBarWidget;
class LegendWidget;
class QVBoxLayout;

// A chart of zone bars one under another (with what else the chart puts between them) that share
// one legend, whose rows are the first bar's.
class ZoneBarStackWidget : public QWidget
{
    Q_OBJECT

public:
    // Null for an index out of range.
    HZonesBarWidget *bar(int index) const;
    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const;
    void updateLegend();
    void recalculate();

protected:
    // Expanding both ways, in a vertical layout with spacing 8 and no margins.
    explicit ZoneBarStackWidget(QWidget *parent);
    QVBoxLayout *stackLayout() const;
    // Removes every bar's rows (and the legend's).
    void clearBars();
    // The bar's preferred height, its picture rows and the legend's.
    int barsHeight() const;

    QVector<HZonesBarWidget *> m_bars;
};
