/*
 * Draws a rectangular rubber band in the style's look, adds four 7-pixel squares at its corners in
 * the same style, and writes the widget's window title in the centre.
 */
#include "reports/ui/rubberbandwidget.h"

#include <QPainter>
#include <QStyleOptionRubberBand>
#include <QStylePainter>

RubberBandWidget::RubberBandWidget(QWidget *parent)
    : QRubberBand(QRubberBand::Rectangle, parent)
{ }

void RubberBandWidget::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionRubberBand option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_RubberBand, option);
    // Example: on a 100x50 band the bottom-right square starts at (93, 43).
    const int handle = 7;
    const QRect corners[] = { QRect(0, 0, handle, handle),
                              QRect(width() - handle, 0, handle, handle),
                              QRect(0, height() - handle, handle, handle),
                              QRect(width() - handle, height() - handle, handle, handle) };
    for (const QRect &corner : corners) {
        option.rect = corner;
        painter.drawControl(QStyle::CE_RubberBand, option);
    }
    painter.drawText(rect(), Qt::AlignCenter, windowTitle());
}
