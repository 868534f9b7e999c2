/*
 * Sizes a single line of text with the painter's current font and centres it on its anchor.
 */
#include "widgets/imagenoteitemtext.h"

#include "widgets/imagenoteswidget.h"

#include <QPainter>

ImageNoteItemText::ImageNoteItemText(const QString &text, int uid, const QPointF &anchor,
                                     QObject *parent)
    : ImageNoteItem(uid, anchor, parent), m_text(text)
{
}

void ImageNoteItemText::layout(const QRect &pictureRect, qreal ratio, QPainter *painter)
{
    // Measured with the painter's font, which render sets before laying items out.
    const QFontMetrics metrics = painter->fontMetrics();
    const QSize size(metrics.horizontalAdvance(m_text), metrics.height());
    const QPoint centre = pictureRect.topLeft() + relativeToPixels(m_anchor, pictureRect, ratio);
    m_rect = QRect(QPoint(0, 0), size);
    m_rect.moveCenter(centre);
}

void ImageNoteItemText::paint(QPainter *painter)
{
    QColor color = Qt::black;
    // The colours come from the parent widget, not from the item's own pen and brush colours; a
    // parent of another type gives black.
    if (const auto *widget = qobject_cast<const ImageNotesWidget *>(parent()))
        color = selected() ? widget->selectColor() : widget->textColor();
    painter->setPen(color);
    painter->drawText(m_rect, Qt::AlignCenter, m_text);
}
