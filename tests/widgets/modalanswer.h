#pragma once

// Modal dialogs answered as a user answers them: through their own widgets, from the event loop
// that runs them.

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// Answers the next modal dialog as the user would, through its widgets: from the event loop that
// runs the dialog, once a modal widget is active, `answer` is given it; it returns false for a
// dialog it does not expect (which stays open for a later answer). `answered` tells afterwards
// whether it ran.
class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(std::function<bool(QWidget *)> answer)
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            if (m_answer(modal)) {
                m_answered = true;
                m_timer.stop();
            }
        });
        m_timer.start();
    }
    bool answered() const { return m_answered; }

private:
    std::function<bool(QWidget *)> m_answer;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    bool m_answered = false;
};

// Clicks the button of a message box that has that role (the first of a dialog's button box
// otherwise).
inline bool clickButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        if (QPushButton *button = box->button(which)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}
