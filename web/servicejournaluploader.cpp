/*
 * Captures the login, the service address, the timeout and the login data when it is made.
 * uploadExperiment later sends one blocking experiment upload with only these copies, through a
 * network manager and JSON-RPC client that it makes for that call.
 */
#include "web/servicejournaluploader.h"

#include "data/datafile.h"
#include "web/contentsource.h"
#include "web/contentsourcemanager.h"
#include "web/jsonrpchttpclient.h"
#include "web/jsonrpcmessage.h"
#include "web/networkmanager.h"
#include "web/remotecontentsource.h"
#include "web/rpcworker.h"
#include "web/userdata.h"

#include <QJsonObject>
#include <QNetworkAccessManager>

ServiceJournalUploader::ServiceJournalUploader()
    : m_login(UserData::instance()->login())
    , m_endPoint(NetworkManager::instance()->rpcUrl())
    , m_timeout(RemoteContentSource::blockingTimeout())
{
    // The account of the last successful login, which every request source carries.
    const ContentSourceManager *sources = ContentSourceManager::instance();
    // The login data comes from the content source manager's stored account, not from UserData.
    m_loginData = ContentSource::makeLoginData(sources->login(), sources->password());
}

ServiceJournalUploader::~ServiceJournalUploader() = default;

QString ServiceJournalUploader::currentLogin() const
{
    return m_login;
}

int ServiceJournalUploader::uploadExperiment(DataFile *dataFile, int cardId)
{
    QJsonObject params;
    RPCWorker::makeUploadParams(*dataFile, cardId, params);
    // The login data is added to the parameters by hand, since the request goes through a bare
    // JSON-RPC client rather than a content source.
    params.insert(QStringLiteral("logindata"), m_loginData);
    // The manager and the client live only for this call, on the thread that makes it.
    QNetworkAccessManager manager;
    JsonRpcHttpClient client(&manager);
    client.setEndPoint(m_endPoint);
    return RemoteContentSource::intOutcome(client.sendMessageBlocking(
        JsonRpcMessage::createRequest(QStringLiteral("exp_uploadExperiment"), params), m_timeout));
}
