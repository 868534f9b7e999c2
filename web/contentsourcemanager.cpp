#include "web/contentsourcemanager.h"

#include "app/fileutils.h"
#include "web/networkmanager.h"
#include "web/remotecontentsource.h"

ContentSourceManager::ContentSourceManager() = default;

ContentSourceManager::~ContentSourceManager() = default;

void ContentSourceManager::initialize()
{
    NetworkManager::setCacheDirectory(dataSubDirPath(QStringLiteral("webcache")));
    instance();
}

ContentSource *ContentSourceManager::createSource(QObject *parent)
{
    auto *source = new RemoteContentSource(parent);
    source->setLoginPassword(m_login, m_password);
    return source;
}

void ContentSourceManager::setLoginPassword(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
}
