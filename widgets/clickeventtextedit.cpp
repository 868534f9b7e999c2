/*
 * Emits clicked() on each mouse release and focus loss, passing neither event to QTextEdit.
 */
#include "widgets/clickeventtextedit.h"

ClickEventTextEdit::ClickEventTextEdit(QWidget *parent) : QTextEdit(parent) { }

void ClickEventTextEdit::mouseReleaseEvent(QMouseEvent *)
{
    emit clicked();
}

void ClickEventTextEdit::focusOutEvent(QFocusEvent *)
{
    emit clicked();
}
