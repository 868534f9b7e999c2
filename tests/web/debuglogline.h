#pragma once

// Finding what a test expects in the program's debug log.

#include "core/debuglogger.h"

#include <QStringList>

#include <algorithm>

// The line among the last few of the debug log that holds every one of the parts (in any case),
// or an empty text.
inline QString logLineWith(const QStringList &parts)
{
    const QStringList lines = DebugLogger::instance()->lastLogLines(4).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (std::all_of(parts.begin(), parts.end(), [&line](const QString &part) {
                return line.contains(part, Qt::CaseInsensitive);
            }))
            return line;
    }
    return QString();
}
