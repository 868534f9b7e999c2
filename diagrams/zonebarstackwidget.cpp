/*
 * Base for a widget that stacks zone bars in a vertical layout and treats them as one chart. A
 * subclass fills m_bars; the legend is set on every bar, but read and refreshed only through the
 * first bar. The stack's height comes from zoneBarStackHeight over all bars and that legend.
 */
#include "zonebarstackwidget.h"

#include "diagrams/hzonesbarwidget.h"
#include "diagrams/zonebarstack.h"

#include <QVBoxLayout>

ZoneBarStackWidget::ZoneBarStackWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
}

QVBoxLayout *ZoneBarStackWidget::stackLayout() const
{
    // The cast holds because the constructor installs a QVBoxLayout on this widget, and nothing
    // here replaces it.
    return static_cast<QVBoxLayout *>(layout());
}

HZonesBarWidget *ZoneBarStackWidget::bar(int index) const
{
    return index >= 0 && index < m_bars.size() ? m_bars.at(index) : nullptr;
}

void ZoneBarStackWidget::setLegendWidget(LegendWidget *legend)
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->setLegendWidget(legend);
}

LegendWidget *ZoneBarStackWidget::legendWidget() const
{
    return m_bars.isEmpty() ? nullptr : m_bars.first()->legendWidget();
}

void ZoneBarStackWidget::updateLegend()
{
    if (!m_bars.isEmpty())
        m_bars.first()->updateLegend();
}

void ZoneBarStackWidget::recalculate()
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->recalculate();
}

void ZoneBarStackWidget::clearBars()
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->clear();
}

int ZoneBarStackWidget::barsHeight() const
{
    return zoneBarStackHeight(m_bars, legendWidget());
}
