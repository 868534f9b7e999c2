#pragma once

#include "web/downloadsource.h"

#include <QNetworkReply>
#include <QPointer>

class ReplyReader;

// Downloads by HTTP GET of the service's download address, filled with login, password hash
// and experiment id (each percent-encoded), through a ReplyReader. A download that announces or
// delivers more than the setting "web/maxDownloadSize" is aborted at once and ends with an error
// naming the limit; one that the service answers with an error status ends as soon as the status
// and the first piece of its body came, however much more the service would send. A failed
// download ends with words for the user (failureText); the reply's own text, which names the
// address, goes to the debug log.
class RemoteDownloadSource : public DownloadSource
{
    Q_OBJECT

public:
    static constexpr int defaultTransferTimeout = 60000;
    // How long a download may go without receiving anything; 0 or less restores the default.
    static void setTransferTimeout(int msecs);

    RemoteDownloadSource(const QString &cacheDir, Kind kind, const QString &suffix,
                         const QString &urlTemplate, QObject *parent = nullptr);
    ~RemoteDownloadSource() override;

    void setUrl(const QString &urlTemplate) override;
    QString urlTemplate() const { return m_urlTemplate; }
    // The address of an id's download.
    QString downloadUrl(int id) const override;

protected:
    void start() override;

private:
    void downloadFinished();

    // What a failed download tells the user, in words: by the service's error status and, for a
    // calculation that failed, the reason it named; without one, that the service could not be
    // reached, did not answer in time, or that the download was cut short after the service
    // answered.
    static QString failureText(const ReplyReader &reader);

    QString m_urlTemplate;
    QPointer<ReplyReader> m_reader;
};
