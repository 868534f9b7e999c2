/*
 * Keeps a vertical stack of line plots, one PlotEntry per quantity, holding its key, view-menu
 * action, plot and, for computed quantities, a point function with per-entry properties. Area and
 * intensity plots take values directly. Computed plots derive their series from the last area and
 * intensity series, so recomputePlots runs after anything that changes those: cuts, undo and
 * truncation. Most view calls fan out to every plot through forEachPlot, while getters read the
 * first plot, or the first non-hidden one, as representative. Exports turn each series index into
 * a block of table columns, which writeTable emits cell by cell.
 */
#include "plot/multiplotwidget.h"

#include "core/appconfig.h"
#include "core/imageutils.h"
#include "core/valuetable.h"
#include "data/datafile.h"
#include "plot/lineplotwidget.h"
#include "reports/baseoutfile.h"
#include "widgets/guihelpers.h"
#include "widgets/legendpainting.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Each key names the stored text in a DataFile and the visibility setting (key plus "_visible"),
// so renaming one stops saved experiments and settings from being found.
const QString areaKey = QStringLiteral("plots");
const QString intensityKey = QStringLiteral("plote");
const QString entropyKey = QStringLiteral("plotm");
// Entropy property: initialProperties sets it to 0, and markStartIndex sets it to the index of the
// entropy plot's last point.
const QString startIndexKey = QStringLiteral("startindex");

} // namespace

MultiPlotWidget::MultiPlotWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_viewMenu(new QMenu(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Area and intensity have no function and are stored plots. The three after them are computed.
    // Because area and intensity come first, computed entries visited later in a loop see their
    // newest points.
    addPlot(tr("Area"), tr("px"), areaKey, nullptr, true);
    addPlot(tr("Intensity"), tr("r.u."), intensityKey, nullptr, true);
    addPlot(tr("Energy"), tr("10E-2 J"), QStringLiteral("ploten"), computeEnergyPoint, true);
    addPlot(tr("Area deviation"), tr("px"), QStringLiteral("plotdev"), computeAreaDeviationPoint,
            true);
    addPlot(tr("Entropy"), tr("%"), entropyKey, computeEntropyPoint, true);
}

MultiPlotWidget::~MultiPlotWidget() = default;

void MultiPlotWidget::addMeditationPlots()
{
    addPlot(tr("Entropy"), tr("%"), entropyKey, nullptr, true);
    // The view action is added hidden, so the menu offers no switch for this plot; setPlotVisible
    // can still show or hide it.
    addPlot(tr("Mid area"), tr("px"), QStringLiteral("plotmids"), computeMidAreaPoint, false);
}

void MultiPlotWidget::addPlot(const QString &title, const QString &unit, const QString &key,
                              PlotPointFunction fn, bool actionVisible)
{
    auto *plot = new LinePlotWidget(this);
    plot->setXAxisTitle(tr("Time"));
    plot->setYAxisTitle(unit.toUpper());
    plot->setTitle(title);
    plot->setHorizontalZoom(10);
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(plot, &LinePlotWidget::visibleAreaChanged, this,
            &MultiPlotWidget::onPlotVisibleAreaChanged);
    connect(plot, &LinePlotWidget::selectionChanged, this,
            &MultiPlotWidget::onPlotBlockSelectionChanged);
    connect(plot, &LinePlotWidget::rightClicked, this, &MultiPlotWidget::onRightClicked);
    m_layout->addWidget(plot);

    auto *action = new QAction(title, this);
    action->setVisible(actionVisible);
    action->setCheckable(true);
    action->setChecked(true);
    // The data is the entry's index: m_entries.size() is read before the append, so index 0
    // belongs to the first plot added. actionViewTriggered maps it back through plotAt.
    action->setData(m_entries.size());
    connect(action, &QAction::triggered, this, &MultiPlotWidget::actionViewTriggered);
    m_viewMenu->addAction(action);

    PlotEntry entry;
    entry.title = title;
    entry.key = key;
    entry.viewAction = action;
    entry.plot = plot;
    entry.function = fn;
    m_entries.append(entry);
}

PlotEntry *MultiPlotWidget::plotAt(int index)
{
    // Negative or too-large indexes give null.
    return index >= 0 && index < m_entries.size() ? &m_entries[index] : nullptr;
}

PlotEntry *MultiPlotWidget::findPlot(const QString &key)
{
    for (PlotEntry &entry : m_entries)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

PlotEntry *MultiPlotWidget::firstVisiblePlot()
{
    // Shown with the stack: a stack whose window is not on screen (a copy made for printing, a
    // window before it is shown) still has its visible plots.
    for (PlotEntry &entry : m_entries)
        if (!entry.plot->isHidden())
            return &entry;
    return nullptr;
}

LinePlotWidget *MultiPlotWidget::firstPlot() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.first().plot;
}

PlotPoints MultiPlotWidget::areaPoints()
{
    const PlotEntry *entry = findPlot(areaKey);
    return entry ? entry->plot->lastSeriesPoints() : PlotPoints();
}

PlotPoints MultiPlotWidget::intensityPoints()
{
    const PlotEntry *entry = findPlot(intensityKey);
    return entry ? entry->plot->lastSeriesPoints() : PlotPoints();
}

// Entropy starts counting at index 0. Other keys get an empty map, which callers store as an
// invalid QVariant.
QVariantMap MultiPlotWidget::initialProperties(const QString &key)
{
    QVariantMap properties;
    if (key == entropyKey)
        properties.insert(startIndexKey, 0);
    return properties;
}

// Experiments and live data

bool MultiPlotWidget::addExperimentSeries(DataFile *file, const QString &path, const QString &name)
{
    // Without both base series the method returns false before touching any plot, so computed
    // plots always have inputs when an experiment loads.
    if (!file || file->getString(path, areaKey).isEmpty()
        || file->getString(path, intensityKey).isEmpty())
        return false;
    // Entries are visited in order, so area and intensity already hold this experiment's series
    // when later computed entries call areaPoints and intensityPoints.
    for (PlotEntry &entry : m_entries) {
        const QVariantMap properties = initialProperties(entry.key);
        entry.properties = properties.isEmpty() ? QVariant() : QVariant(properties);
        const QString text = file->getString(path, entry.key);
        // Stored text wins, even for a computed entry; only without it is the series computed. A
        // plain plot with no text gets no series and no comment.
        if (!text.isEmpty())
            entry.plot->addStoredSeries(name, text);
        else if (entry.isComputed())
            entry.plot->addComputedSeries(name, areaPoints(), intensityPoints(), properties,
                                          entry.function);
        else
            continue;
        // The series just added is the last one, and it receives the file's comments.
        entry.plot->series(entry.plot->seriesCount() - 1)->comment = file->comments();
    }
    return true;
}

// Computed plots are skipped, since addExperimentSeries rebuilds them from area and intensity when
// none is stored. Returns false at the first plot whose store fails; earlier plots stay written.
bool MultiPlotWidget::storeSeries(DataFile *file, const QString &path, bool selectedOnly)
{
    for (const PlotEntry &entry : qAsConst(m_entries)) {
        if (entry.isComputed())
            continue;
        if (!entry.plot->storeSeries(file, path, entry.key, selectedOnly))
            return false;
    }
    return true;
}

void MultiPlotWidget::addSeries(const QString &name)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->addSeries(name); });
}

void MultiPlotWidget::appendEnvironmentValues(double area, double midIntensity, uint time,
                                              bool scroll)
{
    // Plain entries with other keys are untouched here; appendValue feeds them.
    for (const PlotEntry &entry : qAsConst(m_entries)) {
        // Each computed entry rereads the area and intensity series, which already include this
        // call's new points. It adds nothing while the area series is empty.
        if (entry.isComputed()) {
            const PlotPoints a = areaPoints();
            if (!a.isEmpty())
                entry.plot->appendComputedPoint(a, intensityPoints(), entry.properties.toMap(),
                                                entry.function, scroll);
        } else if (entry.key == areaKey) {
            entry.plot->appendPoint(area, time, scroll);
        } else if (entry.key == intensityKey) {
            entry.plot->appendPoint(midIntensity, time, scroll);
        }
    }
}

void MultiPlotWidget::appendValue(double value, uint time, const QString &key, bool scroll)
{
    if (PlotEntry *entry = findPlot(key))
        entry->plot->appendPoint(value, time, scroll);
}

double MultiPlotWidget::lastValue(const QString &key)
{
    const PlotEntry *entry = findPlot(key);
    // Missing key, series or point all give 0.0, so a real zero cannot be told from no data.
    const PlotPoint *point = entry ? entry->plot->currentSeriesLastPoint() : nullptr;
    return point ? point->value : 0.0;
}

void MultiPlotWidget::markStartIndex()
{
    PlotEntry *entry = findPlot(entropyKey);
    if (!entry)
        return;
    QVariantMap properties = entry->properties.toMap();
    // The index of the last point: a series of 120 points stores 119, and an empty series stores
    // -1. Only the first entry with the entropy key is changed.
    properties.insert(startIndexKey, entry->plot->lastSeriesPoints().size() - 1);
    entry->properties = properties;
}

// Resets each computed entry's properties, which forgets a marked entropy start, then rebuilds its
// last series from the current area and intensity. Plots with no series stay empty.
void MultiPlotWidget::recomputePlots()
{
    for (PlotEntry &entry : m_entries) {
        if (!entry.isComputed())
            continue;
        const QVariantMap properties = initialProperties(entry.key);
        entry.properties = properties.isEmpty() ? QVariant() : QVariant(properties);
        if (entry.plot->seriesCount() > 0)
            entry.plot->computeLastSeries(areaPoints(), intensityPoints(), properties,
                                          entry.function, true);
    }
}

void MultiPlotWidget::clearData()
{
    forEachPlot([&](LinePlotWidget *plot) { plot->clearData(true); });
}

void MultiPlotWidget::reset()
{
    for (PlotEntry &entry : m_entries) {
        // Clearing properties also forgets a marked entropy start.
        entry.properties = QVariant();
        entry.plot->reset(true);
    }
}

// Settings and view

void MultiPlotWidget::setHorizontalZoom(int zoom)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setHorizontalZoom(zoom); });
}

void MultiPlotWidget::zoomIn(int maximum)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->zoomIn(maximum); });
}

void MultiPlotWidget::zoomOut()
{
    forEachPlot([&](LinePlotWidget *plot) { plot->zoomOut(); });
}

void MultiPlotWidget::zoomInVertical(int maximum)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->zoomInVertical(maximum); });
}

void MultiPlotWidget::zoomOutVertical()
{
    forEachPlot([&](LinePlotWidget *plot) { plot->zoomOutVertical(); });
}

int MultiPlotWidget::horizontalZoom() const
{
    // Zoom and style getters read the first plot, relying on the setters having given every plot
    // the same value. With no plots they return 0, false or black.
    return firstPlot() ? firstPlot()->horizontalZoom() : 0;
}

int MultiPlotWidget::verticalZoom() const
{
    return firstPlot() ? firstPlot()->verticalZoom() : 0;
}

void MultiPlotWidget::setScrollPosition(int pixels, bool clamp)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setScrollPosition(pixels, clamp); });
}

void MultiPlotWidget::scrollToIndex(int index)
{
    if (const PlotEntry *entry = firstVisiblePlot())
        setScrollPosition(index * entry->plot->pixelsPerPoint(), true);
}

int MultiPlotWidget::scrollPosition()
{
    // Scroll and width values come from the first non-hidden plot, and are 0 when every plot is
    // hidden.
    const PlotEntry *entry = firstVisiblePlot();
    return entry ? entry->plot->scrollPosition() : 0;
}

int MultiPlotWidget::contentWidth()
{
    const PlotEntry *entry = firstVisiblePlot();
    return entry ? entry->plot->contentRect().width() : 0;
}

int MultiPlotWidget::viewportWidth()
{
    const PlotEntry *entry = firstVisiblePlot();
    return entry ? entry->plot->visibleRect().width() : 0;
}

void MultiPlotWidget::setFontSize(int size)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setFontSize(size); });
}

void MultiPlotWidget::setLabelColor(const QColor &color)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setLabelColor(color); });
}

void MultiPlotWidget::setBlockColor(const QColor &color)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setBlockColor(color); });
}

void MultiPlotWidget::setGraduation(int graduation)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setGraduation(graduation); });
}

void MultiPlotWidget::setPrecision(int precision)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setPrecision(precision); });
}

void MultiPlotWidget::setShowSeconds(bool on)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setShowSeconds(on); });
}

void MultiPlotWidget::setShowPoints(bool on)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setShowPoints(on); });
}

int MultiPlotWidget::fontSize() const
{
    return firstPlot() ? firstPlot()->fontSize() : 0;
}

QColor MultiPlotWidget::labelColor() const
{
    return firstPlot() ? firstPlot()->labelColor() : QColor(Qt::black);
}

QColor MultiPlotWidget::blockColor() const
{
    return firstPlot() ? firstPlot()->blockColor() : QColor(Qt::black);
}

int MultiPlotWidget::graduation() const
{
    return firstPlot() ? firstPlot()->graduation() : 0;
}

int MultiPlotWidget::precision() const
{
    return firstPlot() ? firstPlot()->precision() : 0;
}

bool MultiPlotWidget::showSeconds() const
{
    return firstPlot() && firstPlot()->showSeconds();
}

bool MultiPlotWidget::showPoints() const
{
    return firstPlot() && firstPlot()->showPoints();
}

void MultiPlotWidget::setAnalysisMode(bool on)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setAnalysisMode(on); });
}

bool MultiPlotWidget::analysisMode() const
{
    return firstPlot() && firstPlot()->analysisMode();
}

void MultiPlotWidget::setMinMaxMidVisible(bool on)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setMinMaxMidVisible(on); });
}

void MultiPlotWidget::setSelectionEnabled(bool on)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setSelectionEnabled(on); });
}

void MultiPlotWidget::setLegendWidget(LegendWidget *legend)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setLegendWidget(legend); });
}

void MultiPlotWidget::refreshLegend()
{
    // setLegendWidget hands one legend to every plot, so refreshing through the first plot is
    // enough.
    if (LinePlotWidget *plot = firstPlot())
        plot->refreshLegend();
}

int MultiPlotWidget::currentSeriesPointCount() const
{
    return firstPlot() ? firstPlot()->labelCount() : 0;
}

int MultiPlotWidget::maxPointCount() const
{
    return firstPlot() ? firstPlot()->maxPointCount() : 0;
}

int MultiPlotWidget::minPointCount() const
{
    return firstPlot() ? firstPlot()->minPointCount() : 0;
}

bool MultiPlotWidget::hasSelection() const
{
    return firstPlot() && firstPlot()->hasSelection();
}

QString MultiPlotWidget::pointLabel(int index)
{
    const PlotEntry *entry = firstVisiblePlot();
    return entry ? entry->plot->pointLabel(index) : QString();
}

int MultiPlotWidget::secondsFromIndex(int index) const
{
    if (!firstPlot())
        return 0;
    const PlotPoints points = firstPlot()->currentSeriesPoints();
    if (index < 0 || index >= points.size())
        return 0;
    // Example: times 100, 160 and 220 with index 1 give 220 − 160 = 60 seconds. An index outside
    // the series gives 0.
    return int(points.last().time - points.at(index).time);
}

void MultiPlotWidget::setLabel(const QString &text, int index)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setLabel(text, index, true); });
}

void MultiPlotWidget::setCurrentSeriesLabel(const QString &text, int index)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->setCurrentSeriesLabel(text, index, true); });
}

void MultiPlotWidget::padSeriesTo(int lastIndex, bool repaint)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->padSeriesTo(lastIndex, repaint); });
}

void MultiPlotWidget::clearSelection(bool notify)
{
    // Only the last plot may notify, so the stack reports one selection change, not one per plot.
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries.at(i).plot->clearSelection(notify && i == m_entries.size() - 1);
}

void MultiPlotWidget::cropToSelection(bool notify)
{
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries.at(i).plot->cropToSelection(notify && i == m_entries.size() - 1);
}

void MultiPlotWidget::cutSelection()
{
    // Every plot is cut, computed ones included, and only the last notifies. The computed plots
    // are then rebuilt from the cut area and intensity.
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries.at(i).plot->cutSelection(i == m_entries.size() - 1);
    recomputePlots();
}

void MultiPlotWidget::undoCut()
{
    // Only stored plots undo. Computed plots are recomputed from the restored sources instead.
    for (const PlotEntry &entry : qAsConst(m_entries))
        if (!entry.isComputed())
            entry.plot->undoCut();
    recomputePlots();
}

void MultiPlotWidget::truncateSeries(int index, bool repaint)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->truncate(index, repaint); });
    // Computed plots are rebuilt after truncation, so they match the shortened sources.
    recomputePlots();
}

void MultiPlotWidget::setPlotVisible(int index, bool visible, bool allowNone)
{
    PlotEntry *entry = plotAt(index);
    if (!entry)
        return;
    // The action's check and the plot's visibility are set together, keeping the menu in step.
    entry->viewAction->setChecked(visible);
    entry->plot->setVisible(visible);
    // With allowNone false, hiding the last visible plot is undone at once, so the stack never
    // becomes empty.
    if (!allowNone && !firstVisiblePlot()) {
        entry->viewAction->setChecked(true);
        entry->plot->setVisible(true);
    }
}

void MultiPlotWidget::setPlotVisibleByKey(const QString &key, bool visible, bool allowNone)
{
    // Only the first entry with the key is affected, and an unknown key does nothing.
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).key == key) {
            setPlotVisible(i, visible, allowNone);
            return;
        }
    }
}

void MultiPlotWidget::setAllPlotsVisible(bool visible, bool allowNone)
{
    for (int i = 0; i < m_entries.size(); ++i)
        setPlotVisible(i, visible, allowNone);
}

void MultiPlotWidget::saveSettings(const QString &group)
{
    if (m_entries.isEmpty())
        return;
    // Shared plot settings are saved from the first plot only, and loadSettings reads them into
    // every plot. Visibility is stored per key from the action's check.
    firstPlot()->saveSettings(group);
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    for (const PlotEntry &entry : qAsConst(m_entries))
        config->setValue(entry.key + QStringLiteral("_visible"), entry.viewAction->isChecked());
    config->endGroup();
}

void MultiPlotWidget::loadSettings(const QString &group)
{
    forEachPlot([&](LinePlotWidget *plot) { plot->loadSettings(group); });
    QVector<bool> visible;
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    for (const PlotEntry &entry : qAsConst(m_entries))
        visible.append(config->boolValue(entry.key + QStringLiteral("_visible"),
                                         entry.viewAction->isChecked()));
    config->endGroup();
    for (int i = 0; i < visible.size(); ++i)
        setPlotVisible(i, visible.at(i), true);
}

// Exports

void MultiPlotWidget::fillExportTable(ValueTable &table, int s, bool append, bool names) const
{
    // Only plots that have a series at index s take part, and their columns follow entry order.
    QVector<const PlotEntry *> plots;
    for (const PlotEntry &entry : m_entries)
        if (entry.plot->seriesCount() > s)
            plots.append(&entry);
    if (plots.isEmpty())
        return;
    // Layout: the block starts after existing columns when appending. With names, row 0 holds the
    // name, row 1 stays blank and the header sits in row 2. Columns are time, label, then one per
    // plot; three plots span c0 to c0 + 4.
    const int c0 = append ? table.columns() : 0;
    const int h = names ? 2 : 0;
    // Rows are limited to the shortest series, so every row has a point from each plot.
    int m = plots.first()->plot->series(s)->points.size();
    for (const PlotEntry *entry : plots) {
        const PlotSeries *series = entry->plot->series(s);
        m = std::min(m, series->points.size());
        if (names)
            table.setValue(0, c0, series->name);
    }
    if (m <= 0)
        return;
    const PlotPoints &first = plots.first()->plot->series(s)->points;
    // The header's first cell holds the date of the first point. Data rows hold only the time of
    // day, and their times and labels come from the first plot.
    table.setValue(
        h, c0,
        QDateTime::fromSecsSinceEpoch(first.first().time).toString(QStringLiteral("dd.MM.yyyy")));
    table.setValue(h, c0 + 1, tr("Label"));
    for (int p = 0; p < plots.size(); ++p)
        table.setValue(h, c0 + 2 + p, plots.at(p)->title);
    for (int i = 0; i < m; ++i) {
        const int row = h + 1 + i;
        table.setValue(
            row, c0,
            QDateTime::fromSecsSinceEpoch(first.at(i).time).toString(QStringLiteral("hh:mm:ss")));
        table.setValue(row, c0 + 1, first.at(i).label);
        for (int p = 0; p < plots.size(); ++p) {
            const PlotPoint &point = plots.at(p)->plot->series(s)->points.at(i);
            // A point without a value is an empty cell, so that it is not read as 0.
            table.setValue(row, c0 + 2 + p, point.hasValue() ? QVariant(point.value) : QVariant());
        }
    }
}

ValueTable MultiPlotWidget::exportTable() const
{
    // n is the largest series count of any plot. No series yields an empty table, which exportCsv
    // skips.
    int n = 0;
    for (const PlotEntry &entry : m_entries)
        n = std::max(n, entry.plot->seriesCount());
    ValueTable table(0, 0);
    // A single series fills from column 0 without name rows. Several series each get a named block
    // placed after the previous one, so two series of three plots start their blocks at columns 0
    // and 5.
    if (n == 1) {
        fillExportTable(table, 0, false, false);
    } else {
        for (int s = 0; s < n; ++s)
            fillExportTable(table, s, true, true);
    }
    return table;
}

bool MultiPlotWidget::writeTable(const ValueTable &table, BaseOutFile &out)
{
    // Cells and rows are separated by single nextCell and nextRow steps. Invalid values write
    // nothing, leaving the cell empty. The result is whether closing succeeded.
    for (int row = 0; row < table.rows(); ++row) {
        if (row > 0)
            out.nextRow(1);
        for (int column = 0; column < table.columns(); ++column) {
            if (column > 0)
                out.nextCell(1);
            const QVariant value = table.value(row, column);
            if (value.isValid())
                out.writeVariant(value);
        }
    }
    return out.close();
}

void MultiPlotWidget::exportCsv(QWidget *parent, const QString &name)
{
    const ValueTable table = exportTable();
    if (table.rows() > 0)
        exportTableAs(table, parent, name);
}

void MultiPlotWidget::exportTableAs(const ValueTable &table, QWidget *parent, const QString &name)
{
    exportTableFile(parent, name, [&table](BaseOutFile *out) { writeTable(table, *out); });
}

void MultiPlotWidget::copyViewState(const MultiPlotWidget &other)
{
    // Nothing is copied unless both stacks have the same number of entries. Entries are paired by
    // index, and this widget keeps its own plot and action objects.
    if (m_entries.isEmpty() || m_entries.size() != other.m_entries.size())
        return;
    for (int i = 0; i < m_entries.size(); ++i) {
        PlotEntry &entry = m_entries[i];
        const PlotEntry &source = other.m_entries.at(i);
        entry.title = source.title;
        entry.key = source.key;
        entry.properties = source.properties;
        entry.function = source.function;
        entry.viewAction->setChecked(source.viewAction->isChecked());
        entry.plot->copyFrom(source.plot);
        // Whether the plot is shown with its stack, also when that stack is not on screen.
        entry.plot->setVisible(!source.plot->isHidden());
    }
}

void MultiPlotWidget::paintVisiblePlots(QPainter *painter, const QRect &rect, bool dark,
                                        bool printing)
{
    // Only plots whose view action is checked are painted.
    QVector<LinePlotWidget *> checked;
    for (const PlotEntry &entry : qAsConst(m_entries))
        if (entry.viewAction->isChecked())
            checked.append(entry.plot);
    if (checked.isEmpty())
        return;
    // Each checked plot gets an equal horizontal band. A 601-pixel rect with 4 plots gives bands
    // of 150, and the leftover bottom pixel stays unpainted.
    const int bandHeight = rect.height() / checked.size();
    for (int j = 0; j < checked.size(); ++j) {
        const QRect band(QPoint(rect.left(), rect.top() + j * bandHeight),
                         QPoint(rect.right(), rect.top() + (j + 1) * bandHeight - 1));
        checked.at(j)->paintPlot(painter, band, dark, printing);
    }
}

QPixmap MultiPlotWidget::toPixmap(bool legendFlag)
{
    int count = 0;
    const LinePlotWidget *last = nullptr;
    // Counts plots that are visible on screen and sizes the picture from the last one: three
    // visible plots of 200 pixels give a 600-pixel-high pixmap.
    for (const PlotEntry &entry : qAsConst(m_entries)) {
        if (entry.plot->isVisible()) {
            ++count;
            last = entry.plot;
        }
    }
    if (!last)
        return QPixmap();
    QPixmap pixmap(last->width(), count * last->height());
    pixmap.fill(Qt::white);
    {
        // The painter is scoped so it ends before the pixmap is joined or returned.
        QPainter painter(&pixmap);
        paintVisiblePlots(&painter, QRect(0, 0, pixmap.width(), pixmap.height()), false, false);
    }
    // When the plots have a legend, its rendered picture is joined to the plots on white.
    if (const LegendWidget *legend = last->legendWidget())
        return joinPixmaps({ pixmap, renderLegendPixmap(legend, 1.0, legendFlag) }, false, 10,
                           Qt::white, Qt::AlignLeft | Qt::AlignTop);
    return pixmap;
}

bool MultiPlotWidget::saveAsPicture(const QString &fileName, bool legendFlag, QString *error)
{
    return writePictureFile(toPixmap(legendFlag), fileName, "PNG", -1, error);
}

// Slots

void MultiPlotWidget::onPlotVisibleAreaChanged(int positionx, int positiony, int totalwidth,
                                               int pagewidth)
{
    emit visibleAreaChanged(positionx, positiony, totalwidth, pagewidth);
}

void MultiPlotWidget::onPlotBlockSelectionChanged()
{
    // The plot whose selection changed supplies the range. It is copied to every plot, the source
    // included, and then a single selectionChanged is emitted.
    auto *source = qobject_cast<LinePlotWidget *>(sender());
    if (!source)
        return;
    const int start = source->selectionStart();
    const int end = source->selectionEnd();
    for (const PlotEntry &entry : qAsConst(m_entries)) {
        entry.plot->setSelectionStart(start);
        entry.plot->setSelectionEnd(end);
    }
    emit selectionChanged();
}

void MultiPlotWidget::actionViewTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (action)
        setPlotVisible(action->data().toInt(), action->isChecked(), false);
}

void MultiPlotWidget::onRightClicked(int idx)
{
    emit rightClicked(idx);
}
