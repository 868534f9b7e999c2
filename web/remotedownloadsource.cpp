#include "web/remotedownloadsource.h"

#include "core/debuglogger.h"
#include "web/networkmanager.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

int g_transferTimeout = RemoteDownloadSource::defaultTransferTimeout;

} // namespace

QString RemoteDownloadSource::failureText(QNetworkReply::NetworkError error, int httpStatus,
                                          const QString &reason)
{
    switch (httpStatus) {
    case 0:
        break;
    case 404:
    case 410:
        return tr("This experiment was not found on the web service.");
    case 409:
        return tr("This experiment has not been calculated yet.");
    case 422:
        return reason.isEmpty()
            ? tr("The web service could not calculate this experiment.")
            : tr("The web service could not calculate this experiment: %1").arg(reason);
    case 503:
        return tr("This experiment has not been calculated yet, or the web service is busy. "
                  "Please try again in a moment.");
    case 401:
    case 403:
        return tr("The web service refused the download. Please log in again.");
    default:
        return tr("The web service could not send this experiment (error %1).").arg(httpStatus);
    }
    // No answer of the service: the connection itself failed, or the transfer timed out (Qt
    // reports the timeout as a cancelled operation).
    if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
        return tr("The web service did not answer in time. Please check the internet "
                  "connection.");
    return tr("The web service could not be reached. Please check the internet connection.");
}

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
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString reason =
            m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        // The user reads what happened; the address (with the password hash, which the log
        // masks) and Qt's own text are for the debug log.
        DebugLogger::instance()->write(QStringLiteral("Download of %1 from %2 failed: %3 (%4)")
                                           .arg(currentId())
                                           .arg(m_reply->url().toString(), m_reply->errorString())
                                           .arg(int(m_reply->error())));
        endWith(true, failureText(m_reply->error(), status, reason), false);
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
