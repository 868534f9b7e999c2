/*
 * Builds five zone bars, one per scale of the shared zones list, and keeps them in one vertical
 * layout with a stretch below. addExperiment feeds one row per bar from a data file's analysis
 * values, then shows or hides the last three bars by whether their rows carry a value, and
 * recalculates every bar. m_visible mirrors each bar's own visibility flag, and barsInView
 * combines it with the rows' content to choose what the preferred height and the pictures include.
 * All bars get the same legend, so the stress bar stands for it when it is read or updated.
 */
#include "sebcontainerwidget.h"
#include "core/imageutils.h"

#include "data/datafile.h"
#include "diagrams/chartplacement.h"
#include "diagrams/hzonesbarwidget.h"
#include "diagrams/zonebarstack.h"
#include "params/analysiszone.h"
#include "params/analysiszoneslist.h"
#include "widgets/legendwidget.h"

#include <QVBoxLayout>

namespace {

// The distance between two scale marks of a zone, from the width of its value range.
using MarkStep = double (*)(double zoneWidth);

// The bar takes the scale's name as title and one zone per zone of the scale, each with the mark
// step the function gives for that zone's width (max minus min).
HZonesBarWidget *makeBar(QWidget *parent, const AnalysisZones *scale, MarkStep step)
{
    auto *bar = new HZonesBarWidget(parent);
    bar->setTitle(scale->name());
    for (const AnalysisZone *zone : scale->zones())
        bar->addZone(zone, step(zone->max() - zone->min()));
    return bar;
}

} // namespace

SEBContainerWidget::SEBContainerWidget(bool energyScale, QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);

    const AnalysisZonesList *scales = AnalysisZonesList::instance();
    // A stress zone wider than 1 gets a mark every 1.0, one of width 1 or less every 0.5.
    m_bars.append(makeBar(this, scales->stress(), [](double w) { return w > 1 ? 1.0 : 0.5; }));
    if (energyScale)
        m_bars.append(makeBar(this, scales->energy(), [](double) { return 10.0; }));
    else
        m_bars.append(makeBar(this, scales->energyOne(), [](double) { return 1.0; }));
    // Balance zones: width 3 gives marks every 0.5, width 1.5 every 0.85, width 1 or less every
    // 0.4.
    HZonesBarWidget *balance = makeBar(this, scales->organsDisbalanceDomination(),
                                       [](double w) { return w > 2 ? 0.5 : (w > 1 ? 0.85 : 0.4); });
    // Left and right dominance read as amounts on both sides of the balanced middle.
    balance->setAbsoluteValues(true);
    balance->setAbsoluteScale(true);
    balance->setShowSingleRowTitle(false);
    balance->setHighlightValue(true);
    m_bars.append(balance);
    m_bars.append(makeBar(this, scales->resilience(), [](double) { return 10.0; }));
    m_bars.append(makeBar(this, scales->energyReserve(), [](double) { return 10.0; }));

    for (HZonesBarWidget *bar : qAsConst(m_bars))
        layout->addWidget(bar);
    layout->addStretch();
    recalculate();
    // Sizes m_visible to the five bars; until here it is empty, so setBarVisibleAt must not run
    // earlier in the constructor.
    m_visible.fill(true, BarCount);
}

SEBContainerWidget::~SEBContainerWidget() = default;

bool SEBContainerWidget::addExperiment(const DataFile *data, const QString &name, bool after)
{
    // A null data file or values that are not loaded return false before any bar gets a row.
    const AnalysisParams *params = data ? data->analysisParams(after) : nullptr;
    if (!params || !params->loaded())
        return false;
    const QString description = data->comments();
    stressBar()->addRow(name, params->stress(), description);
    energyBar()->addRow(name, params->energy(), description);
    // Left dominance is negated so that it lies below the middle: left 0.3 and right 0.5 make a
    // range from -0.3 to 0.5.
    balanceBar()->addRangeRow(name, -params->leftBalanceEnergyDomination(),
                              params->rightBalanceEnergyDomination(), description);
    balanceBar()->setLastRowTexts(tr("L", "Side"), tr("R", "Side"));
    resilienceBar()->addRow(name, params->resilience(), description);
    energyReserveBar()->addRow(name, params->energyReserve(), description);
    // These three may carry no value at all: their bars then stay out of view.
    for (int index = BalanceBar; index < BarCount; ++index)
        setBarVisibleAt(index, !m_bars.at(index)->allRowsAtScaleBounds());
    recalculate();
    return true;
}

// Visibility flags stay as they were, and the bars are not recalculated.
void SEBContainerWidget::clear()
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->clear();
}

void SEBContainerWidget::recalculate()
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->recalculate();
}

void SEBContainerWidget::addBarRow(int index, const QString &name, double value,
                                   const QString &description, const QColor &color)
{
    // The unsigned cast turns a negative index into a large one, so the single comparison rejects
    // both ends.
    if (unsigned(index) < unsigned(BarCount))
        m_bars.at(index)->addRow(name, value, description, color);
}

void SEBContainerWidget::addBarRangeRow(int index, const QString &name, double value, double value2,
                                        const QString &description, const QColor &color,
                                        const QColor &color2)
{
    if (unsigned(index) < unsigned(BarCount))
        m_bars.at(index)->addRangeRow(name, value, value2, description, color, color2);
}

void SEBContainerWidget::setBarVisibleAt(int index, bool visible)
{
    Q_ASSERT(unsigned(index) < unsigned(BarCount));
    m_visible[index] = visible;
    // The flag and the widget's visibility are set together, so barsInView and the layout agree.
    m_bars.at(index)->setVisible(visible);
}

void SEBContainerWidget::setBarVisible(int index, bool visible)
{
    if (index >= 0 && index < BarCount)
        setBarVisibleAt(index, visible);
}

void SEBContainerWidget::setAllBarsVisible(bool visible)
{
    for (int index = 0; index < BarCount; ++index)
        setBarVisibleAt(index, visible);
}

bool SEBContainerWidget::isBarVisible(int index) const
{
    return unsigned(index) < unsigned(BarCount) && m_visible.at(index);
}

bool SEBContainerWidget::isBarShown(const HZonesBarWidget *bar) const
{
    // The const_cast serves only the lookup; the bar is not changed.
    const int index = m_bars.indexOf(const_cast<HZonesBarWidget *>(bar));
    return index >= 0 && m_visible.at(index);
}

void SEBContainerWidget::setLegendWidget(LegendWidget *legend)
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->setLegendWidget(legend);
}

LegendWidget *SEBContainerWidget::legendWidget() const
{
    return stressBar()->legendWidget();
}

void SEBContainerWidget::updateLegend()
{
    stressBar()->updateLegend();
}

QVector<HZonesBarWidget *> SEBContainerWidget::barsInView() const
{
    QVector<HZonesBarWidget *> bars;
    for (int index = 0; index < BarCount; ++index) {
        HZonesBarWidget *bar = m_bars.at(index);
        // The stress and energy bars count whenever flagged; the later three also need a row away
        // from the scale bounds.
        if (m_visible.at(index) && (index < BalanceBar || !bar->allRowsAtScaleBounds()))
            bars.append(bar);
    }
    return bars;
}

int SEBContainerWidget::preferredHeight() const
{
    return zoneBarStackHeight(barsInView(), legendWidget());
}

QPixmap SEBContainerWidget::toPixmap(int width, int height, double scale, bool withComments) const
{
    QList<QPixmap> parts;
    for (const HZonesBarWidget *bar : barsInView())
        parts.append(zoneBarPart(bar, width, height, scale));
    return joinZoneBarParts(parts, legendWidget(), scale, withComments, Qt::AlignLeft);
}

QPixmap SEBContainerWidget::toPixmapForSize(const QSize &size) const
{
    // The page picture is rendered without comments, at the shape-keeping width for the preferred
    // height.
    return pictureForPageShape(size, preferredHeight(),
                               [this](int width, int height, double scale) {
                                   return toPixmap(width, height, scale, false);
                               });
}

bool SEBContainerWidget::saveImage(const QString &fileName, int width, int height,
                                   bool withComments, QString *error) const
{
    return writePictureFile(toPixmap(width, height, 1.0, withComments), fileName, "PNG", -1, error);
}

SEBContainerWidget *createSEBContainer(QWidget *container, bool withLegend, int layoutIndex)
{
    if (!container)
        return nullptr;
    // The energy bar here reads 0..100.
    auto *bars = new SEBContainerWidget(true, container);
    bars->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    LegendWidget *legend = nullptr;
    placeScrollingChart(container, bars, withLegend, &legend, layoutIndex);
    // The legend is attached to every bar only when the placement made one.
    if (legend)
        bars->setLegendWidget(legend);
    return bars;
}
