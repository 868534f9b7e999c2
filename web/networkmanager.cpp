#include "web/networkmanager.h"

#include "core/appconfig.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// RFC 5737 documentation addresses, which reach no one: the settings name the real servers.
const char DefaultServer[] = "192.0.2.10";
const char DefaultSecondServer[] = "198.51.100.10";
const char DefaultFeedUrl[] = "http://www.example.com/gb/get_news_rss.html";

// The settings key of each language that has a server of its own.
const QMap<QString, QString> ServerKeyByLanguage { { QStringLiteral("ru"),
                                                     QStringLiteral("web/server_ru") } };

// "host", "host:port" or "scheme://host:port" as a URL with scheme, host and optional port.
QUrl serverUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    QUrl url = QUrl::fromUserInput(
        trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("http://") + trimmed);
    if (url.scheme() != QLatin1String("https"))
        url.setScheme(QStringLiteral("http"));
    return url;
}

QString authorityOf(const QUrl &url)
{
    return url.authority(QUrl::FullyEncoded);
}

// A service address with a user name or password would carry that login into every address
// built from it, and from there into Qt's error texts and the log: it is refused.
bool refusedServer(const QUrl &url, const QString &source, const QString &fallback)
{
    if (url.userInfo().isEmpty())
        return false;
    qWarning("%s",
             qUtf8Printable(QStringLiteral("Service address from %1 refused: it carries a user "
                                           "name or password. %2 is used instead.")
                                .arg(source, fallback)));
    return true;
}

} // namespace

std::atomic<bool> NetworkManager::s_endsWithApplication { false };

NetworkManager::NetworkManager()
    : m_diskCache(new QNetworkDiskCache)
{
    setServer(QStringLiteral("en"));
}

NetworkManager::~NetworkManager()
{
    delete m_plainManager;
    // Once installed, the cache belongs to the cached access manager, which deletes it.
    if (!m_cachedManager || m_diskCache->parent() != m_cachedManager)
        delete m_diskCache;
    delete m_cachedManager;
}

QString NetworkManager::defaultServer()
{
    return QString::fromLatin1(DefaultServer);
}

QString NetworkManager::defaultSecondServer()
{
    return QString::fromLatin1(DefaultSecondServer);
}

QString NetworkManager::defaultFeedUrl()
{
    return QString::fromLatin1(DefaultFeedUrl);
}

void NetworkManager::setServer(const QString &language)
{
    AppConfig *config = AppConfig::instance();
    const QString key = ServerKeyByLanguage.value(language, QStringLiteral("web/server"));
    QUrl url;
    bool chosen = false;
    const QByteArray forced = qgetenv("LUMIVEX_SERVICE");
    if (!forced.trimmed().isEmpty()) {
        url = serverUrl(QString::fromLocal8Bit(forced));
        chosen = !refusedServer(url, QStringLiteral("LUMIVEX_SERVICE"),
                                QStringLiteral("The setting %1").arg(key));
    }
    // The service named by the environment also carries the relay and the news feed, unless the
    // settings name their own.
    const bool environmentService = chosen;
    if (!chosen) {
        const QString fallback =
            ServerKeyByLanguage.contains(language) ? defaultSecondServer() : defaultServer();
        url = serverUrl(config->stringValue(key, fallback));
        if (refusedServer(url, QStringLiteral("the setting %1").arg(key),
                          QStringLiteral("The default server %1").arg(fallback)))
            url = serverUrl(fallback);
    }
    m_scheme = url.scheme() + QLatin1String("://");
    m_host = authorityOf(url);

    m_rpcUrl = QUrl(QStringLiteral("%1%2/rqx/rpc.php").arg(m_scheme, m_host));
    m_expGetUrl = QStringLiteral("%1%2/rqx/expget.php").arg(m_scheme, m_host)
        + QLatin1String("?login=%1&pass=%2&expid=%3");
    m_accountsUrl = QStringLiteral("%1%2/accounts/ajax.php").arg(m_scheme, m_host);
    QUrl relay;
    relay.setScheme(QStringLiteral("ws"));
    relay.setHost(url.host());
    const int servicePort = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    const int relayPort = environmentService ? servicePort : defaultRelayPort;
    relay.setPort(config->intValue(QStringLiteral("web/relayPort"), relayPort));
    relay.setPath(QStringLiteral("/"));
    m_webSocketUrl = relay;
    m_expReportUrl = QStringLiteral("%1%2/rqx/expreport.php").arg(m_scheme, m_host)
        + QLatin1String("?login=%1&pass=%2&expid=%3&type=qv");
    const QString feed = environmentService ? m_scheme + m_host + QLatin1String("/news/rss")
                                            : defaultFeedUrl();
    m_feedUrl = QUrl(config->stringValue(QStringLiteral("web/feedUrl"), feed));
    emit urlsChanged();
}

QNetworkAccessManager *NetworkManager::accessManager(bool cached)
{
    // Made on first use: an access manager sets up the system's network configuration, which
    // the program's start (up to its login window) does not need.
    NetworkManager *manager = instance();
    if (!cached) {
        if (!manager->m_plainManager) {
            manager->m_plainManager = new QNetworkAccessManager;
            endWithApplication();
        }
        return manager->m_plainManager;
    }
    if (!manager->m_cachedManager) {
        manager->m_cachedManager = new QNetworkAccessManager;
        if (!manager->m_diskCache->cacheDirectory().isEmpty())
            manager->m_cachedManager->setCache(manager->m_diskCache);
        endWithApplication();
    }
    return manager->m_cachedManager;
}

void NetworkManager::endWithApplication()
{
    // Each access manager runs its HTTP connections in a thread of its own, which only its
    // destructor stops. Left to the end of the process, that thread would still serve its
    // connections' timers while the process tears down what they use, and crash it. The
    // managers therefore end with the application object, before Qt's own network state ends:
    // a routine added after the first manager was made (and with it that state) runs first.
    if (s_endsWithApplication.exchange(true))
        return;
    qAddPostRoutine([] {
        s_endsWithApplication = false;
        destroyInstance();
    });
}

QNetworkReply *NetworkManager::get(const QNetworkRequest &request, bool cached)
{
    return accessManager(cached)->get(request);
}

void NetworkManager::clearCache()
{
    instance()->m_diskCache->clear();
}

void NetworkManager::setCacheDirectory(const QString &path)
{
    NetworkManager *manager = instance();
    manager->m_diskCache->setCacheDirectory(path);
    if (manager->m_cachedManager)
        manager->m_cachedManager->setCache(manager->m_diskCache);
}
