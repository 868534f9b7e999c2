/*
 * Makes content sources that carry the stored account and keeps at most one download source per
 * type in a hash. initialize() creates both download sources and links NetworkManager's URL
 * changes to urlsChanged(), which resets each registered source's address from templateOf().
 * setLoginPassword() hands the account to every registered download source, and
 * createDownloadSource() hands it to each one it returns.
 */
#include "web/contentsourcemanager.h"

#include "core/fileutils.h"
#include "web/networkmanager.h"
#include "web/remotecontentsource.h"
#include "web/remotedownloadsource.h"

#include <utility>

namespace {

const int CacheDays = 14;

// The report type reads the report URL template; any other type reads the experiment one.
QString templateOf(ContentSourceManager::DownloadSourceType type)
{
    NetworkManager *network = NetworkManager::instance();
    return type == ContentSourceManager::REPORT_DOWNLOAD_SOURCE ? network->expReportUrl()
                                                                : network->expGetUrl();
}

} // namespace

ContentSourceManager::ContentSourceManager() = default;

ContentSourceManager::~ContentSourceManager()
{
    // Each deletion reports back through destroyed(); the hash is emptied first.
    const QHash<DownloadSourceType, DownloadSource *> sources =
        std::exchange(m_downloadSources, {});
    qDeleteAll(sources);
}

void ContentSourceManager::initialize()
{
    NetworkManager::setCacheDirectory(dataSubDirPath(QStringLiteral("webcache")));
    ContentSourceManager *manager = instance();
    const QString cache = dataSubDirPath(QStringLiteral("cache"));
    // Made without a parent, so only the manager's destructor deletes them; each drops its files
    // older than CacheDays at once.
    manager->createDownloadSource(cache, EXP_DOWNLOAD_SOURCE)->removeOlderThan(CacheDays);
    manager->createDownloadSource(cache, REPORT_DOWNLOAD_SOURCE)->removeOlderThan(CacheDays);
    // Qt::UniqueConnection keeps a second initialize() from connecting the slot twice.
    connect(NetworkManager::instance(), &NetworkManager::urlsChanged, manager,
            &ContentSourceManager::urlsChanged, Qt::UniqueConnection);
}

ContentSource *ContentSourceManager::createSource(QObject *parent)
{
    ContentSource *source =
        m_sourceFactory ? m_sourceFactory(parent) : new RemoteContentSource(parent);
    // Every source starts with the manager's current account, whether it came from the factory or
    // not.
    source->setLoginPassword(m_login, m_password);
    return source;
}

DownloadSource *ContentSourceManager::createDownloadSource(const QString &cacheDir,
                                                           DownloadSourceType type, QObject *parent)
{
    DownloadSource *source = m_downloadSources.value(type);
    if (!source) {
        // Report files are cached as .json and experiment files as .lvd, and the cache cleanup
        // matches files by this suffix.
        const QString suffix =
            type == REPORT_DOWNLOAD_SOURCE ? QStringLiteral("json") : QStringLiteral("lvd");
        source = new RemoteDownloadSource(cacheDir, type, suffix, templateOf(type), parent);
        m_downloadSources.insert(type, source);
        // A parent may delete it before the manager does.
        connect(source, &QObject::destroyed, this, [this, type, source] {
            // Compared with the registered pointer: once the destructor has emptied the hash, the
            // lookup gives null and nothing is removed.
            if (m_downloadSources.value(type) == source)
                m_downloadSources.remove(type);
        });
    }
    source->setCredentials(m_login, m_password);
    return source;
}

DownloadSource *ContentSourceManager::getDownloadSource(DownloadSourceType type) const
{
    return m_downloadSources.value(type);
}

bool ContentSourceManager::expDownloaded(int id) const
{
    DownloadSource *source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    return source && source->exists(id);
}

QString ContentSourceManager::getExpFileName(int id) const
{
    DownloadSource *source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    return source ? source->getTempCacheFileName(id) : QString();
}

void ContentSourceManager::appendExpToDownloadQueue(int id)
{
    DownloadSource *source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    if (!source || source->exists(id))
        return;
    // A queued id is raised to the head; moveToTop() leaves the running id alone, because it is
    // not in the queue.
    if (source->isDownloading(id))
        source->moveToTop(id);
    else
        source->append(id);
}

void ContentSourceManager::setLoginPassword(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
    for (DownloadSource *source : qAsConst(m_downloadSources))
        source->setCredentials(login, password);
}

void ContentSourceManager::urlsChanged()
{
    // Each registered source gets its own type's new template from NetworkManager.
    for (auto it = m_downloadSources.constBegin(); it != m_downloadSources.constEnd(); ++it)
        it.value()->setUrl(templateOf(it.key()));
}
