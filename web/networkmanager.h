#pragma once

#include "core/singleton.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <atomic>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;
class QNetworkRequest;

// Where the web service lives: the server chosen by the interface language, every service
// address built from it, and the program's shared HTTP access objects.
//
// The servers come from the settings ("web/server" for every language, "web/server_ru" for
// Russian; "host", "host:port" or "https://host:port", plain HTTP unless the scheme says
// otherwise), the relay port from "web/relayPort" and the news feed from "web/feedUrl". The
// environment variable LUMIVEX_SERVICE, when set, replaces both servers (the run command points
// the program at its local service with it) and, unless those settings are made, also gives the
// relay's port and the feed (its "/news/rss"). The defaults are documentation addresses that
// reach no one. An address with a user name or password is refused with a warning in the log:
// the environment's gives way to the setting, a setting's to its default.
class NetworkManager : public Singleton<NetworkManager>
{
    Q_OBJECT

public:
    static constexpr int defaultRelayPort = 8080;

    ~NetworkManager() override;

    // Chooses the server for the language code (exact match) and rebuilds every address;
    // emits urlsChanged() on every call.
    void setServer(const QString &language);

    // The current server's host with its port when it has one.
    QString host() const { return m_host; }
    // The current server's address ("http://host:port/"), against which an address relative to
    // the service is read.
    QUrl serviceUrl() const { return QUrl(m_scheme + m_host + QLatin1Char('/')); }
    QUrl rpcUrl() const { return m_rpcUrl; }
    // Templates with %1 login, %2 password hash and %3 experiment id still in place.
    QString expGetUrl() const { return m_expGetUrl; }
    QString expReportUrl() const { return m_expReportUrl; }
    QString accountsUrl() const { return m_accountsUrl; }
    QUrl webSocketUrl() const { return m_webSocketUrl; }
    QUrl feedUrl() const { return m_feedUrl; }

    static QNetworkAccessManager *accessManager(bool cached = false);
    // The caller owns the reply.
    static QNetworkReply *get(const QNetworkRequest &request, bool cached = false);
    static void clearCache();
    static void setCacheDirectory(const QString &path);

    static QString defaultServer();
    static QString defaultSecondServer();
    static QString defaultFeedUrl();

signals:
    void urlsChanged();

private:
    friend class Singleton<NetworkManager>;
    NetworkManager();

    static void endWithApplication();
    static std::atomic<bool> s_endsWithApplication;

    QString m_scheme;
    QString m_host;
    QUrl m_rpcUrl;
    QString m_expGetUrl;
    QString m_accountsUrl;
    QUrl m_webSocketUrl;
    QString m_expReportUrl;
    QUrl m_feedUrl;
    QNetworkAccessManager *m_plainManager = nullptr;
    QNetworkDiskCache *m_diskCache;
    QNetworkAccessManager *m_cachedManager = nullptr;
};
