#pragma once

#include <QColor>
#include <QList>
#include <QSet>

class JSDocLayout;
class JSEdit;
class JSHighlighter;
class SidebarWidget;

// The editor's state: its helpers, switches, colours and the braces painted next to the cursor.
class JSEditPrivate
{
public:
    JSEdit *editor = nullptr;
    JSDocLayout *layout = nullptr;
    JSHighlighter *highlighter = nullptr;
    SidebarWidget *sidebar = nullptr;
    bool lineNumbersVisible = true;
    bool textWrapEnabled = true;
    QColor currentLineColor = QColor(255, 255, 192);
    bool bracketsMatchingEnabled = true;
    QList<int> matchPositions;
    QColor bracketMatchColor = QColor(180, 238, 180);
    QList<int> errorPositions;
    QColor bracketErrorColor = QColor(224, 128, 128);
    bool codeFoldingEnabled : 1;
    // Roles given a colour through JSEdit::setColor: the theme leaves them as they are.
    QSet<int> chosenColors;

    JSEditPrivate()
        : codeFoldingEnabled(true)
    { }
};
