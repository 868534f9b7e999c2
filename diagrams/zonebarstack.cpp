#include "zonebarstack.h"

#include "core/imageutils.h"
#include "diagrams/hzonesbarwidget.h"
#include "widgets/legendpainting.h"
#include "widgets/legendwidget.h"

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

QPixmap pictureForPageShape(const QSize &size, int preferredHeight,
                            const std::function<QPixmap(int width, int height)> &render)
{
    // A page area without height has no shape to follow.
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    QPixmap picture = render(preferredHeight * size.width() / size.height(), preferredHeight);
    picture.setDevicePixelRatio(1);
    return picture.scaledToWidth(3 * size.width(), Qt::SmoothTransformation);
}
