#pragma once

// The colour roles of the code editor. The editor keeps some itself (palette, side bar, cursor
// line, brace pair) and hands the others to its highlighter.
enum EditorColor {
    Background = 0,
    Text = 1,
    Comment = 2,
    Number = 3,
    String = 4,
    Operator = 5,
    Identifier = 6,
    Keyword = 7,
    BuiltIn = 8,
    Sidebar = 9,
    LineNumber = 10,
    CurrentLine = 11,
    Marker = 12,
    BracketMatch = 13,
    BracketError = 14,
    FoldArrow = 15
};
