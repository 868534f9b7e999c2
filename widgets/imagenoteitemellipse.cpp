/*
 * Lays out an ellipse around its anchor and tests clicks against the ellipse itself rather than
 * against its bounding box.
 */
#include "widgets/imagenoteitemellipse.h"

#include <QPainter>

ImageNoteItemEllipse::ImageNoteItemEllipse(const QSizeF &size, int uid, const QPointF &anchor,
                                           QObject *parent)
    : ImageNoteItem(uid, anchor, parent), m_size(size)
{
}

void ImageNoteItemEllipse::layout(const QRect &pictureRect, qreal ratio, QPainter *)
{
    // m_size holds fractions of the picture, so the same conversion as for the anchor gives the
    // size in logical pixels.
    const QPoint size = relativeToPixels(QPointF(m_size.width(), m_size.height()), pictureRect,
                                         ratio);
    m_rect = QRect(0, 0, size.x(), size.y());
    m_rect.moveCenter(pictureRect.topLeft() + relativeToPixels(m_anchor, pictureRect, ratio));
}

void ImageNoteItemEllipse::paint(QPainter *painter)
{
    painter->setPen(currentPenColor());
    painter->setBrush(currentBrushColor());
    painter->drawEllipse(m_rect);
}

bool ImageNoteItemEllipse::contains(const QPoint &point) const
{
    if (m_rect.isNull() || !m_rect.contains(point))
        return false;
    const QPointF centre = QRectF(m_rect).center();
    // The semi-axes are rounded to whole pixels: a width of 5 gives a = 3.
    const double a = qRound(m_rect.width() / 2.0);
    const double b = qRound(m_rect.height() / 2.0);
    if (a <= 0 || b <= 0)
        return false;
    const double dx = (point.x() - centre.x()) / a;
    const double dy = (point.y() - centre.y()) / b;
    // A point is inside when its offsets from the centre, each divided by its semi-axis, lie
    // within the unit circle.
    return dx * dx + dy * dy <= 1.0;
}
