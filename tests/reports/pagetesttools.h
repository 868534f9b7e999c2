#pragma once

// Shared by the page printing tests: a private config.ini, a pinned font, documents of a known
// number of pages, and the poppler tools that read our PDFs back.

#include "core/appconfig.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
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

// The pages of a PDF as poppler's pdftoppm draws them at the resolution; none when it fails.
inline QList<QImage> pdfPages(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString path = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QProcess process;
    process.start(path, { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
                          prefix });
    if (path.isEmpty() || !process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    // pdftoppm numbers the pages with as many digits as the last page's number needs.
    QStringList names = QDir(dir.path()).entryList({ QStringLiteral("page-*.png") }, QDir::Files);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    QList<QImage> pages;
    for (const QString &name : names)
        pages.append(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// The bounding box of the pixels near the colour on the page; null when there are none.
inline QRect colourBox(const QImage &page, const QColor &colour, int tolerance = 40)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (qAbs(qRed(row[x]) - colour.red()) <= tolerance
                && qAbs(qGreen(row[x]) - colour.green()) <= tolerance
                && qAbs(qBlue(row[x]) - colour.blue()) <= tolerance) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace PageTest
