#pragma once

// Pictures, colours and drawing shared by the painted widgets, result windows, reports, the capture
// pages and the settings store. Everything that touches a painter, a pixmap or the pixmap cache
// runs on the GUI thread; the image and colour functions without those are plain functions of their
// input.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <functional>

class PictureBudget;
class QByteArray;
class QFont;
class QFontMetrics;
class QIcon;
class QIODevice;
class QLine;
class QPaintDevice;
class QPainter;
class QRect;
class QSize;
class QTextDocument;

// Resolution and geometry
int screenDpi(bool vertical);
// The point where the segment first crosses the rectangle's top, bottom, left or right edge, in
// that order of edges; (0, 0) when it crosses none.
QPoint lineRectIntersection(const QLine &line, const QRect &rect);
// Points on a circle; the integer forms truncate the offsets toward zero.
QPoint polarPointDegrees(int cx, int cy, double degrees, double radius);
QPoint polarPointDegreesFlipped(int cx, int cy, double degrees, double radius);
QPoint polarPoint(int cx, int cy, double radians, double radius);
QPointF polarPointF(const QPointF &centre, double radians, double radius);

// Drawing
void drawRotatableText(QPainter *painter, int x, int y, int width, const QString &text,
                       bool vertical);
void drawGradientEllipse(QPainter *painter, int cx, int cy, int radius, const QColor &top,
                         const QColor &bottom);
// A pen colour of Qt::transparent draws no outline.
void drawGradientRect(QPainter *painter, const QRect &rect, const QColor &top, const QColor &bottom,
                      const QColor &pen);
QSize singleLineTextSize(const QFontMetrics &metrics, const QString &text);
// The painter's font sized so that it is pixelSize device pixels high on the painter's device.
QFont fontForDevice(QPainter *painter, int pixelSize);
// The font sized so that it is pixelSize pixels high on the device (a widget not yet painted).
QFont fontForDevice(QFont font, const QPaintDevice *device, int pixelSize);
// Draws the text in the rectangle, shrinking the font (down to about 1 point) until it fits.
void drawFittedText(QPainter *painter, const QRect &rect, int flags, const QString &text);
// Scales the document's pictures and tables, sized in points, to a device of that resolution;
// with limitToPage no table is wider than the page inside the root frame's margins.
void scaleDocumentToResolution(QTextDocument *document, int dpiX, int dpiY, bool limitToPage);
// The same with no table wider than widestTable pixels.
void scaleDocumentToResolutionWithin(QTextDocument *document, int dpiX, int dpiY,
                                     double widestTable);

// Colours: five value bands, lowest first (#E6859F, #F0BA8A, #B3D79C, #FBF9D2, #FCF5A5).
QColor blendWithWhite(const QColor &colour, int percent);
QColor energyColor(double value);
QColor percentColor(double value);
QColor deviationColor(double value);
QColor areaDeviationColor(double value);

// Legibility: the contrast ratio of two opaque colours as the accessibility guidelines define it
// (1 for equal colours up to 21 for black on white), and the colour moved towards white on a dark
// background, or towards black on a light one, keeping its hue, until its contrast reaches the
// minimum (4.5, what normal text needs). A colour that has the contrast comes back unchanged.
double contrastRatio(const QColor &a, const QColor &b);
QColor legibleColor(const QColor &colour, const QColor &background, double minimum = 4.5);
// The minimum for numbers a few pixels high: their strokes never reach the full colour of the pen,
// so they keep a margin beyond what normal text needs.
constexpr double smallTextContrast = 6.0;

// 8-bit images
// The image's lines back to back, each without its alignment padding.
QByteArray imageToRawBytes(const QImage &image);
void setGrayColorTable(QImage &image);

// Pictures
// The "@<ratio>x" variant of a picture file that best suits the device pixel ratio (the
// application's, or the one given), or the path itself when there is none.
QString highDpiImagePath(const QString &path);
QString highDpiImagePath(const QString &path, qreal devicePixelRatio);
// The picture at path through Qt's pixmap cache, loaded from its high-resolution variant.
QPixmap cachedPixmap(const QString &path);
QPixmap colorSwatchPixmap(const QColor &colour, int size, bool circle);
QIcon colorSwatchIcon(const QColor &colour, int size);
QPixmap joinPixmaps(const QList<QPixmap> &pixmaps, bool vertical, int spacing,
                    const QColor &background, Qt::Alignment alignment);
QPixmap roundedPixmap(const QPixmap &pixmap, int size);
QPixmap squarePixmap(const QPixmap &pixmap, int size, double ratio);
QPixmap textPixmap(const QString &text, int width, int pixelSize, int margin, const QColor &colour,
                   double ratio);
QPixmap pixmapWithOpacity(const QPixmap &pixmap, double opacity);
// The picture with every pure white pixel (opaque #FFFFFF) in the colour given, transparent ones
// included: the glow palette pictures are drawn on white, which on a dark screen becomes its
// background. Premultiplied ARGB32; a null picture stays null.
QImage whiteReplaced(const QImage &image, const QColor &colour);

// Pictures from outside the program (data files, settings, image files) are decoded only when
// the size their header states is at most this on each side; camera frames are far smaller.
constexpr int maxPictureSide = 4096;

// Reads one picture from outside the program. The size its header states is checked first, so
// that a damaged or hostile picture cannot make the program allocate an enormous image: a
// picture whose size cannot be read, an empty one and one above maxPictureSide on either side
// are refused without being decoded, and so is a PNG whose image data are not as long as its
// header's size makes them (a decoder would read what the header promises and drop the rest
// without a word). With a budget, the picture's room is taken from it before decoding: the
// decoded picture (the size and pixel format the header states) and the form the caller keeps
// of it (keptBytes of the same; by default the decoded picture's own size, which is the picture
// itself), and a picture that does not fit is refused as well. keep, when given, makes the kept
// form from the decoded picture while that room is held, and the form is returned; after it the
// claim of the picture is keptBytes of what was decoded. A picture refused after its claim gives
// its share back. A null image when the picture is refused or cannot be decoded, or when the
// decoded picture differs in size from what the header states; error, when given, then says why
// (it is not touched on success). Plain functions of their input, safe on any thread.
using PictureKeptBytes = std::function<qint64(const QSize &size, QImage::Format format)>;
using PictureKeeping = std::function<QImage(const QImage &decoded)>;
QImage readBoundedImage(QIODevice *device, QString *error = nullptr,
                        PictureBudget *budget = nullptr,
                        const PictureKeptBytes &keptBytes = PictureKeptBytes(),
                        const PictureKeeping &keep = PictureKeeping());
QImage readBoundedImage(const QByteArray &bytes, QString *error = nullptr,
                        PictureBudget *budget = nullptr,
                        const PictureKeptBytes &keptBytes = PictureKeptBytes(),
                        const PictureKeeping &keep = PictureKeeping());
QImage readBoundedImageFile(const QString &path, QString *error = nullptr);

// The bytes a picture of that size and format takes once decoded, its lines padded to 32 bits as
// QImage pads them. A format that is not known counts as 32 bits a pixel.
qint64 decodedPictureBytes(const QSize &size, QImage::Format format);

// The picture as 8-bit indexed: unchanged when it is one; a grey picture keeps its pixels and
// gets the grey levels as its colours; any other by Qt's conversion.
QImage indexedPicture(QImage picture);
// The 8-bit indexed picture with other colours, sharing its pixels rather than copying them.
QImage recolouredPicture(const QImage &indexed, const QVector<QRgb> &colours);

// Writes the picture to the file, in the format given or else the one its name's suffix names,
// through QSaveFile: an older file there stays until the new one is whole, so a disk that fills up
// half-way loses nothing, and every write is checked. False for a null picture or a failed write;
// error, when given, then says why.
bool writePictureFile(const QImage &picture, const QString &fileName, const char *format = nullptr,
                      int quality = -1, QString *error = nullptr);
bool writePictureFile(const QPixmap &picture, const QString &fileName, const char *format = nullptr,
                      int quality = -1, QString *error = nullptr);

// Base64 of an encoded picture. Saving without a format name writes PNG; a null picture, or one
// that cannot be encoded, gives the empty text. An empty text gives a null picture and no error;
// a text is read under the checks of readBoundedImage, so an undecodable or refused one gives a
// null picture and error says why.
QPixmap pixmapFromBase64(const QString &text, QString *error = nullptr);
QImage imageFromBase64(const QString &text, QString *error = nullptr,
                       PictureBudget *budget = nullptr,
                       const PictureKeptBytes &keptBytes = PictureKeptBytes(),
                       const PictureKeeping &keep = PictureKeeping());
QString pixmapToBase64(const QPixmap &pixmap, const char *format = nullptr, int quality = -1);
QString imageToBase64(const QImage &image, const char *format = nullptr, int quality = -1);
