/*
 * Builders for the form pieces declared in the header: each creates its widget or action under the
 * given parent, sets the object name and the look named there, and returns it for the caller to
 * place. tabToolBar and tabArea also tag their widget with a "class" property that style sheets
 * can select on.
 */
#include "compare/ui/formparts.h"

#include "core/iconcache.h"
#include "widgets/shownpagestack.h"
#include "widgets/tabstripkeeper.h"

#include <QAction>
#include <QIcon>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

QToolButton *pictureButton(const QString &objectName, const QString &icon, const QString &toolTip,
                           QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(QStringLiteral("..."));
    button->setIcon(IconCache::icon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(toolTip);
    return button;
}

QAction *tabAction(const QString &objectName, const QString &text, const QString &icon,
                   QWidget *parent)
{
    auto *action = new QAction(IconCache::icon(icon), text, parent);
    action->setObjectName(objectName);
    action->setCheckable(true);
    action->setToolTip(text);
    return action;
}

QToolBar *tabToolBar(Qt::ToolButtonStyle style, QWidget *parent)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("mainToolBar"));
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(style);
    bar->setFloatable(false);
    // Style sheets match this dynamic property as [class="tabtoolbar"].
    bar->setProperty("class", QStringLiteral("tabtoolbar"));
    TabStripKeeper::keepCheckedTabShown(bar);
    return bar;
}

QStackedWidget *tabArea(QWidget *parent)
{
    // A ShownPageStack returned through its QStackedWidget base, so callers use the usual page
    // calls.
    auto *area = new ShownPageStack(parent);
    area->setObjectName(QStringLiteral("stackedWidget"));
    area->setProperty("class", QStringLiteral("tabarea"));
    return area;
}
