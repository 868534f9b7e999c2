#include "core/ui/themeproxystyle.h"

#include <QImage>
#include <QPixmap>

namespace {

constexpr QRgb darkNormalColor = 0xA6A6A6;
constexpr QRgb highlightColor = 0xFFFFFF;

// Every pixel has equal red, green and blue bytes; alpha is not looked at. The image is
// premultiplied, so equal channels stay equal whatever the alpha.
bool isGreyOnly(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return false;
        }
    }
    return true;
}

// Sets the colour bytes of every pixel to one colour and keeps its alpha, so anti-aliased edges
// keep their shape. The pixels stay premultiplied: the colour is scaled by the pixel's alpha.
QPixmap recoloured(QImage image, QRgb color)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] =
                qPremultiply(qRgba(qRed(color), qGreen(color), qBlue(color), qAlpha(line[x])));
    }
    return QPixmap::fromImage(image);
}

} // namespace

ThemeProxyStyle::ThemeProxyStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{ }

ThemeProxyStyle::~ThemeProxyStyle() = default;

void ThemeProxyStyle::setDark(bool dark)
{
    m_dark = dark;
}

bool ThemeProxyStyle::isDark() const
{
    return m_dark;
}

QPixmap ThemeProxyStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap,
                                             const QStyleOption *option) const
{
    const bool darkCase = m_dark && iconMode != QIcon::Disabled;
    const bool lightCase = !m_dark && iconMode == QIcon::Selected;
    if (!pixmap.isNull() && (darkCase || lightCase)) {
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (isGreyOnly(image)) {
            const QRgb color =
                m_dark && iconMode == QIcon::Normal ? darkNormalColor : highlightColor;
            QPixmap result = recoloured(image, color);
            result.setDevicePixelRatio(pixmap.devicePixelRatio());
            return result;
        }
    }
    return QProxyStyle::generatedIconPixmap(iconMode, pixmap, option);
}
