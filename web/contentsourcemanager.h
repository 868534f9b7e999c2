#pragma once

#include "core/singleton.h"

#include <QHash>
#include <QString>

#include <functional>

class ContentSource;
class DownloadSource;

// The factory of the program's content sources (every source it makes already carries the
// account of the last successful login) and the registry of the two download sources.
class ContentSourceManager : public Singleton<ContentSourceManager>
{
    Q_OBJECT

public:
    enum DownloadSourceType { EXP_DOWNLOAD_SOURCE = 0, REPORT_DOWNLOAD_SOURCE = 1 };
    Q_ENUM(DownloadSourceType)

    ~ContentSourceManager() override;

    // The start-up step, once, before the login window: the web cache's folder and both
    // download sources in the data folder "cache", each rid of files older than 14 days.
    static void initialize();

    // A new source with the given parent (the caller owns it when the parent is null).
    Q_INVOKABLE ContentSource *createSource(QObject *parent = nullptr);
    // Tests put a source of their own in place of the remote one; an empty factory restores it.
    using SourceFactory = std::function<ContentSource *(QObject *parent)>;
    void setSourceFactory(SourceFactory factory) { m_sourceFactory = std::move(factory); }

    // Registers the download source of a type on first call; later calls return it unchanged
    // (only the account is handed to it again).
    Q_INVOKABLE DownloadSource *createDownloadSource(const QString &cacheDir,
                                                     DownloadSourceType type,
                                                     QObject *parent = nullptr);
    Q_INVOKABLE DownloadSource *
    getDownloadSource(DownloadSourceType type = EXP_DOWNLOAD_SOURCE) const;
    Q_INVOKABLE bool expDownloaded(int id) const;
    Q_INVOKABLE QString getExpFileName(int id) const;
    // Asks for an experiment file: nothing when it is cached, else it goes to the queue's head.
    Q_INVOKABLE void appendExpToDownloadQueue(int id);

    // The account after a successful login, also handed to the download sources; content
    // sources that exist keep their own.
    void setLoginPassword(const QString &login, const QString &password);
    QString login() const { return m_login; }
    QString password() const { return m_password; }

public slots:
    void urlsChanged();

private:
    friend class Singleton<ContentSourceManager>;
    ContentSourceManager();

    QHash<DownloadSourceType, DownloadSource *> m_downloadSources;
    QString m_login;
    QString m_password;
    SourceFactory m_sourceFactory;
};
