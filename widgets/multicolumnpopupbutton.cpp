/*
 * Implements a tool button that shows its value as text and opens a MultiColumnPopup just below
 * itself instead of a menu. The setters hand their arguments on to the pop-up, whose selected
 * signal sets the button's text and emits valueChanged and indexChanged. Mouse presses and the
 * opening keys call showPopup, which shifts the pop-up to stay on the screen.
 */
#include "widgets/multicolumnpopupbutton.h"

#include "widgets/multicolumnpopup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

MultiColumnPopupButton::MultiColumnPopupButton(QWidget *parent) : QToolButton(parent)
{
    m_popup = new MultiColumnPopup(this);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
    // An empty menu only makes the style draw the menu indicator; it never opens.
    setMenu(new QMenu(this));
    connect(m_popup, &MultiColumnPopup::selected, this, &MultiColumnPopupButton::onPopupSelected);
}

void MultiColumnPopupButton::setValues(const QStringList &values)
{
    m_popup->setValues(values);
}

void MultiColumnPopupButton::setCurrentText(const QString &text)
{
    m_popup->setCurrentText(text);
}

void MultiColumnPopupButton::setCurrentIndex(int index)
{
    m_popup->setCurrentIndex(index);
}

void MultiColumnPopupButton::setShowPlaceholder(bool show)
{
    m_popup->setShowPlaceholder(show);
}

void MultiColumnPopupButton::setColumnCount(int columns)
{
    // Column counts below 1 are dropped.
    if (columns > 0)
        m_popup->setColumnCount(columns);
}

void MultiColumnPopupButton::setPlaceholder(const QString &text)
{
    m_popup->setPlaceholder(text);
    // The pop-up emits nothing for a new placeholder, so when nothing is chosen the button shows
    // it and reports it itself.
    if (m_popup->currentIndex() == -1) {
        setText(text);
        emit valueChanged(text);
    }
}

int MultiColumnPopupButton::currentIndex() const
{
    return m_popup->currentIndex();
}

void MultiColumnPopupButton::onPopupSelected(const QString &value)
{
    setText(value);
    emit valueChanged(text());
    // The pop-up sets its current index before emitting selected, so this index belongs to the
    // emitted value.
    emit indexChanged(m_popup->currentIndex());
}

void MultiColumnPopupButton::showPopup()
{
    m_popup->ensurePolished(); // its final font and style decide its size
    // One pixel below the button's bottom-left corner, in global coordinates.
    QPoint position = mapToGlobal(rect().bottomLeft() + QPoint(0, 1));
    if (QScreen *screen = QGuiApplication::screenAt(position)) {
        const QRect available = screen->availableGeometry();
        // A pop-up running past the right edge is shifted left: with the right edge at 1919, a
        // width of 200 and x 1800, x becomes 1720.
        if (position.x() + m_popup->width() - 1 > available.right())
            position.setX(available.right() - m_popup->width() + 1);
        if (position.y() + m_popup->height() - 1 > available.bottom())
            position.setY(available.bottom() - m_popup->height() + 1);
    }
    m_popup->move(position);
    m_popup->show();
}

void MultiColumnPopupButton::mousePressEvent(QMouseEvent *event)
{
    // A press of any mouse button opens the pop-up instead of the base class's own handling;
    // update redraws the button.
    showPopup();
    event->accept();
    update();
}

void MultiColumnPopupButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Down opens the pop-up only with no modifier or with Alt; Control or Meta pass every key on
    // to the base class.
    const bool opens = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_F4 || (key == Qt::Key_Down && !(event->modifiers() & ~Qt::AltModifier));
    if (!opens || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        QToolButton::keyPressEvent(event);
        return;
    }
    showPopup();
    event->accept();
}

void MultiColumnPopupButton::leaveEvent(QEvent *event)
{
    // Repainting on leave drops the hover look, including for the Leave event the pop-up posts
    // when it opens.
    update();
    QToolButton::leaveEvent(event);
}
