#pragma once

#include <QMetaType>

// Which form of a glow picture is shown: the camera image itself or one of its two palette
// renderings. Backed by int so that a stored setting outside 0..2 can be held; such a value shows
// the new palette and has no colour table.
enum ImagePaletteOptions : int {
    ImagePaletteOriginal = 0,
    ImagePaletteOld = 1,
    ImagePaletteNew = 2,
};

Q_DECLARE_METATYPE(ImagePaletteOptions)
