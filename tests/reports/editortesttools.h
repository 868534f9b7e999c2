/*
 * Sets up a test environment around a temporary directory that holds a private config.ini: the
 * constructor pins the font, loads that config, turns automatic theme switching off and starts the
 * theme manager on the light theme, and the destructor destroys both singletons. Tests check
 * isValid before using the directory. Static helpers make solid pictures and check a PDF's pages
 * with pdfinfo and pdftotext.
 */
#pragma once

// Shared by the document editor tests: a private config.ini, the light theme as the program
// applies it, and small pictures and documents made on the spot.

#include "core/appconfig.h"
#include "core/ui/thememanager.h"
#include "tests/reports/pagetesttools.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

class EditorTestEnvironment
{
public:
    EditorTestEnvironment()
        : m_dir(std::make_unique<QTemporaryDir>())
    {
        PageTest::pinFont();
        // The config must be loaded before theme/auto is set and before the theme manager starts.
        AppConfig::instance()->load(configPath());
        AppConfig::instance()->setValue(QStringLiteral("theme/auto"), false);
        ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                       QStringLiteral("dark"));
    }
    ~EditorTestEnvironment()
    {
        // The theme manager goes before AppConfig, the reverse of the set-up order.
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

    // Empty when poppler reads the PDF as `pages` A4 pages, each carrying its page number;
    // else what is wrong.
    static QString numberedA4Pdf(const QString &pdf, int pages)
    {
        const QString info =
            QString::fromUtf8(PageTest::runTool(QStringLiteral("pdfinfo"), { pdf }));
        // The trailing newline makes the count exact: for 3 pages, "Pages: 30" does not match.
        if (!info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages)))
            || !info.contains(QStringLiteral("(A4)")))
            return QStringLiteral("pdfinfo: ") + info;
        const QString text = QString::fromUtf8(
            PageTest::runTool(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }));
        // Dropping empty parts removes the one after the final form feed, but also any page
        // without text, which then fails the count.
        const QStringList texts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        if (texts.size() != pages)
            return QStringLiteral("pdftotext: ") + text;
        // The number must be a whole word: page 1 is not satisfied by "10".
        for (int i = 0; i < pages; ++i)
            if (!texts.at(i)
                     .split(QRegularExpression(QStringLiteral("\\s+")))
                     .contains(QString::number(i + 1)))
                return QStringLiteral("page %1 without its number: %2").arg(i + 1).arg(texts.at(i));
        return QString();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
