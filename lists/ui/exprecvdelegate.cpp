/*
 * Paints a row into one cell: column 1 in bold across the top half, then columns 2 and 3 side by
 * side in the bottom half, the badge if enabled, and the label strip.
 */
#include "lists/ui/exprecvdelegate.h"

#include "lists/ui/labeledcelldelegate.h"

#include <QPainter>

ExpRecvDelegate::ExpRecvDelegate(QObject *parent, bool drawBadges)
    : ExpPartsDelegate(parent, drawBadges)
{ }

ExpRecvDelegate::~ExpRecvDelegate() = default;

void ExpRecvDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem cell = filledOption(option, index);
    const bool rightToLeft = painter->layoutDirection() == Qt::RightToLeft;
    const QRect &rect = option.rect;
    // The middle row of pixels belongs to both halves: the upper line ends on it and the lower
    // line starts on it.
    const int middle = (rect.top() + rect.bottom()) / 2;

    const int weight = cell.font.weight();
    cell.font.setWeight(QFont::Bold);
    paintColumn(painter, cell, index, 1,
                QRect(QPoint(rect.left(), rect.top()), QPoint(rect.right(), middle)));
    // The lower line is bold only where the row's own font was already heavier than normal.
    cell.font.setWeight(weight > 57 ? QFont::Bold : QFont::Normal);

    // Column 3's full width is passed as trailingNeed, so splitPoint widens the trailing part
    // instead of cutting it.
    const int timeNeed = widthNeeded(cell, index, 3);
    paintColumn(painter, cell, index, 2,
                leadingPart(rect, middle, rect.bottom(), rightToLeft, timeNeed));
    paintColumn(painter, cell, index, 3,
                trailingPart(rect, middle, rect.bottom(), rightToLeft, timeNeed));
    if (m_drawBadges)
        paintBadge(painter, cell, index);
    LabeledCellDelegate::paintLabelStrip(painter, cell, option.rect);
}
