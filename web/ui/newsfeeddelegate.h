#pragma once

#include <QStyledItemDelegate>

// Paints a news item as a card: the title (bold while the item is new), its date, and as much of
// its HTML description as fits, faded out at the bottom. The description's pictures and other
// resources are never loaded.
class NewsFeedDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit NewsFeedDelegate(QObject *parent = nullptr);
    ~NewsFeedDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Inner margin of an item and the gap between its parts, in pixels.
    int margin;
    // The most height an item gives its description, in pixels.
    int maxDescriptionHeight;
};
