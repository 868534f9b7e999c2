#pragma once

#include <QString>

class QAction;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QWidget;

// Pieces that the result windows of this folder build their forms from.

// A tool button "..." with a 24 × 24 icon and a tooltip, as the pages' save buttons are.
QToolButton *pictureButton(const QString &objectName, const QString &icon, const QString &toolTip,
                           QWidget *parent);
// A checkable tab action whose tooltip is its text.
QAction *tabAction(const QString &objectName, const QString &text, const QString &icon,
                   QWidget *parent);
// The window's tab bar: 16 × 16 icons, not floatable, style class "tabtoolbar".
QToolBar *tabToolBar(Qt::ToolButtonStyle style, QWidget *parent);
// The stacked page area with style class "tabarea".
QStackedWidget *tabArea(QWidget *parent);
