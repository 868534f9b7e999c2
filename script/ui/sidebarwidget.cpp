/*
 * Paints the line numbers and fold arrows that the editor supplies in lines. A click on the fold
 * column becomes JSEdit::toggleFold for the line under the pointer.
 */
#include "script/ui/sidebarwidget.h"

#include "script/ui/jsedit.h"

#include <QMouseEvent>
#include <QPainter>

SidebarWidget::SidebarWidget(QWidget *editor)
    : QWidget(editor)
{ }

void SidebarWidget::mousePressEvent(QMouseEvent *event)
{
    // A fold column width of 0 means there are no arrows, so clicks do nothing. Only x beyond
    // width() - foldColumnWidth lies in the column.
    if (foldColumnWidth <= 0)
        return;
    const QPoint pos = event->localPos().toPoint();
    if (pos.x() <= width() - foldColumnWidth)
        return;
    const int spacing = fontMetrics().lineSpacing();
    for (const SidebarLine &line : qAsConst(lines)) {
        // A line is hit when the pointer lies strictly between its top and one line spacing below
        // it. The first hit ends the search, whether or not the line can fold.
        if (line.top < pos.y() && line.top + spacing > pos.y()) {
            auto *editor = qobject_cast<JSEdit *>(parentWidget());
            if (line.foldable && line.number >= 0 && editor)
                editor->toggleFold(line.number);
            break;
        }
    }
}

static void paintArrow(QPixmap &picture, const QColor &color, const QPointF (&points)[3])
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawConvexPolygon(points, 3);
}

void SidebarWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), backgroundColor);
    painter.setPen(lineNumberColor);
    painter.setFont(font);
    const int fontHeight = QFontMetrics(font).height();
    for (const SidebarLine &line : qAsConst(lines)) {
        // Numbers are right-aligned in the space left of the fold column, with a 4-pixel gap
        // before it.
        painter.drawText(0, line.top, width() - foldColumnWidth - 4, fontHeight,
                         Qt::AlignRight | Qt::AlignTop, QString::number(line.number));
    }

    const int f = foldColumnWidth;
    if (f <= 0)
        return;
    painter.fillRect(width() - f, 0, f, height(), foldAreaColor);
    if (rightArrow.width() != f) {
        const qreal ratio = devicePixelRatioF();
        // The arrows are made at device resolution. With f = 12 and a ratio of 2, each pixmap is
        // 24 pixels square and paints as 12 through its device pixel ratio.
        const int side = qRound(f * ratio);
        rightArrow = QPixmap(side, side);
        rightArrow.fill(Qt::transparent);
        rightArrow.setDevicePixelRatio(ratio);
        downArrow = rightArrow;
        const QPointF right[3] = { { 0.4 * f, 0.25 * f },
                                   { 0.4 * f, 0.75 * f },
                                   { 0.8 * f, 0.5 * f } };
        const QPointF down[3] = { { 0.25 * f, 0.4 * f },
                                  { 0.75 * f, 0.4 * f },
                                  { 0.5 * f, 0.8 * f } };
        paintArrow(rightArrow, foldArrowColor, right);
        paintArrow(downArrow, foldArrowColor, down);
    }
    // A folded line shows the right-pointing arrow and an open foldable line the down arrow; other
    // lines get none.
    for (const SidebarLine &line : qAsConst(lines)) {
        if (line.foldable)
            painter.drawPixmap(width() - f, line.top, line.folded ? rightArrow : downArrow);
    }
}
