/*
 * Paints one last-scan cell as two parts. Model column 1 goes in the leading part and column 2 in
 * the trailing part, then the optional badge and the label strip are drawn over them.
 */
#include "lists/ui/explastdelegate.h"

#include "lists/ui/labeledcelldelegate.h"

#include <QPainter>

ExpLastDelegate::ExpLastDelegate(QObject *parent, bool drawBadges)
    : ExpPartsDelegate(parent, drawBadges)
{ }

ExpLastDelegate::~ExpLastDelegate() = default;

void ExpLastDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem cell = filledOption(option, index);
    const bool rightToLeft = painter->layoutDirection() == Qt::RightToLeft;
    const QRect &rect = option.rect;
    // Column 2's width is measured first, and both parts are split at it, so the time keeps the
    // room it needs.
    const int timeNeed = widthNeeded(option, index, 2);
    paintColumn(painter, cell, index, 1,
                leadingPart(rect, rect.top(), rect.bottom(), rightToLeft, timeNeed));
    paintColumn(painter, cell, index, 2,
                trailingPart(rect, rect.top(), rect.bottom(), rightToLeft, timeNeed));
    if (m_drawBadges)
        paintBadge(painter, cell, index);
    LabeledCellDelegate::paintLabelStrip(painter, cell, option.rect);
}
