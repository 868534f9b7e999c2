#include "web/remotedownloadsource.h"

#include "core/credentialmask.h"
#include "web/networkmanager.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

int g_transferTimeout = RemoteDownloadSource::defaultTransferTimeout;

} // namespace

void RemoteDownloadSource::setTransferTimeout(int msecs)
{
    g_transferTimeout = msecs > 0 ? msecs : defaultTransferTimeout;
}

RemoteDownloadSource::RemoteDownloadSource(const QString &cacheDir, Kind kind,
                                           const QString &suffix, const QString &urlTemplate,
                                           QObject *parent)
    : DownloadSource(cacheDir, kind, suffix, parent)
    , m_urlTemplate(urlTemplate)
{ }

RemoteDownloadSource::~RemoteDownloadSource()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

void RemoteDownloadSource::setUrl(const QString &urlTemplate)
{
    m_urlTemplate = urlTemplate;
}

QString RemoteDownloadSource::downloadUrl(int id) const
{
    // One pass, so that a login holding "%2" is not filled again; the values are
    // percent-encoded, so that they cannot add or change query parameters.
    return m_urlTemplate.arg(QString::fromLatin1(QUrl::toPercentEncoding(login())),
                             QString::fromLatin1(QUrl::toPercentEncoding(password())),
                             QString::number(id));
}

void RemoteDownloadSource::start()
{
    QNetworkRequest request(QUrl(downloadUrl(currentId())));
    request.setTransferTimeout(g_transferTimeout);
    m_read = BoundedRead(BoundedRead::Download);
    m_reply = NetworkManager::get(request, false);
    // The announced size is known with the headers, before any of the body.
    connect(m_reply, &QNetworkReply::metaDataChanged, this,
            &RemoteDownloadSource::downloadReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            &RemoteDownloadSource::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &RemoteDownloadSource::downloadFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &RemoteDownloadSource::downloadReadyRead);
}

void RemoteDownloadSource::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (m_reply && m_read.check(m_reply, bytesReceived)) {
        endWith(true, m_read.error(), true);
        return;
    }
    reportProgress(bytesReceived, bytesTotal);
}

void RemoteDownloadSource::downloadReadyRead()
{
    if (!m_reply)
        return;
    const QByteArray bytes = m_read.read(m_reply);
    if (m_read.passed())
        endWith(true, m_read.error(), true);
    else if (!bytes.isEmpty())
        writePartial(bytes);
}

void RemoteDownloadSource::downloadFinished()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        // Qt's error texts quote the whole address with the password hash.
        endWith(true, maskCredentials(m_reply->errorString()), false);
        return;
    }
    const QByteArray bytes = m_read.read(m_reply);
    if (m_read.passed()) {
        endWith(true, m_read.error(), false);
        return;
    }
    writePartial(bytes);
    endWith(false, QString(), false);
}

void RemoteDownloadSource::endWith(bool isError, const QString &error, bool abort)
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (abort) {
        reply->disconnect(this);
        reply->abort();
    }
    reply->deleteLater();
    finishDownload(isError, error);
}
