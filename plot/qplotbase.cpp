/*
 * Shared state and helpers of plot items: mapping values to pixels on numeric axes, slot centres
 * for grouped columns, tracking X and Y bounds as records arrive, and drawing point markers and
 * labels. hitRecords reads the rectangles that drawing stores in each record, so hits follow the
 * last paint.
 */
#include "qplotbase.h"

#include "core/imageutils.h"
#include "plot/plotdrawing.h"
#include "plot/plotmirror.h"
#include "plot/qplotnumericaxis.h"

#include <QFontMetrics>
#include <QPainter>

QPlotBase::QPlotBase(const QString &name, const QPen &pen, int kind)
    : m_pen(pen)
    , m_name(name)
    , m_kind(kind)
{ }

QPlotBase::~QPlotBase() = default;

void QPlotBase::setPen(const QPen &pen)
{
    m_pen = pen;
}

// The base draws nothing.
void QPlotBase::paint(QPainter *, const QPlotAxis *, const QPlotAxis *, int, int, int, int, int,
                      int, int, int)
{ }

bool QPlotBase::linesVisible() const
{
    return m_lines;
}

void QPlotBase::setLinesVisible(bool visible)
{
    m_lines = visible;
}

int QPlotBase::valueY(const QPlotNumericAxis *axis, double value, int y1, int y2)
{
    // The span counts both edges; e.g. y1=0, y2=99 gives h=100, and fraction 0.5 gives 99-50=49,
    // while fraction 1 lands one row above y1.
    const int h = y2 - y1 + 1;
    return plotPixel(y2 - axis->fraction(value) * h);
}

int QPlotBase::positionX(const QPlotNumericAxis *axis, double position, int x1, int x2)
{
    const int w = x2 - x1 + 1;
    return plotPixel(x1 + axis->fraction(position) * w);
}

int QPlotBase::slotCentre(int n, int i, int a1, int a2)
{
    // With no slots the start of the range is returned.
    if (n <= 0)
        return a1;
    const int length = a2 - a1 + 1;
    // Integer slot width: n=3 over [0,99] gives length 100 and width 33, so slot 1 centres at
    // 0+33+16=49.
    return a1 + i * length / n + (length / n) / 2;
}

void QPlotBase::includeY(double low, double high, bool first)
{
    if (first) {
        yMin = low;
        yMax = high;
        return;
    }
    yMin = qMin(yMin, low);
    yMax = qMax(yMax, high);
}

void QPlotBase::includeColumnRecord(int count, double low, double high)
{
    // The first record sets the bounds; later ones only widen Y, while X is set to 0..count each
    // time.
    const bool first = count == 1;
    xMin = 0;
    xMax = first ? 0 : count;
    includeY(low, high, first);
}

void QPlotBase::drawPointMarker(QPainter *painter, PlotValue &record, int x, int y,
                                const QRect &plotRect) const
{
    // When markers are off or the point is outside the plot rectangle, nothing is drawn and
    // record.rect keeps its old value.
    if (!m_markers || !plotRect.contains(x, y))
        return;
    record.rect = drawPlotMarker(painter, x, y, markerShape, markerSize, QPen(m_pen.color(), 1),
                                 QBrush(m_pen.color()));
}

void QPlotBase::drawPointLabel(QPainter *painter, const PlotValue &record, int x, int y,
                               const QPlotAxis *yAxis) const
{
    if (!m_valueLabels)
        return;
    const QString text = plotValueLabelText(record, m_labelFormat, yAxis->valuePrecision());
    const QSize size = singleLineTextSize(painter->fontMetrics(), text);
    // The caller's pen is put back so later drawing is unaffected.
    const QPen previous = painter->pen();
    painter->setPen(m_pen);
    // Centred on x and raised above y by the text height plus markerSize.
    PlotMirror::drawRotatableText(painter, x - size.width() / 2, y - size.height() - markerSize, size.width(),
                      text, false);
    painter->setPen(previous);
}
