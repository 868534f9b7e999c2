#include "core/ui/themeproxystyle.h"

#include "core/iconcache.h"
#include "core/imageutils.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QStyleOption>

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

// Moves the colours that lack contrast on the background away from it, keeping their hue (lighter
// on a dark background, darker on a light one); a colour about as dark or as light as the
// background itself is a cut-out of the icon and stays. Pixels of one colour share one
// answer, and each pixel keeps its alpha.
QPixmap legibleColours(QImage image, const QColor &background)
{
    QHash<QRgb, QRgb> answers;
    bool changed = false;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                continue;
            const QRgb plain = qUnpremultiply(line[x]) | 0xFF000000u;
            auto found = answers.constFind(plain);
            if (found == answers.constEnd()) {
                const QColor colour(plain);
                const bool cutOut = contrastRatio(colour, background) < 1.25;
                found =
                    answers.insert(plain, cutOut ? plain : legibleColor(colour, background).rgb());
            }
            if (*found != plain) {
                line[x] = qPremultiply((*found & 0x00FFFFFFu) | (QRgb(alpha) << 24));
                changed = true;
            }
        }
    }
    return changed ? QPixmap::fromImage(image) : QPixmap();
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
    if (!pixmap.isNull() && iconMode != QIcon::Disabled) {
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if ((m_dark || iconMode == QIcon::Selected) && isGreyOnly(image)) {
            const QRgb color =
                m_dark && iconMode == QIcon::Normal ? darkNormalColor : highlightColor;
            QPixmap result = recoloured(image, color);
            result.setDevicePixelRatio(pixmap.devicePixelRatio());
            return result;
        }
        if (iconMode == QIcon::Normal || iconMode == QIcon::Active) {
            const QColor background = option ? option->palette.color(QPalette::Window)
                                             : QGuiApplication::palette().color(QPalette::Window);
            QPixmap result = legibleColours(image, background);
            if (!result.isNull()) {
                result.setDevicePixelRatio(pixmap.devicePixelRatio());
                return result;
            }
        }
    }
    return QProxyStyle::generatedIconPixmap(iconMode, pixmap, option);
}

int ThemeProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                 const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_ToolBarExtensionExtent) {
        // Fusion's twelve pixels are a target hard to find, and a style sheet that pads the bar's
        // buttons leaves its arrow no room at all: the button would sit there blank.
        const int frame = 4;
        return qMax(base, QProxyStyle::pixelMetric(PM_SmallIconSize, option, widget) + 2 * frame);
    }
    return base;
}

QIcon ThemeProxyStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                    const QWidget *widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        // The resource picks the arrow that points along the reading direction.
        const QString arrow = QStringLiteral(":/images/icons/chevron-right.svg");
        if (QFile::exists(arrow))
            return IconCache::icon(arrow);
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
