#pragma once

// A private data folder for tests that start the application engine: the program folder points
// at a fresh temporary folder (so the log, "config.ini" and the caches land there), the disk
// figures are the test's choice, and the log can be read back. The windows that the program loads
// as a module after the login are linked into the tests and installed as it.

#include "tests/core/debuglogfixture.h"

#include "app/appengine.h"
#include "app/appenginewidgets.h"
#include "app/programwindows.h"
#include "core/fileutils.h"

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

class EngineFixture
{
public:
    static constexpr qint64 plentyOfSpace = qint64(50) * 1024 * 1024 * 1024;

    EngineFixture()
        : m_dir(std::make_unique<QTemporaryDir>())
    {
        setAppDirPathOverride(m_dir->path());
        WindowsModule::install(ProgramWindows::module());
        setDiskSpace(plentyOfSpace, 2 * plentyOfSpace);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    ~EngineFixture()
    {
        AppEngineWidgets::destroyInstance();
        WindowsModule::install(nullptr);
        WindowsModule::setModuleFolder(QString());
        AppEngine::setDiskSpaceProbe({});
        QLocale::setDefault(QLocale::system());
        setAppDirPathOverride(QString());
    }

    bool isValid() const { return m_dir->isValid(); }
    QString path() const { return m_dir->path(); }
    QString configPath() const { return dataDirPath() + QStringLiteral("config.ini"); }
    QString logPath() const { return dataDirPath() + QStringLiteral("logs/debug.txt"); }

    void setDiskSpace(qint64 available, qint64 total)
    {
        AppEngine::setDiskSpaceProbe([available, total](const QString &, qint64 &a, qint64 &t) {
            a = available;
            t = total;
            return true;
        });
    }

    void setUnmeasurableDisk()
    {
        AppEngine::setDiskSpaceProbe([](const QString &, qint64 &, qint64 &) { return false; });
    }

    // Writes settings into "config.ini" before the engine reads it.
    void setSetting(const QString &key, const QVariant &value) const
    {
        QSettings settings(configPath(), QSettings::IniFormat);
        settings.setValue(key, value);
    }

    // A setting as the file holds it (after the engine's shutdown wrote it).
    QVariant setting(const QString &key) const
    {
        QSettings settings(configPath(), QSettings::IniFormat);
        return settings.value(key);
    }

    QStringList logMessages() const { return ::logMessages(logPath()); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
