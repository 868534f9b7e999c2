#include "fileutils.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>

#include <cstdio>

namespace {

QString &appDirOverride()
{
    static QString path;
    return path;
}

QString withSeparator(const QString &path)
{
    return path + QDir::separator();
}

bool isWritableFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

} // namespace

QString appDirPath()
{
    const QString &overridden = appDirOverride();
    if (!overridden.isEmpty())
        return withSeparator(QDir::cleanPath(overridden));
    return withSeparator(QCoreApplication::applicationDirPath());
}

void setAppDirPathOverride(const QString &path)
{
    appDirOverride() = path;
}

QString appSubDirPath(const QString &name)
{
    QString path = appDirPath();
    if (!name.isEmpty())
        path += withSeparator(name);
    return path;
}

QString dataDirPath()
{
#ifndef Q_OS_WIN
    // Outside Windows the data always belong to the user, wherever the program lies; only a
    // program folder set for tests or a run from a build tree keeps the folder rule below.
    if (appDirOverride().isEmpty())
        return withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
#endif
    const QString appDir = appDirPath();
    // An installed program cannot write beside itself: there the data belongs to the user.
    if (appDir.contains(QLatin1String("Program Files"), Qt::CaseInsensitive)
        || !isWritableFolder(appDir))
        return withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return appDir;
}

QString configFilePath()
{
    return dataDirPath() + QLatin1String("config.ini");
}

void ensureDirExists(const QString &path)
{
    if (!QDir(path).exists())
        QDir().mkpath(path);
}

QString dataSubDirPath(const QString &name)
{
    const QString path = withSeparator(dataDirPath() + name);
    ensureDirExists(path);
    return path;
}

QString lowerFileSuffix(const QString &fileName)
{
    return QFileInfo(fileName).suffix().toLower();
}

QString uniqueFileName(const QString &folder, const QString &base, const QString &extension,
                       bool nameOnly)
{
    // Claiming the name by creating the file (NewOnly fails when it exists) closes the window in
    // which two writers could both see the same name as free. The bound only stops a folder that
    // refuses every file from looping forever.
    for (int n = 0; n < 1000000; ++n) {
        const QString name = base + QString::number(n);
        const QString path = folder + name + QLatin1Char('.') + extension;
        if (QFileInfo::exists(path))
            continue;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return nameOnly ? name : path;
        if (!QFileInfo::exists(path))
            return QString(); // not a name clash: the folder cannot be written to
    }
    return QString();
}

QString sanitizeFileName(const QString &text)
{
    static const QRegularExpression forbidden(QStringLiteral("[/?<>\\\\:*|\"]"));
    static const QRegularExpression control(QStringLiteral("[\\x{0}-\\x{1f}\\x{80}-\\x{9f}]"));
    static const QRegularExpression dotsOnly(QStringLiteral("^\\.+$"));
    // Windows refuses these names in any letter case, so they are matched in any case.
    static const QRegularExpression reserved(
        QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression trailing(QStringLiteral("[. ]+$"));
    QString name = text;
    name.remove(forbidden);
    name.remove(control);
    name.remove(dotsOnly);
    name.remove(reserved);
    name.remove(trailing);
    return name;
}

bool copyDirectory(const QString &source, const QString &target, bool overwrite)
{
    const QDir sourceDir(source);
    if (!sourceDir.exists())
        return false;
    QDir targetDir(target);
    if (targetDir.exists()) {
        if (!overwrite)
            return false;
        targetDir.removeRecursively();
    }
    QDir().mkpath(target);
    const QStringList folders =
        sourceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : folders)
        copyDirectory(sourceDir.filePath(name), QDir(target).filePath(name), overwrite);
    const QStringList files = sourceDir.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QString &name : files)
        QFile::copy(sourceDir.filePath(name), QDir(target).filePath(name));
    return QDir(target).exists();
}

QFileInfoList listFiles(const QString &folder, const QStringList &filters, const QString &exclusion,
                        QDir::SortFlags sortFlags)
{
    QString path = folder;
    if (path.endsWith(QDir::separator()) && path.size() > 1)
        path.chop(1);
    const QDir dir(path);
    const QStringList names = dir.entryList(filters, QDir::Files | QDir::NoSymLinks, sortFlags);
    QFileInfoList result;
    result.reserve(names.size());
    for (const QString &name : names) {
        // Only the name counts: a folder such as ".../off_cache/" must not hide all its files.
        if (!exclusion.isEmpty() && name.contains(exclusion, Qt::CaseInsensitive))
            continue;
        result.append(QFileInfo(path + QDir::separator() + name));
    }
    return result;
}

void removeFilesOlderThan(const QString &folder, const QStringList &filters,
                          const QString &exclusion, const QDateTime &time)
{
    const QFileInfoList files = listFiles(folder, filters, exclusion);
    for (const QFileInfo &file : files) {
        if (!time.isValid() || file.lastModified() < time)
            QFile::remove(file.absoluteFilePath());
    }
}

void limitDirectorySize(const QString &folder, qint64 limit, const QStringList &filters,
                        const QString &exclusion)
{
    if (limit <= 0)
        return;
    QFileInfoList files = listFiles(folder, filters, exclusion, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo &file : qAsConst(files))
        total += file.size();
    while (total > limit && !files.isEmpty()) {
        const QFileInfo oldest = files.takeFirst();
        QFile::remove(oldest.absoluteFilePath());
        total -= oldest.size();
    }
}

qint64 fileSizeOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString fileToBase64(const QString &path)
{
    return QString::fromLatin1(readFileBytes(path).toBase64());
}

bool writeFileThroughTemporary(const QString &path,
                               const std::function<bool(const QString &temporaryPath)> &write)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return false;
    temporary.close();
    if (!write(temporary.fileName()))
        return false;
    // rename() replaces the target in one step, so readers see the old or the new file only.
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    if (std::rename(from.constData(), to.constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file);
}

bool commitSaveFile(QSaveFile &file, QString *error)
{
    if (!file.flush()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QStringList readTextLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QStringList lines;
    QString line;
    while (stream.readLineInto(&line))
        lines.append(line);
    return lines;
}

bool writeTextFile(const QString &path, const QString &text)
{
    return writeFileBytes(path, text.toUtf8());
}

QString writeXmlValues(const QString &iniPath, int indent)
{
    if (!QFileInfo::exists(iniPath))
        return QString();
    QSettings settings(iniPath, QSettings::IniFormat);
    const QString spaces(indent, QLatin1Char(' '));
    QString result;
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        result += spaces + QLatin1String(" <") + group + QLatin1String(">\n");
        settings.beginGroup(group);
        const QStringList keys = settings.childKeys();
        for (const QString &key : keys) {
            result += QStringLiteral("%1  <%2 value=\"%3\"/>\n")
                          .arg(spaces, key, settings.value(key).toString());
        }
        settings.endGroup();
        result += spaces + QLatin1String(" </") + group + QLatin1String(">\n");
    }
    return result;
}
