#pragma once

#include "core/versionnumber.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QNetworkAccessManager;
class ReplyReader;

// Asks the update server whether a newer program version exists and hands an update over to
// the updater program, which lies beside the program.
class Updater : public QObject
{
    Q_OBJECT

public:
    explicit Updater(QObject *parent = nullptr);
    ~Updater() override;

    // The one updater of the program, made on first use and kept until the application object
    // goes: every main window of the log-out loop checks through it. It names the web service's
    // host in use to the updater program.
    static Updater *shared();

    // Gives the host name of the web-service server in use when the update starts.
    void setServerHostSource(std::function<QString()> source);

    // The platform's file name of the updater program.
    static QString updaterFileName();

    QString updateUrl() const { return m_updateUrl; }

    // The update list is a few lines; a longer reply is refused and offers no version.
    static constexpr qint64 maxReplySize = 65536;

    // Asks the server at url ("%1" stands for the platform word) for versions above version.
    // Only an http(s) address without a user name or password is asked; any other is logged and
    // offers nothing.
    Q_INVOKABLE void check(const QString &url, const QString &version);
    // Starts the updater program and ends the event loop. When the updater cannot be started,
    // the program keeps running, the failure is logged and updateStartFailed() tells the user.
    Q_INVOKABLE bool startUpdate();

    // The updater program's arguments for the current update address and version: the update,
    // elevated where the program folder needs it, after this process has ended, and this
    // program started again.
    QStringList updaterArguments() const;

signals:
    void updateAvailable(const QString &newversion);
    void updateStartFailed(const QString &message);

private:
    void updateDownloadFinished(ReplyReader *reader);
    bool parseUpdateReply(const QStringList &lines, VersionNumber &found) const;

    // The answer is read up to the bound of the service's replies, at most maxReplySize.
    QPointer<ReplyReader> m_reader;
    VersionNumber m_currentVersion;
    QString m_updateUrl;
    QNetworkAccessManager *m_network;
    std::function<QString()> m_hostSource;
};
