#pragma once

// One line shown in the editor's side bar. top is in viewport coordinates.
struct SidebarLine
{
    int top = 0;
    int number = 0;
    bool foldable : 1;
    bool folded : 1;

    SidebarLine()
        : foldable(false)
        , folded(false)
    { }
    SidebarLine(int top, int number, bool foldable, bool folded)
        : top(top)
        , number(number)
        , foldable(foldable)
        , folded(folded)
    { }
};
