#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

class DataFile;
class HZonesBarWidget;
class LegendWidget;

// The analysis values of one or several experiments as five zone bars, one under another:
// stress, energy, left/right balance, resilience and energy reserve, each on its value scale, one
// row per experiment. The bars share one legend; a bar whose rows carry no value is left out of
// view and out of the pictures.
class SEBContainerWidget : public QWidget
{
    Q_OBJECT

public:
    enum Bar { StressBar, EnergyBar, BalanceBar, ResilienceBar, EnergyReserveBar, BarCount };

    // The energy bar reads 0..100 with energyScale, else 0..10.
    explicit SEBContainerWidget(bool energyScale, QWidget *parent = nullptr);
    ~SEBContainerWidget() override;

    // Adds the experiment's analysis values as one row per bar; false, and nothing added, when
    // they are not loaded.
    bool addExperiment(const DataFile *data, const QString &name, bool after = false);
    void clear();
    void recalculate();
    // Nothing for an index that names no bar.
    void addBarRow(int index, const QString &name, double value, const QString &description,
                   const QColor &color);
    void addBarRangeRow(int index, const QString &name, double value, double value2,
                        const QString &description, const QColor &color, const QColor &color2);

    HZonesBarWidget *stressBar() const { return m_bars.at(StressBar); }
    HZonesBarWidget *energyBar() const { return m_bars.at(EnergyBar); }
    HZonesBarWidget *balanceBar() const { return m_bars.at(BalanceBar); }
    HZonesBarWidget *resilienceBar() const { return m_bars.at(ResilienceBar); }
    HZonesBarWidget *energyReserveBar() const { return m_bars.at(EnergyReserveBar); }

    // The index must name a bar (0 to 4).
    void setBarVisibleAt(int index, bool visible);
    // Nothing for an index that names no bar.
    void setBarVisible(int index, bool visible);
    void setAllBarsVisible(bool visible);
    // False for an index that names no bar.
    bool isBarVisible(int index) const;
    // False for a widget that is none of the five bars.
    bool isBarShown(const HZonesBarWidget *bar) const;

    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const;
    void updateLegend();

    // The height of the bars in view plus one legend line per row.
    int preferredHeight() const;
    // The bars in view, top to bottom, and the legend below them, on white.
    QPixmap toPixmap(int width, int height, double scale, bool withComments) const;
    // The bars for a page area of that shape, rendered at three times its width.
    QPixmap toPixmapForSize(const QSize &size) const;
    bool saveImage(const QString &fileName, int width, int height, bool withComments,
                   QString *error = nullptr) const;

private:
    // The bars that count: the first two when their flags are set, the others only when they
    // also carry a value.
    QVector<HZonesBarWidget *> barsInView() const;

    QVector<bool> m_visible;
    QVector<HZonesBarWidget *> m_bars;
};

// Places a new analysis bar container (energy 0..100) in a scroll area into the container's
// layout, alone or beside a legend panel; layoutIndex -1 appends, another index inserts at that
// position of a box layout. Null without a container.
SEBContainerWidget *createSEBContainer(QWidget *container, bool withLegend, int layoutIndex = -1);
