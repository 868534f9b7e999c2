#pragma once

// A finger picture as the program uploads one: a glow frame of the cameras' size drawn by the
// demo data's generator, as an 8-bit grey image.

#include "calc/glowframes.h"

#include <QImage>

#include <cstring>

inline QImage drawnGlowPicture(unsigned seed = 1, const GlowFrames::GlowShape &shape = {},
                          int width = 370, int height = 285)
{
    const std::vector<std::uint8_t> frame = GlowFrames::glowFrame(width, height, seed, shape);
    QImage picture(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), frame.data() + std::size_t(y) * std::size_t(width),
                    std::size_t(width));
    return picture;
}
