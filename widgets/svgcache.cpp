/*
 * Forwards renderer lookups to one process-wide SVGCacheInternal and draws the returned renderer,
 * either centred into a painter's rectangle or into a new transparent pixmap.
 */
#include "widgets/svgcache.h"

#include "widgets/svgcacheinternal.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
// Created on first use (safely, even from two threads at once), destroyed at program exit.
Q_GLOBAL_STATIC(SVGCacheInternal, processCache)
} // namespace

QSharedPointer<QSvgRenderer> SVGCache::renderer(const QString &fileName)
{
    return processCache()->renderer(fileName);
}

void SVGCache::paint(const QString &fileName, QPainter *painter, const QRectF &rect,
                     Qt::AspectRatioMode mode)
{
    const QSharedPointer<QSvgRenderer> svg = renderer(fileName);
    const QSize natural = svg->defaultSize();
    // A file without a default size fills the whole rectangle; otherwise, for example, a 100x50
    // file in a 40x40 rectangle with KeepAspectRatio becomes 40x20, placed 10 pixels down.
    const QSizeF size = natural.isEmpty() ? rect.size() : QSizeF(natural).scaled(rect.size(), mode);
    const QRectF target(rect.x() + (rect.width() - size.width()) / 2,
                        rect.y() + (rect.height() - size.height()) / 2, size.width(),
                        size.height());
    svg->render(painter, target);
}

QPixmap SVGCache::pixmap(const QString &fileName, const QSize &size, Qt::AspectRatioMode mode)
{
    const QSharedPointer<QSvgRenderer> svg = renderer(fileName);
    const QSize natural = svg->defaultSize();
    const QSize pixmapSize = natural.isEmpty() ? size : natural.scaled(size, mode);
    QPixmap pixmap(pixmapSize);
    pixmap.fill(Qt::transparent);
    // A null pixmap, for example from an empty requested size, cannot be painted on and is
    // returned as is.
    if (!pixmap.isNull()) {
        QPainter painter(&pixmap);
        svg->render(&painter);
    }
    return pixmap;
}
