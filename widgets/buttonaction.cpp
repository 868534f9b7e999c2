#include "widgets/buttonaction.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>

namespace {

bool hasWord(const QString &text)
{
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

} // namespace

ButtonAction::ButtonAction(QAbstractButton *button, QWidget *scope)
    : QAction(scope)
    , m_button(button)
    , m_scope(scope)
{
    setObjectName(button->objectName() + QStringLiteral("Action"));
    // Whether the button shows changes with it and with every widget between it and the scope
    // (the page of a stack, a panel of buttons).
    for (QWidget *widget = button; widget && widget != scope; widget = widget->parentWidget())
        widget->installEventFilter(this);
    connect(button, &QAbstractButton::toggled, this, &ButtonAction::follow);
    connect(this, &QAction::triggered, this, &ButtonAction::press);
    follow();
}

bool ButtonAction::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange:
    case QEvent::LanguageChange:
        follow();
        break;
    default:
        break;
    }
    return QAction::eventFilter(watched, event);
}

void ButtonAction::follow()
{
    const QString text = m_button->text();
    setText(hasWord(text) ? text : m_button->toolTip());
    setIcon(m_button->icon());
    setCheckable(m_button->isCheckable());
    setChecked(m_button->isChecked());
    setEnabled(m_button->isEnabled());
    setVisible(m_button->isVisibleTo(m_scope));
}

void ButtonAction::press()
{
    // The question may run an event loop in which the page goes away.
    const QPointer<QAbstractButton> button(m_button);
    if (m_button->isEnabled() && (!m_confirm || m_confirm()) && button && button->isEnabled())
        button->click();
    if (button)
        follow();
}
