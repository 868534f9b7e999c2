#pragma once

// Shared by the debug-log tests: a private data folder for the logger and readers of its files.

#include "core/debuglogger.h"
#include "core/fileutils.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A fresh logger whose data folder is a temporary folder, never the test binary's folder.
class LogFolder
{
public:
    LogFolder()
        : m_dir(std::make_unique<QTemporaryDir>())
    {
        setAppDirPathOverride(m_dir->path());
        DebugLogger::destroyInstance();
        DebugLogger::instance()->setLogFolder(QStringLiteral("logs"));
    }
    ~LogFolder()
    {
        DebugLogger::destroyInstance();
        setAppDirPathOverride(QString());
    }

    bool isValid() const { return m_dir->isValid(); }
    QString dataPath() const { return m_dir->path(); }
    QString logsPath() const { return m_dir->path() + QStringLiteral("/logs/"); }
    QString path(const QString &name) const { return logsPath() + name; }
    // The current log file, "debug.txt".
    QString logFile() const { return path(QStringLiteral("debug.txt")); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString readText(const QString &path)
{
    return QString::fromUtf8(readBytes(path));
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// Patterns of the log's time stamps: the full line's and the repeat mark's.
inline QString fullStamp()
{
    return QStringLiteral("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}:\\d{3}\\|");
}

inline QString repeatMark()
{
    return QStringLiteral("\\d{2}:\\d{3}\\|\\.\\|");
}

// The log text with the time stamps of full lines and their "|" replaced by "{T}" and the
// repeat marks by "{M}", so that a test can compare it with the exact text it expects.
inline QString logShape(const QString &text)
{
    QString shape = text;
    shape.replace(
        QRegularExpression(QLatin1Char('^') + fullStamp(), QRegularExpression::MultilineOption),
        QStringLiteral("{T}"));
    shape.replace(QRegularExpression(repeatMark()), QStringLiteral("{M}"));
    return shape;
}

// The messages of a log file, without their time stamps.
inline QStringList logMessages(const QString &logFile)
{
    QStringList messages;
    for (const QString &line : readText(logFile).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        messages.append(line.section(QLatin1Char('|'), 1));
    return messages;
}
