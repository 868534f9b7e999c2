#include "core/debuglogger.h"

#include "core/imageutils.h"

#include "core/credentialmask.h"
#include "core/fileutils.h"

#include <QtGui/private/qzipwriter_p.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const int MaxMessageLength = 50000;

// Set while the current thread holds the log mutex. The mutex is not recursive, so a message that
// Qt emits from inside the logger's own file work must not come back into the logger.
thread_local bool t_holdsLog = false;

class LogLocker
{
public:
    explicit LogLocker(QMutex &mutex)
        : m_locker(&mutex)
    {
        t_holdsLog = true;
    }
    ~LogLocker() { t_holdsLog = false; }

private:
    Q_DISABLE_COPY(LogLocker)
    QMutexLocker m_locker;
};

QString levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("Debug");
    case QtWarningMsg:
        return QStringLiteral("Warning");
    case QtCriticalMsg:
        return QStringLiteral("Critical");
    case QtFatalMsg:
        return QStringLiteral("Fatal");
    case QtInfoMsg:
        return QStringLiteral("Info");
    }
    return QString();
}

// QZipWriter neither checks its writes nor leaves its device open after closing the archive, so
// the archive is written through this device: it forwards to a QSaveFile, remembers a failed
// write or seek with the file's reason, and closing it leaves the save file open for the final
// commit.
class ArchiveDevice : public QIODevice
{
public:
    explicit ArchiveDevice(QSaveFile *target)
        : m_target(target)
    { }

    bool open(OpenMode mode) override
    {
        if (!m_target->isOpen() && !m_target->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        return QIODevice::open(mode | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override
    {
        if (!m_target->seek(pos)) {
            fail();
            return false;
        }
        return QIODevice::seek(pos);
    }
    qint64 size() const override { return m_target->size(); }
    bool failed() const { return m_failed; }
    // Why the first write or seek failed.
    QString failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = m_target->write(data, length);
        if (written != length)
            fail();
        return written;
    }

private:
    void fail()
    {
        // A write the disk took in part sets no error of its own: the disk tells why.
        if (!m_failed)
            m_failure = writeFailure(m_target->errorString(),
                                     QFileInfo(m_target->fileName()).absolutePath());
        m_failed = true;
    }

    QSaveFile *m_target;
    bool m_failed = false;
    QString m_failure;
};

} // namespace

DebugLogger::DebugLogger()
{
    // Last, so that a Qt message cannot reach the logger before it is complete.
    qInstallMessageHandler(debugMessageHandler);
}

// The message handler stays installed: a Qt message after this creates a logger without a folder,
// which drops it.
DebugLogger::~DebugLogger() = default;

void DebugLogger::write(const QString &str)
{
    if (t_holdsLog)
        return;
    const QString message = maskCredentials(str);
    LogLocker lock(m_mutex);
    if (m_logFilePath.isEmpty())
        return;
    writeLocked(message);
}

void DebugLogger::writeLocked(const QString &message)
{
    const QString text = message.left(MaxMessageLength);
    if (m_buffering) {
        if (!m_buffer.isEmpty())
            m_buffer += QLatin1Char('\n');
        m_buffer += text;
        return;
    }

    QFile file(m_logFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    if (file.size() > m_rotationLimit) {
        // Close the line of repeat marks in the file that moves aside; the new file starts with
        // a full line.
        if (m_hasLastMessage && m_repeatCount > 1)
            file.write("\n");
        m_hasLastMessage = false;
        m_repeatCount = 1;
        file.close();
        if (QFile::exists(m_oldLogFilePath))
            QFile::remove(m_oldLogFilePath);
        // When the move fails, truncating would lose the whole log: drop this message instead
        // and try again with the next one.
        if (!QFile::rename(m_logFilePath, m_oldLogFilePath))
            return;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
    }

    const QDateTime now = QDateTime::currentDateTime();
    QString chunk;
    if (m_hasLastMessage && message == m_lastMessage) {
        chunk = now.toString(QStringLiteral("ss:zzz")) + QLatin1String("|.|");
        ++m_repeatCount;
    } else {
        if (m_repeatCount > 1)
            chunk = QStringLiteral("\n");
        chunk += now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")) + QLatin1Char('|') + text
            + QLatin1Char('\n');
        m_lastMessage = text;
        m_hasLastMessage = true;
        m_repeatCount = 1;
    }
    file.write(chunk.toUtf8());
}

bool DebugLogger::clear()
{
    LogLocker lock(m_mutex);
    if (m_logFilePath.isEmpty())
        return false;
    QFile file(m_logFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(0))
        return false;
    // The emptied file must not start with a repeat mark.
    m_hasLastMessage = false;
    m_repeatCount = 1;
    return true;
}

QString DebugLogger::lastLogLines(int numlines)
{
    LogLocker lock(m_mutex);
    if (m_logFilePath.isEmpty())
        return QString();
    QFile file(m_logFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const int keep = qMax(0, numlines);
    if (lines.size() > keep)
        lines.erase(lines.begin(), lines.end() - keep);
    return lines.join(QLatin1Char('\n'));
}

void DebugLogger::setLogFolder(const QString &name)
{
    const QString folderPath = name.isEmpty() ? QString() : dataSubDirPath(name);
    LogLocker lock(m_mutex);
    m_logFolderPath = folderPath;
    m_logFilePath = folderPath.isEmpty() ? QString() : folderPath + m_logFileName;
    m_oldLogFilePath = folderPath.isEmpty() ? QString() : folderPath + m_oldLogFileName;
    // A new file starts with a full line.
    m_hasLastMessage = false;
    m_repeatCount = 1;
}

QString DebugLogger::logFolderPath() const
{
    QString path;
    {
        LogLocker lock(m_mutex);
        path = m_logFolderPath;
    }
    if (!path.isEmpty())
        ensureDirExists(path);
    return path;
}

QString DebugLogger::logFilePath() const
{
    LogLocker lock(m_mutex);
    return m_logFilePath;
}

void DebugLogger::startBuffering()
{
    LogLocker lock(m_mutex);
    m_buffer.clear();
    m_buffering = true;
}

void DebugLogger::flushBuffer()
{
    LogLocker lock(m_mutex);
    // Without a start there is nothing collected; writing the old buffer again would repeat it.
    if (!m_buffering)
        return;
    m_buffering = false;
    if (m_logFilePath.isEmpty())
        return;
    // Under the same lock, so that no other writer's message lands between the end of buffering
    // and the buffered entry.
    writeLocked(m_buffer);
}

void DebugLogger::writeImage(const QImage &img, const QString &prefix)
{
    const QString folder = logFolderPath();
    if (folder.isEmpty())
        return;
    const QString name = prefix
        + QDateTime::currentDateTime().toString(QStringLiteral("hh_mm_ss_zzz"))
        + QLatin1String(".png");
    pruneImages(folder);
    writePictureFile(img, folder + name, "PNG");
    write(QStringLiteral("Image: %1 (%2x%3)").arg(name).arg(img.width()).arg(img.height()));
}

void DebugLogger::pruneImages(const QString &folder)
{
    // The order in which the pictures were made: their birth time, or the modification time
    // where the file system keeps no birth time.
    const auto madeAt = [](const QFileInfo &info) {
        const QDateTime born = info.birthTime();
        return born.isValid() ? born : info.lastModified();
    };
    QFileInfoList images = listFiles(folder, { QStringLiteral("*.png") }, QString(), QDir::NoSort);
    std::stable_sort(images.begin(), images.end(), [&](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime madeA = madeAt(a);
        const QDateTime madeB = madeAt(b);
        if (madeA != madeB)
            return madeA < madeB;
        if (a.lastModified() != b.lastModified())
            return a.lastModified() < b.lastModified();
        return a.fileName() < b.fileName();
    });
    for (int i = 0; images.size() - i >= m_keptImages; ++i) {
        const QString path = images.at(i).absoluteFilePath();
        if (QFile::exists(path))
            QFile::remove(path);
    }
}

QString DebugLogger::updaterLogFilePath()
{
    const QString sep = QDir::separator();
    return QDir::toNativeSeparators(
               QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        + sep + QLatin1String("Tobrik") + sep + QLatin1String("Fernlift") + sep
        + QLatin1String("app.log");
}

bool DebugLogger::saveDebugInfo(const QString &zipPath, QString *error)
{
    // The archive only replaces an existing file at zipPath once it is complete.
    QSaveFile archive(zipPath);
    ArchiveDevice device(&archive);
    if (!device.open(QIODevice::WriteOnly)) {
        if (error)
            *error = archive.errorString();
        return false;
    }

    bool complete = true;
    {
        QZipWriter zip(&device);
        zip.setCompressionPolicy(QZipWriter::AutoCompress);

        const QString folder = logFolderPath();
        if (!folder.isEmpty()) {
            const QFileInfoList files =
                listFiles(folder, { QStringLiteral("*.png"), QStringLiteral("*.txt") }, QString(),
                          QDir::Name);
            for (const QFileInfo &info : files) {
                QByteArray data;
                QFile::Permissions permissions;
                {
                    // A write must not rotate "debug.txt" while it is being read.
                    LogLocker lock(m_mutex);
                    QFile file(info.absoluteFilePath());
                    if (!file.open(QIODevice::ReadOnly))
                        continue;
                    permissions = file.permissions();
                    data = file.readAll();
                    if (file.error() != QFileDevice::NoError)
                        continue;
                }
                zip.setCreationPermissions(permissions);
                zip.addFile(info.fileName(), data);
            }
        }

        QFile updaterLog(updaterLogFilePath());
        if (updaterLog.open(QIODevice::ReadOnly)) {
            const QByteArray data = updaterLog.readAll();
            if (updaterLog.error() == QFileDevice::NoError) {
                zip.setCreationPermissions(updaterLog.permissions());
                zip.addFile(QStringLiteral("app.log"), data);
            }
        }

        zip.close();
        complete = zip.status() == QZipWriter::NoError;
    }
    if (!complete || device.failed()) {
        if (error)
            *error = device.failure();
        return false;
    }
    return commitSaveFile(archive, error);
}

QString debugMessageLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QString line = QStringLiteral("Qt %1: %2").arg(levelName(type), text);
    QString location;
    if (context.file && *context.file)
        location = QStringLiteral("%1:%2").arg(QString::fromUtf8(context.file)).arg(context.line);
    if (context.function && *context.function) {
        if (!location.isEmpty())
            location += QLatin1String(", ");
        location += QString::fromUtf8(context.function);
    }
    if (!location.isEmpty())
        line += QLatin1String(" (") + location + QLatin1Char(')');
    return line;
}

void debugMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QString line = debugMessageLine(type, context, text);
    DebugLogger::instance()->write(line);
    if (type == QtFatalMsg) {
        // The program ends here: whoever started it learns why, not only the log.
        std::fprintf(stderr, "%s\n", maskCredentials(line).toLocal8Bit().constData());
        std::fflush(stderr);
        std::abort();
    }
}

void writeDebugLog(const QString &text)
{
    DebugLogger::instance()->write(text);
}
