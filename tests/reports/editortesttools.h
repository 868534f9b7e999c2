#pragma once

// Shared by the document editor tests: a private config.ini, the light theme as the program
// applies it, and small pictures and documents made on the spot.

#include "core/appconfig.h"
#include "core/ui/thememanager.h"
#include "tests/reports/pagetesttools.h"

#include <QImage>
#include <QTemporaryDir>

#include <memory>

class EditorTestEnvironment
{
public:
    EditorTestEnvironment()
        : m_dir(std::make_unique<QTemporaryDir>())
    {
        PageTest::pinFont();
        AppConfig::instance()->load(configPath());
        AppConfig::instance()->setValue(QStringLiteral("theme/auto"), false);
        ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                       QStringLiteral("dark"));
    }
    ~EditorTestEnvironment()
    {
        ThemeManager::destroyInstance();
        AppConfig::destroyInstance();
    }

    bool isValid() const { return m_dir->isValid(); }
    QString path() const { return m_dir->path(); }
    QString filePath(const QString &name) const { return m_dir->filePath(name); }
    QString configPath() const { return m_dir->filePath(QStringLiteral("config.ini")); }

    static QImage picture(int width, int height, const QColor &colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
