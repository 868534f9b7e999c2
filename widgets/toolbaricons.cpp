/*
 * Keeps the large-icons flag in one file-local variable and announces each change through a single
 * function-local static notifier created on first use.
 */
#include "widgets/toolbaricons.h"

namespace {

bool s_large = false;

} // namespace

bool largeToolBarIcons()
{
    return s_large;
}

void setLargeToolBarIcons(bool large)
{
    if (s_large == large)
        return;
    s_large = large;
    emit ToolBarIconsNotifier::instance()->largeChanged(large);
}

QSize toolBarIconSize()
{
    return s_large ? QSize(24, 24) : QSize(16, 16);
}

ToolBarIconsNotifier *ToolBarIconsNotifier::instance()
{
    static ToolBarIconsNotifier notifier;
    return &notifier;
}
