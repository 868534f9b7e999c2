#pragma once

// The program's own window classes, read from its sources: what a test of every window checks its
// table against, so that a new window class is noticed until the table opens it. A class counts
// as a window when it derives from one of Qt's window classes (a dialog, a main window), or when
// it is a widget that makes itself a window: it hands a window type to its base or to
// setWindowFlags, deletes itself on closing, or is created somewhere without a parent.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace WindowClasses {

struct Found
{
    QString header; // where the class is declared, relative to the source folder
    QString why; // which of the rules above made it a window
};

// Folders of the sources that are not the program: its tests, benchmarks, fuzzers, tools, the
// updater (a program of its own) and the script engine (Qt Qml, no widgets).
inline bool isProgramSource(const QString &relative)
{
    static const QStringList others = { QStringLiteral("tests/"),  QStringLiteral("bench/"),
                                        QStringLiteral("fuzz/"),   QStringLiteral("tools/"),
                                        QStringLiteral("updater/"), QStringLiteral("cmake/"),
                                        QStringLiteral("script/engine/") };
    if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1Char('.')))
        return false;
    for (const QString &other : others)
        if (relative.startsWith(other))
            return false;
    return true;
}

inline QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline QMap<QString, Found> scan(const QString &sourceFolder)
{
    const QDir root(sourceFolder);
    // Each class with its first public base, and where it is declared.
    QMap<QString, QString> baseOf;
    QMap<QString, QString> headerOf;
    const QRegularExpression declaration(
        QStringLiteral("^class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+([\\w:]+)"),
        QRegularExpression::MultilineOption);
    QDirIterator files(sourceFolder, { QStringLiteral("*.h"), QStringLiteral("*.cpp") },
                       QDir::Files, QDirIterator::Subdirectories);
    QMap<QString, QString> textOf;
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = root.relativeFilePath(path);
        if (!isProgramSource(relative))
            continue;
        const QString text = readText(path);
        textOf.insert(relative, text);
        if (!relative.endsWith(QLatin1String(".h")))
            continue;
        auto matches = declaration.globalMatch(text);
        while (matches.hasNext()) {
            const auto match = matches.next();
            baseOf.insert(match.captured(1), match.captured(2));
            headerOf.insert(match.captured(1), relative);
        }
    }
    const auto rootOf = [&baseOf](QString name) {
        for (int depth = 0; depth < 16 && baseOf.contains(name); ++depth)
            name = baseOf.value(name);
        return name;
    };
    static const QSet<QString> windowBases = {
        QStringLiteral("QDialog"),         QStringLiteral("QMainWindow"),
        QStringLiteral("QPrintPreviewDialog"), QStringLiteral("QWizard"),
        QStringLiteral("QMessageBox"),     QStringLiteral("QFileDialog"),
        QStringLiteral("QInputDialog"),    QStringLiteral("QColorDialog"),
        QStringLiteral("QProgressDialog"), QStringLiteral("QFontDialog"),
    };
    static const QSet<QString> widgetBases = {
        QStringLiteral("QWidget"), QStringLiteral("QFrame"), QStringLiteral("QLabel"),
        QStringLiteral("QTextEdit"), QStringLiteral("QTextBrowser"),
        QStringLiteral("QScrollArea"), QStringLiteral("QListWidget"),
    };
    // Classes that a source creates without a parent and then shows (or runs) as a window.
    QSet<QString> shownWithoutParent;
    const QRegularExpression creation(QStringLiteral(
        "(\\w+)\\s*=\\s*(?:new\\s+(\\w+)\\s*(?:;|\\(\\s*\\)|\\(\\s*nullptr)"
        "|std::make_unique<(\\w+)>\\(\\s*(?:\\)|nullptr))"));
    for (const QString &text : qAsConst(textOf)) {
        auto matches = creation.globalMatch(text);
        while (matches.hasNext()) {
            const auto match = matches.next();
            const QString shown = QRegularExpression::escape(match.captured(1))
                + QStringLiteral("->(?:show|showFullScreen|showMaximized|exec|open)\\(");
            if (QRegularExpression(shown).match(text, match.capturedEnd()).hasMatch())
                shownWithoutParent.insert(match.captured(2) + match.captured(3));
        }
    }
    const QString windowType = QStringLiteral("Qt::(?:Window|Dialog|Popup|Tool|SplashScreen)\\b");
    QMap<QString, Found> found;
    for (auto each = headerOf.cbegin(); each != headerOf.cend(); ++each) {
        const QString name = each.key();
        const QString base = rootOf(name);
        if (windowBases.contains(base)) {
            found.insert(name, { each.value(), QStringLiteral("derives from %1").arg(base) });
            continue;
        }
        if (!widgetBases.contains(base))
            continue;
        const QString source = textOf.value(each.value().chopped(2) + QStringLiteral(".cpp"));
        const QString escaped = QRegularExpression::escape(name);
        QString why;
        // "X::X(...) : Base(parent, Qt::Popup)", or setWindowFlags on itself.
        if (QRegularExpression(escaped + QStringLiteral("::") + escaped
                               + QStringLiteral("\\([^{]*:\\s*\\w+\\([^)]*") + windowType)
                .match(source)
                .hasMatch()
            || QRegularExpression(QStringLiteral("(?<![>.\\w])setWindowFlags?\\([^;]*")
                                  + windowType)
                   .match(source)
                   .hasMatch())
            why = QStringLiteral("makes itself a window");
        else if (QRegularExpression(
                     QStringLiteral("(?<![>.\\w])setAttribute\\(Qt::WA_DeleteOnClose"))
                     .match(source)
                     .hasMatch())
            why = QStringLiteral("deletes itself on closing");
        else if (shownWithoutParent.contains(name))
            why = QStringLiteral("is shown without a parent");
        if (!why.isEmpty())
            found.insert(name, { each.value(), why });
    }
    return found;
}

} // namespace WindowClasses
