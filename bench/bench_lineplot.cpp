// Painting a long time series into a 1000 x 400 picture: our time-series plot against QCustomPlot
// drawing the same visible points as a line graph of the same size, one core, no antialiasing on
// either side. Both draw the same dotted grid in the same colour: a column at every time tick of
// our plot and a row at every step of its value graduation. What differs is the text: our plot
// writes an elapsed and a clock time under each tick, QCustomPlot one number.
//
// Qt's raster engine sets the pixels of a one-pixel pen outside a clip, and of separate points, one
// fill call each; with its AVX2 fill (chosen on processors that have AVX2) such a call costs some
// thirty times what the SSE2 one does, so a plot that draws its grid that way measures several
// times slower on those machines (QT_NO_CPU_FEATURE=avx2 shows the difference).

#include "core/imageutils.h"
#include "core/textutils.h"
#include "plot/lineplotwidget.h"

#include "widgetbenchmain.h"

#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int imageWidth = 1000;
constexpr int imageHeight = 400;
const QColor gridColor(0x55, 0x55, 0x55);

double sampleValue(int i)
{
    return 50.0 + 20.0 * std::sin(i / 40.0) + (i * 7919 % 13) * 0.5;
}

// Our plot holding n points, at the densest zoom, scrolled to the middle of the series.
struct OurSide
{
    explicit OurSide(int n)
    {
        plot.addSeries(QStringLiteral("series"));
        for (int i = 0; i < n; ++i)
            plot.appendPoint(sampleValue(i), 1600000000 + i, false);
        plot.setHorizontalZoom(1);
        image.fill(Qt::white);
        paint();
        plot.setScrollPosition(n / 2 * plot.pixelsPerPoint(), true);
        paint();
    }
    void paint()
    {
        QPainter painter(&image);
        plot.paintPlot(&painter, image.rect(), false, false);
    }
    int firstVisible() const { return plot.scrollPosition() / plot.pixelsPerPoint(); }
    // Points between two time ticks: room for the widest time text, at least 12.
    int tickEvery()
    {
        QPainter painter(&image);
        const QFontMetrics metrics(fontForDevice(&painter, plot.fontSize()));
        const int gap = metrics.horizontalAdvance(QStringLiteral("00:00:00")) * 11 / 10;
        const int ppp = plot.pixelsPerPoint();
        return std::max(12, (gap + ppp - 1) / ppp);
    }
    int lastVisible() const
    {
        const int ppp = plot.pixelsPerPoint();
        return std::min(plot.maxPointCount() - 1,
                        firstVisible() + (plot.plotRect().width() + ppp - 1) / ppp + 1);
    }

    LinePlotWidget plot;
    QImage image { imageWidth, imageHeight, QImage::Format_ARGB32_Premultiplied };
};

// QCustomPlot holding the same n points, its x range set to the points our plot shows and its
// value range to our automatic one, with our grid: dotted lines in our grid colour at the keys
// of our time ticks and at our value steps.
struct PeerSide
{
    PeerSide(int n, int first, int last, double bottom, double top, int tickEvery, double valueStep)
    {
        plot.resize(imageWidth, imageHeight);
        plot.setNotAntialiasedElements(QCP::aeAll);
        const QPen gridPen(gridColor, 0, Qt::DotLine);
        for (QCPAxis *axis : { plot.xAxis, plot.yAxis }) {
            axis->grid()->setPen(gridPen);
            axis->grid()->setZeroLinePen(gridPen);
        }
        plot.xAxis->setTicker(fixedTicker(tickEvery));
        plot.yAxis->setTicker(fixedTicker(valueStep));
        QVector<double> keys(n);
        QVector<double> values(n);
        for (int i = 0; i < n; ++i) {
            keys[i] = i;
            values[i] = sampleValue(i);
        }
        graph = plot.addGraph();
        graph->setData(keys, values, true);
        plot.xAxis->setRange(first, last);
        plot.yAxis->setRange(bottom, top);
        image.fill(Qt::white);
    }
    void paint()
    {
        QCPPainter painter(&image);
        plot.toPainter(&painter, imageWidth, imageHeight);
    }

    static QSharedPointer<QCPAxisTicker> fixedTicker(double step)
    {
        QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
        ticker->setTickStep(step);
        ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
        return ticker;
    }

    QCustomPlot plot;
    QCPGraph *graph = nullptr;
    QImage image { imageWidth, imageHeight, QImage::Format_ARGB32_Premultiplied };
};

double autoBottom(const LinePlotWidget &plot)
{
    return roundToNiceStep(plot.series(0)->minValue, false, 10);
}

double autoTop(const LinePlotWidget &plot)
{
    return roundToNiceStep(plot.series(0)->maxValue, true, 10);
}

int inkedColumns(const QImage &image)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// Whether count pixels from a point on (a column or a row) form a dotted grid line: nearly every
// third one in the grid colour, few of the others (the curve and the crossing lines aside).
bool dottedLine(const QImage &image, QPoint from, QPoint step, int count)
{
    int on[3] = {};
    for (int i = 0; i < count; ++i, from += step)
        on[i % 3] += image.pixelColor(from).rgb() == gridColor.rgb();
    const int all = on[0] + on[1] + on[2];
    for (const int dots : on)
        if (dots * 10 >= count / 3 * 8 && (all - dots) * 10 <= count)
            return true;
    return false;
}

// The dotted grid's columns and rows, counted over the picture's middle half (away from the
// axes and the texts).
int gridColumns(const QImage &image)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += dottedLine(image, QPoint(x, image.height() / 4), QPoint(0, 1), image.height() / 2);
    return count;
}

int gridRows(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += dottedLine(image, QPoint(image.width() / 4, y), QPoint(1, 0), image.width() / 2);
    return count;
}

// Both sides must have drawn the same points and the same grid before their times mean anything.
void checkSameWork(OurSide &ours, PeerSide &peer, int n)
{
    ours.paint();
    peer.paint();
    const QCPRange range = peer.plot.xAxis->range();
    const int visible = ours.lastVisible() - ours.firstVisible() + 1;
    const auto data = peer.graph->data();
    const int peerVisible =
        int(data->findEnd(range.upper, false) - data->findBegin(range.lower, false));
    if (peerVisible != visible || visible < imageWidth / 2 || visible > imageWidth
        || inkedColumns(ours.image) < imageWidth / 2 || inkedColumns(peer.image) < imageWidth / 2) {
        std::fprintf(stderr, "the two sides did not draw the same %d of %d points\n", visible, n);
        std::exit(1);
    }
    const int columns = gridColumns(ours.image);
    const int rows = gridRows(ours.image);
    if (columns < 5 || rows < 3 || gridColumns(peer.image) != columns
        || gridRows(peer.image) != rows) {
        std::fprintf(stderr,
                     "the two sides did not draw the same grid: %d and %d columns, "
                     "%d and %d rows\n",
                     columns, gridColumns(peer.image), rows, gridRows(peer.image));
        std::exit(1);
    }
}

// Both sides are built and checked in every run; only the chosen side paints in the loop.
template<bool Peer>
void paintSeries(benchmark::State &state)
{
    const int n = int(state.range(0));
    OurSide ours(n);
    const double bottom = autoBottom(ours.plot);
    const double top = autoTop(ours.plot);
    PeerSide peer(n, ours.firstVisible(), ours.lastVisible(), bottom, top, ours.tickEvery(),
                  (top - bottom) / ours.plot.graduation());
    checkSameWork(ours, peer, n);
    for (auto _ : state) {
        if (Peer) {
            peer.paint();
            benchmark::DoNotOptimize(peer.image.constBits());
        } else {
            ours.paint();
            benchmark::DoNotOptimize(ours.image.constBits());
        }
    }
    state.counters["visible"] = ours.lastVisible() - ours.firstVisible() + 1;
    state.counters["grid"] = gridColumns(ours.image) + gridRows(ours.image);
}

void BM_LinePlotWidget(benchmark::State &state)
{
    paintSeries<false>(state);
}

void BM_QCustomPlot(benchmark::State &state)
{
    paintSeries<true>(state);
}

} // namespace

BENCHMARK(BM_LinePlotWidget)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QCustomPlot)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

LUMIVEX_WIDGET_BENCHMARK_MAIN()
