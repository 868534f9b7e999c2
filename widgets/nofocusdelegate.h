#pragma once

#include <QStyledItemDelegate>

// The item delegate of the program's lists: the standard look without the focus frame, and on
// demand the download progress pie of a downloading experiment row. A delegate that draws the
// pies is created with its view as parent, whose font the pie's number takes.
class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit NoFocusDelegate(QObject *parent = nullptr, bool drawBadges = false);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    void paintWithoutFocus(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const;

private:
    const bool m_drawBadges;
};

// The 16-pixel progress pie at the row's end (its start in a right-to-left layout) when the row
// of a downloading model is downloading; nothing otherwise.
void drawExpItemBadge(QPainter *painter, const QWidget *widget, const QStyleOptionViewItem &option,
                      const QModelIndex &index);
