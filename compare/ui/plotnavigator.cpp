/*
 * Links a MultiPlotWidget with a horizontal scroll bar and a set of navigation actions. The
 * navigation methods only move or zoom the plots. The plots report their new position back, and
 * updateScrollBar copies it into the bar with the bar's signals blocked, so the bar does not
 * scroll the plots a second time. updateActions enables each action from the bar's value and the
 * plots' zoom levels; it dereferences every pointer in m_actions, so these must be set before the
 * first update. createIconAction is a free helper that the result windows also use.
 */
#include "compare/ui/plotnavigator.h"

#include "core/iconcache.h"
#include "plot/multiplotwidget.h"

#include <QAction>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalBlocker>

PlotNavigator::PlotNavigator(MultiPlotWidget *plots, QScrollBar *scrollBar)
    : m_plots(plots)
    , m_scrollBar(scrollBar)
{ }

// Icons are looked up under :/images/icons/; an empty icon or tooltip leaves the action's default,
// but the shortcut is always set, so an empty sequence clears it.
QAction *createIconAction(QObject *owner, const char *name, const QString &text,
                          const QString &toolTip, const QKeySequence &shortcut, const QString &icon)
{
    auto *action = new QAction(text, owner);
    if (!icon.isEmpty())
        action->setIcon(IconCache::icon(QStringLiteral(":/images/icons/") + icon));
    action->setObjectName(QLatin1String(name));
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setShortcut(shortcut);
    return action;
}

// All actions are parented to owner, which deletes them; the returned set is not connected to
// anything here.
PlotNavigator::Actions PlotNavigator::createActions(QObject *owner)
{
    const QString none;
    Actions a;
    a.zoomIn = createIconAction(owner, "actionZoomIn", tr("Zoom in"), tr("Increase X scale"),
                                QKeySequence(tr("Ctrl++")), QStringLiteral("magnify-plus.svg"));
    a.zoomOut = createIconAction(owner, "actionZoomOut", tr("Zoom out"), tr("Decrease X scale"),
                                 QKeySequence(tr("Ctrl+-")), QStringLiteral("magnify-minus.svg"));
    a.zoomInVertical =
        createIconAction(owner, "actionZoomInVertical", tr("Zoom in"), tr("Increase Y scale"), {},
                         QStringLiteral("magnify-plus-cursor.svg"));
    a.zoomOutVertical =
        createIconAction(owner, "actionZoomOutVertical", tr("Zoom out"), tr("Decrease Y scale"), {},
                         QStringLiteral("magnify-minus-cursor.svg"));
    a.toBegin = createIconAction(owner, "actionTo_begin", tr("To begin"), none,
                                 QKeySequence(Qt::Key_Home), QStringLiteral("skip-backward.svg"));
    // A right-to-left chart begins at the right: the arrow key moves the view its own way.
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    a.previous = createIconAction(owner, "actionPrevious", tr("Previous"), none,
                                  QKeySequence(rightToLeft ? Qt::Key_Right : Qt::Key_Left),
                                  QStringLiteral("skip-previous.svg"));
    a.next = createIconAction(owner, "actionNext", tr("Next"), none,
                              QKeySequence(rightToLeft ? Qt::Key_Left : Qt::Key_Right),
                              QStringLiteral("skip-next.svg"));
    a.toEnd = createIconAction(owner, "actionTo_end", tr("To end"), none, QKeySequence(Qt::Key_End),
                               QStringLiteral("skip-forward.svg"));
    return a;
}

void PlotNavigator::updateActions()
{
    const int value = m_scrollBar->value();
    // To begin and Previous turn off at value 0, To end and Next at the bar's maximum; with a
    // range of 0 (content no wider than the page), all four are off.
    m_actions.toBegin->setEnabled(value > 0);
    m_actions.previous->setEnabled(value > 0);
    m_actions.toEnd->setEnabled(value < m_scrollBar->maximum());
    m_actions.next->setEnabled(value < m_scrollBar->maximum());
    // Zoom levels run from 1 to the maximum constants: zoom out turns off at 1 and zoom in at the
    // maximum.
    m_actions.zoomIn->setEnabled(m_plots->horizontalZoom() < maxHorizontalZoom);
    m_actions.zoomOut->setEnabled(m_plots->horizontalZoom() > 1);
    m_actions.zoomInVertical->setEnabled(m_plots->verticalZoom() < maxVerticalZoom);
    m_actions.zoomOutVertical->setEnabled(m_plots->verticalZoom() > 1);
}

void PlotNavigator::updateScrollBar(int positionx, int totalwidth, int pagewidth)
{
    // The plots are already where the bar is set to: no scroll back through valueChanged.
    const QSignalBlocker blocker(m_scrollBar);
    // Range is total width minus page width, floored at 0: total 1000 and page 300 give 0..700,
    // and page 1200 gives 0..0.
    m_scrollBar->setRange(0, pagewidth < totalwidth ? totalwidth - pagewidth : 0);
    m_scrollBar->setSingleStep(scrollStep);
    m_scrollBar->setPageStep(pagewidth);
    // positionx is not clamped here; QScrollBar clamps it into the range just set.
    m_scrollBar->setValue(positionx);
    updateActions();
}

void PlotNavigator::scrollTo(int value)
{
    m_plots->setScrollPosition(value, true);
}

void PlotNavigator::toBegin()
{
    m_plots->setScrollPosition(0, true);
}

void PlotNavigator::toEnd()
{
    m_plots->setScrollPosition(m_plots->contentWidth(), true);
}

void PlotNavigator::previous()
{
    // Steps from the plots' own position rather than from the bar's value, moving by scrollStep in
    // either direction.
    m_plots->setScrollPosition(m_plots->scrollPosition() - scrollStep, true);
}

void PlotNavigator::next()
{
    m_plots->setScrollPosition(m_plots->scrollPosition() + scrollStep, true);
}

void PlotNavigator::zoomIn()
{
    // The actions are refreshed at once, because a zoom change can reach or leave a limit.
    m_plots->zoomIn(maxHorizontalZoom);
    updateActions();
}

void PlotNavigator::zoomOut()
{
    m_plots->zoomOut();
    updateActions();
}

void PlotNavigator::zoomInVertical()
{
    m_plots->zoomInVertical(maxVerticalZoom);
    updateActions();
}

void PlotNavigator::zoomOutVertical()
{
    m_plots->zoomOutVertical();
    updateActions();
}
