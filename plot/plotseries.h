#pragma once

#include "plot/plotblock.h"
#include "plot/plotpoint.h"

#include <QColor>
#include <QString>
#include <QVector>

class QDataStream;

// One time series of a time-series plot, with its blocks of 300 points and the statistics of its
// present values, both kept up to date as points arrive. Other windows read points, name, color
// and comment and may set comment.
class PlotSeries
{
public:
    // Points removed by one cut, to be put back at index.
    struct Cut
    {
        int index = -1;
        PlotPoints points;
    };

    static constexpr int defaultBlockSize = 300;

    PlotSeries() = default;
    PlotSeries(const QString &name, const QColor &color, const QString &comment = QString());

    // The cuts of the last cutting operation, in the order they were made. A crop cuts twice, and
    // undoing it puts back both sides.
    QVector<Cut> undoCuts;
    PlotPoints points;
    int blockSize = defaultBlockSize;
    QVector<PlotBlock> blocks;
    QString name;
    QColor color;
    QString comment;
    double minValue = 1e6;
    double maxValue = -1e6;
    double sum = 0.0;
    int presentCount = 0;

    // The mean of the present values; 0 when there are none. Missing points do not count.
    double mean() const { return presentCount > 0 ? sum / presentCount : 0.0; }
    bool hasValues() const { return minValue <= maxValue; }
    int blockCount() const { return blocks.size(); }

    void appendPoint(const PlotPoint &point);
    // Back to no points, no blocks, no undo data and the initial statistics.
    void clear();
    // Statistics and blocks again from the points.
    void rebuild();
    // Recomputes block k; an invalid index is ignored.
    void recomputeBlock(int k);
    // Sets the label of point index (-1: the last point); false when there is no such point.
    bool setLabel(const QString &text, int index);
    // Removes points start..end (either order) and keeps them as the only undo data.
    void cut(int start, int end);
    // Keeps only points start..end (either order); undo puts back both sides.
    void crop(int start, int end);
    bool canUndo() const;
    // Puts back what the last cutting operation removed.
    void undoCut();
    void removePoint(int index, bool rebuildAfter);

    // The stored form of a point list: a 32-bit count, then per point the value (double), the
    // label (byte length in UTF-16 or FFFFFFFF for none, then its big-endian code units) and the
    // time as a signed 32-bit number; all big-endian. Writing fails (and the stream's status
    // says so) for a time that does not fit; reading refuses a count or a label length that the
    // remaining bytes cannot hold, an odd label length and a negative time, and then leaves
    // points empty.
    static bool writePoints(QDataStream &out, const PlotPoints &points, int from = 0, int to = -1);
    static bool readPoints(QDataStream &in, PlotPoints *points);

private:
    void addToStatistics(double value);
    void cutInto(int start, int end, QVector<Cut> *undo);
};
