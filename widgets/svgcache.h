#pragma once

#include <QObject>
#include <QPixmap>
#include <QRectF>
#include <QSharedPointer>

class QPainter;
class QSvgRenderer;

// Paints SVG files through one process-wide cache of parsed renderers, so that a file is parsed
// once rather than at every paint. GUI thread only.
class SVGCache : public QObject
{
    Q_OBJECT

public:
    static QSharedPointer<QSvgRenderer> renderer(const QString &fileName);
    // Draws the file centred in the rectangle, scaled with the aspect-ratio mode.
    static void paint(const QString &fileName, QPainter *painter, const QRectF &rect,
                      Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
    // The file rendered into a new transparent pixmap of the size scaled with the mode.
    static QPixmap pixmap(const QString &fileName, const QSize &size,
                          Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
};
