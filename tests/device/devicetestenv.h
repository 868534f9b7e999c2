#pragma once

// A private data folder for device tests: the debug log and "config.ini" live in a temporary
// folder, never beside the test program.

#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "core/fileutils.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

class DeviceTestEnv
{
public:
    DeviceTestEnv()
        : m_dir(std::make_unique<QTemporaryDir>())
    {
        setAppDirPathOverride(m_dir->path());
        DebugLogger::destroyInstance();
        DebugLogger::instance()->setLogFolder(QStringLiteral("logs"));
        AppConfig::destroyInstance();
        AppConfig::instance()->load(configPath());
    }
    ~DeviceTestEnv()
    {
        AppConfig::destroyInstance();
        DebugLogger::destroyInstance();
        setAppDirPathOverride(QString());
    }

    bool isValid() const { return m_dir->isValid(); }
    QString path() const { return m_dir->path(); }
    QString configPath() const { return m_dir->path() + QStringLiteral("/config.ini"); }
    QString logsPath() const { return m_dir->path() + QStringLiteral("/logs/"); }

    // The debug log's text so far.
    QString log() const
    {
        QFile file(logsPath() + QStringLiteral("debug.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The log's messages without their time stamps, one per line.
    QStringList logMessages() const
    {
        QStringList messages;
        const QStringList lines = log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const int bar = line.indexOf(QLatin1Char('|'));
            messages.append(bar >= 0 ? line.mid(bar + 1) : line);
        }
        return messages;
    }
    void clearLog() { DebugLogger::instance()->clear(); }

    // The settings as stored, read by Qt's own INI reader (which shares unwritten changes
    // within the process).
    QVariant storedValue(const QString &key) const
    {
        QSettings settings(configPath(), QSettings::IniFormat);
        return settings.value(key);
    }
    QStringList storedGroups() const
    {
        QSettings settings(configPath(), QSettings::IniFormat);
        return settings.childGroups();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
