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
    s_large = large;
}

QSize toolBarIconSize()
{
    return s_large ? QSize(24, 24) : QSize(16, 16);
}
