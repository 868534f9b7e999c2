#include "analysis/grayimagefile.h"

#include "core/imageutils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <cstring>

namespace {

// Qt's PNG writer turns a quality q into the zlib level (100 - q) * 9 / 91: 80 gives level 1, the
// fastest level that still compresses. The pictures are mostly empty canvas, which that level packs
// about as well as the default one in a fraction of the time.
constexpr int kFastPngQuality = 80;

} // namespace

bool loadGrayImage(const QString &path, std::vector<std::uint8_t> &buffer, int &width, int &height,
                   QString *error)
{
    buffer.clear();
    width = 0;
    height = 0;

    QImage image = readBoundedImageFile(path, error);
    if (image.isNull())
        return false;
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8:
        break;
    default:
        image = image.convertToFormat(QImage::Format_Grayscale8);
        if (image.isNull()) {
            if (error)
                *error = QCoreApplication::translate("PictureReader",
                                                     "The picture cannot be converted to grey.");
            return false;
        }
        break;
    }

    const int w = image.width();
    const int h = image.height();
    buffer.resize(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(buffer.data() + std::size_t(y) * std::size_t(w), image.constScanLine(y),
                    std::size_t(w));
    width = w;
    height = h;
    return true;
}

int saveIndexedPng(const QString &path, const std::vector<std::uint8_t> &pixels, int width,
                   int height, const std::array<std::uint32_t, 256> &palette)
{
    if (width <= 0 || height <= 0 || pixels.size() / std::size_t(width) < std::size_t(height))
        return 0;

    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull())
        return 0;
    QVector<QRgb> colours(256);
    colours[0] = qRgba(0, 0, 0, 0);
    for (int i = 1; i < 256; ++i)
        colours[i] = 0xFF000000u | (palette[std::size_t(i)] & 0x00FFFFFFu);
    image.setColorTable(colours);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels.data() + std::size_t(y) * std::size_t(width),
                    std::size_t(width));

    return writePictureFile(image, path, "PNG", kFastPngQuality) ? 1 : 0;
}
