/*
 * Paints the cell as the style would, minus its focus frame, then draws the icon at a fixed 16 ×
 * 16 size centred on it, in selected mode when the row is selected. The size hint ignores the cell
 * and is the icon size plus two pixels, 18 × 18.
 */
#include "compare/ui/deletebuttondelegate.h"

#include <QPainter>

DeleteButtonDelegate::DeleteButtonDelegate(const QString &iconFile, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_icon(iconFile)
{ }

QSize DeleteButtonDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_iconSize + QSize(2, 2);
}

void DeleteButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    initStyleOption(&cell, index);
    QStyledItemDelegate::paint(painter, cell, index);
    const QRect rect = option.rect;
    // A cell 30 pixels wide puts the icon 7 pixels in from its left edge.
    const QRect iconRect(rect.left() + (rect.width() - m_iconSize.width()) / 2,
                         rect.top() + (rect.height() - m_iconSize.height()) / 2, m_iconSize.width(),
                         m_iconSize.height());
    m_icon.paint(painter, iconRect, Qt::AlignCenter,
                 option.state & QStyle::State_Selected ? QIcon::Selected : QIcon::Normal,
                 QIcon::Off);
}
