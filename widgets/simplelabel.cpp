/*
 * Paints the label's text centred in the frame's contents rectangle through the widget style,
 * repainting only when setText receives a different text.
 */
#include "widgets/simplelabel.h"

#include <QPainter>
#include <QStyle>

SimpleLabel::SimpleLabel(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
}

void SimpleLabel::setText(const QString &text)
{
    // An equal text emits no textChanged and schedules no repaint.
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(text);
    update();
}

void SimpleLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), Qt::AlignCenter, palette(), isEnabled(), m_text,
                          QPalette::Text);
}
