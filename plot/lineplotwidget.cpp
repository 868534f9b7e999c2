/*
 * A line plot widget whose data and view state live in the private object d; most public methods
 * forward to d and then schedule a repaint. Painting delegates to d->paint, which updates the
 * content, visible and plot rectangles that scrolling, index lookup and the scale dialog read
 * back. Mouse input drives a right-button index selection and left-button panning, mirrored for
 * right-to-left layouts through plotX. A legend widget, when set, shows the series list and
 * chooses the current series.
 */
#include "plot/lineplotwidget.h"

#include "core/ui/thememanager.h"
#include "data/datafile.h"
#include "plot/lineplotwidgetprivate.h"
#include "plot/loneplotscaledialog.h"
#include "plot/plotmirror.h"
#include "widgets/legendwidget.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

LinePlotWidget::LinePlotWidget(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<LinePlotWidgetPrivate>())
{
    setFrameShape(QFrame::NoFrame);
    setCursor(Qt::CrossCursor);
    // clearData(true) emits selectionChanged here, before anything can be connected to it.
    clearData(true);
}

LinePlotWidget::~LinePlotWidget() = default;

void LinePlotWidget::repaintNow()
{
    // repaint paints at once; update then queues one more paint.
    repaint();
    update();
}

void LinePlotWidget::notifySelection(bool notify)
{
    if (notify)
        emit selectionChanged();
}

// Series and points

void LinePlotWidget::addSeries(const QString &name)
{
    d->addSeries(name);
    update();
}

void LinePlotWidget::addStoredSeries(const QString &name, const QString &text)
{
    d->addSeries(name);
    // The new series is the last one, so its index is size() − 1; no update is requested, leaving
    // the repaint to the caller.
    d->readSeries(d->series.size() - 1, text);
}

void LinePlotWidget::addComputedSeries(const QString &name, const PlotPoints &a,
                                       const PlotPoints &b, const QVariantMap &context,
                                       PlotPointFunction function)
{
    d->addSeries(name);
    d->computeLastSeries(a, b, context, function, false);
    update();
}

void LinePlotWidget::computeLastSeries(const PlotPoints &a, const PlotPoints &b,
                                       const QVariantMap &context, PlotPointFunction function,
                                       bool clearFirst)
{
    d->computeLastSeries(a, b, context, function, clearFirst);
    update();
}

void LinePlotWidget::appendPoint(double value, qint64 time, bool scrollToEnd)
{
    d->appendPoint(value, time);
    if (scrollToEnd) {
        // Scrolling to the full content width with clamping brings the newest point into view;
        // without scrollToEnd no repaint is requested.
        setScrollPosition(d->contentRect.width(), true);
        update();
    }
}

void LinePlotWidget::appendComputedPoint(const PlotPoints &a, const PlotPoints &b,
                                         const QVariantMap &context, PlotPointFunction function,
                                         bool scrollToEnd)
{
    // With no source points nothing is appended.
    if (a.isEmpty())
        return;
    d->appendComputedPoint(a, b, context, function);
    if (scrollToEnd) {
        setScrollPosition(d->contentRect.width(), true);
        update();
    }
}

void LinePlotWidget::padSeriesTo(int lastIndex, bool doUpdate)
{
    d->padSeriesTo(lastIndex);
    if (doUpdate)
        update();
}

void LinePlotWidget::truncate(int index, bool doUpdate)
{
    d->truncate(index);
    if (doUpdate)
        update();
}

void LinePlotWidget::setLabel(const QString &text, int index, bool doUpdate)
{
    d->setLabel(text, index);
    if (doUpdate)
        update();
}

void LinePlotWidget::setCurrentSeriesLabel(const QString &text, int index, bool doUpdate)
{
    // Without a current series there is no series to label, so the call does nothing.
    if (d->currentSeries == -1)
        return;
    d->setCurrentSeriesLabel(text, index);
    if (doUpdate)
        update();
}

QString LinePlotWidget::pointLabel(int index) const
{
    return d->pointLabel(index);
}

int LinePlotWidget::labelCount() const
{
    return d->labelCount();
}

int LinePlotWidget::seriesCount() const
{
    return d->series.size();
}

PlotSeries *LinePlotWidget::series(int i)
{
    return d->seriesAt(i);
}

const PlotSeries *LinePlotWidget::series(int i) const
{
    return d->seriesAt(i);
}

const PlotSeries *LinePlotWidget::lastSeries() const
{
    return d->lastSeries();
}

const PlotSeries *LinePlotWidget::currentSeries() const
{
    return d->currentSeriesRecord();
}

PlotPoints LinePlotWidget::seriesPoints(int i) const
{
    const PlotSeries *s = d->seriesAt(i);
    // Returns a copy of the points, or an empty list when seriesAt finds no series.
    return s ? s->points : PlotPoints();
}

PlotPoints LinePlotWidget::lastSeriesPoints() const
{
    const PlotSeries *s = d->lastSeries();
    return s ? s->points : PlotPoints();
}

PlotPoints LinePlotWidget::currentSeriesPoints() const
{
    const PlotSeries *s = d->currentSeriesRecord();
    return s ? s->points : PlotPoints();
}

const PlotPoint *LinePlotWidget::currentSeriesLastPoint() const
{
    const PlotSeries *s = d->currentSeriesRecord();
    // The pointer points into the series' point list, so it is good only while those points stay
    // unchanged.
    return s && !s->points.isEmpty() ? &s->points.last() : nullptr;
}

int LinePlotWidget::maxPointCount() const
{
    return d->maxPointCount();
}

int LinePlotWidget::minPointCount() const
{
    return d->minPointCount();
}

int LinePlotWidget::pixelsPerPoint() const
{
    return d->pixelsPerPoint;
}

QRect LinePlotWidget::contentRect() const
{
    return d->contentRect;
}

QRect LinePlotWidget::visibleRect() const
{
    return d->visibleRect;
}

QRect LinePlotWidget::plotRect() const
{
    return d->plotRect;
}

int LinePlotWidget::scrollPosition() const
{
    return d->scrollX;
}

int LinePlotWidget::indexAt(int x) const
{
    // The widget x is mirrored first, so in a right-to-left layout the lookup matches the painted
    // columns.
    return d->indexAt(plotX(x));
}

// Selection

void LinePlotWidget::setSelectionStart(int i)
{
    d->setSelectionStart(i);
    update();
}

void LinePlotWidget::setSelectionEnd(int i)
{
    d->setSelectionEnd(i);
    update();
}

int LinePlotWidget::selectionStart() const
{
    return d->selectionStart;
}

int LinePlotWidget::selectionEnd() const
{
    return d->selectionEnd;
}

bool LinePlotWidget::hasSelection() const
{
    return d->hasSelection();
}

void LinePlotWidget::clearSelection(bool notify)
{
    // Repaints and notifies only when d reports that something was cleared.
    if (!d->clearSelection())
        return;
    repaintNow();
    notifySelection(notify);
}

void LinePlotWidget::cutSelection(bool notify)
{
    if (!d->cutSelection())
        return;
    repaintNow();
    notifySelection(notify);
}

void LinePlotWidget::cropToSelection(bool notify)
{
    if (!d->cropToSelection())
        return;
    notifySelection(notify);
}

void LinePlotWidget::undoCut()
{
    d->undoCut();
    repaintNow();
}

// View and appearance

void LinePlotWidget::setHorizontalZoom(int z)
{
    // Setting the same zoom skips the immediate repaint.
    if (d->horizontalZoom == z)
        return;
    d->horizontalZoom = z;
    repaintNow();
}

int LinePlotWidget::horizontalZoom() const
{
    return d->horizontalZoom;
}

void LinePlotWidget::zoomIn(int maximum)
{
    // Repaints even when the zoom is already at maximum and does not change.
    if (d->horizontalZoom < maximum)
        ++d->horizontalZoom;
    repaintNow();
}

void LinePlotWidget::zoomOut()
{
    if (d->horizontalZoom > 1)
        --d->horizontalZoom;
    repaintNow();
}

void LinePlotWidget::setVerticalZoom(int z)
{
    if (d->verticalZoom == z)
        return;
    d->verticalZoom = z;
    repaintNow();
}

int LinePlotWidget::verticalZoom() const
{
    return d->verticalZoom;
}

void LinePlotWidget::zoomInVertical(int maximum)
{
    if (d->verticalZoom < maximum)
        ++d->verticalZoom;
    repaintNow();
}

void LinePlotWidget::zoomOutVertical()
{
    if (d->verticalZoom > 1)
        --d->verticalZoom;
    repaintNow();
}

void LinePlotWidget::setScrollPosition(int x, bool clamp)
{
    // The clamp runs only when the position changes; an update is queued either way.
    if (d->scrollX != x) {
        d->scrollX = x;
        if (clamp)
            d->clampScroll();
    }
    update();
}

void LinePlotWidget::setAnalysisMode(bool on)
{
    d->analysisMode = on;
    update();
}

bool LinePlotWidget::analysisMode() const
{
    return d->analysisMode;
}

void LinePlotWidget::setMinMaxMidVisible(bool on)
{
    d->minMaxMidVisible = on;
    update();
}

bool LinePlotWidget::isMinMaxMidVisible() const
{
    return d->minMaxMidVisible;
}

void LinePlotWidget::setShowSeconds(bool on)
{
    d->showSeconds = on;
    update();
}

bool LinePlotWidget::showSeconds() const
{
    return d->showSeconds;
}

void LinePlotWidget::setShowPoints(bool on)
{
    d->showPoints = on;
    update();
}

bool LinePlotWidget::showPoints() const
{
    return d->showPoints;
}

bool LinePlotWidget::showHighlightTime() const
{
    return d->showHighlightTime;
}

void LinePlotWidget::setGraduation(int n)
{
    d->graduation = n;
    update();
}

int LinePlotWidget::graduation() const
{
    return d->graduation;
}

void LinePlotWidget::setPrecision(int n)
{
    // No repaint is requested; the new precision shows from the next paint on.
    d->precision = n;
}

int LinePlotWidget::precision() const
{
    return d->precision;
}

void LinePlotWidget::setLabelColor(const QColor &c)
{
    d->labelColor = c;
    update();
}

QColor LinePlotWidget::labelColor() const
{
    return d->labelColor;
}

void LinePlotWidget::setBlockColor(const QColor &c)
{
    d->blockColor = c;
    update();
}

QColor LinePlotWidget::blockColor() const
{
    return d->blockColor;
}

void LinePlotWidget::setAddNumbersColor(const QColor &c)
{
    d->addNumbersColor = c;
    update();
}

QColor LinePlotWidget::addNumbersColor() const
{
    return d->addNumbersColor;
}

void LinePlotWidget::setFontSize(int n)
{
    d->fontSize = n;
    repaintNow();
}

int LinePlotWidget::fontSize() const
{
    return d->fontSize;
}

void LinePlotWidget::setTitleFontSize(int n)
{
    d->titleFontSize = n;
    repaintNow();
}

int LinePlotWidget::titleFontSize() const
{
    return d->titleFontSize;
}

void LinePlotWidget::setXAxisTitle(const QString &text)
{
    d->xAxisTitle = text;
    repaintNow();
}

QString LinePlotWidget::xAxisTitle() const
{
    return d->xAxisTitle;
}

void LinePlotWidget::setYAxisTitle(const QString &text)
{
    d->yAxisTitle = text;
    repaintNow();
}

QString LinePlotWidget::yAxisTitle() const
{
    return d->yAxisTitle;
}

void LinePlotWidget::setTitle(const QString &text)
{
    d->title = text;
    repaintNow();
}

QString LinePlotWidget::title() const
{
    return d->title;
}

bool LinePlotWidget::autoScale() const
{
    return d->autoScale;
}

double LinePlotWidget::manualMin() const
{
    return d->manualMin;
}

double LinePlotWidget::manualMax() const
{
    return d->manualMax;
}

// Life cycle, legend, storage

void LinePlotWidget::clearData(bool notify)
{
    d->clearData();
    // Ends any drag in progress so that a following move cannot keep selecting or panning from
    // stale coordinates.
    m_selecting = m_panning = false;
    m_panX = m_panY = -1;
    notifySelection(notify);
    // The legend is emptied but not refilled; refreshLegend does that.
    if (m_legend)
        m_legend->clear();
    update();
}

void LinePlotWidget::reset(bool notify)
{
    d->reset();
    m_selecting = m_panning = false;
    m_panX = m_panY = -1;
    notifySelection(notify);
    update();
}

void LinePlotWidget::copyFrom(const LinePlotWidget *other)
{
    // Copying onto itself is ignored, since clearData would first erase the data to be copied.
    if (!other || other == this)
        return;
    clearData(false);
    d->copyFrom(*other->d);
    // The legend widget is shared with other, not copied; its row changes now reach this plot as
    // well.
    setLegendWidget(other->m_legend);
    m_selectionEnabled = other->m_selectionEnabled;
    update();
}

void LinePlotWidget::setLegendWidget(LegendWidget *legend)
{
    // Removes every connection from the old legend to this plot, and only those.
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &LinePlotWidget::currentLegendRowChanged);
}

LegendWidget *LinePlotWidget::legendWidget() const
{
    return m_legend;
}

void LinePlotWidget::refreshLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (const PlotSeries &s : qAsConst(d->series))
        m_legend->addItem(s.color, s.name, s.comment);
    // The current series index is passed as is, -1 included.
    m_legend->setCurrentRow(d->currentSeries);
}

void LinePlotWidget::currentLegendRowChanged(int currentrow)
{
    // A row the plot does not have (a legend shared with another chart) selects nothing.
    d->currentSeries = currentrow >= 0 && currentrow < d->series.size() ? currentrow : -1;
    update();
}

void LinePlotWidget::saveSettings(const QString &group) const
{
    d->saveSettings(group);
}

void LinePlotWidget::loadSettings(const QString &group)
{
    d->loadSettings(group);
    update();
}

QString LinePlotWidget::storedText(bool selectionOnly) const
{
    QString text;
    d->storedText(selectionOnly, &text);
    return text;
}

bool LinePlotWidget::storeSeries(DataFile *dataFile, const QString &path, const QString &key,
                                 bool selectionOnly)
{
    QString text;
    // Nothing is written when there is no file or storedText reports failure.
    if (!dataFile || !d->storedText(selectionOnly, &text))
        return false;
    dataFile->setString(path, key, text);
    return true;
}

// Painting and the mouse

void LinePlotWidget::paintPlot(QPainter *painter, const QRect &rect, bool dark, bool printing)
{
    // The rectangles are kept so that visibleAreaChanged fires only when painting changed the
    // scroll geometry; printing never fires it.
    const QRect contentBefore = d->contentRect;
    const QRect visibleBefore = d->visibleRect;
    // Mirroring is read at every paint, so a layout-direction change takes effect on the next
    // paint, which changeEvent requests.
    d->mirrored = isRightToLeft();
    d->paint(painter, rect, dark, printing);
    if (!printing && (d->contentRect != contentBefore || d->visibleRect != visibleBefore))
        emit visibleAreaChanged(d->scrollX, d->scrollY, d->contentRect.width(),
                                d->plotRect.width());
}

void LinePlotWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintPlot(&painter, contentsRect(), ThemeManager::instance()->isDark(), false);
}

int LinePlotWidget::plotX(int x) const
{
    const QRect painted = d->paintedRect;
    return d->mirrored ? PlotMirror::column(x, painted.left(), painted.right()) : x;
}

void LinePlotWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
    QFrame::changeEvent(event);
}

void LinePlotWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const int x = plotX(qRound(event->localPos().x()));
    const int y = qRound(event->localPos().y());
    // Example: with selection enabled, a right press at index 12 clears the end, sets start 12 and
    // emits selectionChanged, then rightClicked(12). In analysis mode right presses do nothing.
    if (event->button() == Qt::RightButton) {
        if (d->analysisMode)
            return;
        const int i = d->indexAt(x);
        if (m_selectionEnabled) {
            d->setSelectionEnd(-1);
            d->setSelectionStart(i);
            m_selecting = true;
            update();
            emit selectionChanged();
        }
        if (i != -1)
            emit rightClicked(i);
    } else if (event->button() == Qt::LeftButton) {
        // A left press left of the plot rectangle, on the axis area, opens the scale dialog
        // instead of starting a pan.
        if (x < d->plotRect.left()) {
            openScaleDialog();
            return;
        }
        m_panX = x;
        m_panY = y;
        setCursor(Qt::ClosedHandCursor);
        m_panning = true;
    }
}

void LinePlotWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const int x = plotX(qRound(event->localPos().x()));
    const int y = qRound(event->localPos().y());
    if ((event->buttons() & Qt::RightButton) && m_selecting) {
        d->setSelectionEnd(d->indexAt(x));
        update();
        emit selectionChanged();
    }
    if ((event->buttons() & Qt::LeftButton) && m_panning) {
        // Dragging right by 5 pixels lowers scrollX by 5, so the content follows the pointer; the
        // pan origin then moves to the new position.
        d->scrollX += m_panX - x;
        d->scrollY += m_panY - y;
        d->clampScroll();
        update();
        m_panX = x;
        m_panY = y;
    }
}

void LinePlotWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const int x = plotX(qRound(event->localPos().x()));
    if (event->button() == Qt::RightButton && m_selecting) {
        // The final end comes from the release position, which may differ from the last move.
        d->setSelectionEnd(d->indexAt(x));
        m_selecting = false;
        emit selectionChanged();
    } else if (event->button() == Qt::LeftButton) {
        setCursor(Qt::CrossCursor);
        m_panning = false;
    }
}

void LinePlotWidget::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // The wheel changes the vertical zoom, within 1..maxVerticalZoom, only under automatic
    // scaling; with a manual range it is ignored.
    if (!d->autoScale)
        return;
    const int delta = event->angleDelta().y();
    if (delta > 0 && d->verticalZoom < LinePlotWidgetPrivate::maxVerticalZoom)
        ++d->verticalZoom;
    else if (delta < 0 && d->verticalZoom > 1)
        --d->verticalZoom;
    update();
}

void LinePlotWidget::openScaleDialog()
{
    LonePlotScaleDialog dialog(this);
    // Example: a manual range still at 0..100 under automatic scaling is treated as never set, so
    // the dialog is filled with the data's range and offers manual scaling already checked.
    const bool initialRange =
        std::fabs(d->manualMin) <= 1e-12 && std::fabs(d->manualMax - 100.0) <= 1e-12;
    if (d->autoScale && initialRange) {
        double smallest = 0.0;
        double largest = 0.0;
        d->dataRange(&smallest, &largest);
        dialog.yMinEdit()->setValue(smallest);
        dialog.yMaxEdit()->setValue(largest);
        dialog.manualScaleCheck()->setChecked(true);
    } else {
        dialog.yMinEdit()->setValue(d->manualMin);
        dialog.yMaxEdit()->setValue(d->manualMax);
        dialog.manualScaleCheck()->setChecked(!d->autoScale);
    }
    // Cancelling leaves the range and the mode untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The entered range is passed on even when automatic scaling is kept.
    d->setManualRange(dialog.yMinEdit()->value(), dialog.yMaxEdit()->value());
    d->autoScale = !dialog.manualScaleCheck()->isChecked();
    update();
}
