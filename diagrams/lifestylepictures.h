#pragma once

// The lifestyle chart's resource pictures, scaled once per size and kept. The pictures are large
// (a sphere icon is 744 pixels square, a body up to 3326 pixels wide), so each is scaled to the
// smallest power of two, from 8, that covers the request, and that copy is reused.

#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures above this edge are not scaled beyond it: drawn larger, they are stretched.
constexpr int lifestylePictureLimit = 4096;

// The edge of the square the picture for size x scale is scaled into.
int lifestylePictureEdge(const QSize &size, double scale);
// The key under which that copy is kept: "__lifestyle_<file>_<edge>_<flag>".
QString lifestylePictureKey(const QString &fileName, const QSize &size, double scale, bool flag);
// The file's picture scaled smoothly into the square, keeping its aspect ratio, at device pixel
// ratio scale; kept under its key. A file that cannot be read gives a null picture.
QPixmap cachedLifestylePixmap(const QString &fileName, const QSize &size, double scale, bool flag);
// Whether a copy is kept under the key.
bool isLifestylePictureCached(const QString &key);
// Sphere icon number 1 to 6 of the theme, plain or hovered.
QPixmap lifestyleSphereIcon(int number, const QSize &size, double scale, bool dark, bool hover);
