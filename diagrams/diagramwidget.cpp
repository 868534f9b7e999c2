/*
 * Presents the circular diagram as a widget: every setting and event is forwarded to the
 * DiagramWidgetPrivate held in d, and the widget then schedules a repaint. Two checkable
 * context-menu actions mirror the labels and title flags in both directions, and an attached
 * legend's current row drives the selected diagram. Mouse tracking feeds hover results into
 * tooltips and repaints, and a later left press reports the hovered item through clickOnDiagram.
 * Pictures for export come from d's render, joined with the legend when one is asked for.
 */
#include "diagrams/diagramwidget.h"
#include "core/imageutils.h"

#include "core/ui/thememanager.h"
#include "diagrams/chartplacement.h"
#include "diagrams/diagramwidgetprivate.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>

DiagramWidget::DiagramWidget(bool reserveScale, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<DiagramWidgetPrivate>())
    , m_showLabelsAction(new QAction(tr("Show labels"), this))
    , m_showTitleAction(new QAction(tr("Show title"), this))
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_MouseTracking);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    m_showLabelsAction->setCheckable(true);
    m_showLabelsAction->setChecked(d->showLabels());
    // QAction::setChecked emits toggled only when the state changes, so the slot's own setChecked
    // call does not loop back here.
    connect(m_showLabelsAction, &QAction::toggled, this, &DiagramWidget::setShowLabels);
    m_showTitleAction->setCheckable(true);
    m_showTitleAction->setChecked(d->showTitle());
    connect(m_showTitleAction, &QAction::toggled, this, &DiagramWidget::setShowTitle);
    addAction(m_showLabelsAction);
    addAction(m_showTitleAction);

    // This call needs the actions created above, because clear() sets their check state; any
    // change reaches d through the toggled connections.
    clear();
    // setScaleKind picks the zones and the optimal level; only the reserve scale also gets its
    // 0..10 range here.
    d->setScaleKind(reserveScale);
    if (reserveScale)
        d->setRange(0, 10);
}

DiagramWidget::~DiagramWidget() = default;

bool DiagramWidget::showLabels() const
{
    return d->showLabels();
}

bool DiagramWidget::showTitle() const
{
    return d->showTitle();
}

bool DiagramWidget::showParams() const
{
    return d->showParams();
}

void DiagramWidget::clear()
{
    d->clear();
    m_showLabelsAction->setChecked(true);
    m_showTitleAction->setChecked(false);
    if (m_legend)
        m_legend->clear();
}

bool DiagramWidget::addDiagram(const DataFile *data, const QString &title, bool valuesI, bool after)
{
    if (!d->addDiagram(data, title, valuesI, after))
        return false;
    update();
    return true;
}

const QList<DiagramEntry> &DiagramWidget::diagrams() const
{
    return d->diagrams();
}

int DiagramWidget::selectedDiagram() const
{
    return d->selectedIndex();
}

void DiagramWidget::setSelectedDiagram(int index)
{
    d->setSelectedDiagram(index);
    update();
}

void DiagramWidget::setShowLabels(bool val)
{
    d->setShowLabels(val);
    // Keeps the context menu in step when a caller switches the labels.
    m_showLabelsAction->setChecked(val);
    update();
}

void DiagramWidget::setShowTitle(bool val)
{
    d->setShowTitle(val);
    m_showTitleAction->setChecked(val);
    update();
}

void DiagramWidget::setShowParams(bool val)
{
    d->setShowParams(val);
    update();
}

void DiagramWidget::setDiagramVisible(int index, bool visible)
{
    // Colour, visibility and pen width only affect the curves, which paint draws over the cached
    // background every time, so a repaint is enough.
    d->setDiagramVisible(index, visible);
    update();
}

void DiagramWidget::setDiagramColor(int index, const QColor &color)
{
    d->setDiagramColor(index, color);
    update();
}

void DiagramWidget::setDiagramPenWidth(int index, int width)
{
    d->setDiagramPenWidth(index, width);
    update();
}

void DiagramWidget::scaleDiagramValues(int index, double offset, double factor)
{
    d->scaleDiagramValues(index, offset, factor);
    update();
}

void DiagramWidget::setShowOptimal(bool on)
{
    d->setShowOptimal(on);
    update();
}

void DiagramWidget::setOptimalLevel(double level)
{
    d->setOptimalLevel(level);
}

void DiagramWidget::setHighlightSelected(bool on)
{
    d->setHighlightSelected(on);
    update();
}

void DiagramWidget::setShowZones(bool on)
{
    d->setShowZones(on);
}

void DiagramWidget::setShowScaleLabels(bool on)
{
    d->setShowScaleLabels(on);
    update();
}

void DiagramWidget::setShowItemMarkers(bool on)
{
    d->setShowItemMarkers(on);
    update();
}

void DiagramWidget::setItemMarkers(const QList<DiagramMarker> &markers, bool left)
{
    d->setItemMarkers(markers, left);
    update();
}

void DiagramWidget::setLegendWidget(LegendWidget *legend)
{
    // Drops every connection from the previous legend to this widget before following the new one.
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this, &DiagramWidget::setSelectedDiagram);
}

LegendWidget *DiagramWidget::legendWidget() const
{
    return m_legend;
}

void DiagramWidget::updateLegend()
{
    // The cache is discarded even without a legend, so the next paint redraws the background from
    // the current entries.
    d->discardCache();
    if (!m_legend)
        return;
    m_legend->clear();
    for (const DiagramEntry &entry : d->diagrams())
        m_legend->addItem(entry.color, entry.title, entry.comments);
    m_legend->setCurrentRow(0);
}

QPixmap DiagramWidget::toPixmap(int width, int height, double scale, bool withLegend,
                                bool withComments) const
{
    // d renders in the light theme at the given scale; the bare chart is returned when no legend
    // is asked for or none is attached.
    const QPixmap chart = d->render(width, height, scale);
    if (!withLegend || !m_legend)
        return chart;
    return joinLegendPicture(chart, m_legend, scale, withComments);
}

bool DiagramWidget::saveImage(const QString &fileName, int width, int height, bool withComments,
                              QString *error) const
{
    // Always asks for the legend and draws at scale 1.
    return writePictureFile(toPixmap(width, height, 1.0, true, withComments), fileName, "PNG", -1,
                            error);
}

void DiagramWidget::mousePressEvent(QMouseEvent *event)
{
    DiagramItem item;
    // pressAt answers from the hover state left by the last mouse move, so a press reports only an
    // item that was under the pointer at that move.
    if (d->pressAt(event, item))
        emit clickOnDiagram(item.name, item.value, item.finger, item.sector);
}

void DiagramWidget::mouseMoveEvent(QMouseEvent *event)
{
    QString text;
    // hoverAt returns true only when the hovered item or hand changed, which is when the wedge
    // needs redrawing; the tooltip follows the item name on every move.
    if (d->hoverAt(event, text))
        update();
    if (!text.isEmpty())
        QToolTip::showText(event->globalPos(), text, this);
    else
        QToolTip::hideText();
}

void DiagramWidget::leaveEvent(QEvent *event)
{
    // Without this, the last hovered wedge would stay drawn after the pointer leaves.
    d->clearHover();
    QToolTip::hideText();
    update();
    QWidget::leaveEvent(event);
}

void DiagramWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Lets the style or a style sheet paint the background, since auto-fill is switched off.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}

DiagramWidget *createDiagramWidget(bool reserveScale, QWidget *container, bool withLegend,
                                   int layoutIndex)
{
    auto *chart = new DiagramWidget(reserveScale, container);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chart->setShowParams(!reserveScale);
    LegendWidget *legend = nullptr;
    // placeChart sets legend only when it creates one; the chart then follows that legend's
    // current row.
    placeChart(container, chart, withLegend, &legend, layoutIndex);
    if (legend)
        chart->setLegendWidget(legend);
    return chart;
}
