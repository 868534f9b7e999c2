#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

class QAction;
class QStackedWidget;
class QToolBar;
class QToolButton;

// Pieces that the result windows of this folder build their forms from.

// A tool button "..." with a 24 × 24 icon and a tooltip, as the pages' save buttons are.
QToolButton *pictureButton(const QString &objectName, const QString &icon, const QString &toolTip,
                           QWidget *parent);
// A checkable tab action whose tooltip is its text.
QAction *tabAction(const QString &objectName, const QString &text, const QString &icon,
                   QWidget *parent);
// The window's tab bar: 16 × 16 icons, not floatable, style class "tabtoolbar".
QToolBar *tabToolBar(Qt::ToolButtonStyle style, QWidget *parent);
// The stacked page area with style class "tabarea". It asks only for the room of the page it
// shows: held by a scroll area (scrollablePage), a page larger than the window scrolls.
QStackedWidget *tabArea(QWidget *parent);

// A layout of the form with its object name, spacing and margins, set on the owner when there is
// one (otherwise it is meant for addLayout).
template<class Layout>
Layout *formLayout(QWidget *owner, const QString &objectName, int spacing,
                   const QMargins &margins = QMargins())
{
    auto *layout = owner ? new Layout(owner) : new Layout;
    layout->setObjectName(objectName);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}
