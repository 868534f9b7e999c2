/*
 * Turns a text or a byte array into a QR symbol with the qrcodegen library and draws it, either as
 * SVG text or as a picture. The file-local encodeText() turns the library's data_too_long
 * exception into an empty optional, which svgOfText() and imageOfText() return as an empty text or
 * a null picture; imageOfBytes() catches the same exception itself. The two static renderers start
 * from a white background and mark only the dark modules, each shifted by the border.
 */
#include "web/qrcodegenerator.h"

#include <QPainter>

#include <optional>

namespace {

// Only data_too_long is caught; any other exception from the library reaches the caller.
std::optional<qrcodegen::QrCode> encodeText(const QString &text, QrCodeGenerator::Ecc level)
{
    try {
        // The temporary UTF-8 array lives until the end of this full expression, so the pointer
        // stays valid for the whole encoding call.
        return qrcodegen::QrCode::encodeText(text.toUtf8().constData(), level);
    } catch (const qrcodegen::data_too_long &) {
        return std::nullopt;
    }
}

} // namespace

QrCodeGenerator::QrCodeGenerator(QObject *parent)
    : QObject(parent)
{ }

QString QrCodeGenerator::svgOfText(const QString &text, quint16 border, Ecc level) const
{
    const std::optional<qrcodegen::QrCode> qr = encodeText(text, level);
    return qr ? renderSvg(*qr, border) : QString();
}

QImage QrCodeGenerator::imageOfText(const QString &text, quint16 size, quint16 border,
                                    Ecc level) const
{
    const std::optional<qrcodegen::QrCode> qr = encodeText(text, level);
    return qr ? renderImage(*qr, border, size) : QImage();
}

QImage QrCodeGenerator::imageOfBytes(const QByteArray &data, quint16 size, quint16 border,
                                     Ecc level) const
{
    try {
        // encodeBinary() takes a vector of unsigned bytes, so the array's bytes are copied into
        // one first.
        const std::vector<std::uint8_t> bytes(data.cbegin(), data.cend());
        return renderImage(qrcodegen::QrCode::encodeBinary(bytes, level), border, size);
    } catch (const qrcodegen::data_too_long &) {
        return QImage();
    }
}

QString QrCodeGenerator::renderSvg(const qrcodegen::QrCode &qr, quint16 border)
{
    // The view box covers the symbol plus a border on each side: a 21-module symbol with a border
    // of 4 gives a side of 29.
    const int side = qr.getSize() + 2 * border;
    QString svg =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
            "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 %1 %1\" "
            "stroke=\"none\"><rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/><path d=\"")
            .arg(side);
    // Keeps the path data free of a leading space: a space goes only between squares.
    bool first = true;
    for (int y = 0; y < qr.getSize(); ++y) {
        for (int x = 0; x < qr.getSize(); ++x) {
            if (!qr.getModule(x, y))
                continue;
            if (!first)
                svg += QLatin1Char(' ');
            first = false;
            // Each dark module is a closed 1x1 square shifted by the border: module (0,0) with a
            // border of 4 gives "M4,4h1v1h-1z".
            svg += QStringLiteral("M%1,%2h1v1h-1z").arg(x + border).arg(y + border);
        }
    }
    svg += QStringLiteral("\" fill=\"#000000\"/></svg>");
    return svg;
}

QImage QrCodeGenerator::renderImage(const qrcodegen::QrCode &qr, quint16 border, quint16 size)
{
    const int modules = qr.getSize() + 2 * border;
    // Integer division, so each module is a whole number of pixels: a size of 200 over 29 modules
    // gives a scale of 6 and a 174-pixel picture. A size under 29 gives 0, which returns a null
    // picture.
    const int scale = size / modules;
    if (scale <= 0)
        return QImage();
    QImage image(modules * scale, modules * scale, QImage::Format_RGB32);
    // The border and the light modules stay as this white fill; only the dark modules are painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int y = 0; y < qr.getSize(); ++y) {
        for (int x = 0; x < qr.getSize(); ++x) {
            if (qr.getModule(x, y))
                painter.drawRect((border + x) * scale, (border + y) * scale, scale, scale);
        }
    }
    return image;
}
