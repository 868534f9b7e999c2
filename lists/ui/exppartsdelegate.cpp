/*
 * Gives the geometry and painting helpers for cells that draw several columns of their row.
 * splitPoint divides a cell's span, and leadingPart and trailingPart turn that into rectangles,
 * mirrored for right-to-left. paintColumn paints another column's cell into a given rectangle
 * through the overridable paintPart. filledOption drops focus before initStyleOption, and
 * widthNeeded measures another column with the base sizeHint.
 */
#include "lists/ui/exppartsdelegate.h"

#include "widgets/nofocusdelegate.h"

#include <QPainter>

ExpPartsDelegate::ExpPartsDelegate(QObject *parent, bool drawBadges)
    : QStyledItemDelegate(parent)
    , m_drawBadges(drawBadges)
{ }

ExpPartsDelegate::~ExpPartsDelegate() = default;

int ExpPartsDelegate::splitPoint(int left, int right, int trailingNeed)
{
    const int middle = (left + right) / 2;
    // The trailing part is capped at 170 pixels, both ends counted; otherwise it gets half. For
    // example, left 0 and right 499 give middle 249 and split 330, so the trailing part 330..499
    // is 170 wide.
    const int split = right - middle >= 170 ? right - 169 : middle;
    if (right - split + 1 >= trailingNeed)
        return split;
    // When that is narrower than trailingNeed, the trailing part takes what it needs, but the
    // leading part keeps a quarter. For example, 0..199 with need 180: split 99 leaves 101, so the
    // split becomes max(20, 50) = 50.
    const int leastLeading = (right - left + 1) / 4;
    return qMax(right - trailingNeed + 1, left + leastLeading);
}

QRect ExpPartsDelegate::leadingPart(const QRect &cell, int top, int bottom, bool rightToLeft,
                                    int trailingNeed)
{
    const int left = cell.left();
    const int right = cell.right();
    const int split = splitPoint(left, right, trailingNeed);
    // Mirroring reflects the split about the cell's centre as left + right - split.
    return rightToLeft ? QRect(QPoint(left + right - split, top), QPoint(right, bottom))
                       : QRect(QPoint(left, top), QPoint(split, bottom));
}

QRect ExpPartsDelegate::trailingPart(const QRect &cell, int top, int bottom, bool rightToLeft,
                                     int trailingNeed)
{
    const int left = cell.left();
    const int right = cell.right();
    const int split = splitPoint(left, right, trailingNeed);
    return rightToLeft ? QRect(QPoint(left, top), QPoint(left + right - split, bottom))
                       : QRect(QPoint(split, top), QPoint(right, bottom));
}

void ExpPartsDelegate::paintPart(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

void ExpPartsDelegate::paintBadge(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    drawExpItemBadge(painter, qobject_cast<const QWidget *>(parent()), option, index);
}

QStyleOptionViewItem ExpPartsDelegate::filledOption(const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) const
{
    QStyleOptionViewItem filled = option;
    filled.state &= ~QStyle::State_HasFocus;
    initStyleOption(&filled, index);
    return filled;
}

void ExpPartsDelegate::paintColumn(QPainter *painter, QStyleOptionViewItem &option,
                                   const QModelIndex &index, int column, const QRect &rect) const
{
    option.rect = rect;
    paintPart(painter, option, index.sibling(index.row(), column));
}

int ExpPartsDelegate::widthNeeded(const QStyleOptionViewItem &option, const QModelIndex &index,
                                  int column) const
{
    return QStyledItemDelegate::sizeHint(option, index.sibling(index.row(), column)).width();
}
