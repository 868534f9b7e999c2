/*
 * A named series of points with running statistics and per-block summaries. The statistics and
 * blocks are kept current point by point in appendPoint, and rebuilt from scratch after anything
 * that shifts points. Cuts and crops store what they removed so undoCut can reinsert it.
 * writePoints and readPoints move points through a big-endian QDataStream form that distinguishes
 * a null label from an empty one.
 */
#include "plot/plotseries.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <limits>

namespace {

// Stored as a label length, it marks a null label, as opposed to an empty one of length 0.
constexpr quint32 nullLabelLength = 0xFFFFFFFFu;
// The fewest bytes one stored point takes: value, label length and time.
constexpr qint64 minimumPointBytes = 8 + 4 + 4;

} // namespace

PlotSeries::PlotSeries(const QString &name, const QColor &color, const QString &comment)
    : name(name)
    , color(color)
    , comment(comment)
{ }

void PlotSeries::addToStatistics(double value)
{
    // Missing points change neither the extremes, the sum nor presentCount.
    if (PlotPoint::isMissing(value))
        return;
    maxValue = std::max(maxValue, value);
    minValue = std::min(minValue, value);
    sum += value;
    ++presentCount;
}

void PlotSeries::appendPoint(const PlotPoint &point)
{
    addToStatistics(point.value);
    points.append(point);
    const int index = points.size() - 1;
    const int k = index / blockSize;
    // Points are appended one at a time, so k is at most blocks.size(), and it equals that only
    // for the first point of a new block.
    if (k == blocks.size()) {
        PlotBlock block;
        block.firstIndex = index;
        block.firstTime = point.time;
        blocks.append(block);
    }
    // The same sums in the same order as recomputeBlock, one point further.
    PlotBlock &block = blocks[k];
    if (point.hasValue()) {
        block.valueSum += point.value;
        ++block.valueCount;
        block.mean = block.valueSum / block.valueCount;
    }
    if (!point.label.isEmpty())
        block.labels.append(point.label);
}

void PlotSeries::clear()
{
    points.clear();
    blocks.clear();
    undoCuts.clear();
    // Start values that any present value within ±1e6 replaces.
    minValue = 1e6;
    maxValue = -1e6;
    sum = 0.0;
    presentCount = 0;
}

void PlotSeries::rebuild()
{
    minValue = 1e6;
    maxValue = -1e6;
    sum = 0.0;
    presentCount = 0;
    blocks.clear();
    for (const PlotPoint &point : qAsConst(points))
        addToStatistics(point.value);
    // One block per blockSize points from index 0; the last block may be short, and recomputeBlock
    // fills in its sums and labels.
    for (int d = 0; d < points.size(); d += blockSize) {
        PlotBlock block;
        block.firstIndex = d;
        block.firstTime = points.at(d).time;
        blocks.append(block);
        recomputeBlock(blocks.size() - 1);
    }
}

void PlotSeries::recomputeBlock(int k)
{
    if (k < 0 || k >= blocks.size())
        return;
    PlotBlock &block = blocks[k];
    block.labels.clear();
    double total = 0.0;
    int count = 0;
    const int end = std::min(points.size(), block.firstIndex + blockSize);
    for (int j = block.firstIndex; j < end; ++j) {
        const PlotPoint &point = points.at(j);
        if (point.hasValue()) {
            total += point.value;
            ++count;
        }
        if (!point.label.isEmpty())
            block.labels.append(point.label);
    }
    block.valueSum = total;
    block.valueCount = count;
    block.mean = count > 0 ? total / count : 0.0;
}

bool PlotSeries::setLabel(const QString &text, int index)
{
    // An empty blocks list means the summaries were never built, so no label is set.
    if (points.isEmpty() || blocks.isEmpty())
        return false;
    // -1 addresses the last point.
    if (index == -1)
        index = points.size() - 1;
    if (index < 0 || index >= points.size())
        return false;
    points[index].label = text;
    // Only the block holding the point changes, so only that block is recomputed.
    recomputeBlock(index / blockSize);
    return true;
}

void PlotSeries::cutInto(int start, int end, QVector<Cut> *undo)
{
    // Ends may come in either order and the end is clamped: with 10 points, cutInto(8, 3) removes
    // points 3 to 8 and cutInto(5, 20) removes points 5 to 9.
    const int a = std::min(start, end);
    const int b = std::max(start, end);
    if (a < 0 || a >= points.size())
        return;
    const int last = std::min(b, points.size() - 1);
    Cut removed;
    removed.index = a;
    removed.points = points.mid(a, last - a + 1);
    points.erase(points.begin() + a, points.begin() + last + 1);
    undo->append(removed);
    rebuild();
}

void PlotSeries::cut(int start, int end)
{
    // Each cut replaces the undo history, so only the latest cut can be undone.
    undoCuts.clear();
    cutInto(start, end, &undoCuts);
}

void PlotSeries::crop(int start, int end)
{
    const int a = std::min(start, end);
    const int b = std::max(start, end);
    QVector<Cut> cuts;
    // The tail goes first so that the head's indices stay valid: with 10 points, crop(3, 5) cuts
    // 6..9 at index 6, then 0..2 at index 0.
    if (b < points.size() - 1)
        cutInto(b + 1, points.size() - 1, &cuts);
    if (a > 0)
        cutInto(0, a - 1, &cuts);
    // A crop that removes nothing keeps the previous undo history.
    if (!cuts.isEmpty())
        undoCuts = cuts;
}

bool PlotSeries::canUndo() const
{
    return !undoCuts.isEmpty();
}

void PlotSeries::undoCut()
{
    if (undoCuts.isEmpty())
        return;
    // Later cuts were made on what the earlier ones left, so they go back first.
    for (auto cut = undoCuts.crbegin(); cut != undoCuts.crend(); ++cut) {
        // Clamped so that a cut recorded past the current end is appended.
        const int at = std::min(cut->index, points.size());
        // Inserts default points to open the gap, then copies the saved points over them.
        points.insert(at, cut->points.size(), PlotPoint());
        std::copy(cut->points.cbegin(), cut->points.cend(), points.begin() + at);
    }
    undoCuts.clear();
    rebuild();
}

void PlotSeries::removePoint(int index, bool rebuildAfter)
{
    if (index < 0 || index >= points.size())
        return;
    points.remove(index);
    // Passing false lets a caller remove several points and rebuild once; until then the
    // statistics and blocks describe the old points.
    if (rebuildAfter)
        rebuild();
}

bool PlotSeries::writePoints(QDataStream &out, const PlotPoints &points, int from, int to)
{
    // A negative or out-of-range end means up to the last point.
    if (to < 0 || to >= points.size())
        to = points.size() - 1;
    from = std::max(from, 0);
    const int count = std::max(0, to - from + 1);
    // Every time is checked before anything is written, so a time outside 0..INT32_MAX fails the
    // call with nothing written.
    for (int i = from; i <= to; ++i) {
        const qint64 time = points.at(i).time;
        if (time < 0 || time > std::numeric_limits<qint32>::max()) {
            out.setStatus(QDataStream::WriteFailed);
            return false;
        }
    }
    out.setByteOrder(QDataStream::BigEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << quint32(count);
    for (int i = from; i <= to; ++i) {
        const PlotPoint &point = points.at(i);
        out << point.value;
        if (point.label.isNull()) {
            out << nullLabelLength;
        } else {
            // Label length in bytes, two per UTF-16 unit, followed by the units themselves.
            out << quint32(point.label.size() * 2);
            for (const QChar c : point.label)
                out << quint16(c.unicode());
        }
        out << qint32(point.time);
    }
    return out.status() == QDataStream::Ok;
}

bool PlotSeries::readPoints(QDataStream &in, PlotPoints *points)
{
    // The output starts empty and is filled only on success, so a failed read leaves it empty.
    points->clear();
    in.setByteOrder(QDataStream::BigEndian);
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    QIODevice *device = in.device();
    if (!device)
        return false;
    quint32 count = 0;
    in >> count;
    // Rejects a count the device cannot hold at 16 bytes per point: a count of 1000 needs at least
    // 16000 bytes available.
    if (in.status() != QDataStream::Ok
        || qint64(count) * minimumPointBytes > device->bytesAvailable())
        return false;
    PlotPoints read;
    read.reserve(int(count));
    for (quint32 n = 0; n < count; ++n) {
        PlotPoint point;
        quint32 labelBytes = 0;
        in >> point.value >> labelBytes;
        if (in.status() != QDataStream::Ok)
            return false;
        if (labelBytes != nullLabelLength) {
            // An odd byte count cannot hold whole UTF-16 units.
            if (labelBytes % 2 != 0 || qint64(labelBytes) > device->bytesAvailable())
                return false;
            QString label(int(labelBytes / 2), Qt::Uninitialized);
            for (QChar &c : label) {
                quint16 unit = 0;
                in >> unit;
                c = QChar(unit);
            }
            point.label = label;
        }
        qint32 time = 0;
        in >> time;
        // A short read inside the label leaves the stream status bad, and this check catches it;
        // negative times are rejected, matching what writePoints allows.
        if (in.status() != QDataStream::Ok || time < 0)
            return false;
        point.time = time;
        read.append(point);
    }
    *points = read;
    return true;
}
