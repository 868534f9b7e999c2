#include "web/remotedownloadsource.h"

#include "core/debuglogger.h"
#include "web/networkmanager.h"
#include "web/replyreader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

int g_transferTimeout = RemoteDownloadSource::defaultTransferTimeout;

} // namespace

QString RemoteDownloadSource::failureText(const ReplyReader &reader)
{
    // A status the server sent before the transfer broke off or stalled (200, say) is no verdict
    // of the service: the failure is the network's.
    const int status = reader.outcome() == ReplyReader::ErrorStatus ? reader.httpStatus() : 0;
    switch (status) {
    case 0:
        break;
    case 404:
    case 410:
        return tr("This experiment was not found on the web service.");
    case 409:
        return tr("This experiment has not been calculated yet.");
    case 422:
        return reader.reasonPhrase().isEmpty()
            ? tr("The web service could not calculate this experiment.")
            : tr("The web service could not calculate this experiment: %1")
                  .arg(reader.reasonPhrase());
    case 503:
        return tr("This experiment has not been calculated yet, or the web service is busy. "
                  "Please try again in a moment.");
    case 401:
    case 403:
        return tr("The web service refused the download. Please log in again.");
    default:
        return tr("The web service could not send this experiment (error %1).").arg(status);
    }
    // The transfer timed out (Qt reports the timeout as a cancelled operation): before the
    // service answered, or after its status, while the rest of the answer did not come.
    const QNetworkReply::NetworkError error = reader.networkError();
    if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
        return tr("The web service did not answer in time. Please check the internet "
                  "connection.");
    // The service answered, and the connection broke off or closed before the whole file came.
    if (reader.outcome() == ReplyReader::CutShort)
        return cutShortText();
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

RemoteDownloadSource::~RemoteDownloadSource() = default;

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
    m_reader = new ReplyReader(NetworkManager::get(request, false),
                               BoundedRead(BoundedRead::Download), ReplyReader::Stream, this);
    connect(m_reader, &ReplyReader::received, this, &RemoteDownloadSource::writePartial);
    connect(m_reader, &ReplyReader::progress, this, &RemoteDownloadSource::reportProgress);
    connect(m_reader, &ReplyReader::finished, this, &RemoteDownloadSource::downloadFinished);
}

void RemoteDownloadSource::downloadFinished()
{
    ReplyReader *reader = m_reader;
    m_reader = nullptr;
    if (!reader)
        return;
    reader->deleteLater();
    switch (reader->outcome()) {
    case ReplyReader::Running:
    case ReplyReader::Complete:
        finishDownload(false, QString());
        return;
    case ReplyReader::TooLarge:
        finishDownload(true, reader->errorText());
        return;
    case ReplyReader::ErrorStatus:
    case ReplyReader::NetworkError:
    case ReplyReader::CutShort:
        break;
    }
    // The user reads what happened; the address (with the password hash, which the log masks),
    // the service's message and the network's own text are for the debug log.
    QString detail = reader->errorText();
    if (reader->networkError() != QNetworkReply::NoError)
        detail += QStringLiteral(" (%1)").arg(int(reader->networkError()));
    DebugLogger::instance()->write(QStringLiteral("Download of %1 from %2 failed: %3")
                                       .arg(currentId())
                                       .arg(downloadUrl(currentId()), detail));
    finishDownload(true, failureText(*reader));
}
