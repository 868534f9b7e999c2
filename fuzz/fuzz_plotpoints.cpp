// Feeds arbitrary bytes to the reader of stored plot points: reading must not crash or allocate for
// a count or label length the bytes cannot hold, and a list that reads must be written back to
// exactly the bytes it was read from.
#include "plot/plotseries.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    PlotPoints points;
    if (!PlotSeries::readPoints(in, &points)) {
        if (!points.isEmpty())
            std::abort();
        return 0;
    }
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    if (!PlotSeries::writePoints(out, points) || written != bytes.left(int(buffer.pos())))
        std::abort();
    return 0;
}
