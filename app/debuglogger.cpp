#include "app/debuglogger.h"

#include "app/fileutils.h"

#include <QtGui/private/qzipwriter_p.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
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

// Names whose values are secrets; where one name begins another, the longer comes first.
const QLatin1String SecretNames[] = { QLatin1String("logindata"), QLatin1String("password"),
                                      QLatin1String("passwd"), QLatin1String("pass"),
                                      QLatin1String("pwd") };
const QLatin1String Mask("***");

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Length of the secret name that stands at pos as a whole word; 0 when none does.
int secretNameAt(const QString &text, int pos)
{
    const QChar first = text.at(pos).toLower();
    if (first != QLatin1Char('l') && first != QLatin1Char('p'))
        return 0;
    if (pos > 0 && isWordChar(text.at(pos - 1)))
        return 0;
    for (const QLatin1String &name : SecretNames) {
        const int end = pos + name.size();
        if (end > text.size() || text.midRef(pos, name.size()).compare(name, Qt::CaseInsensitive))
            continue;
        if (end < text.size() && isWordChar(text.at(end)))
            continue;
        return name.size();
    }
    return 0;
}

// The quote that opens a value at pos: a quote character, possibly preceded by the backslashes
// that escape it (JSON carried inside a JSON string). Empty when the value is bare.
QString openingQuoteAt(const QString &text, int pos)
{
    int end = pos;
    while (end < text.size() && text.at(end) == QLatin1Char('\\'))
        ++end;
    if (end < text.size() && isQuote(text.at(end)))
        return text.mid(pos, end - pos + 1);
    return QString();
}

// Where the quoted value that starts at pos ends; the end of the text when it is not closed, so
// that an unclosed secret is masked to the end rather than shown.
int quotedValueEnd(const QString &text, int pos, const QString &quote)
{
    const QChar quoteChar = quote.back();
    const int escapes = quote.size() - 1;
    for (int i = pos; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (escapes == 0) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quoteChar)
                return i;
            continue;
        }
        if (c != quoteChar)
            continue;
        int run = 0;
        while (i - run - 1 >= pos && text.at(i - run - 1) == QLatin1Char('\\'))
            ++run;
        if (run == escapes)
            return i - escapes;
    }
    return text.size();
}

bool endsBareValue(QChar c)
{
    static const QString terminators = QStringLiteral("&#\"',;)}]<>\\");
    return c.isSpace() || terminators.contains(c);
}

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
// write or seek, and closing it leaves the save file open for the final commit.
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
            m_failed = true;
            return false;
        }
        return QIODevice::seek(pos);
    }
    qint64 size() const override { return m_target->size(); }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = m_target->write(data, length);
        if (written != length)
            m_failed = true;
        return written;
    }

private:
    QSaveFile *m_target;
    bool m_failed = false;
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

void DebugLogger::clear()
{
    LogLocker lock(m_mutex);
    if (m_logFilePath.isEmpty())
        return;
    QFile file(m_logFilePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.resize(0);
    // The emptied file must not start with a repeat mark.
    m_hasLastMessage = false;
    m_repeatCount = 1;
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
    QSaveFile file(folder + name);
    if (file.open(QIODevice::WriteOnly) && img.save(&file, "PNG"))
        file.commit();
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

bool DebugLogger::saveDebugInfo(const QString &zipPath)
{
    // The archive only replaces an existing file at zipPath once it is complete.
    QSaveFile archive(zipPath);
    ArchiveDevice device(&archive);
    if (!device.open(QIODevice::WriteOnly))
        return false;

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
    if (!complete || device.failed())
        return false;
    return archive.commit();
}

QString DebugLogger::maskCredentials(const QString &text)
{
    QString result;
    int copied = 0;
    int pos = 0;
    const int size = text.size();
    while (pos < size) {
        const int nameLength = secretNameAt(text, pos);
        if (nameLength == 0) {
            ++pos;
            continue;
        }
        // A quoted name ("pass", 'pass', \"pass\") is closed by the same quote.
        int p = pos + nameLength;
        bool quotedName = false;
        if (pos > 0 && isQuote(text.at(pos - 1))) {
            int quoteEnd = p;
            while (quoteEnd < size && text.at(quoteEnd) == QLatin1Char('\\'))
                ++quoteEnd;
            if (quoteEnd < size && text.at(quoteEnd) == text.at(pos - 1)) {
                p = quoteEnd + 1;
                quotedName = true;
            }
        }
        while (p < size && isBlank(text.at(p)))
            ++p;
        // name=value, name: value, "name": value, and Qt's debug form of a map entry,
        // ("name", value).
        const bool separated = p < size
            && (text.at(p) == QLatin1Char('=') || text.at(p) == QLatin1Char(':')
                || (quotedName && text.at(p) == QLatin1Char(',')));
        if (!separated) {
            pos += nameLength;
            continue;
        }
        ++p;
        while (p < size && isBlank(text.at(p)))
            ++p;
        // Qt's debug form of a variant: QVariant(QString, "secret").
        if (text.midRef(p).startsWith(QLatin1String("QVariant("))) {
            const int comma = text.indexOf(QLatin1Char(','), p);
            if (comma >= 0) {
                p = comma + 1;
                while (p < size && isBlank(text.at(p)))
                    ++p;
            }
        }

        int valueStart = p;
        int valueEnd = p;
        int next = p;
        const QString quote = openingQuoteAt(text, p);
        if (!quote.isEmpty()) {
            valueStart = p + quote.size();
            valueEnd = quotedValueEnd(text, valueStart, quote);
            next = qMin(size, valueEnd + quote.size());
        } else {
            while (valueEnd < size && !endsBareValue(text.at(valueEnd)))
                ++valueEnd;
            next = valueEnd;
        }
        if (valueEnd > valueStart) {
            result += text.midRef(copied, valueStart - copied);
            result += Mask;
            copied = valueEnd;
        }
        pos = qMax(next, pos + nameLength);
    }
    if (copied == 0)
        return text;
    result += text.midRef(copied);
    return result;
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
    DebugLogger::instance()->write(debugMessageLine(type, context, text));
    if (type == QtFatalMsg)
        std::abort();
}

void writeDebugLog(const QString &text)
{
    DebugLogger::instance()->write(text);
}
