#pragma once

#include "web/contentsourcemanager.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSaveFile;
class TextEnds;

// One kind of downloaded file (experiment data files or report data) kept in a local cache:
// the queue of experiment ids still to fetch (the latest request first), the completeness test
// of a cached file, and the cache's size and age limits. Files whose names begin with "off_"
// (offline experiments) share the folder and are never pruned or cleared here.
//
// Every queued id ends with exactly one finished(), also when its file cannot be written; its
// error text is for the user, in words (the details go to the debug log). A download is written
// beside its target and replaces it only when it succeeded, so a failed or cut-off download never
// damages a file that was there. A download that ended without a complete file (a body cut off
// where the transfer could not tell, a page in place of the file) failed: taken as a success, it
// would be deleted by the next exists() and asked for again at once, without end.
class DownloadSource : public QObject
{
    Q_OBJECT

public:
    using Kind = ContentSourceManager::DownloadSourceType;

    // Bytes free on the volume of a folder; replaceable for tests.
    using FreeSpaceProbe = std::function<qint64(const QString &folder)>;
    static void setFreeSpaceProbe(FreeSpaceProbe probe);
    static qint64 freeSpace(const QString &folder);

    static constexpr qint64 maxCacheLimit = qint64(300) * 1048576;

    DownloadSource(const QString &cacheDir, Kind kind, const QString &suffix,
                   QObject *parent = nullptr);
    ~DownloadSource() override;

    virtual void setUrl(const QString &urlTemplate);
    // The address an id is downloaded from (empty in the base).
    virtual QString downloadUrl(int id) const;
    void setCredentials(const QString &login, const QString &password);

    QString cacheDir() const { return m_cacheDir; }
    QString suffix() const { return m_suffix; }
    Kind kind() const { return m_kind; }
    qint64 cacheLimit() const { return m_cacheLimit; }
    int currentId() const;

    Q_INVOKABLE QString getTempCacheFileName(int id) const;
    // A complete cached file is there. An incomplete one is deleted; the file of the download
    // in progress is left alone and does not count.
    Q_INVOKABLE bool exists(int id);
    Q_INVOKABLE bool isDownloading(int id) const;
    // Puts a new id at the head of the queue; an id queued or in progress changes nothing.
    Q_INVOKABLE void append(int id);
    Q_INVOKABLE void moveToTop(int id);

    void clearCache();
    void removeOlderThan(int days);
    bool isComplete(const QString &content) const;
    // The same test on the text's two ends without the white space around it (the first and the
    // last few characters).
    bool hasCompleteEnds(const QString &head, const QString &tail) const;

signals:
    void added(int id);
    void started(int id);
    void downloading(int id, int percent);
    void finished(int id, bool iserror, const QString &errorstring);

protected slots:
    void startNextDownload();

protected:
    // Starts fetching the current id into the open partial file.
    virtual void start() = 0;

    QString login() const { return m_login; }
    QString password() const { return m_password; }
    // Called by the subclass with each chunk of the body.
    bool writePartial(const QByteArray &bytes);
    // Ends the current download: keeps the file when there was no error, then goes on.
    void finishDownload(bool isError, const QString &errorString);
    void reportProgress(qint64 received, qint64 total);
    // What the user reads when a download broke off before the whole file came.
    static QString cutShortText();

private:
    void pruneCache();
    // What the user reads when a downloaded file cannot be kept in the cache (the reason, which
    // names the file, goes to the debug log).
    static QString storingFailedText();

    QList<int> m_queue;
    const QString m_cacheDir;
    qint64 m_cacheLimit = 0;
    const QString m_suffix;
    const Kind m_kind;
    QString m_login;
    QString m_password;
    int m_currentId = -1;
    int m_lastPercent = -1;
    bool m_writeFailed = false;
    mutable QMutex m_lock;
    std::unique_ptr<QSaveFile> m_cacheFile;
    // The two ends of what the current download wrote, for its completeness.
    std::unique_ptr<TextEnds> m_writtenEnds;
};
