/*
 * Keeps the plot's series, view and selection state and paints it, with each edit applied to every
 * series alike so that point i stays at index i in all of them. Selection, cut, crop and undo work
 * on index ranges of all series; settings go through AppConfig under a caller's group; the stored
 * form is one QDataStream list per series, Base64-encoded. paint measures the font, sets the
 * margins, the value range and the pens into a Frame, then hands it to paintPoints or
 * paintAnalysis and finally to paintAxes; those steps fill in the value scale in their own copy.
 * pixelsPerPoint, plotRect, contentRect and visibleRect are written by paint and read by indexAt
 * and clampScroll, so those answers come from the last paint. The text cache and the remembered
 * clock offset outlive a paint and are refreshed when the font, the resolution or the time stretch
 * changes.
 */
#include "plot/lineplotwidgetprivate.h"

#include "core/appconfig.h"
#include "core/imageutils.h"
#include "core/textutils.h"
#include "plot/plotmirror.h"
#include "widgets/chartpalette.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// Used both by the constructor and as the fall-backs of loadSettings, so a new plot and one with
// no stored settings show the same colours.
const QColor defaultLabelColor(211, 17, 69);
const QColor defaultBlockColor(108, 179, 62);
const QColor defaultAddNumbersColor(0, 150, 214);
// Fall-back of the title font size in loadSettings.
constexpr int storedTitleFontSizeDefault = 15;
// A manual range whose ends both differ from the stored ones by no more than this counts as
// unchanged in setManualRange.
constexpr double rangeTolerance = 1e-12;

// Pixel coordinates of far-off values are kept within what an int and the painter can hold.
int toPixel(double v)
{
    // NaN is the only value unequal to itself; it maps to 0, because converting NaN to int is
    // undefined.
    if (!(v == v))
        return 0;
    // Clamped to ±10^7 before the conversion; e.g. 3e9 becomes 10000000 instead of overflowing
    // int.
    return int(std::max(-1e7, std::min(1e7, v)));
}

QString elapsedText(qint64 seconds, bool withSeconds)
{
    // durationText is given a quint32, so a negative difference counts as 0 seconds and anything
    // above 32 bits is capped at the largest quint32.
    return languageDigits(durationText(
        quint32(std::max<qint64>(0, std::min<qint64>(seconds, 0xFFFFFFFFLL))), withSeconds));
}

// A solid one-pixel line along a row or a column in the painter's pen. On an unscaled painter it
// is filled as the rectangle of its pixels, which are the pixels the pen would set: the raster
// engine sets a thin pen's pixels one call each, which costs many times as much as a fill.
void drawStraightLine(QPainter *painter, const QPoint &from, const QPoint &to)
{
    const QPen pen = painter->pen();
    // Only solid, axis-parallel, unantialiased lines at most one pixel wide on a painter moved at
    // most by translation take the fill; QRect(from, to) includes both end points, so a line from
    // (5,2) to (5,9) fills the 1x8 rectangle of exactly those pixels.
    if ((from.x() == to.x() || from.y() == to.y()) && pen.style() == Qt::SolidLine
        && pen.brush().style() == Qt::SolidPattern && pen.widthF() <= 1.0
        && !painter->testRenderHint(QPainter::Antialiasing)
        && painter->deviceTransform().type() <= QTransform::TxTranslate)
        painter->fillRect(QRect(from, to).normalized(), pen.color());
    else
        painter->drawLine(from, to);
}

} // namespace

// Local clock texts for the ticks of one paint, as the interface language writes the time of day:
// with one offset from UTC for the whole stretch the texts are plain arithmetic, otherwise each
// asks the system.
class LinePlotWidgetPrivate::ClockTexts
{
public:
    ClockTexts(bool withSeconds, bool uniform, int offset)
        : m_withSeconds(withSeconds)
        , m_uniform(uniform)
        , m_offset(offset)
    { }

    // With one offset the time of day is UTC seconds plus the offset modulo a day; the second
    // modulo keeps negative sums in range, e.g. seconds + offset = -3600 gives (-3600 % 86400 +
    // 86400) % 86400 = 82800, which is 23:00.
    QString text(qint64 seconds) const
    {
        // Without one offset for the stretch, QDateTime applies the zone's rules at each instant.
        if (!m_uniform)
            return clockText(QDateTime::fromSecsSinceEpoch(seconds).time(), m_withSeconds);
        return clockText(
            QTime(0, 0).addSecs(int(((seconds + m_offset) % 86400 + 86400) % 86400)),
            m_withSeconds);
    }

private:
    bool m_withSeconds;
    // Whether m_offset holds for every time this object is asked about.
    bool m_uniform;
    // Seconds east of UTC, as QDateTime::offsetFromUtc gives them.
    int m_offset;
};

// What one paint computes once and every step uses.
struct LinePlotWidgetPrivate::Frame
{
    // The whole rectangle passed to paint, in the plot's own coordinates.
    QRect r;
    bool dark = false;
    bool printing = false;
    // Ascent of the label font; most margins and text rows are measured in it.
    int asc = 0;
    // Advance of the digit 0 in the label font.
    int w0 = 0;
    // Size unit of point markers and clip margins: w0 / 7 when w0 exceeds 6, else 1; e.g. w0 = 14
    // gives 2.
    int unit = 1;
    int lineHeight = 0;
    // Values at the top and bottom of the plot area at vertical zoom 1; range is top minus bottom.
    double top = 0.0;
    double bottom = 0.0;
    double range = 0.0;
    // Pixels per value unit and the pixel row of value 0, both zero here and filled in by
    // paintPoints and paintAnalysis in their copies.
    double yScale = 0.0;
    double yBase = 0.0;
    // Point indexes of the leftmost visible column and of one point beyond the rightmost.
    int first = 0;
    int last = 0;
    // Points between two time ticks, at least 12.
    int tickEvery = 12;
    // Least pixel spacing of time ticks: the advance of a clock text plus a tenth.
    int tickGap = 0;
    bool clockSeconds = false;
    QColor gridColor;
    QPen gridPen;
    QPen axisPen;
    QPen labelPen;

    // Rows grow downward, so larger values give smaller y; e.g. yBase 400, yScale 2 and v 50 give
    // row 300.
    int y(double v) const { return toPixel(yBase - v * yScale); }

    // The dotted grid's pictures of this paint, made on first use.
    mutable QImage rowDots;
    mutable QImage columnDots;
    mutable int columnDotsTop = 0;

    // Horizontal and vertical grid lines. On screen the grid is dotted (one pixel on, two off)
    // and every row and column of dots is drawn as one prepared picture: the raster engine sets
    // the pixels of a dotted pen or of separate points one call each, which costs many times as
    // much as blending a picture.
    void drawGridLines(QPainter *painter, const QVector<QLine> &lines) const
    {
        if (lines.isEmpty())
            return;
        if (printing) {
            painter->setPen(gridPen);
            painter->drawLines(lines);
            return;
        }
        // Premultiplied so the pixel can be set straight into the Format_ARGB32_Premultiplied
        // picture.
        const QRgb dot = qPremultiply(gridColor.rgba());
        for (const QLine &line : lines) {
            const QRect band = QRect(line.p1(), line.p2()).normalized();
            // A horizontal line is one row high; every other line is treated as a column.
            if (band.height() == 1) {
                // Dots at every third pixel from the row's left end.
                if (rowDots.width() < band.width()) {
                    // Made again only for a wider row; a narrower row draws the left part, so each
                    // row has a dot at its left end.
                    rowDots = dotPicture(band.width(), 1);
                    for (int x = 0; x < rowDots.width(); x += 3)
                        rowDots.setPixel(x, 0, dot);
                }
                painter->drawImage(band.topLeft(), rowDots, QRect(0, 0, band.width(), 1));
            } else {
                // Dots on the rows divisible by three, so that all columns line up.
                const int top = band.top() - (band.top() % 3 + 3) % 3;
                if (columnDotsTop != top || columnDots.height() < band.bottom() - top + 1) {
                    columnDots = dotPicture(1, band.bottom() - top + 1);
                    columnDotsTop = top;
                    for (int y = 0; y < columnDots.height(); y += 3)
                        columnDots.setPixel(0, y, dot);
                }
                // The source starts band.top() - top rows into the picture, so the dots fall on
                // painter rows divisible by three whatever the band's top.
                painter->drawImage(band.topLeft(), columnDots,
                                   QRect(0, band.top() - top, 1, band.height()));
            }
        }
    }

    // Starts transparent so only the dots set afterwards cover the plot.
    static QImage dotPicture(int width, int height)
    {
        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        return picture;
    }
};

// Same colours loadSettings falls back to.
LinePlotWidgetPrivate::LinePlotWidgetPrivate()
    : labelColor(defaultLabelColor)
    , blockColor(defaultBlockColor)
    , addNumbersColor(defaultAddNumbersColor)
{ }

// Series and points

void LinePlotWidgetPrivate::addSeries(const QString &name)
{
    // Colour by position, so the series added at index n takes palette entry n; the new series
    // becomes the current one.
    series.append(PlotSeries(name, chartPaletteColor(uint(series.size()))));
    currentSeries = series.size() - 1;
}

void LinePlotWidgetPrivate::computeLastSeries(const PlotPoints &a, const PlotPoints &b,
                                              const QVariantMap &context,
                                              PlotPointFunction function, bool clearFirst)
{
    // Without a series or a function there is nothing to fill.
    if (series.isEmpty() || !function)
        return;
    PlotSeries &target = series.last();
    if (clearFirst)
        target.clear();
    // One point per point of a: the value from function at index i, the time and label copied from
    // a, so the result follows a's axis; b and context are only passed through.
    for (int i = 0; i < a.size(); ++i)
        target.appendPoint({ function(a, b, context, i), a.at(i).time, a.at(i).label });
}

void LinePlotWidgetPrivate::appendPoint(double value, qint64 time)
{
    // The same value and time go to every series, keeping all series the same length when they
    // were before.
    for (PlotSeries &s : series)
        s.appendPoint({ value, time, QString() });
}

void LinePlotWidgetPrivate::appendComputedPoint(const PlotPoints &a, const PlotPoints &b,
                                                const QVariantMap &context,
                                                PlotPointFunction function)
{
    if (a.isEmpty() || !function)
        return;
    // Only a's newest index is computed and then appended to every series through appendPoint.
    const int i = a.size() - 1;
    appendPoint(function(a, b, context, i), a.at(i).time);
}

void LinePlotWidgetPrivate::padSeriesTo(int lastIndex)
{
    for (PlotSeries &s : series) {
        // Number of points still needed for index lastIndex; e.g. 5 points and lastIndex 7 give 3,
        // while a series already long enough gives zero or less and gets none.
        const int n = lastIndex - s.points.size() + 1;
        // New times follow one second apart after the last point, starting at 1 in an empty
        // series.
        qint64 time = s.points.isEmpty() ? 0 : s.points.last().time;
        for (int k = 0; k < n; ++k)
            s.appendPoint({ PlotPoint::missingValue, ++time, QString() });
    }
}

void LinePlotWidgetPrivate::truncate(int index)
{
    // Drops every point from index onwards in each series, through the same cut the selection
    // uses.
    for (PlotSeries &s : series)
        s.cut(index, s.points.size() - 1);
}

void LinePlotWidgetPrivate::setLabel(const QString &text, int index)
{
    for (PlotSeries &s : series)
        s.setLabel(text, index);
}

void LinePlotWidgetPrivate::setCurrentSeriesLabel(const QString &text, int index)
{
    // Labels only the current series, nothing when there is none.
    if (PlotSeries *s = seriesAt(currentSeries))
        s->setLabel(text, index);
}

QString LinePlotWidgetPrivate::pointLabel(int index) const
{
    const PlotSeries *s = seriesAt(currentSeries);
    // An index outside the current series, or no current series, gives an empty label.
    if (!s || index < 0 || index >= s->points.size())
        return QString();
    return s->points.at(index).label;
}

int LinePlotWidgetPrivate::labelCount() const
{
    const PlotSeries *s = seriesAt(currentSeries);
    if (!s)
        return 0;
    // Counts only points of the current series with a non-empty label.
    return int(std::count_if(s->points.cbegin(), s->points.cend(),
                             [](const PlotPoint &p) { return !p.label.isEmpty(); }));
}

PlotSeries *LinePlotWidgetPrivate::seriesAt(int i)
{
    // Null for any index out of range, including -1 for no current series.
    return i >= 0 && i < series.size() ? &series[i] : nullptr;
}

const PlotSeries *LinePlotWidgetPrivate::seriesAt(int i) const
{
    return i >= 0 && i < series.size() ? &series.at(i) : nullptr;
}

const PlotSeries *LinePlotWidgetPrivate::lastSeries() const
{
    return series.isEmpty() ? nullptr : &series.last();
}

const PlotSeries *LinePlotWidgetPrivate::currentSeriesRecord() const
{
    // -1 falls back to the last series, so a plot with series still has one to answer with.
    return currentSeries == -1 ? lastSeries() : seriesAt(currentSeries);
}

int LinePlotWidgetPrivate::maxPointCount() const
{
    int count = 0;
    for (const PlotSeries &s : series)
        count = std::max(count, s.points.size());
    return count;
}

int LinePlotWidgetPrivate::minPointCount() const
{
    // Zero for no series, rather than the starting value of the scan.
    if (series.isEmpty())
        return 0;
    int count = series.first().points.size();
    for (const PlotSeries &s : series)
        count = std::min(count, s.points.size());
    return count;
}

// The analysis view is as wide as the series with the most blocks.
int LinePlotWidgetPrivate::maxBlockCount() const
{
    int count = 0;
    for (const PlotSeries &s : series)
        count = std::max(count, s.blockCount());
    return count;
}

// Like recomputeBlock and removePoint below, does nothing for a series index out of range.
void LinePlotWidgetPrivate::clearSeriesUndo(int i)
{
    if (PlotSeries *s = seriesAt(i))
        s->undoCuts.clear();
}

void LinePlotWidgetPrivate::recomputeBlock(int seriesIndex, int block)
{
    if (PlotSeries *s = seriesAt(seriesIndex))
        s->recomputeBlock(block);
}

void LinePlotWidgetPrivate::removePoint(int seriesIndex, int index, bool rebuildAfter)
{
    if (PlotSeries *s = seriesAt(seriesIndex))
        s->removePoint(index, rebuildAfter);
}

// Selection

void LinePlotWidgetPrivate::setSelectionStart(int i)
{
    // -1 unsets the end; any other value is kept only within the longest series, otherwise the old
    // end stays.
    if (i == -1 || (!series.isEmpty() && i >= 0 && i < maxPointCount()))
        selectionStart = i;
}

void LinePlotWidgetPrivate::setSelectionEnd(int i)
{
    if (i == -1 || (!series.isEmpty() && i >= 0 && i < maxPointCount()))
        selectionEnd = i;
}

bool LinePlotWidgetPrivate::clearSelection()
{
    // The result says whether anything changed, so the caller can decide to notify.
    if (!hasSelection())
        return false;
    selectionStart = selectionEnd = -1;
    return true;
}

bool LinePlotWidgetPrivate::cutSelection()
{
    if (!hasSelection())
        return false;
    // The same index range leaves every series, keeping the points aligned; the selection is then
    // unset because its indexes no longer mean the same points.
    for (PlotSeries &s : series)
        s.cut(selectionStart, selectionEnd);
    selectionStart = selectionEnd = -1;
    return true;
}

bool LinePlotWidgetPrivate::cropToSelection()
{
    if (!hasSelection())
        return false;
    // Every series keeps only the same range, then the selection is unset.
    for (PlotSeries &s : series)
        s.crop(selectionStart, selectionEnd);
    selectionStart = selectionEnd = -1;
    return true;
}

void LinePlotWidgetPrivate::undoCut()
{
    // Each series undoes its own last cut, so all go back together.
    for (PlotSeries &s : series)
        s.undoCut();
}

void LinePlotWidgetPrivate::dataRange(double *smallest, double *largest) const
{
    // Starting with low above high, the first series with values brings them together; series
    // without values are skipped.
    double low = 1e6;
    double high = -1e6;
    for (const PlotSeries &s : series) {
        if (!s.hasValues())
            continue;
        low = std::min(low, s.minValue);
        high = std::max(high, s.maxValue);
    }
    // With no values anywhere the range becomes 0..0.
    if (low > high)
        low = high = 0.0;
    *smallest = low;
    *largest = high;
}

void LinePlotWidgetPrivate::setManualRange(double a, double b)
{
    // An unchanged range is left alone; otherwise the ends are kept in order, e.g. (10, 2) gives
    // min 2 and max 10.
    if (std::fabs(manualMin - a) <= rangeTolerance && std::fabs(manualMax - b) <= rangeTolerance)
        return;
    manualMin = std::min(a, b);
    manualMax = std::max(a, b);
}

void LinePlotWidgetPrivate::clearData()
{
    // Automatic scale returns with a manual range of 0..100 for later use.
    autoScale = true;
    manualMax = 100.0;
    manualMin = 0.0;
    series.clear();
    currentSeries = -1;
    // A point width of 0 makes indexAt answer -1 until the next paint.
    pixelsPerPoint = 0;
    reset();
}

void LinePlotWidgetPrivate::reset()
{
    // Zoom 10 across, 1 upright, scrolled to the start, no selection.
    horizontalZoom = 10;
    verticalZoom = 1;
    scrollX = scrollY = 0;
    for (PlotSeries &s : series)
        s.clear();
    selectionStart = selectionEnd = -1;
}

void LinePlotWidgetPrivate::copyFrom(const LinePlotWidgetPrivate &other)
{
    // Starts from a cleared plot, so this plot's own series go and its scroll is 0.
    clearData();
    for (const PlotSeries &source : other.series) {
        // The copy gets the palette colour of its position, not the source series' colour.
        addSeries(source.name);
        PlotSeries &copy = series.last();
        copy.comment = source.comment;
        copy.points = source.points;
        // The points are assigned rather than appended, so rebuild runs afterwards to bring the
        // series' derived data into line with them.
        copy.rebuild();
    }
    fontSize = other.fontSize;
    // After clearData the scroll is 0, so this copies and clamps whenever the source is scrolled;
    // the clamp uses this widget's rectangles from its own last paint.
    if (scrollX != other.scrollX || scrollY != other.scrollY) {
        scrollX = other.scrollX;
        scrollY = other.scrollY;
        clampScroll();
    }
    analysisMode = other.analysisMode;
    minMaxMidVisible = other.minMaxMidVisible;
    showSeconds = other.showSeconds;
    showPoints = other.showPoints;
    graduation = other.graduation;
    precision = other.precision;
    horizontalZoom = other.horizontalZoom;
    verticalZoom = other.verticalZoom;
    labelColor = other.labelColor;
    blockColor = other.blockColor;
    xAxisTitle = other.xAxisTitle;
    yAxisTitle = other.yAxisTitle;
    title = other.title;
    autoScale = other.autoScale;
    // Through setManualRange, so the ends come out in order.
    setManualRange(other.manualMin, other.manualMax);
    // Copied as an index; it names the series at the same position, since the series were added in
    // the source's order.
    currentSeries = other.currentSeries;
    // Through the setters, which keep only indexes inside the copied points.
    setSelectionStart(other.selectionStart);
    setSelectionEnd(other.selectionEnd);
}

// Settings

void LinePlotWidgetPrivate::saveSettings(const QString &group) const
{
    // Each value under its own key in the caller's group; loadSettings reads the same keys.
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("LabelColor"), labelColor);
    config->setValue(QStringLiteral("BlockColor"), blockColor);
    config->setValue(QStringLiteral("AddNumbersColor"), addNumbersColor);
    config->setValue(QStringLiteral("Graduation"), graduation);
    config->setValue(QStringLiteral("Precission"), precision);
    config->setValue(QStringLiteral("FontSize"), fontSize);
    config->setValue(QStringLiteral("TitleFontSize"), titleFontSize);
    config->setValue(QStringLiteral("ShowSeconds"), showSeconds);
    config->setValue(QStringLiteral("ShowPoints"), showPoints);
    config->setValue(QStringLiteral("ShowHighlightTime"), showHighlightTime);
    config->endGroup();
}

void LinePlotWidgetPrivate::loadSettings(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    // A missing key gives the default, the same one the constructor uses.
    labelColor = config->colorValue(QStringLiteral("LabelColor"), defaultLabelColor);
    blockColor = config->colorValue(QStringLiteral("BlockColor"), defaultBlockColor);
    addNumbersColor = config->colorValue(QStringLiteral("AddNumbersColor"), defaultAddNumbersColor);
    graduation = config->intValue(QStringLiteral("Graduation"), 10);
    precision = config->intValue(QStringLiteral("Precission"), 2);
    fontSize = config->intValue(QStringLiteral("FontSize"), 10);
    titleFontSize = config->intValue(QStringLiteral("TitleFontSize"), storedTitleFontSizeDefault);
    showSeconds = config->boolValue(QStringLiteral("ShowSeconds"), false);
    showPoints = config->boolValue(QStringLiteral("ShowPoints"), true);
    showHighlightTime = config->boolValue(QStringLiteral("ShowHighlightTime"), true);
    config->endGroup();
}

// Stored form

bool LinePlotWidgetPrivate::writeSeries(QDataStream &out, bool selectionOnly) const
{
    if (selectionOnly) {
        // Without a selection nothing is written and success is reported, so the stored text is
        // empty.
        if (!hasSelection())
            return true;
        // The two ends may be in either order.
        const int a = std::min(selectionStart, selectionEnd);
        const int b = std::max(selectionStart, selectionEnd);
        // A series shorter than the selection gives what it has of it.
        for (const PlotSeries &s : series) {
            // A series ending before the selection writes a single zero quint32 in place of its
            // list, so each series still takes one entry in order.
            if (a >= s.points.size()) {
                out << quint32(0);
                continue;
            }
            if (!PlotSeries::writePoints(out, s.points, a, b))
                return false;
        }
        // Failures of the zero writes show only in the stream status, which is checked here.
        return out.status() == QDataStream::Ok;
    }
    for (const PlotSeries &s : series) {
        // The first failing series stops the write and fails the whole store.
        if (!PlotSeries::writePoints(out, s.points))
            return false;
    }
    return true;
}

bool LinePlotWidgetPrivate::storedText(bool selectionOnly, QString *text) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // On failure the text is emptied, so a caller never gets part of the lists.
    if (!writeSeries(out, selectionOnly)) {
        text->clear();
        return false;
    }
    *text = QString::fromLatin1(bytes.toBase64());
    return true;
}

bool LinePlotWidgetPrivate::storedRangeText(int seriesIndex, int from, int to, QString *text) const
{
    // Emptied first, so every failure leaves an empty text.
    text->clear();
    const PlotSeries *s = seriesAt(seriesIndex);
    if (!s)
        return false;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (!PlotSeries::writePoints(out, s->points, from, to))
        return false;
    *text = QString::fromLatin1(bytes.toBase64());
    return true;
}

bool LinePlotWidgetPrivate::readSeries(int seriesIndex, QDataStream &in)
{
    PlotSeries *s = seriesAt(seriesIndex);
    if (!s)
        return false;
    // Cleared first and rebuilt whether reading succeeded or not; the result tells the caller
    // which.
    s->clear();
    const bool ok = PlotSeries::readPoints(in, &s->points);
    s->rebuild();
    return ok;
}

bool LinePlotWidgetPrivate::readSeries(int seriesIndex, const QString &text, int listIndex)
{
    PlotSeries *s = seriesAt(seriesIndex);
    if (!s)
        return false;
    s->clear();
    // Empty text leaves the series empty and counts as success.
    if (text.isEmpty())
        return true;
    QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    PlotPoints skipped;
    // Skips the lists of the earlier positions, so the list at listIndex (one per series, as
    // storedText writes them) fills this series.
    for (int n = 0; n < listIndex; ++n) {
        if (!PlotSeries::readPoints(in, &skipped))
            return false;
    }
    return readSeries(seriesIndex, in);
}

bool LinePlotWidgetPrivate::readSingleSeries(QDataStream &in)
{
    // Replaces the whole plot with one unnamed series read from the stream.
    clearData();
    addSeries(QString());
    return readSeries(0, in);
}

bool LinePlotWidgetPrivate::readSingleSeries(const QString &text)
{
    // Empty text fails here and leaves the plot untouched, unlike the per-series read.
    if (text.isEmpty())
        return false;
    clearData();
    addSeries(QString());
    return readSeries(0, text);
}

// Painting

int LinePlotWidgetPrivate::indexAt(int x) const
{
    const int count = maxPointCount();
    // No points, or no paint since the plot was cleared, gives -1.
    if (count == 0 || pixelsPerPoint <= 0)
        return -1;
    // Adds the scroll, takes off the plot's left edge, divides by the point width and clamps to
    // existing points; e.g. x 150, scrollX 40, left 60 and 10 px per point give 130 / 10 = 13.
    return std::max(0, std::min(count - 1, (x + scrollX - plotRect.left()) / pixelsPerPoint));
}

void LinePlotWidgetPrivate::clampScroll()
{
    // Before the first paint the rectangles are null and only the lower bound applies.
    if (!contentRect.isNull() && !visibleRect.isNull()) {
        // Largest scroll that still fills the view: content span less view span, each right minus
        // left; e.g. content 0..999 and view 0..399 give 600.
        const int maxX =
            (contentRect.right() - contentRect.left()) - (visibleRect.right() - visibleRect.left());
        const int maxY =
            (contentRect.bottom() - contentRect.top()) - (visibleRect.bottom() - visibleRect.top());
        scrollX = std::min(scrollX, maxX);
        scrollY = std::min(scrollY, maxY);
    }
    // Applied last, so content smaller than the view clamps to 0 rather than a negative scroll.
    scrollX = std::max(scrollX, 0);
    scrollY = std::max(scrollY, 0);
}

void LinePlotWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark, bool printing)
{
    // An inverted rectangle paints nothing and leaves the figures of the previous paint.
    if (rect.right() < rect.left() || rect.bottom() < rect.top())
        return;
    Frame f;
    f.r = rect;
    f.dark = dark;
    f.printing = printing;
    f.clockSeconds = showSeconds;

    painter->save();
    paintedRect = rect;
    // From here on the code draws in the plot's own coordinates; PlotMirror handles the
    // right-to-left view.
    if (mirrored)
        PlotMirror::apply(painter, rect.left(), rect.right());
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QFont labelFont = fontForDevice(painter, fontSize);
    painter->setFont(labelFont);
    {
        const QFontMetrics metrics = painter->fontMetrics();
        f.asc = metrics.ascent();
        f.w0 = cachedText(painter, QStringLiteral("0")).advance;
        f.lineHeight = metrics.height();
        // Ticks stand at least one clock text apart plus a tenth; e.g. an advance of 60 gives 66.
        f.tickGap = cachedText(painter, QStringLiteral("00:00:00")).advance * 11 / 10;
    }
    const int asc = f.asc;
    const int w0 = f.w0;
    f.unit = w0 > 6 ? w0 / 7 : 1;
    // The point width follows the font: unit 2 at zoom 10 gives 20 pixels per point, the figure
    // indexAt and every paint step use.
    pixelsPerPoint = f.unit * horizontalZoom;

    // Frame, title band and margins
    plotRect = rect;
    // Printing and the dark view keep their own background; the white fill is what paintPoints
    // blends its shade against.
    if (!printing && !dark)
        painter->fillRect(rect, Qt::white);
    // The title band is 5/4 of the title font's line height; e.g. a height of 16 gives a 20-row
    // band, and the plot area starts 20 rows lower.
    if (!title.isEmpty()) {
        painter->setFont(fontForDevice(painter, titleFontSize));
        const int h = painter->fontMetrics().height();
        const QRect band(QPoint(rect.left(), rect.top()),
                         QPoint(rect.right(), rect.top() + (h * 5) / 4 - 1));
        // Grey or blue, each dark enough for the white title on it.
        painter->fillRect(band, dark ? QColor(0x55, 0x55, 0x55)
                                     : legibleColor(QColor(0x00, 0x96, 0xD6), Qt::white));
        painter->setPen(Qt::white);
        PlotMirror::drawText(painter, band, Qt::AlignCenter | Qt::TextSingleLine, title);
        plotRect.setTop(plotRect.top() + (h * 5) / 4);
        painter->setFont(labelFont);
    }
    // Margins from the label font: left and top for the value arrow and its title, right for the
    // time arrowhead, bottom for the two rows of tick texts.
    plotRect.setLeft(plotRect.left() + w0 / 2 + w0 / 4);
    plotRect.setTop(plotRect.top() + w0 / 4 + (3 * asc) / 2);
    plotRect.setRight(plotRect.right() - (w0 / 4 + asc));
    plotRect.setBottom(plotRect.bottom() - (w0 / 4 + w0 / 2 + 2 * asc));

    // Value range
    if (autoScale) {
        double smallest = 0.0;
        double largest = 0.0;
        dataRange(&smallest, &largest);
        f.top = roundToNiceStep(largest, true, 10);
        f.bottom = roundToNiceStep(smallest, false, 10);
    } else {
        f.top = manualMax;
        f.bottom = manualMin;
    }
    f.range = f.top - f.bottom;
    // Room for the value labels: the width of 99999 at the current precision is kept left of the
    // plot.
    plotRect.setLeft(plotRect.left()
                     + cachedText(painter, localeDecimal(99999.0, precision)).advance);

    // Pens
    f.gridColor = dark ? QColor(0xE7, 0xE7, 0xE7) : QColor(0x55, 0x55, 0x55);
    // Printing uses a solid, lighter, half-transparent grid; on screen drawGridLines draws dots
    // from pictures and only the pen's colour is read.
    if (printing) {
        QColor printed = blendWithWhite(f.gridColor, 45);
        printed.setAlpha(150);
        f.gridPen = QPen(printed, 1, Qt::SolidLine);
    } else {
        f.gridPen = QPen(f.gridColor, 0, Qt::DotLine);
        f.gridPen.setCosmetic(true);
    }
    // Axes and their texts share the grid's colour, drawn solid.
    f.axisPen = QPen(f.gridPen.color(), 1, Qt::SolidLine);
    f.labelPen = QPen(labelColor, 1, Qt::SolidLine);

    // Printing keeps the scroll as it is; the screen clamps it against the last paint's content.
    if (!printing)
        clampScroll();
    const int plotW = plotRect.width();
    const int plotH = plotRect.height();
    // The view in content coordinates: from the scroll, one plot area wide and high.
    visibleRect = QRect(QPoint(scrollX, scrollY), QPoint(scrollX + plotW - 1, scrollY + plotH - 1));

    // Both views set contentRect and the value scale; the axes go on top of either.
    if (analysisMode)
        paintAnalysis(painter, f);
    else
        paintPoints(painter, f);
    paintAxes(painter, f);
    painter->restore();
}

LinePlotWidgetPrivate::ClockTexts LinePlotWidgetPrivate::clockTexts(qint64 from, qint64 to,
                                                                    bool withSeconds)
{
    // Asking for the local time reads the system's zone data, so a stretch found to have one
    // offset at both ends is remembered, and taken to have it throughout.
    if (from < m_clockFrom || to > m_clockTo) {
        // Offsets at both ends; if they differ the zone changes within the stretch, and each text
        // asks QDateTime instead.
        const int offset = QDateTime::fromSecsSinceEpoch(from).offsetFromUtc();
        if (offset != QDateTime::fromSecsSinceEpoch(to).offsetFromUtc())
            return ClockTexts(withSeconds, false, 0);
        // The remembered stretch becomes this one, so later stretches inside it reuse the offset
        // without asking.
        m_clockFrom = from;
        m_clockTo = to;
        m_clockOffset = offset;
    }
    return ClockTexts(withSeconds, true, m_clockOffset);
}

const LinePlotWidgetPrivate::CachedText &LinePlotWidgetPrivate::cachedText(QPainter *painter,
                                                                           const QString &text)
{
    const QPaintDevice *device = painter->device();
    const QPoint dpi = device ? QPoint(device->logicalDpiX(), device->logicalDpiY()) : QPoint();
    // Entries hold text prepared for drawing and its advance for one font and resolution; a change
    // of either, or more than 2000 entries, empties the cache.
    if (painter->font() != m_textCacheFont || dpi != m_textCacheDpi || m_textCache.size() > 2000) {
        m_textCache.clear();
        m_textCacheFont = painter->font();
        m_textCacheDpi = dpi;
    }
    auto cached = m_textCache.find(text);
    if (cached == m_textCache.end()) {
        CachedText entry;
        entry.text.setText(text);
        entry.text.setTextFormat(Qt::PlainText);
        entry.advance = painter->fontMetrics().horizontalAdvance(text);
        cached = m_textCache.insert(text, entry);
    }
    return *cached;
}

void LinePlotWidgetPrivate::drawCachedText(QPainter *painter, int x, int y, int ascent,
                                           const QString &text, Qt::Alignment alignment)
{
    const CachedText &cached = cachedText(painter, text);
    // y is the baseline and the text's top-left lies ascent above it; right alignment makes the
    // text end at x.
    if (alignment & Qt::AlignRight)
        x -= cached.advance;
    PlotMirror::drawStaticText(painter, QPointF(x, y - ascent), cached.text, cached.advance);
}

void LinePlotWidgetPrivate::paintValueGrid(QPainter *painter, const Frame &f)
{
    // A graduation of 0 or less draws neither grid lines nor value labels.
    if (graduation <= 0)
        return;
    const int asc = f.asc;
    painter->save();
    // Lets the top and bottom labels stand half an ascent outside the plot area.
    painter->setClipRect(QRect(QPoint(f.r.left(), plotRect.top() - asc / 2),
                               QPoint(f.r.right(), plotRect.bottom() + asc - asc / 2)));
    // Pixels between grid lines, truncated; e.g. range 100, graduation 10 and yScale 3 give 30.
    const double spacing = std::trunc(f.range / graduation * f.yScale);
    QVector<QLine> lines;
    for (int i = 0; i <= graduation; ++i) {
        // graduation equal steps from bottom to top; a line at or below plotRect.bottom() is
        // skipped, leaving that row to the time axis.
        const int y = f.y(i * f.range / graduation + f.bottom);
        if (y < plotRect.bottom())
            lines.append(QLine(plotRect.left(), y, f.r.right(), y));
    }
    f.drawGridLines(painter, lines);
    painter->setPen(f.axisPen);
    for (int i = 0; i <= graduation; ++i) {
        const double v = i * f.range / graduation + f.bottom;
        // Inner labels only when lines are more than an ascent apart; e.g. ascent 12 and spacing
        // 10 keep just the bottom and top numbers.
        if (asc < spacing || i == 0 || i == graduation)
            drawCachedText(painter, plotRect.left() - f.w0 / 2, f.y(v) + asc / 2, asc,
                           localeDecimal(v, precision), Qt::AlignRight);
    }
    painter->restore();
}

void LinePlotWidgetPrivate::paintPoints(QPainter *painter, const Frame &frameIn)
{
    Frame f = frameIn;
    const int plotW = plotRect.width();
    const int plotH = plotRect.height();
    // Content spans the longest series' points and the plot height times the vertical zoom; set
    // before the range check so scrolling knows the size even with an empty range.
    contentRect =
        QRect(QPoint(0, 0), QPoint(maxPointCount() * pixelsPerPoint - 1, verticalZoom * plotH - 1));
    // An empty or inverted value range draws nothing further.
    if (f.range <= 0)
        return;
    // E.g. vertical zoom 1, plot height 300 and range 100 give 3 pixels per unit.
    f.yScale = double(verticalZoom) * plotH / f.range;
    // The top value lands on the plot's top row less the vertical scroll; e.g. top 100, yScale 3,
    // plot top 40 and scrollY 0 put value 0 at row 340.
    f.yBase = std::trunc(f.yScale * f.top + plotRect.top() - scrollY);
    // E.g. scrollX 95 at 10 px per point gives first 9; a 305-pixel plot gives last 9 + 31 + 1 =
    // 41, one point past the edge so the curve reaches it.
    f.first = scrollX / pixelsPerPoint;
    f.last = f.first + (plotW + pixelsPerPoint - 1) / pixelsPerPoint + 1;
    // E.g. tickGap 66 at 2 px per point gives 33 points per tick; at 20 px it gives 4, raised to
    // 12.
    f.tickEvery = std::max(12, (f.tickGap + pixelsPerPoint - 1) / pixelsPerPoint);
    const auto x = [this](int i) { return i * pixelsPerPoint + plotRect.left() - scrollX; };

    // Shaded time intervals
    if (showHighlightTime) {
        painter->save();
        painter->setClipRect(
            QRect(QPoint(plotRect.left(), f.r.top()), QPoint(f.r.right(), f.r.bottom())));
        QColor shade(0x00, 0x96, 0xD6);
        shade.setAlpha(12);
        // On the white background just filled, the same blend as one opaque colour.
        if (!f.printing && !f.dark) {
            // Alpha 12 over white with rounding; e.g. component 0 gives (0 + 255 * 243 + 127) /
            // 255 = 243.
            const auto over = [](int c) { return (c * 12 + 255 * (255 - 12) + 127) / 255; };
            shade = QColor(over(0x00), over(0x96), over(0xD6));
        }
        for (int s = f.first / f.tickEvery; s <= f.last / f.tickEvery; ++s) {
            if (s % 2 != 0)
                continue;
            const int left = x(s * f.tickEvery);
            painter->fillRect(
                QRect(QPoint(left, plotRect.top()),
                      QPoint(left + f.tickEvery * pixelsPerPoint - 1, plotRect.bottom())),
                shade);
        }
        painter->restore();
    }

    // Selection band
    if (selectionStart != -1 || selectionEnd != -1) {
        const int xs = x(selectionStart);
        const int xe = x(selectionEnd);
        QRect band = QRect(QPoint(xs, plotRect.top()), QPoint(xe, plotRect.bottom())).normalized();
        // Kept within the plot area's columns, so an end scrolled off the left does not run into
        // the value labels.
        band &=
            QRect(QPoint(plotRect.left(), plotRect.top()), QPoint(f.r.right(), plotRect.bottom()));
        band.translate(0, -1);
        if (!band.isEmpty()) {
            if (hasSelection()) {
                QColor fill = blockColor;
                fill.setAlpha(100);
                painter->fillRect(band, fill);
            }
            painter->setPen(QPen(blockColor, 1));
            // A full selection marks its left edge, a lone start marks its own column, and an end
            // marks the column just right of the band.
            if (hasSelection())
                drawStraightLine(painter, band.topLeft(), band.bottomLeft());
            else if (selectionStart != -1)
                drawStraightLine(painter, QPoint(xs, band.top()), QPoint(xs, band.bottom()));
            if (selectionEnd != -1)
                drawStraightLine(painter, band.topRight() + QPoint(1, 0),
                                 band.bottomRight() + QPoint(1, 0));
        }
    }

    // The grid goes over the shading and the selection band and under the curves.
    paintValueGrid(painter, f);

    // Series in list order, so later ones lie on top; the current one also gets its labels and
    // time axis right after its curve.
    for (int si = 0; si < series.size(); ++si) {
        const PlotSeries &s = series.at(si);
        paintSeriesCurve(painter, f, s, si == currentSeries);
        if (si == currentSeries)
            paintCurrentSeriesTexts(painter, f, s);
    }
}

void LinePlotWidgetPrivate::paintSeriesCurve(QPainter *painter, const Frame &f, const PlotSeries &s,
                                             bool current)
{
    // The view's last index or the series' end, whichever comes first; a series ending before the
    // view draws nothing.
    const int end = std::min(f.last, s.points.size() - 1);
    if (f.first > end)
        return;
    painter->save();
    // Antialiasing only from zoom 3, where the points are far enough apart for it to show.
    painter->setRenderHint(QPainter::Antialiasing, horizontalZoom > 2);
    // Leaves 4 units above the plot area, room for the marker of a point at the top value.
    painter->setClipRect(QRect(QPoint(plotRect.left(), plotRect.top() - 4 * f.unit),
                               QPoint(f.r.right(), plotRect.bottom())));
    painter->setPen(QPen(s.color, 1));
    painter->setBrush(Qt::NoBrush);

    // A missing value breaks the curve: each run of present values is drawn on its own. Below
    // zoom 3 antialiasing is off, and the one-pixel pen then sets each segment's pixels one by
    // one (Bresenham) in the raster engine.
    QVector<QPoint> run;
    const auto flush = [&]() {
        // A lone present value between gaps is drawn as a point so it stays visible.
        if (run.size() == 1)
            painter->drawPoint(run.first());
        else if (run.size() > 1)
            painter->drawPolyline(run.constData(), run.size());
        run.clear();
    };
    run.reserve(end - f.first + 1);
    for (int i = f.first; i <= end; ++i) {
        const PlotPoint &point = s.points.at(i);
        if (!point.hasValue()) {
            flush();
            continue;
        }
        run.append(QPoint(i * pixelsPerPoint + plotRect.left() - scrollX, f.y(point.value)));
    }
    flush();

    // Markers only on the current series, only when shown and above zoom 7.
    if (current && horizontalZoom > 7 && showPoints) {
        // The marker fill matches the background, so the curve does not show through it.
        painter->setBrush(f.dark ? QColor(0x55, 0x55, 0x55) : QColor(Qt::white));
        const int side = 4 * f.unit;
        for (int i = f.first; i <= end; ++i) {
            const PlotPoint &point = s.points.at(i);
            if (!point.hasValue())
                continue;
            const int px = i * pixelsPerPoint + plotRect.left() - scrollX;
            // A circle 4 units across centred on the point; e.g. unit 2 gives an 8-pixel circle
            // starting 4 left and 4 above.
            painter->drawEllipse(QRect(px - 2 * f.unit, f.y(point.value) - 2 * f.unit, side, side));
        }
    }
    painter->restore();
}

void LinePlotWidgetPrivate::paintCurrentSeriesTexts(QPainter *painter, const Frame &f,
                                                    const PlotSeries &s)
{
    const int end = std::min(f.last, s.points.size() - 1);
    const int asc = f.asc;
    painter->save();
    // Full height from the plot's left edge, so label texts above and tick texts below show but
    // never cover the value labels.
    painter->setClipRect(
        QRect(QPoint(plotRect.left(), f.r.top()), QPoint(f.r.right(), f.r.bottom())));
    const auto x = [this](int i) { return i * pixelsPerPoint + plotRect.left() - scrollX; };

    // Labels
    painter->setPen(f.labelPen);
    for (int i = f.first; i <= end; ++i) {
        const QString &label = s.points.at(i).label;
        if (label.isEmpty())
            continue;
        painter->drawLine(x(i), plotRect.top(), x(i), plotRect.bottom());
        // A labelled point gets a line through the plot area and its text just above it.
        drawCachedText(painter, x(i), plotRect.top() - asc / 4, asc, label);
    }

    // Time axis
    if (!s.points.isEmpty()) {
        const qint64 t0 = s.points.first().time;
        // First multiple of tickEvery at or after first; e.g. first 9 and tickEvery 12 give 12.
        const int firstTick = (f.first + f.tickEvery - 1) / f.tickEvery * f.tickEvery;
        // The clock stretch runs from the first tick, or from end when no tick is in view, to the
        // last drawn point.
        const ClockTexts clock = clockTexts(s.points.at(std::min(firstTick, end)).time,
                                            s.points.at(end).time, f.clockSeconds);
        QVector<QLine> lines;
        for (int i = firstTick; i <= end; i += f.tickEvery)
            lines.append(QLine(x(i), plotRect.top(), x(i), plotRect.bottom()));
        f.drawGridLines(painter, lines);
        painter->setPen(f.axisPen);
        // A tick's texts start at the tick; near the right edge they end at the edge instead of
        // running past it.
        const auto tickText = [&](int tick, int y, const QString &text) {
            // Largest start that still ends at the chart's right edge; e.g. right 799 and an
            // advance of 50 give 750.
            const int last = f.r.right() + 1 - cachedText(painter, text).advance;
            drawCachedText(painter, std::min(tick, last), y, asc, text);
        };
        for (int i = firstTick; i <= end; i += f.tickEvery) {
            const qint64 time = s.points.at(i).time;
            // Upper row: time since the series' first point; lower row: local clock time.
            tickText(x(i), plotRect.bottom() + asc, elapsedText(time - t0, showSeconds));
            tickText(x(i), plotRect.bottom() + 2 * asc, clock.text(time));
        }
    }
    painter->restore();

    if (minMaxMidVisible && !s.points.isEmpty() && s.hasValues())
        paintReadouts(painter, f, s);
}

void LinePlotWidgetPrivate::paintReadouts(QPainter *painter, const Frame &f, const PlotSeries &s)
{
    // The names are only marked for translation here and translated when drawn.
    const struct
    {
        const char *name;
        double value;
    } lines[] = { { QT_TRANSLATE_NOOP("LinePlotWidgetPrivate", "Min"), s.minValue },
                  { QT_TRANSLATE_NOOP("LinePlotWidgetPrivate", "Max"), s.maxValue },
                  { QT_TRANSLATE_NOOP("LinePlotWidgetPrivate", "Mid"), s.mean() } };
    const QFontMetrics metrics = painter->fontMetrics();
    // The numbers' colour, as far from the plot's background as text needs.
    const QColor numbers = legibleColor(addNumbersColor,
                                        f.dark ? QGuiApplication::palette().color(QPalette::Window)
                                               : QColor(Qt::white));
    // The read-outs stack down from the plot area's top right corner, one line each.
    QRect box = plotRect;
    for (const auto &line : lines) {
        const QString number = localeDecimal(line.value, precision);
        painter->setPen(numbers);
        PlotMirror::drawText(painter, box, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                             number);
        QRect narrowed = box;
        // Narrowed by the width of ': ' and the number, so the name's colon ends that far left of
        // the number.
        narrowed.setRight(box.right()
                          - metrics.horizontalAdvance(QStringLiteral(": %1").arg(number)));
        painter->setPen(f.axisPen);
        PlotMirror::drawText(painter, narrowed, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                             QStringLiteral("%1:").arg(QCoreApplication::translate(
                                 "LinePlotWidgetPrivate", line.name)));
        box.setTop(box.top() + f.lineHeight);
    }
}

void LinePlotWidgetPrivate::paintAnalysis(QPainter *painter, const Frame &frameIn)
{
    Frame f = frameIn;
    const int asc = f.asc;
    const int n = series.size();
    const int g = f.tickGap;
    // All series' bars share one tick gap less 6 pixels of margin, at least 5 pixels each; e.g.
    // tickGap 66 and 3 series give 20.
    const int barW = n > 0 ? std::max(5, (g - 6) / n) : g - 6;
    // A group is at least a tick gap wide, wider when the least bar width forces it; e.g. 20-pixel
    // bars for 3 series give max(66, 66) = 66.
    const int groupW = std::max(g, barW * n + 6);
    const int plotH = plotRect.height();
    // One group per block of the series with the most blocks.
    contentRect =
        QRect(QPoint(0, 0), QPoint(maxBlockCount() * groupW - 1, verticalZoom * plotH - 1));
    if (f.range <= 0)
        return;
    f.yScale = double(verticalZoom) * plotH / f.range;
    f.yBase = std::trunc(f.yScale * f.top + plotRect.top() - scrollY);
    paintValueGrid(painter, f);

    const QFontMetrics metrics = painter->fontMetrics();
    for (int si = 0; si < n; ++si) {
        const PlotSeries &s = series.at(si);
        const bool current = si == currentSeries;
        QColor color = s.color;
        // Series other than the current one are drawn slightly translucent.
        if (!current)
            color.setAlpha(196);
        QPen barPen(color.darker(120));
        barPen.setJoinStyle(Qt::MiterJoin);
        const qint64 t0 = s.points.isEmpty() ? 0 : s.points.first().time;
        const ClockTexts clock =
            clockTexts(t0, s.points.isEmpty() ? 0 : s.points.last().time, f.clockSeconds);
        // Blocks wholly left of the plot area are not visited.
        const int firstBlock = std::max(0, scrollX / groupW - 1);
        for (int k = firstBlock; k < s.blocks.size(); ++k) {
            const PlotBlock &block = s.blocks.at(k);
            const int xb = plotRect.left() - scrollX + k * groupW;
            const int xe = xb + groupW;
            if (xe < plotRect.left())
                continue;
            if (xb > f.r.right())
                break;

            painter->save();
            painter->setClipRect(QRect(QPoint(plotRect.left(), plotRect.top() - asc / 2),
                                       QPoint(f.r.right(), plotRect.bottom() - 1)));
            // Row of the block's mean; a missing mean gives a bar of no height at the value-0 row.
            const double ym =
                PlotPoint::isMissing(block.mean) ? f.yBase : f.yBase - block.mean * f.yScale;
            // Bars grow from the value-0 row, up for positive means and down for negative, with
            // one extra row so a zero mean still shows.
            const int barTop = ym < f.yBase ? toPixel(ym) : toPixel(f.yBase);
            const int barHeight = toPixel(std::fabs(f.yBase - ym) + 1);
            // Each series has its own slot in the group after 3 pixels of margin.
            const int barLeft = xb + 3 + si * barW;
            // Inner bars are one pixel narrower than their slot, leaving a gap; the last bar is
            // one pixel wider.
            const int width = si == n - 1 ? barW + 1 : barW - 1;
            painter->setPen(barPen);
            painter->setBrush(QBrush(color, Qt::SolidPattern));
            painter->drawRect(QRect(barLeft, barTop, width, barHeight));
            painter->restore();

            // Only the current series draws block boundaries, times and labels.
            if (!current)
                continue;
            // The block ends at the next block's first time, or for the last block at the series'
            // last point.
            const qint64 t =
                k + 1 < s.blocks.size() ? s.blocks.at(k + 1).firstTime : s.points.last().time;
            f.drawGridLines(painter, { QLine(xe, plotRect.top(), xe, plotRect.bottom()) });
            painter->setPen(f.axisPen);
            const QString elapsed = elapsedText(t - t0, showSeconds);
            const QString clockText = clock.text(t);
            // Centred under the block's end, but never past the chart's right edge.
            for (const auto &[text, y] :
                 { std::make_pair(elapsed, plotRect.bottom() + asc),
                   std::make_pair(clockText, plotRect.bottom() + 2 * asc) }) {
                // Each text is centred under the boundary unless that would run past the right
                // edge.
                const int width = metrics.horizontalAdvance(text);
                PlotMirror::drawText(painter, std::min(xe - width / 2, f.r.right() + 1 - width), y,
                                     text);
            }

            if (block.labels.isEmpty())
                continue;
            painter->save();
            painter->setPen(f.labelPen);
            painter->setClipRect(QRect(QPoint(plotRect.left(), plotRect.top() - asc / 2),
                                       QPoint(f.r.right(), plotRect.top() + f.r.height() - 2)));
            painter->drawLine(xb + 1, plotRect.top(), xb + 1, plotRect.bottom());
            // Labels may run right over the following unlabelled blocks up to the next labelled
            // one or the plot area's edge; a last block's labels always run to the edge.
            int xr = xb + groupW - 1;
            if (k == s.blocks.size() - 1) {
                xr = plotRect.right();
            } else {
                for (int next = k + 1; xr <= plotRect.right(); ++next) {
                    if (next >= s.blocks.size()) {
                        xr = plotRect.right();
                        break;
                    }
                    if (!s.blocks.at(next).labels.isEmpty())
                        break;
                    xr += groupW;
                }
            }
            // Pixels from the text start two columns into the block to the right limit.
            const int available = xr - (xb + 2) + 1;
            // The first baseline lies three quarters of an ascent below the plot top, each further
            // label one ascent lower.
            int baseline = plotRect.top() - asc / 4 + asc;
            for (const QString &label : block.labels) {
                PlotMirror::drawText(painter, xb + 2, baseline,
                                     metrics.elidedText(label, Qt::ElideRight, available));
                baseline += asc;
            }
            painter->restore();
        }
    }
}

void LinePlotWidgetPrivate::paintAxes(QPainter *painter, const Frame &f)
{
    const int asc = f.asc;
    painter->save();
    painter->setPen(f.axisPen);
    painter->setBrush(QBrush(f.axisPen.color(), Qt::SolidPattern));
    // The value axis runs from 3/4 ascent above the plot area, where the arrow's tip is, down to
    // the time axis.
    drawStraightLine(painter, QPoint(plotRect.left(), plotRect.top() - (3 * asc) / 4),
                     plotRect.bottomLeft());
    drawStraightLine(painter, plotRect.bottomLeft(), plotRect.bottomRight());
    // Antialiasing only for the arrowheads, after the straight lines have been filled.
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double third = asc / 3.0;
    // Tip 3/4 ascent above the top, base half an ascent lower and two thirds of an ascent wide.
    const QPointF valueHead[] = { QPointF(plotRect.left(), plotRect.top() - (3 * asc) / 4),
                                  QPointF(plotRect.left() + third, plotRect.top() - asc / 4),
                                  QPointF(plotRect.left() - third, plotRect.top() - asc / 4) };
    painter->drawPolygon(valueHead, 3);
    // Tip half an ascent right of the time axis, base on the axis's end.
    const QPointF timeHead[] = { QPointF(plotRect.right() + asc / 2, plotRect.bottom()),
                                 QPointF(plotRect.right(), plotRect.bottom() + third),
                                 QPointF(plotRect.right(), plotRect.bottom() - third) };
    painter->drawPolygon(timeHead, 3);
    // The value title stands just right of the value axis, on the row of the arrowhead's base.
    PlotMirror::drawText(painter, plotRect.left() + (4 * f.w0) / 5, plotRect.top() - asc / 4,
                         yAxisTitle);
    const int titleWidth = painter->fontMetrics().horizontalAdvance(xAxisTitle);
    // The time title ends just left of the time axis's end, a third of an ascent above it.
    PlotMirror::drawText(painter, plotRect.right() - asc / 5 - titleWidth,
                         plotRect.bottom() - asc / 3, xAxisTitle);
    painter->restore();
}
