#pragma once

#include <QObject>
#include <QSize>

// Whether tool bars and tool buttons show large icons (24 pixels) or the normal ones (16). The
// application engine owns the setting ("theme/largeicons") and hands its value here at start; a
// window below the engine (the settings of the main window) changes it here too, and the engine
// follows through the notifier. GUI thread only.
bool largeToolBarIcons();
// Tells the notifier only when the value changes.
void setLargeToolBarIcons(bool large);
// 24 x 24 with large icons, else 16 x 16.
QSize toolBarIconSize();

// Announces every change of the large-icons flag.
class ToolBarIconsNotifier : public QObject
{
    Q_OBJECT

public:
    static ToolBarIconsNotifier *instance();

signals:
    void largeChanged(bool large);
};
