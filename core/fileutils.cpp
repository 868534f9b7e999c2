#include "fileutils.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <memory>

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

namespace {

// Why the disk refuses bytes in the folder, or empty when it takes them: for writers that do
// not say why their writes failed (a library, a printer, and Qt's own save file, which says
// "Unknown error" for a write that failed while it was buffered). What is written here is
// removed again.
QString diskRefusal(const QString &folder)
{
    QTemporaryFile file(folder + QStringLiteral("/.probe.XXXXXX"));
    if (!file.open())
        return file.errorString();
    // More than a writer's buffer: a disk that refused one has no room for this either. The
    // system takes what fits and says why at the write after.
    const QByteArray block(1024 * 1024, '\0');
    for (qint64 left = block.size(); left > 0;) {
        const qint64 written = file.write(block.constData(), left);
        if (written <= 0)
            return file.errorString();
        left -= written;
    }
    return file.flush() ? QString() : file.errorString();
}

// A new, empty file beside the target with the permissions any new file gets there (a temporary
// file's are the owner's only), or null.
std::unique_ptr<QFile> newFileBeside(const QFileInfo &target, QString *error)
{
    auto file = std::make_unique<QFile>();
    for (int attempt = 0; attempt < 100; ++attempt) {
        file->setFileName(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                          + QLatin1Char('.')
                          + QString::number(QRandomGenerator::global()->generate(), 36));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file->close();
            return file;
        }
        if (!file->exists())
            break;
    }
    if (error)
        *error = file->errorString();
    return nullptr;
}

} // namespace

bool writeFileThroughTemporary(const QString &path, const TemporaryFileWriter &write,
                               const std::function<bool(QIODevice *written)> &complete,
                               QString *error)
{
    const QFileInfo target(path);
    QString reason;
    const std::unique_ptr<QFile> temporary = newFileBeside(target, &reason);
    bool written = temporary != nullptr;
    if (written) {
        written = write(temporary->fileName(), &reason);
        // A writer may ignore a write that failed and report success over a cut file.
        if (written && complete) {
            QFile file(temporary->fileName());
            written = file.open(QIODevice::ReadOnly) && complete(&file);
        }
        if (!written) {
            // The system's reason comes first: a writer's own text rarely tells it.
            const QString refusal = diskRefusal(target.absolutePath());
            if (!refusal.isEmpty())
                reason = refusal;
        }
    }
    if (written && target.exists())
        QFile::setPermissions(temporary->fileName(), QFile::permissions(target.absoluteFilePath()));
    // rename() replaces the target in one step, so readers see the old or the new file only.
    if (written) {
        const QByteArray from = QFile::encodeName(temporary->fileName());
        const QByteArray to = QFile::encodeName(target.absoluteFilePath());
        written = std::rename(from.constData(), to.constData()) == 0;
        if (!written)
            reason = qt_error_string(errno);
    }
    if (!written) {
        if (temporary)
            temporary->remove();
        if (error)
            *error = reason;
    }
    return written;
}

bool isWholePdf(QIODevice *file)
{
    // The writer ends the file with "startxref", the table's offset and "%%EOF".
    const qint64 size = file->size();
    const qint64 tail = qMin<qint64>(size, 1024);
    if (!file->seek(size - tail))
        return false;
    const QByteArray end = file->read(tail).trimmed();
    if (!end.endsWith("%%EOF"))
        return false;
    const int at = end.lastIndexOf("startxref");
    if (at < 0)
        return false;
    bool number = false;
    const qint64 offset =
        end.mid(at + 9, end.size() - 5 - at - 9).trimmed().toLongLong(&number);
    if (!number || offset < 0 || offset >= size || !file->seek(offset))
        return false;
    return file->read(4) == "xref";
}

bool isWholeZip(QIODevice *file)
{
    // The archive ends with its end record: signature, four counts, the central directory's
    // size and offset, and a comment of the stated length. The directory stands right before
    // the record and starts with its own signature.
    constexpr int record = 22;
    const qint64 size = file->size();
    const qint64 tail = qMin<qint64>(size, record + 0xFFFF);
    if (tail < record || !file->seek(size - tail))
        return false;
    const QByteArray end = file->read(tail);
    const int at = end.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (at < 0 || at + record > end.size())
        return false;
    const char *fields = end.constData() + at;
    const qint64 directorySize = qFromLittleEndian<quint32>(fields + 12);
    const qint64 directoryOffset = qFromLittleEndian<quint32>(fields + 16);
    const int comment = qFromLittleEndian<quint16>(fields + 20);
    const qint64 recordOffset = size - tail + at;
    if (recordOffset + record + comment != size
        || directoryOffset + directorySize != recordOffset || !file->seek(directoryOffset))
        return false;
    return directorySize == 0 || file->read(4) == QByteArray("PK\x01\x02", 4);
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

QString writeFailure(const QString &reason, const QString &folder)
{
    static const QString unknown = QFile().errorString();
    if (!reason.isEmpty() && reason != unknown)
        return reason;
    const QString refusal = diskRefusal(folder);
    return refusal.isEmpty() ? reason : refusal;
}

bool copyFileThroughSave(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(block.data(), block.size());
        if (read < 0) {
            if (error)
                *error = in.errorString();
            out.cancelWriting();
            return false;
        }
        if (read == 0)
            break;
        if (out.write(block.constData(), read) != read) {
            if (error)
                *error = writeFailure(out.errorString(), QFileInfo(target).absolutePath());
            out.cancelWriting();
            return false;
        }
    }
    return commitSaveFile(out, error);
}

QString writeRefusal(const QString &path)
{
    QFile file(path);
    if (file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    return diskRefusal(QFileInfo(path).absolutePath());
}

bool commitSaveFile(QSaveFile &file, QString *error)
{
    const QString folder = QFileInfo(file.fileName()).absolutePath();
    if (!file.flush()) {
        if (error)
            *error = writeFailure(file.errorString(), folder);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = writeFailure(file.errorString(), folder);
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
