#pragma once

#include <QIcon>
#include <QString>

// One icon object per picture file for the whole program. Qt's SVG icons keep every pixmap they
// render in the process-wide pixmap cache under a key of their own icon object, so an icon made
// afresh for every use (every finger upload, every window opened) leaves one more pixmap there
// each time, and the pixmap cache is large. Shared icons leave one pixmap per file, size and mode.
// Holds at most one entry per file named (the program names a fixed set of resource files); it is
// emptied when the application object ends. Its icons pass through the application's style in
// every state, the normal one included, so that they follow the theme. GUI thread only.
class IconCache
{
public:
    // The icon of the file, made on first use.
    static QIcon icon(const QString &fileName);
    // The number of files held.
    static int count();
};
