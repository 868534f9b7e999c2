/*
 * Draws each row of a view backed by a QStandardItemModel with paintLegendRow and sizes it with
 * legendCommentHeight. For any other model a row paints nothing and its size hint is empty.
 */
#include "legenddelegate.h"

#include "widgets/legendpainting.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStandardItemModel>

namespace {

const QStandardItemModel *standardModel(const QModelIndex &index)
{
    return qobject_cast<const QStandardItemModel *>(index.model());
}

} // namespace

void LegendDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const QStandardItemModel *model = standardModel(index);
    if (!model)
        return;
    QStyleOptionViewItem opt = option;
    opt.state &= ~QStyle::State_HasFocus;
    initStyleOption(&opt, index);
    QColor text;
    // Selected rows get the highlight fill and text colour, others the window text colour.
    if (opt.state & QStyle::State_Selected) {
        painter->fillRect(opt.rect, opt.palette.brush(QPalette::Highlight));
        text = opt.palette.color(QPalette::HighlightedText);
    } else {
        text = opt.palette.color(QPalette::WindowText);
    }
    // Saved and restored so the font set here does not carry over to the next row.
    painter->save();
    painter->setFont(opt.font);
    const QRect r = opt.rect.adjusted(2, 2, -2, -2);
    paintLegendRow(painter, model->itemFromIndex(index), r.left(), r.top(), r.right(), r.bottom(),
                   text, true);
    painter->restore();
}

QSize LegendDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QStandardItemModel *model = standardModel(index);
    if (!model)
        return QSize();
    const auto *view = qobject_cast<const QAbstractItemView *>(parent());
    const int width = view ? view->viewport()->width() : 0;
    // A 300-pixel viewport measures the comment at width 277 and adds 20; with no view as parent
    // the width is 0.
    return QSize(width, 20 + legendCommentHeight(model->itemFromIndex(index), width - 23));
}
