#pragma once

// A configuration of its own for every test function: config.ini in a temporary folder, emptied
// and loaded before the function and dropped after it.

#include "core/appconfig.h"

#include <QFile>
#include <QTemporaryDir>

class FreshConfig
{
public:
    QString path() const { return m_dir.filePath(QStringLiteral("config.ini")); }
    void load()
    {
        QFile::remove(path());
        AppConfig::instance()->load(path());
    }
    void drop() { AppConfig::destroyInstance(); }

private:
    QTemporaryDir m_dir;
};
