#pragma once

#include <QStyledItemDelegate>

// The colour column of the labels table: the cell filled with the colour, nothing else.
class ColorCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ColorCellDelegate(QObject *parent = nullptr);
    ~ColorCellDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
