#pragma once

// Shared by the page printing tests: a private config.ini, a pinned font, documents of a known
// number of pages, and the poppler tools that read our PDFs back.

#include "core/appconfig.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

namespace PageTest {

inline void pinFont()
{
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
}

// A document of `pages` pages, each holding "Page" and a spelled-out word of its own (no digits,
// so that the only numbers on a page are page numbers).
inline QString pagedHtml(int pages)
{
    static const char *const words[] = { "alpha", "bravo",   "charlie", "delta",
                                         "echo",  "foxtrot", "golf",    "hotel" };
    QString html;
    for (int i = 0; i < pages; ++i) {
        const QString style =
            i + 1 < pages ? QStringLiteral(" style=\"page-break-after:always\"") : QString();
        html += QStringLiteral("<p%1>Page %2</p>").arg(style, QLatin1String(words[i % 8]));
    }
    return html;
}

// Output of a program; an empty text when it is missing or fails (the caller's check fails).
inline QByteArray runTool(const QString &program, const QStringList &arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return QByteArray();
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

} // namespace PageTest
