#pragma once

#include <QSize>

// Whether tool bars and tool buttons show large icons (24 pixels) or the normal ones (16). The
// application engine owns the setting ("theme/largeicons") and hands its value here at start and
// on every change, so that windows in the libraries below the engine size their bars the same
// way. GUI thread only.
bool largeToolBarIcons();
void setLargeToolBarIcons(bool large);
// 24 x 24 with large icons, else 16 x 16.
QSize toolBarIconSize();
