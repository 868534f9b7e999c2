#pragma once

#include <QAction>

#include <functional>

class QAbstractButton;

// An action that stands for a button kept out of the Tab chain (the capture page keeps Space for
// the scan), so that a menu can offer the button to the keyboard. It follows the button: its
// text (the tool tip where the text has no letter, as "..."), icon, checkable and checked state,
// enabled state and whether the button shows within the scope (its own page shown, itself not
// hidden). Triggering it clicks the button, after the confirmation when one is set.
class ButtonAction : public QAction
{
    Q_OBJECT

public:
    ButtonAction(QAbstractButton *button, QWidget *scope);

    QAbstractButton *button() const { return m_button; }
    // Asked before the click; the button is clicked only when it answers true.
    void setConfirmation(std::function<bool()> confirm) { m_confirm = std::move(confirm); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void press();

    QAbstractButton *m_button;
    QWidget *m_scope;
    std::function<bool()> m_confirm;
};
