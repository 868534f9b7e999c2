#pragma once

// Image files of the glow analysis: 8-bit frames in and indexed PNG pictures out.

#include <array>
#include <cstdint>
#include <vector>

class QString;

// Reads an image file in any format Qt's image reader knows into an 8-bit buffer of width x height
// bytes (rows follow each other directly). 8-bit images give their pixel bytes as stored (for an
// indexed image its colour indices); other images are converted to grey. The picture is read
// under the size check of readBoundedImage. Returns false, with an empty buffer and width and
// height 0, when the file cannot be read or is refused; error, when given, then says why.
bool loadGrayImage(const QString &path, std::vector<std::uint8_t> &buffer, int &width, int &height,
                   QString *error = nullptr);

// Writes the 8-bit buffer (width x height, row stride width) as a PNG file with a 256-entry colour
// table built from palette (0xRRGGBB values): entry 0 is fully transparent black whatever the
// palette says, entries 1..255 are opaque. The data is compressed at zlib's fastest level. The
// file is replaced only when the whole picture was written. Returns 1 on success, 0 when the buffer
// is smaller than width x height or the file cannot be written.
int saveIndexedPng(const QString &path, const std::vector<std::uint8_t> &pixels, int width,
                   int height, const std::array<std::uint32_t, 256> &palette);
