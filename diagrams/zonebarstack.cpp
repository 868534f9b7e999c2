#include "zonebarstack.h"

#include "core/imageutils.h"
#include "diagrams/hzonesbarwidget.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

#include <cmath>

int zoneBarStackHeight(const QVector<HZonesBarWidget *> &bars, const LegendWidget *legend)
{
    int height = 0;
    for (const HZonesBarWidget *bar : bars)
        height += bar->sizeHint().height();
    if (legend)
        height += legend->contentHeight(-1, false);
    return height;
}

QPixmap zoneBarPart(const HZonesBarWidget *bar, int width, int height, double scale)
{
    QPixmap part = bar->toPixmap(width, height, scale);
    part.setDevicePixelRatio(1);
    return part;
}

QPixmap joinZoneBarParts(QList<QPixmap> parts, const LegendWidget *legend, double scale,
                         bool withComments, Qt::Alignment alignment)
{
    QPixmap legendPart = legend ? renderLegendPixmap(legend, scale, withComments) : QPixmap();
    if (!legendPart.isNull()) {
        legendPart.setDevicePixelRatio(1);
        parts.append(legendPart);
    }
    QPixmap picture = joinPixmaps(parts, true, 0, Qt::white, alignment);
    picture.setDevicePixelRatio(scale);
    return picture;
}

QPixmap
pictureForPageShape(const QSize &size, int preferredHeight,
                    const std::function<QPixmap(int width, int height, double scale)> &render)
{
    // A page area without height has no shape to follow.
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    const int targetWidth = 3 * size.width();
    const int width = preferredHeight * size.width() / size.height();
    // Drawn at the least whole scale that reaches the target width (three at most), then scaled
    // to it. Three times a width made for the bars' whole height took several times the pixels,
    // and the time, of the picture kept; a fractional scale would draw every glyph afresh and
    // push the glyphs of the screen's and the other pictures' whole scales out of the fonts'
    // few caches, so that those took longer in turn.
    const double exact = width > 0 ? double(targetWidth) / width : 3.0;
    QPixmap picture = render(width, preferredHeight, qBound(1.0, std::ceil(exact - 1e-9), 3.0));
    picture.setDevicePixelRatio(1);
    if (!picture.isNull() && picture.width() != targetWidth)
        picture = picture.scaledToWidth(targetWidth, Qt::SmoothTransformation);
    return picture;
}
