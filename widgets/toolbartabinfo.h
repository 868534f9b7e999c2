#pragma once

#include <QIcon>
#include <QString>

// One tab of a results window as the tab settings offer it to the user.
struct ToolBarTabInfo
{
    QString key;
    QIcon icon;
    QString text;
};
