/*
 * Paints a cell the base delegate's way, then lays a 2-pixel strip of the row's background brush
 * over its leading edge while the row is selected.
 */
#include "lists/ui/labeledcelldelegate.h"

#include <QPainter>

LabeledCellDelegate::LabeledCellDelegate(QObject *parent, bool drawBadges)
    : NoFocusDelegate(parent, drawBadges)
{ }

LabeledCellDelegate::~LabeledCellDelegate() = default;

void LabeledCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    NoFocusDelegate::paint(painter, option, index);
    // The option passed in is not filled from the model; initStyleOption copies in the index's
    // data, including the background brush that the strip uses.
    QStyleOptionViewItem filled = option;
    initStyleOption(&filled, index);
    paintLabelStrip(painter, filled, option.rect);
}

void LabeledCellDelegate::paintLabelStrip(QPainter *painter, const QStyleOptionViewItem &filled,
                                          const QRect &cell)
{
    if (!(filled.state & QStyle::State_Selected) || filled.backgroundBrush.style() == Qt::NoBrush)
        return;
    // In a right-to-left layout the strip starts at cell.right() - 1, so its two pixels end at the
    // cell's right edge.
    const int left = painter->layoutDirection() == Qt::RightToLeft ? cell.right() - 1 : cell.left();
    painter->fillRect(QRect(left, cell.top(), 2, cell.height()), filled.backgroundBrush);
}
