/*
 * Keeps an annotation's colours and selection state and turns its relative coordinates into
 * pixels. Every setter goes through assign, which emits the property's change signal only when the
 * value really changes.
 */
#include "widgets/imagenoteitem.h"

ImageNoteItem::ImageNoteItem(int uid, const QPointF &anchor, QObject *parent)
    : QObject(parent), m_anchor(anchor), m_uid(uid)
{
}

namespace {

template<typename T, typename Signal>
void assign(ImageNoteItem *item, T &member, const T &value, Signal signal)
{
    // Equal values return early, so setting the same colour twice emits nothing.
    if (member == value)
        return;
    member = value;
    emit(item->*signal)(value);
}

} // namespace

void ImageNoteItem::setSelectable(bool selectable)
{
    assign(this, m_selectable, selectable, &ImageNoteItem::selectableChanged);
}

void ImageNoteItem::setSelected(bool selected)
{
    assign(this, m_selected, selected, &ImageNoteItem::selectedChanged);
}

void ImageNoteItem::setPenColor(const QColor &color)
{
    assign(this, m_penColor, color, &ImageNoteItem::penColorChanged);
}

void ImageNoteItem::setBrushColor(const QColor &color)
{
    assign(this, m_brushColor, color, &ImageNoteItem::brushColorChanged);
}

void ImageNoteItem::setSelectedPenColor(const QColor &color)
{
    assign(this, m_selectedPenColor, color, &ImageNoteItem::selectedPenColorChanged);
}

void ImageNoteItem::setSelectedBrushColor(const QColor &color)
{
    assign(this, m_selectedBrushColor, color, &ImageNoteItem::selectedBrushColorChanged);
}

// Holds only after layout has set m_rect; before that the rectangle is null and no point is inside
// it.
bool ImageNoteItem::contains(const QPoint &point) const
{
    return m_rect.contains(point);
}

QPoint ImageNoteItem::relativeToPixels(const QPointF &relative, const QRect &pictureRect,
                                       qreal ratio)
{
    // The product is cut to whole device pixels first, then divided by ratio and rounded: width
    // 1301, x 0.5, ratio 2 gives int(650.5) = 650, then 325.
    return QPoint(qRound(int(pictureRect.width() * relative.x()) / ratio),
                  qRound(int(pictureRect.height() * relative.y()) / ratio));
}
