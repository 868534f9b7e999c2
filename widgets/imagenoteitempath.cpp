/*
 * Builds a painter path in unit coordinates from numbered commands, stretches it over the whole
 * picture when painted, and tests hits by mapping the click back into unit coordinates. The anchor
 * is fixed at (0, 0).
 */
#include "widgets/imagenoteitempath.h"

#include <QPainter>

ImageNoteItemPath::ImageNoteItemPath(const QVector<Command> &commands, int uid, QObject *parent)
    : ImageNoteItem(uid, QPointF(0, 0), parent)
{
    for (const Command &command : commands) {
        const QVector<double> &v = command.second;
        switch (command.first) {
        case 0:
            if (v.size() >= 2)
                m_path.moveTo(v[0], v[1]);
            break;
        case 1:
            if (v.size() >= 2)
                m_path.lineTo(v[0], v[1]);
            break;
        case 2:
            if (v.size() >= 6)
                m_path.cubicTo(v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
        default:
            break;
        }
    }
}

void ImageNoteItemPath::layout(const QRect &pictureRect, qreal ratio, QPainter *)
{
    // The rectangle spans the whole picture in logical pixels: pictureRect's size is in device
    // pixels, so 1300 x 1800 at ratio 2 becomes 650 x 900.
    m_rect = QRect(pictureRect.topLeft(),
                   QSize(qRound(pictureRect.width() / ratio), qRound(pictureRect.height() / ratio)));
}

void ImageNoteItemPath::paint(QPainter *painter)
{
    painter->save();
    QTransform transform;
    transform.translate(m_rect.left(), m_rect.top());
    transform.scale(m_rect.width(), m_rect.height());
    painter->setWorldTransform(transform);
    QPen pen(currentPenColor(), 1);
    // Cosmetic, so the outline stays one pixel wide instead of being stretched by the scale.
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(currentBrushColor());
    painter->drawPath(m_path);
    painter->restore();
}

bool ImageNoteItemPath::contains(const QPoint &point) const
{
    if (m_rect.width() <= 0 || m_rect.height() <= 0)
        return false;
    // The inverse of paint's transform; the path's fill area, not its outline, decides a hit.
    const QPointF unit((point.x() - m_rect.left()) / double(m_rect.width()),
                       (point.y() - m_rect.top()) / double(m_rect.height()));
    return m_path.contains(unit);
}
