#pragma once

// The pictures of a data file: finger pictures and energy-field views, Base64 of an encoded
// picture inside the XML. They are read under the size check of readBoundedImage and claim what
// is kept of them from the file's shared budget before they are decoded, so that a damaged or
// hostile file cannot make the program allocate enormous pictures, one by one or all together.

#include "core/imageutils.h"

#include <QImage>
#include <QString>

class PictureBudget;

// An empty text gives a null image and is no refusal. A picture that cannot be read, or is
// refused for its size, gives a null image; with a budget, the refusal is noted there as
// "label: reason" for the file's loader to report. keptBytes tells what the caller keeps of a
// picture of a given size and pixel format, and keep makes that form while the decoded picture
// still holds its room (readBoundedImage).
QImage fingerPictureFromBase64(const QString &text, PictureBudget *budget = nullptr,
                               const QString &label = QString(),
                               const PictureKeptBytes &keptBytes = PictureKeptBytes(),
                               const PictureKeeping &keep = PictureKeeping());

// A finger picture in the form a finger keeps it, 8-bit indexed (indexedPicture); the budget's
// claim is that form's size.
QImage indexedFingerPictureFromBase64(const QString &text, PictureBudget *budget = nullptr,
                                      const QString &label = QString());
