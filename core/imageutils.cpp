/*
 * Gathers the program's picture and painting helpers: value-band colours, polar and edge geometry
 * for painted diagrams, gradient and fitted-text drawing, resolution scaling of rich-text
 * documents, contrast-driven colour choice, and building, joining, cropping and caching pixmaps.
 * Reading a picture always ends in the device form of readBoundedImage, which the file, byte-array
 * and base64 readers feed. It checks the size the header states, inflates a PNG's image data to
 * compare them with that header, claims room in an optional PictureBudget, decodes, checks the
 * result again, lets the caller reshape it and then settles the claim at what is kept. Writing
 * encodes into memory first and only then replaces the file through QSaveFile. cachedPixmap picks
 * a "@<ratio>x" variant of a file for the screen and keeps the pixmap in Qt's pixmap cache under
 * the name asked for.
 */
#include "core/imageutils.h"

#include "core/fileutils.h"
#include "core/picturebudget.h"
#include "core/textutils.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QImageWriter>
#include <QLine>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QRect>
#include <QSaveFile>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include <zlib.h>

namespace {

constexpr double Pi = 3.141592653589793;

// The five value bands, lowest first: red, orange, green, pale yellow, yellow.
const QColor &bandColor(int band)
{
    static const QColor bands[5] = { QColor(0xE6, 0x85, 0x9F), QColor(0xF0, 0xBA, 0x8A),
                                     QColor(0xB3, 0xD7, 0x9C), QColor(0xFB, 0xF9, 0xD2),
                                     QColor(0xFC, 0xF5, 0xA5) };
    // Bands count from 1, so band 1 is the table's first entry; bandBelow gives 1 to 5 for at most
    // four limits.
    return bands[band - 1];
}

// The band of the first of the rising limits that the value is below; past the last, the next band.
QColor bandBelow(double value, std::initializer_list<double> limits)
{
    // Starts at band 1 and moves up one band for each limit the value reaches. For
    // percentColor(55) with limits 40 and 70: 55 is not below 40, so band 2; 55 is below 70, so
    // the walk stops at band 2.
    int band = 1;
    for (double limit : limits) {
        if (value < limit)
            break;
        ++band;
    }
    return bandColor(band);
}

// Offsets from a centre are cut toward zero, as the painted diagrams always placed them.
QPoint truncatedPolar(int cx, int cy, double radians, double radius, int ySign)
{
    // int() cuts 7.07 to 7 and -7.07 to -7, so radius 10 at 45 degrees from (100, 100) gives (107,
    // 107); ySign -1 measures angles upward on the screen, as in a y-up plot.
    return QPoint(cx + int(radius * std::cos(radians)),
                  cy + ySign * int(radius * std::sin(radians)));
}

QLinearGradient verticalGradient(const QColor &top, const QColor &bottom)
{
    // In ObjectBoundingMode the points are fractions of the painted shape's bounding box, so one
    // gradient runs from the top edge to the bottom edge of whatever ellipse or rectangle it
    // fills.
    QLinearGradient gradient(0.5, 0.0, 0.5, 1.0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    return gradient;
}

// Where two segments cross, when they do within both.
bool segmentsCross(const QLineF &a, const QLineF &b, QPointF *point)
{
    // BoundedIntersection means the crossing lies on both segments, not on their extensions;
    // parallel lines give no crossing.
    return a.intersects(b, point) == QLineF::BoundedIntersection;
}

qreal applicationPixelRatio()
{
    // qobject_cast gives null when the application object is only a QCoreApplication or does not
    // exist, and then the ratio is 1.
    const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return app ? app->devicePixelRatio() : 1.0;
}

template<typename Picture>
QString pictureToBase64(const Picture &picture, const char *format, int quality)
{
    // A null picture and a failed save both give an empty string.
    if (picture.isNull())
        return QString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Without a format name Qt finds no writer for a memory buffer and saves nothing at all.
    const char *name = (format && *format) ? format : "PNG";
    if (!picture.save(&buffer, name, quality))
        return QString();
    // Base64 uses only ASCII letters, digits and a few signs, so Latin-1 turns the bytes into text
    // unchanged.
    return QString::fromLatin1(bytes.toBase64());
}

QString pictureReaderText(const char *text)
{
    // The context must match the one given to every QT_TRANSLATE_NOOP below, or the translations
    // would not be found.
    return QCoreApplication::translate("PictureReader", text);
}

void setPictureError(QString *error, const QString &text)
{
    // The error text is optional: callers pass null when they want only the result.
    if (error)
        *error = text;
}

} // namespace

qint64 decodedPictureBytes(const QSize &size, QImage::Format format)
{
    // The bits per pixel come from the format; an invalid format, or one for which Qt gives no
    // size, is counted as 32 bits.
    int bits = format == QImage::Format_Invalid ? 0 : QImage::toPixelFormat(format).bitsPerPixel();
    if (bits <= 0)
        bits = 32;
    // Lines are padded to whole 32-bit words, as QImage stores them: 10 pixels at 24 bits are 240
    // bits, (240 + 31) / 32 = 8 words, 32 bytes a line. 64-bit arithmetic keeps a large picture
    // from overflowing.
    const qint64 line = (qint64(size.width()) * bits + 31) / 32 * 4;
    return line * size.height();
}

QImage indexedPicture(QImage picture)
{
    // A null picture, or one already indexed, goes back as it is.
    if (picture.isNull() || picture.format() == QImage::Format_Indexed8)
        return picture;
    // A grey picture's levels are its colour indexes: the same pixels, with a grey table.
    if (picture.format() == QImage::Format_Grayscale8
        && picture.reinterpretAsFormat(QImage::Format_Indexed8)) {
        // reinterpretAsFormat changes only the format tag, which works because both formats use 8
        // bits a pixel; the grey table makes each index show the grey level it held.
        setGrayColorTable(picture);
        return picture;
    }
    // Any other format is converted by Qt, which chooses the palette.
    return picture.convertToFormat(QImage::Format_Indexed8);
}

QImage recolouredPicture(const QImage &indexed, const QVector<QRgb> &colours)
{
    // A picture that is not indexed is converted first, so its pixels are copied and the new table
    // is set on the copy, replacing the palette the conversion chose index for index.
    if (indexed.format() != QImage::Format_Indexed8) {
        QImage copy = indexed.convertToFormat(QImage::Format_Indexed8);
        copy.setColorTable(colours);
        return copy;
    }
    // The view holds a shallow copy of the picture, which keeps the pixels alive and unchanged:
    // whoever writes to either of them detaches first.
    auto *keeper = new QImage(indexed);
    QImage view(
        const_cast<uchar *>(keeper->constBits()), keeper->width(), keeper->height(),
        keeper->bytesPerLine(), QImage::Format_Indexed8,
        [](void *info) { delete static_cast<QImage *>(info); }, keeper);
    // Only the colour table differs from the source; resolution and offset are carried over so the
    // view keeps the source's printed size and position.
    view.setColorTable(colours);
    view.setDotsPerMeterX(indexed.dotsPerMeterX());
    view.setDotsPerMeterY(indexed.dotsPerMeterY());
    view.setOffset(indexed.offset());
    return view;
}

namespace {

void refuseForBudget(QString *error, const QSize &stated, const PictureBudget &budget)
{
    // The limit is shown in whole MiB, rounded down.
    setPictureError(error,
                    pictureReaderText(QT_TRANSLATE_NOOP(
                        "PictureReader",
                        "The picture of %1 x %2 pixels is not read: with the pictures read before "
                        "it, it would take more than the %3 MiB that the pictures of one file may "
                        "take once decoded."))
                        .arg(stated.width())
                        .arg(stated.height())
                        .arg(budget.limit() / (1024 * 1024)));
}

void refuseForMismatch(QString *error, const QSize &stated)
{
    setPictureError(error,
                    pictureReaderText(QT_TRANSLATE_NOOP(
                        "PictureReader",
                        "The picture is not read: its data do not match the size of %1 x %2 "
                        "pixels that its header states."))
                        .arg(stated.width())
                        .arg(stated.height()));
}

// The bytes of a PNG's image data once inflated, as its header's size, pixel format and
// interlacing make them: a filter byte and the packed pixels of every line of every pass.
// 0 for a header that no PNG has.
qint64 pngDataBytes(const uchar *header)
{
    // The header data hold width and height as big-endian 32-bit numbers, then the bit depth at
    // byte 8, the colour type at 9 and the interlace method at 12.
    const qint64 width = qFromBigEndian<quint32>(header);
    const qint64 height = qFromBigEndian<quint32>(header + 4);
    const int depth = header[8];
    // Channels per pixel for each PNG colour type: grey, RGB, palette index, grey with alpha,
    // RGBA. Any other type gives 0 and the header is rejected.
    static const QHash<int, int> channelsOfType = { { 0, 1 }, { 2, 3 }, { 3, 1 }, { 4, 2 },
                                                    { 6, 4 } };
    const int channels = channelsOfType.value(header[9], 0);
    // Only depths 1, 2, 4, 8 and 16 are taken.
    if (channels == 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16))
        return 0;
    const qint64 bits = qint64(channels) * depth;
    // Each row is one filter byte plus its bits rounded up to whole bytes: 10 RGB pixels at depth
    // 8 are 240 bits, 30 bytes, 31 with the filter byte, 310 for 10 rows. A pass with no columns
    // or no rows adds nothing.
    const auto lines = [bits](qint64 columns, qint64 rows) {
        return columns > 0 && rows > 0 ? rows * (1 + (columns * bits + 7) / 8) : 0;
    };
    // Interlace method 0 stores the rows as they are; any other value is counted as Adam7.
    if (header[12] == 0)
        return lines(width, height);
    // Adam7: seven passes over every 8 x 8 block, each its own lines.
    static const int passes[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 },
                                      { 2, 0, 4, 4 }, { 0, 2, 2, 4 }, { 1, 0, 2, 2 },
                                      { 0, 1, 1, 2 } };
    // Each row of passes is column start, row start, column step and row step, as the counts below
    // use them: a width of 10 gives (10 - 0 + 7) / 8 = 2 columns in the first pass and (10 - 4 +
    // 7) / 8 = 1 in the second.
    qint64 total = 0;
    for (const auto &pass : passes)
        total += lines((width - pass[0] + pass[2] - 1) / pass[2],
                       (height - pass[1] + pass[3] - 1) / pass[3]);
    return total;
}

// Matches and DiffersFromHeader come from a count of the inflated bytes; Unknown means the check
// could not tell.
enum class PngData { Matches, DiffersFromHeader, Unknown };

// Whether the image data of the PNG that starts at the device's position start inflate to
// exactly what its header states. Unknown for what is no PNG or whose data do not inflate (the
// decoder then says what is wrong). The device's position is left as it was.
PngData checkPngData(QIODevice *device, qint64 start)
{
    // The check reads ahead and seeks back, which a sequential device cannot do.
    if (device->isSequential())
        return PngData::Unknown;
    const qint64 position = device->pos();
    PngData result = PngData::Unknown;
    // Zeroed so that inflateInit uses zlib's default allocator.
    z_stream stream {};
    // The eight-byte PNG signature must come first; anything else is not scanned.
    if (device->seek(start) && device->read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8)
        && inflateInit(&stream) == Z_OK) {
        qint64 expected = 0;
        qint64 inflated = 0;
        // Inflated output goes into this 64 KiB scratch buffer and is overwritten each round.
        std::vector<uchar> out(64 * 1024);
        int status = Z_OK;
        bool ended = false; // at IEND, or at the end of the data
        // Runs until IEND or the end of the data. A bad header, image data before the header, or a
        // zlib error stop it with the result Unknown, while data found too long stop it with
        // DiffersFromHeader.
        while (!ended && result == PngData::Unknown && (status == Z_OK || status == Z_STREAM_END)) {
            const QByteArray head = device->read(8);
            if (head.size() < 8) {
                ended = true;
                break;
            }
            // A chunk starts with its data length and its four-letter type; next is where the
            // following chunk starts, past the data and the four-byte check sum.
            const qint64 length = qFromBigEndian<quint32>(head.constData());
            const qint64 next = device->pos() + length + 4; // the data, then their check sum
            const QByteArray type = head.mid(4);
            if (type == "IHDR") {
                const QByteArray header = device->read(13);
                // A second IHDR, or one of the wrong length, stops the check with the result
                // Unknown.
                if (expected > 0 || length != 13 || header.size() != 13)
                    break;
                expected = pngDataBytes(reinterpret_cast<const uchar *>(header.constData()));
                if (expected <= 0)
                    break;
            } else if (type == "IDAT") {
                // Image data before any header stop the check too.
                if (expected <= 0)
                    break;
                // Inflated piece by piece into a scratch buffer: only the count matters.
                for (qint64 left = length; left > 0 && status == Z_OK;) {
                    const QByteArray in = device->read(qMin<qint64>(left, 64 * 1024));
                    if (in.isEmpty())
                        break;
                    left -= in.size();
                    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
                    stream.avail_in = uInt(in.size());
                    // zlib is called until it has taken all the input of this piece, each call
                    // adding up to 64 KiB of output to the count.
                    while (stream.avail_in > 0 && status == Z_OK) {
                        stream.next_out = out.data();
                        stream.avail_out = uInt(out.size());
                        status = inflate(&stream, Z_NO_FLUSH);
                        inflated += qint64(out.size() - stream.avail_out);
                    }
                    // More bytes than the header allows settle the result at once, before the
                    // stream ends, and that also ends the outer loop.
                    if (inflated > expected)
                        result = PngData::DiffersFromHeader;
                }
            } else if (type == "IEND") {
                ended = true;
            }
            // A chunk that claims to run past the end of the device counts as the end of the data.
            if (next > device->size() || !device->seek(next))
                ended = true;
        }
        // Running out of data counts as an end, so a file cut short is compared with what it
        // inflated so far; a zlib error leaves Unknown for the decoder to report.
        if (ended && expected > 0 && result == PngData::Unknown
            && (status == Z_OK || status == Z_STREAM_END))
            result = inflated == expected ? PngData::Matches : PngData::DiffersFromHeader;
        inflateEnd(&stream);
    }
    // Restored on every path, including the early ones, so the image reader goes on from where it
    // was.
    device->seek(position);
    return result;
}

// A picture stored as its pixels ("ARGB32\0\0", width and height as 32-bit little-endian
// numbers, then rows of premultiplied 32-bit ARGB pixels), which needs no decoding. A file
// whose size does not match its header gives a null image.
QImage storedPixelsImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray data = file.readAll();
    constexpr int headerSize = 16;
    // The file is read whole; it must hold the 16-byte header and start with the eight-byte tag.
    if (data.size() < headerSize || !data.startsWith(QByteArray("ARGB32\0\0", 8)))
        return QImage();
    const quint32 width = qFromLittleEndian<quint32>(data.constData() + 8);
    const quint32 height = qFromLittleEndian<quint32>(data.constData() + 12);
    // Each side is kept to 16384 pixels, and the pixel bytes must be exactly width x height x 4;
    // the product is taken in 64 bits so a large stated size cannot wrap around.
    if (width == 0 || height == 0 || width > 16384 || height > 16384
        || quint64(data.size() - headerSize) != quint64(width) * height * 4)
        return QImage();
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    // Copied line by line so the image's own line length is kept; the stored bytes go in as they
    // are, already premultiplied.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), data.constData() + headerSize + qsizetype(y) * width * 4,
                    size_t(width) * 4);
    return image;
}

// The device pixel ratio that a "@<ratio>x" file name gives ("@2x" 2, "@15x" 1.5), else 1.
qreal fileNamePixelRatio(const QString &path)
{
    const int at = path.lastIndexOf(QLatin1Char('@'));
    const int x = path.lastIndexOf(QLatin1String("x."));
    bool ok = false;
    const int tenths = at >= 0 && x > at + 1 ? path.mid(at + 1, x - at - 1).toInt(&ok) : 0;
    if (!ok || tenths <= 0)
        return 1.0;
    // A number below 10 is a whole ratio, one of 10 or more is in tenths, as highDpiImagePath
    // names its candidates; "@10x" is 1.0.
    return tenths >= 10 ? tenths / 10.0 : tenths;
}

} // namespace

int screenDpi(bool vertical)
{
    // With this attribute set every screen is taken as 96 dots per inch.
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, 100 is used.
    if (!screen)
        return 100;
    return qRound(vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX());
}

QPoint lineRectIntersection(const QLine &line, const QRect &rect)
{
    // QRect's right() and bottom() are its last pixel inside, not left plus width, so the edges
    // run through the outermost pixels.
    const QLineF segment(line);
    const QPointF topLeft(rect.left(), rect.top());
    const QPointF topRight(rect.right(), rect.top());
    const QPointF bottomLeft(rect.left(), rect.bottom());
    const QPointF bottomRight(rect.right(), rect.bottom());
    const QLineF edges[4] = { QLineF(topLeft, topRight), QLineF(bottomLeft, bottomRight),
                              QLineF(topLeft, bottomLeft), QLineF(topRight, bottomRight) };
    QPointF crossing;
    // The edges are tried top, bottom, left, right, and the first crossing is returned, rounded to
    // whole pixels; a segment crossing two edges gets the one earlier in that order. With no
    // crossing the result is (0, 0).
    for (const QLineF &edge : edges) {
        if (segmentsCross(segment, edge, &crossing))
            return crossing.toPoint();
    }
    return QPoint(0, 0);
}

QPoint polarPointDegrees(int cx, int cy, double degrees, double radius)
{
    // 90 degrees with radius 10 from (50, 50) gives (50, 60), down the screen; the flipped form
    // below gives (50, 40).
    return truncatedPolar(cx, cy, degrees * Pi / 180.0, radius, 1);
}

QPoint polarPointDegreesFlipped(int cx, int cy, double degrees, double radius)
{
    return truncatedPolar(cx, cy, degrees * Pi / 180.0, radius, -1);
}

QPoint polarPoint(int cx, int cy, double radians, double radius)
{
    // Same as the degree form, for angles already in radians.
    return truncatedPolar(cx, cy, radians, radius, 1);
}

QPointF polarPointF(const QPointF &centre, double radians, double radius)
{
    // Kept in floating point with no truncation, for drawing that places points between pixels.
    return QPointF(centre.x() + radius * std::cos(radians),
                   centre.y() + radius * std::sin(radians));
}

void drawRotatableText(QPainter *painter, int x, int y, int width, const QString &text,
                       bool vertical)
{
    // The box is one font line high; the text is centred across its width and not wrapped.
    const int height = painter->fontMetrics().height();
    if (!vertical) {
        painter->drawText(QRect(x, y, width, height), Qt::AlignHCenter, text);
        return;
    }
    // Rotating by -90 degrees about (x, y) makes the text read upward, filling x to x + height
    // across and y - width to y down the page; save and restore leave the caller's transform as it
    // was.
    painter->save();
    painter->translate(x, y);
    painter->rotate(-90);
    painter->drawText(QRect(0, 0, width, height), Qt::AlignHCenter, text);
    painter->restore();
}

void drawGradientEllipse(QPainter *painter, int cx, int cy, int radius, const QColor &top,
                         const QColor &bottom)
{
    // The brush and the empty pen stay set on the painter after the call.
    painter->setBrush(verticalGradient(top, bottom));
    painter->setPen(Qt::NoPen);
    painter->drawEllipse(QRect(cx - radius, cy - radius, 2 * radius, 2 * radius));
}

void drawGradientRect(QPainter *painter, const QRect &rect, const QColor &top, const QColor &bottom,
                      const QColor &pen)
{
    painter->setBrush(verticalGradient(top, bottom));
    // A transparent pen colour asks for no outline; any other colour draws one.
    if (pen == QColor(Qt::transparent))
        painter->setPen(Qt::NoPen);
    else
        painter->setPen(pen);
    painter->drawRect(rect);
}

QSize singleLineTextSize(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(Qt::TextSingleLine, text);
}

QFont fontForDevice(QPainter *painter, int pixelSize)
{
    return fontForDevice(painter->font(), painter->device(), pixelSize);
}

QFont fontForDevice(QFont font, const QPaintDevice *device, int pixelSize)
{
    // Asks for antialiased glyphs where the font allows them.
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = device ? device->logicalDpiY() : 0;
    // Points from pixels: 16 pixels at 96 dpi are 16 x 72 / 96 = 12 points; the integer division
    // cuts 13 pixels to 9 points, not 9.75. Without a device or its dpi, the number is taken as
    // points.
    font.setPointSize(dpi > 0 ? pixelSize * 72 / dpi : pixelSize);
    return font;
}

void drawFittedText(QPainter *painter, const QRect &rect, int flags, const QString &text)
{
    const QFont original = painter->font();
    QFont font = original;
    // A font set in pixels has no point size (pointSizeF gives -1), so the search starts at 1.5
    // times its pixel size.
    double size = font.pointSizeF();
    if (size < 1)
        size = font.pixelSize() * 1.5;
    QRect bounds;
    // Each round tries the current size and then lowers it by 0.1, until the bounding box fits the
    // rectangle or the size falls to 1; the text is drawn at the last size tried, even if it still
    // does not fit.
    do {
        font.setPointSizeF(size);
        size -= 0.1;
        painter->setFont(font);
        bounds = painter->boundingRect(rect, flags, text);
    } while ((bounds.width() > rect.width() || bounds.height() > rect.height()) && size > 1.0);
    painter->drawText(rect, flags, text);
    // The caller's font comes back; only this drawing used the smaller one.
    painter->setFont(original);
}

void scaleDocumentToResolution(QTextDocument *document, int dpiX, int dpiY, bool limitToPage)
{
    if (!document)
        return;
    const QTextFrameFormat rootFormat = document->rootFrame()->frameFormat();
    // Limited to the page, tables may be at most the page width less the root frame's left and
    // right margins; otherwise the largest int serves as no limit.
    scaleDocumentToResolutionWithin(document, dpiX, dpiY,
                                    limitToPage ? document->pageSize().width()
                                            - rootFormat.leftMargin() - rootFormat.rightMargin()
                                                : 2147483647.0);
}

void scaleDocumentToResolutionWithin(QTextDocument *document, int dpiX, int dpiY,
                                     double widestTable)
{
    // A null document, or a resolution of zero or less, leaves the document untouched.
    if (!document || dpiX <= 0 || dpiY <= 0)
        return;

    // Collected first: changing a fragment's format while walking the blocks would move the walk.
    struct Picture
    {
        int position;
        int length;
        QTextImageFormat format;
    };
    QVector<Picture> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Only fragments whose format is an image are collected, with the position and length
            // needed to select them again.
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                pictures.append({ fragment.position(), fragment.length(),
                                  fragment.charFormat().toImageFormat() });
        }
    }
    // One edit: a document that is laid out is laid out again once, not once per change.
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (Picture &picture : pictures) {
        // Sizes are taken as points and turned into pixels: 100 points at 96 dpi give 100 x 96 /
        // 72 = 133. A width or height of zero, the unset case, is left so the picture keeps its
        // own size. A second call scales again.
        if (picture.format.width() > 0)
            picture.format.setWidth(int(picture.format.width() * dpiX / 72));
        if (picture.format.height() > 0)
            picture.format.setHeight(int(picture.format.height() * dpiY / 72));
        // The format is merged over the fragment's own range; merging changes no text, so the
        // positions collected before stay right.
        QTextCursor cursor(document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(picture.format);
    }

    // Only tables that are direct children of the root frame are scaled; tables inside other
    // frames are not reached.
    for (QTextFrame *frame : document->rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        const QTextLength width = format.width();
        // Widths become points: a fixed width as given, a percentage at ten points per percent
        // (100% is 1000), any other kind 1000. At dpiX 144 a fixed 300 becomes 600, unless
        // widestTable is smaller.
        double points = 1000;
        if (width.type() == QTextLength::FixedLength)
            points = width.rawValue();
        else if (width.type() == QTextLength::PercentageLength)
            points = width.rawValue() * 10;
        format.setWidth(
            QTextLength(QTextLength::FixedLength, qMin(dpiX * points / 72, widestTable)));
        table->setFormat(format);
    }
    // Ends the single edit begun above, so the layout runs once for all changes.
    edit.endEditBlock();
}

QColor blendWithWhite(const QColor &colour, int percent)
{
    // Each channel moves the given percent of the way to 255, in whole numbers: 200 at 50% is 200
    // + 55 x 50 / 100 = 227. Alpha moves too, so a half-transparent colour grows more opaque; 0%
    // returns the colour, 100% opaque white.
    const auto blend = [percent](int c) { return c + (255 - c) * percent / 100; };
    return QColor(blend(colour.red()), blend(colour.green()), blend(colour.blue()),
                  blend(colour.alpha()));
}

namespace {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double relativeLuminance(const QColor &colour)
{
    // Channels are turned back from sRGB's curve into linear light before they are weighted.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter luminance over the darker, each plus 0.05, so the order of the arguments does
    // not matter; the ratio runs from 1 for equal colours to 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleColor(const QColor &colour, const QColor &background, double minimum)
{
    // A colour that already has the contrast is returned unchanged.
    if (contrastRatio(colour, background) >= minimum)
        return colour;
    // Towards the end of the lightness scale that lies farther from the background, in steps of
    // one; white or black is as far as it goes.
    const bool lighter = relativeLuminance(background) < 0.18;
    const QColor hsl = colour.toHsl();
    const int hue = hsl.hslHue();
    const int saturation = hsl.hslSaturation();
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255;
         lightness += lighter ? 1 : -1) {
        // Measured as the 8-bit colour that is drawn, not the finer one the conversion gives:
        // rounding may take a colour just at the minimum below it.
        const QColor candidate(
            QColor::fromHsl(hue, saturation, lightness, colour.alpha()).rgba());
        if (contrastRatio(candidate, background) >= minimum)
            return candidate;
    }
    // No lightness reached the minimum: pure white or black, with the colour's alpha.
    return lighter ? QColor(255, 255, 255, colour.alpha()) : QColor(0, 0, 0, colour.alpha());
}

QColor energyColor(double value)
{
    // energyBandIndex is shifted by one onto bandColor's count, which starts at 1.
    return bandColor(energyBandIndex(value) + 1);
}

QColor percentColor(double value)
{
    // Below 40 red, below 70 orange, from 70 on green.
    return bandBelow(value, { 40, 70 });
}

QColor deviationColor(double value)
{
    // A deviation of -1 is below -0.6, so band 2, orange; 0 gives green, 1.5 pale yellow, 2 or
    // more yellow.
    return bandBelow(value, { -2, -0.6, 1, 2 });
}

QColor areaDeviationColor(double value)
{
    // Like deviationColor but with -1 as the second limit, so -1 itself is already green.
    return bandBelow(value, { -2, -1, 1, 2 });
}

QByteArray imageToRawBytes(const QImage &image)
{
    // Only the bytes of the pixels are copied, leaving out any padding at the end of each QImage
    // line: a 32-bit picture 3 pixels wide gives 12 bytes a line.
    const int lineBytes = image.width() * image.depth() / 8;
    QByteArray bytes;
    bytes.reserve(lineBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), lineBytes);
    return bytes;
}

void setGrayColorTable(QImage &image)
{
    // Index i shows grey i, so pixel values read as grey levels.
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    image.setColorTable(table);
}

QString highDpiImagePath(const QString &path)
{
    return highDpiImagePath(path, applicationPixelRatio());
}

QString highDpiImagePath(const QString &path, qreal devicePixelRatio)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // Ratios of 1 or below, and names without an extension, use the file as named.
    if (devicePixelRatio <= 1 || dot < 0)
        return path;
    // Ratios are named in tenths: 15 is "@15x", 20 is "@2x".
    const auto candidate = [&](int tenths) {
        const int name = tenths % 10 ? tenths : tenths / 10;
        return path.left(dot) + QStringLiteral("@%1x").arg(name) + path.mid(dot);
    };
    // The ratio in tenths, rounded: 1.25 becomes 13 and 2 becomes 20.
    const int ratio = qRound(devicePixelRatio * 10);
    // First the ratio and then larger ones in steps of half a ratio up to 89 tenths: at ratio 2
    // the names tried are "@2x", "@25x", "@3x" and on. The first file that exists wins.
    for (int n = ratio; n <= 89; n += 5) {
        const QString file = candidate(n);
        if (QFileInfo::exists(file))
            return file;
    }
    // Then smaller ones, from half a ratio below (with the start capped at 90 tenths) down to but
    // not including 1: at ratio 2 only "@15x". If none exists the plain name is used.
    for (int n = qMin(ratio, 90) - 5; n > 10; n -= 5) {
        const QString file = candidate(n);
        if (QFileInfo::exists(file))
            return file;
    }
    return path;
}

QPixmap cachedPixmap(const QString &path)
{
    QPixmap pixmap;
    // The key is the name asked for, not the variant found, so the variant chosen on first use
    // serves later calls even if the pixel ratio changes.
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    const QString file = highDpiImagePath(path);
    // ".argb32" files hold raw pixels and are built here; any other file goes through QPixmap's
    // loaders.
    if (file.endsWith(QLatin1String(".argb32"))) {
        QImage image = storedPixelsImage(file);
        // A "@<ratio>x" variant is drawn at its ratio, as a loaded one is.
        image.setDevicePixelRatio(fileNamePixelRatio(file));
        pixmap = QPixmap::fromImage(std::move(image));
    } else {
        pixmap.load(file);
    }
    // Inserted whatever the load gave.
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QPixmap colorSwatchPixmap(const QColor &colour, int size, bool circle)
{
    // The size is in pixels; no device pixel ratio is set.
    QPixmap pixmap(size, size);
    if (!circle) {
        // A square swatch is a plain fill; the circle is drawn antialiased on a transparent
        // square.
        pixmap.fill(colour);
        return pixmap;
    }
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRect(0, 0, size, size));
    return pixmap;
}

QIcon colorSwatchIcon(const QColor &colour, int size)
{
    // The icon is always the square swatch.
    return QIcon(colorSwatchPixmap(colour, size, false));
}

QPixmap joinPixmaps(const QList<QPixmap> &pixmaps, bool vertical, int spacing,
                    const QColor &background, Qt::Alignment alignment)
{
    if (pixmaps.isEmpty())
        return QPixmap();
    // Along the joining direction the length is every picture's extent plus one spacing between
    // each pair; across it is the largest extent. Pictures of 10 x 20 and 30 x 5 joined side by
    // side with spacing 4 give 44 x 20.
    int along = spacing * (pixmaps.size() - 1);
    int across = 0;
    for (const QPixmap &pixmap : pixmaps) {
        along += vertical ? pixmap.height() : pixmap.width();
        across = qMax(across, vertical ? pixmap.width() : pixmap.height());
    }
    QPixmap result = vertical ? QPixmap(across, along) : QPixmap(along, across);
    // The background shows in the spacing and beside the smaller pictures.
    result.fill(background);
    QPainter painter(&result);
    int position = 0;
    for (const QPixmap &pixmap : pixmaps) {
        const int free = across - (vertical ? pixmap.width() : pixmap.height());
        int offset = 0;
        // Right or bottom alignment is checked before centring; with neither, the pictures line up
        // at the left or top. The 30 x 5 picture above, centred, is moved down (20 - 5) / 2 = 7.
        if (alignment & (vertical ? Qt::AlignRight : Qt::AlignBottom))
            offset = free;
        else if (alignment & (vertical ? Qt::AlignHCenter : Qt::AlignVCenter))
            offset = free / 2;
        if (vertical) {
            painter.drawPixmap(offset, position, pixmap);
            position += pixmap.height() + spacing;
        } else {
            painter.drawPixmap(position, offset, pixmap);
            position += pixmap.width() + spacing;
        }
    }
    return result;
}

QPixmap roundedPixmap(const QPixmap &pixmap, int size)
{
    // size is logical; the pixmap is made in device pixels and given the ratio at the end so it
    // draws at size.
    const qreal ratio = applicationPixelRatio();
    const int side = int(size * ratio);
    QPixmap result(side, side);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The source is scaled to cover the square; the brush tiles from the origin, so the
        // overflow is cut at the right or bottom, not centred. Corners round by 2 logical pixels.
        painter.setBrush(QBrush(
            pixmap.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
        painter.drawRoundedRect(QRectF(0, 0, side, side), 2 * ratio, 2 * ratio);
    }
    // The painter has ended with its block before the ratio is set and the pixmap returned.
    result.setDevicePixelRatio(ratio);
    return result;
}

QPixmap squarePixmap(const QPixmap &pixmap, int size, double ratio)
{
    const int side = int(size * ratio);
    QPixmap result(side, side);
    result.fill(Qt::transparent);
    {
        // The largest centred square is cut: a 300 x 200 source gives the 200 x 200 square
        // starting at x = 50, which is then scaled to side.
        const int crop = qMin(pixmap.width(), pixmap.height());
        const QRect source((pixmap.width() - crop) / 2, (pixmap.height() - crop) / 2, crop, crop);
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(0, 0, side, side), pixmap, source);
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

QPixmap textPixmap(const QString &text, int width, int pixelSize, int margin, const QColor &colour,
                   double ratio)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QFont font;
    {
        // A throwaway 1 x 1 pixmap gives a painter whose device dpi turns pixelSize into points.
        QPixmap probe(1, 1);
        QPainter painter(&probe);
        font = fontForDevice(&painter, pixelSize);
    }
    // The text is wrapped at width; 10000 only bounds the height of the measure.
    const QRect textRect = QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000), flags, text);
    // A word longer than width widens the pixmap rather than being cut.
    const int logicalWidth = qMax(width, textRect.width() + 2 * margin);
    const int logicalHeight = textRect.height() + 2 * margin;
    // The pixmap is made in device pixels and draws at its logical size.
    QPixmap result(qRound(logicalWidth * ratio), qRound(logicalHeight * ratio));
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(QPoint(margin, margin), QPoint(logicalWidth, logicalHeight)), flags,
                     text);
    return result;
}

QPixmap pixmapWithOpacity(const QPixmap &pixmap, double opacity)
{
    // Premultiplied ARGB with a transparent fill, so the drawn pixels keep their alpha scaled by
    // the opacity and the rest stays clear.
    QImage image(pixmap.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setOpacity(opacity);
        painter.drawPixmap(0, 0, pixmap);
    }
    return QPixmap::fromImage(image);
}

QImage whiteReplaced(const QImage &image, const QColor &colour)
{
    if (image.isNull())
        return image;
    // Compared in straight ARGB, so only opaque pure white matches; near-white and
    // half-transparent white stay.
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb replacement = colour.rgba();
    for (int y = 0; y < copy.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            if (line[x] == 0xFFFFFFFFu)
                line[x] = replacement;
        }
    }
    // The result is premultiplied, whatever format the input had.
    return copy.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage readBoundedImage(QIODevice *device, QString *error, PictureBudget *budget,
                        const PictureKeptBytes &keptBytes, const PictureKeeping &keep)
{
    // Bytes of the kept form: from the caller's function when given, else the decoded size.
    const auto kept = [&keptBytes](const QSize &size, QImage::Format format) {
        return keptBytes ? keptBytes(size, format) : decodedPictureBytes(size, format);
    };
    if (!device) {
        setPictureError(
            error,
            pictureReaderText(QT_TRANSLATE_NOOP("PictureReader", "There is no picture to read.")));
        return QImage();
    }
    // Kept so the PNG check can start from the picture's first byte.
    const qint64 start = device->pos();
    QImageReader reader(device);
    // The header alone tells the size: nothing is decoded before it has been checked.
    const QSize size = reader.size();
    // A header that cannot be read, or gives zero width or height, ends here with nothing claimed.
    if (!size.isValid() || size.isEmpty()) {
        setPictureError(error,
                        pictureReaderText(QT_TRANSLATE_NOOP(
                            "PictureReader",
                            "The picture cannot be read: its format or size is not "
                            "recognised.")));
        return QImage();
    }
    // A side above maxPictureSide is refused before anything is decoded or claimed.
    if (size.width() > maxPictureSide || size.height() > maxPictureSide) {
        setPictureError(
            error,
            pictureReaderText(
                QT_TRANSLATE_NOOP("PictureReader",
                                  "The picture states a size of %1 x %2 pixels; pictures "
                                  "larger than %3 x %3 are not read."))
                .arg(size.width())
                .arg(size.height())
                .arg(maxPictureSide));
        return QImage();
    }
    // Only PNG is checked against its inflated data; Unknown passes on, leaving the decoder to
    // judge.
    if (reader.format() == "png" && checkPngData(device, start) == PngData::DiffersFromHeader) {
        refuseForMismatch(error, size);
        return QImage();
    }
    // The decoded picture and the kept form live together until the decoded one is let go,
    // unless the kept form is the decoded picture itself.
    const qint64 decoding = decodedPictureBytes(size, reader.imageFormat());
    const qint64 keptForm = kept(size, reader.imageFormat());
    // A 1000 x 1000 picture decoded at 32 bits is 4000000 bytes; with a kept form of 8 bits a
    // pixel, 1000000 more, 5000000 claimed. Equal counts are taken as one picture.
    const qint64 claimed = keptForm == decoding ? decoding : decoding + keptForm;
    // Without a budget nothing is claimed or given back.
    if (budget && !budget->startDecoding(claimed)) {
        refuseForBudget(error, size, *budget);
        return QImage();
    }
    // A picture that is not kept gives its share back.
    const auto refuse = [&] {
        if (budget)
            budget->finishDecoding(claimed, 0);
        return QImage();
    };
    QImage image = reader.read();
    // The reader's own message is added to the text.
    if (image.isNull()) {
        setPictureError(
            error,
            pictureReaderText(
                QT_TRANSLATE_NOOP("PictureReader", "The picture cannot be decoded: %1")).arg(reader.errorString()));
        return refuse();
    }
    // A decoder may give more than its header promised: a wider pixel format, or another size.
    if (image.width() > maxPictureSide || image.height() > maxPictureSide) {
        setPictureError(error,
                        pictureReaderText(QT_TRANSLATE_NOOP(
                            "PictureReader",
                            "The picture states a size of %1 x %2 pixels; pictures larger than "
                            "%3 x %3 are not read."))
                            .arg(image.width())
                            .arg(image.height())
                            .arg(maxPictureSide));
        return refuse();
    }
    // The budget was claimed for the header's size, so a picture of another size is refused rather
    // than kept.
    if (image.size() != size) {
        refuseForMismatch(error, size);
        return refuse();
    }
    // The claim becomes what is kept of the picture as it came.
    const qint64 keeping = kept(image.size(), image.format());
    // When keep is empty the picture is returned as decoded.
    if (keep)
        image = keep(image);
    // If the budget refuses the amount now kept, the picture is dropped and the budget message is
    // given.
    if (budget && !budget->finishDecoding(claimed, keeping)) {
        refuseForBudget(error, size, *budget);
        return QImage();
    }
    return image;
}

QImage readBoundedImage(const QByteArray &bytes, QString *error, PictureBudget *budget,
                        const PictureKeptBytes &keptBytes, const PictureKeeping &keep)
{
    // QBuffer needs an array it could write to; the local QByteArray shares the caller's bytes,
    // and the buffer is opened only for reading.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return readBoundedImage(&buffer, error, budget, keptBytes, keep);
}

bool writePictureFile(const QImage &picture, const QString &fileName, const char *format,
                      int quality, QString *error)
{
    if (picture.isNull()) {
        setPictureError(error, pictureReaderText(
                                   QT_TRANSLATE_NOOP("PictureReader", "There is no picture to write.")));
        return false;
    }
    // Encoded in memory first: a file that fails half-way is then our write to check, not the
    // encoder's.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // With no format the file name's extension is used, so "out.png" is written as PNG.
        const QByteArray name =
            format && *format ? QByteArray(format) : QFileInfo(fileName).suffix().toLatin1();
        QImageWriter writer(&buffer, name);
        writer.setQuality(quality);
        if (!writer.write(picture)) {
            setPictureError(error, writer.errorString());
            return false;
        }
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        setPictureError(error, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        // A write the disk took in part sets no error of its own: the disk tells why.
        setPictureError(error,
                        writeFailure(file.errorString(), QFileInfo(fileName).absolutePath()));
        // Drops the temporary file; the target is untouched.
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file, error);
}

bool writePictureFile(const QPixmap &picture, const QString &fileName, const char *format,
                      int quality, QString *error)
{
    // Converted to a QImage and written through the same path.
    return writePictureFile(picture.toImage(), fileName, format, quality, error);
}

QImage readBoundedImageFile(const QString &path, QString *error)
{
    QFile file(path);
    // An open failure is reported with the system's reason; an open file goes through every check
    // of the device reader.
    if (!file.open(QIODevice::ReadOnly)) {
        setPictureError(
            error,
            pictureReaderText(
                QT_TRANSLATE_NOOP("PictureReader", "The picture file cannot be opened: %1"))
                .arg(file.errorString()));
        return QImage();
    }
    return readBoundedImage(&file, error);
}

QPixmap pixmapFromBase64(const QString &text, QString *error)
{
    // A null image, on any failure, gives a null pixmap.
    return QPixmap::fromImage(imageFromBase64(text, error));
}

QImage imageFromBase64(const QString &text, QString *error, PictureBudget *budget,
                       const PictureKeptBytes &keptBytes, const PictureKeeping &keep)
{
    // Empty text gives a null image and leaves any error text unset.
    if (text.isEmpty())
        return QImage();
    return readBoundedImage(bytesFromBase64(text), error, budget, keptBytes, keep);
}

QString pixmapToBase64(const QPixmap &pixmap, const char *format, int quality)
{
    // Both public forms use the same template, so a QPixmap and a QImage encode alike.
    return pictureToBase64(pixmap, format, quality);
}

QString imageToBase64(const QImage &image, const char *format, int quality)
{
    return pictureToBase64(image, format, quality);
}
