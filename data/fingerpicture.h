#pragma once

// The pictures of a data file: finger pictures and energy-field views, Base64 of an encoded
// picture inside the XML. They are read under the size check of readBoundedImage and claim their
// decoded size from the file's shared budget, so that a damaged or hostile file cannot make the
// program allocate enormous pictures, one by one or all together.

#include <QImage>
#include <QString>

class PictureBudget;

// An empty text gives a null image and is no refusal. A picture that cannot be read, or is
// refused for its size, gives a null image; with a budget, the refusal is noted there as
// "label: reason" for the file's loader to report.
QImage fingerPictureFromBase64(const QString &text, PictureBudget *budget = nullptr,
                               const QString &label = QString());
