#pragma once

#include <QStyledItemDelegate>

// The base of the experiment cells that paint several columns of their row into one cell: a
// leading part and a trailing part at most 170 pixels wide, mirrored in a right-to-left layout,
// the download pie at the trailing end and the label strip at the leading edge.
class ExpPartsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ExpPartsDelegate(QObject *parent, bool drawBadges);
    ~ExpPartsDelegate() override;

    // The pixel column where the parts meet for a cell from left to right (both included). A
    // trailing part that needs more than its share (a date with its duration in a narrow list)
    // takes what it needs, up to three quarters of the cell, so that it is not cut.
    static int splitPoint(int left, int right, int trailingNeed = 0);
    // The leading and trailing parts of the span between top and bottom of the cell.
    static QRect leadingPart(const QRect &cell, int top, int bottom, bool rightToLeft,
                             int trailingNeed = 0);
    static QRect trailingPart(const QRect &cell, int top, int bottom, bool rightToLeft,
                              int trailingNeed = 0);

protected:
    // Paints the cell of another column of the same row into the rectangle of the option.
    virtual void paintPart(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const;
    // The download pie at the end of the option's rectangle.
    virtual void paintBadge(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const;

    // The option without focus, filled from the index.
    QStyleOptionViewItem filledOption(const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const;
    void paintColumn(QPainter *painter, QStyleOptionViewItem &option, const QModelIndex &index,
                     int column, const QRect &rect) const;
    // The width that the cell of another column of the row needs to be shown whole.
    int widthNeeded(const QStyleOptionViewItem &option, const QModelIndex &index, int column) const;

    const bool m_drawBadges;
};
