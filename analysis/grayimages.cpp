/*
 * Gives 8-bit Qt images their grey-level counts through computeHistogram, and fills or masks them
 * with bytes of one noise table made at first use. That table keeps a single read position, so
 * fillImageWithNoise and maskOutsideCircle draw from the same running sequence, each call going on
 * where the last one stopped; images of other depths are left as they are.
 */
#include "analysis/grayimages.h"

#include "analysis/numerichelpers.h"
#include "core/imageutils.h"

#include <QImage>

#include <array>
#include <cmath>

namespace {

// The background noise of an empty camera frame, made once and read in turn by every caller.
class NoiseTable
{
public:
    NoiseTable()
    {
        for (quint8 &byte : m_bytes)
            byte = noiseByte(randomGaussian());
    }

    quint8 next()
    {
        const quint8 byte = m_bytes[m_position];
        // Wraps after the 1000th byte, so the sequence repeats every Size reads.
        m_position = (m_position + 1) % Size;
        return byte;
    }

private:
    // r * 5 + 10 cut toward zero; its low byte, capped at 20 (so a negative value, whose low byte
    // is large, also gives 20).
    static quint8 noiseByte(double r)
    {
        const double value = std::trunc(r * 5 + 10);
        // NaN fails this test too, so it gives 20, as does any value outside the int range, where
        // the cast below would be undefined.
        if (!(std::fabs(value) < 2147483648.0))
            return 20;
        return qMin(quint8(int(value) & 0xFF), quint8(20));
    }

    static constexpr int Size = 1000;
    std::array<quint8, Size> m_bytes;
    int m_position = 0;
};

NoiseTable &noiseTable()
{
    static NoiseTable table;
    return table;
}

} // namespace

Histogram grayHistogram(const QImage &image)
{
    Histogram counts {};
    if (image.depth() != 8 || image.isNull())
        return counts;
    // Unpadded rows already form one width x height buffer, so no copy is made.
    if (image.bytesPerLine() == image.width()) {
        computeHistogram(image.constBits(), image.width(), image.height(), counts);
    } else {
        const QByteArray pixels = imageToRawBytes(image); // without the line padding
        computeHistogram(reinterpret_cast<const uchar *>(pixels.constData()), image.width(),
                         image.height(), counts);
    }
    return counts;
}

void fillImageWithNoise(QImage &image)
{
    if (image.depth() != 8)
        return;
    NoiseTable &noise = noiseTable();
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = noise.next();
    }
}

void maskOutsideCircle(QImage &image, int cx, int cy, int radius, bool zero)
{
    if (image.depth() != 8)
        return;
    // Squared in 64 bits: radius 50 gives 2500, and a pixel at dx 30, dy 40 (also 2500) is masked,
    // so pixels on the circle's edge change too.
    const qint64 limit = qint64(radius) * radius;
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const qint64 dx = qint64(cx) - x;
            const qint64 dy = qint64(cy) - y;
            if (dx * dx + dy * dy >= limit)
                line[x] = zero ? 0 : noiseTable().next();
        }
    }
}
