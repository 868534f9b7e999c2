#pragma once

#include <QIcon>
#include <QPointer>
#include <QToolButton>
#include <QWidgetAction>

class QMenu;

// A tool-bar action shown as a tool button whose menu opens as soon as it is pressed.
class MenuButtonAction : public QWidgetAction
{
    Q_OBJECT

public:
    // The menu is not owned.
    MenuButtonAction(QObject *parent, QMenu *menu, const QIcon &icon, const QString &text);
    ~MenuButtonAction() override;

    QToolButton *lastButton() const { return m_button; }

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    QPointer<QMenu> m_menu;
    QIcon m_icon;
    QString m_text;
    QPointer<QToolButton> m_button;
};
