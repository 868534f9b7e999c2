#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Keeps the keys of an area of a window where the user left them, so that they never drop by
// themselves into a widget the user did not choose (a text field taking the keys meant for the
// area):
// - when the area is shown, the keys go to its home;
// - when its window becomes active again (a dialog closed), they go back to the widget of the
//   area that had them when the window was left, or home when that one cannot take them now;
// - when the widget of the area that has them is disabled or hidden, they go home rather than
//   to the next widget of the Tab chain.
// The home is asked of the area each time, since it changes with the area's state. GUI thread
// only; the keeper must go before the widgets its home names.
class KeysKeeper : public QObject
{
    Q_OBJECT

public:
    // home names the area's widget that takes the keys now: the area itself or one inside it.
    KeysKeeper(QWidget *area, std::function<QWidget *()> home);
    ~KeysKeeper() override;

    // Gives the keys to the area's home.
    void keysHome();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();
    void focusChanged(QWidget *old, QWidget *now);
    bool inArea(const QWidget *widget) const;
    bool canTakeKeys(const QWidget *widget) const;

    QWidget *m_area;
    std::function<QWidget *()> m_home;
    QPointer<QWidget> m_window;
    // The area's widget that had the keys when the window was left.
    QPointer<QWidget> m_before;
};
