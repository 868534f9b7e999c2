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
#include <QWidget>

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

// Gives each pixel that is not fully transparent the colour that `colourOf` makes of its own
// (both opaque, 0xFFRRGGBB), keeping the pixel's alpha; the image is premultiplied. True when
// any pixel changed.
template<class ColourOf>
bool recolourVisiblePixels(QImage &image, ColourOf colourOf)
{
    bool changed = false;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb alpha = qAlpha(line[x]);
            if (alpha == 0)
                continue;
            const QRgb plain = qUnpremultiply(line[x]) | 0xFF000000u;
            const QRgb wanted = colourOf(plain);
            if (wanted != plain) {
                line[x] = qPremultiply((wanted & 0x00FFFFFFu) | (alpha << 24));
                changed = true;
            }
        }
    }
    return changed;
}

// Moves the colours that lack contrast on the background away from it, keeping their hue (lighter
// on a dark background, darker on a light one); a colour about as dark or as light as the
// background itself is a cut-out of the icon and stays. Pixels of one colour share one
// answer, and each pixel keeps its alpha.
QPixmap legibleColours(QImage image, const QColor &background)
{
    QHash<QRgb, QRgb> answers;
    const bool changed = recolourVisiblePixels(image, [&](QRgb plain) {
        auto found = answers.constFind(plain);
        if (found == answers.constEnd()) {
            const QColor colour(plain);
            const bool cutOut = contrastRatio(colour, background) < 1.25;
            found = answers.insert(plain, cutOut ? plain : legibleColor(colour, background).rgb());
        }
        return *found;
    });
    return changed ? QPixmap::fromImage(image) : QPixmap();
}

// The icon in grey, each pixel halfway between its own grey and the background's colour; each
// pixel keeps its alpha.
QPixmap faded(QImage image, const QColor &background)
{
    recolourVisiblePixels(image, [&background](QRgb plain) {
        const int grey = qGray(plain);
        const auto half = [grey](int channel) { return (grey + channel + 1) / 2; };
        return qRgb(half(background.red()), half(background.green()), half(background.blue()));
    });
    return QPixmap::fromImage(image);
}

QColor windowColour(const QStyleOption *option)
{
    return option ? option->palette.color(QPalette::Window)
                  : QGuiApplication::palette().color(QPalette::Window);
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
    if (!pixmap.isNull() && iconMode == QIcon::Disabled && m_dark) {
        // The base style greys a disabled icon by the window colour alone: on the dark theme that
        // lands about where a dim icon is lifted to for its normal state, and a disabled button
        // looked as enabled as the others. Faded from the icon as it is shown enabled, it stands
        // back from that.
        const QImage shown = generatedIconPixmap(QIcon::Normal, pixmap, option)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPixmap result = faded(shown, windowColour(option));
        result.setDevicePixelRatio(pixmap.devicePixelRatio());
        return result;
    }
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
            QPixmap result = legibleColours(image, windowColour(option));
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
        // The arrow points along the reading direction of the bar that asks, which tells it again
        // whenever its direction changes. The picture is one file per direction, rather than one
        // name the interface language picks a file for: that one icon's renderings, kept in the
        // pixmap cache, were drawn for whichever language was in force when it was first painted.
        const Qt::LayoutDirection direction = option ? option->direction
            : widget                                 ? widget->layoutDirection()
                                                     : QGuiApplication::layoutDirection();
        const QString arrow = direction == Qt::RightToLeft
            ? QStringLiteral(":/images/icons/rtl/chevron-right.svg")
            : QStringLiteral(":/images/icons/chevron-right.svg");
        if (QFile::exists(arrow))
            return IconCache::icon(arrow);
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
