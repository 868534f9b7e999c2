/*
 * Paints list items in the standard style with the focus frame removed and, for delegates built
 * with badges on, overlays a download progress pie on rows whose model reports progress. paint
 * goes through paintWithoutFocus, which clears the focus state on a copy of the option, runs the
 * base paint, and then passes that option and the parent widget to drawExpItemBadge.
 */
#include "widgets/nofocusdelegate.h"

#include "core/ui/thememanager.h"
#include "core/downloadprogressmodel.h"
#include "widgets/guihelpers.h"

#include <QPainter>
#include <QtMath>

NoFocusDelegate::NoFocusDelegate(QObject *parent, bool drawBadges)
    : QStyledItemDelegate(parent), m_drawBadges(drawBadges)
{
}

void NoFocusDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    paintWithoutFocus(painter, option, index);
}

void NoFocusDelegate::paintWithoutFocus(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    // Only the copy changes, so selection and hover still paint and only the focus frame is lost.
    opt.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, opt, index);
    if (m_drawBadges)
        drawExpItemBadge(painter, qobject_cast<const QWidget *>(parent()), opt, index);
}

void drawExpItemBadge(QPainter *painter, const QWidget *widget, const QStyleOptionViewItem &option,
                      const QModelIndex &index)
{
    const auto *model = dynamic_cast<const DownloadProgressModel *>(index.model());
    int percent = 0;
    if (!model || !model->rowDownloadProgress(index.row(), &percent))
        return;
    const bool selected = option.state & QStyle::State_Selected;
    // The light outline is chosen on a selected row or under a dark theme.
    const bool lightOutline = selected || ThemeManager::instance()->isDark();
    const QPixmap pie = percentPieIcon(widget, 16, percent, lightOutline);
    // This is the width in device-independent pixels. A 32-pixel pixmap at ratio 2 gives 16, and
    // the result is rounded up for fractional ratios.
    const int pieWidth = qCeil(pie.width() / pie.devicePixelRatio());
    const int x = painter->layoutDirection() == Qt::RightToLeft
            ? option.rect.left() + 2
            : option.rect.right() - pieWidth - 2;
    // The pie is asked for at 16 pixels, so starting 7 above the row's centre roughly centres it.
    const int y = option.rect.center().y() - 7;
    painter->drawPixmap(x, y, pie);
}
