#include "web/downloadsource.h"

#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "web/textends.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTimer>

namespace {

DownloadSource::FreeSpaceProbe &freeSpaceProbe()
{
    static DownloadSource::FreeSpaceProbe probe;
    return probe;
}

const QString OfflinePrefix = QStringLiteral("off_");

// How much of a file's text, white space aside, its completeness test reads at either end: more
// than the longest mark it looks for.
constexpr int EndLength = 16;
constexpr qint64 EndChunk = 4096;

// The first and the last EndLength characters of a file's text without the white space around
// it, read from the file's two ends in chunks (a data file holds its pictures and runs to
// megabytes; only its ends tell whether it arrived whole). A chunk may cut a character in two:
// one character more than needed is read beyond the kept ones, so that a cut one is never kept.
bool readEnds(QFile &file, QString &head, QString &tail)
{
    const qint64 size = file.size();
    QByteArray bytes;
    for (qint64 read = 0;;) {
        const QByteArray chunk = file.read(EndChunk);
        if (chunk.isEmpty() && read < size)
            return false;
        bytes += chunk;
        read += chunk.size();
        const QString text = QString::fromUtf8(bytes);
        const int start = TextEnds::firstNonSpace(text);
        if (text.size() - start > EndLength || read >= size) {
            head = text.mid(start, EndLength);
            break;
        }
    }
    bytes.clear();
    for (qint64 from = size;;) {
        const qint64 to = from;
        from = qMax(qint64(0), from - EndChunk);
        if (!file.seek(from))
            return false;
        const QByteArray chunk = file.read(to - from);
        if (chunk.size() != to - from)
            return false;
        bytes.prepend(chunk);
        const QString text = QString::fromUtf8(bytes);
        const int end = TextEnds::endOfNonSpace(text);
        if (end > EndLength || from == 0) {
            tail = text.left(end).right(EndLength);
            break;
        }
    }
    return true;
}

} // namespace

void DownloadSource::setFreeSpaceProbe(FreeSpaceProbe probe)
{
    freeSpaceProbe() = std::move(probe);
}

qint64 DownloadSource::freeSpace(const QString &folder)
{
    if (freeSpaceProbe())
        return freeSpaceProbe()(folder);
    return QStorageInfo(folder).bytesFree();
}

DownloadSource::DownloadSource(const QString &cacheDir, Kind kind, const QString &suffix,
                               QObject *parent)
    : QObject(parent)
    , m_cacheDir(cacheDir)
    , m_suffix(suffix)
    , m_kind(kind)
{
    m_cacheLimit = qBound(qint64(0), freeSpace(m_cacheDir) / 5, maxCacheLimit);
}

DownloadSource::~DownloadSource() = default;

void DownloadSource::setUrl(const QString &) { }

QString DownloadSource::downloadUrl(int) const
{
    return QString();
}

void DownloadSource::setCredentials(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
}

int DownloadSource::currentId() const
{
    QMutexLocker locker(&m_lock);
    return m_currentId;
}

QString DownloadSource::getTempCacheFileName(int id) const
{
    return m_cacheDir + QString::number(id) + QLatin1Char('.') + m_suffix;
}

bool DownloadSource::isComplete(const QString &content) const
{
    const QString text = content.trimmed();
    return hasCompleteEnds(text, text);
}

bool DownloadSource::hasCompleteEnds(const QString &head, const QString &tail) const
{
    if (m_kind == ContentSourceManager::REPORT_DOWNLOAD_SOURCE)
        return head.startsWith(QLatin1Char('{')) && tail.endsWith(QLatin1Char('}'));
    return head.startsWith(QLatin1String("<lumivex"), Qt::CaseInsensitive)
        && tail.endsWith(QLatin1String("</lumivex>"), Qt::CaseInsensitive);
}

bool DownloadSource::exists(int id)
{
    QMutexLocker locker(&m_lock);
    // The download in progress writes beside its target; until it ends there is nothing to use.
    if (id == m_currentId)
        return false;
    QFile file(getTempCacheFileName(id));
    if (!file.exists())
        return false;
    // A file that cannot be read is of no use to anyone who asks for it.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString head;
    QString tail;
    const bool read = readEnds(file, head, tail);
    file.close();
    if (!read)
        return false;
    if (hasCompleteEnds(head, tail))
        return true;
    file.remove();
    return false;
}

bool DownloadSource::isDownloading(int id) const
{
    QMutexLocker locker(&m_lock);
    return id == m_currentId || m_queue.contains(id);
}

void DownloadSource::append(int id)
{
    bool startNow = false;
    {
        QMutexLocker locker(&m_lock);
        if (m_queue.contains(id) || id == m_currentId)
            return;
        m_queue.prepend(id);
        startNow = m_queue.size() == 1 && !m_cacheFile;
    }
    emit added(id);
    if (startNow)
        QTimer::singleShot(0, this, &DownloadSource::startNextDownload);
}

void DownloadSource::moveToTop(int id)
{
    QMutexLocker locker(&m_lock);
    const int index = m_queue.indexOf(id);
    if (index > 0)
        m_queue.move(index, 0);
}

void DownloadSource::clearCache()
{
    removeFilesOlderThan(m_cacheDir, { QStringLiteral("*.") + m_suffix }, OfflinePrefix,
                         QDateTime());
}

void DownloadSource::removeOlderThan(int days)
{
    removeFilesOlderThan(m_cacheDir, { QStringLiteral("*.") + m_suffix }, OfflinePrefix,
                         QDateTime::currentDateTime().addDays(-days));
}

void DownloadSource::pruneCache()
{
    const qint64 free = freeSpace(m_cacheDir);
    const qint64 target = free < m_cacheLimit / 5 ? m_cacheLimit / 5 : m_cacheLimit;
    limitDirectorySize(m_cacheDir, target, { QStringLiteral("*.") + m_suffix }, OfflinePrefix);
}

void DownloadSource::startNextDownload()
{
    for (;;) {
        int id = -1;
        {
            QMutexLocker locker(&m_lock);
            // One download at a time; the end of the running one starts the next.
            if (m_queue.isEmpty() || m_cacheFile)
                return;
            id = m_queue.takeFirst();
            m_currentId = id;
            m_lastPercent = -1;
            m_writeFailed = false;
        }
        pruneCache();
        auto file = std::make_unique<QSaveFile>(getTempCacheFileName(id));
        if (file->open(QIODevice::WriteOnly)) {
            {
                QMutexLocker locker(&m_lock);
                m_cacheFile = std::move(file);
                m_writtenEnds = std::make_unique<TextEnds>(EndLength);
            }
            emit started(id);
            start();
            return;
        }
        DebugLogger::instance()->write(QStringLiteral("Problem opening save file '%1': %2")
                                           .arg(file->fileName(), file->errorString()));
        {
            QMutexLocker locker(&m_lock);
            m_currentId = -1;
        }
        // Whoever waits for this id learns that it will not come.
        emit finished(id, true, storingFailedText());
    }
}

bool DownloadSource::writePartial(const QByteArray &bytes)
{
    QMutexLocker locker(&m_lock);
    if (m_cacheFile && m_cacheFile->write(bytes) == bytes.size()) {
        m_writtenEnds->add(bytes);
        return true;
    }
    m_writeFailed = true;
    return false;
}

void DownloadSource::reportProgress(qint64 received, qint64 total)
{
    if (total <= 0)
        return;
    const int percent = int(received * 100 / total);
    int id = -1;
    {
        QMutexLocker locker(&m_lock);
        if (percent == m_lastPercent)
            return;
        m_lastPercent = percent;
        id = m_currentId;
    }
    emit downloading(id, percent);
}

QString DownloadSource::cutShortText()
{
    return tr("The download of this experiment was cut short. Please check the internet "
              "connection and try again.");
}

QString DownloadSource::storingFailedText()
{
    return tr("The downloaded file could not be stored on this computer.");
}

void DownloadSource::finishDownload(bool isError, const QString &errorString)
{
    int id = -1;
    bool failed = isError;
    QString error = errorString;
    // Why the file could not be kept, for the debug log; the user reads storingFailedText.
    QString storeError;
    // What came in place of a complete file, for the debug log.
    QString incomplete;
    {
        QMutexLocker locker(&m_lock);
        id = m_currentId;
        if (!failed && m_writeFailed) {
            failed = true;
            storeError = QStringLiteral("Problem writing file '%1'").arg(getTempCacheFileName(id));
        }
        if (!failed && m_writtenEnds
            && !hasCompleteEnds(m_writtenEnds->head(), m_writtenEnds->tail())) {
            failed = true;
            incomplete = QStringLiteral("Download of %1 from %2 failed: no complete file came (it "
                                        "begins with \"%3\" and ends with \"%4\")")
                             .arg(id)
                             .arg(downloadUrl(id), m_writtenEnds->head().simplified(),
                                  m_writtenEnds->tail().simplified());
        }
        m_writtenEnds.reset();
        if (m_cacheFile) {
            if (failed) {
                m_cacheFile->cancelWriting();
            } else if (!commitSaveFile(*m_cacheFile, &storeError)) {
                failed = true;
            }
            m_cacheFile.reset();
        }
        m_currentId = -1;
    }
    if (!storeError.isEmpty()) {
        DebugLogger::instance()->write(storeError);
        error = storingFailedText();
    } else if (!incomplete.isEmpty()) {
        DebugLogger::instance()->write(incomplete);
        error = cutShortText();
    }
    emit finished(id, failed, error);
    startNextDownload();
}
