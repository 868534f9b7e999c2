#pragma once

// The interface languages whose translations are complete, by their codes ("de", "ru", ...), as
// resources/lang/complete.txt lists them.

#include <QFile>
#include <QStringList>

inline QStringList completeLanguages()
{
    QFile file(QStringLiteral(LUMIVEX_SOURCE_DIR "/resources/lang/complete.txt"));
    QStringList codes;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return codes;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            codes.append(line);
    }
    return codes;
}
