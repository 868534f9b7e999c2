#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

// Draws a delete icon centred in its cell, over the cell's usual background and selection.
class DeleteButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    DeleteButtonDelegate(const QString &iconFile, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    QIcon m_icon;
    QSize m_iconSize { 16, 16 };
};
