/*
 * Paints each cell of the colour column as a solid fill of the colour held in its display data. No
 * text, selection or focus is drawn over it.
 */
#include "lists/ui/colorcelldelegate.h"

#include <QPainter>

ColorCellDelegate::ColorCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

ColorCellDelegate::~ColorCellDelegate() = default;

void ColorCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    // Display data that cannot convert to a colour falls back to a default-constructed QColor.
    const QColor color = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    painter->fillRect(option.rect, color);
}
