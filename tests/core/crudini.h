#pragma once

// Reads a key of an INI file the program wrote with crudini, an independent reader.

#include <QProcess>
#include <QString>

// The key's value, or "<missing>" when crudini finds no such key or fails.
inline QString crudini(const QString &file, const QString &section, const QString &key)
{
    QProcess tool;
    tool.start(QStringLiteral("crudini"), { QStringLiteral("--get"), file, section, key });
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("<missing>");
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}
